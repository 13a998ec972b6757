// efficiencies_bench [REPEAT]
// Efficiencies of many spheres, m = 1.5 + 0.01i, x uniform (seeded) in [0.1, 10] (100,000 spheres)
// and in [0.1, 1000] (20,000): the series as the program ran them for these graphs,
// FullRangeMieInput(x, m, 2) + SumMieSeries, beside the efficiencies-only path on one thread
// (sphereEfficienciesBatch, threads 1) and on every core the process may use. Each figure is
// the best of REPEAT runs (default 3); the old path runs once on the first 5,000 spheres of each
// set (its rate per sphere, from the same distribution). Prints one line per set:
//   x in [a, b]: old path N /s, new path N /s (ratio), all K cores N /s (speed-up S), bit-identical: yes
// and the processor time of the run on every core over that of the run on one thread.
#include <chrono>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include <sys/resource.h>

#include "parallel/job_control.h"
#include "scattering/mie/batch/efficiency_batch.h"
#include "scattering/mie/mie_series.h"

namespace {

struct Columns {
    explicit Columns(std::size_t n) : qext(n), qsca(n), qabs(n), qback(n), g(n) {}
    mie::EfficiencyColumns spans() { return {qext, qsca, qabs, qback, g}; }
    bool operator==(const Columns&) const = default;
    std::vector<double> qext, qsca, qabs, qback, g;
};

double Seconds(const std::chrono::steady_clock::time_point& since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The processor time of the whole process so far (every thread's).
double ProcessorSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

struct Rate {
    double perSecond = 0; // spheres a second of the best run
    double processor = 0; // processor seconds of that run, every thread's
};

// Spheres a second through the batch on `threads` threads, the best of `repeat` runs.
Rate BatchRate(const std::vector<double>& x, std::complex<double> m, int threads, int repeat, Columns& out)
{
    Rate best{0, 0};
    for (int k = 0; k < repeat; ++k) {
        const auto start = std::chrono::steady_clock::now();
        const double processor = ProcessorSeconds();
        mie::BatchOptions options;
        options.threads = threads;
        mie::sphereEfficienciesBatch(x, std::span(&m, 1), out.spans(), options);
        const double rate = static_cast<double>(x.size()) / Seconds(start);
        if (rate > best.perSecond)
            best = {rate, ProcessorSeconds() - processor};
    }
    return best;
}

void RunSet(double xMax, std::size_t count, int repeat, const char* pythonFigure)
{
    const std::complex<double> m(1.5, 0.01);
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> uniform(0.1, xMax);
    std::vector<double> x(count);
    for (double& v : x)
        v = uniform(random);

    const std::size_t oldCount = std::min<std::size_t>(count, 5000);
    double sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < oldCount; ++i)
        sum += SumMieSeries(FullRangeMieInput(x[i], m, 2)).qext;
    const double oldRate = static_cast<double>(oldCount) / Seconds(start);

    Columns one(count), every(count);
    const Rate oneRate = BatchRate(x, m, 1, repeat, one);
    const int cores = parallel::threadCount();
    const Rate everyRate = BatchRate(x, m, cores, repeat, every);
    std::printf("x in [0.1, %g], %zu spheres: old path %.0f /s, new path %.0f /s (%.2fx), all %d cores %.0f /s "
                "(speed-up %.2f), bit-identical: %s (check %.6g)\n",
                xMax, count, oldRate, oneRate.perSecond, oneRate.perSecond / oldRate, cores, everyRate.perSecond,
                everyRate.perSecond / oneRate.perSecond, one == every ? "yes" : "no", sum / static_cast<double>(oldCount));
    // What the workers add to the work: on a machine with the cores free the speed-up is the
    // cores over this ratio; on a busy one the wall-clock speed-up above falls short of it.
    std::printf("  processor time on %d threads / on one: %.3f\n", cores, everyRate.processor / oneRate.processor);
    std::printf("  a JIT-compiled Python code on one core of this machine, measured before (not run here): %s\n",
                pythonFigure);
}

} // namespace

int main(int argc, char** argv)
{
    const int repeat = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    RunSet(10, 100000, repeat, "458,000 /s");
    RunSet(1000, 20000, repeat, "30,700 /s");
    return 0;
}
