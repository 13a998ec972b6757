#pragma once
// Fraunhofer diffraction by the sphere's projected disc: the disc formula with J1 and an
// obliquity factor, or (the second variant) a sum over partial waves. Both give x^2/2 in the
// exact forward direction and one hundredth of it in the exact backward direction.

#include <cstdint>

#include "scattering/rays/angle_window.h"

namespace rays {

enum class DiffractionVariant { Disc = 0, PartialWaves = 1 };

// The number of partial waves of the second variant: x + 4 x^0.3333 + 2, halves to even.
std::int32_t diffractionTermCount(double x);

// S1 and S2 at the scattering angle theta (radians, 0 .. pi). Where sin theta < 0.001 both are
// x^2/2 (theta <= 3) or 0.01 x^2/2 (beyond). Elsewhere the disc gives
// S1 = (1 + cos theta) x J1(x sin theta) / (2 sin theta), S2 = cos theta S1, and the partial
// waves S1 = S2 = sum of 0.5 sqrt((n + 1/2) / (2 pi sin theta)) e^(-i ((n + 1/2) theta - pi/4)).
AmplitudePair diffractionAmplitude(double x, double theta, DiffractionVariant variant);

// Every angle of the window computed directly (no mirroring).
WindowAmplitudes diffractionAmplitudes(double x, DiffractionVariant variant, std::int32_t nang,
                                       std::int32_t first, std::int32_t last);

// The extinction (and scattering) efficiency of a clear sphere by the optical theorem from the
// forward amplitude x^2/2: 4 / x^2 Re S(0) = 2, whatever angles were computed.
inline constexpr double kDiffractionEfficiency = 2;

} // namespace rays
