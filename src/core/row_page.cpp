// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "row_page.h"

#include "bds.h"
#include "ec2.h"
#include "en2023_page.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace slabpunch {
namespace {

bool isWholeNumber(std::string_view text)
{
    if (text.empty() || text.size() > 3)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool isPicked(FieldKind kind)
{
    return kind == FieldKind::List || kind == FieldKind::RadioGroup;
}

} // namespace

int otherLanguagePosition(const FieldInfo& field, std::string_view text, Language language)
{
    if (field.englishItems.empty())
        return -1;
    const Language other = language == Language::English ? Language::Bulgarian : Language::English;
    const auto items = itemsIn(field, other);
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int itemPositionOtherwise(const FieldInfo& field, std::string_view cell, std::size_t count,
                          bool acceptsPosition, Language language)
{
    if (acceptsPosition && isWholeNumber(cell)) {
        std::size_t asNumber = 0;
        for (const char digit : cell)
            asNumber = asNumber * 10 + static_cast<std::size_t>(digit - '0');
        if (asNumber < count)
            return static_cast<int>(asNumber);
    }
    const int position = otherLanguagePosition(field, cell, language);
    return position >= 0 && static_cast<std::size_t>(position) < count ? position : -1;
}

int RowPage::fieldNamed(std::string_view name) const
{
    const auto all = fields();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!all[i].name.empty() && all[i].name == name)
            return static_cast<int>(i);
    return -1;
}

RowViews RowPage::views(const RowCells& cells)
{
    RowViews views(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i])
            views[i] = *cells[i];
    return views;
}

std::string RowPage::run(const RowViews& cells)
{
    start();
    try {
        std::string error = apply(cells);
        if (!error.empty())
            return error;
        if (const FloatStatus status = tryCheck(variantFor(cells)); status.failed())
            return errorBoxText(status.message());
    } catch (const FloatError& error) {
        return errorBoxText(error.what());
    }
    return {};
}

template <class Id, class Values>
RowPageOf<Id, Values>::RowPageOf(const PageDescription<Id, Values>& description,
                                 std::string_view separator, Language language)
    : m_description(description),
      m_separator(separator), m_forms{m_separator, usesDecimalPoint(m_separator)},
      m_page(description.fields, m_forms.usesDecimalPoint, language)
{
    if (description.fields.size() > 64)
        throw std::invalid_argument("a row page of more than 64 fields");
    for (std::size_t f = 0; f < description.fields.size(); ++f) {
        m_pickOf.push_back(description.pickOf(static_cast<Id>(f)));
        (isPicked(description.fields[f].kind) ? m_pickedFields : m_typedFields) |= std::uint64_t{1}
                                                                                   << f;
    }
}

template <class Id, class Values> void RowPageOf<Id, Values>::start()
{
    m_page.reset();
    m_values = {};
}

// The position a list cell names: an item's text among the list's current
// items, else as itemPositionOtherwise reads it; -1 for anything else. The
// other ways are tried only where the text is none of the items, so a row of
// the page's own items pays nothing for them.
template <class Id, class Values>
int RowPageOf<Id, Values>::cellPosition(Id field, std::string_view cell) const
{
    const int position = m_page.findItem(field, cell);
    if (position >= 0) [[likely]]
        return position;
    const PickRule<Id, Values>* rule = m_pickOf[slot(field)];
    const FieldInfo& info = m_description.info(field);
    return itemPositionOtherwise(info, cell, info.items.size(), rule && rule->acceptsPosition,
                                 m_page.language());
}

template <class Id, class Values> std::string RowPageOf<Id, Values>::apply(const RowViews& cells)
{
    const auto fields = m_description.fields;
    // The fields with a cell, found without a branch for each: a row's cells
    // are mostly the same fields, row after row.
    std::uint64_t present = 0;
    for (std::size_t f = 0; f < fields.size(); ++f)
        present |= std::uint64_t{cells[f].has_value()} << f;
    // Each list cell is matched against the list's items as they stand right
    // before its pick, because a pick can change the items of a list after it
    // (the concrete family refills the class list).
    for (std::uint64_t picked = present & m_pickedFields; picked != 0; picked &= picked - 1) {
        const auto f = static_cast<std::size_t>(std::countr_zero(picked));
        const std::optional<std::string_view>& cell = cells[f];
        const auto field = static_cast<Id>(f);
        const int position = cellPosition(field, *cell);
        if (position < 0) {
            start();
            std::string error = "'";
            error += *cell;
            error += m_page.language() == Language::English ? "' is not an item of "
                                                            : "' не е от списъка ";
            error += fields[f].name;
            return error;
        }
        const int previous = m_page.index(field);
        m_page.select(field, position);
        const PickRule<Id, Values>* rule = m_pickOf[f];
        if (rule && rule->runs(position, previous))
            rule->handler.onTexts(m_page, m_values, m_forms).raise();
    }
    for (std::uint64_t typed = present & m_typedFields; typed != 0; typed &= typed - 1) {
        const auto f = static_cast<std::size_t>(std::countr_zero(typed));
        m_page.setText(static_cast<Id>(f), *cells[f]);
    }
    return {};
}

