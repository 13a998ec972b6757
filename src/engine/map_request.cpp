// The angle maps' part of a request: the second axis from the map's boxes.
#include "engine/request_of.h"

#include <algorithm>
#include <cmath>

#include "control/map_steps.h"
#include "platform/core/numbers.h"
#include "refractive/relative_index.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

MapRange mapBoxesOf(const settings::WindowValues& w)
{
    return {textValue(w.f9min), textValue(w.f9max), clampedInt32(textValue(w.f9step)), textValue(w.f9fixed)};
}

void mapRangeOf(const settings::Settings& s, RunRequest& r)
{
    const settings::WindowValues& w = s.window;
    r.map = mapBoxesOf(w);
    // The columns give the radius of a map against radius; the other angle maps hold the drop's
    // radius in the angle box.
    if (kinds::radiusInAngleBox(kinds::rowOf(r.graph).family))
        r.sphere.radius = textValue(w.angle);
    else
        r.sphere.radius = 0;
    // The columns give the part of the index they step, the fixed box the other part: the request
    // holds the first column's index (the boxes of the stepped index are not read).
    if (r.sphere.index.empty() || r.sphere.medium.empty())
        return;
    switch (kinds::axesOf(r.graph).x) {
    case kinds::XTitle::RefractiveIndex:
        if (kinds::indexAxisOf(r.graph) == kinds::IndexAxis::Sphere)
            r.sphere.index.front() = {r.map.min, r.map.fixed};
        else
            r.sphere.medium.front() = r.map.min;
        break;
    case kinds::XTitle::ImaginaryIndex: r.sphere.index.front() = {r.map.fixed, r.map.min}; break;
    default: break;
    }
}

std::vector<double> wavelengthsOfMap(const MapRange& map)
{
    std::vector<double> out;
    if (map.steps < 0)
        return out;
    out.reserve(static_cast<std::size_t>(map.steps) + 1);
    for (std::int32_t i = 0; i <= map.steps; ++i)
        out.push_back(control::stepParameter(map.min, map.max, i, map.steps) / 1000);
    return out;
}

namespace {

// The map against wavelength of a sphere of layers: the columns' wavelengths, at which its layers
// and the coated sphere's medium are looked up (`layersOf`, `profileLayersOf`: a medium refused at
// a column refuses that column); the boxes' indices stand at each (the layers give the sphere's).
// (A wavelength not above 0 is the run's to refuse.)
void layeredWavelengthsOf(RunRequest& r)
{
    std::vector<double> columns = wavelengthsOfMap(r.map);
    if (columns.empty())
        return;
    r.light.wavelengths = std::move(columns);
    const ComplexIndex boxes = r.sphere.index.front();
    const double medium = r.sphere.medium.front();
    r.sphere.index.assign(r.light.wavelengths.size(), boxes);
    r.sphere.medium.assign(r.light.wavelengths.size(), medium);
}

} // namespace

bool mapWavelengthsOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out)
{
    if (!kinds::isAngleMap(kinds::rowOf(r.graph).family) || kinds::axesOf(r.graph).x != kinds::XTitle::Wavelength)
        return true;
    if (kinds::isLayeredSphere(r.method)) {
        layeredWavelengthsOf(r);
        return true;
    }
    if (!kinds::looksUpIndexPerWavelength(r.method))
        return true;
    // The window looks each column's indices up from the sources as the boxes then stand, and
    // writes them to the boxes: a typed index passes on as its box shows it, and the medium's last
    // index is the one the column before computed with.
    refractive::IndexSources sources = indexSourcesOf(s, data, 1);
    sources.wavelengthFrom = refractive::WavelengthFrom::MapRange;
    const std::vector<double> columns = wavelengthsOfMap(r.map);
    if (const auto bad = std::find_if(columns.begin(), columns.end(),
                                      [](double lambda) { return !(lambda > 0) || !std::isfinite(lambda); });
        bad != columns.end()) {
        out.reason = "The wavelength must be a number greater than 0";
        out.title = "Input error";
        out.setting = "f9min";
        return false;
    }
    const ComplexIndex boxes = r.sphere.index.front();
    const double boxMedium = r.sphere.medium.front();
    r.light.wavelengths.clear();
    r.sphere.index.clear();
    r.sphere.medium.clear();
    for (const double lambda : columns) {
        const refractive::IndexOutcome looked = refractive::evaluate_indices(sources, lambda);
        const auto column = static_cast<std::int32_t>(r.light.wavelengths.size());
        if (!looked.values) {
            // A column whose indices are refused ends the map there: the columns before it are
            // computed, and what the look-up said before its refusal is said with their warnings.
            refractive::IndexOutcome before = looked;
            if (!before.messages.empty())
                before.messages.pop_back();
            keepIndexWarnings(before, column, r);
            r.map.refused = refusedColumnOf(looked, column, "The refractive index cannot be found at this wavelength",
                                            "f9min");
            // (The columns from it on are not computed: they hold the last indices found, or the
            // boxes'.)
            r.light.wavelengths = columns;
            r.sphere.index.resize(columns.size(), r.sphere.index.empty() ? boxes : r.sphere.index.back());
            r.sphere.medium.resize(columns.size(), r.sphere.medium.empty() ? boxMedium : r.sphere.medium.back());
            return true;
        }
        keepIndexWarnings(looked, column, r);
        const refractive::IndexOutcome::Values& v = *looked.values;
        // The column computes with the sphere's index as found and the medium's as its box shows it.
        const double medium = asBoxShowsIt(v.medium);
        r.light.wavelengths.push_back(lambda);
        r.sphere.index.push_back({v.n, v.k});
        r.sphere.medium.push_back(medium);
        sources.boxReal = asBoxShowsIt(v.n);
        sources.boxImag = v.k == 0 ? 0.0 : asBoxShowsIt(v.k);
        sources.boxMedium = medium;
        if (sources.sphere.typed)
            sources.sphere.typed = refractive::ComplexIndex{sources.boxReal, sources.boxImag};
        if (sources.medium.typed)
            sources.medium.typed = medium;
        if (sources.medium.fixed)
            sources.medium.fixed = medium;
        sources.medium.previous = medium;
    }
    return true;
}

} // namespace engine
