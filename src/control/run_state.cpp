#include "control/run_state.h"

#include "control/form_access.h"

using namespace control;

bool CalculationIsRunning(const Form1& f) { return st(f).CalculationRunning; }
