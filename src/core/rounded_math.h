// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Correctly rounded extended sine and 2^(e*log2 b), fast.
//
// The reference results come from libquadmath (113-bit significand) rounded
// once to extended (64-bit significand): quadSine() and quadPowerPositive().
// They cost about a microsecond each. The fast paths compute the same
// functions in double-double arithmetic (pairs of doubles, exact products by
// FMA) together with a rigorous bound E on their absolute error, and then
// apply Ziv's rounding test: with y the double-double value, R = RN64(y) and
// g the distance from R to the nearest extended rounding boundary on the side
// of y, the result R is returned only when |y - R| + E < g. The true value f
// then lies strictly inside R's rounding interval, and so does libquadmath's
// value q as long as E also covers |q - f|. Then RN64(q) = R bit for bit,
// the double rounding of the reference included. Otherwise the caller takes
// the reference path. The test is exact up to the rounding of |y - R| (one
// extended addition, 2^-64 relative) and of the sums that form E (a few
// double operations on positive terms), both absorbed by a factor 1 + 2^-40.
//
// Units: u = 2^-53. Each building block below has a proven relative error
// (Joldes, Muller, Popescu, "Tight and rigorous error bounds for basic
// building blocks of double-word arithmetic", 2017): double-word plus
// double-word (accurate version) <= 3u^2, double-word times double <= 2u^2,
// double-word times double-word (with FMA) <= 5u^2. The code charges 4u^2,
// 3u^2 and 8u^2. A series' Horner step adds a term below 2^-5 of its
// coefficient c with one fast two-sum of the high parts and the low parts in
// double: error <= u^2 (2 (|c| + |v|) + |c + v|) < 3.3u^2 of the sum, also
// charged 4u^2. The reference: libquadmath's sinq, log2q and exp2q are
// within a few units of 2^-113 (glibc's published figures for float128 are
// at most 4 ulp); E charges 2^-105 |f| for them, 256 such units.
// Tables and series coefficients are filled once from libquadmath (each
// entry within 2^-105 relative or absolute, as stated below, after its
// rounding to double-double).
//
// Sine of a double x.
//   |x| < 2^-33: sin x = x (1 - d) with 0 <= d < x^2/6 < 2^-68, while the
//   neighbours of x in extended lie at least 2^-64 |x| away: R = x.
//   |x| > 2^20, infinities: reference path.
//   Otherwise k = nearest integer to x*128/pi (any near integer will do),
//   r = x - k*pi/128 with pi/128 = P1 + P2 + P3 (P1 27 bits, so k*P1 is exact
//   for |k| < 2^26 and x - k*P1 is exact by Sterbenz's lemma; P2 ~ 2^-36 and
//   P3 ~ 2^-92 have 53 bits each, |pi/128 - P1 - P2 - P3| < 2^-147). Then
//   k*P2 = p exact by FMA, (x - k*P1) - p.hi exact by two-sum (s), and three
//   rounded operations: k*P3 (< 2^-91 |k|), s.lo - p.lo (|p.lo| < 2^-88 |k|)
//   and their difference, each off by at most u of a value below
//   u |s.hi| + 2^-88 |k|. So |error of r| <= Er = 2^-139 |k| + 2^-104 |r|.
//   |r| <= pi/256 < 2^-6.3. With j = k mod 256, S = sin(j pi/128),
//   C = cos(j pi/128) (exact 0 and +-1 for j = 0, 64, 128, 192, otherwise
//   within 2^-105 absolute each):
//     sin x = S + (S (cos r - 1) + C sin r).
//   Series: sin r = r + r r^2 Ps(r^2), cos r - 1 = r^2 Pc(r^2), cut after
//   r^13/13! and r^12/12!; the first omitted terms are below 2^-125 |r| and
//   2^-125. The leading two (sine) and three (cosine) coefficients are
//   double-words, the rest doubles evaluated by Horner in double: a term
//   c_n r^2n with n >= 3 (sine) or n >= 4 (cosine) is below 2^-50 of the
//   series' value, so its double rounding (<= 8u relative over the inner
//   Horner steps) costs < 2^-100. The double-word Horner steps add 8u^2
//   (product) and 4u^2 (sum) each. Altogether |sin r| and |cos r - 1| are within 2^-96 relative
//   (a crude sum of the terms above, each at most 2^-99).
//   E = Er + 1.1 t + |S| |cos r - 1| 2^-95 + |C| |sin r| 2^-95
//       + 4u^2 (|S (cos r - 1) + C sin r| + |y|) + 2^-105 |y|
//   with t = 0 or 2^-105 for the table (the first factor covers Er's effect
//   through |d/dx sin| <= 1; the products S(cos r - 1), C sin r charge
//   8u^2 < 2^-100 each within the 2^-95).
//
// 2^(e*log2 b) for a positive double b != 1 and a finite double e, as the
// reference forms it: t = RN64(e * log2 b) first, then RN64(2^t).
//   log2 b: b = 2^m u, u in [1, 2) (subnormals scaled by 2^64 first), i =
//   the top 8 fraction bits of u, r_i a 9-bit approximation of 1/u on that
//   interval (r = 1 for i = 0, r = 1/2 for i = 255), so that z = u r_i - 1
//   is exact by one FMA (a multiple of 2^-61 with |z| <= 2^-8). log2 b = m +
//   T_i + log2(1 + z) with T_i = -log2 r_i (exact for i = 0 and 255,
//   otherwise within 2^-105 |T_i|). The series z (c1 + z c2 + ...) with c_n
//   = (-1)^(n+1) / (n ln 2), cut after n = 13 (omitted terms < 2^-107 |z|),
//   double-word coefficients up to n = 6 (a term with n >= 7 is below
//   2^-50 of the sum): relative error <= 2^-96 of |log2(1 + z)|. The two
//   double-word sums add 4u^2 each of |m + T_i| and |log2 b|.
//   t = e log2 b: one double-word times double, 3u^2. So, with P the
//   series' value and L = m + T_i + P,
//   Et = |e| (2^-105 |T_i| [0 when exact] + 2^-96 |P| + 4u^2 (|m + T_i| + |L|))
//        + 3u^2 |t| + 2^-105 |t|,
//   the last term for log2q and the product's rounding on the reference side.
//   Only 2^-900 <= |t| < 16381 goes on (a normal result, no underflow in the
//   error terms); the rest takes the reference path.
//   2^t for the extended t: k = nearest integer to 128 t, n = floor(k / 128),
//   j = k mod 128, r = t - k/128 (exact in extended: a multiple of t's unit
//   with |r| <= 1/256), split exactly into two doubles. 2^t = 2^n 2^(j/128)
//   e^s with s = r ln 2 (double-word times double-word, ln 2 within 2^-106:
//   s within 2^-101 relative), |s| < 2^-8.5. e^s - 1 = s Pe(s), cut after
//   s^10/10! (omitted < 2^-104 |s|), double-word coefficients up to s^3/4!,
//   doubles from s^4/5! on (below 2^-41 of Pe): within 2^-90 relative, which
//   is 2^-98.5 of e^s as |e^s - 1| < 2^-8.5. y = T + T (e^s - 1) with T =
//   2^(j/128) within 2^-105 relative, the product (8u^2 of a term < 2^-8.5
//   |y|) and the sum (4u^2): |y - 2^(j/128 + r)| <= 2^-97.5 |y|;
//   E = (2^-97 + 2^-105) |y|, the last term for exp2q. The
//   returned value is 2^n RN64(y), y in [0.99, 2): exact scaling, normal.
//
// With these bounds the fast paths fall back about once in 2^25 calls away
// from exact and near-halfway cases; the reference path stays the arbiter.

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
