// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report_parts.h"

#include "numbers.h"

#include <cmath>
#include <utility>

namespace slabpunch {
namespace {

enum class SummaryText { Column, Count };

constexpr Catalogue<SummaryText> kSummaryTexts = {{
    {SummaryText::Column, {{"Колона", "Column"}}},
}};

// Whether a code point is one Qt's QChar::isSpace() finds.
bool isSpace(char32_t c)
{
    if (c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0)
        return true;
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point of a well-formed UTF-8 sequence of two or three bytes at
// text[at], and its length; 0 for anything else (no space is longer).
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto follows = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(at);
    if ((lead & 0xE0) == 0xC0 && lead >= 0xC2 && follows(at + 1))
        return {static_cast<char32_t>(((lead & 0x1Fu) << 6) | (byte(at + 1) & 0x3Fu)), 2};
    if ((lead & 0xF0) == 0xE0 && follows(at + 1) && follows(at + 2)) {
        const auto c = static_cast<char32_t>(
            ((lead & 0x0Fu) << 12) | ((byte(at + 1) & 0x3Fu) << 6) | (byte(at + 2) & 0x3Fu));
        if (c >= 0x800)
            return {c, 3};
    }
    return {0, 0};
}

} // namespace

bool isBlank(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            if (!isSpace(static_cast<unsigned char>(text[at])))
                return false;
            ++at;
            continue;
        }
        const auto [c, size] = codePointAt(text, at);
        if (size == 0 || !isSpace(c))
            return false;
        at += size;
    }
    return true;
}

std::string ratioText(double a, double b, std::string_view separator)
{
    if (b == 0 || std::isnan(a) || std::isnan(b))
        return {};
    return showNumber(keepDouble(roundTo(static_cast<Ext>(a) / b, -2)), separator);
}

std::string_view unitIn(std::string_view unit, Language language)
{
    if (language == Language::English && unit == "[gradus]")
        return "[deg]";
    return unit;
}

SummaryShape summaryShape(Language language, const Wording& title, const Wording& second,
                          std::array<std::string_view, 3> inputs,
                          std::initializer_list<Wording> verdicts,
                          std::initializer_list<std::string_view> ratios,
                          std::vector<double> weights)
{
    SummaryShape shape;
    shape.title = title.in(language);
    shape.headings = {std::string(kSummaryTexts(SummaryText::Column, language)),
                      std::string(second.in(language))};
    for (const std::string_view input : inputs)
        shape.headings.emplace_back(input);
    for (const Wording& verdict : verdicts)
        shape.headings.emplace_back(verdict.in(language));
    for (const std::string_view ratio : ratios)
        shape.headings.emplace_back(ratio);
    // The results begin after the name, the position and the three inputs.
    shape.firstResultColumn = 5;
    shape.weights = std::move(weights);
    shape.language = language;
    return shape;
}

} // namespace slabpunch
