#include "record_page.h"

namespace slabpunch::batch {

RecordPage::RecordPage(std::span<const FieldInfo> fields, std::vector<std::string> startTexts)
    : m_fields(fields), m_startTexts(std::move(startTexts))
{
    m_startItems.reserve(fields.size());
    for (const FieldInfo& field : fields)
        m_startItems.emplace_back(field.items.begin(), field.items.end());
    m_items = m_startItems;
    reset();
}

void RecordPage::reset()
{
    // Assignment keeps the strings' buffers: a row costs no allocation once
    // the texts have grown to their usual lengths.
    m_texts = m_startTexts;
    if (m_itemsChanged)
        m_items = m_startItems;
    m_itemsChanged = false;
    m_index.resize(m_fields.size());
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_index[i] = m_fields[i].startIndex;
    m_color.assign(m_fields.size(), Color::Window);
    m_visible.assign(m_fields.size(), 1);
    m_messages.clear();
}

int RecordPage::findItem(FieldId field, std::string_view text) const
{
    const auto& items = m_items[static_cast<std::size_t>(field)];
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return static_cast<int>(i);
    return -1;
}

void RecordPage::select(FieldId field, int position) { m_index[static_cast<std::size_t>(field)] = position; }

const std::string& RecordPage::itemText(FieldId field, int position) const
{
    static const std::string none;
    const auto& items = m_items[static_cast<std::size_t>(field)];
    if (position < 0 || position >= static_cast<int>(items.size()))
        return none;
    return items[static_cast<std::size_t>(position)];
}

std::string RecordPage::text(FieldId field) const { return textRef(field); }

const std::string& RecordPage::textRef(FieldId field) const
{
    switch (m_fields[static_cast<std::size_t>(field)].kind) {
    case FieldKind::List:
    case FieldKind::RadioGroup: return itemText(field, index(field));
    case FieldKind::Edit:
    case FieldKind::Label: break;
    }
    return m_texts[static_cast<std::size_t>(field)];
}

void RecordPage::setText(FieldId field, std::string_view text)
{
    m_texts[static_cast<std::size_t>(field)].assign(text);
}

void RecordPage::setColor(FieldId field, Color color) { m_color[static_cast<std::size_t>(field)] = color; }

void RecordPage::setVisible(FieldId field, bool visible)
{
    m_visible[static_cast<std::size_t>(field)] = visible ? 1 : 0;
}

void RecordPage::setItemText(FieldId field, int position, std::string_view text)
{
    auto& items = m_items[static_cast<std::size_t>(field)];
    if (position >= 0 && position < static_cast<int>(items.size())) {
        items[static_cast<std::size_t>(position)].assign(text);
        m_itemsChanged = true;
    }
}

void RecordPage::message(std::string_view text)
{
    if (!m_messages.empty())
        m_messages += " | ";
    m_messages += text;
}

}  // namespace slabpunch::batch
