#pragma once
// The convergence maps of the Gaussian-beam series on the main window: LeeComp1Perp,
// LeeComp1Para and BeamMapThird as three false-colour panels with a common scale, their axes,
// the colour bar with its scale, the legend and the titles (layout: simulation/convergence_map.h).

#include "simulation/convergence_map.h"

class Form1;

// Draws the map that `call` describes; the window is locked while it draws and lets no pending
// events run. Leaves MapValueMax (the common maximum), MapCurrentMax, MapPanelWidth, PlotLeft,
// and the cell width; clears LoadingFile and InputsChanged.
void PlotLeeSpecial(Form1& f, const simulation::ConvergenceMapCall& call);
