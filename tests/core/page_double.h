#pragma once

// A page of texts for driving the handlers' sequences in tests: it starts
// like the window and records the messages shown.

#include "fields.h"

#include <span>
#include <string>
#include <vector>

namespace slabpunch::test {

// A text of the comma form in the full-stop form when `point` is set.
inline std::string withSeparator(std::string text, bool point)
{
    if (point)
        for (char& c : text)
            if (c == ',')
                c = '.';
    return text;
}

class TextPage : public Page {
public:
    template <typename StartText>
    TextPage(std::span<const FieldInfo> fields, StartText startText) : m_fields(fields)
    {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            m_texts.emplace_back(startText(static_cast<FieldId>(i)));
            m_items.emplace_back(fields[i].items.begin(), fields[i].items.end());
            m_index.push_back(fields[i].startIndex);
        }
        m_colors.assign(fields.size(), Color::Window);
        m_visible.assign(fields.size(), true);
    }

    std::string text(FieldId f) const override
    {
        const auto i = static_cast<std::size_t>(f);
        if (m_fields[i].kind == FieldKind::List || m_fields[i].kind == FieldKind::RadioGroup)
            return m_index[i] < 0 ? std::string() : m_items[i][static_cast<std::size_t>(m_index[i])];
        return m_texts[i];
    }
    int index(FieldId f) const override { return m_index[static_cast<std::size_t>(f)]; }
    void setText(FieldId f, std::string_view t) override { m_texts[static_cast<std::size_t>(f)] = t; }
    void setColor(FieldId f, Color c) override { m_colors[static_cast<std::size_t>(f)] = c; }
    void setVisible(FieldId f, bool v) override { m_visible[static_cast<std::size_t>(f)] = v; }
    void setItemText(FieldId f, int position, std::string_view t) override
    {
        m_items[static_cast<std::size_t>(f)][static_cast<std::size_t>(position)] = t;
    }
    void message(std::string_view t) override { messages.emplace_back(t); }

    // The user's actions.
    void type(FieldId f, std::string_view t) { setText(f, t); }
    void select(FieldId f, int position) { m_index[static_cast<std::size_t>(f)] = position; }

    Color color(FieldId f) const { return m_colors[static_cast<std::size_t>(f)]; }
    bool visible(FieldId f) const { return m_visible[static_cast<std::size_t>(f)]; }
    const std::vector<std::string>& items(FieldId f) const { return m_items[static_cast<std::size_t>(f)]; }

    std::vector<std::string> messages;

private:
    std::span<const FieldInfo> m_fields;
    std::vector<std::string> m_texts;
    std::vector<std::vector<std::string>> m_items;
    std::vector<int> m_index;
    std::vector<Color> m_colors;
    std::vector<bool> m_visible;
};

}  // namespace slabpunch::test
