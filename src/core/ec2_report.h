// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Page "EN"'s report: its inputs, the picture of the control perimeters, the
// chosen bars and the notes on EN 1992-1-1. Its floor summary gives EN
// 1992-1-1's utilisations (vEd,0 / vRd,max at the column, vEd / vRd,c at u1,
// unrounded) beside the classic ones, red above 1, so that a row whose
// classic verdicts pass and whose code check fails stands out in the table.

#include "report_facts.h"

namespace slabpunch {

enum class Ec2Field;
struct Ec2Values;

ReportFacts ec2ReportFacts(const PageControls<Ec2Field>& page, const Ec2Values& values,
                           const ReportRun& run);
SummaryFacts ec2SummaryFacts(const PageControls<Ec2Field>& page, const Ec2Values& values,
                             const ReportRun& run);
SummaryShape ec2SummaryShape(Language language);

inline constexpr ReportHooks<Ec2Field, Ec2Values> kEc2Report{ec2ReportFacts, ec2SummaryFacts,
                                                             ec2SummaryShape};

} // namespace slabpunch
