#pragma once
// Jobs the workers compute whose results the window thread takes in job order: each as soon as
// it and every job before it are done, so that sums over them are formed in the same order for
// any thread count. The maps draw their columns so; the white-light loop adds its wavelengths.

#include <atomic>
#include <cstdint>
#include <memory>

#include "mainwindow/state/control_state.h"
#include "parallel/ui/run_jobs.h"

namespace control {

// Which jobs are done; the workers only mark their own job.
class OrderedJobs {
public:
    explicit OrderedJobs(std::int32_t count)
        : count_(count), done_(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(count)))
    {
        for (std::int32_t i = 0; i < count; ++i)
            done_[static_cast<std::size_t>(i)].store(false, std::memory_order_relaxed);
    }
    void markDone(std::int32_t i) { done_[static_cast<std::size_t>(i)].store(true, std::memory_order_release); }

    // Takes the jobs that are ready, in order; `take` returns false to take no further job.
    template <class Take>
    void takeReady(Take&& take)
    {
        while (!ended_ && next_ < count_ && done_[static_cast<std::size_t>(next_)].load(std::memory_order_acquire)) {
            if (!take(next_)) {
                ended_ = true;
                return;
            }
            ++next_;
        }
    }
    std::int32_t taken() const { return next_; }

private:
    std::int32_t count_;
    std::unique_ptr<std::atomic<bool>[]> done_;
    std::int32_t next_ = 0;
    bool ended_ = false;
};

// Jobs 0 .. count - 1 computed on the worker threads (`compute(i, control)` returns whether job i
// is whole) and taken on the window thread in job order (`take(i)` returns false to take no
// further job). Stop (the run's state `runState` at kRunStop) ends the workers at their next term.
// True when every job was taken.
template <class Compute, class Take>
bool orderedJobsOnWorkers(const std::int16_t& runState, std::int32_t count, Compute&& compute, Take&& take)
{
    OrderedJobs jobs(count);
    const parallel::JobsResult run = parallel::runJobs(
        count,
        [&](std::int32_t i, parallel::JobControl& control) {
            if (compute(i, control))
                jobs.markDone(i);
        },
        {[&runState] { return runState == kRunStop; }, [&](std::int32_t, std::int32_t) { jobs.takeReady(take); }});
    if (!run.stopped)
        jobs.takeReady(take);
    return !run.stopped && runState != kRunStop && jobs.taken() == count;
}

} // namespace control
