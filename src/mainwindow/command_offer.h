#pragma once
// The commands offered for the drawing on show: Replot and Overplot shown or hidden, enabled or
// disabled. Each changes the window's command offer (window_layout::CommandOffer) and writes the
// command row as the layout lays it out; no other routine writes their visibility or enabled
// state. offerReplot and offerNewPlot (mainwindow/number_entries.h) are made of these.

class Form1;

void showReplot(Form1& f, bool shown);
void enableReplot(Form1& f, bool enabled);
void showOverplot(Form1& f, bool shown);
void enableOverplot(Form1& f, bool enabled);
