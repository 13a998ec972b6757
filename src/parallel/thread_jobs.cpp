/*
 * Runs a batch of indexed jobs, either in a loop on the calling thread or on threads created for
 * the one call and joined before it returns. The workers draw indices from a counter in state
 * shared under one mutex, which they release while a job runs. The calling thread meanwhile waits
 * on a condition variable and polls for a stop. A stop request and a throwing job end the run
 * through the same flag.
 */
#include "parallel/thread_jobs.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace parallel {

namespace {

struct Shared {
    Shared(const ThreadJob& j, std::int32_t n) : job(j), count(n) {}

    const ThreadJob& job;
    const std::int32_t count;
    RunSignals run;
    std::mutex mutex;
    std::condition_variable finished;
    std::int32_t next = 0; // the next job index to take
    std::int32_t done = 0;
    int workersLeft = 0;
    std::exception_ptr failure; // the first job's exception
};

void Work(Shared& s)
{
    std::unique_lock lock(s.mutex);
    for (;;) {
        if (s.run.stop.load(std::memory_order_relaxed) || s.next >= s.count)
            break;
        const std::int32_t i = s.next++;
        lock.unlock();
        JobControl control(s.run, i);
        std::exception_ptr failure;
        try {
            s.job(i, control);
        } catch (...) {
            // An exception leaving a thread's function would terminate the process, so it is
            // carried to the calling thread instead.
            failure = std::current_exception();
        }
        lock.lock();
        if (failure) {
            if (!s.failure)
                s.failure = failure;
            s.run.stop.store(true, std::memory_order_relaxed);
        } else if (!control.stopped()) {
            ++s.done;
        }
    }
    if (--s.workersLeft == 0)
        s.finished.notify_all();
}

// The stop question comes before each job, the first included, so an immediate yes returns with
// done at 0.
ThreadJobsOutcome RunHere(std::int32_t count, const ThreadJob& job, const std::function<bool()>& stopRequested)
{
    ThreadJobsOutcome out;
    RunSignals run;
    for (std::int32_t i = 0; i < count; ++i) {
        if (stopRequested && stopRequested()) {
            out.stopped = true;
            break;
        }
        JobControl control(run, i);
        job(i, control);
        ++out.done;
    }
    return out;
}

} // namespace

ThreadJobsOutcome runThreadJobs(std::int32_t count, const ThreadJob& job, int threads,
                                const std::function<bool()>& stopRequested, int pollMilliseconds)
{
    if (count <= 0)
        return {};
    // With 8 threads and 3 jobs this gives 3 workers; 0 or negative threads clamp to 1 and take
    // the loop below.
    const int workers = std::min<std::int64_t>(std::clamp(threads, 1, kMaxThreads), count);
    if (workers <= 1)
        return RunHere(count, job, stopRequested);

    Shared s(job, count);
    s.workersLeft = workers;
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(workers));
    try {
        for (int w = 0; w < workers; ++w)
            pool.emplace_back([&s] { Work(s); });
    } catch (...) {
        // No further thread to be had: those that started finish the jobs.
        if (pool.empty())
            return RunHere(count, job, stopRequested);
        const std::lock_guard lock(s.mutex);
        // If 8 were wanted and 5 started, 3 are taken off; otherwise the count would never reach
        // zero and the wait below would not end.
        s.workersLeft -= workers - static_cast<int>(pool.size());
    }
    bool stopped = false;
    {
        std::unique_lock lock(s.mutex);
        const auto interval = std::chrono::milliseconds(std::max(pollMilliseconds, 1));
        while (s.workersLeft > 0) {
            s.finished.wait_for(lock, interval);
            if (s.workersLeft > 0 && !stopped && stopRequested) {
                // Unlocked so that a slow answer does not keep workers from taking their next job.
                lock.unlock();
                const bool stop = stopRequested();
                lock.lock();
                if (stop) {
                    stopped = true;
                    s.run.stop.store(true, std::memory_order_relaxed);
                }
            }
        }
    }
    // The workers refer to s on this stack, so they must end before it goes.
    for (std::thread& t : pool)
        t.join();
    if (s.failure)
        std::rethrow_exception(s.failure);
    return {stopped, s.done};
}

} // namespace parallel
