#include "jobs.h"

#include <algorithm>
#include <chrono>

#include "parallel/jobs.h"

namespace py = pybind11;

namespace pyarcolux {

int threadsOf(int requested) { return requested >= 1 ? std::min(requested, parallel::kMaxThreads) : parallel::threadCount(); }

namespace {

constexpr std::int64_t kLookIntervalNs = 10'000'000;

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

InterruptPoll::InterruptPoll(unsigned every) : every_(std::max(every, 1U)), lastLook_(nowNs()) {}

bool InterruptPoll::operator()() const
{
    if (interrupted_.load(std::memory_order_relaxed))
        return true;
    // A count that loses a step when two workers meet costs nothing but a later look.
    const unsigned calls = calls_.load(std::memory_order_relaxed) + 1;
    calls_.store(calls, std::memory_order_relaxed);
    if (calls % every_ != 0)
        return false;
    const std::int64_t now = nowNs();
    std::int64_t last = lastLook_.load(std::memory_order_relaxed);
    // One caller looks when the interval has passed; the others go on.
    if (now - last < kLookIntervalNs || !lastLook_.compare_exchange_strong(last, now, std::memory_order_relaxed))
        return false;
    const py::gil_scoped_acquire held;
    if (PyErr_CheckSignals() != 0)
        interrupted_.store(true);
    return interrupted_.load();
}

void runJobs(std::int32_t count, int threads, const std::function<void(std::int32_t, parallel::JobControl&)>& job)
{
    // On one thread the jobs ask at every term; otherwise the waiting thread asks every 20 ms.
    const InterruptPoll poll(threads <= 1 || count <= 1 ? 64 : 1);
    {
        const py::gil_scoped_release released;
        parallel::runJobs(count, job, [&poll] { return poll(); }, {}, threads);
    }
    if (poll.interrupted())
        throw py::error_already_set();
}

Ranges rangesOf(std::int64_t items, int threads)
{
    Ranges r;
    r.items = items;
    if (items > 0)
        r.jobs = static_cast<std::int32_t>(std::min<std::int64_t>(items, std::int64_t{16} * threads));
    return r;
}

} // namespace pyarcolux
