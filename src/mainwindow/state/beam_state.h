#pragma once
// Window-level values of the shaped beams: order limits and convergence tables.

#include <cstdint>

#include "mainwindow/state/arrays.h"

struct BeamState {
    std::int32_t Lmax = 0, Mmax = 0, Mmax1 = 0;  // order limits of the beam sums
    std::int16_t BeamOrdersFromDialog = 0;       // 1 when the limits came from the order dialog
    Array2<double> MieGConvTerm1, MieGConvTerm2, MieGConvTerm3;  // convergence tables
    Array2<float> BeamMapThird;                 // third map array of the beam runs
};
