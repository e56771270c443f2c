// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a page's calculation report says, as plain texts: each page writes
// its own (inputs, picture, reinforcement, notes, summary line) once, in its
// own file, and the report's drawing code lays out any page's facts the same
// way. Every number is the page's text, so a report never tells another story
// than the window.
//
//     const ReportFacts facts = description.report.facts(page, values, run);
//     facts.inputs[0]  -> {"Бетон", "B20", ""}
//     const SummaryFacts line = description.report.summary(page, values, run);

#include "catalogue.h"
#include "fields.h"
#include "language.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slabpunch {

// A note on a page's results where the code asks more than the page's check:
// its tag, the whole line ("<tag>: <one sentence in the page's language>")
// and the code's formula with the page's values put in, for the report.
struct PageNote {
    std::string_view tag;
    std::string text;
    std::string formula;
    // The record name of the verdict this note contradicts: the verdict
    // passes while the note finds that the code's check fails. The window
    // marks that verdict so that nobody signs it unread. Empty: none.
    std::string_view contradicts = {};
};

// One input as the page shows it: its label, its text, its unit ("" for none).
struct ReportInput {
    std::string label;
    std::string text;
    std::string unit;
};

// The page's picture: `cells` equal parts of an SVG, the one at `marked`
// framed; -1 marks none.
struct ReportPicture {
    std::string svg;
    int cells = 0;
    int marked = -1;
};

// The report of one check on one page, less its heading and its steps.
struct ReportFacts {
    Language language = Language::Bulgarian;
    std::string standard; // "БДС", "EN 1992-1-1:2023, 8.4"
    std::vector<ReportInput> inputs;
    ReportPicture picture;
    std::string reinforcement; // empty: none chosen
    std::string notesHeading;  // "Бележки"; empty when there are no notes
    std::vector<PageNote> notes;
};

// A floor summary's line of one row after its name: the cells and which of
// them are drawn red. A row that stopped with an error has the first cells
// only (position, sides, slab, load).
struct SummaryFacts {
    std::vector<std::string> cells;
    std::vector<bool> red;
};

// A floor summary's table: its title, its column headings (the row's name
// first), the first column of results and the columns' relative widths.
struct SummaryShape {
    std::string title;
    std::vector<std::string> headings;
    int firstResultColumn = 0;
    std::vector<double> weights;
    Language language = Language::Bulgarian;
};

// How the check ran: its variant ("calculate", "typed-perimeter"), the
// error that stopped it (empty: none) and the decimal separator in force.
struct ReportRun {
    std::string_view variant;
    std::string_view error;
    std::string_view separator;
};

// A page's report, as its description holds it; null members: a page
// without a report.
template <class Id, class Values> struct ReportHooks {
    ReportFacts (*facts)(const PageControls<Id>& page, const Values& values,
                         const ReportRun& run) = nullptr;
    SummaryFacts (*summary)(const PageControls<Id>& page, const Values& values,
                            const ReportRun& run) = nullptr;
    SummaryShape (*shape)(Language language) = nullptr;
};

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
