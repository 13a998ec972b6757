// The request of a Lee diagram: its steps from the radius box (the first radius or index), the
// box of the last and the step count, its drop, and the white light of the "Number of
// wavelengths" box.
#include <string>

#include "colour/wavelength_grid.h"
#include "control/lee_range.h"
#include "engine/request_of.h"
#include "platform/core/numbers.h"
#include "refractive/index_sources.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

bool leeOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out)
{
    if (!kinds::isLeeDiagram(kinds::rowOf(r.graph).family))
        return true;
    const settings::WindowValues& w = s.window;
    const control::LeeRange range = control::leeRangeOf(w);
    r.lee = {range.min, range.max, range.steps};
    const bool againstIndex = kinds::xAxisOf(r.graph) == kinds::XTitle::RefractiveIndex;
    // Against index the drop's radius is the angle box's; against radius the first step's.
    r.sphere.radius = againstIndex ? textValue(w.angle) : control::leeStepRadius(range, 0);
    r.light.spectrum = {};
    // "1" keeps the wavelength box's light (a count of 1 too): the diagram of that wavelength alone.
    if (w.wavelengths != "1") {
        // The count of an adaptive text ("Low", "Med.", "High") follows each step's radius: one
        // light serves the diagram only where every step counts alike.
        const std::int32_t n = colour::wavelengthCountFor(w.wavelengths, r.sphere.radius);
        const std::int32_t last = control::leeLastStep(range);
        for (std::int32_t k = 1; !againstIndex && k <= last; ++k)
            if (colour::wavelengthCountFor(w.wavelengths, control::leeStepRadius(range, k)) != n) {
                out.reason = "The number of wavelengths \"" + w.wavelengths +
                             "\" changes with the radius across the diagram: type a number of wavelengths";
                out.title = "Input error";
                out.setting = "wavelengths";
                return false;
            }
        // (An inhomogeneous sphere's profile gives its indices, which no source looks up over the
        // band: its diagram is refused for the method, as the window's check refuses it.)
        if (n != 1 && !kinds::hasRadialProfile(r.method) && !spectrumOf(s, data, n, r, out))
            return false;
    }
    if (r.light.wavelengths.size() == 1 && !againstIndex) {
        // The light of one wavelength: the steps take the indices there as the diagram's wavelength
        // loop looks them up, at full precision (not as the boxes show them).
        const refractive::IndexOutcome looked =
            refractive::evaluate_indices(indexSourcesOf(s, data, 1), r.light.wavelengths.front());
        if (looked.values && !looked.fromBoxes) {
            r.sphere.index = {{looked.values->n, looked.values->k}};
            r.sphere.medium = {looked.values->medium};
        }
    }
    if (againstIndex) {
        // Every step's sphere has the step's real index and the boxes' imaginary part, in the
        // medium of the box, at every wavelength.
        const double imaginary = textValue(w.refractImag);
        const double medium = textValue(w.refractMedium);
        for (std::size_t k = 0; k < r.light.wavelengths.size(); ++k) {
            r.sphere.index[k] = {range.min, imaginary};
            r.sphere.medium[k] = medium;
        }
    }
    return true;
}

} // namespace engine
