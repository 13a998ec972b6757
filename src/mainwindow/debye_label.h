#pragma once
// The calculation caption of the main window: the label under the graph that names the method
// with its ray orders, beam and model parameters, and the window title. Run whenever something
// the caption shows changes; it also takes a single or negative entry of the ray-order box as
// the selected orders.

class Form1;

void DebyeLabel(Form1& f);
