#pragma once
// The arithmetic of a graph's axes: value-to-twips mappings, round tick steps, and the lists of
// ticks, grid lines and labels of linear and logarithmic axes. Plain functions without any window,
// so that the drawing routines only walk these lists and the numbers can be checked directly.

#include <string>
#include <vector>
#include "settings/kinds.h"

namespace graph {

// The decimal-logarithm divisor of the axis code (the axes and the y limits): slightly above
// ln 10, so that the logarithm of an exact power of ten comes out just below the integer.
inline constexpr double kLn10Axis = 2.302585093;

// A decade search never needs more than this many steps in double precision; the bound keeps a
// search over an infinite or undefined value from running without end.
inline constexpr int kMaxDecades = 400;

// The plot rectangle in twips; y grows downwards, so top < bottom.
struct PlotRect {
    double left = 0, right = 0, top = 0, bottom = 0;
};

// Value-to-screen mappings. The logarithmic ones fall back on SafeLog10 when a value or a limit is
// not positive, and every mapping returns NaN for limits that span nothing, so that a caller can
// test std::isfinite and never draw at an infinite or undefined position.
double mapLinearX(double x, const PlotRect& r, double xmin, double xmax);
double mapLogX(double x, const PlotRect& r, double xmin, double xmax);
double mapLinearY(double y, const PlotRect& r, double ymin, double ymax);
double mapLogY(double y, const PlotRect& r, double ymin, double ymax);

// Graph sizes as the graph-size menu offers them; Variable and Special check none of the four.
enum class GraphSize { Small, Medium, Large, VeryLarge, Other };

// Round tick step of an axis span, on the 1-2-5 sequence, and the label step (twice the tick step,
// or 5 for an odd-started span of 10).
struct TickSteps {
    double span = 0;
    double step = 0;
    double labelStep = 0;
};
TickSteps GridxStep(double xmin, double xmax);

// A row of tick marks along a map or distribution axis: the screen x of every value first,
// first + step, ... up to last that lies within axisMin .. axisMax, placed linearly or
// logarithmically between screenLeft and screenRight.
struct TickRow {
    std::vector<double> screenX;
    double firstMultiple = 0;  // first / step rounded down when first is not a multiple of step,
                               // else first itself
};
TickRow tickRow(double first, double last, double step, double axisMin, double axisMax,
                double screenLeft, double screenRight, bool logarithmic);

// ---- linear x axis ----------------------------------------------------------------------------

// The lower end of a linear x axis: 0 for a range that starts just above 0 and spans more than a
// decade (except for graph type 16), else xmin unchanged.
double linearXAxisStart(double xmin, double xmax, kinds::GraphFamily graphType);

struct XTick {
    double x = 0;
    double screenX = 0;
    bool atEnd = false;  // x equals one of the limits: drawn across the plot in black
};
struct XLabel {
    double x = 0;
    double screenX = 0;
    std::string text;  // printed centred at screenX
};
struct LinearXAxis {
    float tickStep = 0;   // kept in single precision, as the tick loop uses it
    float labelStep = 0;
    int decimals = 0;
    double span = 0;
    std::vector<XTick> ticks;
    std::vector<XLabel> labels;
    XLabel minLabel, maxLabel;  // the end labels at the left and right edge
};
// xmin must already be the axis start (linearXAxisStart).
LinearXAxis linearXAxis(double xmin, double xmax, const PlotRect& r, GraphSize size);

// ---- linear y axis ----------------------------------------------------------------------------

struct YLabel {
    double y = 0;
    double screenY = 0;
    std::string text;
    double textX = 0;  // left edge of the text (twips)
};
struct YGridLine {
    double y = 0;
    double screenY = 0;
};
struct LinearYAxis {
    double step = 0;      // 0 when no step could be found (limits that span nothing)
    double firstTick = 0;
    std::vector<YGridLine> gridLines;  // major grid lines with their short ticks
    std::vector<YLabel> labels;        // each with its long tick
    YLabel maxLabel, minLabel;
};
// Tick step of an ordinary linear y axis. For an upper limit of 0 or below the step is taken from
// the span instead (the plain rule has no decade there); 0 when the span is not positive either.
double linearYStep(double ymin, double ymax);
LinearYAxis linearYAxis(double ymin, double ymax, const PlotRect& r);

// The fixed ticks of a lower panel: the phase (90, 180, 270) or the degree of polarisation
// (-0.8 .. 0.8). Labels sit at textX; a text longer than 4 characters is given in Scientific form
// at x = 50.
enum class FixedTicks { Phase, Polarisation };
LinearYAxis fixedYAxis(FixedTicks kind, double ymin, double ymax, const PlotRect& r,
                       bool largeSize);

// ---- logarithmic axes -------------------------------------------------------------------------

struct LogXMark {
    double x = 0;
    double screenX = 0;
    bool line = false;       // a line across the plot
    bool blackLine = false;  // that line in black rather than the grid colour
    bool label = false;
    std::string text;        // label text, printed at textX
    double textX = 0;
};
struct LogXAxis {
    std::vector<LogXMark> marks;
    XLabel minLabel, maxLabel;  // text and its left edge in screenX
};
// Label text of a logarithmic x axis at value x.
std::string logXLabelText(double x, double xmin, double xmax);
LogXAxis logXAxis(double xmin, double xmax, const PlotRect& r, bool majorGrid, bool minorGrid,
                  bool whiteBackground, bool largeSize);

// One label of a logarithmic y axis: either a plain number, or a power of ten written as "10"
// (mantissa 1) or "M x 10" with the exponent as a superscript.
struct LogYLabel {
    double value = 0;
    double screenY = 0;
    bool plain = false;
    std::string text;      // plain number, or "10", or " M x 10"
    bool mantissaOne = false;
    std::string exponent;  // the superscript, printed as a number
};
LogYLabel logYLabel(double value, double screenY, double ymin, double ymax);

struct LogYLine {
    double y = 0;
    double screenY = 0;
    bool black = false;
    bool across = true;  // a line across the plot in the grid colour (black when `black`)
    bool tick = false;   // a black tick left of the axis
};
struct LogYAxis {
    int firstDecade = 0;  // the lowest power of ten at or above ymin
    int lastDecade = 0;   // one below the power of ten at or above ymax
    int thinning = 1;
    double labelRangeLow = 0, labelRangeHigh = 0;  // window of ymax/ymin for labels at 2 and 5
    std::vector<LogYLine> lines;
    std::vector<LogYLabel> labels;  // in drawing order, end labels last
};
LogYAxis logYAxis(double ymin, double ymax, const PlotRect& r, GraphSize size, bool majorGrid,
                  bool minorGrid);

}  // namespace graph
