// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "section_trace.h"

#include "check_texts.h"
#include "check_trace.h"

#include <utility>

namespace slabpunch::report {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

namespace {

// Whole texts: the stages' headings.
const std::pair<std::string_view, const char*> kEnglishHeadings[] = {
    {kBdsSchemeHeading, "Column scheme"},
    {kBdsTypedHeading, "with a typed perimeter Um"},
    {kBdsResistanceHeading, "Punching"},
    {kBdsBarsHeading, "Bent-up bars"},
    {kEc2InputsHeading, "Materials and geometry"},
    {kEc2Stage1, "1. Adequacy of the slab section"},
    {kEc2Stage2, "2. Stress at the basic control perimeter u1 at 2d from the column"},
    {kEc2ReinforcementHeading, "Punching shear reinforcement"},
    {kEc2Stage3, "3. Outer perimeter uout beyond which no shear reinforcement is needed"},
    {kEc2Stage4, "4. Zone where shear reinforcement is required"},
};

// Words inside symbols, formulas and clauses; the longer first.
const std::pair<const char16_t*, const char16_t*> kEnglishWords[] = {
    {u"вътрешна колона", u"internal column"},
    {u"крайна колона", u"edge column"},
    {u"ъглова колона", u"corner column"},
    {u"кръгла колона", u"round column"},
    {u"БДС", u"BDS"},
    {u"брой", u"bars"},
    {u"As usv", u"As prov"},
    {u"Ф", u"Ø"},
};

} // namespace

QString recordedTextIn(const QString& recorded, Language language)
{
    if (language != Language::English || recorded.isEmpty())
        return recorded;
    // A verdict the check recorded in the program's own words.
    if (const auto verdict = checkTextIn(recorded.toStdString(), language))
        return text(*verdict);
    for (const auto& [bulgarian, english] : kEnglishHeadings)
        if (recorded == text(bulgarian))
            return QString::fromUtf8(english);
    QString said = recorded;
    for (const auto& [bulgarian, english] : kEnglishWords)
        said.replace(QString::fromUtf16(bulgarian), QString::fromUtf16(english));
    return said;
}

Stage& SectionTrace::current()
{
    if (m_section.stages.isEmpty())
        m_section.stages.append(Stage{});
    return m_section.stages.last();
}

void SectionTrace::stage(std::string_view heading)
{
    m_section.stages.append(Stage{text(heading), {}, {}});
}

void SectionTrace::step(TraceStep&& s)
{
    current().steps.append(Step{text(s.symbol), text(s.formula), text(s.substituted),
                                text(s.result), text(s.unit), text(s.clause)});
}

void SectionTrace::verdict(std::string_view verdictText, bool failed, std::string&& comparison)
{
    current().verdicts.append(Verdict{text(verdictText), text(comparison), failed});
}

} // namespace slabpunch::report
