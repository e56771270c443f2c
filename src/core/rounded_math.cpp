// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rounded_math.h"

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
