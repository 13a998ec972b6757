#pragma once
// The series limits of the Mie sums of a sphere in a Gaussian beam: those typed, or those the
// size and the beam give. A run uses them, and a batch shows them in the series-limits dialog's
// boxes as the window's run leaves them there.
#include "engine/request.h"
#include "scattering/beams/beam_rules.h"

namespace engine {

// The beam's wave number is the medium's (`beams::BeamWaveNumber` of the vacuum wavelength and the
// medium's index, as the size parameter's); the azimuthal orders are halved, as the Mie sums take
// them.
beams::SeriesLimits mieBeamLimits(const Light::Beam& b, double wavelength, double x, double medium = 1.0);

} // namespace engine
