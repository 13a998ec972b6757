#pragma once
// The commands offered for the drawing on show: Replot, Overplot and Simulation shown or hidden,
// enabled or disabled. Each changes the window's command offer (window_layout::CommandOffer) and
// writes the commands as the layout lays them out; no other routine writes their visibility or
// enabled state. offerReplot and offerNewPlot (mainwindow/number_entries.h) are made of these.
#include "settings/layout_state.h"

class Form1;

// The commands as they are offered now.
window_layout::CommandOffer commandOffer(const Form1& f);

void showReplot(Form1& f, bool shown);
void enableReplot(Form1& f, bool enabled);
void showOverplot(Form1& f, bool shown);
void enableOverplot(Form1& f, bool enabled);
void showSimulation(Form1& f, bool shown);
void enableSimulation(Form1& f, bool enabled);
