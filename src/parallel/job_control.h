#pragma once
// The worker side of the jobs: what one job sees of the run it belongs to. No Qt and no
// window here, so that kernels and the jobs that call them can use it on any thread.
//
// A job receives a JobControl and hands it to its kernels as their term hook:
//     SumMieSeries(in, TermHook::Of(control));   (or beams::StepHook<Step>::Of(control))
// The hook answers false once Stop has been pressed, so the kernel ends after the term it has
// just finished, as a road on the window thread does.

#include <atomic>
#include <cstdint>

namespace parallel {

struct RunSignals;

// While the window asks whether to stop, the workers hold: no job begins and a running job
// waits at its next term hook with what it holds, so that the run neither grows nor moves on
// while the user decides. holdWorkers() before the question; releaseWorkers(stop) after the
// answer: with stop (Yes) the run on the workers is told to stop first, so that no job begins
// after the answer and the held ones end at once.
void holdWorkers();
void releaseWorkers(bool stop);
// A worker: waits while the workers are held (returns at once otherwise).
void waitWhileWorkersHeld();
// Workers waiting in a hold now (tests wait for this to come to their count).
int workersWaiting();
// The run whose jobs are on the workers (set by the window side while they run), told to stop by
// releaseWorkers(true).
void setRunOnWorkers(RunSignals* run);

namespace detail {
extern std::atomic<bool> workersHeld;
}

// Shared by the jobs of one run and the window thread that runs them.
struct RunSignals {
    std::atomic<bool> stop{false};
    // Only when the jobs run on the window thread itself (one thread): lets the window's
    // events run at every term and reads Stop there. Empty when workers run the jobs.
    void (*pump)(void* context) = nullptr;
    void* pumpContext = nullptr;
};

class JobControl {
public:
    JobControl(RunSignals& run, std::int32_t index) : run_(&run), index_(index) {}

    // The term hook, whatever a kernel's hook reports (a term number, a beam's step): true
    // while the run goes on. Costs one atomic read on a worker.
    template <typename Step>
    bool operator()(const Step& /*step*/)
    {
        return !stopRequested();
    }

    // Whether Stop has been pressed; a job that loops on its own reads it between its steps.
    bool stopRequested()
    {
        if (run_->pump != nullptr)
            run_->pump(run_->pumpContext);
        else if (detail::workersHeld.load(std::memory_order_relaxed))
            waitWhileWorkersHeld();
        if (!run_->stop.load(std::memory_order_relaxed))
            return false;
        stopped_ = true;
        return true;
    }

    // The job's index, 0 .. count - 1.
    std::int32_t index() const { return index_; }
    // True once the job has been told to stop: its result is partial.
    bool stopped() const { return stopped_; }

private:
    RunSignals* run_;
    std::int32_t index_;
    bool stopped_ = false;
};

// Threads a run uses: the whole number in ARCOLUX_THREADS when it is one from 1 up (at most
// kMaxThreads), otherwise every core the calling thread may run on (coresAllowed). 1 runs the
// jobs one after the other on the calling thread.
int threadCount();
// The cores the calling thread may run on (its affinity: taskset, a cluster's allotment), the
// machine's where the system does not say.
unsigned coresAllowed();
// The same rule for a given variable text (null when unset) and core count.
int threadCountFrom(const char* text, unsigned cores);

inline constexpr int kMaxThreads = 256;

} // namespace parallel
