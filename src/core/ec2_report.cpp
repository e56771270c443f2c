// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ec2_report.h"

#include "report_parts.h"

#include "ec2.h"
#include "ec2_notes.h"

#include <optional>

namespace slabpunch {
namespace {

// clang-format off
constexpr InputLine<Ec2Field> kInputs[] = {
    {Ec2Field::ConcreteFamily, {{"Бетон", "Concrete"}}, ""},
    {Ec2Field::ConcreteClass, {{"Клас", "Class"}}, ""},
    {Ec2Field::Fck, {{"fck=", "fck="}}, "[MPa]"},
    {Ec2Field::Gamaf, {{"γf=", "γf="}}, ""},
    {Ec2Field::ColumnC, {{"c=", "c="}}, "[cm]"},
    {Ec2Field::ColumnC2, {{"c2=", "c2="}}, "[cm]"},
    {Ec2Field::ColumnPosition, {{"Колона", "Column"}}, ""},
    {Ec2Field::Beta, {{"β=", "β="}}, ""},
    {Ec2Field::Ved, {{"Ved=", "Ved="}}, "[kN]"},
    {Ec2Field::SlabThickness, {{"hf=", "hf="}}, "[cm]"},
    {Ec2Field::Cover, {{"a=", "a="}}, "[cm]"},
    {Ec2Field::TopBarX, {{"Ф x", "Ø x"}}, "[mm]"},
    {Ec2Field::TopBarY, {{"Ф y", "Ø y"}}, "[mm]"},
    {Ec2Field::SpacingX, {{"as= x", "as= x"}}, "[cm]"},
    {Ec2Field::SpacingY, {{"as= y", "as= y"}}, "[cm]"},
    {Ec2Field::ReinforcementKind, {{"Напречна армировка", "Punching shear reinforcement"}}, ""},
    {Ec2Field::BarAngle, {{"α=", "α="}}, "[gradus]"},
    {Ec2Field::StirrupSpacing, {{"Sr=", "Sr="}}, "[cm]"},
    {Ec2Field::BarDiameter, {{"Ф", "Ø"}}, "[mm]"},
};
// clang-format on

enum class Text { Standard, Notes, SummaryTitle, Position, FirstCheck, SecondCheck, Count };

constexpr Catalogue<Text> kTexts = {{
    {Text::Standard, {{"Euro Code 2, EN 1992-1-1:2004", "Eurocode 2, EN 1992-1-1:2004"}}},
    {Text::Notes, {{"Бележки по EN 1992-1-1", "Notes on EN 1992-1-1"}}},
    {Text::SummaryTitle, {{"Euro Code 2 — обобщение", "Eurocode 2 — summary"}}},
    {Text::Position, {{"Позиция", "Position"}}},
    {Text::FirstCheck, {{"Проверка 1", "Check 1"}}},
    {Text::SecondCheck, {{"Проверка 2", "Check 2"}}},
}};

} // namespace

ReportFacts ec2ReportFacts(const PageControls<Ec2Field>& page, const Ec2Values&,
                           const ReportRun& run)
{
    ReportFacts facts;
    const Language language = page.language();
    facts.language = language;
    facts.standard = kTexts(Text::Standard, language);
    addInputs<Ec2Field>(facts, page, kInputs);
    facts.picture = {":/report/perimeters_en.svg", 5, -1};
    if (run.error.empty())
        facts.reinforcement = page.text(Ec2Field::ChosenBars);
    facts.notes = ec2Notes(ec2NoteTexts(page, std::string(run.error)), run.separator);
    facts.notesHeading = notesHeading(facts.notes, kTexts.wording(Text::Notes), language);
    return facts;
}

SummaryFacts ec2SummaryFacts(const PageControls<Ec2Field>& page, const Ec2Values& v,
                             const ReportRun& run)
{
    SummaryFacts line = summaryHead(page, Ec2Field::ColumnPosition, Ec2Field::ColumnC,
                                    Ec2Field::ColumnC2, Ec2Field::SlabThickness, Ec2Field::Ved);
    if (!run.error.empty())
        return line;
    // The code's values from the texts the page shows, as its notes take them;
    // none for a page the notes cannot read (the cells stay empty).
    const std::optional<Ec2CodeCheck> code =
        ec2CodeCheck(ec2NoteTexts(page, std::string(run.error)), run.separator);
    const auto codeRatio = [&](Ext a, Ext b) {
        return code ? ratioText(static_cast<double>(a), static_cast<double>(b), run.separator)
                    : std::string();
    };
    std::string codeMax =
        code && code->u0 > 0 ? codeRatio(code->vEd0, code->vRdMax) : std::string();
    std::string codeC = code ? codeRatio(code->vEd, code->vRdc) : std::string();
    line.cells.insert(line.cells.end(),
                      {page.text(Ec2Field::ThicknessVerdict),
                       page.text(Ec2Field::ReinforcementVerdict),
                       ratioText(v.Vedmax, v.VRdmax, run.separator), std::move(codeMax),
                       ratioText(v.ved, v.vrdct, run.separator), std::move(codeC)});
    line.red.insert(line.red.end(),
                    {ec2SlabTooThin(v), ec2ReinforcementNeeded(v),
                     v.VRdmax > 0 && v.Vedmax > v.VRdmax,
                     code && code->u0 > 0 && code->vEd0 > code->vRdMax,
                     v.vrdct > 0 && v.ved > v.vrdct, code && code->vEd > code->vRdc});
    return line;
}

SummaryShape ec2SummaryShape(Language language)
{
    return summaryShape(language, kTexts.wording(Text::SummaryTitle),
                        kTexts.wording(Text::Position), {"c / c2 [cm]", "hf [cm]", "Ved [kN]"},
                        {kTexts.wording(Text::FirstCheck), kTexts.wording(Text::SecondCheck)},
                        {"vEd / vRd,max", "EN vEd,0 / vRd,max", "vEd / vRd,c", "EN vEd / vRd,c"},
                        {1.1, 1.05, 0.95, 0.7, 0.7, 2.1, 2.1, 1.1, 1.1, 0.9, 0.9});
}

} // namespace slabpunch
