#pragma once
// The main window's number boxes: the change handlers that record which inputs changed since
// the last graph and which command is offered (judging an entry, getval, is in entry_check.h).

#include "mainwindow/entry_check.h"

class Form1;

void txtAngle_Change(Form1& f);
void txtF9_min_Change(Form1& f);
void txtF9_max_Change(Form1& f);
void txtF9_step_Change(Form1& f);
void txtF9_fixed_Change(Form1& f);
void txtRefractMedium_Change(Form1& f);
void txtRefractReal_Change(Form1& f);
void txtRefractImag_Change(Form1& f);
void txtRadius_Change(Form1& f);
void txtRmax_Change(Form1& f);
void txtRstep_Change(Form1& f);
void txtXmin_Change(Form1& f);
void txtXmax_Change(Form1& f);

// The command offered after a change: Replot (shown, enabled, default) for a change of the
// display only, New plot (default, Replot hidden) for a change of an input.
void offerReplot(Form1& f);
void offerNewPlot(Form1& f);
