#include "settings/beam_choice.h"

namespace settings {

LightChoice gaussianChosen(const BeamValues& beam, kinds::Method method)
{
    LightChoice c{kinds::Illumination::Gaussian, beam};
    if (method == kinds::Method::YoungMod) {
        c.beam.x0 = "0";
        c.beam.z0 = "0";
        c.beam.tilt = "90";
    }
    return c;
}

} // namespace settings
