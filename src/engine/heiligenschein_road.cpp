// The Heiligenschein's bins over the grid's window: the model of a drop before a sloped reflecting
// surface, called with the inputs and over the angles the window's routine has always given it,
// so that the numbers are the same bits. The model runs on the run's thread (it traces its rays
// in order and adds each spot's light into the bins as it goes): the same bits for any thread
// count.
#include <algorithm>

#include "engine/roads.h"

namespace engine {

Series heiligenscheinAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                                Progress& progress)
{
    const HeiligenscheinModel& h = r.heiligenschein;
    models::HeiligenscheinInput in;
    in.x = x;
    in.m = m.real();
    in.gap = h.gap;
    in.slope = h.slope;
    in.step = g.step;
    in.reflection = h.reflection;
    in.zones = h.zones;
    in.n = h.intervals;
    in.beamWidth = h.beamWidth;
    in.first = g.firstComputed;
    in.last = g.lastComputed;
    in.firstPointIndex = g.firstPoint;
    in.xMin = r.angles.min;
    out.series.efficiencies = false;
    if (const auto problem = models::diffuseSettingsProblem(in.reflection, in.n, in.beamWidth, in.last)) {
        out = refused(std::move(out), *problem, "Input error", "heiligenschein");
        return Series::Refused;
    }

    // The bins reach up to 100 points past the range shown: past the grid of 0 .. 180 degrees.
    const auto size = static_cast<std::size_t>(
        std::max({2.0 * g.angleCount, g.anglePoints + 1, static_cast<double>(std::max(in.last, 0)) + 1}));
    std::vector<double> s1(size, 0.0), s2(size, 0.0);
    progress.stage("Heiligenschein");
    // The model asks once per angle (specular reflection) or per spot of the fan (diffuse).
    const double total = std::max(1.0, h.reflection == models::Reflection::Specular
                                           ? static_cast<double>(in.last - std::max(in.first, 0) + 1)
                                           : h.intervals - 2);
    double done = 0;
    models::HeiligenscheinResult model = models::heiligenschein(in, s1, s2, [&] {
        progress.fraction(std::min(done++ / total, 1.0));
        return !progress.stopRequested();
    });
    g.s1.assign(size, {});
    g.s2.assign(size, {});
    for (std::size_t j = 0; j < size; ++j) {
        g.s1[j] = {s1[j], 0.0};
        g.s2[j] = {s2[j], 0.0};
    }
    const bool stopped = model.stopped;
    out.heiligenschein = std::move(model);
    return stopped ? Series::Stopped : Series::Complete;
}

} // namespace engine
