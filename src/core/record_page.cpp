#include "record_page.h"

#include "bds.h"
#include "ec2.h"

#include <algorithm>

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
        m_startIndex.push_back(field.startIndex);
    }
    m_texts = m_startTexts;
    m_items = m_startItems;
    m_index = m_startIndex;
    m_color.assign(fields.size(), Color::Window);
    m_visible.assign(fields.size(), 1);
    m_touched.assign(fields.size(), 0);
    m_touchedTexts.reserve(fields.size());
}

template <class Id> void RecordPage<Id>::reset()
{
    // Assignment keeps the strings' buffers: a row costs no allocation once
    // the texts have grown to their usual lengths.
    for (const std::size_t at : m_touchedTexts) {
        m_texts[at] = m_startTexts[at];
        m_touched[at] = 0;
    }
    m_touchedTexts.clear();
    for (const auto& [at, position] : m_touchedItems)
        m_items[at][position] = m_startItems[at][position];
    m_touchedItems.clear();
    std::copy(m_startIndex.begin(), m_startIndex.end(), m_index.begin());
    std::fill(m_color.begin(), m_color.end(), Color::Window);
    std::fill(m_visible.begin(), m_visible.end(), 1);
    m_messages.clear();
}

template <class Id> int RecordPage<Id>::findItem(Id field, std::string_view text) const
{
    // Items are a few bytes long ("16", "C25/30"): a byte loop beats a
    // memcmp call for each item of the same length.
    const auto& items = m_items[slot(field)];
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        if (item.size() != text.size())
            continue;
        std::size_t at = 0;
        while (at < text.size() && item[at] == text[at])
            ++at;
        if (at == text.size())
            return static_cast<int>(i);
    }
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
        const std::pair<std::size_t, std::size_t> at{slot(field),
                                                     static_cast<std::size_t>(position)};
        if (std::find(m_touchedItems.begin(), m_touchedItems.end(), at) == m_touchedItems.end())
            m_touchedItems.push_back(at);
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
