#include "parallel/ui/run_jobs.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

#include "numeric/vector_state.h"
#include "platform/events.h"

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

// The runs of runJobs under way, on the window thread.
int runsUnderWay = 0;

} // namespace

bool jobsRunning() { return runsUnderWay > 0; }

namespace {

WorkerJobHook workerJobHook;

// One pass of the window's events and the Stop test; true when the run is to stop.
bool PumpAndTestStop(const WindowSide& window)
{
    tk::DoEvents();
    return window.stopRequested && window.stopRequested();
}

// One thread: the jobs in index order here, the term hook pumping the events.
JobsResult RunHere(std::int32_t count, const Job& job, const WindowSide& window)
{
    JobsResult result;
    result.state.assign(static_cast<size_t>(count), JobState::NotStarted);
    struct Pump {
        const WindowSide& window;
        RunSignals run;
    } pump{window, {}};
    pump.run.pumpContext = &pump;
    // At every term: Stop can only have been pressed when the pump ran something, so the
    // window's Stop test is skipped on the many calls the throttle answers at once.
    // A pass that ran may have painted, leaving the upper vector state in use for the rest of
    // the job's series.
    pump.run.pump = [](void* context) {
        auto& p = *static_cast<Pump*>(context);
        if (p.run.stop.load(std::memory_order_relaxed) || !tk::DoEvents())
            return;
        ClearUpperVectorState();
        if (p.window.stopRequested && p.window.stopRequested())
            p.run.stop.store(true, std::memory_order_relaxed);
    };
    if (!window.events)
        pump.run.pump = nullptr;
    for (std::int32_t i = 0; i < count; ++i) {
        if (window.events && !pump.run.stop.load(std::memory_order_relaxed) && PumpAndTestStop(window))
            pump.run.stop.store(true, std::memory_order_relaxed);
        if (pump.run.stop.load(std::memory_order_relaxed))
            break;
        ++result.started;
        JobControl control(pump.run, i);
        // The pump before it may have painted, leaving the upper vector state in use.
        ClearUpperVectorState();
        job(i, control);
        result.state[i] = control.stopped() ? JobState::Stopped : JobState::Done;
        if (!control.stopped()) {
            ++result.done;
            if (window.progress)
                window.progress(result.done, count);
        }
    }
    result.stopped = pump.run.stop.load(std::memory_order_relaxed);
    return result;
}

// The state the workers share with the window thread. The mutex orders the taking of a job
// against Stop, so that no job begins once the window thread has seen Stop.
struct Shared {
    Shared(const Job& j, std::int32_t n, int workers)
        : job(j), count(n), workersLeft(workers), state(static_cast<size_t>(n), JobState::NotStarted),
          beforeJob(workerJobHook)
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
    std::chrono::steady_clock::time_point lastWake{}; // when a worker last woke the window thread
};

// The window thread looks at the jobs every kDoEventsIntervalMs in any case; woken at every job's
// end, thousands of short jobs (the points of an x scan) would keep it, and the mutex the workers
// take their jobs under, busy with progress and events. A worker wakes it at most every
// millisecond, and at once when the jobs run out or the run is to stop.
constexpr std::chrono::microseconds kWakeInterval{1000};

void Work(Shared& s)
{
    // A pool thread may have inherited the upper vector state from the window thread that
    // started it; it paints nothing itself, so one clearing serves all its jobs.
    ClearUpperVectorState();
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

// The pool hands a task to one of its threads under Qt's own locks, which the thread sanitizer
// does not see (Qt is not built with it): the task tells it that what was written before it
// was handed over is there for the thread that runs it.
class Worker : public QRunnable {
public:
    explicit Worker(Shared& s) : s_(s)
    {
#ifdef ARCOLUX_THREAD_SANITIZER
        __tsan_release(this);
#endif
    }

    void run() override
    {
#ifdef ARCOLUX_THREAD_SANITIZER
        __tsan_acquire(this);
#endif
        Work(s_);
    }

private:
    Shared& s_;
};

// The pool of the workers, kept while the application lives: a pool made for each run
// would start its threads anew every time (milliseconds a run).
QThreadPool& RoadPool()
{
    static QThreadPool* const pool = new QThreadPool(QCoreApplication::instance());
    return *pool;
}

} // namespace

void setWorkerJobHook(WorkerJobHook hook) { workerJobHook = std::move(hook); }

JobsResult runJobs(std::int32_t count, const Job& job, const WindowSide& window, int threads)
{
    if (count <= 0)
        return {};
    struct UnderWay {
        UnderWay() { ++runsUnderWay; }
        ~UnderWay() { --runsUnderWay; }
        UnderWay(const UnderWay&) = delete;
        UnderWay& operator=(const UnderWay&) = delete;
    } underWay;
    if (threads > count)
        threads = count;
    if (threads <= 1)
        return RunHere(count, job, window);

    Shared s(job, count, threads);
    // The question whether to stop holds this run's workers, and its Yes stops them.
    struct OnWorkers {
        explicit OnWorkers(RunSignals& run) { setRunOnWorkers(&run); }
        ~OnWorkers() { setRunOnWorkers(nullptr); }
        OnWorkers(const OnWorkers&) = delete;
        OnWorkers& operator=(const OnWorkers&) = delete;
    } onWorkers(s.run);
    QThreadPool& pool = RoadPool();
    if (pool.maxThreadCount() < threads)
        pool.setMaxThreadCount(threads);
    for (int t = 0; t < threads; ++t)
        pool.start(new Worker(s)); // the pool deletes it when it has run

    std::int32_t shown = 0;
    std::unique_lock lock(s.mutex);
    while (s.workersLeft > 0) {
        s.changed.wait_for(lock, std::chrono::milliseconds(tk::kDoEventsIntervalMs),
                           [&] { return s.done != shown || s.workersLeft == 0; });
        const std::int32_t done = s.done;
        const bool stopping = s.stopping;
        lock.unlock();
        if (done != shown) {
            shown = done;
            if (window.progress)
                window.progress(done, count);
        }
        // The events run until the last job has ended, also after Stop.
        if (window.events)
            tk::DoEvents();
        // A Yes to the question has stopped the jobs already (releaseWorkers).
        const bool stop = !stopping && ((window.stopRequested && window.stopRequested()) || s.run.stop.load());
        lock.lock();
        if (stop && !s.stopping) {
            s.stopping = true;
            s.run.stop.store(true, std::memory_order_relaxed);
        }
    }
    if (s.done != shown && window.progress)
        window.progress(s.done, count);
    JobsResult result;
    result.stopped = s.stopping && !s.failure;
    result.started = s.next;
    result.done = s.done;
    result.state = std::move(s.state);
    const std::exception_ptr failure = s.failure;
    lock.unlock();
    if (failure)
        std::rethrow_exception(failure);
    return result;
}

} // namespace parallel
