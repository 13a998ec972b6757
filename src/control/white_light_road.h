#pragma once
// The white-light and Lee stage of the angle road: angle graphs over several wavelengths and
// one step (one radius or one refractive index) of a Lee diagram. For every wavelength of the
// source spectrum it runs the method's routine over the angle window and adds the squared
// moduli of S1 and S2 into the white-light rows (white_light.h); then the totals per angle, the
// colours of the displayed angles and the candidates of the automatic y limits.

#include <cstdint>

#include "control/services.h"

class Form1;

namespace control {

// The stage, from the choice of rows ("Show components") to the totals. Ends in
// RoadEnd::WhiteLight (the final drawing draws the curves, strips or the Lee column), StopTest
// after a stop between wavelengths, or Return after a stop during one.
RoadEnd whiteLightRoad(Form1& f);

// Row 0 of the white-light tables, the automatic minima over the calculation window, the
// colour (PlotN) and the automatic maxima of every displayed angle.
void whiteLightTotals(Form1& f);

// The real index of the sphere at step k of a Lee diagram against refractive index, from the
// diagram's range: the step's own index even where the sphere's source (water) sets another.
double leeStepIndex(const Form1& f, std::int32_t k);

} // namespace control
