#include "engine/map_series.h"

#include <cmath>
#include <vector>

#include "control/map_steps.h"
#include "engine/roads.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

// An angle map's columns, each one series over the angles of the range, a job a column; the
// window takes in every angle of each.
control::MapSeries angleMapSeriesOf(const RunRequest& r)
{
    control::MapSeries s;
    s.method = r.method;
    if (!(r.angles.step > 0) || !std::isfinite(r.angles.step) || r.map.steps < 0)
        return s;
    const std::vector<control::MapStepValues> columns = mapColumnSpheres(r);
    for (const control::MapStepValues& v : columns)
        s.terms += control::seriesTerms(r.method, v.sizeParameter,
                                        std::hypot(v.relIndexRe, v.relIndexIm) * v.sizeParameter);
    s.spheres = static_cast<double>(columns.size());
    s.angles = control::angleCount(r.angles.min, r.angles.max, r.angles.step);
    s.cellsEach = s.angles;
    s.jobs = s.spheres;
    return s;
}

} // namespace

std::optional<control::MapSeries> mapSeriesOf(const RunRequest& r)
{
    const kinds::GraphFamily family = kinds::rowOf(r.graph).family;
    if (kinds::curvesOf(r.graph) == kinds::Curves::Contour)
        return contourSeriesOf(r);
    if (kinds::isTwoParameterMap(family))
        return cellMapSeriesOf(r);
    if (kinds::isAngleMap(family))
        return angleMapSeriesOf(r);
    return std::nullopt;
}

} // namespace engine
