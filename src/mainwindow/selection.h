#pragma once
// How the main window reconfigures itself: the choice of a graph type and of a calculation
// method, the clicks on the graph and the keys typed into the window.

#include "mainwindow/graph_defaults.h"
#include "mainwindow/apply_layout.h"
#include "settings/choices.h"

class Form1;

// ---- Graph type (list cboGraph).
void cboGraph_Click(Form1& f);
// The graph types whose row of the code table ticks "Inverse Wavelength" (the watts, the
// cross-sections, the contour, the graphs against wavelength, the Lee diagrams).
bool graphTicksInverseWavelength(const Form1& f);
// What follows the codes of a graph type, however they were set (the list, a result file): the
// graph's values under the one rule of graph_defaults.h, the commands, the window laid out, and
// the stored results redrawn at once where the graph allows it. `before`: the choices before the
// codes changed.
void graphChosen(Form1& f, const window_layout::Choices& before, selection::Why why);

// ---- Calculation method (list cboType).
void cboType_click(Form1& f);
// The diffraction term of the ray-order dialog, offered to the modified Young methods in the
// expert mode.
void diffractionTermOffered(Form1& f);
// What the method writes when a graph type is chosen for it: the defaults of Huygens and the
// aperture on the angle graphs and the impulse response where the graph wrote its own range.
void methodDefaultsOfTheGraph(Form1& f, const window_layout::Choices& before, selection::Why why,
                              bool inputsChanged);

// The one layout of the window, a function of its choices (settings/layout_of.h) written into the
// widgets: layoutWindow (mainwindow/apply_layout.h). Every handler that changes one of the
// choices ends with it.

// ---- Mouse and keyboard.
// A button pressed on the window's own surface; x and y in twips.
void Form_MouseDown(Form1& f, int button, int shift, double x, double y);
// Every key pressed in the window, whichever control has the focus.
void Form_KeyDown(Form1& f, int keyCode, int shift);
