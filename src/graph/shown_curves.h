#pragma once
// Reading the curves on show back (no window): the value of each curve at the computed point
// nearest a place on the axes, the local maxima of a curve within the axes and the maxima as a
// user reads them off the graph, the rainbows and supernumerary bows among them, and the curves
// as tab-separated columns. The curves are the window's ShownCurves (mainwindow/state).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "graph/display_plan.h"
#include "mainwindow/state/shown_graph_state.h"

namespace graph {

// The x value at the horizontal place `twipsX` of the frame, or nothing outside the plot
// rectangle (x and y in twips).
std::optional<double> frameX(const ShownFrame& frame, double twipsX, double twipsY);

// The computed point of a curve nearest x (its index), or nothing for a curve without points.
std::optional<std::size_t> nearestPoint(const ShownCurve& curve, double x);

// A number as the readout and the lists write it: six significant digits, in the exponent form
// below 0.001 and from a million on ("138.04", "3.24155E+07").
std::string readable(double v);

// The name of a curve with the drawing it belongs to, when there are several ("Perpendicular",
// "Perpendicular (r = 300 um)").
std::string curveTitle(const ShownCurve& curve, const std::vector<std::string>& legends);

// The readout at x: the nearest computed point of each curve ("Angle 138.04   Perpendicular
// 3.24155E+07   Parallel ..."); with several drawings on show each drawing's legend once and its
// curves' values after it, the polarisations shortened ("Angle 138.04  |  r = 100 um: Perp.
// 3.24155E+07, Par. 1.2E+06  |  r = 300 um: ..."). The values to `digits` significant digits
// (at most 6), so that a readout can be made to fit its line.
std::string readoutText(const ShownFrame& frame, const std::vector<ShownCurve>& curves,
                        const std::vector<std::string>& legends, double x, int digits = 6);

// ---- Colour images.

struct ImageCell {
    std::size_t panel = 0, column = 0, row = 0;
};
// The cell of an image under (x, y) twips, or nothing outside its cells.
std::optional<ImageCell> imageCellAt(const ShownImage& image, double x, double y);
// The readout of a cell: its row and column values, and the colour drawn with the components it
// came from (false colours: the value they show).
std::string imageCellText(const ShownImage& image, const ImageCell& cell);

// ---- Maxima.

struct Maximum {
    std::size_t index = 0;       // the computed point
    double x = 0, y = 0;         // the computed point's x and value
    double peakX = 0, peakY = 0;  // the vertex of the parabola through it and its neighbours
    std::string reading;         // "Primary rainbow", "1st supernumerary", ... or empty
};

// Every local maximum of a curve with x within xMin .. xMax: a point above the point before it
// and not below the point after it (a flat top counts once, at its first point).
std::vector<Maximum> localMaxima(const ShownCurve& curve, double xMin, double xMax);

// The maxima as a user reads them off a graph `columns` pixels wide (x logarithmic or not).
// Where the curve has more points than the graph has pixels, the graph shows the highest point
// of each pixel column, and the eye reads the crests of that envelope over nine pixels rather
// than its fine ripple: each crest of the envelope so read, taken at the highest computed point
// under it. A curve of fewer points is read as drawn. Either way a maximum must stand a tenth of
// its height above the lowest point between it and the next higher one on each side (or the end
// of the axes).
//
// With `rippleWidth` above 0 (x units) the curve is read with its fine ripple smoothed out instead,
// whatever the graph's size and range: a triangular moving average over every point of the
// curve, its half-width at each point the local period of the ripple (the median spacing of the
// nearest crests of the computed points, at least rippleWidth; none where that passes six times
// it: crests so far apart are the curve's own), three times over (a ripple on a ripple); its crests
// within xMin .. xMax that stand a quarter of their height above the lowest point between them
// and the next higher crest (over the whole curve), each given at the brightest computed point
// of the crest (between the troughs either side of it).
std::vector<Maximum> readMaxima(const ShownCurve& curve, double xMin, double xMax, bool logX, int columns,
                                double rippleWidth = 0);
// The finest ripple of an angle graph of a sphere of size parameter x: its period pi / x radians,
// 180 / x degrees (0: none known).
double rippleWidthOf(double sizeParameter);

// The scattering angles (degrees) of the geometric rainbows of a sphere of relative index m:
// internal reflections 1 .. orders; an order without a bow is left out (angle < 0).
std::vector<double> rainbowAngles(double m, int orders);

// Names the read maxima of an angle graph by the primary and secondary rainbows of relative
// index m: the first maximum on the lit side of each geometric bow (larger angles for the
// primary, smaller for the secondary) is its rainbow, the next ones (up to six) its
// supernumerary bows.
void nameRainbows(std::vector<Maximum>& read, double m);

// The lists of maxima as tab-separated text: a header line, then one line per maximum
// (curve, x, value, the peak's x and value, reading).
std::string maximaTable(const ShownFrame& frame, const std::vector<std::pair<std::string, std::vector<Maximum>>>& lists);

// The curves on show as tab-separated columns: the x column and one column per curve, curves
// of the same x values side by side (the first drawing's curves first), one block per set of x
// values, a header line over each.
std::string curvesTable(const ShownFrame& frame, const std::vector<ShownCurve>& curves,
                        const std::vector<std::string>& legends);

// The curves cut to their points with x within xMin .. xMax (a rounding's width beyond them
// counts as within); a curve of white light keeps the colour of each point it keeps, one that
// reads its values from a result the point index of the first it keeps.
std::vector<ShownCurve> curvesWithin(std::vector<ShownCurve> curves, double xMin, double xMax);

// The largest and smallest finite value of the curves, or nothing for curves without one.
std::optional<Extremes> curvesExtremes(const std::vector<ShownCurve>& curves);

// What each drawing differs in from the first: for drawing k the values of the settings in
// which some drawing differs from drawing 0 ("Mie", "r = 100 um, 0.65 um"), empty for every
// drawing when there is only one.
std::vector<std::string> drawingLegends(const std::vector<ShownSource>& sources);

}  // namespace graph
