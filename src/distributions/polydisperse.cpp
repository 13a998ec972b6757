#include "distributions/polydisperse.h"

#include "numeric/constants.h"

namespace distributions {

using kinds::GraphFamily;

bool formsPolydisperseGraph(GraphFamily family, int graphSubtype)
{
    switch (family) {
    case GraphFamily::Angle: return graphSubtype != 5 && graphSubtype != 6;
    case GraphFamily::Wavelength: return graphSubtype == 1;
    case GraphFamily::Radius:
    case GraphFamily::RefractiveIndex:
    case GraphFamily::EfficiencyRadius:
    case GraphFamily::Asymmetry:
    case GraphFamily::Albedo: return true;
    case GraphFamily::EfficiencyWavelength: return graphSubtype != 13;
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
    const int s = graphSubtype;
    if (s == 2 || s == 4 || s == 6) {
        const double area = nominalRadius * kPi * nominalRadius;
        v.perp = area * r.qext * 1e-12;
        v.para = area * r.qsca * 1e-12;
        v.unpol = v.perp - v.para;
    } else if (s >= 7 && s <= 9) {
        v.perp = r.qback;
    } else if (s >= 10 && s <= 12) {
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
