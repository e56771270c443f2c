// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the number rules and of one whole check, run through the same
// row page the batch tool uses.

#include "bds.h"
#include "ec2.h"
#include "numbers.h"
#include "rounded_math.h"
#include "row_page.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace slabpunch;

namespace {

void BM_ReadNumber(benchmark::State& state)
{
    const char* texts[] = {"0,09", "37,5", "1,2", "25", "431", "1,5E-2", " 12 ", "123456,78901"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readNumber(texts[i++ % std::size(texts)], ","));
    }
}
BENCHMARK(BM_ReadNumber);

void BM_ShowNumber(benchmark::State& state)
{
    const double values[] = {259.2, 10.78, 440.64, 549.848, 0.409, 16.666666666666668,
                             1e-5,  193.04};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(showNumber(values[i++ % std::size(values)], ","));
    }
}
BENCHMARK(BM_ShowNumber);

// The kinds of values a floor's rows show: results rounded to two or three
// decimals, whole numbers, full fifteen-digit quotients, now and then a tiny
// or huge one and a negative one; 4096 of them so that no branch learns the
// sequence.
std::vector<double> shownValues()
{
    std::mt19937_64 engine(15);
    std::uniform_real_distribution<> unit(0, 1);
    std::vector<double> values(4096);
    for (double& v : values) {
        const double pick = unit(engine);
        if (pick < 0.4)
            v = std::round(unit(engine) * 200000) / 100;
        else if (pick < 0.6)
            v = std::round(unit(engine) * 2000);
        else if (pick < 0.85)
            v = unit(engine) * 100;
        else
            v = unit(engine) * std::pow(10.0, std::round(unit(engine) * 30 - 10));
        if (unit(engine) < 0.1)
            v = -v;
    }
    return values;
}

// The kinds of texts a floor's cells hold: short decimals, whole numbers, a
// load with seven decimals, exponent forms with blanks, and one in ten not a
// number.
std::vector<std::string> typedTexts()
{
    std::mt19937_64 engine(15);
    std::uniform_int_distribution<int> below(0, 99999);
    const char* const junk[] = {"abc", "1,2,3", "1.2.3", "--5", "+", "E5", "1 000", "1E9999"};
    std::vector<std::string> texts(4096);
    for (std::string& text : texts) {
        const int pick = below(engine) % 10;
        const std::string whole = std::to_string(below(engine) % 2000);
        const std::string decimals = std::to_string(below(engine) % 100);
        if (pick < 4)
            text = whole + "," + decimals;
        else if (pick < 6)
            text = whole;
        else if (pick < 7)
            text = whole + ",000000" + std::to_string(below(engine) % 10);
        else if (pick < 8)
            text = " " + whole + "," + decimals + "e-2 ";
        else if (pick < 9)
            text = "0," + std::to_string(below(engine) % 1000);
        else
            text = junk[below(engine) % std::size(junk)];
    }
    return texts;
}

void BM_WriteNumberMix(benchmark::State& state)
{
    const std::vector<double> values = shownValues();
    char text[kNumberTextSize];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeNumber(values[i++ % values.size()], ",", text));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WriteNumberMix);

void BM_ReadFieldMix(benchmark::State& state)
{
    const std::vector<std::string> texts = typedTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        double value = 0;
        const CheckStatus status = readField(texts[i++ % texts.size()], ",", value);
        benchmark::DoNotOptimize(status.failed());
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ReadFieldMix);

void BM_BdsCheck(benchmark::State& state)
{
    // One row as the batch tool opens it: a fresh start, the typed force, the
    // check.
    RowPageOf<BdsField, BdsValues> page(bdsPage(), ",");
    const std::string force = "400";
    RowCells cells(bdsFields().size(), nullptr);
    cells[slot(BdsField::Load)] = &force;
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.run(cells));
        benchmark::DoNotOptimize(page.values().Asusv);
    }
}
BENCHMARK(BM_BdsCheck);

void BM_Ec2Check(benchmark::State& state)
{
    RowPageOf<Ec2Field, Ec2Values> page(ec2Page(), ",");
    const RowCells cells(ec2Fields().size(), nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.run(cells));
        benchmark::DoNotOptimize(page.values().O);
    }
}
BENCHMARK(BM_Ec2Check);

// Power and sine on 1024 different arguments of the kinds the checks use
// (cube roots of products like 100 rho fck, angles in degrees times 3.14159/180),
// so that no cache of recent results helps: the public functions (fast path
// with the 113-bit fallback) against the 113-bit path alone.
std::vector<double> powerBases()
{
    std::mt19937_64 engine(15);
    std::vector<double> bases(1024);
    for (double& b : bases)
        b = std::exp2(std::uniform_real_distribution<>(-3, 10)(engine));
    return bases;
}

std::vector<double> sineAngles()
{
    std::mt19937_64 engine(15);
    std::vector<double> angles(1024);
    for (double& a : angles)
        a = std::uniform_real_distribution<>(0, 360)(engine) * 3.14159 / 180;
    return angles;
}

void BM_Power(benchmark::State& state)
{
    const std::vector<double> bases = powerBases();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(power(bases[i++ % bases.size()], 0.33333));
}
BENCHMARK(BM_Power);

void BM_PowerQuad(benchmark::State& state)
{
    const std::vector<double> bases = powerBases();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(quadPowerPositive(bases[i++ % bases.size()], 0.33333));
}
BENCHMARK(BM_PowerQuad);

void BM_Sine(benchmark::State& state)
{
    const std::vector<double> angles = sineAngles();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sine(angles[i++ % angles.size()]));
}
BENCHMARK(BM_Sine);

void BM_SineQuad(benchmark::State& state)
{
    const std::vector<double> angles = sineAngles();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(quadSine(angles[i++ % angles.size()]));
}
BENCHMARK(BM_SineQuad);

} // namespace
