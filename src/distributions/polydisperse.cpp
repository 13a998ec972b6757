/*
 * Turns one sample's calculation results into the values that a polydisperse run adds up at one
 * point of a graph against another variable. The run adds them with the sample's weight; the
 * division by the divisor and, where scaledByWaveNumber holds, by the squared wave number comes
 * after the last sample.
 */
#include "distributions/polydisperse.h"
#include "scattering/mie/efficiencies.h"

#include "numeric/constants.h"
#include "settings/kinds_rows.h"

namespace distributions {

using kinds::Efficiency;
using kinds::GraphFamily;

bool formsPolydisperseGraph(GraphFamily family, int graphSubtype)
{
    const auto graph = kinds::graphOrFirst(family, static_cast<std::int16_t>(graphSubtype));
    return graph && kinds::averagedOverSizes(*graph);
}

std::optional<PointValues> samplePointValues(GraphFamily family, int graphSubtype, const SampleResult& r,
                                             double sampleRadius)
{
    // Passing this test also proves that the same lookup in the switch below finds a graph, so its
    // result can be dereferenced there without another check.
    if (kinds::isAngleGraph(family) || !formsPolydisperseGraph(family, graphSubtype))
        return std::nullopt;
    PointValues v;
    // What the curve shows: the intensities, the asymmetry, the albedo, or else an efficiency.
    switch (kinds::axesOf(*kinds::graphOrFirst(family, static_cast<std::int16_t>(graphSubtype))).y) {
    case kinds::YTitle::Intensity:
        v.perp = r.perpSquared;
        v.para = r.paraSquared;
        v.unpol = (v.perp + v.para) / 2;
        return v;
    case kinds::YTitle::Asymmetry: v.perp = r.asymmetry; return v;
    case kinds::YTitle::Albedo: v.perp = r.qext != 0 ? r.qsca / r.qext : 0; return v;
    default:
        break;
    }
    // Efficiencies and cross sections against size or wavelength.
    const Efficiency efficiency = kinds::efficiencyOf(family, static_cast<std::int16_t>(graphSubtype));
    if (efficiency == Efficiency::C) {
        // With the radius in micrometres, 1e-12 brings the area to square metres: radius 2 and
        // qext 3 give 12.57 * 3 * 1e-12, about 3.77e-11.
        const double area = sampleRadius * kPi * sampleRadius;
        v.perp = area * r.qext * 1e-12;
        v.para = area * r.qsca * 1e-12;
        v.unpol = v.perp - v.para;
    } else if (efficiency == Efficiency::Qback) {
        // One curve only: para and unpol keep their initial 0.
        v.perp = r.qback;
    } else if (efficiency == Efficiency::Qradar) {
        v.perp = mie::radarEfficiency(r.qback);
    } else {
        v.perp = r.qext;
        v.para = r.qsca;
        v.unpol = r.qext - r.qsca;
    }
    return v;
}

bool scaledByWaveNumber(GraphFamily family)
{
    return kinds::intensityAtFixedAngle(family);
}

} // namespace distributions
