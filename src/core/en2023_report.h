// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Page "EN 2023"'s report: its inputs, the picture of the control perimeters,
// the shear reinforcement when it was needed and the note on large supports.
// Its floor summary gives the three verdicts and the stresses' ratios.

#include "report_facts.h"

namespace slabpunch {

enum class En2023Field;
struct En2023Values;

ReportFacts en2023ReportFacts(const PageControls<En2023Field>& page, const En2023Values& values,
                              const ReportRun& run);
SummaryFacts en2023SummaryFacts(const PageControls<En2023Field>& page, const En2023Values& values,
                                const ReportRun& run);
SummaryShape en2023SummaryShape(Language language);

inline constexpr ReportHooks<En2023Field, En2023Values> kEn2023Report{
    en2023ReportFacts, en2023SummaryFacts, en2023SummaryShape};

} // namespace slabpunch
