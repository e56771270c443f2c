#pragma once

// A page held as a row of texts: the batch tool's stand-in for the window.
// Each row of a batch file starts from the page's starting texts and items,
// exactly as the window does at program start.

#include "fields.h"

#include <span>
#include <string>
#include <vector>

namespace slabpunch::batch {

class RecordPage final : public Page {
public:
    RecordPage(std::span<const FieldInfo> fields, std::vector<std::string> startTexts);

    // Back to the starting texts, items, selections, colours and visibility.
    void reset();

    std::span<const FieldInfo> fields() const { return m_fields; }
    // The position of `text` among the field's items, or -1.
    int findItem(FieldId field, std::string_view text) const;
    void select(FieldId field, int position);

    // The messages shown during the last row, joined by " | ".
    const std::string& messages() const { return m_messages; }

    std::string text(FieldId field) const override;
    // The same text without a copy, valid until the page changes.
    const std::string& textRef(FieldId field) const;
    int index(FieldId field) const override { return m_index[static_cast<std::size_t>(field)]; }
    void setText(FieldId field, std::string_view text) override;
    void setColor(FieldId field, Color color) override;
    void setVisible(FieldId field, bool visible) override;
    void setItemText(FieldId field, int position, std::string_view text) override;
    void message(std::string_view text) override;

    Color color(FieldId field) const { return m_color[static_cast<std::size_t>(field)]; }
    bool visible(FieldId field) const { return m_visible[static_cast<std::size_t>(field)] != 0; }

protected:
    std::string_view peek(FieldId field, std::string&) const override { return textRef(field); }

private:
    const std::string& itemText(FieldId field, int position) const;

    std::span<const FieldInfo> m_fields;
    std::vector<std::string> m_startTexts;
    std::vector<std::vector<std::string>> m_startItems;

    std::vector<std::string> m_texts;
    std::vector<std::vector<std::string>> m_items;
    bool m_itemsChanged = false;
    std::vector<int> m_index;
    std::vector<Color> m_color;
    std::vector<char> m_visible;
    std::string m_messages;
};

}  // namespace slabpunch::batch
