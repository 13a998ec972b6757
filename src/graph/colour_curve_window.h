#pragma once
// The curve of a white-light result drawn in the colour of the light at each angle.

#include "mainwindow/state/arrays.h"

class Form1;

// Draws `total` (indexed by angle index) against scattering angle over xmin .. xmax, each piece
// in the colour of the light that `table` gives at its angle ("True colour"), or in the checked
// line colour. Sets FirstPointIndex and LastPointIndex from the x range and the step box,
// AnglePoints, ColourComponentMax and the last piece in PrevScreenX .. ScreenY.
void PlotColour(Form1& f, const Array2<double>& table, const Array1<double>& total, double xmin, double xmax,
                double ymin, double ymax);
