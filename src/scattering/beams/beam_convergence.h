#pragma once
// The convergence graph of a sphere in a Gaussian beam: the intensities at one angle after each
// partial wave, every azimuthal order of the partial waves summed so far. The window's road and
// the engine's take them from here, so both show the same bits.

#include <complex>
#include <cstdint>
#include <vector>

#include "scattering/beams/beam_sums.h"

namespace beams {

struct BeamTermIntensities {
    // Entry n (0 .. run.lmax): |S1|^2 and |S2|^2 of the terms of the partial waves 1 .. n of every
    // order m, the incident beam's own field near 0 degrees taken off as from the whole sums.
    std::vector<double> perp, para;
};

// The intensities at angle index j of `run` term by term; empty where the sums were stopped.
BeamTermIntensities BeamTermIntensitiesAt(const BeamAngleRun& run, std::int32_t j);

// The Debye series' convergence graph in a beam: a ray order's own terms, |An2|^2 and |Bn2|^2 of
// the partial waves n = 0 .. termCount (as far as the coefficients reach).
BeamTermIntensities RayOrderTermIntensities(const std::vector<std::complex<double>>& an2,
                                            const std::vector<std::complex<double>>& bn2, std::int32_t termCount);

} // namespace beams
