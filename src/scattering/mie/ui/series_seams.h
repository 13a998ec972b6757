#pragma once
// Routines of other parts that the series call.

#include <cstdint>

#include "mainwindow/state/arrays.h"

class Form1;

// ---- Calculation control.
#include "control/commands.h"

// ---- Shaped beams: the series for a Gaussian beam, with the plane-wave series' arguments.
#include "scattering/beams/ui/beam_routines.h"

// ---- Ray optics: the geometrical-optics amplitudes of the selected ray orders, added into S1
// and S2 over the angle indices first .. last (GO2).
#include "scattering/rays/ui/ray_sum_routines.h"

// ---- Ray-order selection.
#include "scattering/mie/ui/ray_orders.h"
