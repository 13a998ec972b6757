#pragma once
// The module's calls run their work as jobs on threads (parallel/jobs.h) with the
// interpreter's lock released; Ctrl+C in the interpreter stops them within the poll interval.

#include <pybind11/pybind11.h>

#include <atomic>
#include <cstdint>
#include <functional>

#include "parallel/job_control.h"

namespace pyarcolux {

// The threads of a call: `requested` from 1 up, or the program's default (every core the
// process may use, or ARCOLUX_THREADS) for 0 or less.
int threadsOf(int requested);

// Whether Ctrl+C (or another signal the interpreter turns into an exception) has come, asked
// off the interpreter's lock, by the thread that waits for the workers or at every term of a
// kernel, also by several workers at once. Taking the lock costs more than a term of a large
// sphere, so the signals are looked at only when `every` calls have passed since the last look
// at the clock and 10 ms since the last look at the signals; a call shorter than that never
// takes the lock (the interpreter raises the exception itself once the call has returned).
class InterruptPoll {
public:
    explicit InterruptPoll(unsigned every);
    bool operator()() const;
    bool interrupted() const { return interrupted_.load(); }

private:
    unsigned every_;
    mutable std::atomic<unsigned> calls_{0};
    mutable std::atomic<std::int64_t> lastLook_;
    mutable std::atomic<bool> interrupted_{false};
};

// Runs jobs 0 .. count - 1 without the interpreter's lock. A KeyboardInterrupt (or any signal
// the interpreter turns into an exception) stops the jobs and is raised here.
void runJobs(std::int32_t count, int threads, const std::function<void(std::int32_t, parallel::JobControl&)>& job);

// Work split into jobs: `items` pieces go into at most 16 jobs a thread (one a piece where they
// are fewer), each a contiguous range [first, last).
struct Ranges {
    std::int64_t items = 0;
    std::int32_t jobs = 0;
    std::int64_t first(std::int32_t job) const { return items * job / jobs; }
    std::int64_t last(std::int32_t job) const { return items * (job + 1) / jobs; }
};
Ranges rangesOf(std::int64_t items, int threads);

} // namespace pyarcolux