template <class Id, class Values>
std::string_view RowPageOf<Id, Values>::variantFor(const RowViews& cells) const
{
    for (const auto& variant : m_description.checks) {
        if (!variant.selectedBy)
            continue;
        const std::optional<std::string_view>& typed = cells[slot(*variant.selectedBy)];
        if (typed && !typed->empty())
            return variant.name;
    }
    return m_description.checks.front().name;
}

template <class Id, class Values>
FloatStatus RowPageOf<Id, Values>::tryCheck(std::string_view variant)
{
    const CheckVariant<Id, Values>* found = m_description.check(variant);
    if (!found)
        throw std::invalid_argument("no check variant '" + std::string(variant) + "'");
    return found->handler.onTexts(m_page, m_values, m_forms);
}

template class RowPageOf<BdsField, BdsValues>;
template class RowPageOf<Ec2Field, Ec2Values>;
template class RowPageOf<En2023Field, En2023Values>;

std::unique_ptr<RowPage> makeRowPage(std::string_view name, std::string_view separator,
                                     Language language)
{
    if (name == bdsPage().name)
        return std::make_unique<RowPageOf<BdsField, BdsValues>>(bdsPage(), separator, language);
    if (name == ec2Page().name)
        return std::make_unique<RowPageOf<Ec2Field, Ec2Values>>(ec2Page(), separator, language);
    if (name == en2023Page().name)
        return std::make_unique<RowPageOf<En2023Field, En2023Values>>(en2023Page(), separator,
                                                                      language);
    return nullptr;
}

} // namespace slabpunch

namespace slabpunch {
namespace {

// The width of a UTF-8 text in a fixed-width terminal: one column a
// character (the tables hold no wide or combining ones).
std::size_t columns(std::string_view text)
{
    std::size_t width = 0;
    for (const char c : text)
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

} // namespace

std::string fieldTable(const RowPage& page, Language language)
{
    const std::span<const FieldMeaning> meanings = page.meanings();
    if (meanings.empty())
        return {};
    const bool english = language == Language::English;
    using Line = std::array<std::string, 5>;
    std::vector<Line> lines;
    lines.push_back(english ? Line{"field", "kind", "unit", "start", "meaning"}
                            : Line{"поле", "вид", "мярка", "начало", "значение"});
    const auto fields = page.fields();
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (fields[f].name.empty())
            continue;
        const FieldMeaning* meaning = nullptr;
        for (const FieldMeaning& m : meanings)
            if (m.name == fields[f].name)
                meaning = &m;
        const auto orDash = [](std::string_view text) {
            return text.empty() || text == " " ? std::string("-") : std::string(text);
        };
        const bool input = meaning && meaning->role == FieldRole::Input;
        lines.push_back({std::string(fields[f].name),
                         english ? (input ? "input" : "result") : (input ? "вход" : "резултат"),
                         orDash(meaning ? meaning->unit : std::string_view()), orDash(page.text(f)),
                         meaning ? std::string(english ? meaning->english : meaning->bulgarian)
                                 : std::string()});
    }
    std::array<std::size_t, 4> widths{};
    for (const Line& line : lines)
        for (std::size_t c = 0; c < widths.size(); ++c)
            widths[c] = std::max(widths[c], columns(line[c]));
    std::string table;
    for (const Line& line : lines) {
        for (std::size_t c = 0; c < widths.size(); ++c) {
            table += line[c];
            table.append(widths[c] - columns(line[c]) + 2, ' ');
        }
        table += line[4];
        table += '\n';
    }
    return table;
}

} // namespace slabpunch
