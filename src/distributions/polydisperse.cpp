#include "distributions/polydisperse.h"

#include "numeric/constants.h"
#include "settings/kinds_rows.h"

namespace distributions {

using kinds::Efficiency;
using kinds::Graph;
using kinds::GraphFamily;

bool formsPolydisperseGraph(GraphFamily family, int graphSubtype)
{
    const auto graph = kinds::graphOf(family, static_cast<std::int16_t>(graphSubtype));
    switch (family) {
    case GraphFamily::Angle: return !kinds::isOneOf(graph, {Graph::Contour2Angle, Graph::ScatteringMatrix});
    case GraphFamily::Wavelength: return graph == Graph::IntensityWavelength;
    case GraphFamily::Radius:
    case GraphFamily::RefractiveIndex:
    case GraphFamily::EfficiencyRadius:
    case GraphFamily::Asymmetry:
    case GraphFamily::Albedo: return true;
    case GraphFamily::EfficiencyWavelength: return graph != Graph::QImpulseResponse;
    default: return false;
    }
}

std::optional<PointValues> samplePointValues(GraphFamily family, int graphSubtype, const SampleResult& r,
                                             double nominalRadius)
{
    if (family == GraphFamily::Angle || !formsPolydisperseGraph(family, graphSubtype))
        return std::nullopt;
    PointValues v;
    switch (family) {
    case GraphFamily::Wavelength:
    case GraphFamily::Radius:
    case GraphFamily::RefractiveIndex:
        v.perp = r.perpSquared;
        v.para = r.paraSquared;
        v.unpol = (v.perp + v.para) / 2;
        return v;
    case GraphFamily::Asymmetry: v.perp = r.asymmetry; return v;
    case GraphFamily::Albedo: v.perp = r.qext != 0 ? r.qsca / r.qext : 0; return v;
    default:
        break;
    }
    // Efficiencies and cross sections against size or wavelength.
    const Efficiency efficiency = kinds::efficiencyOf(family, static_cast<std::int16_t>(graphSubtype));
    if (efficiency == Efficiency::C) {
        const double area = nominalRadius * kPi * nominalRadius;
        v.perp = area * r.qext * 1e-12;
        v.para = area * r.qsca * 1e-12;
        v.unpol = v.perp - v.para;
    } else if (efficiency == Efficiency::Qback) {
        v.perp = r.qback;
    } else if (efficiency == Efficiency::Qradar) {
        v.perp = r.qback * 4 * kPi;
    } else {
        v.perp = r.qext;
        v.para = r.qsca;
        v.unpol = r.qext - r.qsca;
    }
    return v;
}

bool scaledByWaveNumber(GraphFamily family)
{
    return family == GraphFamily::Wavelength || family == GraphFamily::Radius || family == GraphFamily::RefractiveIndex;
}

} // namespace distributions
