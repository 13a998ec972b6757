#pragma once
// A request of an angle graph of one sphere of size parameter x and relative index m by the Mie
// series, in a plane wave at one wavelength, over the angles given.
#include <complex>

#include "engine/request.h"

// 2 pi as the program's size parameter has it: a wavelength of this many micrometres makes the
// size parameter the radius in micrometres (in a medium of index 1).
inline constexpr double kLambdaOfUnitWaveNumber = 6.28318530717958;

inline engine::RunRequest angleRequestOf(double x, std::complex<double> m, engine::AngleRange angles,
                                         kinds::Graph graph = kinds::Graph::IntensityAngle)
{
    engine::RunRequest r;
    r.graph = graph;
    r.method = kinds::Method::Mie;
    r.light.wavelengths = {kLambdaOfUnitWaveNumber};
    r.sphere.radius = x;
    r.sphere.index = {{m.real(), m.imag()}};
    r.sphere.medium = {1};
    r.angles = angles;
    return r;
}
