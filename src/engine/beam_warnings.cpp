#include "engine/beam_warnings.h"

#include <algorithm>

#include "engine/roads.h"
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

} // namespace

std::vector<std::string> beamWarnings(const RunRequest& request)
{
    const Light& light = request.light;
    if (!light.shaped() || light.wavelengths.empty() || request.sphere.medium.empty() ||
        !kinds::isSphereSeries(request.method))
        return {};
    // An angle map's steps are taken at every column, its drop's, before any is summed.
    if (kinds::isAngleMap(kinds::rowOf(request.graph).family)) {
        std::vector<std::string> warnings;
        for (std::int32_t c = 0; c <= request.map.steps; ++c)
            for (const std::string& warning : dropWarnings(mapColumnRequest(request, c)))
                warnings.push_back("column " + std::to_string(c + 1) + ": " + warning);
        return warnings;
    }
    // The impulse response's steps are taken at every frequency sample of the band, its drop at
    // the sample's wavelength.
    if (kinds::isImpulseResponse(kinds::rowOf(request.graph).family)) {
        std::vector<std::string> warnings;
        const std::size_t band = std::min(request.light.wavelengths.size(), request.sphere.medium.size());
        for (std::size_t b = 0; b < band && b < request.sphere.index.size(); ++b)
            for (const std::string& warning : dropWarnings(rayWavelengthRequest(request, b, request.sphere.radius)))
                warnings.push_back("sample " + std::to_string(b + 1) + ": " + warning);
        return warnings;
    }
    return dropWarnings(request);
}

} // namespace engine
