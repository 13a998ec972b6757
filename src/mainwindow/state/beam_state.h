#pragma once
// Window-level values of the shaped beams: the beam, the order limits and convergence tables.

#include <cstdint>

#include "mainwindow/state/arrays.h"

struct BeamState {
    // The beam as the last illumination handler or beam calculation read it (micrometres) and
    // its tilt (radians); a second beam of multiple beams leaves x0 and y0 mirrored.
    double BeamX0 = 0, BeamY0 = 0, BeamZ0 = 0, BeamW0 = 0, BeamPhi = 0;
    double WaveNumber = 0;  // 2 pi / Wavelength, per micrometre
    double BeamS = 0;       // 1 / (k w0)
    std::int32_t Lmax = 0, Mmax = 0, Mmax1 = 0;  // order limits of the beam sums
    std::int16_t Jmax1 = 0;  // last index of the power series of the beam-shape coefficients
    std::int32_t Jmax = 0;   // where the series of the last order stopped (0: at Jmax1)
    double MinValue = 0;     // their stopping threshold
    std::int16_t BeamOrdersFromDialog = 0;       // 1 when the limits came from the order dialog
    std::int16_t SecondBeamPass = 0;             // 1 while the mirrored beam is summed
    Array2<double> MieGConvTerm1, MieGConvTerm2, MieGConvTerm3;  // convergence tables
    Array2<float> BeamMapThird;                 // third map array of the beam runs
};
