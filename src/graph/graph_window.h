#pragma once
// The graph routines of the main window: the frame of a graph, the automatic y limits, the plot of
// one stored series and the display of stored results. They read the window's controls and
// window-level values and draw on its surface.

#include <cstdint>
#include <vector>

#include "graph/graph_drawing.h"
#include "mainwindow/state/arrays.h"
#include "mainwindow/state/shown_graph_state.h"

class Form1;

// The display options of the window's menus and values that the frame of a graph depends on.
graph::FrameOptions graphFrameOptions(Form1& f);

// Draws the empty graph: background, axes, grid lines, labels, frame and titles. A linear x axis
// may move xmin to 0 and a logarithmic y axis lifts ymin (and DataMin) from 0; the caller sees
// both.
void Grid(Form1& f, float& left, float& right, float& top, float& bottom, double& xmin,
          double& xmax, double& ymin, double& ymax);

// Upper and lower y limit from the limit boxes or, for "Automatic", from the data extremes.
void GridYmax(Form1& f, double& dataMax, double& yMax);
void GridYmin(Form1& f, double& dataMin, double& yMin);

// Draws one stored series (indexed by point, 1 = first point) into the plot rectangle in the
// window's current drawing colour. Plane-wave angle graphs rewrite n.
void Plot(Form1& f, std::int32_t& n, const Array1<double>& values, float& left, float& right,
          float& top, float& bottom, double& xmin, double& xmax, double& ymin, double& ymax);

// Draws the stored results of a one-dimensional calculation: x range, y limits, frame and one
// curve per polarisation component asked for.
void Display(Form1& f, const Array1<double>& first, const Array1<double>& second,
             const Array1<double>& third);

// Draws the curves of the graph on show kept before a redraw at another size into the frame just
// drawn, each in its colour and line style, and the legend of the overplotted drawings.
void drawKeptCurves(Form1& f);
// The same for the lower panel of a two-panel display, into the lower frame just drawn.
void drawKeptLowerCurves(Form1& f);

// The y limits of the graph on show drawn again (f.XMin .. f.XMax set): at another size the
// limits it has; by Replot the typed limits, and for "Automatic" those of the kept curves it
// draws now (replottedCurves), every drawing's.
void shownGraphLimits(Form1& f);

// Replot of a graph of overplotted drawings: true when the kept curves hold what the display
// options draw now, so that it can be drawn from them: the same averaging, sun's disc and
// transform, no polar form, no second panel that was not on show, the polarisations asked for
// among the first drawing's curves, and an x range within the one on show.
bool shownGraphFitsOptions(Form1& f);

// The kept curves a Replot draws of `curves` (and of `aside`, the curves set aside before): those
// of the polarisations shown now, cut to the x range f.XMin .. f.XMax. The others go to `aside`
// where one is given, to be drawn again when their polarisation is chosen again.
std::vector<ShownCurve> replottedCurves(Form1& f, const std::vector<ShownCurve>& curves,
                                        std::vector<ShownCurve>* aside = nullptr);

// The drawing colour of curves and the darker companion colour (CurveColour) from the checked
// line-colour item; in true colours, the colour of the light of the drawing drawn now
// (`lightOfDrawing`).
void LineColour(Form1& f);
// The same, true colours taking the colour of the wavelength `light` (micrometres).
void lineColourIn(Form1& f, double light);
