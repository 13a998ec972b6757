#pragma once
// The numbers a run reads from the main window's inputs: those of the values taken when its
// command (New plot, Overplot, a batch's run) was given (Form1::run()), whatever is typed while
// it runs. The routines of a run, Replot and the exports of its results read these and never the
// boxes, which are the user's.
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"

// The size box: radius, diameter or size parameter, in the unit ticked.
inline double runRadius(const Form1& f) { return textValue(f.run().radius); }
// The step of the x axis (the angle step of the angle graphs and maps).
inline double runStep(const Form1& f) { return textValue(f.run().step); }
// The wavelength box, in micrometres.
inline double runLambda(const Form1& f) { return textValue(f.run().lambda); }
