// Drops of index 1.333 in a vacuum under a top-hat beam 8 um wide centred 6 um below the axis, at
// 0.65 um, as a settings value typed with no window: the method, the graph and the range as given,
// Young mod's and Debye's ray orders -2, and a normal distribution of five sizes where `spread`.
#pragma once

#include <string>

#include "settings/settings.h"

namespace top_hat_value {

inline settings::Settings topHatValue(const std::string& method, const std::string& graph, bool spread,
                                      const std::string& radius, const std::string& xmin, const std::string& xmax,
                                      const std::string& step)
{
    settings::Settings s;
    s.window.graph = graph;
    s.window.method = method;
    s.window.rays = "-2";
    s.window.sphereIndex = settings::SphereIndex::Fixed;
    s.window.refractReal = "1.333";
    s.window.refractImag = "0";
    s.window.refractMedium = "1";
    s.window.illumination = kinds::Illumination::TopHat;
    s.beam = {"0", "-6", "0", "8", "90", 0};
    s.window.radius = radius;
    s.window.lambda = "0.65";
    s.window.xmin = xmin;
    s.window.xmax = xmax;
    s.window.step = step;
    if (spread) {
        s.window.sizes = settings::Sizes::Disperse;
        s.window.distribution = "Normal";
        s.window.deviation = "10";
        s.window.sizeCount = "5";
    }
    return s;
}

} // namespace top_hat_value
