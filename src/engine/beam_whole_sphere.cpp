/*
 * Decides when a phase function needs a norm apart from the angles shown, and forms that norm from
 * amplitudes summed again over 0 to 180 degrees. The single-drop sum takes its amplitudes from a
 * callback, so it does not depend on how they are formed; the request-level function supplies the
 * beam's sums, once for a lone drop or once per sample of a size distribution, whose norms are
 * then averaged by weight.
 */
#include "engine/beam_whole_sphere.h"

#include "control/angle_results.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "settings/kinds_rows.h"

namespace engine {

bool normsOverWholeSphere(const RunRequest& r)
{
    return r.light.shaped() && kinds::curvesOf(r.graph) == kinds::Curves::PhaseFunction &&
           r.light.beam.map == Light::Beam::Map::None;
}

bool planeWaveNormApart(const RunRequest& r, const AngleGrid& g)
{
    return !r.light.shaped() && kinds::curvesOf(r.graph) == kinds::Curves::PhaseFunction &&
           (g.firstComputed > 1 || g.lastComputed < 2 * g.angleCount - 1);
}

Series wholeSphereNorm(const RunRequest& r, bool amplitude,
                       const std::function<Series(const RunRequest&, AngleGrid&)>& amplitudes, double& norm)
{
    // Cleared first, so a refused or stopped series leaves 0 here, not a stale norm.
    norm = 0;
    RunRequest whole = r;
    whole.angles.min = 0;
    whole.angles.max = 180;
    AngleGrid g = angleGridOf(whole);
    // Grid indices count from 1: with an angleCount of 91, index 1 is 0 degrees, 91 is 90 and 181
    // is 180, a step of 1 degree.
    const std::int32_t last = 2 * g.angleCount - 1;
    g.firstComputed = 1;
    g.lastComputed = last;
    const Series done = amplitudes(whole, g);
    if (done != Series::Complete)
        return done;
    // Slot 0 is unused, hence the 1 taken off; empty amplitudes give -1 and the loop below does
    // not run.
    const auto points = static_cast<std::int32_t>(std::min(g.s1.size(), g.s2.size())) - 1;
    std::vector<double> unpol(static_cast<std::size_t>(last) + 1, 0.0);
    for (std::int32_t j = 1; j <= std::min(last, points); ++j)
        unpol[static_cast<std::size_t>(j)] = control::angleValues(g.s1[j], g.s2[j], amplitude, false).unpol;
    norm = control::phaseFunctionNorm(unpol, last, kHalfPi / (g.angleCount - 1));
    return Series::Complete;
}

double meanNorm(const RunRequest& r, const std::vector<double>& norms)
{
    double norm = 0;
    for (std::size_t i = 0; i < norms.size() && i < r.distribution.samples.size(); ++i)
        norm += r.distribution.samples[i].weight * norms[i];
    return norm / r.distribution.divisor;
}

Series wholeSphereNormOf(const RunRequest& r, Progress& progress, double& norm)
{
    norm = 0;
    // Wavelengths, medium and index must each hold an entry, and the medium's index must not be
    // zero.
    const double lambda = r.light.wavelengths.front(), medium = r.sphere.medium.front();
    const ComplexIndex index = r.sphere.index.front();
    const std::complex<double> m(index.n / medium, index.k / medium);
    auto normOf = [&](const RunRequest& one, double radius, bool amplitude, double& out) {
        RunResult facts;
        const double x = sizeParameterFor(radius, lambda, medium);
        return wholeSphereNorm(one, amplitude, [&](const RunRequest& w, AngleGrid& g) {
            return beamAmplitudes(w, x, m, g, facts, progress);
        }, out);
    };
    if (r.distribution.samples.empty())
        return normOf(r, r.sphere.radius, r.curves.amplitude, norm);
    RunRequest one = r;
    one.threads = 1;
    one.distribution.samples.clear();
    std::vector<double> norms(r.distribution.samples.size(), 0.0);
    // A sample's size enters only through its size parameter, as the copied request keeps its own
    // radius. Intensities are taken here even where the request asks for moduli.
    for (std::size_t i = 0; i < norms.size(); ++i)
        if (const Series s = normOf(one, r.distribution.samples[i].radius, false, norms[i]); s != Series::Complete)
            return s;
    norm = meanNorm(r, norms);
    return Series::Complete;
}

} // namespace engine
