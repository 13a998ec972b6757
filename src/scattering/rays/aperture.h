#pragma once
// The forward diffraction of the sphere approximated by a slit as wide as its diameter, cut
// into N equal strips whose phasors are added:
//   S1 = S2 = (x^2/2) (1/N) sum over the strips of e^(i 2 x (u_n - u_c) sin theta),
// u_n = (n + 1/2)/N the centre of strip n as a fraction of the diameter and u_c that of the
// reference strip c = N/2 (halves to even). Only the angles up to 90 degrees are computed.

#include <cstdint>
#include <vector>

#include "scattering/rays/angle_window.h"

namespace rays {

// The strips of a slit cut into n >= 1: centres u_n and weights (1) for n = 0 .. n - 1, and
// an extra entry n with centre and weight 0, as the window keeps them.
struct ApertureStrips {
    std::vector<double> centre, weight;  // indices 0 .. n
    std::int32_t reference = 0;          // c
};
ApertureStrips apertureStrips(std::int32_t n);

// The window of the grid: indices 1 .. NANG inside it computed, the rest 0. n >= 1.
WindowAmplitudes apertureAmplitudes(double x, std::int32_t n, std::int32_t nang, std::int32_t first,
                                    std::int32_t last);

} // namespace rays
