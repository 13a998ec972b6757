#pragma once
// The Debye-analysis graph (graph type 10, subtype 10): for one sphere and one scattering angle,
// the Mie amplitudes beside those of each Debye order p = 0 .. N (N from the Debye-analysis
// dialog), stored in PartialS1 and PartialS2 (entry 0 Mie, entry p + 1 order p) and drawn as
// dots of the complex plane (PlotDots). Kernel: debye_entries.h.

#include <optional>

#include "control/services.h"
#include "engine/result.h"

class Form1;

namespace control {

// The road: the series at the fixed angle of the main window, for the size parameter in the
// radius box and the dialog's index and wavelength; each order is written into the ray-order
// box, whose handler selects it. A Stop ends the order loop; the common tail then clears.
RoadEnd debyeAnalysisRoad(Form1& f);

// The road's rule (`debyeAnalysisRefuses`): a highest order that is no number from 0 to the
// ray-order limit, a size parameter not above 0, a negative imaginary part of the index, and
// an absorption beyond the reach of the Debye series; the box at fault turns red.
std::optional<Refusal> debyeAnalysisRefusal(Form1& f);

// Replot: the dots of the stored amplitudes again, up to the highest order the dialog now asks
// for (within those computed), with the lower limit found again for the current scale.
void replotDebyeAnalysis(Form1& f);

// An analysis read back (a batch's record): its entries `a` (entry 0 the Mie series, entry p + 1
// order p; an order the record does not hold is 0, which no dot shows) drawn as a new plot of
// the analysis draws its own, for the size parameter x, up to the order `highest`.
void drawReadDebyeAnalysis(Form1& f, const engine::RunResult::DebyeAnalysis& a, double x, std::int32_t highest);

} // namespace control
