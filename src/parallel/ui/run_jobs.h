#pragma once
// The window side of the workers: runs N independent jobs on worker threads of a Qt thread
// pool while the window thread keeps the event pump, the progress display and Stop.
//
// How a road uses it (docs/control.md, "Jobs on the workers"):
//     // On the window thread: read every control, RefRel and window-level value the jobs need.
//     std::vector<Inputs> inputs = ...;
//     std::vector<MieSeriesResult> results(inputs.size());
//     const parallel::JobsResult run = parallel::runJobs(
//         count,
//         [&](std::int32_t i, parallel::JobControl& control) {   // on a worker
//             results[i] = SumMieSeries(inputs[i], TermHook::Of(control));
//         },
//         {[&] { return f.RunState == kRunStop; },
//          [&](std::int32_t done, std::int32_t total) { ...counters...; Progress(f); }});
//     // On the window thread again: sums over the jobs in their order, drawing, stop test.
//
// A job reads only its inputs, calls only thread-safe kernels and writes only its own index.
// Make a job worth at least a series (a row of pixels, not one pixel).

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

struct WindowSide {
    // Read on the window thread after every pass of the event pump (a Stop click runs there);
    // true stops the run: no further job begins and running ones end at their next term hook.
    std::function<bool()> stopRequested;
    // Called on the window thread as jobs finish, with the count done so far.
    std::function<void(std::int32_t done, std::int32_t count)> progress;
    // False: the window thread only waits for the jobs, running no events (jobs that write
    // what a repaint reads, the pixels of the drawing, are not watched while they write).
    bool events = true;
};

// A job: its index 0 .. count - 1 and its control (the term hook of its kernels).
using Job = std::function<void(std::int32_t index, JobControl& control)>;

// Runs jobs 0 .. count - 1 and returns when every begun job has ended. With threads <= 1 (or
// one job) they run in index order on the calling thread, the term hook pumping the events as
// a road on the window thread does; otherwise on `threads` workers, taken in index order as workers free
// up, while this thread pumps the events, calls progress and reads Stop. A job that throws
// stops the run; its exception is thrown again here once the running jobs have ended.
JobsResult runJobs(std::int32_t count, const Job& job, const WindowSide& window, int threads = threadCount());

// Whether runJobs is running a run now. Runs do not nest: code that the window thread runs
// while it waits on a run's jobs (a Lee diagram's steps are drawn as the workers compute the
// next ones) does its own work there itself.
bool jobsRunning();

// Tests only: called on a worker just before it begins job `index`, with the job's control
// (never when the jobs run on the calling thread). A test holds jobs there until the run has
// seen Stop, so that the stop comes at a fixed point of the run however loaded the machine is.
// Each run takes the hook set when it starts; an empty function removes it.
using WorkerJobHook = std::function<void(std::int32_t index, JobControl& control)>;
void setWorkerJobHook(WorkerJobHook hook);

} // namespace parallel
