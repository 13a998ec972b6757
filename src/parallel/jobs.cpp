#include "parallel/jobs.h"

#include <tbb/global_control.h>
#include <tbb/task_arena.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define ARCOLUX_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ARCOLUX_THREAD_SANITIZER 1
#endif
#endif
#ifdef ARCOLUX_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace parallel {

std::int32_t JobsResult::completePrefix() const
{
    std::int32_t k = 0;
    while (k < static_cast<std::int32_t>(state.size()) && state[k] == JobState::Done)
        ++k;
    return k;
}

namespace {

std::mutex hookMutex;
WorkerJobHook workerJobHook;

WorkerJobHook currentHook()
{
    const std::lock_guard lock(hookMutex);
    return workerJobHook;
}

// The state the workers share with the waiting thread. The mutex orders the taking of a job
// against Stop, so that no job begins once the waiting thread has seen Stop.
struct Shared {
    Shared(const Job& j, std::int32_t n, int workers)
        : job(j), count(n), workersLeft(workers), state(static_cast<size_t>(n), JobState::NotStarted),
          beforeJob(currentHook())
    {
    }

    const Job& job;
    const std::int32_t count;
    RunSignals run;
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false; // Stop seen (or a job failed): no job is taken any more
    std::int32_t next = 0; // the next job index to take
    std::int32_t done = 0;
    std::int32_t workersLeft;
    std::vector<JobState> state;
    std::exception_ptr failure; // the first job's exception
    const WorkerJobHook beforeJob; // a test's, taken when the run starts
    std::chrono::steady_clock::time_point lastWake{}; // when a worker last woke the waiting thread
};

// The waiting thread looks at the jobs every interval in any case; woken at every job's end,
// thousands of short jobs (the points of an x scan) would keep it, and the mutex the workers take
// their jobs under, busy. A worker wakes it at most every millisecond, and at once when the jobs
// run out or the run is to stop.
constexpr std::chrono::microseconds kWakeInterval{1000};

void Work(Shared& s)
{
    std::unique_lock lock(s.mutex);
    for (;;) {
        // No job begins while the question whether to stop is asked, nor after its Yes.
        if (detail::workersHeld.load()) {
            lock.unlock();
            waitWhileWorkersHeld();
            lock.lock();
        }
        if (s.stopping || s.run.stop.load() || s.next >= s.count)
            break;
        const std::int32_t i = s.next++;
        s.state[i] = JobState::Stopped; // begun; Done once it ends untold
        lock.unlock();
        JobControl control(s.run, i);
        std::exception_ptr failure;
        try {
            if (s.beforeJob)
                s.beforeJob(i, control);
            s.job(i, control);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure) {
            if (!s.failure)
                s.failure = failure;
            s.stopping = true;
            s.run.stop.store(true, std::memory_order_relaxed);
        } else if (!control.stopped()) {
            s.state[i] = JobState::Done;
            ++s.done;
        }
        const auto now = std::chrono::steady_clock::now();
        if (s.stopping || control.stopped() || s.next >= s.count || now - s.lastWake >= kWakeInterval) {
            s.lastWake = now;
            s.changed.notify_all();
        }
    }
    --s.workersLeft;
    s.changed.notify_all();
}

// oneTBB's arenas of the workers, one per thread count asked for, kept while the process lives.
// An arena reserves no slot for the thread that fills it: that thread waits, it never takes a
// job. The workers themselves are oneTBB's and live across runs.
tbb::task_arena& ArenaOf(int threads)
{
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<tbb::task_arena>> arenas;
    static std::unique_ptr<tbb::global_control> allowed;
    const std::lock_guard lock(mutex);
    // The waiting thread counts as one of oneTBB's, so that `threads` workers can run beside it
    // even where the thread's cores are fewer (ARCOLUX_THREADS above them).
    const auto wanted = static_cast<std::size_t>(threads) + 1;
    if (tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism) < wanted)
        allowed = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism, wanted);
    auto& arena = arenas[threads];
    if (!arena)
        arena = std::make_unique<tbb::task_arena>(threads, 0);
    return *arena;
}

} // namespace

void setWorkerJobHook(WorkerJobHook hook)
{
    const std::lock_guard lock(hookMutex);
    workerJobHook = std::move(hook);
}

