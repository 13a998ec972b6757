#pragma once
// The phasor diagram of the Debye analysis on the main window's surface (kernel: dot_plot.h).

#include "mainwindow/state/arrays.h"

class Form1;

// Draws the entries 0 .. count of `amplitudes` ((part, entry): the Mie amplitude, then the
// Debye orders) as dots between the moduli yMin and yMax, with the labels the Debye-analysis
// dialog asks for. A new plot (RunState 1) clears the window and draws the empty diagram first.
// `amplitudes2`, the partner polarisation, is not drawn.
void PlotDots(Form1& f, double count, const Array2<double>& amplitudes, const Array2<double>& amplitudes2,
              double yMin, double yMax);
