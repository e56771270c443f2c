// Speed of the number rules and of one whole check, run through the same
// sequence and page the batch tool uses.

#include "bds.h"
#include "ec2.h"
#include "numbers.h"
#include "record_page.h"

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
    const double values[] = {259.2, 10.78, 440.64, 549.848, 0.409, 16.666666666666668, 1e-5, 193.04};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(showNumber(values[i++ % std::size(values)], ","));
    }
}
BENCHMARK(BM_ShowNumber);

void BM_BdsCheck(benchmark::State& state)
{
    std::vector<std::string> start;
    for (FieldId f = 0; f < BdsFieldCount; ++f)
        start.emplace_back(bdsStartText(f, false));
    batch::RecordPage page(bdsFields(), start);
    BdsValues values;
    for (auto _ : state) {
        page.reset();
        page.setText(F_Edit, "400");
        bdsCalculate(page, values, ",");
        benchmark::DoNotOptimize(values.Asusv);
    }
}
BENCHMARK(BM_BdsCheck);

void BM_Ec2Check(benchmark::State& state)
{
    std::vector<std::string> start;
    for (FieldId f = 0; f < Ec2FieldCount; ++f)
        start.emplace_back(ec2StartText(f, false));
    batch::RecordPage page(ec2Fields(), start);
    Ec2Values values;
    for (auto _ : state) {
        page.reset();
        ec2Calculate(page, values, ",");
        benchmark::DoNotOptimize(values.O);
    }
}
BENCHMARK(BM_Ec2Check);

}  // namespace
