// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A check's report from its page: the heading, the inputs as the page shows
// them, the page's picture, the steps the check recorded (a SectionTrace
// given to the check), the chosen reinforcement and the error that stopped
// the check. Also the floor summary's line of a row.

#include "bds.h"
#include "ec2.h"
#include "en2023_page.h"
#include "report.h"
#include "row_page.h"

#include <QString>

#include <memory>

namespace slabpunch::report {

// The heading block's texts.
struct ReportHeading {
    QString object; // the object text of the window's bottom line
    QString slab;
    QString column;
    QString date;
    QString program; // name and version
};

// Sections with their heading, inputs and picture; the steps come from the
// check itself. `typedPerimeter`: the check with the perimeter typed in Um.
Section bdsReportSection(const PageControls<BdsField>& page, bool typedPerimeter,
                         const ReportHeading& heading);
Section ec2ReportSection(const PageControls<Ec2Field>& page, const ReportHeading& heading);
Section en2023ReportSection(const PageControls<En2023Field>& page, const ReportHeading& heading);

// After the check: the chosen reinforcement, as the page shows it, and the
// notes the window's sign shows (each with its formula and the page's values)
// after the steps: "Бележки" on page "BG", "Бележки по EN 1992-1-1" on page
// "EN"; no notes, no heading.
void finishBdsSection(Section& section, const PageControls<BdsField>& page, const BdsValues& values,
                      std::string_view separator);
void finishEc2Section(Section& section, const PageControls<Ec2Field>& page,
                      std::string_view separator);
// Page "EN 2023": the shear reinforcement when it was needed, and the note on
// large supports.
void finishEn2023Section(Section& section, const PageControls<En2023Field>& page,
                         std::string_view separator);

// The floor summaries: the table's layout, and one row's line. `name` is the
// row's slab and column, or its number; `error` the text that stopped it.
SummaryLayout bdsSummaryLayout(Language language = Language::Bulgarian);
// Page "EN"'s summary gives EN 1992-1-1's utilisations (vEd,0 / vRd,max at
// the column, vEd / vRd,c at u1, unrounded) beside the classic ones, red above
// 1, so that a row whose classic verdicts pass and whose code check fails
// stands out in the table.
SummaryLayout ec2SummaryLayout(Language language = Language::Bulgarian);
SummaryLayout en2023SummaryLayout(Language language = Language::Bulgarian);
SummaryLine bdsSummaryLine(const QString& name, const PageControls<BdsField>& page,
                           const BdsValues& values, const QString& error,
                           std::string_view separator);
SummaryLine ec2SummaryLine(const QString& name, const PageControls<Ec2Field>& page,
                           const Ec2Values& values, const QString& error,
                           std::string_view separator);

SummaryLine en2023SummaryLine(const QString& name, const PageControls<En2023Field>& page,
                              const En2023Values& values, const QString& error,
                              std::string_view separator);
// A unit as the page in `language` writes it: "[gradus]" reads "[deg]" in
// English; every other unit is the same in both.
QString unitIn(const QString& unit, Language language);

// "slabpunch" and the program's version, for the heading block.
QString programNameAndVersion();

// A floor report over the rows of a row page ("bds" or "ec2"): the summary's
// layout, and the last row's section and summary line once the row has run
// with a SectionTrace on the page (its steps already in `section`). The report
// reads the page it was made for, which must outlive it.
class RowReport {
public:
    virtual ~RowReport() = default;
    virtual SummaryLayout layout() const = 0;
    virtual void row(Section& section, SummaryLine& line, const QString& name,
                     const RowViews& cells, const QString& error,
                     std::string_view separator) const = 0;
};
std::unique_ptr<RowReport> makeRowReport(const RowPage& page);

// The ratio a / b with two decimals as the page writes numbers; empty when b
// is 0 or either is not a number.
QString ratioText(double a, double b, std::string_view separator);

} // namespace slabpunch::report
