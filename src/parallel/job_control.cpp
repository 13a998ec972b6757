#include "parallel/job_control.h"

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace parallel {

namespace detail {
std::atomic<bool> workersHeld{false};
}

namespace {

std::mutex holdMutex;
std::condition_variable holdReleased;
bool held = false;
int waiting = 0;
RunSignals* runOnWorkers = nullptr;

} // namespace

void holdWorkers()
{
    const std::lock_guard lock(holdMutex);
    held = true;
    detail::workersHeld.store(true);
}

void releaseWorkers(bool stop)
{
    {
        const std::lock_guard lock(holdMutex);
        if (stop && runOnWorkers != nullptr)
            runOnWorkers->stop.store(true);
        held = false;
        detail::workersHeld.store(false);
    }
    holdReleased.notify_all();
}

void waitWhileWorkersHeld()
{
    std::unique_lock lock(holdMutex);
    if (!held)
        return;
    ++waiting;
    holdReleased.wait(lock, [] { return !held; });
    --waiting;
}

int workersWaiting()
{
    const std::lock_guard lock(holdMutex);
    return waiting;
}

void setRunOnWorkers(RunSignals* run)
{
    const std::lock_guard lock(holdMutex);
    runOnWorkers = run;
}

int threadCountFrom(const char* text, unsigned cores)
{
    const int all = cores == 0 ? 1 : (cores > static_cast<unsigned>(kMaxThreads) ? kMaxThreads : static_cast<int>(cores));
    if (text == nullptr)
        return all;
    // Digits alone, no sign, blanks or trailing text: anything else means every core.
    long value = 0;
    const char* c = text;
    for (; *c >= '0' && *c <= '9'; ++c) {
        value = value * 10 + (*c - '0');
        if (value > kMaxThreads)
            value = kMaxThreads + 1;
    }
    if (c == text || *c != '\0' || value < 1)
        return all;
    return value > kMaxThreads ? kMaxThreads : static_cast<int>(value);
}

unsigned coresAllowed()
{
#if defined(__linux__)
    // The cores this thread may run on: fewer than the machine's under taskset or a cluster's
    // allotment (a batch scheduler's cpuset), where a worker for every core of the machine would
    // only take turns on the few it has. The set is sized for any machine the kernel allows.
    for (int cpus = CPU_SETSIZE; cpus <= 1 << 16; cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (set == nullptr)
            break;
        const std::size_t size = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(size, set);
        const int got = sched_getaffinity(0, size, set);
        const int count = got == 0 ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (got == 0 && count > 0)
            return static_cast<unsigned>(count);
        if (got != 0 && errno != EINVAL)
            break;
    }
#endif
    return std::thread::hardware_concurrency();
}

int threadCount() { return threadCountFrom(std::getenv("ARCOLUX_THREADS"), coresAllowed()); }

} // namespace parallel
