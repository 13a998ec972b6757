#include "engine/coated_convergence.h"

#include <algorithm>
#include <cmath>

#include "scattering/layered/coated_sphere.h"

namespace engine {

Series coatedConvergence(const RunRequest& r, std::int32_t angleCount, std::int32_t first, std::int32_t last,
                         RunResult& out, Progress& progress)
{
    const double medium = r.sphere.medium.front();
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
        progress.fraction(static_cast<double>(n) / std::max(terms, 1));
        return !progress.stopRequested();
    };
    layered::CoatedSphereResult s = layered::SumCoatedSphere(in, TermHook::Of(order));
    if (coatedRefused(s.status, out))
        return Series::Refused;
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
