#pragma once
// The window side of the workers: runs N independent jobs on the workers of parallel/jobs.h
// while the window thread keeps the event pump, the progress display and Stop.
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

#include "parallel/jobs.h"

namespace parallel {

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

} // namespace parallel
