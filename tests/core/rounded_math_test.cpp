// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fast sine and power against libquadmath rounded to extended, bit for
// bit, on random arguments weighted towards the hard regions.

#include "numbers.h"
#include "rounded_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <string>

using namespace slabpunch;

namespace {

bool sameBits(Ext a, Ext b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

std::string hex(double x)
{
    std::ostringstream out;
    out << std::hexfloat << x;
    return out.str();
}

std::string hex(Ext x)
{
    std::ostringstream out;
    out << std::hexfloat << x;
    return out.str();
}

bool hasFma()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") != 0;
}

// Counts of one comparison run; the first few mismatches are kept.
struct Tally {
    long calls = 0;
    long decided = 0;
    long mismatches = 0;
    std::string firstMismatches;
};

class Random {
public:
    double uniform(double low, double high)
    {
        return std::uniform_real_distribution<>(low, high)(engine_);
    }
    long whole(long low, long high)
    {
        return std::uniform_int_distribution<long>(low, high)(engine_);
    }
    // Any double: random sign, exponent and significand bits.
    double anyBits() { return std::bit_cast<double>(engine_()); }
    // A positive double spread evenly over the binades 2^low .. 2^high.
    double logUniform(double low, double high) { return std::exp2(uniform(low, high)); }
    // x moved by up to n units in the last place.
    double nudge(double x, long n)
    {
        const long steps = whole(-n, n);
        for (long s = 0; s < std::labs(steps); ++s)
            x = std::nextafter(x, steps < 0 ? -INFINITY : INFINITY);
        return x;
    }

private:
    std::mt19937_64 engine_{20261217};
};

void compareSine(double x, Tally& tally)
{
    ++tally.calls;
    Ext fast;
    if (!fastSine(x, fast))
        return;
    ++tally.decided;
    const Ext reference = quadSine(x);
    if (!sameBits(fast, reference) && ++tally.mismatches <= 5)
        tally.firstMismatches +=
            "sin " + hex(x) + ": " + hex(fast) + " vs " + hex(reference) + "\n";
}

void comparePower(double base, double exponent, Tally& tally)
{
    ++tally.calls;
    Ext fast;
    if (!fastPowerPositive(base, exponent, fast))
        return;
    ++tally.decided;
    const Ext reference = quadPowerPositive(base, exponent);
    if (!sameBits(fast, reference) && ++tally.mismatches <= 5)
        tally.firstMismatches += "pow " + hex(base) + " " + hex(exponent) + ": " + hex(fast) +
                                 " vs " + hex(reference) + "\n";
}

// One region of arguments: a name, a share of the calls and a generator.
struct Region {
    const char* name;
    long calls;
    std::function<void(Random&, Tally&)> draw;
    double minDecidedShare; // the fast path must carry at least this share
};

void runRegions(const std::vector<Region>& regions)
{
    Random random;
    for (const Region& region : regions) {
        Tally tally;
        for (long n = 0; n < region.calls; ++n)
            region.draw(random, tally);
        EXPECT_EQ(tally.mismatches, 0) << region.name << "\n" << tally.firstMismatches;
        if (hasFma()) {
            EXPECT_GE(static_cast<double>(tally.decided),
                      region.minDecidedShare * static_cast<double>(tally.calls))
                << region.name;
        }
        std::printf("%-34s %8ld calls, %8ld decided fast\n", region.name, tally.calls,
                    tally.decided);
    }
}

TEST(RoundedMath, SineMatchesTheQuadPathBitForBit)
{
    constexpr double kPi = 3.14159; // the program's angle constant
    const double halfPi = std::numbers::pi / 2;
    runRegions({
        {"sine: |x| < 8 pi", 300000,
         [](Random& r, Tally& t) { compareSine(r.uniform(-25.2, 25.2), t); }, 0.999},
        {"sine: whole and half degrees", 100000,
         [&](Random& r, Tally& t) {
             compareSine(static_cast<double>(r.whole(-1440, 1440)) / 2 * kPi / 180, t);
         },
         0.99},
        {"sine: degrees with decimals", 200000,
         [&](Random& r, Tally& t) { compareSine(r.uniform(-720, 720) * kPi / 180, t); }, 0.999},
        {"sine: near multiples of pi/2", 300000,
         [&](Random& r, Tally& t) {
             const double k = static_cast<double>(r.whole(-700000, 700000));
             compareSine(r.nudge(k * halfPi, 40), t);
         },
         0.9},
        {"sine: tiny, around 2^-33", 100000,
         [](Random& r, Tally& t) {
             compareSine((r.whole(0, 1) ? 1 : -1) * r.logUniform(-40, -20), t);
         },
         0.999},
        {"sine: any double", 200000, [](Random& r, Tally& t) { compareSine(r.anyBits(), t); }, 0.0},
        {"sine: up to 2^21", 100000,
         [](Random& r, Tally& t) { compareSine(r.uniform(-0x1p21, 0x1p21), t); }, 0.4},
    });
}

TEST(RoundedMath, PowerMatchesTheQuadPathBitForBit)
{
    runRegions({
        {"power: cube root of 1e-10..1e10", 400000,
         [](Random& r, Tally& t) { comparePower(r.logUniform(-33, 33), 0.33333, t); }, 0.999},
        {"power: exponents near wholes/halves", 300000,
         [](Random& r, Tally& t) {
             const double e = r.nudge(static_cast<double>(r.whole(-400, 400)) / 2, 20);
             comparePower(r.logUniform(-30, 30), e, t);
         },
         0.99},
        {"power: bases near 1", 200000,
         [](Random& r, Tally& t) { comparePower(r.nudge(1.0, 1000), r.uniform(-50, 50), t); },
         0.99},
        {"power: powers of two and their neighbours", 100000,
         [](Random& r, Tally& t) {
             const double base = std::ldexp(1.0, static_cast<int>(r.whole(-1074, 1023)));
             comparePower(r.nudge(base, 2), r.uniform(-10, 10), t);
         },
         0.5},
        {"power: huge, tiny and subnormal bases", 200000,
         [](Random& r, Tally& t) {
             comparePower(r.logUniform(-1074, 1024), r.uniform(-15, 15), t);
         },
         0.5},
        {"power: results near the extended range", 100000,
         [](Random& r, Tally& t) {
             const double base = r.logUniform(-1000, 1000);
             const double edge = r.whole(0, 1) ? 16384 : -16446;
             comparePower(base, edge / std::log2(base) * r.uniform(0.999, 1.001), t);
         },
         0.0},
        // 2^e for e near 2^-64/ln 2 or -2^-65/ln 2 lies within about 2^-117
        // of the midpoint between 1 and its neighbour above or below.
        {"power: 2^e beside a rounding boundary", 20000,
         [](Random& r, Tally& t) {
             const double edge = r.whole(0, 1) ? 0x1p-64 : -0x1p-65;
             comparePower(2, r.nudge(edge / std::numbers::ln2, 2000), t);
         },
         0.0},
        {"power: any positive doubles", 200000,
         [](Random& r, Tally& t) { comparePower(std::fabs(r.anyBits()), r.anyBits(), t); }, 0.0},
    });
}

// The fast path's exact cases and the faults, through the public functions:
// each result is the quad path's, each fault its message.
TEST(RoundedMath, PowerAndSineKeepTheirEdges)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double base;
        double exponent;
        const char* fault; // nullptr: the quad path's value
    } cases[] = {
        {1, 0.5, nullptr},
        {1, 1e300, nullptr},
        {8, 1.0 / 3, nullptr},
        {0x1p-1074, 0.5, nullptr},
        {2, 16383.5, nullptr},
        {2, 16384.5, "Floating point overflow"},
        {2, -16400.5, nullptr},
        {2, -16500.5, nullptr},
        {2, inf, "Floating point overflow"},
        {2, -inf, nullptr},
        {1, inf, nullptr},
        {2, nan, nullptr},
        {inf, 0.5, "Floating point overflow"},
        {0, 0.5, nullptr},
        {-2, 0.5, "Invalid floating point operation"},
        {nan, 0.5, "Invalid floating point operation"},
        {1e300, 1e10, "Floating point overflow"},
        {1e-300, 1e10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.base) + " ^ " + hex(c.exponent));
        if (c.fault != nullptr) {
            try {
                power(c.base, c.exponent);
                ADD_FAILURE() << "no fault";
            } catch (const CheckError& error) {
                EXPECT_STREQ(error.what(), c.fault);
            }
            continue;
        }
        const Ext expected = c.base == 0 ? 0 : quadPowerPositive(c.base, c.exponent);
        const Ext got = power(c.base, c.exponent);
        EXPECT_TRUE(sameBits(got, expected) || (std::isnan(got) && std::isnan(expected)))
            << hex(got) << " vs " << hex(expected);
    }
    for (const double x : {0.0, -0.0, 0x1p-1074, -0x1p-34, 0x1p-33, 90 * 3.14159 / 180,
                           180 * 3.14159 / 180, 0x1p20, 0x1p30, 1e300}) {
        const Ext expected = quadSine(x);
        EXPECT_TRUE(sameBits(sine(x), expected)) << hex(x);
    }
    EXPECT_TRUE(std::isnan(sine(inf)));
    EXPECT_TRUE(std::signbit(sine(-0.0)));
}

} // namespace
