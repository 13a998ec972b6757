#pragma once
// The calculation commands of the main window and the routines that prepare, watch and
// finish a run.

#include <cstdint>

#include "control/run_state.h"

class Form1;
namespace array_detail {
class ZerosToCome;
}

// How a press of New plot ended, for callers that go on after it (the batch run): the run
// computed its results to the end; it was stopped part-way (Stop, or a failure that only the
// run could meet, such as a refractive index without a value); or it never started (an input
// refused, a long calculation declined, settings this version cannot compute, or a run
// already going).
enum class RunOutcome { Completed, Stopped, Refused };

// ---- Commands (click handlers).
RunOutcome cmdNewPlot_Click(Form1& f);
// New plot's checks without its run: the corrections they make to the inputs (an imaginary part
// below 0 set to 0, the boxes' texts tidied) are made and the window is left as a refused run
// leaves it, whatever the checks said (Refused where they refuse the run, else Completed).
RunOutcome checkNewPlot(Form1& f);
void cmdOverPlot_Click(Form1& f);
void cmdStop_Click(Form1& f);
// Closing the window while a run goes on asks first ("Exit"): Yes stops the run as Stop's Yes
// does and closes the window as soon as the run has ended (no calculation runs on without a
// window); No leaves both. The window stays open until then either way.
void closeDuringRun(Form1& f);
void cmdReplot_Click(Form1& f);
void mnuConstantVolume_Click(Form1& f);
void mnuMapNormalise_Click(Form1& f);
// Replot as the end of a map runs it, inside the run that computed the map (the Replot button
// itself waits while a calculation runs).
void replotWithinRun(Form1& f);

// ---- The calculation driver: computes the results of the current settings and draws them.
void Overplot(Form1& f);

// ---- Before and during a run.
void TypeCalc(Form1& f);
// With `imageUnset`, LeeComp1Perp and LeeComp1Para get their bounds with their elements unset
// (Array2::redimUnset): the impulse response zeroes them on the worker threads.
void Array_Size(Form1& f, bool imageUnset = false);
// Zeroes the memory that sizings kept from the last ones (array_detail::ZerosToCome), in blocks
// on the worker threads: at the finest angle grids hundreds of megabytes, whose pages a fresh
// array had never touched. The window's events run between the blocks (Stop is asked and
// answered there; the run ends when its set-up is done) and, in a run, the progress box says how
// far the set-up is. Every block is zeroed, stopped or not: no array keeps the last run's values.
void zeroKeptArrays(Form1& f, const array_detail::ZerosToCome& later);
// The sizes Array_Size would give the result arrays now; nothing is written.
namespace control {
struct ArraySizing;
struct ArraySizingInputs;
}
control::ArraySizing resultArraySizing(Form1& f);
// What that sizing is made from: the graph, method and grid of the run and the boxes it reads.
control::ArraySizingInputs resultArraySizingInputs(Form1& f);
// Finds the angle grid that holds the angle of txtAngle. When none does, the box turns red,
// a message says so and the result is false: the caller must not compute.
bool AngleDelta(Form1& f);
// Estimates how long the run the window is set for takes and, for a long one, asks whether to go
// on (No refuses the run). Returns the estimate in seconds.
double Duration(Form1& f);
void Progress(Form1& f);
void LockON(Form1& f);
void LockOFF(Form1& f);

