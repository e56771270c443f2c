// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One formula of a check, written once: the symbol the page labels its value
// with, the expression as the standard (or the program's arithmetic) writes
// it, the same expression with "%" where each value goes, the unit and the
// clause it stands in. The trace, the report and the pages' formula captions
// all read these descriptions, so a formula's text has one home.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace slabpunch {

struct Formula {
    std::string_view symbol;
    std::string_view expression;
    std::string_view pattern; // the expression with "%" for each value, in order
    std::string_view unit;
    std::string_view clause;
    // The expression in the batch record's field names where they differ
    // from the page's labels (u0 for Uo, d in mm, ...): what the record's
    // field meanings quote. Empty: the expression itself.
    std::string_view recordExpression = {};
};

// The expression a record's field meaning quotes.
constexpr std::string_view inRecordNames(const Formula& formula)
{
    return formula.recordExpression.empty() ? formula.expression : formula.recordExpression;
}

// A constant text joined from parts at compile time, for the sentences that
// quote a formula:
//   joinedText({"Largest stress allowed ", kVRdmax.expression}).view()
//     -> "Largest stress allowed 0.3*fcd/10"
// A text longer than its array does not compile.
struct JoinedText {
    std::array<char, 256> chars{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

consteval JoinedText joinedText(std::initializer_list<std::string_view> parts)
{
    JoinedText text;
    for (const std::string_view part : parts)
        for (const char c : part)
            text.chars.at(text.size++) = c;
    return text;
}

namespace formula_detail {

template <const Formula&... Formulas> consteval std::size_t linesSize()
{
    std::size_t size = sizeof...(Formulas) - 1; // the line breaks
    ((size += Formulas.symbol.size() + 1 + Formulas.expression.size()), ...);
    return size;
}

} // namespace formula_detail

// "symbol=expression" of each formula, one a line, as a constant text:
//   formulaLines<kAsmin>() -> "Asmin=(0.5*0.85*Fb)/(Rsw*sin(angle*3.14159/180))"
// The characters are kept in an array; view() gives the text.
template <std::size_t N> struct FormulaText {
    std::array<char, N> chars{};
    constexpr std::string_view view() const { return {chars.data(), N}; }
};

template <const Formula&... Formulas>
consteval FormulaText<formula_detail::linesSize<Formulas...>()> formulaLines()
{
    FormulaText<formula_detail::linesSize<Formulas...>()> text;
    std::size_t at = 0;
    const auto put = [&](std::string_view part) {
        for (const char c : part)
            text.chars[at++] = c;
    };
    bool first = true;
    const auto line = [&](const Formula& formula) {
        if (!first)
            put("\n");
        first = false;
        put(formula.symbol);
        put("=");
        put(formula.expression);
    };
    (line(Formulas), ...);
    return text;
}

} // namespace slabpunch
