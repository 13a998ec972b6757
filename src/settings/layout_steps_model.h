#pragma once
// The steps the window's layout is computed in (layout_of.cpp runs them in order), shared by the
// files that hold them. Each writes into the layout what its choice decides and leaves the rest.
#include <string>

#include "settings/choices.h"
#include "settings/layout_state.h"
#include "settings/window_layout_fwd.h"

namespace window_layout {

using kinds::Graph;
using kinds::GraphFamily;
using kinds::Method;

inline const std::string kMicro = "\u00B5";
inline const std::string kDegree = "\u00B0";

inline bool is(const Choices& c, GraphFamily f) { return c.family() == f; }
// The graphs drawn on axes (not the impulse response, which is a map, nor the pictures).
inline bool onAxes(const Choices& c) { return !kinds::isPictureFamily(c.family()) && !kinds::isVolume(c.family()); }
// The Lee diagrams and the maps; these two count the scattering-volume graphs in, which the
// layout lays out as pictures.
inline bool colourImage(const Choices& c) { return kinds::isColourImage(c.family()) || kinds::isVolume(c.family()); }
inline bool isMap(const Choices& c) { return kinds::isMap(c.family()) || kinds::isVolume(c.family()); }
// The graphs whose horizontal axis is the wavelength.
bool againstWavelength(const Choices& c);
// The graphs against the size parameter.
bool sizeParameterAxis(Graph g);
// The size unit's caption of the size box.
std::string sizeUnitCaption(SizeUnit u);
// The distributions that give their own radii: the size box has nothing to hold for them.
bool distributionWithOwnSizes(const std::string& d);

// The angle scale's captions of the horizontal-range frame.
void angleScaleCaptions(WindowLayout& l);

// ---- The graph families (layout_graphs.cpp, layout_images.cpp), in the order they run.
void angleGraphs(WindowLayout& l, const Choices& c);        // graphs against scattering angle
void variableGraphs(WindowLayout& l, const Choices& c);     // against wavelength, size, index; convergence
void efficiencyGraphs(WindowLayout& l, const Choices& c);   // efficiencies, asymmetry, albedo; the light frame
void powerAndImpulseGraphs(WindowLayout& l, const Choices& c);
void leeDiagrams(WindowLayout& l, const Choices& c);
void maps(WindowLayout& l, const Choices& c);  // and the step-size menu for every graph
// The controls of the colour images placed clear of what is drawn above the panels.
void colourImageControls(WindowLayout& l, const Choices& c);

// ---- The choices laid over the graph's layout (layout_choices.cpp).
// A count of wavelengths laid out as a spectrum (with the light source and its band, not the
// wavelength box): several, or any in a Lee diagram.
bool spectrumLayout(const std::string& waves, GraphFamily family);
// The inhomogeneous sphere: it takes its indices from its own profile, no source or axis.
bool profiledSphere(Method m);
// The controls of the number of wavelengths.
void wavelengthControls(WindowLayout& l, const Choices& c);
// Whether the graph's own layout holds the controls of the count chosen: a Lee diagram lays out
// every count itself, the other graphs the one wavelength their choice sets. Another count is
// laid over the graph's layout.
bool graphLaysOutTheCount(const Choices& c);
// "Intensity + Phase" and "Intensity + Polarisation" offered.
bool amplitudeMenusOffered(const Choices& c);
// The control as designed.
const ControlLayout& designLayoutOf(ControlId id);
void methodControls(WindowLayout& l, const Choices& c);
void convergenceMapControls(WindowLayout& l, const Choices& c);

// ---- The display options (layout_display.cpp).
void displayOptions(WindowLayout& l, const Choices& c, const LayoutState& s);
// ---- The commands, the run's display, the lock, the Information frame and the colour swatch
// (layout_commands.cpp). commandControls gives the same layout when run over its own result.
void commandControls(WindowLayout& l, const LayoutState& s);
void colourSwatch(WindowLayout& l, const LayoutState& s);
// ---- The captions naming the index sources and the rows describing what the graph on show was
// computed with (layout_sources.cpp).
void sourceCaptions(WindowLayout& l, const Choices& c, const LayoutState& s);

} // namespace window_layout
