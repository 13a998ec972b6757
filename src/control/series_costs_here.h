#pragma once
// What the series cost on this computer, for the run-time estimate before a long calculation.

#include <optional>

#include "control/duration_estimate.h"

// Measured once, the first time an estimate needs them (some tens of milliseconds).
const control::SeriesCosts& seriesCostsHere();

// Fixes the costs instead of measuring them (a test of the question, a slower computer); nullopt
// goes back to the measured ones.
void fixSeriesCosts(std::optional<control::SeriesCosts> costs);
