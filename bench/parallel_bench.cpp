// parallel_bench [REPEAT]
// The facility of the workers on 64 Mie series at x from 1e3 to 1e4 (m = 1.33, the
// 0.1-degree grid of 1801 angles): the time with one thread and with every core (or the count in
// ARCOLUX_THREADS), the speed-up and whether the arrays are the same bit for bit. Then the angle
// window: a 46-angle window (the rainbow column 130 .. 134.5 degrees) at x = 1e3 on the same
// grid against the full grid. Last, what one run costs beyond its jobs: 200 runs of as many
// empty jobs as threads. Best of REPEAT runs (default 3).
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "parallel/job_control.h"
#include "parallel/ui/run_jobs.h"
#include "scattering/mie/mie_series.h"

namespace {

constexpr std::int32_t kNang = 901; // 1801 angles, 0.1 degree

template <typename F>
double Best(int repeat, F&& f)
{
    double best = 1e300;
    for (int i = 0; i < repeat; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

bool SameBits(const std::vector<MieSeriesResult>& a, const std::vector<MieSeriesResult>& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].s1.size() != b[i].s1.size() ||
            std::memcmp(a[i].s1.data(), b[i].s1.data(), a[i].s1.size() * sizeof(a[i].s1[0])) != 0 ||
            std::memcmp(a[i].s2.data(), b[i].s2.data(), a[i].s2.size() * sizeof(a[i].s2[0])) != 0 ||
            std::memcmp(&a[i].qsca, &b[i].qsca, sizeof(double)) != 0)
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = std::max(1, argc > 1 ? std::atoi(argv[1]) : 3);

    std::vector<MieSeriesInput> inputs;
    for (int i = 0; i < 64; ++i)
        inputs.push_back(FullRangeMieInput(1000 + 9000.0 * i / 63, {1.33, 0}, kNang));
    const auto run = [&](int threads, std::vector<MieSeriesResult>& results) {
        results.assign(inputs.size(), {});
        parallel::runJobs(
            static_cast<std::int32_t>(inputs.size()),
            [&](std::int32_t i, parallel::JobControl& control) {
                results[i] = SumMieSeries(inputs[i], TermHook::Of(control));
            },
            {}, threads);
    };
    std::vector<MieSeriesResult> one, all;
    const int threads = parallel::threadCount();
    const double t1 = Best(repeat, [&] { run(1, one); });
    const double tn = Best(repeat, [&] { run(threads, all); });
    std::printf("64 Mie series, x = 1e3 .. 1e4, 1801 angles\n");
    std::printf("  1 thread:   %.3f s\n", t1);
    std::printf("  %d threads: %.3f s   speed-up %.2f (%.2f x the thread count)   bit-identical: %s\n", threads,
                tn, t1 / tn, t1 / tn / threads, SameBits(one, all) ? "yes" : "NO");

    MieSeriesInput full = FullRangeMieInput(1000, {1.33, 0}, kNang);
    MieSeriesInput window = full;
    window.jMin = 1301; // 130 degrees
    window.jMax = 1346; // 134.5 degrees: 46 angles
    const int calls = 20;
    MieSeriesResult rf, rw;
    const double tf = Best(repeat, [&] { for (int i = 0; i < calls; ++i) rf = SumMieSeries(full); }) / calls;
    const double tw = Best(repeat, [&] { for (int i = 0; i < calls; ++i) rw = SumMieSeries(window); }) / calls;
    bool same = true;
    for (std::int32_t j = window.jMin; j <= window.jMax; ++j)
        same = same && std::memcmp(&rf.s1[j], &rw.s1[j], sizeof rf.s1[j]) == 0 &&
               std::memcmp(&rf.s2[j], &rw.s2[j], sizeof rf.s2[j]) == 0;
    std::printf("Mie series at x = 1e3 on the 1801 grid\n");
    std::printf("  full grid:        %.3f ms\n", tf * 1e3);
    std::printf("  46-angle window:  %.3f ms   (%.1f %% of the full grid)   bit-identical: %s\n", tw * 1e3,
                100 * tw / tf, same ? "yes" : "NO");

    const int runs = 200;
    const double empty = Best(repeat, [&] {
        for (int i = 0; i < runs; ++i)
            parallel::runJobs(threads, [](std::int32_t, parallel::JobControl&) {}, {}, threads);
    }) / runs;
    std::printf("One run of %d empty jobs on %d threads: %.0f us\n", threads, threads, empty * 1e6);
    return 0;
}
