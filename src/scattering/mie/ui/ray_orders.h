#pragma once
// The ray orders p that the Debye series and the ray methods sum over: the order box cboRays
// of the main window (a number p, a negative number -n for the orders 0 to n, or "Multiple"
// for the dialog dlogP), and RaysCheck, which turns the choice into RayOrderFlags,
// RayOrderCount and RayOrderMax.
//
// Orders beyond mie::kRayOrderLimit, and step ranges that start below 0 or never advance, are
// refused with a message: the selection is then empty and a running calculation stops.

class Form1;

// Recomputes the selection from cboRays and dlogP.
void RaysCheck(Form1& f);

// Whether the dialog's step mode is ticked.
bool RayStepModeChecked(Form1& f);

// Checks the dialog's step entries: a refusal shows its message, marks the entry red and
// gives it the focus. True when they make a range of orders.
bool StepEntriesAccepted(Form1& f);

// Click of cboRays (also run by its Change and by the method selection): shows the dialog for
// "Multiple" outside the Mie method, sets the selection, captions it.
void cborays_Click(Form1& f);
// Change of cboRays: as a click, unless a file is being loaded.
void cboRays_Change(Form1& f);

// A batch's run: a method of ray orders, chosen while the batch file is read (when the box's
// reaction waits), is named with the orders the run reads from the box, as choosing it by hand
// names it. No dialog, no message: a refused order is the run's checks' to refuse.
void nameBatchRunOrders(Form1& f);
