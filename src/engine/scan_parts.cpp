/*
 * Lets the scans share their per-point work: a request is narrowed to one point, runs of points go
 * through the workers, and the result columns are opened for the values. A scan runs its points
 * first, counts how many finished before the first gap, then opens the columns and fills them in
 * point order. The workers share just the counter of completed points here.
 */
#include "engine/scan_parts.h"

#include <algorithm>

#include <atomic>

#include "numeric/vector_state.h"
#include "parallel/jobs.h"

namespace engine {

RunRequest beamPointRequest(const RunRequest& r, const control::XScanPoint& p)
{
    RunRequest one = r;
    // The request's lists can hold an entry for each wavelength of the scan; cut to one entry,
    // their first is this point's.
    one.light.wavelengths = {p.wavelength};
    one.light.spectrum = {};
    one.sphere.index = {ComplexIndex{p.refractReal, p.refractImag}};
    one.sphere.medium = {p.refractMedium};
    one.sphere.radius = p.radius;
    one.distribution = {};
    one.distributionScale = {};
    one.threads = 1;
    return one;
}

bool pointRunsOnWorkers(const std::vector<std::int32_t>& runs, std::int32_t count, int threads, Progress& progress,
                        const std::function<bool(std::int32_t, parallel::JobControl&)>& point)
{
    std::atomic<std::int32_t> done{0};
    // The list holds boundaries, one more than the jobs: {0, 4, 9} gives two jobs, points 0 to 3
    // and 4 to 8.
    return parallel::runJobs(
               static_cast<std::int32_t>(runs.size()) - 1,
               [&](std::int32_t job, parallel::JobControl& control) {
                   const std::int32_t begin = runs[static_cast<std::size_t>(job)];
                   const std::int32_t end = runs[static_cast<std::size_t>(job) + 1];
                   for (std::int32_t i = begin; i < end; ++i) {
                       // A run's first point is not tested here, so it reaches the callback, which
                       // can see Stop through the control it is given.
                       if (i > begin && control.stopRequested())
                           return;
                       // Each point's series starts with the upper vector state clear.
                       ClearUpperVectorState();
                       if (!point(i, control))
                           return;
                       // Relaxed order is enough, as the count feeds the progress fraction alone
                       // and publishes no results.
                       done.fetch_add(1, std::memory_order_relaxed);
                   }
               },
               [&progress] { return progress.stopRequested(); },
               [&](std::int32_t, std::int32_t) {
                   progress.fraction(static_cast<double>(done.load(std::memory_order_relaxed)) / count);
               },
               threads)
        .stopped;
}

void zeroColumns(ScanColumns& c, std::size_t size)
{
    for (auto* v : {&c.x, &c.perp, &c.para, &c.unpol, &c.plotPerp, &c.plotPara, &c.plotUnpol})
        v->assign(size, 0.0);
    c.s1.assign(size, {});
    c.s2.assign(size, {});
}

void openColumns(ScanColumns& c, const control::ScanPoints& points, std::int32_t finished,
                 const std::optional<control::AngleGridFit>& grid, std::int32_t angleTop)
{
    c.first = points.first;
    c.last = points.last;
    // An index, not a count: first 1 with 3 finished gives 3, and none finished gives first - 1,
    // so a loop from first to complete runs no pass.
    c.complete = points.first + finished - 1;
    if (grid) {
        c.angleCount = grid->angleCount;
        c.fixedAngleIndex = grid->fixedAngleIndex;
    }
    // Columns are indexed by point number, hence the extra entry: last 20 with angleTop 90 gives
    // 91. Earlier contents are wiped, so open before storing values.
    zeroColumns(c, static_cast<std::size_t>(std::max({points.last, 0, angleTop})) + 1);
}

} // namespace engine
