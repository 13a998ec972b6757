#pragma once
// Jobs on worker threads for callers without a window (scripts through the Python module, tools):
// no event pump, no Qt. The same rules as the window's runJobs (ui/run_jobs.h): a job reads only
// its inputs, calls only thread-safe kernels and writes only what belongs to its index, so the
// results do not depend on the thread count or on which thread ran which job.

#include <cstdint>
#include <functional>

#include "parallel/job_control.h"

namespace parallel {

// A job: its index 0 .. count - 1 and its control (the term hook of its kernels).
using ThreadJob = std::function<void(std::int32_t index, JobControl& control)>;

struct ThreadJobsOutcome {
    bool stopped = false;     // stopRequested answered true: jobs not begun by then never ran
    std::int32_t done = 0;    // jobs that ran to their end
};

// Runs jobs 0 .. count - 1 and returns when every begun job has ended. With threads <= 1 (or one
// job) they run in index order on the calling thread; otherwise on `threads` new threads, which
// take the jobs in index order as they free up, while the calling thread waits and asks
// stopRequested (if given) every `pollMilliseconds`. On the calling thread alone it is asked
// between jobs. A true answer begins no further job and tells the running ones to stop at their
// next term hook. A job that throws stops the run; its exception is thrown again here once the
// running jobs have ended.
ThreadJobsOutcome runThreadJobs(std::int32_t count, const ThreadJob& job, int threads = threadCount(),
                                const std::function<bool()>& stopRequested = {}, int pollMilliseconds = 50);

} // namespace parallel
