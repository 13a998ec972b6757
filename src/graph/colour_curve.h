#pragma once
// A curve of white light drawn in the colour of the light: each angle's point is placed by the
// curve's value, and the pieces drawn while that angle is handled take the hue of the light
// scattered there (formed from the stored rows as the colour sums are). Straight pieces are
// cut at the top and bottom edges of the plot; cubic sub-pieces that leave it are dropped.
// No window: the drawing routine draws what this returns.

#include <cstdint>
#include <span>
#include <vector>

#include "colour/colour_sums.h"
#include "colour/rgb.h"
#include "graph/axis_layout.h"
#include "graph/series_layout.h"

namespace graph {

struct ColourCurveSettings {
    std::int64_t firstCalc = 0, lastCalc = 0;  // the computed angle indices
    std::int64_t first = 0, last = 0;          // the displayed ones
    PlotRect rect;
    double ymin = 0, ymax = 1;
    bool logY = false;
    bool interpolate = false;  // cubic sub-pieces instead of straight pieces
};

struct ColourPiece {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    colour::Rgb colour;  // the hue of the angle whose handling drew the piece
};

struct ColourCurve {
    std::vector<ColourPiece> pieces;
    // The largest component of the last computed angle, by which its colour was divided (1
    // when no component was above 0).
    double componentMax = 1;
};

// The hue of a colour: its components times 255 over the largest one, so that the brightest
// becomes 255; a colour with no component above 0 is divided by 1 (black). `largest` receives
// the divisor.
colour::Rgb hueOf(const colour::Rgb& c, double& largest);

// The pieces of the curve of `values` (indexed by angle index) coloured from `table`. One
// displayed angle, or a range without a defined x scale, draws nothing; with cubic pieces, so
// do fewer than four displayed angles.
ColourCurve colourCurve(const colour::WaveTable& table, const colour::ColourSumRules& rules,
                        std::span<const double> values, const ColourCurveSettings& s);

// A point of a colour curve placed on the plot (twips), with the hue of the pieces drawn at it.
struct ColourCurvePoint {
    double X = 0, Y = 0;
    colour::Rgb hue;
};

// The pieces through placed points, straight or cubic, cut at the plot's top and bottom edges; a
// point that cannot be placed (X or Y not finite) lifts the pen. With cubic pieces the interval
// after the last point is drawn when it is the last displayed one (`throughLast`).
std::vector<ColourPiece> colourPieces(std::span<const ColourCurvePoint> points, const PlotRect& r, bool interpolate,
                                      bool throughLast);

// The pieces of a curve kept as its points in the graph's units (x from xmin to xmax on a
// linear or logarithmic axis, y as the settings place it) and the hue of each point, as
// colourCurve drew it: a colour curve drawn again at another size.
ColourCurve keptColourCurve(std::span<const DataPoint> points, std::span<const colour::Rgb> hues, double xmin,
                            double xmax, bool logX, const ColourCurveSettings& s);

} // namespace graph
