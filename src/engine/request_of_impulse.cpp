// The impulse response's request: the pulse and the wavelengths of its band with their indices.
#include "engine/impulse.h"

#include <cmath>

#include "platform/core/numbers.h"

namespace engine {

bool impulseOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out)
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
    const std::vector<double> band = impulseBandWavelengths(r.impulse);
    if (band.empty())
        return refuse("Select another pulse shape or higher cut-off", "Pulse shape problem");
    const refractive::IndexSources sources = indexSourcesOf(s, data, 1);
    r.light.wavelengths.clear();
    r.sphere.index.clear();
    r.sphere.medium.clear();
    for (const double lambda : band) {
        const refractive::IndexOutcome looked = refractive::evaluate_indices(sources, lambda);
        out.messages.insert(out.messages.end(), looked.messages.begin(), looked.messages.end());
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

} // namespace engine
