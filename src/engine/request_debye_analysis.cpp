// The request of the Debye analysis: the sphere and light of its dialog, the radius box's size
// parameter and the angle box's angle, the Debye series' partial waves and recursion.
#include "engine/request_of.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"

namespace engine {

void debyeAnalysisOf(const settings::Settings& s, RunRequest& r)
{
    if (r.graph != kinds::Graph::DebyeAnalysis)
        return;
    const settings::DebyeAnalysisValues& v = s.debyeAnalysis;
    const double lambda = textValue(v.wavelength) / 1000;
    r.light.wavelengths = {lambda};
    // The dialog's index is the sphere's relative to the medium around it.
    r.sphere.index = {{textValue(v.indexReal), textValue(v.indexImag)}};
    r.sphere.medium = {1.0};
    DebyeAnalysisRange& a = r.debyeAnalysis;
    a.sizeParameter = textValue(s.window.radius);
    a.angle = textValue(s.window.angle);
    a.lowest = textValue(v.lowestOrder);
    a.highest = textValue(v.highestOrder);
    r.sphere.radius = radiusForSizeParameter(a.sizeParameter, lambda, 1.0);
    // The orders' series read the Debye series' own options (their orders are the analysis').
    r.debye = {};
    r.debye.partialWaves = s.partialWaves.waves == settings::PartialWaves::Partial;
    if (r.debye.partialWaves) {
        r.debye.partialMin = textValue(s.partialWaves.min);
        r.debye.partialMax = textValue(s.partialWaves.max);
    }
    r.debye.recursion = s.window.debyeRecursion;
    // What the analysis does not read keeps its defaults: the request of the same analysis is one
    // value whatever the angle graph's options (the series still divide by x where asked).
    const bool divideBySize = r.curves.divideBySize;
    r.curves = {};
    r.curves.divideBySize = divideBySize;
    r.angles = {};
    r.incident = {};
    r.light.sunDisc = r.light.sunRectangular = false;
}

} // namespace engine
