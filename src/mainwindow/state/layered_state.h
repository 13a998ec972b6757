#pragma once
// Window-level values of the coated and the radially inhomogeneous sphere.

#include <cstdint>

struct LayeredState {
    double MantleRadius = 0, CoreRadius = 0;  // coated sphere, um, as typed
    std::int16_t CoatedSphereVariant = 0;    // 1 or 2: the coated-sphere algorithm
    std::int16_t InhomLayers = 0;            // layers of the inhomogeneous sphere
    double InhomR1 = 0, InhomR2 = 0;         // inner and outer radius of the transition zone
    double InhomN1 = 0, InhomN2 = 0;         // index inside r1 and outside r2
};
