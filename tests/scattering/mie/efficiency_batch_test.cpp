// The efficiencies of many spheres over the workers: each sphere's values are the single call's
// bit for bit, whatever the thread count; one x or one m serves every sphere; refused spheres
// and a stop leave NaN and say so; lengths that disagree are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <chrono>
#include <complex>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "scattering/mie/batch/efficiency_batch.h"
#include "scattering/mie/efficiencies.h"
#include "parallel/jobs.h"

namespace {

struct Columns {
    explicit Columns(std::size_t n) : qext(n), qsca(n), qabs(n), qback(n), g(n) {}
    mie::EfficiencyColumns spans() { return {qext, qsca, qabs, qback, g}; }
    std::vector<double> qext, qsca, qabs, qback, g;
};

// Equal bit for bit, NaN to NaN.
bool Same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSphere(const Columns& c, std::size_t i, const mie::SphereEfficiencies& e)
{
    EXPECT_TRUE(Same(c.qext[i], e.qext) && Same(c.qsca[i], e.qsca) && Same(c.qabs[i], e.qabs) &&
                Same(c.qback[i], e.qback) && Same(c.g[i], e.g))
        << "sphere " << i;
}

// The workers hold every job from `from` on until the run has seen Stop, so that a stop comes
// before the end however loaded the machine is.
class HeldFrom {
public:
    explicit HeldFrom(std::int32_t from)
    {
        parallel::setWorkerJobHook([from](std::int32_t index, parallel::JobControl& control) {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
            while (index >= from && !control.stopRequested() && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    ~HeldFrom() { parallel::setWorkerJobHook({}); }
    HeldFrom(const HeldFrom&) = delete;
    HeldFrom& operator=(const HeldFrom&) = delete;
};

} // namespace

TEST(EfficiencyBatch, EverySphereAsAloneWhateverTheThreads)
{
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> logX(-2, 3), unit(0, 1);
    const std::size_t n = 3000; // twelve jobs, the last one short
    std::vector<double> x(n);
    std::vector<std::complex<double>> m(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = std::pow(10.0, logX(random));
        m[i] = {1 + 2 * unit(random), unit(random) < 0.5 ? 0 : unit(random)};
    }
    for (const int threads : {1, 2, 3, 8}) {
        Columns c(n);
        mie::BatchOptions options;
        options.threads = threads;
        const mie::BatchOutcome out = mie::sphereEfficienciesBatch(x, m, c.spans(), options);
        EXPECT_EQ(out.refused, 0u);
        EXPECT_FALSE(out.stopped);
        for (std::size_t i = 0; i < n; ++i)
            ExpectSphere(c, i, mie::sphereEfficiencies(x[i], m[i]));
    }
}

TEST(EfficiencyBatch, OneValueServesEverySphere)
{
    const std::vector<double> x = {0.5, 5, 50};
    const std::vector<std::complex<double>> m = {{1.33, 0}, {1.5, 0.01}, {2, 1}};
    Columns overX(3), overM(3);
    mie::BatchOptions options;
    options.threads = 2;
    mie::sphereEfficienciesBatch(x, std::span(m).first(1), overX.spans(), options);
    mie::sphereEfficienciesBatch(std::span(x).first(1), m, overM.spans(), options);
    for (std::size_t i = 0; i < 3; ++i) {
        ExpectSphere(overX, i, mie::sphereEfficiencies(x[i], m[0]));
        ExpectSphere(overM, i, mie::sphereEfficiencies(x[0], m[i]));
    }
}

TEST(EfficiencyBatch, RefusedSpheresAndLengths)
{
    const double nan = std::nan("");
    const std::vector<double> x = {1, -1, nan, 2.5e5, 3};
    const std::vector<std::complex<double>> m = {{1.33, 0}, {1.33, 0}, {1.33, 0}, {0.5, 0}, {1.5, -0.1}};
    Columns c(5);
    const mie::BatchOutcome out = mie::sphereEfficienciesBatch(x, m, c.spans());
    EXPECT_EQ(out.refused, 4u);
    EXPECT_GT(c.qext[0], 0);
    for (std::size_t i = 1; i < 5; ++i)
        for (const double v : {c.qext[i], c.qsca[i], c.qabs[i], c.qback[i], c.g[i]})
            EXPECT_TRUE(std::isnan(v)) << i;

    Columns short4(4);
    EXPECT_THROW(mie::sphereEfficienciesBatch(x, m, short4.spans()), std::invalid_argument);
    EXPECT_THROW(mie::sphereEfficienciesBatch(x, std::span(m).first(2), c.spans()), std::invalid_argument);
    Columns none(0);
    EXPECT_EQ(mie::sphereEfficienciesBatch({}, {}, none.spans()).refused, 0u);
}

// Stop asked on the calling thread: no sphere begins after it, those not computed are NaN, and
// the outcome says so; the progress reports the spheres done. On the workers the jobs after the
// first wait for the stop, so that it comes before the end however loaded the machine.
TEST(EfficiencyBatch, StopLeavesTheRestUncomputed)
{
    const std::size_t n = 2000;
    const std::vector<double> x(n, 20.0);
    const std::complex<double> m(1.33, 0);
    for (const int threads : {1, 4}) {
        HeldFrom held(1);
        Columns c(n);
        std::size_t reported = 0;
        mie::BatchOptions options;
        options.threads = threads;
        options.stopRequested = [&] { return true; };
        options.progress = [&](std::size_t done, std::size_t count) {
            EXPECT_EQ(count, n);
            reported = done;
        };
        const mie::BatchOutcome out = mie::sphereEfficienciesBatch(x, std::span(&m, 1), c.spans(), options);
        EXPECT_TRUE(out.stopped) << threads;
        EXPECT_TRUE(std::isnan(c.qext[n - 1])) << threads;
        std::size_t computed = 0;
        for (std::size_t i = 0; i < n; ++i)
            computed += std::isnan(c.qext[i]) ? 0 : 1;
        EXPECT_LT(computed, n) << threads;
        EXPECT_LE(reported, computed) << threads;
    }
}

// Stop within a job: on one thread the job asks between its runs of spheres, so a stop that comes
// after the first run leaves exactly that run computed.
TEST(EfficiencyBatch, StopWithinAJob)
{
    const std::size_t n = 256; // one job
    const std::vector<double> x(n, 5.0);
    const std::complex<double> m(1.5, 0.01);
    Columns c(n);
    int asked = 0;
    mie::BatchOptions options;
    options.threads = 1;
    options.stopRequested = [&] { return ++asked > 1; };
    const mie::BatchOutcome out = mie::sphereEfficienciesBatch(x, std::span(&m, 1), c.spans(), options);
    EXPECT_TRUE(out.stopped);
    std::size_t computed = 0;
    for (std::size_t i = 0; i < n; ++i)
        computed += std::isnan(c.qext[i]) ? 0 : 1;
    EXPECT_EQ(computed, 64u);
    EXPECT_FALSE(std::isnan(c.qext[63]));
    EXPECT_TRUE(std::isnan(c.qext[64]));
}
