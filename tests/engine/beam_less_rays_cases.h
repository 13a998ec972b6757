// The Debye series' orders less their rays in a Gaussian beam on what takes the beam's sums of the
// orders alone, and the words the window and the engine refuse them in, written out by hand.
#pragma once

#include <string>

namespace beam_less_rays_cases {

inline const std::string kWords =
    "In a Gaussian beam the Debye series less geometrical optics (\"Surface wave subtraction\") is calculated for "
    "one drop on the graphs against scattering angle, without the convergence maps: untick \"Surface wave "
    "subtraction\" (Advanced, Special) or choose a plane wave";

struct Case {
    const char* what;
    const char* graph;
    bool spread = false;
    bool ratios = false;  // "Angle v M" ticked
};

inline const Case kRefused[] = {
    {"a size distribution", "Intensity v. scattering angle", true},
    {"a size distribution's cumulative distribution", "CPDF", true},
    {"against radius", "Intensity v. radius"},
    {"the scattered power", "Scattered power v. radius"},
    {"the convergence graph", "Convergence"},
    {"an angle map", "Map: angle v. radius"},
    {"one drop with Angle v M", "Intensity v. scattering angle", false, true},
};

} // namespace beam_less_rays_cases
