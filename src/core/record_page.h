#pragma once

// A page held as a row of texts: the window's page without the window, for
// the batch tool, the tests and the benchmarks. It starts from the page's
// starting texts and items, exactly as the window does at program start.

#include "fields.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace slabpunch {

template <class Id> class RecordPage final : public Page<Id> {
public:
    // `fields` indexed by Id; the starting texts in the form `usesDecimalPoint`
    // picks, the items and the texts the checks write in `language`.
    RecordPage(std::span<const FieldInfo> fields, bool usesDecimalPoint,
               Language language = Language::Bulgarian);

    // Back to the starting texts, items, selections, colours and visibility;
    // no messages. Only the texts and items changed since the last reset are
    // written back: a row of the batch tool touches a few dozen of them.
    void reset();

    std::span<const FieldInfo> fields() const { return m_fields; }
    // The position of `text` among the field's current items, or -1.
    int findItem(Id field, std::string_view text) const;
    // The user's actions: a pick that moves the selection (without its
    // handler) and a typed text.
    void select(Id field, int position) { m_index[slot(field)] = position; }
    void type(Id field, std::string_view text) { setText(field, text); }

    // The messages shown since the last reset, joined by " | ".
    const std::string& messages() const { return m_messages; }

    std::string text(Id field) const override { return textRef(field); }
    // The same text without a copy, valid until the page changes.
    const std::string& textRef(Id field) const;
    int index(Id field) const override { return m_index[slot(field)]; }
    void setText(Id field, std::string_view text) override
    {
        const std::size_t at = slot(field);
        touch(at);
        m_texts[at].assign(text);
    }
    void setColor(Id field, Color color) override { m_color[slot(field)] = color; }
    void setVisible(Id field, bool visible) override { m_visible[slot(field)] = visible ? 1 : 0; }
    void setItemText(Id field, int position, std::string_view text) override;
    void message(std::string_view text) override;

    Color color(Id field) const { return m_color[slot(field)]; }
    bool visible(Id field) const { return m_visible[slot(field)] != 0; }
    const std::vector<std::string>& items(Id field) const { return m_items[slot(field)]; }

protected:
    std::string_view peek(Id field, std::string&) const override { return textRef(field); }

private:
    // Notes a text as changed since the last reset.
    void touch(std::size_t at)
    {
        if (!m_touched[at]) {
            m_touched[at] = 1;
            m_touchedTexts.push_back(at);
        }
    }

    std::span<const FieldInfo> m_fields;
    std::vector<std::string> m_startTexts;
    std::vector<std::vector<std::string>> m_startItems;
    std::vector<int> m_startIndex;

    std::vector<std::string> m_texts;
    std::vector<std::vector<std::string>> m_items;
    std::vector<int> m_index;
    std::vector<Color> m_color;
    std::vector<char> m_visible;
    std::string m_messages;

    // What reset() must write back: the texts by slot, the items as (slot,
    // position); m_touched marks the slots already listed.
    std::vector<char> m_touched;
    std::vector<std::size_t> m_touchedTexts;
    std::vector<std::pair<std::size_t, std::size_t>> m_touchedItems;
};

} // namespace slabpunch
