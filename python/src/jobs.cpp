#include "jobs.h"

#include <algorithm>

#include "parallel/jobs.h"

namespace py = pybind11;

namespace pyarcolux {

int threadsOf(int requested) { return requested >= 1 ? std::min(requested, parallel::kMaxThreads) : parallel::threadCount(); }

void runJobs(std::int32_t count, int threads, const std::function<void(std::int32_t, parallel::JobControl&)>& job)
{
    bool interrupted = false;
    {
        const py::gil_scoped_release released;
        parallel::runJobs(
            count, job,
            [&interrupted] {
                const py::gil_scoped_acquire held;
                if (PyErr_CheckSignals() != 0)
                    interrupted = true;
                return interrupted;
            },
            {}, threads);
    }
    if (interrupted)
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
