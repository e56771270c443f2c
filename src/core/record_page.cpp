#include "record_page.h"

#include "bds.h"
#include "ec2.h"

namespace slabpunch {

std::string numberForm(std::string_view commaForm, bool usesDecimalPoint)
{
    std::string text(commaForm);
    if (usesDecimalPoint)
        for (char& c : text)
            if (c == ',')
                c = '.';
    return text;
}

template <class Id>
RecordPage<Id>::RecordPage(std::span<const FieldInfo> fields, bool usesDecimalPoint,
                           Language language)
    : m_fields(fields)
{
    this->setLanguage(language);
    m_startTexts.reserve(fields.size());
    m_startItems.reserve(fields.size());
    for (const FieldInfo& field : fields) {
        m_startTexts.push_back(startText(field, usesDecimalPoint));
        const std::span<const std::string_view> items = itemsIn(field, language);
        m_startItems.emplace_back(items.begin(), items.end());
    }
    m_items = m_startItems;
    reset();
}

template <class Id> void RecordPage<Id>::reset()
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

template <class Id> int RecordPage<Id>::findItem(Id field, std::string_view text) const
{
    const auto& items = m_items[slot(field)];
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return static_cast<int>(i);
    return -1;
}

template <class Id> const std::string& RecordPage<Id>::textRef(Id field) const
{
    static const std::string none;
    switch (m_fields[slot(field)].kind) {
    case FieldKind::List:
    case FieldKind::RadioGroup: {
        const auto& items = m_items[slot(field)];
        const int position = index(field);
        if (position < 0 || position >= static_cast<int>(items.size()))
            return none;
        return items[static_cast<std::size_t>(position)];
    }
    case FieldKind::Edit:
    case FieldKind::Label: break;
    }
    return m_texts[slot(field)];
}

template <class Id> void RecordPage<Id>::setItemText(Id field, int position, std::string_view text)
{
    auto& items = m_items[slot(field)];
    if (position >= 0 && position < static_cast<int>(items.size())) {
        items[static_cast<std::size_t>(position)].assign(text);
        m_itemsChanged = true;
    }
}

template <class Id> void RecordPage<Id>::message(std::string_view text)
{
    if (!m_messages.empty())
        m_messages += " | ";
    m_messages += text;
}

template class RecordPage<BdsField>;
template class RecordPage<Ec2Field>;

} // namespace slabpunch
