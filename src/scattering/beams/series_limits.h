#pragma once
// The series limits of the shaped-beam sums: how many partial waves n and azimuthal orders m.

#include <complex>
#include <cstdint>

namespace beams {

// Partial waves of the Gaussian-beam Mie sums (and their series length): round(x + 4.05 x^(1/3) + 2).
std::int32_t MieBeamLmax(double x);

// Partial waves of the Gaussian-beam Debye sums: round(x + 2 + 4.3 x^(1/3)); their Debye
// coefficients stop at the series length of the plane-wave Debye series (series_length.h).
std::int32_t DebyeBeamLmax(double x);

// Azimuthal orders from xi of the last partial wave: 7 below Re xi = 6.5, otherwise
// round((6.5 + 2 |Im xi| / Re xi) sqrt(Re xi)); the Mie sums take half of it (rounded).
std::int32_t BeamMmax(std::complex<double> xiLast, bool halved);

} // namespace beams
