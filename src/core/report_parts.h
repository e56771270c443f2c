// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pieces the pages' report files build their facts from: a table of
// inputs, a summary line's first cells, a summary's table, the ratios.

#include "catalogue.h"
#include "report_facts.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slabpunch {

// The ratio a / b with two decimals as the page writes numbers; empty when b
// is 0 or either is not a number.
//   (300, 400, ",") -> "0,75"     (1, 0, ",") -> ""
std::string ratioText(double a, double b, std::string_view separator);

// A unit as a page in `language` writes it: "[gradus]" reads "[deg]" in
// English; every other unit is the same in both.
std::string_view unitIn(std::string_view unit, Language language);

// Whether a text holds nothing but white space, as Qt's trimmed() reads it:
// ASCII and Unicode spaces, line and paragraph separators.
//   "" -> true   " \t" -> true   "\u00a0" -> true   " 1 " -> false
bool isBlank(std::string_view text);

// One line of a page's table of inputs: the field, its label, its unit.
template <class Id> struct InputLine {
    Id field;
    Wording label;
    std::string_view unit;
};

// The inputs of `lines` as `page` shows them, in its language.
template <class Id>
void addInputs(ReportFacts& facts, const PageControls<Id>& page,
               std::span<const InputLine<Id>> lines)
{
    const Language language = page.language();
    for (const InputLine<Id>& line : lines)
        facts.inputs.push_back({std::string(line.label.in(language)), page.text(line.field),
                                std::string(unitIn(line.unit, language))});
}

// A summary line's first cells, none red: the column's position, its two
// sides, the slab and the load, as the page shows them.
template <class Id>
SummaryFacts summaryHead(const PageControls<Id>& page, Id position, Id side, Id otherSide, Id slab,
                         Id load)
{
    SummaryFacts line;
    line.cells = {page.text(position), page.text(side) + " / " + page.text(otherSide),
                  page.text(slab), page.text(load)};
    line.red = {false, false, false, false};
    return line;
}

// A floor summary's table: the row's name, the page's own column `second`,
// three columns of inputs, the page's verdicts and its ratios, in `weights`.
SummaryShape summaryShape(Language language, const Wording& title, const Wording& second,
                          std::array<std::string_view, 3> inputs,
                          std::initializer_list<Wording> verdicts,
                          std::initializer_list<std::string_view> ratios,
                          std::vector<double> weights);

// The notes' heading in `language` when there are notes; empty otherwise.
inline std::string notesHeading(const std::vector<PageNote>& notes, const Wording& heading,
                                Language language)
{
    return notes.empty() ? std::string() : std::string(heading.in(language));
}

} // namespace slabpunch
