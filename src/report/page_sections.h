// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The report's entries by page, as the window has called them: a section in
// two steps (its heading, inputs and picture before the check's steps, its
// reinforcement and notes after them), and page "EN"'s summary line. Each is
// the page's report hooks (report_facts.h) through page_report.h's generic
// functions; new code calls those.

#include "bds.h"
#include "ec2.h"
#include "en2023_page.h"

#include <QString>

#include <string_view>

namespace slabpunch::report {

struct ReportHeading;
struct Section;
struct SummaryLine;

// Sections with their heading, inputs and picture. `typedPerimeter`: the
// check with the perimeter typed in Um.
Section bdsReportSection(const PageControls<BdsField>& page, bool typedPerimeter,
                         const ReportHeading& heading);
Section ec2ReportSection(const PageControls<Ec2Field>& page, const ReportHeading& heading);
Section en2023ReportSection(const PageControls<En2023Field>& page, const ReportHeading& heading);

// After the check (section.error set): the chosen reinforcement and the notes.
void finishBdsSection(Section& section, const PageControls<BdsField>& page, const BdsValues& values,
                      std::string_view separator);
void finishEc2Section(Section& section, const PageControls<Ec2Field>& page,
                      std::string_view separator);
void finishEn2023Section(Section& section, const PageControls<En2023Field>& page,
                         std::string_view separator);

SummaryLine ec2SummaryLine(const QString& name, const PageControls<Ec2Field>& page,
                           const Ec2Values& values, const QString& error,
                           std::string_view separator);

} // namespace slabpunch::report
