#include "engine/beam_warnings.h"

#include <algorithm>

#include "control/map_steps.h"
#include "engine/cell_grid.h"
#include "engine/roads.h"
#include "numeric/sphere_size.h"
#include "numeric/constants.h"
#include "scattering/beams/beam_rules.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

std::string oneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

// One drop's warnings: the dialog closed as it stands passes each once, the half-width's first.
std::vector<std::string> dropWarnings(const RunRequest& request)
{
    std::vector<std::string> warnings;
    const Light::Beam& b = request.light.beam;
    const double lambda = request.light.wavelengths.front();
    const double medium = request.sphere.medium.front() > 0 ? request.sphere.medium.front() : 1.0;
    // The beam's wavelength and wave number are the medium's, as the window's beam steps take them.
    const double inMedium = lambda / medium;
    const double s = 1 / (kTwoPi / inMedium * b.w0);
    if (const auto warning = beams::HalfWidthWarning(s, inMedium))
        warnings.push_back(oneLine(*warning));
    if (const auto spreading = beams::SpreadingCheck(b.w0, b.z0, inMedium, request.sphere.radius))
        warnings.push_back(oneLine(spreading->text));
    return warnings;
}

// Each drop's warnings, in the drops' order.
std::vector<std::vector<std::string>> eachDropWarnings(const std::vector<RunRequest>& drops)
{
    std::vector<std::vector<std::string>> each;
    each.reserve(drops.size());
    for (const RunRequest& drop : drops)
        each.push_back(dropWarnings(drop));
    return each;
}

// The drops' warnings in order, each named "<name> N: " after its drop's place, counted from 1.
std::vector<std::string> namedWarnings(const std::string& name, const std::vector<std::vector<std::string>>& each)
{
    std::vector<std::string> warnings;
    for (std::size_t i = 0; i < each.size(); ++i)
        for (const std::string& warning : each[i])
            warnings.push_back(name + " " + std::to_string(i + 1) + ": " + warning);
    return warnings;
}

} // namespace

std::vector<std::string> beamWarnings(const RunRequest& request)
{
    const Light& light = request.light;
    if (!light.shaped() || light.wavelengths.empty() || request.sphere.medium.empty() ||
        !kinds::isSphereSeries(request.method))
        return {};
    // An angle map's steps are taken at every column, its drop's, before any is summed.
    if (kinds::isAngleMap(kinds::rowOf(request.graph).family)) {
        std::vector<RunRequest> columns;
        for (std::int32_t c = 0; c <= request.map.steps; ++c)
            columns.push_back(mapColumnRequest(request, c));
        return namedWarnings("column", eachDropWarnings(columns));
    }
    // A map over two parameters takes the beam's steps once, at its largest drop, whose radius the
    // beam's spreading is weighed against (the request holds no radius of its own).
    if (kinds::isTwoParameterMap(kinds::rowOf(request.graph).family)) {
        const control::QMapCellInput largest =
            control::qMapLargestCell(cellGridOf(request), cellMapColumnsOf(request), control::qMapCellCount(request.cells.steps));
        RunRequest drop = request;
        drop.sphere.radius = radiusForSizeParameter(largest.sizeParameter, light.wavelengths.front(),
                                                    request.sphere.medium.front());
        return dropWarnings(drop);
    }
    // The impulse response's steps are taken at every frequency sample of the band, its drop at
    // the sample's wavelength.
    if (kinds::isImpulseResponse(kinds::rowOf(request.graph).family)) {
        std::vector<RunRequest> samples;
        const std::size_t band = std::min(request.light.wavelengths.size(), request.sphere.medium.size());
        for (std::size_t b = 0; b < band && b < request.sphere.index.size(); ++b)
            samples.push_back(rayWavelengthRequest(request, b, request.sphere.radius));
        return namedWarnings("sample", eachDropWarnings(samples));
    }
    // A scan's steps are taken at every point, its drop's (its size, its wavelength and indices): the
    // points' warnings where they are those of the first point at every point, said once; else
    // each point's, each named "point N: ". (A size distribution's drops are its samples'.)
    if (request.distribution.samples.empty()) {
        const std::vector<RunRequest> points = scanPointRequests(request);
        if (!points.empty()) {
            const std::vector<std::vector<std::string>> each = eachDropWarnings(points);
            if (std::all_of(each.begin(), each.end(), [&each](const auto& w) { return w == each.front(); }))
                return each.front();
            return namedWarnings("point", each);
        }
    }
    return dropWarnings(request);
}

} // namespace engine
