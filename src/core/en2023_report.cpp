// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "en2023_report.h"

#include "report_parts.h"

#include "en2023_page.h"

namespace slabpunch {
namespace {

// clang-format off
constexpr InputLine<En2023Field> kInputs[] = {
    {En2023Field::ConcreteClass, {{"Бетон", "Concrete"}}, ""},
    {En2023Field::Fck, {{"fck=", "fck="}}, "[MPa]"},
    {En2023Field::GammaV, {{"γV=", "γV="}}, ""},
    {En2023Field::GammaS, {{"γS=", "γS="}}, ""},
    {En2023Field::Fyk, {{"fyk=", "fyk="}}, "[MPa]"},
    {En2023Field::DLower, {{"Dlower=", "Dlower="}}, "[mm]"},
    {En2023Field::Position, {{"Колона", "Column"}}, ""},
    {En2023Field::Shape, {{"Сечение", "Section"}}, ""},
    {En2023Field::C1, {{"c1=", "c1="}}, "[cm]"},
    {En2023Field::C2, {{"c2=", "c2="}}, "[cm]"},
    {En2023Field::Ved, {{"VEd=", "VEd="}}, "[kN]"},
    {En2023Field::SlabThickness, {{"hf=", "hf="}}, "[cm]"},
    {En2023Field::Cover, {{"a=", "a="}}, "[cm]"},
    {En2023Field::TopBarX, {{"φx=", "φx="}}, "[mm]"},
    {En2023Field::TopBarY, {{"φy=", "φy="}}, "[mm]"},
    {En2023Field::SpacingX, {{"sx=", "sx="}}, "[cm]"},
    {En2023Field::SpacingY, {{"sy=", "sy="}}, "[cm]"},
    {En2023Field::BetaSource, {{"βe", "βe"}}, ""},
    {En2023Field::Mx, {{"Mx=", "Mx="}}, "[kNm]"},
    {En2023Field::My, {{"My=", "My="}}, "[kNm]"},
    {En2023Field::Kind, {{"Напречна армировка", "Shear reinforcement"}}, ""},
    {En2023Field::LinkDiameter, {{"φw=", "φw="}}, "[mm]"},
    {En2023Field::RadialSpacing, {{"sr=", "sr="}}, "[cm]"},
    {En2023Field::TangentialSpacing, {{"st=", "st="}}, "[cm]"},
    {En2023Field::LinkCover, {{"cv=", "cv="}}, "[cm]"},
};
// clang-format on

enum class Text {
    Standard,
    Reinforcement,
    Notes,
    SummaryTitle,
    Position,
    FirstCheck,
    SecondCheck,
    ThirdCheck,
    Count
};

constexpr Catalogue<Text> kTexts = {{
    {Text::Standard, {{"EN 1992-1-1:2023, 8.4", "EN 1992-1-1:2023, 8.4"}}},
    {Text::Reinforcement,
     {{"φw {diameter} mm, sr {sr} cm, st {st} cm: ρw = {rhow} %, ρw,req = {required} %, "
       "st,max = {stMax} cm",
       "φw {diameter} mm, sr {sr} cm, st {st} cm: ρw = {rhow} %, ρw,req = {required} %, "
       "st,max = {stMax} cm"}}},
    {Text::Notes, {{"Бележки по EN 1992-1-1:2023", "Notes on EN 1992-1-1:2023"}}},
    {Text::SummaryTitle, {{"EN 1992-1-1:2023 — обобщение", "EN 1992-1-1:2023 — summary"}}},
    {Text::Position, {{"Позиция", "Position"}}},
    {Text::FirstCheck, {{"Проверка 1", "Check 1"}}},
    {Text::SecondCheck, {{"Проверка 2", "Check 2"}}},
    {Text::ThirdCheck, {{"Проверка 3", "Check 3"}}},
}};

} // namespace

ReportFacts en2023ReportFacts(const PageControls<En2023Field>& page, const En2023Values&,
                              const ReportRun& run)
{
    ReportFacts facts;
    const Language language = page.language();
    facts.language = language;
    facts.standard = kTexts(Text::Standard, language);
    addInputs<En2023Field>(facts, page, kInputs);
    facts.picture = {":/report/perimeters_en2023.svg", 4, -1};
    // Reinforcement only where the concrete alone does not suffice: its
    // fields are empty otherwise.
    if (run.error.empty() && !isBlank(page.text(En2023Field::Rhow)))
        facts.reinforcement = kTexts.fill(Text::Reinforcement, language,
                                          {{"diameter", page.text(En2023Field::LinkDiameter)},
                                           {"sr", page.text(En2023Field::RadialSpacing)},
                                           {"st", page.text(En2023Field::TangentialSpacing)},
                                           {"rhow", page.text(En2023Field::Rhow)},
                                           {"required", page.text(En2023Field::RhowRequired)},
                                           {"stMax", page.text(En2023Field::StMax)}});
    facts.notes = en2023PageNotes(page, std::string(run.error), run.separator);
    facts.notesHeading = notesHeading(facts.notes, kTexts.wording(Text::Notes), language);
    return facts;
}

SummaryFacts en2023SummaryFacts(const PageControls<En2023Field>& page, const En2023Values& v,
                                const ReportRun& run)
{
    SummaryFacts line = summaryHead(page, En2023Field::Position, En2023Field::C1, En2023Field::C2,
                                    En2023Field::SlabThickness, En2023Field::Ved);
    if (!run.error.empty() || !v.checked)
        return line;
    const En2023Result& r = v.result;
    line.cells.insert(line.cells.end(), {page.text(En2023Field::ConcreteVerdict),
                                         page.text(En2023Field::ThicknessVerdict),
                                         page.text(En2023Field::ReinforcementVerdict),
                                         ratioText(r.tauEd, r.tauRdc, run.separator),
                                         ratioText(r.tauEd, r.tauRdMax, run.separator)});
    line.red.insert(line.red.end(), {!r.concreteSuffices, !r.thickEnough,
                                     r.reinforcementSuffices && !*r.reinforcementSuffices,
                                     !r.concreteSuffices, !r.thickEnough});
    return line;
}

SummaryShape en2023SummaryShape(Language language)
{
    return summaryShape(language, kTexts.wording(Text::SummaryTitle),
                        kTexts.wording(Text::Position), {"c1 / c2 [cm]", "hf [cm]", "VEd [kN]"},
                        {kTexts.wording(Text::FirstCheck), kTexts.wording(Text::SecondCheck),
                         kTexts.wording(Text::ThirdCheck)},
                        {"τEd / τRd,c", "τEd / τRd,max"}, {1.1, 1, 1, 0.7, 0.7, 2, 2, 2, 0.9, 0.9});
}

} // namespace slabpunch
