#pragma once
// When a polarisation chosen redraws the graph on show at once. Qt-free: the window's
// polarisation list and the batch without a window follow the one rule.
#include "settings/kinds.h"

namespace settings {

// The polarisation list redraws the graph on show (Replot, its input checks first) when no input
// changed since the graph was computed and the graph shows its polarisations on axes or as an
// impulse response. A graph chosen after a run whose defaults give the polarisation back, or
// write all three, is so redrawn, and checked, as the new graph before the rest of its values
// are written.
bool polarisationRedraws(bool inputsChanged, kinds::GraphFamily shown);

} // namespace settings
