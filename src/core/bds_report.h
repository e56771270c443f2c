// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Page "BG"'s report: its inputs, the picture of the column schemes with the
// chosen one framed (none when the perimeter Um is typed), the bars when the
// first verdict asks for them, and the notes. Its floor summary gives the two
// verdicts and the loads' ratios F / Fb and F / Fbmax.

#include "report_facts.h"

namespace slabpunch {

enum class BdsField;
struct BdsValues;

ReportFacts bdsReportFacts(const PageControls<BdsField>& page, const BdsValues& values,
                           const ReportRun& run);
SummaryFacts bdsSummaryFacts(const PageControls<BdsField>& page, const BdsValues& values,
                             const ReportRun& run);
SummaryShape bdsSummaryShape(Language language);

inline constexpr ReportHooks<BdsField, BdsValues> kBdsReport{bdsReportFacts, bdsSummaryFacts,
                                                             bdsSummaryShape};

} // namespace slabpunch
