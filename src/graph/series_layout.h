#pragma once
// Which stored points of a series belong to the displayed x range, their x and y values (with the
// optional running average and sun-disc smoothing) and the straight pieces, markers or cubic
// sub-pieces that draw them into the plot rectangle. No window: the drawing routine only draws
// what this returns.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "graph/axis_layout.h"
#include "graph/polar_layout.h"
#include "numeric/interpolation.h"
#include "settings/kinds.h"

namespace graph {

struct SeriesSettings {
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle;
    bool planeWave = true;
    double step = 1;          // the number in the step box: x step, or the number of log steps
    double calcXMin = 0;      // x range and step of the stored calculation
    double calcXMax = 180;
    double calcXStep = 1;
    bool logSteps = false;    // x values in geometric steps
    double logStepRatio = 1;  // their ratio, as the calculation left it
    double xMinBox = 0;       // the number in the x minimum box (base of log steps from 0)
    bool logX = false;
    bool logY = false;
    bool keepYLimits = false;  // lower panel: always a linear y scale
    bool average = false;
    double averageWidth = 0;   // in x units
    bool sun = false;
    int sunDiscSteps = 0;
    std::span<const double> sunDiscWeights;  // used from index 1
    double sunDiscWeightSum = 1;
    kinds::Method calcMethod = kinds::Method::None;
    bool interpolate = false;
    bool markers = false;
    int curveComponent = 1;    // 1 perpendicular (circles), 2 parallel (crosses), 3 none
    bool fourier = false;
    long fourierPoints = 0;
    // The response in time of the efficiencies: the points are the samples 0 .. transformPoints
    // of the transform, spaced sampleInterval (fs) apart; 0: not a response in time.
    double sampleInterval = 0;
    long transformPoints = 0;
    // The polar forms place the points on the disc instead of the rectangle; the complex-plane
    // form reads the amplitude of the curve's component per point index.
    PolarMapping polar;
    std::span<const double> amplitudeRe, amplitudeIm;
};

struct ScreenPiece {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
struct ScreenMarker {
    double x = 0, y = 0;
    int kind = 1;  // 1 circle of radius 70, 2 diagonal cross of half-size 70
};

struct ScreenCircle {
    double x = 0, y = 0, radius = 0;
};

// A point of a series in the graph's units: its x and the value drawn there.
struct DataPoint {
    double x = 0, y = 0;
};

struct SeriesLayout {
    long angleCount = 0;   // the argument N as rewritten (plane-wave angle graphs, Fourier)
    double first = 0;      // first and last point index of the displayed range
    double last = 0;
    double anglePoints = 0;  // point count used for the reflection at the upper end
    double logStepRatio = 1;
    std::vector<ScreenPiece> pieces;
    std::vector<ScreenMarker> markers;
    // The last piece of the curve itself (not a mirror image or a tick), when there is one.
    bool hasLastPiece = false;
    ScreenPiece lastPiece;
    // Decorations of the complex-plane form: the circle at the first point and the angle
    // labels (text printed with its top-left corner at x, y).
    std::vector<ScreenCircle> circles;
    std::vector<PolarText> labels;
    // The points of the displayed range in the graph's units (x, and the value after averaging
    // and the sun's disc), in point order; none for the polar forms.
    std::vector<DataPoint> points;
};

// The index range of the displayed x range. angleCount is the argument N (angles from 0 to 90
// degrees of the stored grid), which plane-wave angle graphs rewrite.
struct IndexRange {
    long angleCount = 0;
    double first = 0, last = 0, anglePoints = 0;
};
IndexRange seriesIndexRange(long angleCount, double xmin, double xmax, const SeriesSettings& s);

// A sample of the response in time of the efficiencies: sample n of a transform of `points`
// samples dt apart lies at n dt - (points / 2) dt, time 0 in the middle of the transform.
double responseSampleTime(long n, double dt, long points);
// The (fractional) sample at time t.
double responseSampleIndex(double t, double dt, long points);
// The samples within the times tmin .. tmax. The response is periodic: sample j is read as
// periodicSample(j, points), one of the 0 .. points - 1 the transform holds.
IndexRange responseSamples(double tmin, double tmax, double dt, long points);
long long periodicSample(long long j, long points);

// Width in points of the running average; 0 .. 1 leaves values unchanged, negative widths count
// as 0.
double averagingWidth(const SeriesSettings& s);

// The mean of the stored values over the averaging window of point n (averagingWidth points
// about it, its ends rounded halves to even), cut to first .. last. It is kept as a running
// sum: moving on to a later point adds the values that enter the window and takes away those
// that leave it, so a whole curve costs one pass over the stored values whatever the width.
// The sum is compensated, so that what the large values of a peak leave behind does not swamp
// the small values after it; values that are not finite are counted apart and give the result
// their plain sum would. The Fourier display reads negative indices from the upper half.
class WindowMean {
public:
    WindowMean(std::span<const double> values, double first, double last, const SeriesSettings& s);
    // The mean for point n, or nothing when its window holds no point of first .. last. Calls
    // for increasing n move the window on; any other call forms it anew.
    std::optional<double> at(long n);

private:
    void take(double v, int sign);

