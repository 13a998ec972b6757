#include "control/road_of.h"

#include "settings/kinds_rows.h"

using kinds::GraphFamily;

namespace control {

Road roadOf(kinds::GraphFamily graphType, int graphSubtype)
{
    const auto gt = graphType;
    const auto graph = kinds::graphOf(gt, static_cast<std::int16_t>(graphSubtype));
    if (kinds::curvesOf(graph) == kinds::Curves::Contour)
        return Road::Contour;
    if (kinds::computedOnAngleGrid(gt))
        return Road::Angle;
    if (kinds::isImpulseResponse(gt) || kinds::isMap(gt))
        return Road::Map;
    if (kinds::isVolume(gt))
        return Road::Volume;
    // The Debye analysis, of the family against wavelength, scans nothing: a table of its own.
    if (graph && kinds::scannedOf(*graph) == kinds::Scanned::None)
        return Road::DebyeAnalysis;
    return Road::XScan;
}

bool methodHasRoutine(kinds::Method method) { return kinds::rowOf(method).oneWavelength; }

} // namespace control
