// The angle maps' columns by the Debye series' ray orders (alone, or compared with the Mie series or
// with geometrical optics) or by a ray or approximation method: each column's sphere summed over
// the map's grid by the kernel the angle graph runs for that sphere, with the column's own request
// (its wavelength, radius and indices, one thread).
#include "engine/roads.h"

#include <algorithm>

#include "settings/coated_values.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

// The layers of a sphere of layers held for every column: each layer's index (and the medium's) at
// each wavelength of the light, one wavelength or the columns' of the map against wavelength; the
// coated sphere's whole series or a choice of its Debye terms.
bool layersForEveryColumn(const RunRequest& r)
{
    const std::size_t n = r.light.wavelengths.size();
    const auto atEach = [n](const std::vector<ComplexIndex>& index) { return index.size() == n; };
    if (r.layers.index.size() != r.layers.radii.size() || !std::all_of(r.layers.index.begin(), r.layers.index.end(), atEach) ||
        r.sphere.medium.size() != n)
        return false;
    if (kinds::hasCoreAndMantle(r.method))
        return r.layers.radii.size() == 2 && (!r.layers.debyePaths || r.layers.series != layered::CoatedSeries::Whole);
    return kinds::hasRadialProfile(r.method) && r.layers.radii.size() >= 2;
}

} // namespace

bool mapRoadMethod(const RunRequest& r)
{
    const bool rays = isRayMethod(r.method) && kinds::rowOf(r.method).angleMapColumn;
    return r.method == kinds::Method::Mie || debyeSumsAlone(r) || debyeCompared(r) || rays || layersForEveryColumn(r);
}

namespace {

// The layers of column k (its wavelength's indices, the map against wavelength's column k, else the
// one wavelength's) round the column's particle of radius R: the coated sphere's following R by the
// request's rule of the variation of radius against radius, its typed radii against wavelength;
// the inhomogeneous sphere's N of equal thickness up to R.
Layers columnLayers(const RunRequest& r, std::size_t k, double R)
{
    Layers l = r.layers;
    for (std::vector<ComplexIndex>& index : l.index)
        index = {index[std::min(k, index.size() - 1)]};
    if (kinds::hasCoreAndMantle(r.method)) {
        if (kinds::axesOf(r.graph).x == kinds::XTitle::Radius) {
            const layered::CoatedRadii radii = layered::radiiFollowing(r.layers.variation, r.layers.radii.front(),
                                                                       r.layers.radii.back(), R);
            l.radii = {radii.core, radii.mantle};
        }
        return l;
    }
    const auto n = static_cast<std::int32_t>(l.radii.size());
    for (std::int32_t j = 1; j <= n; ++j)
        l.radii[static_cast<std::size_t>(j - 1)] = R * j / n;
    return l;
}

// The column's sphere alone: its light, radius and indices (a sphere of layers its layers); the
// map's method, options and angles.
RunRequest columnRequest(const RunRequest& r, std::int32_t c, const control::MapStepValues& v)
{
    RunRequest one = r;
    one.light.wavelengths = {v.wavelength};
    one.sphere.radius = v.radius;
    one.sphere.index = {{v.refractReal, v.refractImag}};
    one.sphere.medium = {v.refractMedium};
    // In a beam the column's own beam where the window's steps read one for each column.
    if (static_cast<std::size_t>(c) < r.map.beams.size())
        static_cast<Light::BeamDialogs&>(one.light.beam) = r.map.beams[static_cast<std::size_t>(c)];
    if (kinds::isLayeredSphere(r.method)) {
        const auto k = std::min(static_cast<std::size_t>(c), r.light.wavelengths.size() - 1);
        one.layers = columnLayers(r, k, v.radius);
        one.sphere.index = {one.layers.index.back().front()};
    }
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

RunRequest mapColumnRequest(const RunRequest& r, std::int32_t c)
{
    const std::vector<control::MapStepValues> spheres = mapColumnSpheres(r);
    return columnRequest(r, c, spheres.at(static_cast<std::size_t>(c)));
}

Series beamMapColumnChecks(const RunRequest& r, const MapColumns& m, std::int32_t c, parallel::JobControl& control,
                           RunResult& one, BeamShapeSlot* kept)
{
    const control::MapStepValues& v = m.spheres[static_cast<std::size_t>(c)];
    one.request = columnRequest(r, c, v);
    return beamChecksOnWorker(one.request, v.sizeParameter, {v.relIndexRe, v.relIndexIm}, control, one, kept);
}

Series methodMapColumn(const RunRequest& r, MapColumns& m, std::int32_t c, parallel::JobControl& control,
                       RunResult& one, BeamShapeSlot* kept)
{
    const control::MapStepValues& v = m.spheres[static_cast<std::size_t>(c)];
    const std::complex<double> index(v.relIndexRe, v.relIndexIm);
    one.request = columnRequest(r, c, v);
    one.series.sizeParameter = v.sizeParameter;
    one.series.relativeIndex = index;
    one.angles = columnGrid(m);
    AngleGrid& g = one.angles;
    const Series s = methodColumnOnWorker(one.request, v.sizeParameter, index, g, control, one, kept);
    if (s != Series::Complete)
        return s;
    // Every angle of the grid held, as the angle graph's amplitudes are.
    sizeAngleAmplitudes(one.request, g);
    putMapColumn(m, c, g.s1, g.s2, 0);
    m.efficiencies[static_cast<std::size_t>(c)] = one.efficiencies;
    return Series::Complete;
}

} // namespace engine
