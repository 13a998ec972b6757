#pragma once
// The convergence graph of a sphere in a Gaussian beam: the intensities at one angle after each
// partial wave, every azimuthal order of the partial waves summed so far. The window's road and
// the engine's take them from here, so both show the same bits.

#include <array>
#include <complex>
#include <cstdint>
#include <functional>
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

// What the convergence maps keep of the beam sums: "L v M", the modulus of every term of one
// amplitude at (n, m) of the one angle summed; "Angle v M", each order m's share of the amplitude
// (the modulus of the order's sum over that of the sums so far) at (angle row, m). A record for
// each pass of the sums (m = 0; the a_n terms of m >= 1; the b_n terms), row after row.
struct BeamMapRecords {
    bool terms = false;     // "L v M"
    int termAmplitude = 1;  // 1: the S1 terms, 2: the S2 terms, 0: none
    bool ratios = false;    // "Angle v M"
    int ratioAmplitude = 1; // 1: S1, 2: S2
    std::int32_t rows = 0, columns = 0;
    std::array<std::vector<double>, 3> record;
};

// Adds the amplitudes at angle indices j .. j + count - 1 (at most kBeamAngleBlock), as
// AddBeamAmplitudeBlock adds them, into s1[k], s2[k], recording their terms or shares in
// `records` (the angle j + k in row firstRow + k); `stopped` is asked after every order m. Each
// angle writes its own rows (a "L v M" run sums one angle). Returns the angles added.
std::int32_t AddRecordedBeamBlock(const BeamAngleRun& run, std::int32_t j, std::int32_t count, std::int32_t firstRow,
                                  BeamBlockWork& work, std::complex<double>* s1, std::complex<double>* s2,
                                  BeamMapRecords& records, const std::function<bool()>& stopped);

} // namespace beams
