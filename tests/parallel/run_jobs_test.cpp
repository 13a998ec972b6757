// The facility of the workers: jobs on worker threads give the same arrays bit for bit
// as one thread, the window thread keeps progress and the event pump, and Stop (pressed in the
// event pump and confirmed) lets no further job begin and ends the running series at their
// term hook.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>

#if defined(__linux__)
#include <sched.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/form1.h"
#include "parallel/job_control.h"
#include "parallel/ui/run_jobs.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "numeric/airy.h"
#include "numeric/bessel.h"
#include "refractive/formulas.h"
#include "refractive/water.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "scattering/beams/step_hook.h"
#include "support/angle_graph_window.h"
#include "support/held_jobs.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"

using parallel::JobControl;
using parallel::JobsResult;
using parallel::JobState;

namespace {

bool SameBits(const std::vector<std::complex<double>>& a, const std::vector<std::complex<double>>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool OnWindowThread() { return QThread::currentThread() == qApp->thread(); }

} // namespace

TEST(ThreadCount, FromTheEnvironmentText)
{
    struct Case {
        const char* text;
        unsigned cores;
        int threads;
    };
    const Case cases[] = {
        {nullptr, 8, 8}, {"1", 8, 1},   {"4", 8, 4},    {"12", 8, 12}, {"0", 8, 8},  {"", 8, 8},
        {"-2", 8, 8},    {"4x", 8, 8},  {" 4", 8, 8},   {"all", 8, 8}, {nullptr, 0, 1},
        {"99999999999999999999", 8, parallel::kMaxThreads},        {nullptr, 1000, parallel::kMaxThreads},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parallel::threadCountFrom(c.text, c.cores), c.threads) << (c.text ? c.text : "(unset)");
}

// With no count asked for, a run takes every core it may run on, not every core of the machine:
// pinned to one core (taskset, a cluster's allotment) it starts one thread, to two two. The cores
// are set here through the system and read back through the run's count.
TEST(ThreadCount, EveryCoreMeansEveryCoreTheThreadMayRunOn)
{
#if defined(__linux__)
    cpu_set_t whole;
    CPU_ZERO(&whole);
    ASSERT_EQ(sched_getaffinity(0, sizeof whole, &whole), 0);
    EXPECT_EQ(parallel::coresAllowed(), static_cast<unsigned>(CPU_COUNT(&whole)));
    std::vector<int> cores;
    for (int c = 0; c < CPU_SETSIZE && cores.size() < 2; ++c)
        if (CPU_ISSET(c, &whole))
            cores.push_back(c);
    if (cores.size() < 2)
        GTEST_SKIP() << "one core only";

    const char* asked = std::getenv("ARCOLUX_THREADS");
    const std::string kept = asked ? asked : "";
    unsetenv("ARCOLUX_THREADS");
    for (std::size_t n = 1; n <= cores.size(); ++n) {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (std::size_t i = 0; i < n; ++i)
            CPU_SET(cores[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        EXPECT_EQ(parallel::coresAllowed(), n);
        EXPECT_EQ(parallel::threadCount(), static_cast<int>(n));
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof whole, &whole), 0);
    if (asked)
        setenv("ARCOLUX_THREADS", kept.c_str(), 1);
#else
    GTEST_SKIP() << "the cores a thread may run on are asked of Linux only";
#endif
}

// Sixteen Mie series, clear and absorbing, over the full grid: one thread and four give the
// same amplitudes and efficiencies bit for bit, and the progress comes on the window thread,
// one count per finished job.
TEST(RunJobs, SixteenSeriesAreTheSameForOneAndFourThreads)
{
    std::vector<MieSeriesInput> inputs;
    for (int i = 0; i < 16; ++i)
        inputs.push_back(FullRangeMieInput(50 + 61.5 * i, {1.33, i % 2 == 0 ? 0.0 : 0.01}, 181));
    const auto run = [&](int threads, std::vector<MieSeriesResult>& results) {
        results.assign(inputs.size(), {});
        std::vector<std::int32_t> counts;
        bool windowThread = true;
        parallel::WindowSide window;
        window.progress = [&](std::int32_t done, std::int32_t total) {
            counts.push_back(done);
            windowThread = windowThread && OnWindowThread() && total == 16;
        };
        const JobsResult r = parallel::runJobs(
            16, [&](std::int32_t i, JobControl& control) { results[i] = SumMieSeries(inputs[i], TermHook::Of(control)); },
            window, threads);
        EXPECT_FALSE(r.stopped);
        EXPECT_EQ(r.started, 16);
        EXPECT_EQ(r.done, 16);
        EXPECT_EQ(r.completePrefix(), 16);
        ASSERT_FALSE(counts.empty());
        EXPECT_EQ(counts.back(), 16) << threads;
        EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
        EXPECT_TRUE(windowThread);
    };
    std::vector<MieSeriesResult> one, four;
    run(1, one);
    run(4, four);
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(one[i].complete && four[i].complete) << i;
        EXPECT_TRUE(SameBits(one[i].s1, four[i].s1)) << i;
        EXPECT_TRUE(SameBits(one[i].s2, four[i].s2)) << i;
        EXPECT_TRUE(SameBits(one[i].qext, four[i].qext)) << i;
        EXPECT_TRUE(SameBits(one[i].qsca, four[i].qsca)) << i;
        EXPECT_TRUE(SameBits(one[i].qback, four[i].qback)) << i;
        EXPECT_TRUE(SameBits(one[i].g, four[i].g)) << i;
        // And both are the series itself.
        EXPECT_TRUE(SameBits(one[i].s1, SumMieSeries(inputs[i]).s1)) << i;
    }
}

// The kernels that jobs call keep no state between calls: run side by side on four threads
// they give what one thread gives (the thread sanitizer preset runs this too).
TEST(RunJobs, KernelsGiveTheSameOnManyThreads)
{
    struct Values {
        std::vector<double> v;
        std::vector<std::complex<double>> s;
    };
    const auto job = [](std::int32_t i, std::vector<Values>& out) {
        Values& r = out[i];
        const double x = 20 + 7.25 * i;
        const std::complex<double> m(1.33, i % 3 == 0 ? 0.0 : 0.02);
        const MieSeriesResult mie = SumMieSeries(FullRangeMieInput(x, m, 46));
        const DebyeSeriesResult debye =
            SumDebyeSeries(FullRangeDebyeInput(x, m, 46, DebyeSeriesLength(x, std::abs(m * x), false).termCount, -2));
        double ai, aip, j0, j1, y0, y1;
        AiryCalc(-3 + 0.4 * i, ai, aip);
        BesselJYnu(0.5 + i, 1, j0, j1, y0, y1);
        const double lambda = 0.4 + 0.02 * i;
        r.v = {mie.qext, mie.qsca, mie.g, ai, aip, j0, j1, y0, y1,
               refractive::iapws_index(lambda, refractive::iapws_temperature_ratio(20), 0.998f),
               refractive::air_index(lambda, 15), refractive::sellmeier_index(refractive::kBk7, lambda).value_or(0)};
        r.s = mie.s1;
        r.s.insert(r.s.end(), debye.s2.begin(), debye.s2.end());
    };
    std::vector<Values> one(24), four(24);
    parallel::runJobs(24, [&](std::int32_t i, JobControl&) { job(i, one); }, {}, 1);
    parallel::runJobs(24, [&](std::int32_t i, JobControl&) { job(i, four); }, {}, 4);
    for (int i = 0; i < 24; ++i) {
        ASSERT_EQ(one[i].v.size(), four[i].v.size());
        EXPECT_EQ(std::memcmp(one[i].v.data(), four[i].v.data(), one[i].v.size() * sizeof(double)), 0) << i;
        EXPECT_TRUE(SameBits(one[i].s, four[i].s)) << i;
    }
}

TEST(RunJobs, NoJobsAndFewerJobsThanThreads)
{
    const JobsResult none = parallel::runJobs(0, [](std::int32_t, JobControl&) { FAIL(); }, {}, 4);
    EXPECT_EQ(none.started, 0);
    EXPECT_TRUE(none.state.empty());
    std::vector<int> hits(3, 0);
    const JobsResult some = parallel::runJobs(3, [&](std::int32_t i, JobControl&) { ++hits[i]; }, {}, 8);
    EXPECT_EQ(some.done, 3);
    EXPECT_EQ(hits, (std::vector<int>{1, 1, 1}));
}

// The control is the hook of any kernel's steps (here a beam kernel's, which reports a struct):
// a job that loops until its hook says stop ends once the window side asks for the stop.
TEST(RunJobs, StepHooksOfOtherKernelsStopToo)
{
    struct Step {
        int n = 0;
    };
    for (const int threads : {1, 4}) {
        std::atomic<int> polls{0};
        parallel::WindowSide window;
        window.stopRequested = [&] { return ++polls >= 3; };
        std::vector<int> steps(8, 0);
        const JobsResult r = parallel::runJobs(
            8,
            [&](std::int32_t i, JobControl& control) {
                const auto hook = beams::StepHook<Step>::Of(control);
                for (Step s; s.n < 100000; ++s.n) {
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                    if (!hook(s))
                        break;
                    ++steps[i];
                }
            },
            window, threads);
        EXPECT_TRUE(r.stopped) << threads;
        EXPECT_EQ(r.done, 0) << threads;
        for (int i = 0; i < 8; ++i)
            EXPECT_LT(steps[i], 100000) << threads << " job " << i;
    }
}

// The held jobs a test uses to stop a run at a fixed point: jobs from the given index on begin
// only once the run has seen Stop, so exactly the jobs before it finish, on any number of
// workers; on one thread nothing is held.
TEST(RunJobs, HeldJobsBeginOnlyOnceTheRunHasSeenStop)
{
    for (const int threads : {1, 2, 4}) {
        SCOPED_TRACE(threads);
        HeldJobs held(6);
        std::atomic<int> finished{0};
        parallel::WindowSide window;
        window.stopRequested = [&] { return finished.load() >= 6; };
        std::vector<char> ranToItsEnd(40, 0);
        const JobsResult r = parallel::runJobs(
            40,
            [&](std::int32_t i, JobControl& control) {
                for (int step = 0; step < 20; ++step) {
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                    if (!control(step))
                        return;
                }
                ranToItsEnd[static_cast<std::size_t>(i)] = 1;
                ++finished;
            },
            window, threads);
        EXPECT_TRUE(r.stopped);
        EXPECT_EQ(r.done, 6);
        EXPECT_EQ(r.completePrefix(), 6);
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(ranToItsEnd[static_cast<std::size_t>(i)], i < 6 ? 1 : 0) << i;
        // On one thread Stop is read before the seventh job; a worker takes at most one held
        // job, which ends at its first step.
        EXPECT_GE(r.started, 6);
        EXPECT_LE(r.started, threads == 1 ? 6 : 6 + threads);
    }
}

// A job that fails stops the run, and its exception reaches the window thread once the
// running jobs have ended.
TEST(RunJobs, AJobsExceptionComesBackToTheCaller)
{
    for (const int threads : {1, 4}) {
        std::atomic<int> begun{0};
        const auto job = [&](std::int32_t i, JobControl&) {
            ++begun;
            if (i == 2)
                throw std::runtime_error("job 2");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
        EXPECT_THROW(parallel::runJobs(100, job, {}, threads), std::runtime_error) << threads;
        if (threads == 1) {
            EXPECT_EQ(begun.load(), 3);
        }
        EXPECT_LT(begun.load(), 100) << threads;
    }
}

namespace {

// Stop pressed during a run of the angle road whose series run through the facility: the
// road stand-in runs 16 series at x = 200, each of which waits at its fifth term until the run
// has seen Stop, so that the run is still going when Stop comes however long the window thread
// waits for its turn on a loaded machine.
class StopDuringJobsTest : public UiTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        control::resetServices();
        form = angleGraphWindow();
        control::services().angleRoad = [this](Form1& w) { return road(w); };
    }

    void TearDown() override
    {
        tk::setDoEventsHook({});
        control::resetServices();
        form.reset();
        UiTest::TearDown();
    }

    control::RoadEnd road(Form1& f)
    {
        roadRunState = f.RunState;
        std::vector<MieSeriesInput> inputs(16, FullRangeMieInput(200, {1.33, 0}, 10));
        results.assign(16, {});
        entered.assign(16, 0);
        parallel::WindowSide window;
        window.stopRequested = [&f] { return f.RunState == kRunStop; };
        run = parallel::runJobs(
            16,
            [&](std::int32_t i, JobControl& control) {
                entered[i] = 1;
                ++begun;
                auto heldTerm = [&](std::int32_t n) {
                    if (n < 5)
                        return control(n);
                    while (control(n))
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    return false;
                };
                results[i] = SumMieSeries(inputs[i], TermHook::Of(heldTerm));
            },
            window, GetParam());
        stateAfterJobs = f.RunState;
        return run.stopped ? control::RoadEnd::StopTest : control::RoadEnd::CommonTail;
    }

    std::unique_ptr<Form1> form;
    JobsResult run;
    std::vector<MieSeriesResult> results;
    std::vector<char> entered;
    std::atomic<int> begun{0};
    std::int16_t roadRunState = 0, stateAfterJobs = 0;
};

} // namespace

