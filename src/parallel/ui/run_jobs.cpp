#include "parallel/ui/run_jobs.h"

#include <utility>

#include "numeric/vector_state.h"
#include "platform/events.h"

namespace parallel {

namespace {

// The runs of runJobs under way, on the window thread.
int runsUnderWay = 0;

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

} // namespace

bool jobsRunning() { return runsUnderWay > 0; }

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
    // The events run until the last job has ended, also after Stop.
    std::function<void()> pump;
    if (window.events)
        pump = [] { tk::DoEvents(); };
    return runJobsWaiting(count, job, {window.stopRequested, window.progress, std::move(pump), tk::kDoEventsIntervalMs},
                          threads);
}

} // namespace parallel
