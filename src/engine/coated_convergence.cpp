/*
 * Prepares coated-sphere series inputs for single scan points and runs the term-by-term
 * convergence sum for one request. The two point helpers chain: the layers from the first feed the
 * second, which adds the angle window. The convergence run checks the medium, fills the grid,
 * builds its input from that grid, sums, and then sorts the outcome into refused, stopped or
 * complete.
 */
#include "engine/coated_convergence.h"

#include <algorithm>
#include <cmath>

#include "scattering/layered/coated_sphere.h"
#include "settings/coated_values.h"

namespace engine {

layered::CoatedLayers coatedPointLayers(const RunRequest& r, std::optional<double> following, std::size_t k)
{
    const double r1 = r.layers.radii.front(), r2 = r.layers.radii.back();
    const layered::CoatedRadii radii =
        following ? layered::radiiFollowing(r.layers.variation, r1, r2, *following) : layered::CoatedRadii{r1, r2};
    // A lone wavelength serves every point, so k = 7 still reads entry 0; otherwise k must be
    // below the length of both index lists and the medium list.
    const std::size_t w = r.light.wavelengths.size() == 1 ? 0 : k;
    const ComplexIndex core = r.layers.index[0][w], coating = r.layers.index[1][w];
    return {radii.core, radii.mantle, core.n, core.k, coating.n, coating.k, r.sphere.medium[w]};
}

layered::CoatedSphereInput coatedPointInput(const RunRequest& r, const control::XScanPoint& p,
                                            const layered::CoatedLayers& layers, std::int32_t angleCount,
                                            const control::PointAngles& a)
{
    layered::CoatedSphereInput in = coatedInputOf(r, layers, p.wavelength);
    // An angleCount of 91 gives 181; a count of 0 would give -1, which the clamp raises to 0.
    in.lastIndex = std::max(2 * angleCount - 1, 0);
    in.first = a.first;
    in.last = a.last;
    in.fixedAngle = true;
    in.angle = r.scan.angle;
    return in;
}

Series coatedConvergence(const RunRequest& r, std::int32_t angleCount, std::int32_t first, std::int32_t last,
                         RunResult& out, Progress& progress)
{
    const double medium = r.sphere.medium.front();
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(medium > 0) || !std::isfinite(medium)) {
        out = refused(std::move(out), "The refractive index of the medium must not be 0", "Refractive index error",
                      "lambda");
        return Series::Refused;
    }
    AngleGrid& g = out.angles;
    g.angleCount = angleCount;
    g.anglePoints = 2.0 * angleCount - 1;
    g.firstPoint = g.firstComputed = first;
    g.lastPoint = g.lastComputed = last;
    // coatedInput reads the count and computed window from g, so those must be set first.
    layered::CoatedSphereInput in = coatedInput(r, g);
    // Every index of the window lies at the graph's angle, as the window's series has it.
    in.angleStep = 0;
    in.fixedAngle = true;
    in.angle = r.scan.angle;
    in.convergence = true;
    out.series.sizeParameter = in.y;
    const std::int32_t terms = layered::CoatedTermCount(in);
    out.series.termCount = terms;
    progress.stage("Coated sphere");
    auto order = [&progress, terms](std::int32_t n) {
        // The floor of 1 keeps a term count of 0 from dividing by zero.
        progress.fraction(static_cast<double>(n) / std::max(terms, 1));
        return !progress.stopRequested();
    };
    layered::CoatedSphereResult s = layered::SumCoatedSphere(in, TermHook::Of(order));
    if (coatedRefused(s.status, out))
        return Series::Refused;
    // Moved before the stop check, so a stopped run keeps its amplitudes but gets no efficiencies
    // or convergence tracks.
    g.s1 = std::move(s.s1);
    g.s2 = std::move(s.s2);
    if (s.status == layered::CoatedStatus::Stopped) {
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        return Series::Stopped;
    }
    if (!s.finite) {
        out = refused(std::move(out), "This ray path has no finite terms for this coated sphere", "Error", "coated");
        return Series::Refused;
    }
    out.efficiencies = {s.qext, s.qsca, s.qabs, s.qback, s.g};
    out.series.lastTerm = s.termCount;
    out.convergence = {std::move(s.trackPerp), std::move(s.trackPara)};
    return Series::Complete;
}

} // namespace engine
