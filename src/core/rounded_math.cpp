// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rounded_math.h"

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

#include "rounding.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" {
// libquadmath: the 113-bit functions behind the correctly rounded extended
// results. Declared here so that the core builds with clang as well as g++.
__float128 sinq(__float128);
__float128 cosq(__float128);
__float128 log2q(__float128);
__float128 exp2q(__float128);
__float128 strtoflt128(const char*, char**);
}

// The double-word code needs a fused multiply-add; it is compiled for it and
// runs only where the processor has one (elsewhere the reference path runs).
#define SLABPUNCH_FMA __attribute__((target("fma")))
#define SLABPUNCH_FMA_INLINE __attribute__((target("fma"), always_inline)) inline

namespace slabpunch {

Ext quadSine(double x)
{
    return static_cast<Ext>(sinq(static_cast<__float128>(x)));
}

Ext quadPowerPositive(double base, double exponent)
{
    const auto t =
        static_cast<Ext>(static_cast<__float128>(exponent) * log2q(static_cast<__float128>(base)));
    return static_cast<Ext>(exp2q(static_cast<__float128>(t)));
}

namespace {

// A double-word number hi + lo with |lo| <= ulp(hi)/2.
struct DD {
    double hi;
    double lo;
};

DD toDD(__float128 q)
{
    const auto hi = static_cast<double>(q);
    return {hi, static_cast<double>(q - hi)};
}

// pi/128 = P1 + P2 + P3 + O(2^-147); P1 has 27 significant bits.
constexpr double kPi128a = 0x1.921fb54000000p-6;
constexpr double kPi128b = 0x1.10b4611a62633p-36;
constexpr double kPi128c = 0x1.45c06e0e68948p-92;
constexpr double k128OverPi = 0x1.45f306dc9c883p+5;

// Series coefficients and tables, filled once from libquadmath.
struct Tables {
    DD sinTable[256]; // sin(j pi/128)
    DD cosTable[256]; // cos(j pi/128)
    bool exactTable[256];
    DD sinHead[2];             // -1/3!, 1/5!
    double sinTail[4];         // -1/7! ... 1/13!
    DD cosHead[3];             // -1/2!, 1/4!, -1/6!
    double cosTail[3];         // 1/8! ... 1/12!
    double logReciprocal[256]; // r_i, 9 significant bits
    DD logTable[256];          // -log2 r_i
    DD logHead[6];             // (-1)^(n+1) / (n ln 2), n = 1..6
    double logTail[7];         // n = 7..13
    DD exp2Table[128];         // 2^(j/128)
    DD ln2;
    DD expHead[4];     // 1/1! ... 1/4!
    double expTail[6]; // 1/5! ... 1/10!
};

Tables makeTables()
{
    Tables t{};
    // Decimal texts read by libquadmath, correctly rounded to 113 bits (the Q
    // literal suffix is a GNU extension the build does not enable).
    const __float128 pi = strtoflt128("3.14159265358979323846264338327950288", nullptr);
    for (int j = 0; j < 256; ++j) {
        const __float128 angle = pi * j / 128;
        t.exactTable[j] = j % 64 == 0;
        static constexpr double kSin[4] = {0, 1, 0, -1};
        static constexpr double kCos[4] = {1, 0, -1, 0};
        t.sinTable[j] = t.exactTable[j] ? DD{kSin[j / 64], 0} : toDD(sinq(angle));
        t.cosTable[j] = t.exactTable[j] ? DD{kCos[j / 64], 0} : toDD(cosq(angle));
    }
    // n! for n = 0..13.
    __float128 factorial[14];
    factorial[0] = 1;
    for (int n = 1; n < 14; ++n)
        factorial[n] = factorial[n - 1] * n;
    // sin r = r + r r^2 Ps(r^2), Ps's coefficient of r^2i: (-1)^(i+1) / (2i+3)!;
    // cos r - 1 = r^2 Pc(r^2), Pc's coefficient of r^2i: (-1)^(i+1) / (2i+2)!.
    for (int i = 0; i < 6; ++i) {
        const __float128 sinCoefficient = (i % 2 == 0 ? -1 : 1) / factorial[2 * i + 3];
        if (i < 2)
            t.sinHead[i] = toDD(sinCoefficient);
        else
            t.sinTail[i - 2] = static_cast<double>(sinCoefficient);
        const __float128 cosCoefficient = (i % 2 == 0 ? -1 : 1) / factorial[2 * i + 2];
        if (i < 3)
            t.cosHead[i] = toDD(cosCoefficient);
        else
            t.cosTail[i - 3] = static_cast<double>(cosCoefficient);
    }
    // e^s - 1 = s Pe(s), Pe's coefficient of s^i: 1 / (i+1)!.
    for (int i = 0; i < 10; ++i) {
        if (i < 4)
            t.expHead[i] = toDD(1 / factorial[i + 1]);
        else
            t.expTail[i - 4] = static_cast<double>(1 / factorial[i + 1]);
    }
    const __float128 ln2 = strtoflt128("0.693147180559945309417232121458176568", nullptr);
    t.ln2 = toDD(ln2);
    for (int n = 1; n <= 13; ++n) {
        const __float128 c = (n % 2 == 1 ? 1 : -1) / (n * ln2);
        if (n <= 6)
            t.logHead[n - 1] = toDD(c);
        else
            t.logTail[n - 7] = static_cast<double>(c);
    }
    for (int i = 0; i < 256; ++i) {
        const double centre = 1 + (i + 0.5) / 256;
        double r = std::nearbyint(512 / centre) / 512;
        if (i == 0)
            r = 1;
        if (i == 255)
            r = 0.5;
        t.logReciprocal[i] = r;
        t.logTable[i] = toDD(-log2q(static_cast<__float128>(r)));
    }
    for (int j = 0; j < 128; ++j)
        t.exp2Table[j] = toDD(exp2q(static_cast<__float128>(j) / 128));
    return t;
}

const Tables& tables()
{
    static const Tables t = makeTables();
    return t;
}

// Error-free transformations and double-word operations.
SLABPUNCH_FMA_INLINE DD twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

SLABPUNCH_FMA_INLINE DD fastTwoSum(double a, double b) // |a| >= |b| or a == 0
{
    const double s = a + b;
    return {s, b - (s - a)};
}

SLABPUNCH_FMA_INLINE DD twoProduct(double a, double b)
{
    const double p = a * b;
    return {p, __builtin_fma(a, b, -p)};
}

SLABPUNCH_FMA_INLINE DD add(DD x, DD y) // relative error <= 3u^2
{
    const DD s = twoSum(x.hi, y.hi);
    const DD t = twoSum(x.lo, y.lo);
    const DD v = fastTwoSum(s.hi, s.lo + t.hi);
    return fastTwoSum(v.hi, t.lo + v.lo);
}

SLABPUNCH_FMA_INLINE DD mul(DD x, DD y) // relative error <= 5u^2
{
    const double hi = x.hi * y.hi;
    const double lo1 = __builtin_fma(x.hi, y.hi, -hi);
    const double lo2 = __builtin_fma(x.lo, y.hi, __builtin_fma(x.hi, y.lo, x.lo * y.lo));
    return fastTwoSum(hi, lo1 + lo2);
}

SLABPUNCH_FMA_INLINE DD mul(DD x, double y) // relative error <= 2u^2
{
    const double hi = x.hi * y;
    return fastTwoSum(hi, __builtin_fma(x.lo, y, __builtin_fma(x.hi, y, -hi)));
}

// c + v for |v| <= 2^-5 |c|: one fast two-sum of the high parts, the low
// parts added in double. Off by at most u^2 (2(|c| + |v|) + |c.hi + v.hi|),
// below 3.3u^2 of the sum.
SLABPUNCH_FMA_INLINE DD addSmall(DD c, DD v)
{
    const DD s = fastTwoSum(c.hi, v.hi);
    return fastTwoSum(s.hi, s.lo + (c.lo + v.lo));
}

double highPart(double v)
{
    return v;
}
double highPart(DD v)
{
    return v.hi;
}

// Horner: the tail coefficients in double, the head ones in double-word. In
// every step of the series below the added term is below 2^-5 of the
// coefficient.
template <typename Variable, int Heads, int Tails>
SLABPUNCH_FMA_INLINE DD horner(Variable v, const DD (&head)[Heads], const double (&tail)[Tails])
{
    double q = tail[Tails - 1];
    for (int i = Tails - 2; i >= 0; --i)
        q = __builtin_fma(q, highPart(v), tail[i]);
    DD acc{q, 0};
    for (int i = Heads - 1; i >= 0; --i)
        acc = addSmall(head[i], mul(acc, v));
    return acc;
}

struct ExtBits {
    std::uint64_t significand;
    std::uint16_t signExponent;
};

ExtBits bitsOf(Ext x)
{
    ExtBits b;
    std::memcpy(&b.significand, &x, 8);
    std::memcpy(&b.signExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return b;
}

Ext powerOfTwo(long long n) // 2^n for a normal extended result
{
    Ext x = 0;
    const std::uint64_t significand = 1ULL << 63;
    const auto signExponent = static_cast<std::uint16_t>(n + 16383);
    std::memcpy(&x, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &signExponent, 2);
    return x;
}

// Ziv's rounding test: RN64(y) when the true value, within e of y, is sure
// to round to it.
SLABPUNCH_FMA_INLINE bool decide(DD y, double e, Ext& out)
{
    const Ext rounded = static_cast<Ext>(y.hi) + static_cast<Ext>(y.lo);
    const Ext offset = (static_cast<Ext>(y.hi) - rounded) + static_cast<Ext>(y.lo);
    const ExtBits bits = bitsOf(rounded);
    const int exponent = (bits.signExponent & 0x7FFF) - 16383;
    if (rounded == 0 || exponent < -900 || exponent > 900)
        return false;
    // Half the gap to the neighbour on the side of the true value; below a
    // power of two the gap is half as wide.
    const bool towardZero = offset == 0 || (offset < 0) != (rounded < 0);
    const int halfGapExponent = exponent - 64 - (bits.significand == 1ULL << 63 && towardZero);
    const auto halfGap =
        std::bit_cast<double>(static_cast<std::uint64_t>(halfGapExponent + 1023) << 52);
    constexpr double kSlack = 1 + 0x1p-40;
    if ((std::fabs(static_cast<double>(offset)) + e) * kSlack >= halfGap)
        return false;
    out = rounded;
    return true;
}

SLABPUNCH_FMA bool sineWithFma(double x, Ext& out)
{
    const double magnitude = std::fabs(x);
    if (magnitude < 0x1p-33) {
        out = x;
        return true;
    }
    if (!(magnitude <= 0x1p20))
        return false;
    const Tables& t = tables();
    const long long whole = roundToWhole(x * k128OverPi);
    const auto k = static_cast<double>(whole);
    const auto j = static_cast<int>(whole & 255);
    // r = x - k pi/128; the first step is exact.
    const double r1 = x - k * kPi128a;
    const DD p = twoProduct(k, kPi128b);
    const DD s = twoSum(r1, -p.hi);
    const DD r = twoSum(s.hi, (s.lo - p.lo) - k * kPi128c);
    const double reductionError = std::fabs(k) * 0x1p-139 + 0x1p-104 * std::fabs(r.hi);

    const DD r2 = mul(r, r);
    const DD sinR = add(r, mul(r, mul(r2, horner(r2, t.sinHead, t.sinTail))));
    const DD cosRMinus1 = mul(r2, horner(r2, t.cosHead, t.cosTail));
    const DD S = t.sinTable[j];
    const DD C = t.cosTable[j];
    const DD w = add(mul(S, cosRMinus1), mul(C, sinR));
    const DD y = add(S, w);
    const double tableError = t.exactTable[j] ? 0 : 1.1 * 0x1p-105;
    const double e = reductionError + tableError +
                     0x1p-95 * (std::fabs(S.hi * cosRMinus1.hi) + std::fabs(C.hi * sinR.hi)) +
                     0x1p-104 * (std::fabs(w.hi) + std::fabs(y.hi)) + 0x1p-105 * std::fabs(y.hi);
    return decide(y, e, out);
}

SLABPUNCH_FMA bool powerWithFma(double base, double exponent, Ext& out)
{
    if (!(base > 0) || !(base <= 0x1.fffffffffffffp1023) || !std::isfinite(exponent))
        return false;
    if (base == 1) {
        out = 1;
        return true;
    }
    const Tables& t = tables();
    // log2 base = m + T_i + log2(1 + z).
    auto bits = std::bit_cast<std::uint64_t>(base);
    int m = static_cast<int>(bits >> 52) - 1023;
    if (m == -1023) {
        bits = std::bit_cast<std::uint64_t>(base * 0x1p64);
        m = static_cast<int>(bits >> 52) - 1023 - 64;
    }
    const auto u = std::bit_cast<double>((bits & 0xFFFFFFFFFFFFFULL) | 0x3FF0000000000000ULL);
    const auto i = static_cast<int>(bits >> 44 & 255);
    const double z = __builtin_fma(u, t.logReciprocal[i], -1.0);
    const DD logZ = mul(horner(z, t.logHead, t.logTail), z);
    const DD whole = add(DD{static_cast<double>(m), 0}, t.logTable[i]);
    const DD log2Base = add(whole, logZ);
    const DD product = mul(log2Base, exponent);
    const double size = std::fabs(product.hi);
    if (!(size >= 0x1p-900 && size < 16381))
        return false;
    const double productError =
        std::fabs(exponent) * ((i == 0 || i == 255 ? 0 : 0x1p-105 * std::fabs(t.logTable[i].hi)) +
                               0x1p-96 * std::fabs(logZ.hi) +
                               0x1p-104 * (std::fabs(whole.hi) + std::fabs(log2Base.hi))) +
        (0x1p-104 + 0x1p-105) * size;
    Ext power2;
    if (!decide(product, productError, power2))
        return false;

    // 2^power2 = 2^n 2^(j/128) e^s.
    const long long k = roundToWhole(power2 * 128);
    const Ext rest = power2 - static_cast<Ext>(k) / 128;
    const auto restHi = static_cast<double>(rest);
    const DD s = mul(DD{restHi, static_cast<double>(rest - restHi)}, t.ln2);
    const DD expSMinus1 = mul(s, horner(s, t.expHead, t.expTail));
    const DD T = t.exp2Table[k & 127];
    const DD y = add(T, mul(T, expSMinus1));
    Ext scaled;
    if (!decide(y, (0x1p-97 + 0x1p-105) * std::fabs(y.hi), scaled))
        return false;
    out = scaled * powerOfTwo(k >> 7);
    return true;
}

const bool kHasFma = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") != 0;
}();

} // namespace

bool fastSine(double x, Ext& out)
{
    return kHasFma && sineWithFma(x, out);
}

bool fastPowerPositive(double base, double exponent, Ext& out)
{
    return kHasFma && powerWithFma(base, exponent, out);
}

} // namespace slabpunch