TEST_P(StopDuringJobsTest, NoJobBeginsAfterStopAndTheRunEndsStopped)
{
    Form1& f = *form;
    int pumpsSinceBegun = 0;
    // The user presses Stop at the second pass of the event pump after a series has begun.
    tk::setDoEventsHook([&] {
        if (begun.load() == 0 || ++pumpsSinceBegun != 2)
            return;
        script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", tk::Yes);
        cmdStop(f).userClick();
    });
    cmdNewPlot_Click(f);

    EXPECT_EQ(roadRunState, 1);
    EXPECT_EQ(stateAfterJobs, kRunStop);
    EXPECT_TRUE(run.stopped);
    // Exactly the jobs taken before Stop ran; they were ended in the middle of their series.
    const int threads = GetParam();
    EXPECT_GE(run.started, 1);
    EXPECT_LE(run.started, threads);
    EXPECT_EQ(begun.load(), run.started);
    EXPECT_EQ(run.done, 0);
    EXPECT_EQ(run.completePrefix(), 0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(run.state[i], entered[i] ? JobState::Stopped : JobState::NotStarted) << i;
        if (entered[i]) {
            EXPECT_FALSE(results[i].complete) << i;
            EXPECT_LT(results[i].lastTerm, FullRangeMieInput(200, {1.33, 0}, 10).termCount) << i;
        }
    }
    // The run is over as a stopped run: the window is unlocked and the next run may go.
    EXPECT_EQ(f.RunState, 1);
    EXPECT_FALSE(cmdStop(f).visible());
    EXPECT_TRUE(cmdNewPlot(f).enabled());
}

INSTANTIATE_TEST_SUITE_P(Threads, StopDuringJobsTest, testing::Values(1, 4),
                         [](const testing::TestParamInfo<int>& p) { return "threads" + std::to_string(p.param); });
