// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The arithmetic of the formulas: the x86 80-bit extended format (64-bit
// significand) as x86-64 leaves the x87 unit, for every step of a formula,
// and IEEE doubles for every value a check keeps. A build that would compute
// otherwise is refused here.

#include <limits>

#if defined(__FAST_MATH__)
#error                                                                                             \
    "slabpunch must not be built with -ffast-math: the formulas' order and rounding are the results"
#endif
#if !defined(__x86_64__)
#error "slabpunch computes in the x87 80-bit extended format as x86-64 leaves it: x86-64 only"
#endif

static_assert(std::numeric_limits<long double>::digits == 64,
              "the number rules need the x87 80-bit extended format");
static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE binary64");

namespace slabpunch {

using Ext = long double;

} // namespace slabpunch
