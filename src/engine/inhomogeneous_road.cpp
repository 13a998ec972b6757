// The angle graphs of the inhomogeneous sphere: its coefficients order by order, then the angle
// sums over the grid's window on the workers, a run of angles to a job; its efficiencies from the
// coefficients.
#include "engine/roads.h"

#include <algorithm>
#include <cmath>

#include "parallel/jobs.h"
#include "scattering/layered/inhomogeneous_sphere.h"
#include "scattering/layered/order_efficiencies.h"

namespace engine {

namespace {

// The angles a job sums: a fixed count from the window's first index, whatever the number of
// threads, in whole groups of the vector units' width, so that each angle meets the same
// arithmetic as in one sum over the whole window.
constexpr std::int32_t kInhomogeneousAnglesPerJob = 64;

// Whether the layers are the series' own: N of equal thickness (the outer radius of layer j is j/N
// of the sphere's, to the rounding of that product) with real indices.
const char* unfitLayers(const Layers& l)
{
    const std::size_t n = l.radii.size();
    const double outer = l.radii.back();
    for (std::size_t j = 0; j < n; ++j) {
        const double expected = outer * static_cast<double>(j + 1) / static_cast<double>(n);
        if (!(std::abs(l.radii[j] - expected) <= 1e-12 * outer))
            return "The layers of an inhomogeneous sphere must all have the same thickness";
        if (l.index[j].front().k != 0)
            return "The layers of an inhomogeneous sphere must have real refractive indices";
    }
    return nullptr;
}

} // namespace

layered::InhomogeneousInput inhomogeneousInput(const RunRequest& r, const AngleGrid& g)
{
    layered::InhomogeneousInput in;
    in.radius = r.layers.radii.back();
    in.wavelength = r.light.wavelengths.front();
    for (const auto& layer : r.layers.index)
        in.layers.push_back(layer.front().n);
    in.code = r.layers.code;
    in.lastIndex = std::max(2 * g.angleCount - 1, 0);
    in.first = g.firstComputed;
    in.last = g.lastComputed;
    // The window's quarter turn over its angle count, to the same digits.
    in.angleStep = g.angleCount > 1 ? 1.570796326794895 / (g.angleCount - 1) : 0;
    return in;
}

Series inhomogeneousAmplitudes(const RunRequest& r, AngleGrid& g, RunResult& out, Progress& progress)
{
    if (!layered::IsLayerCount(static_cast<std::int64_t>(r.layers.radii.size()))) {
        out = refused(std::move(out), "The number of layers must be a power of 2 from 2 to 8192", "Input error",
                      "inhomogeneous.layers");
        return Series::Refused;
    }
    if (const char* why = unfitLayers(r.layers)) {
        out = refused(std::move(out), why, "Input error", "layers");
        return Series::Refused;
    }
    const layered::InhomogeneousInput in = inhomogeneousInput(r, g);
    const layered::InhomLength length = layered::InhomogeneousLength(in);
    progress.stage("Inhomogeneous sphere");
    const double terms = std::max(length.termCount, 1);
    auto order = [&progress, terms](std::int32_t n) {
        progress.fraction(n / terms);
        return !progress.stopRequested();
    };
    layered::InhomogeneousResult c = layered::InhomogeneousCoefficients(in, TermHook::Of(order));
    out.series.sizeParameter = c.x;
    out.series.termCount = c.termCount;
    out.series.lastTerm = c.formed;
    switch (c.status) {
    case layered::InhomStatus::BadLayers:
    case layered::InhomStatus::BadIndex:
        out = refused(std::move(out), "Every layer of the sphere must have a refractive index greater than 0",
                      "Input error", "inhomogeneous");
        return Series::Refused;
    case layered::InhomStatus::TooManyTerms:
        out = refused(std::move(out), "Reduce radius, increase wavelength or use fewer layers", "Error", "radius");
        return Series::Refused;
    case layered::InhomStatus::Stopped:
        return Series::Stopped;
    default:
        break;
    }

    g.s1.assign(static_cast<std::size_t>(in.lastIndex) + 1, {0, 0});
    g.s2 = g.s1;
    const std::int32_t first = std::max(in.first, 0), last = std::min(in.last, in.lastIndex);
    if (c.formed == 0 || last < first)
        return Series::Complete;  // a sphere of no size scatters nothing
    const std::int32_t jobs = (last - first) / kInhomogeneousAnglesPerJob + 1;
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    const bool stopped = parallel::runJobs(
        jobs,
        [&](std::int32_t job, parallel::JobControl&) {
            const std::int32_t lo = first + job * kInhomogeneousAnglesPerJob;
            layered::InhomogeneousAngles(in, c, lo, std::min(lo + kInhomogeneousAnglesPerJob - 1, last), g.s1, g.s2);
        },
        [&progress] { return progress.stopRequested(); }, {}, threads).stopped;
    if (stopped)
        return Series::Stopped;
    // Real indices absorb nothing: what the sphere takes from the beam it scatters.
    const layered::OrderEfficiencies q =
        layered::EfficienciesOfOrders(c.an, c.bn, c.formed, c.x, layered::ExtinctionSum(c.an, c.bn, c.formed));
    out.efficiencies = {q.qext, q.qext, 0, q.qback, q.g};
    return Series::Complete;
}

} // namespace engine
