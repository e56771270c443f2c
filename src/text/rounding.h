// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Rounding to a whole number in one instruction, ties to even: the rounding
// mode of both units, which the program never changes from nearest. A C++
// conversion truncates (the x87 must switch its rounding mode twice for it),
// and llrint is a library call. The number texts round a value to the whole
// number whose digits they write; the mathematical functions round their
// argument to the nearest point of a table.

#include <emmintrin.h>

namespace slabpunch {

// x to the nearest whole number, for |x| < 2^63: one x87 store.
//   2.5L -> 2    3.5L -> 4    -0.5L -> 0
inline long long roundToWhole(long double x)
{
    long long whole;
    asm("fistpll %0" : "=m"(whole) : "t"(x) : "st");
    return whole;
}

// The same for a double, in the SSE unit: one conversion.
inline long long roundToWhole(double x)
{
    return _mm_cvtsd_si64(_mm_set_sd(x));
}

} // namespace slabpunch