JobsResult runJobsWaiting(std::int32_t count, const Job& job, const Waiting& waiting, int threads)
{
    if (count <= 0)
        return {};
    if (threads > count)
        threads = count;
    if (threads < 1)
        threads = 1;
    // A Stop pressed before the run begins begins no job. Read only after a worker's first wake,
    // it let a loaded machine's workers take every job before the waiting thread looked.
    if (waiting.stopRequested && waiting.stopRequested()) {
        JobsResult none;
        none.stopped = true;
        none.state.assign(static_cast<std::size_t>(count), JobState::NotStarted);
        return none;
    }

    Shared s(job, count, threads);
    // The question whether to stop holds this run's workers, and its Yes stops them.
    struct OnWorkers {
        explicit OnWorkers(RunSignals& run) { setRunOnWorkers(&run); }
        ~OnWorkers() { setRunOnWorkers(nullptr); }
        OnWorkers(const OnWorkers&) = delete;
        OnWorkers& operator=(const OnWorkers&) = delete;
    } onWorkers(s.run);
    tbb::task_arena& arena = ArenaOf(threads);
    for (int t = 0; t < threads; ++t) {
        // oneTBB hands the task over under its own locks, which the thread sanitizer does not see
        // (the library is not built with it): what was written before is there for the worker.
#ifdef ARCOLUX_THREAD_SANITIZER
        __tsan_release(&s);
#endif
        arena.enqueue([&s] {
#ifdef ARCOLUX_THREAD_SANITIZER
            __tsan_acquire(&s);
#endif
            Work(s);
        });
    }

    std::int32_t shown = 0;
    const auto interval = std::chrono::milliseconds(waiting.intervalMs > 0 ? waiting.intervalMs : 50);
    std::unique_lock lock(s.mutex);
    while (s.workersLeft > 0) {
        s.changed.wait_for(lock, interval, [&] { return s.done != shown || s.workersLeft == 0; });
        const std::int32_t done = s.done;
        const bool stopping = s.stopping;
        lock.unlock();
        if (done != shown) {
            shown = done;
            if (waiting.progress)
                waiting.progress(done, count);
        }
        // The pump runs until the last job has ended, also after Stop.
        if (waiting.pump)
            waiting.pump();
        // A Yes to the question has stopped the jobs already (releaseWorkers).
        const bool stop = !stopping && ((waiting.stopRequested && waiting.stopRequested()) || s.run.stop.load());
        lock.lock();
        if (stop && !s.stopping) {
            s.stopping = true;
            s.run.stop.store(true, std::memory_order_relaxed);
        }
    }
    if (s.done != shown && waiting.progress)
        waiting.progress(s.done, count);
    JobsResult result;
    result.stopped = s.stopping && !s.failure;
    result.started = s.next;
    result.done = s.done;
    result.state = std::move(s.state);
    const std::exception_ptr failure = s.failure;
    lock.unlock();
#ifdef ARCOLUX_THREAD_SANITIZER
    __tsan_acquire(&s);
#endif
    if (failure)
        std::rethrow_exception(failure);
    return result;
}

JobsResult runJobsHere(std::int32_t count, const Job& job, const std::function<bool()>& stopRequested,
                       const std::function<void(std::int32_t done, std::int32_t count)>& progress)
{
    JobsResult result;
    if (count <= 0)
        return result;
    result.state.assign(static_cast<size_t>(count), JobState::NotStarted);
    struct Here {
        const std::function<bool()>& stopRequested;
        RunSignals run;
    } here{stopRequested, {}};
    here.run.pumpContext = &here;
    here.run.pump = [](void* context) {
        auto& h = *static_cast<Here*>(context);
        if (!h.run.stop.load(std::memory_order_relaxed) && h.stopRequested && h.stopRequested())
            h.run.stop.store(true, std::memory_order_relaxed);
    };
    for (std::int32_t i = 0; i < count; ++i) {
        if (!here.run.stop.load(std::memory_order_relaxed) && stopRequested && stopRequested())
            here.run.stop.store(true, std::memory_order_relaxed);
        if (here.run.stop.load(std::memory_order_relaxed))
            break;
        ++result.started;
        JobControl control(here.run, i);
        job(i, control);
        result.state[i] = control.stopped() ? JobState::Stopped : JobState::Done;
        if (!control.stopped()) {
            ++result.done;
            if (progress)
                progress(result.done, count);
        }
    }
    result.stopped = here.run.stop.load(std::memory_order_relaxed);
    return result;
}

JobsResult runJobs(std::int32_t count, const Job& job, const std::function<bool()>& stopRequested,
                   const std::function<void(std::int32_t done, std::int32_t count)>& progress, int threads)
{
    if (threads <= 1 || count <= 1)
        return runJobsHere(count, job, stopRequested, progress);
    return runJobsWaiting(count, job, {stopRequested, progress, {}, 20}, threads);
}

} // namespace parallel
