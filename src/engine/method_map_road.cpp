// The angle maps' columns by the Debye series' ray orders (alone, or compared with the Mie series or
// with geometrical optics) or by a ray or approximation method: each column's sphere summed over
// the map's grid by the kernel the angle graph runs for that sphere, with the column's own request
// (its wavelength, radius and indices, one thread).
#include "engine/roads.h"

#include <algorithm>

#include "settings/kinds_rows.h"

namespace engine {

bool mapRoadMethod(const RunRequest& r)
{
    const bool rays = isRayMethod(r.method) && kinds::rowOf(r.method).angleMapColumn;
    return r.method == kinds::Method::Mie || debyeSumsAlone(r) || debyeCompared(r) || rays;
}

namespace {

// The column's sphere alone: its light, radius and indices; the map's method, options and angles.
RunRequest columnRequest(const RunRequest& r, const control::MapStepValues& v)
{
    RunRequest one = r;
    one.light.wavelengths = {v.wavelength};
    one.sphere.radius = v.radius;
    one.sphere.index = {{v.refractReal, v.refractImag}};
    one.sphere.medium = {v.refractMedium};
    one.threads = 1;
    return one;
}

// The map's grid as an angle graph's of the column.
AngleGrid columnGrid(const MapColumns& m)
{
    AngleGrid g;
    g.angleCount = m.angleCount;
    g.anglePoints = m.anglePoints;
    g.firstPoint = m.firstPoint;
    g.lastPoint = m.lastPoint;
    g.firstComputed = m.firstComputed;
    g.lastComputed = m.lastComputed;
    g.step = m.step;
    return g;
}

} // namespace

Series methodMapColumn(const RunRequest& r, MapColumns& m, std::int32_t c, parallel::JobControl& control,
                       RunResult& one)
{
    const control::MapStepValues& v = m.spheres[static_cast<std::size_t>(c)];
    const std::complex<double> index(v.relIndexRe, v.relIndexIm);
    one.request = columnRequest(r, v);
    one.series.sizeParameter = v.sizeParameter;
    one.series.relativeIndex = index;
    one.angles = columnGrid(m);
    AngleGrid& g = one.angles;
    const Series s = methodColumnOnWorker(one.request, v.sizeParameter, index, g, control, one);
    if (s != Series::Complete)
        return s;
    // Every angle of the grid held, as the angle graph's amplitudes are.
    sizeAngleAmplitudes(one.request, g);
    putMapColumn(m, c, g.s1, g.s2, 0);
    m.efficiencies[static_cast<std::size_t>(c)] = one.efficiencies;
    return Series::Complete;
}

} // namespace engine
