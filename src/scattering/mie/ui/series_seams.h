#pragma once
// Routines of other parts that the series call, with stand-ins in series_seams.cpp until those
// parts provide them; the part that writes one removes its stand-in (the linker names any
// stand-in left beside the real routine).

#include <cstdint>

#include "mainwindow/state/arrays.h"

class Form1;

// ---- Calculation control.
#include "control/commands.h"

// ---- Shaped beams: the series for a Gaussian beam, with the plane-wave series' arguments.
#include "scattering/beams/ui/beam_routines.h"

// ---- Ray optics: the geometrical-optics amplitudes of the selected ray orders, added into S1
// and S2 over the angle indices first .. last.
void GO2(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
         double& Qsca, double& Qback, double& g, std::int32_t first, std::int32_t last);

// ---- Ray-order selection.
#include "scattering/mie/ui/ray_orders.h"
