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

std::optional<std::string> topHatRefusal(kinds::Method method)
{
    if (method == kinds::Method::YoungMod)
        return std::nullopt;
    return std::string("Top hat beams are not available for this calculation method");
}

bool multipleBeamsClicked(const WindowValues& v)
{
    return v.illumination != kinds::Illumination::PlaneWave && !v.multipleBeams;
}

} // namespace settings
