// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What each check records while it runs: the steps of its formulas, from the
// values it has just kept, under the page's headings. The sequences call
// these right after the formulas they describe (before the next formula that
// can fail), and only when a sink listens; the texts of the values are those
// the page shows. The recording functions are declared with their page
// (traceBds... in bds.h, traceEc2... in ec2.h, traceEn2023 in en2023_page.h),
// whose sequences call them, and written in check_trace.cpp; this header holds
// the headings they use.

#include "language.h"

#include <string_view>

namespace slabpunch {

// The headings the steps stand under.
inline constexpr std::string_view kBdsSchemeHeading = "Избор на схема";
inline constexpr std::string_view kBdsTypedHeading = "при ръчно въведен периметър Um";
inline constexpr std::string_view kBdsResistanceHeading = "Продънване";
inline constexpr std::string_view kBdsBarsHeading = "Кобилици";
inline constexpr std::string_view kEc2InputsHeading = "Материали и геометрия";
inline constexpr std::string_view kEc2Stage1 = "1. Проверка за достатъчност на сечението";
inline constexpr std::string_view kEc2Stage2 =
    "2. Напрежение в базовото критично сечение на разстояние 2d от колоната";
inline constexpr std::string_view kEc2ReinforcementHeading = "Напречна армировка";
inline constexpr std::string_view kEc2Stage3 =
    "3. Най-външно сечение за което не е необходима армировка";
inline constexpr std::string_view kEc2Stage4 = "4. Област на задължителна напречна армировка";

} // namespace slabpunch
