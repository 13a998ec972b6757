/*
 * The stage text crosses threads under a mutex; the Stop test waits out a hold first, so it reads
 * the flag after the hold, not before.
 */
#include "engine/progress.h"

#include "parallel/job_control.h"

namespace engine {

void PolledProgress::stage(const std::string& what)
{
    const std::lock_guard lock(stageMutex_);
    stage_ = what;
}

bool PolledProgress::stopRequested() const
{
    if (parallel::detail::workersHeld.load(std::memory_order_relaxed))
        parallel::waitWhileWorkersHeld();
    return stop_.load(std::memory_order_relaxed);
}

std::string PolledProgress::currentStage() const
{
    const std::lock_guard lock(stageMutex_);
    return stage_;
}

} // namespace engine
