#pragma once
// The numbers a run reads from the main window's inputs: those of the values taken when its
// command (New plot, Overplot, a batch's run) was given (Form1::run()), whatever is typed while
// it runs. The routines of a run, Replot and the exports of its results read these and never the
// boxes, which are the user's.
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"

// The indices a running calculation looked up at its wavelength (shown in the index boxes) are
// the run's: what its routines compute with from then on.
inline void takeRunIndices(Form1& f)
{
    settings::WindowValues run = f.run();
    run.refractReal = f.values().refractReal;
    run.refractImag = f.values().refractImag;
    run.refractMedium = f.values().refractMedium;
    f.putBackRunValues(run);
}
// A road or a routine of a run started on its own, with no calculation under way (not by New
// plot, Overplot or a batch's run, which took the values as their checks passed): it takes the
// window's values of this moment, as those commands do, rather than the last run's.
inline void takeRunValuesOutsideARun(Form1& f)
{
    if (!f.CalculationRunning)
        f.takeRunValues();
}
// The inputs a routine of a run reads: while a calculation is under way, the values its command
// took (whatever is typed meanwhile, with the indices it looked up since); a routine called
// outside a run (the checks before it, a routine run on its own) reads the window's values of
// this moment.
inline const settings::WindowValues& runInputs(const Form1& f)
{
    return f.CalculationRunning ? f.run() : f.values();
}
// A box of those inputs as a number (as a box's text is read: its leading number).
inline double runValue(const Form1& f, std::string settings::WindowValues::*box)
{
    return textValue(runInputs(f).*box);
}
// The size box: radius, diameter or size parameter, in the unit ticked.
inline double runRadius(const Form1& f) { return textValue(f.run().radius); }
// The step of the x axis (the angle step of the angle graphs and maps).
inline double runStep(const Form1& f) { return textValue(f.run().step); }
// The wavelength box, in micrometres.
inline double runLambda(const Form1& f) { return textValue(f.run().lambda); }
// The values whose range boxes (xmin, xmax) a graph of curves is shown over: the boxes', or, after
// a stopped run gave way to the complete graph on show, that graph's own run's (the boxes hold the
// stopped run's) until a range is typed.
inline const settings::WindowValues& shownRangeValues(const Form1& f)
{
    return f.RedrawOverRunRange ? f.run() : f.values();
}
