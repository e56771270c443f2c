// Speed of the number rules and of one whole check, run through the same
// row page the batch tool uses.

#include "bds.h"
#include "ec2.h"
#include "numbers.h"
#include "row_page.h"

#include <benchmark/benchmark.h>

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

} // namespace
