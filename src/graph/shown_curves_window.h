#pragma once
// The curves on show in the main window: kept as the graph routines draw them (the frame by
// Grid, each curve by Plot), told apart when overplotted (each further drawing in a colour of
// its own, with a legend naming what differs from the first), and read back by the readout,
// the list of maxima and the copy as text (graph/shown_curves.h).

#include <string>
#include <vector>

#include "graph/display_plan.h"
#include "graph/series_layout.h"
#include "mainwindow/state/shown_graph_state.h"
#include "platform/colour.h"

class Form1;

// The frame of an axes graph was just drawn (left, right, top, bottom in twips, and the limits
// it took): the curves drawn before are gone, the next ones belong to the first drawing.
void keepShownFrame(Form1& f, double left, double right, double top, double bottom, double xmin, double xmax,
                    double ymin, double ymax);

// The frame of the lower panel of a two-panel display was just drawn: the lower curves drawn
// before are gone.
void keepShownLowerFrame(Form1& f, double left, double right, double top, double bottom, double xmin, double xmax,
                         double ymin, double ymax);

// The curves of one display of stored results start: the drawing they belong to (a new one for
// an overplot, drawn over the curves on show), or -1 when no frame of ours is on show.
int beginShownDrawing(Form1& f);

// The wavelength (micrometres) whose colour the curves of one wavelength drawn now take in true
// colours, kept with their drawing: while a run draws, the run's own (a scan against wavelength
// steps its own, white light colours each wavelength, the response in time its pulse's); outside
// a run (Replot, a display option, a graph size, a resize), the light the graph on show was
// first drawn in, kept with it; results read from a file, the file's run's. Never a wavelength
// typed in the box since.
double lightOfDrawing(const Form1& f);

// Sets the drawing colour of a curve of an overplotted drawing (1, 2, ...): a colour of its
// own, in the shade of its polarisation (the first, a darker one, the darkest).
void colourOfDrawing(Form1& f, int drawing, graph::CurveShade shade);

// Keeps the curve Plot just drew (the points of its layout, its colour and line style), named by
// the series (1 to 3) of the display that drew it (0: by the curve component).
void keepShownCurve(Form1& f, const graph::SeriesLayout& layout, int series, tk::Colour colour, int lineStyle);

// Keeps a curve of white light drawn in pieces of its own (graph/colour_curve.h): its points in
// the graph's units and, drawn in the colours of the light, the colour drawn at each point (else
// none: the curve is of `colour`), as the curve of the series (1 to 3) of the totals.
void keepShownColourCurve(Form1& f, std::vector<graph::DataPoint> points, std::vector<tk::Colour> colours,
                          tk::Colour colour, int series, int lineStyle);

// The legend of overplotted drawings in the top right corner of the plot: a line in each
// drawing's colour and what it differs in from the first drawing. Nothing for one drawing.
void drawShownLegend(Form1& f);

// What each drawing on show differs in (graph::drawingLegends of the kept sources).
std::vector<std::string> shownLegends(const Form1& f);

// True while the kept curves belong to the graph the window shows.
bool curvesOnShow(const Form1& f);

// Whether the curves drawn now are smoothed over the sun's disc: the Sun light source chosen,
// and results computed or read from a result file (a batch record is drawn as it is recorded).
bool smoothedOverTheSun(const Form1& f);

// The curves on show as Copy curves, the table saved and the readout give them: the main graph's,
// then those of its further panels (the scattering matrix's ratios).
std::vector<ShownCurve> shownCurvesToCopy(const Form1& f);

// Curves with their values: a curve drawn with its drawing's result's values as the result holds
// them (ShownCurve::column) reads them there (the result of its drawing among `sources`), any
// other has its own.
std::vector<ShownCurve> curvesWithValues(std::vector<ShownCurve> curves, const std::vector<ShownSource>& sources);

// The main graph's curves on show with their values (curvesWithValues).
std::vector<ShownCurve> shownCurvesRead(const Form1& f);

// Whether a curve drawn with its result's values reads them there (true, the program's way) or
// keeps them beside it as any other curve: a check sets it false to see the views as the kept
// points alone give them.
void setCurvesReadFromResults(bool read);

// True while the graph on show holds more than one drawing of curves (New plot, then Overplot
// or Overplot from file).
bool overplotsOnShow(const Form1& f);

// The graph on show is about to be drawn again: when it holds overplotted drawings, the redraw
// takes every curve from what is on show (drawKeptCurves) instead of the last run's stored
// results alone, until endRedrawOfShownGraph. At another size (a resize) it keeps its limits and
// the curves' style; by Replot (`replot`) the limits, the polarisations shown and the style
// follow the display options as they are now (replottedCurves).
void beginRedrawOfShownGraph(Form1& f, bool replot = false);
void endRedrawOfShownGraph(Form1& f);
bool redrawingShownGraph(const Form1& f);
