// The impulse response's request: the pulse and the wavelengths of its band with their indices.
#include "engine/impulse.h"

#include <cmath>

#include "control/xscan_points.h"
#include "platform/core/numbers.h"
#include "settings/kind_traits.h"

namespace engine {

namespace {

// The wavelength `at` gives each frequency sample of the pulse's band, first to last; empty where
// the options give no pulse or no band.
template <class At>
std::vector<double> wavelengthsOfBand(const ImpulseOptions& o, At at)
{
    if (!timedomain::pulseSettingsUsable(pulseSettingsOf(o)))
        return {};
    const PulseSpectrum s = pulseSpectrum(o);
    std::vector<double> out;
    if (!s.band.usable)
        return out;
    for (std::int32_t k = s.band.first; k <= s.band.last; ++k)
        out.push_back(at(k));
    return out;
}

// The pulse of the dialog's values about the carrier of the wavelength box, and the light's
// wavelengths those of `bandOf` the pulse, with the sphere's and the medium's index at each.
bool pulseBandOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out,
                 std::vector<double> (*bandOf)(const ImpulseOptions&))
{
    const settings::WindowValues& w = s.window;
    r.impulse = impulseOptionsOf(s.impulse);
    // The dialog puts its carrier in the wavelength box, which the run reads.
    r.impulse.wavelength = textValue(w.lambda);
    const auto refuse = [&out](std::string why, std::string title) {
        out.reason = std::move(why);
        out.title = std::move(title);
        out.setting = "impulse";
        return false;
    };
    const std::vector<double> band = bandOf(r.impulse);
    if (band.empty())
        return refuse(kNoPulseBand, kNoPulseBandTitle);
    refractive::IndexSources sources = indexSourcesOf(s, data, 1);
    sources.wavelengthFrom = refractive::WavelengthFrom::Pulse;
    r.light.wavelengths.clear();
    r.sphere.index.clear();
    r.sphere.medium.clear();
    // A sphere of layers takes its indices from its layers at each wavelength afterwards
    // (`layersOf`, `profileLayersOf`): the sphere's sources give none.
    if (kinds::isLayeredSphere(r.method)) {
        r.light.wavelengths = band;
        return true;
    }
    for (const double lambda : band) {
        const refractive::IndexOutcome looked = refractive::evaluate_indices(sources, lambda);
        keepIndexWarnings(looked, static_cast<std::int32_t>(r.light.wavelengths.size()), r);
        if (!looked.values)
            return refuse(looked.messages.empty() ? "The refractive index cannot be found at this wavelength"
                                                  : looked.messages.back().prompt,
                          looked.messages.empty() ? "Refractive index error" : looked.messages.back().title);
        r.light.wavelengths.push_back(lambda);
        if (looked.fromBoxes) {
            r.sphere.index.push_back({textValue(w.refractReal), textValue(w.refractImag)});
            r.sphere.medium.push_back(textValue(w.refractMedium));
        } else {
            r.sphere.index.push_back({looked.values->n, looked.values->k});
            r.sphere.medium.push_back(looked.values->medium);
        }
    }
    return true;
}

} // namespace

bool impulseOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out)
{
    return pulseBandOf(s, data, r, out, impulseBandWavelengths);
}

std::vector<double> impulseBandWavelengths(const ImpulseOptions& o)
{
    return wavelengthsOfBand(o, [&o](std::int32_t k) {
        return timedomain::bandWavelength(o.n, k, o.samplingFactor, o.wavelength);
    });
}

std::vector<double> efficiencyImpulseWavelengths(const ImpulseOptions& o)
{
    return wavelengthsOfBand(o, [&o](std::int32_t k) {
        return control::impulseSampleWavelength(o.n, o.samplingFactor, k, o.wavelength);
    });
}

bool efficiencyImpulseOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out)
{
    return pulseBandOf(s, data, r, out, efficiencyImpulseWavelengths);
}

} // namespace engine
