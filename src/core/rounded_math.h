// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Correctly rounded extended sine and 2^(e*log2 b), fast: the reference
// results come from libquadmath (113-bit significand) rounded once to
// extended; the fast paths give the same results bit for bit, or tell the
// caller to take the reference path. The proof of their error bounds is in
// rounded_math.cpp.

#include "extended.h"

namespace slabpunch {

// libquadmath's sine of x rounded to extended.
Ext quadSine(double x);

// libquadmath's 2^(e * log2 b), the product first rounded to extended, for a
// positive base (not-a-number and infinite operands pass through the
// 113-bit functions).
Ext quadPowerPositive(double base, double exponent);

// The fast paths: true with the result in out when the rounding is decided,
// false when the caller must take the reference path. Every result given is
// the one the reference path gives.
bool fastSine(double x, Ext& out);
bool fastPowerPositive(double base, double exponent, Ext& out);

} // namespace slabpunch
