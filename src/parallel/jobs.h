#pragma once
// Independent jobs on the workers, with no window and no Qt: the one facility every road of many
// independent points (series, pixels, wavelengths) runs on, whichever front end started the run.
// The threads are oneTBB's; the order in which jobs are taken, Stop, the hold while a question is
// asked and the progress are ours.
//
//     std::vector<MieSeriesResult> results(count);
//     const parallel::JobsResult r = parallel::runJobsWaiting(count,
//         [&](std::int32_t i, parallel::JobControl& control) {       // on a worker
//             results[i] = SumMieSeries(inputs[i], TermHook::Of(control));
//         },
//         {stopRequested, progress, pump});                           // on the calling thread
//
// A job reads only its inputs, calls only thread-safe kernels and writes only its own index. Sums
// over the jobs are formed afterwards in index order, so that results are the same bits for any
// number of threads. Make a job worth at least a series.

#include <cstdint>
#include <functional>
#include <vector>

#include "parallel/job_control.h"

namespace parallel {

enum class JobState : std::uint8_t {
    NotStarted, // never begun: Stop came first
    Stopped,    // begun, told to stop at a term hook: its result is partial
    Done,       // ran to its end
};

struct JobsResult {
    bool stopped = false;        // Stop was pressed while the jobs ran
    std::int32_t started = 0;    // jobs begun; none begins once Stop is seen
    std::int32_t done = 0;       // jobs that ran to their end
    std::vector<JobState> state; // per job index

    // Jobs 0 .. completePrefix() - 1 are all done: what an ordered road can still use after
    // a stop, as a road on one thread has the points before the one it stopped in.
    std::int32_t completePrefix() const;
};

// A job: its index 0 .. count - 1 and its control (the term hook of its kernels).
using Job = std::function<void(std::int32_t index, JobControl& control)>;

// What the thread that waits for the jobs does meanwhile.
struct Waiting {
    // Read after every pass of `pump` (or every interval): true stops the run; no further job
    // begins and running ones end at their next term hook.
    std::function<bool()> stopRequested;
    // Called as jobs finish, with the count done so far.
    std::function<void(std::int32_t done, std::int32_t count)> progress;
    // Called every `intervalMs` while the jobs run, also after Stop, until the last has ended (a
    // window's event pump). Empty: the thread only waits.
    std::function<void()> pump;
    int intervalMs = 50;
};

// Runs jobs 0 .. count - 1 on `threads` workers, taken in index order as workers free up, and
// returns when every begun job has ended. The calling thread never runs a job itself: it waits,
// pumps, reports progress and reads Stop. With threads <= 1 (or one job) the jobs run one after
// the other on a single worker. A job that throws stops the run; its exception is thrown again
// here once the running jobs have ended.
JobsResult runJobsWaiting(std::int32_t count, const Job& job, const Waiting& waiting, int threads = threadCount());

// Runs jobs 0 .. count - 1 in index order on the calling thread, each with a control that reads
// `stopRequested` at its term hooks. For callers that are themselves off any window thread and
// want no other thread (one thread asked for).
JobsResult runJobsHere(std::int32_t count, const Job& job, const std::function<bool()>& stopRequested,
                       const std::function<void(std::int32_t done, std::int32_t count)>& progress = {});

// Runs jobs on `threads` workers, or on the calling thread when threads <= 1: the form the
// engine uses (it runs off any window thread already).
JobsResult runJobs(std::int32_t count, const Job& job, const std::function<bool()>& stopRequested,
                   const std::function<void(std::int32_t done, std::int32_t count)>& progress, int threads);

// Tests only: called on a worker just before it begins job `index`, with the job's control
// (never when the jobs run on the calling thread). A test holds jobs there until the run has
// seen Stop, so that the stop comes at a fixed point of the run however loaded the machine is.
// Each run takes the hook set when it starts; an empty function removes it.
using WorkerJobHook = std::function<void(std::int32_t index, JobControl& control)>;
void setWorkerJobHook(WorkerJobHook hook);

} // namespace parallel
