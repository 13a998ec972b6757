// Speed of the special functions that the scattering methods call per angle or per order.
// Run: build/bench/numeric_bench

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "numeric/airy.h"
#include "numeric/bessel.h"
#include "numeric/continued_fraction.h"

namespace {

// One call per argument across all five ranges.
void BM_AiryCalc(benchmark::State& state)
{
    std::vector<double> xs;
    for (double x = -20; x <= 20; x += 0.04)
        xs.push_back(x);
    for (auto _ : state) {
        for (const double x : xs) {
            double ai, aip;
            AiryCalc(x, ai, aip);
            benchmark::DoNotOptimize(ai);
            benchmark::DoNotOptimize(aip);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(xs.size()));
}
BENCHMARK(BM_AiryCalc);

// Orders 0 .. 4 at x, as the glory approximation calls it once per angle.
void BM_BesselJYn(benchmark::State& state)
{
    const double x = static_cast<double>(state.range(0));
    std::vector<double> bj, dj, by, dy;
    int nm;
    for (auto _ : state) {
        BesselJYn(4, x, nm, bj, dj, by, dy);
        benchmark::DoNotOptimize(bj.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BesselJYn)->Arg(1)->Arg(100)->Arg(299)->Arg(1000);

// j_n(m x) for every order of a Debye series: n = 2 .. N with N about x + 4 x^(1/3) + 2.
void BM_LentzContinuedFraction(benchmark::State& state)
{
    const double x = static_cast<double>(state.range(0));
    const double zRe = 1.33 * x, zIm = 0.001 * x;
    const long terms = static_cast<long>(x + 4 * std::cbrt(x) + 2);
    for (auto _ : state) {
        for (long n = 2; n <= terms; ++n) {
            double result[2];
            LentzContinuedFraction(n, zRe, zIm, result);
            benchmark::DoNotOptimize(result[0]);
        }
    }
    state.SetItemsProcessed(state.iterations() * (terms - 1));
}
BENCHMARK(BM_LentzContinuedFraction)->Arg(10)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
