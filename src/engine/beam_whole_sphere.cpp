#include "engine/beam_whole_sphere.h"

#include "control/angle_results.h"
#include "numeric/constants.h"
#include "settings/kinds_rows.h"

namespace engine {

bool normsOverWholeSphere(const RunRequest& r)
{
    return r.light.shaped() && kinds::curvesOf(r.graph) == kinds::Curves::PhaseFunction &&
           r.light.beam.map == Light::Beam::Map::None;
}

Series wholeSphereNorm(const RunRequest& r, bool amplitude,
                       const std::function<Series(const RunRequest&, AngleGrid&)>& amplitudes, double& norm)
{
    norm = 0;
    RunRequest whole = r;
    whole.angles.min = 0;
    whole.angles.max = 180;
    AngleGrid g = angleGridOf(whole);
    const std::int32_t last = 2 * g.angleCount - 1;
    g.firstComputed = 1;
    g.lastComputed = last;
    const Series done = amplitudes(whole, g);
    if (done != Series::Complete)
        return done;
    const auto points = static_cast<std::int32_t>(std::min(g.s1.size(), g.s2.size())) - 1;
    std::vector<double> unpol(static_cast<std::size_t>(last) + 1, 0.0);
    for (std::int32_t j = 1; j <= std::min(last, points); ++j)
        unpol[static_cast<std::size_t>(j)] = control::angleValues(g.s1[j], g.s2[j], amplitude, false).unpol;
    norm = control::phaseFunctionNorm(unpol, last, kHalfPi / (g.angleCount - 1));
    return Series::Complete;
}

} // namespace engine
