#pragma once
// The values a choice of graph type writes: the defaults of the graph (its range, scales, the
// drop, the light and the sources it starts from) and the values it forces (the one wavelength
// of a graph that computes one, single sizes where it takes no distribution, the polarisations
// the efficiencies compute). One rule says which, from the choices before and after and why
// they changed:
//
// - the values a graph forces are written whenever it is chosen, and a box whose value it forces
//   over the user's (the polarisation, the colour scale) gets the user's back when another
//   graph is chosen;
// - a value the user chose comes back when the graph that hid it is left: the drop, the
//   polarisation, single sizes or a distribution and the count of wavelengths a graph's defaults
//   wrote over the user's are held (settings/values_aside.h) and given back when another family
//   is chosen (or a batch's keyword chooses any graph), unless the user changed the box
//   meanwhile; the angle graphs, whose drop, polarisation and count are the window's start
//   values, write none of them after start-up. A method's defaults leave with the method so;
// - the graph's defaults are written when the user or a batch's keyword chooses it and the
//   graph's axis changes (its family, or within a family the quantity along the horizontal
//   axis): a graph chosen after another of the same axis keeps what the boxes hold. A batch's
//   keyword writes them whatever graph is on screen (the values its script wrote are written
//   again after it);
// - neither "Keep parameters" nor a result file being read lets the defaults be written: the
//   user keeps the values, the file brings its own. Some families write part of theirs on
//   entering the family whatever is kept (the efficiencies' range and scale, the angle graphs'
//   scale and count), the angle graphs their range again after an input changed, the Lee
//   diagrams their sources and the particle maps their parameters unless both a file is read
//   and parameters are kept.
//
// The layout (which controls are shown, where, with which captions) is no part of this: the
// window lays itself out from the choices afterwards (layoutWindow).
#include "mainwindow/graph_defaults_rule.h"

class Form1;

namespace selection {

Why whyOf(const Form1& f);

// Writes the values of the graph type now chosen (its codes set), the choices before it given.
// `inputsChanged`: an input changed since the graph on screen was drawn.
void graphDefaults(Form1& f, const window_layout::Choices& before, Why why, bool inputsChanged);

// Before a run of the efficiencies' impulse response whose wavelength box no longer holds the
// carrier its pulse was formed about (engine::pulseCarrierMoved): the pulse dialog takes the box's
// carrier and forms the pulse and its band again, the band into the hidden range boxes.
void pulseAboutTheWavelengthBox(Form1& f);

} // namespace selection
