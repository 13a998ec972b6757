#pragma once
// The colour drawn at the middle of a cell of a convergence map on the main window.
#include <cstdint>

#include "simulation/convergence_map.h"

class Form1;

// Cell (row s, column n) of panel k of the map last drawn by `call`, by the window's panel
// pitch and plot rectangle.
std::int64_t mapCellColour(Form1& f, const simulation::ConvergenceMapCall& call, int k, std::int32_t s,
                           std::int32_t n);
