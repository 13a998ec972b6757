#pragma once
// Whether a calculation runs: asked by every handler that redraws or starts work of its own,
// so it lives below the commands that start runs and the handlers that ask. It reads the run's
// state alone (the window passes itself as its state).

#include "mainwindow/state/control_state.h"

// True while New plot or Overplot runs a calculation (between locking and unlocking the
// window). Handlers that redraw or start work of their own do nothing meanwhile: the menus
// stay usable during a run, and only Stop may act on it.
inline bool CalculationIsRunning(const ControlState& s) { return s.CalculationRunning; }
