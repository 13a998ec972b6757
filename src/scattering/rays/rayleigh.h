#pragma once
// Rayleigh scattering: a sphere small against the wavelength scatters as an electric dipole.
// With K = (m^2 - 1) / (m^2 + 2) (the real part of the index only), S1 = -i x^3 K at every
// angle and S2 = S1 cos theta.

#include <cstdint>

#include "scattering/rays/angle_window.h"

namespace rays {

// K = (m^2 - 1) / (m^2 + 2).
double rayleighFactor(double mRe);

// The window of the grid: the angles up to 90 degrees computed, those beyond from the same
// forward angle (S2 changes its sign with cos theta).
WindowAmplitudes rayleighAmplitudes(double x, double mRe, std::int32_t nang, std::int32_t first, std::int32_t last);

// The scattering (and, for a clear sphere, extinction) efficiency of the dipole,
// (8/3) x^4 K^2.
double rayleighEfficiency(double x, double mRe);

} // namespace rays
