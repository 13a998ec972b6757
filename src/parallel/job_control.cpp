#include "parallel/job_control.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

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

int threadCount()
{
    return threadCountFrom(std::getenv("ARCOLUX_THREADS"), std::thread::hardware_concurrency());
}

} // namespace parallel
