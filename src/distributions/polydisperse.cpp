#include "distributions/polydisperse.h"

#include "numeric/constants.h"

namespace distributions {

bool formsPolydisperseGraph(int graphType, int graphSubtype)
{
    switch (graphType) {
    case 1: return graphSubtype != 5 && graphSubtype != 6;
    case 10: return graphSubtype == 1;
    case 11:
    case 12:
    case 14:
    case 16:
    case 17: return true;
    case 15: return graphSubtype != 13;
    default: return false;
    }
}

std::optional<PointValues> samplePointValues(int graphType, int graphSubtype, const SampleResult& r,
                                             double nominalRadius)
{
    if (graphType == 1 || !formsPolydisperseGraph(graphType, graphSubtype))
        return std::nullopt;
    PointValues v;
    switch (graphType) {
    case 10:
    case 11:
    case 12:
        v.perp = r.perpSquared;
        v.para = r.paraSquared;
        v.unpol = (v.perp + v.para) / 2;
        return v;
    case 16:
        v.perp = r.asymmetry;
        return v;
    case 17:
        v.perp = r.qext != 0 ? r.qsca / r.qext : 0;
        return v;
    default:
        break;
    }
    // Efficiencies and cross sections against radius, size, diameter (14) or wavelength (15).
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

bool scaledByWaveNumber(int graphType) { return graphType >= 10 && graphType <= 12; }

} // namespace distributions
