// Jobs on the workers without a window: every job runs once, whatever the thread count; a stop
// begins no further job and tells the running ones at their term hook; a job's exception comes
// back to the caller after the others have ended.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "parallel/jobs.h"
#include "scattering/mie/mie_series.h"

namespace {

// Covers no jobs at all and far more threads than jobs, such as 64 threads for one job. An empty
// run counts as finished, not as stopped.
TEST(Jobs, EveryJobRunsOnceForAnyThreadCount)
{
    for (const int threads : {1, 2, 3, 8, 64}) {
        for (const std::int32_t count : {0, 1, 5, 1000}) {
            // The counters are atomic because workers may touch them at the same time; a job
            // handed out twice would show as 2.
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            const parallel::JobsResult out = parallel::runJobs(
                count,
                [&](std::int32_t i, parallel::JobControl& c) {
                    EXPECT_EQ(c.index(), i);
                    runs[static_cast<std::size_t>(i)]++;
                },
                {}, {}, threads);
            EXPECT_FALSE(out.stopped);
            EXPECT_EQ(out.done, count);
            for (std::int32_t i = 0; i < count; ++i)
                ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "job " << i << ", " << threads << " threads";
        }
    }
}

TEST(Jobs, SeriesOnThreadsEqualOneThreadBitForBit)
{
    // Each job writes only its own element of a vector sized beforehand, so the workers need no
    // lock. The sizes run from 10 to 177.9, which makes the jobs unequal in length and lets them
    // finish out of order.
    const std::int32_t count = 24;
    const auto sums = [&](int threads) {
        std::vector<MieSeriesResult> r(static_cast<std::size_t>(count));
        parallel::runJobs(
            count,
            [&](std::int32_t i, parallel::JobControl& c) {
                r[static_cast<std::size_t>(i)] =
                    SumMieSeries(FullRangeMieInput(10.0 + 7.3 * i, {1.33, 1e-3 * i}, 46), TermHook::Of(c));
            },
            {}, {}, threads);
        return r;
    };
    // The comparisons have no tolerance: each series must be summed within one job, since
    // splitting or reordering its terms across threads could change the rounding.
    const std::vector<MieSeriesResult> one = sums(1), many = sums(5);
    for (std::int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(one[k].qext, many[k].qext);
        EXPECT_EQ(one[k].g, many[k].g);
        EXPECT_EQ(one[k].s1, many[k].s1);
        EXPECT_EQ(one[k].s2, many[k].s2);
    }
}

TEST(Jobs, StopBeginsNoFurtherJobAndEndsTheRunningOnesAtTheirHook)
{
    // The thread count must be 1 or at least 3. With two workers the first two jobs would wait for
    // a stop that only the third job sets, and the test would hang.
    for (const int threads : {1, 4}) {
        std::atomic<int> begun{0}, toldToStop{0};
        std::atomic<bool> stop{false};
        const parallel::JobsResult out = parallel::runJobs(
            1000,
            [&](std::int32_t, parallel::JobControl& c) {
                // The atomic increment returns each number once, so exactly one job raises the
                // stop.
                if (++begun == 3)
                    stop = true;
                if (threads == 1)
                    return; // asked between the jobs
                // A long job: it ends only when told.
                while (!c.stopRequested())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++toldToStop;
            },
            [&] { return stop.load(); }, {}, threads);
        EXPECT_TRUE(out.stopped) << threads;
        EXPECT_LT(begun.load(), 1000) << threads;
        // On one thread the stop is read before the fourth job, so exactly three begin. On four,
        // each job that began must have left its waiting loop through stopRequested.
        if (threads == 1)
            EXPECT_EQ(begun.load(), 3);
        else
            EXPECT_EQ(toldToStop.load(), begun.load());
    }
}

TEST(Jobs, AStopPressedBeforeTheRunBeginsNoJob)
{
    // However quickly the workers would take the jobs, none begins: the run reads Stop first.
    for (const int threads : {1, 2, 8}) {
        std::atomic<int> begun{0};
        const parallel::JobsResult out = parallel::runJobs(
            1000, [&](std::int32_t, parallel::JobControl&) { ++begun; }, [] { return true; }, {}, threads);
        EXPECT_TRUE(out.stopped) << threads;
        EXPECT_EQ(out.started, 0) << threads;
        EXPECT_EQ(out.done, 0) << threads;
        EXPECT_EQ(begun.load(), 0) << threads;
        // Jobs that never began still have an entry in state. The size is asserted first because
        // front() on an empty vector is undefined.
        ASSERT_EQ(out.state.size(), 1000u);
        EXPECT_EQ(out.state.front(), parallel::JobState::NotStarted) << threads;
    }
}

// An exception that escapes a std::thread's function ends the program, so runJobs has to catch it
// on the worker and rethrow it on the calling thread. One thread and four must look the same to
// the caller.
TEST(Jobs, AJobsExceptionReachesTheCaller)
{
    for (const int threads : {1, 4}) {
        EXPECT_THROW(parallel::runJobs(
                         100,
                         [](std::int32_t i, parallel::JobControl&) {
                             if (i == 17)
                                 throw std::runtime_error("job 17");
                         },
                         {}, {}, threads),
                     std::runtime_error)
            << threads;
    }
}

} // namespace