    std::span<const double> values_;
    const SeriesSettings& s_;
    double halfWidth_;
    bool empty_ = false;
    long long lowest_ = 0, highest_ = -1;
    bool held_ = false;
    long long heldLo_ = 0, heldHi_ = -1;
    double sum_ = 0, compensation_ = 0;
    long long nans_ = 0, plusInfinities_ = 0, minusInfinities_ = 0;
};

// The y value of point n: the stored value, or the mean over the averaging window cut to
// first .. last (the point's own value when that window holds no stored point), then smoothed
// over the sun's disc with the ends of the angle range mirrored. NaN when n lies outside values.
double seriesValue(std::span<const double> values, long n, double first, double last,
                   double anglePoints, const SeriesSettings& s);

// The Lagrange cubic through (-1, y1), (0, y2), (1, y3), (2, y4) at t.
inline double cubicThroughFour(double y1, double y2, double y3, double y4, double t)
{
    return CubicThroughFour(y1, y2, y3, y4, t);
}

// How the x values of the points follow from their index.
struct SeriesXSteps {
    double first = 0;       // index of the first displayed point
    bool logSteps = false;  // geometric steps of ratio `ratio` from `base` (or from the
    double base = 0;        // calculation's x minimum on a logarithmic x axis)
    double ratio = 1;
};
// The x of point n in the graph's units: xmin plus the steps from the first point, the geometric
// step n - 1 (not beyond xmax on a linear axis), one per point for volume graphs, n / (points
// step) for the Fourier display, or the sample's time for a response in time.
double seriesPointX(long n, const SeriesXSteps& steps, double xmin, double xmax, const SeriesSettings& s);

// Cuts a piece at the top and bottom edges (screen y grows downwards). False, with the piece
// unchanged, when both ends lie beyond the same edge and nothing of it is drawn.
bool clipPieceToBand(ScreenPiece& p, double top, double bottom);

// Told the share of a long curve's points laid out or drawn so far (0 .. 1), every
// kCurveProgressPoints points: a curve of the finest grid takes a second.
using CurveProgress = std::function<void(double share)>;
inline constexpr long kCurveProgressPoints = 1L << 17;

// Values are indexed by point index (element 0 unused).
SeriesLayout seriesLayout(long angleCount, std::span<const double> values, const PlotRect& r,
                          double xmin, double xmax, double ymin, double ymax,
                          const SeriesSettings& s, const CurveProgress& progress = {});

// The same for points already in the graph's units (a curve kept as it was drawn), drawn on the
// axes of another rectangle or other limits: straight pieces, markers or cubics as the settings
// say; nothing for the polar forms.
SeriesLayout pointsLayout(std::span<const DataPoint> points, const PlotRect& r, double xmin, double xmax,
                          double ymin, double ymax, const SeriesSettings& s);

}  // namespace graph
