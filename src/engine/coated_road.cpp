// The angle graphs of a coated sphere: the whole series of a core in one coating, in a medium,
// or the Debye terms of a ray path, over the grid's window of angles, a run of angles to a job.
#include "engine/roads.h"
#include "engine/coated_convergence.h"

#include <algorithm>
#include <cmath>

#include "parallel/jobs.h"
#include "scattering/layered/coated_sphere.h"

namespace engine {

namespace {

// The angles a job sums: a fixed count, whatever the number of threads, in whole groups of the
// vector units' width from the window's first index, so that each angle meets the same arithmetic
// as in one sum over the whole window. Each job forms the coefficients anew, which costs less than
// the sums of a few angles.
constexpr std::int32_t kCoatedAnglesPerJob = 64;

} // namespace

bool coatedRefused(layered::CoatedStatus status, RunResult& out)
{
    switch (status) {
    case layered::CoatedStatus::TooManyTerms:
        out = refused(std::move(out), "Reduce radius or increase wavelength", "Error", "radius");
        return true;
    case layered::CoatedStatus::RealOnly:
        out = refused(std::move(out),
                      "Debye ray paths of a coated sphere are formed for real indices only: set the imaginary parts "
                      "of core and coating to 0, or clear \"Debye?\"",
                      "Input error", "coated");
        return true;
    case layered::CoatedStatus::Refused:
        out = refused(std::move(out), "The refractive indices of the core and of the coating must be greater than 0",
                      "Input error", "coated");
        return true;
    default:
        return false;
    }
}

layered::CoatedSphereInput coatedInputOf(const RunRequest& r, const layered::CoatedLayers& layers, double lambda)
{
    layered::CoatedSphereInput in = layered::CoatedInMedium(layers, lambda);
    in.recursion = r.layers.recursion;
    if (r.layers.debyePaths) {
        in.series = r.layers.series;
        in.label = r.layers.label;
        in.p = r.layers.p;
        in.q = r.layers.q;
        in.paths = r.layers.paths;
    }
    return in;
}

layered::CoatedSphereInput coatedInput(const RunRequest& r, const AngleGrid& g)
{
    const layered::CoatedLayers layers{r.layers.radii.front(),       r.layers.radii.back(),
                                       r.layers.index[0].front().n,  r.layers.index[0].front().k,
                                       r.layers.index[1].front().n,  r.layers.index[1].front().k,
                                       r.sphere.medium.front()};
    layered::CoatedSphereInput in = coatedInputOf(r, layers, r.light.wavelengths.front());
    in.lastIndex = std::max(2 * g.angleCount - 1, 0);
    in.first = g.firstComputed;
    in.last = g.lastComputed;
    in.angleStep = g.step;
    return in;
}

Series coatedAmplitudes(const RunRequest& r, AngleGrid& g, RunResult& out, Progress& progress)
{
    const double medium = r.sphere.medium.front();
    if (!(medium > 0) || !std::isfinite(medium)) {
        out = refused(std::move(out), "The refractive index of the medium must not be 0", "Refractive index error",
                      "lambda");
        return Series::Refused;
    }
    const layered::CoatedSphereInput whole = coatedInput(r, g);
    out.series.sizeParameter = whole.y;
    out.series.termCount = layered::CoatedTermCount(whole);
    if (!layered::CoatedSeriesFits(whole)) {
        out = refused(std::move(out), "Reduce radius or increase wavelength", "Error", "radius");
        return Series::Refused;
    }

    const std::int32_t first = std::max(whole.first, 0), last = std::min(whole.last, whole.lastIndex);
    const std::int32_t jobs = last >= first ? (last - first) / kCoatedAnglesPerJob + 1 : 1;
    std::vector<layered::CoatedSphereResult> parts(static_cast<std::size_t>(jobs));
    progress.stage("Coated sphere");
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    const bool stopped = parallel::runJobs(
        jobs,
        [&](std::int32_t job, parallel::JobControl& control) {
            layered::CoatedSphereInput in = whole;
            in.first = first + job * kCoatedAnglesPerJob;
            in.last = std::min(in.first + kCoatedAnglesPerJob - 1, last);
            // (Each job holds its own angles alone: the grid's every index in each of some
            // thousands of jobs was gigabytes on a fine grid.)
            in.windowOnly = true;
            parts[static_cast<std::size_t>(job)] = layered::SumCoatedSphere(in, TermHook::Of(control));
        },
        [&progress] { return progress.stopRequested(); },
        [&progress](std::int32_t done, std::int32_t count) { progress.fraction(static_cast<double>(done) / count); },
        threads).stopped;

    const layered::CoatedSphereResult& head = parts.front();
    if (coatedRefused(head.status, out))
        return Series::Refused;
    g.s1.assign(static_cast<std::size_t>(whole.lastIndex) + 1, {0, 0});
    g.s2 = g.s1;
    bool finite = true, complete = !stopped;
    for (std::int32_t job = 0; job < jobs; ++job) {
        const layered::CoatedSphereResult& p = parts[static_cast<std::size_t>(job)];
        complete = complete && p.status == layered::CoatedStatus::Complete && !p.s1.empty();
        finite = finite && p.finite;
        const std::int32_t lo = first + job * kCoatedAnglesPerJob;
        for (std::int32_t j = lo; j <= std::min(lo + kCoatedAnglesPerJob - 1, last) &&
                                  j - lo < static_cast<std::int32_t>(p.s1.size());
             ++j) {
            g.s1[static_cast<std::size_t>(j)] = p.s1[static_cast<std::size_t>(j - lo)];
            g.s2[static_cast<std::size_t>(j)] = p.s2[static_cast<std::size_t>(j - lo)];
        }
    }
    if (!complete)
        return Series::Stopped;
    if (!finite) {
        out = refused(std::move(out), "This ray path has no finite terms for this coated sphere", "Error", "coated");
        return Series::Refused;
    }
    out.efficiencies = {head.qext, head.qsca, head.qabs, head.qback, head.g};
    out.series.lastTerm = head.termCount;
    return Series::Complete;
}

} // namespace engine
