// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_sections.h"

#include "page_report.h"

#include <string>

namespace slabpunch::report {
namespace {

// The section's first step: what the page's facts say before the check ran.
template <class Id, class Values>
Section headOf(const PageDescription<Id, Values>& description, const PageControls<Id>& page,
               std::string_view variant, const ReportHeading& heading)
{
    ReportFacts facts = description.report.facts(page, Values{}, {variant, {}, "."});
    facts.reinforcement.clear();
    facts.notes.clear();
    return pageSection(facts, heading, {});
}

// The second: the reinforcement and the notes once the check ran.
template <class Id, class Values>
void finish(Section& section, const PageDescription<Id, Values>& description,
            const PageControls<Id>& page, const Values& values, std::string_view separator)
{
    const std::string error = section.error.toStdString();
    const Section done = pageSection(
        description.report.facts(page, values, {description.checks.front().name, error, separator}),
        {}, section.error);
    section.reinforcement = done.reinforcement;
    section.notesHeading = done.notesHeading;
    section.notes = done.notes;
}

} // namespace

Section bdsReportSection(const PageControls<BdsField>& page, bool typedPerimeter,
                         const ReportHeading& heading)
{
    return headOf(bdsPage(), page, typedPerimeter ? "typed-perimeter" : "calculate", heading);
}

Section ec2ReportSection(const PageControls<Ec2Field>& page, const ReportHeading& heading)
{
    return headOf(ec2Page(), page, ec2Page().checks.front().name, heading);
}

Section en2023ReportSection(const PageControls<En2023Field>& page, const ReportHeading& heading)
{
    return headOf(en2023Page(), page, en2023Page().checks.front().name, heading);
}

void finishBdsSection(Section& section, const PageControls<BdsField>& page, const BdsValues& values,
                      std::string_view separator)
{
    finish(section, bdsPage(), page, values, separator);
}

void finishEc2Section(Section& section, const PageControls<Ec2Field>& page,
                      std::string_view separator)
{
    finish(section, ec2Page(), page, Ec2Values{}, separator);
}

void finishEn2023Section(Section& section, const PageControls<En2023Field>& page,
                         std::string_view separator)
{
    finish(section, en2023Page(), page, En2023Values{}, separator);
}

SummaryLine ec2SummaryLine(const QString& name, const PageControls<Ec2Field>& page,
                           const Ec2Values& values, const QString& error,
                           std::string_view separator)
{
    const std::string errorText = error.toStdString();
    return summaryLine(
        name, ec2Page().report.summary(page, values, {"calculate", errorText, separator}), error);
}

} // namespace slabpunch::report
