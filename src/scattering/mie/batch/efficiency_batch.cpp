#include "scattering/mie/batch/efficiency_batch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "parallel/job_control.h"
#include "parallel/jobs.h"
#include "scattering/mie/efficiencies.h"

namespace mie {

namespace {

// Spheres a job: thousands of them fill a batch with jobs of some tens of microseconds each
// (small spheres) to milliseconds (x of 1000), enough for the workers to share out evenly.
constexpr std::size_t kSpheresPerJob = 256;
// A job looks at Stop every so many spheres, which go to the vector units' lanes together (in
// order of x: the more of them, the closer the sizes side by side).
constexpr std::size_t kSpheresPerStopTest = 64;

void Refuse(const EfficiencyColumns& out, std::size_t i)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    out.qext[i] = out.qsca[i] = out.qabs[i] = out.qback[i] = out.g[i] = nan;
}

} // namespace

BatchOutcome sphereEfficienciesBatch(std::span<const double> x, std::span<const std::complex<double>> m,
                                     const EfficiencyColumns& out, const BatchOptions& options)
{
    const std::size_t count = std::max(x.size(), m.size());
    const bool lengthsAgree = (x.size() == count || x.size() == 1) && (m.size() == count || m.size() == 1) &&
                              out.qext.size() == count && out.qsca.size() == count && out.qabs.size() == count &&
                              out.qback.size() == count && out.g.size() == count;
    if (!lengthsAgree || (count > 0 && (x.empty() || m.empty())))
        throw std::invalid_argument("the arrays of x, m and the efficiencies differ in length");
    BatchOutcome outcome;
    if (count == 0)
        return outcome;

    const std::size_t jobs = (count + kSpheresPerJob - 1) / kSpheresPerJob;
    const int threads = options.threads > 0 ? options.threads : parallel::threadCount();
    std::vector<std::size_t> refused(jobs, 0);
    std::vector<std::size_t> ends(jobs, 0); // one past the last sphere each job computed
    std::atomic<std::size_t> done{0};
    const parallel::JobsResult run = parallel::runJobs(
        static_cast<std::int32_t>(jobs),
        [&](std::int32_t job, parallel::JobControl& control) {
            const std::size_t begin = static_cast<std::size_t>(job) * kSpheresPerJob;
            const std::size_t end = std::min(count, begin + kSpheresPerJob);
            std::array<SphereEfficiencies, kSpheresPerStopTest> part;
            for (std::size_t from = begin; from < end; from += kSpheresPerStopTest) {
                // (Stop before a job's first spheres is the runner's own test.)
                if (from > begin && control.stopRequested())
                    break;
                const std::size_t n = std::min(kSpheresPerStopTest, end - from);
                mie::sphereEfficienciesOfMany(x.size() == 1 ? x : x.subspan(from, n),
                                              m.size() == 1 ? m : m.subspan(from, n), std::span(part).first(n));
                for (std::size_t k = 0; k < n; ++k) {
                    const SphereEfficiencies& e = part[k];
                    const std::size_t i = from + k;
                    if (e.withinLimit) {
                        out.qext[i] = e.qext;
                        out.qsca[i] = e.qsca;
                        out.qabs[i] = e.qabs;
                        out.qback[i] = e.qback;
                        out.g[i] = e.g;
                    } else {
                        Refuse(out, i);
                        ++refused[static_cast<std::size_t>(job)];
                    }
                }
                ends[static_cast<std::size_t>(job)] = from + n;
            }
            done.fetch_add(ends[static_cast<std::size_t>(job)] > begin ? ends[static_cast<std::size_t>(job)] - begin : 0,
                           std::memory_order_relaxed);
        },
        options.stopRequested,
        [&](std::int32_t, std::int32_t) {
            if (options.progress)
                options.progress(done.load(std::memory_order_relaxed), count);
        },
        threads);
    // The spheres of the jobs that were stopped or never begun.
    for (std::size_t job = 0; job < jobs; ++job) {
        const std::size_t begin = std::max(ends[job], job * kSpheresPerJob);
        const std::size_t end = std::min(count, (job + 1) * kSpheresPerJob);
        if (begin < end)
            outcome.stopped = true;
        for (std::size_t i = begin; i < end; ++i)
            Refuse(out, i);
        outcome.refused += refused[job];
    }
    outcome.stopped = outcome.stopped || run.stopped;
    return outcome;
}

} // namespace mie
