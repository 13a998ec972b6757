#pragma once
// The boxes the surface waves and van de Hulst's glory share (the orders of the first, the
// coefficients of the second) and the surface waves' own options, as choosing either method
// leaves them. Qt-free: the window's method list and a batch script without a window take the
// same step.
#include "settings/kinds.h"
#include "settings/settings.h"

namespace settings {

// `m` chosen after `previous`: the surface waves take both paths, and their orders start from
// their own defaults (1 to 10) after van de Hulst's coefficients; any other method puts the
// surface waves' factor back to 1; van de Hulst's glory takes its coefficients' defaults (-0.3
// to 1).
WindowValues orderBoxesChosen(const WindowValues& v, kinds::Method previous, kinds::Method m);

} // namespace settings
