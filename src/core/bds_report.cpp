// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bds_report.h"

#include "report_parts.h"

#include "bds.h"
#include "bds_notes.h"

namespace slabpunch {
namespace {

// clang-format off
constexpr InputLine<BdsField> kInputs[] = {
    {BdsField::ConcreteClass, {{"Бетон", "Concrete"}}, ""},
    {BdsField::SteelClass, {{"Стомана", "Steel"}}, ""},
    {BdsField::Rbt, {{"Rbt=", "Rbt="}}, "[kN/cm2]"},
    {BdsField::Rs, {{"Rs=", "Rs="}}, "[kN/cm2]"},
    {BdsField::Alpha, {{"alpha=", "alpha="}}, ""},
    {BdsField::ColumnB, {{"b=", "b="}}, "[cm]"},
    {BdsField::ColumnH, {{"h=", "h="}}, "[cm]"},
    {BdsField::Load, {{"F=", "F="}}, "kN"},
    {BdsField::SlabThickness, {{"hf=", "hf="}}, "[cm]"},
    {BdsField::Scheme, {{"Избор на схема", "Column scheme"}}, ""},
    {BdsField::BarAngle, {{"α=", "α="}}, "[gradus]"},
    {BdsField::ProvidedAsw, {{"Asw=", "Asw="}}, "[cm2]"},
    {BdsField::BarDiameter, {{"диаметър", "diameter"}}, "[mm]"},
};
// clang-format on

enum class Text { Standard, Bars, Notes, SummaryTitle, Scheme, FirstCheck, SecondCheck, Count };

constexpr Catalogue<Text> kTexts = {{
    {Text::Standard, {{"БДС", "BDS"}}},
    {Text::Bars,
     {{"брой {count}, диаметър {diameter} mm, As usv = {area} cm2",
       "bars {count}, diameter {diameter} mm, As prov = {area} cm2"}}},
    {Text::Notes, {{"Бележки", "Notes"}}},
    {Text::SummaryTitle, {{"БДС — обобщение", "BDS — summary"}}},
    {Text::Scheme, {{"Схема", "Scheme"}}},
    {Text::FirstCheck, {{"Проверка 1", "Check 1"}}},
    {Text::SecondCheck, {{"Проверка 2", "Check 2"}}},
}};

} // namespace

ReportFacts bdsReportFacts(const PageControls<BdsField>& page, const BdsValues& values,
                           const ReportRun& run)
{
    ReportFacts facts;
    const Language language = page.language();
    facts.language = language;
    facts.standard = kTexts(Text::Standard, language);
    addInputs<BdsField>(facts, page, kInputs);
    // With the perimeter typed in, no scheme of the picture is the column's.
    const bool typedPerimeter = run.variant == "typed-perimeter";
    if (typedPerimeter)
        facts.inputs.push_back({"Um=", page.text(BdsField::Perimeter), "[cm]"});
    facts.picture = {":/report/schemes_bg.svg", 5,
                     typedPerimeter ? -1 : page.index(BdsField::Scheme)};
    // Bars are counted only when the first verdict asks for them; the bar
    // fields then hold their count and area.
    const std::string count = page.text(BdsField::BarCount);
    if (run.error.empty() && values.br != 0 && !isBlank(count))
        facts.reinforcement = kTexts.fill(Text::Bars, language,
                                          {{"count", count},
                                           {"diameter", page.text(BdsField::BarDiameter)},
                                           {"area", page.text(BdsField::BarArea)}});
    facts.notes = bdsNotes(bdsNoteTexts(page, std::string(run.error)), run.separator);
    facts.notesHeading = notesHeading(facts.notes, kTexts.wording(Text::Notes), language);
    return facts;
}

SummaryFacts bdsSummaryFacts(const PageControls<BdsField>& page, const BdsValues& v,
                             const ReportRun& run)
{
    SummaryFacts line = summaryHead(page, BdsField::Scheme, BdsField::ColumnB, BdsField::ColumnH,
                                    BdsField::SlabThickness, BdsField::Load);
    if (!run.error.empty())
        return line;
    const BdsVerdicts verdicts = bdsVerdicts(v);
    line.cells.insert(line.cells.end(),
                      {page.text(BdsField::BarsVerdict), page.text(BdsField::LimitVerdict),
                       ratioText(v.F, v.Fb, run.separator),
                       ratioText(v.F, v.Fbmax, run.separator)});
    line.red.insert(line.red.end(), {verdicts.barsNeeded, !verdicts.withinLimit,
                                     v.F > v.Fb && v.Fb > 0, v.F > v.Fbmax && v.Fbmax > 0});
    return line;
}

SummaryShape bdsSummaryShape(Language language)
{
    return summaryShape(language, kTexts.wording(Text::SummaryTitle), kTexts.wording(Text::Scheme),
                        {"b / h [cm]", "hf [cm]", "F [kN]"},
                        {kTexts.wording(Text::FirstCheck), kTexts.wording(Text::SecondCheck)},
                        {"F / Fb", "F / Fbmax"}, {1.3, 1.4, 1, 0.8, 0.8, 2.2, 1.5, 0.9, 0.9});
}

} // namespace slabpunch
