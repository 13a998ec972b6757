#include "graph/series_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "colour/sun_disc.h"
#include "platform/core/numbers.h"
#include "settings/kind_traits.h"

using kinds::GraphFamily;

namespace graph {

namespace {

// Graph families whose x values may run in geometric steps.
bool allowsLogSteps(kinds::GraphFamily graphType)
{
    return kinds::offersLogarithmicSteps(graphType);
}

double seriesValueAt(std::span<const double> values, long j)
{
    if (j < 0 || j >= static_cast<long>(values.size()))
        return std::nan("");
    return values[static_cast<std::size_t>(j)];
}

// Base of geometric steps: the x minimum box when the axis starts at 0, else the calculation's
// first x.
double logStepBase(double xmin, const SeriesSettings& s)
{
    return xmin == 0 ? s.xMinBox : s.calcXMin;
}

// The complex-plane curve carries a tick every 10 points, a longer one and the angle every 100
// points, and a small circle with the angle at its first point.
void decorateComplexPlane(SeriesLayout& out, long n, long firstN, double prevX, double prevY, double x,
                          double y, const SeriesSettings& s)
{
    const double angle = static_cast<double>(n - 1) * s.calcXStep + (s.planeWave ? 0 : s.calcXMin);
    const auto label = [&] { out.labels.push_back({x - 100, y + 100, signedText(angle) + " "}); };
    if (n == firstN) {
        out.circles.push_back({x, y, 20});
        label();
    }
    if ((n - 1) % 10 == 0) {
        const bool hundredth = (n - 1) % 100 == 0;
        for (const PolarLine& t : complexPlaneTicks(prevX, prevY, x, y, hundredth))
            out.pieces.push_back({t.x0, t.y0, t.x1, t.y1});
        if (hundredth)
            label();
    }
}

}  // namespace

double responseSampleTime(long n, double dt, long points)
{
    return static_cast<double>(n - points / 2) * dt;
}

double responseSampleIndex(double t, double dt, long points)
{
    return t / dt + static_cast<double>(points / 2);
}

IndexRange responseSamples(double tmin, double tmax, double dt, long points)
{
    IndexRange r;
    r.first = std::ceil(responseSampleIndex(tmin, dt, points) - 1e-9);
    r.last = std::floor(responseSampleIndex(tmax, dt, points) + 1e-9);
    r.anglePoints = r.last;
    return r;
}

long long periodicSample(long long j, long points)
{
    return points > 0 ? ((j % points) + points) % points : j;
}

IndexRange seriesIndexRange(long angleCount, double xmin, double xmax, const SeriesSettings& s)
{
    IndexRange r;
    if (s.sampleInterval > 0) {
        r = responseSamples(xmin, xmax, s.sampleInterval, s.transformPoints);
        r.angleCount = angleCount;
        return r;
    }
    r.angleCount = angleCount;
    r.anglePoints = 0;
    if (kinds::isAngleGraph(s.graphType)) {
        if (s.planeWave) {
            r.angleCount = clampedInt32(90 / s.step + 1);
            const double n1 = static_cast<double>(r.angleCount - 1);
            r.first = 2 * n1 * xmin / 180 + 1;
            r.last = 2 * n1 * xmax / 180 + 1;
            r.anglePoints = 2.0 * static_cast<double>(r.angleCount) - 1;
        } else {
            r.first = (xmin - s.calcXMin) / s.calcXStep + 1;
            r.last = (xmax - s.calcXMin) / s.calcXStep + 1;
            // A shaped beam's grid ends at the last angle computed (under the sun's disc up to its
            // radius past the range shown, or 180 degrees), where the disc's smoothing mirrors.
            r.anglePoints = std::round((s.calcXMax - s.calcXMin) / s.calcXStep + 1);
        }
    } else if (!kinds::isVolume(s.graphType)) {
        r.first = std::floor((xmin - s.calcXMin) / s.step + 1.0001);
        r.last = std::floor((xmax - s.calcXMin) / s.step + 1.0001);
        r.anglePoints = r.last;
    } else {
        r.first = std::floor(xmin - s.calcXMin + 1.0001);
        r.last = std::floor(xmax - s.calcXMin + 1.0001);
        r.anglePoints = r.last;
    }
    if (s.logSteps && allowsLogSteps(s.graphType)) {
        r.first = 1;
        r.anglePoints = s.step + 1;
        r.last = r.anglePoints;
    }
    if (s.fourier) {
        const double pts = static_cast<double>(s.fourierPoints);
        r.first = xmin * s.step * pts;
        r.last = xmax * s.step * pts;
        r.anglePoints = pts;
    }
    return r;
}

double averagingWidth(const SeriesSettings& s)
{
    if (!s.average)
        return 1;
    const double w = s.averageWidth / s.step;
    return w > 0 && std::isfinite(w) ? w : 0;
}

namespace {

// The stored value at j; the Fourier display reads negative frequencies from the upper half of
// the transform, the response in time any sample from its one period.
double storedValue(std::span<const double> values, long long j, const SeriesSettings& s)
{
    if (s.fourier && j < 0)
        j += s.fourierPoints;
    if (s.sampleInterval > 0 && s.transformPoints > 0)
        j = periodicSample(j, s.transformPoints);
    if (j < 0 || j >= static_cast<long long>(values.size()))
        return std::nan("");
    return values[static_cast<std::size_t>(j)];
}

} // namespace

WindowMean::WindowMean(std::span<const double> values, double first, double last, const SeriesSettings& s)
    : values_(values), s_(s), halfWidth_(averagingWidth(s) / 2)
{
    constexpr double top = std::numeric_limits<std::int32_t>::max();
    constexpr double bottom = std::numeric_limits<std::int32_t>::min();
    empty_ = !(first <= last) || std::ceil(first) > top || std::floor(last) < bottom;
    if (!empty_) {
        lowest_ = static_cast<long long>(std::max(std::ceil(first), bottom));
        highest_ = static_cast<long long>(std::min(std::floor(last), top));
    }
}

std::optional<double> WindowMean::at(long n)
{
    if (empty_)
        return std::nullopt;
    const long long lo = std::max<long long>(clampedInt32(n - halfWidth_), lowest_);
    const long long hi = std::min<long long>(clampedInt32(n + halfWidth_), highest_);
    if (lo > hi) {
        held_ = false;
        return std::nullopt;
    }
    if (held_ && lo >= heldLo_ && lo <= heldHi_ + 1 && hi >= heldHi_) {
        for (long long j = heldLo_; j < lo; ++j)
            take(storedValue(values_, j, s_), -1);
        for (long long j = heldHi_ + 1; j <= hi; ++j)
            take(storedValue(values_, j, s_), +1);
    } else {
        sum_ = compensation_ = 0;
        nans_ = plusInfinities_ = minusInfinities_ = 0;
        for (long long j = lo; j <= hi; ++j)
            take(storedValue(values_, j, s_), +1);
    }
    held_ = true;
    heldLo_ = lo;
    heldHi_ = hi;
    if (nans_ > 0 || (plusInfinities_ > 0 && minusInfinities_ > 0))
        return std::nan("");
    if (plusInfinities_ > 0)
        return std::numeric_limits<double>::infinity();
    if (minusInfinities_ > 0)
        return -std::numeric_limits<double>::infinity();
    return (sum_ + compensation_) / static_cast<double>(hi - lo + 1);
}

void WindowMean::take(double v, int sign)
{
    if (std::isnan(v)) {
        nans_ += sign;
    } else if (std::isinf(v)) {
        (v > 0 ? plusInfinities_ : minusInfinities_) += sign;
    } else {
        const double x = sign * v;
        const double t = sum_ + x;
        compensation_ += std::abs(sum_) >= std::abs(x) ? (sum_ - t) + x : (x - t) + sum_;
        sum_ = t;
    }
}

namespace {

// The value of point n with the running average (when chosen) already taken, smoothed over the
// sun's disc with the ends of the angle range mirrored.
double valueOfPoint(std::span<const double> values, long n, double anglePoints, const SeriesSettings& s,
                    WindowMean* mean)
{
    double y = storedValue(values, n, s);
    if (s.average && mean) {
        if (const auto m = mean->at(n))
            y = *m;
    }

    if (s.sun && kinds::isAngleGraph(s.graphType)) {
        // The centre is the value above (averaged when averaging is on), the neighbours the
        // stored values.
        colour::SunDisc disc;
        disc.steps = s.sunDiscSteps;
        disc.weights = s.sunDiscWeights;
        disc.weightSum = s.sunDiscWeightSum;
        disc.anglePoints = static_cast<long>(anglePoints);
        disc.mirrorAt180 = !kinds::anglesPastTheGrid(s.calcMethod);
        y = colour::smoothOverSunDisc(disc, n, y, [&](std::int64_t j) { return seriesValueAt(values, static_cast<long>(j)); });
    }
    return y;
}

} // namespace

double seriesValue(std::span<const double> values, long n, double first, double last,
                   double anglePoints, const SeriesSettings& s)
{
    WindowMean mean(values, first, last, s);
    return valueOfPoint(values, n, anglePoints, s, &mean);
}

double seriesPointX(long n, const SeriesXSteps& steps, double xmin, double xmax, const SeriesSettings& s)
{
    const double fromFirst = static_cast<double>(n) - steps.first;
    double x = xmin + fromFirst * s.step;
    if (steps.logSteps) {
        x = (s.logX ? s.calcXMin : steps.base) * std::pow(steps.ratio, static_cast<double>(n - 1));
        if (!s.logX && x > xmax)
            x = xmax;
    } else if (!s.logX && kinds::isVolume(s.graphType)) {
        x = xmin + fromFirst;
    } else if (!s.logX && s.fourier) {
        x = static_cast<double>(n) / static_cast<double>(s.fourierPoints) / s.step;
    } else if (s.sampleInterval > 0) {
        x = responseSampleTime(n, s.sampleInterval, s.transformPoints);
    } else if (!s.logX && x > xmax && x - xmax <= 1e-4 * std::abs(s.step)) {
        // The index range takes a point up to a ten-thousandth of a step past the end as the last
        // (5.2 + 8 x 0.05 is a rounding above 5.6): it lies on the end, not off the graph with the
        // line that leads to it.
        x = xmax;
    }
    return x;
}

bool clipPieceToBand(ScreenPiece& p, double top, double bottom)
{
    if ((p.y0 < top && p.y1 < top) || (p.y0 > bottom && p.y1 > bottom))
        return false;
    if (p.y1 == p.y0)
        return true;
    const ScreenPiece o = p;
    const auto at = [&](double edge) { return o.x0 + (o.x1 - o.x0) * (edge - o.y0) / (o.y1 - o.y0); };
    if (o.y0 < top) { p.x0 = at(top); p.y0 = top; }
    if (o.y1 < top) { p.x1 = at(top); p.y1 = top; }
    if (o.y0 > bottom) { p.x0 = at(bottom); p.y0 = bottom; }
    if (o.y1 > bottom) { p.x1 = at(bottom); p.y1 = bottom; }
    return true;
}

namespace {

// What joins the points of a curve while they are laid out one after the other.
struct CurveTrace {
    SeriesLayout& out;
    const PlotRect& r;
    const SeriesSettings& s;
    long firstN = 0, lastN = 0;
    // Straight pieces: the previous point, unset at the start and after a point that cannot be
    // placed (a value outside the stored series or an undefined position).
    bool havePrev = false;
    double prevX = 0, prevY = 0;
    // Cubic interpolation: the last four screen points and the previous sub-point.
    double px[4] = {}, py[4] = {};
    int held = 0;
    bool haveSub = false;
    double subX = 0, subY = 0;
};

void curvePiece(CurveTrace& c, const ScreenPiece& p)
{
    c.out.pieces.push_back(p);
    c.out.hasLastPiece = true;
    c.out.lastPiece = p;
}

void marker(CurveTrace& c, double x, double y)
{
    if (c.s.curveComponent == 1 || c.s.curveComponent == 2)
        c.out.markers.push_back({x, y, c.s.curveComponent});
}

// A point that cannot be placed breaks the curve.
void breakCurve(CurveTrace& c)
{
    c.havePrev = false;
    c.held = 0;
    c.haveSub = false;
}

// One cubic piece: eleven sub-points from t0 in steps of 0.1, joined by lines except where a
// sub-point lies beyond the top or bottom edge.
void cubicPiece(CurveTrace& c, double t0)
{
    double t = t0;
    for (int k = 0; k < 11; ++k, t += 0.1) {
        const double x = c.px[1] + t * (c.px[2] - c.px[1]);
        const double y = cubicThroughFour(c.py[0], c.py[1], c.py[2], c.py[3], t);
        const bool outside = y < c.r.top || y > c.r.bottom || c.subY < c.r.top || c.subY > c.r.bottom;
        if (c.haveSub && !outside)
            curvePiece(c, {c.subX, c.subY, x, y});
        c.haveSub = true;
        c.subX = x;
        c.subY = y;
    }
}

// Point n at X, Y on a curve drawn by cubics through every four points.
void cubicPoint(CurveTrace& c, long n, double X, double Y)
{
    if (c.held < 3) {
        c.px[c.held] = X;
        c.py[c.held] = Y;
        ++c.held;
        return;
    }
    c.px[3] = X;
    c.py[3] = Y;
    if (c.held == 3) {
        cubicPiece(c, -1);
        c.held = 4;
    }
    cubicPiece(c, 0);
    if (n == c.lastN)
        cubicPiece(c, 1);
    for (int k = 0; k < 3; ++k) {
        c.px[k] = c.px[k + 1];
        c.py[k] = c.py[k + 1];
    }
}

// Point n at X, Y on a curve of straight pieces (or markers), cut at the top and bottom edges.
void straightPoint(CurveTrace& c, long n, double X, double Y)
{
    const SeriesSettings& s = c.s;
    const PlotRect& r = c.r;
    ScreenPiece p{X, Y, X, Y};
    bool drawn = true;
    if (c.havePrev) {
        p.x0 = c.prevX;
        p.y0 = c.prevY;
        drawn = clipPieceToBand(p, r.top, r.bottom);
    }
    if (s.polar.form != PolarForm::None) {
        if (drawn) {
            curvePiece(c, p);
            if (s.polar.form == PolarForm::Intensity && s.polar.planeWave) {
                const double c2 = 2 * s.polar.centreY;
                c.out.pieces.push_back({p.x0, c2 - p.y0, p.x1, c2 - p.y1});
            }
        }
        if (s.polar.form == PolarForm::ComplexPlane)
            decorateComplexPlane(c.out, n, c.firstN, p.x0, p.y0, p.x1, p.y1, s);
    } else if (drawn && p.y0 <= r.bottom && p.y1 <= r.bottom && p.x0 >= r.left && p.x1 <= r.right) {
        if (s.markers) {
            marker(c, p.x0, p.y0);
            if (n == c.lastN && Y >= r.top && Y <= r.bottom && X >= r.left && X <= r.right)
                marker(c, X, Y);
        } else {
            curvePiece(c, p);
        }
    }
    c.havePrev = true;
    c.prevX = X;
    c.prevY = Y;
}

// The screen position of point n with value y at x: on the polar disc, or in the rectangle on a
// linear or logarithmic y scale. y is the value as drawn (raised or cut to the limits of a
// logarithmic scale).
void screenPosition(long n, double x, double& y, double& X, double& Y, const SeriesLayout& out,
                    const PlotRect& r, double xmin, double xmax, double ymin, double ymax,
                    const SeriesSettings& s)
{
    X = s.logX ? mapLogX(x, r, xmin, xmax) : mapLinearX(x, r, xmin, xmax);
    if (s.polar.form != PolarForm::None) {
        PolarPoint p;
        if (s.polar.form == PolarForm::Intensity) {
            p = polarIntensityPoint(static_cast<double>(n), out.first, out.last, y, s.polar);
        } else {
            const double re = seriesValueAt(s.amplitudeRe, n), im = seriesValueAt(s.amplitudeIm, n);
            p = complexPlanePoint(std::isnan(re) ? 0 : re, std::isnan(im) ? 0 : im, s.polar);
        }
        X = p.x;
        Y = p.y;
    } else if (s.logY && !s.keepYLimits) {
        if (y <= 1e-300)
            y = ymin;
        if (y > ymax)
            y = ymax;
        Y = mapLogY(y, r, ymin, ymax);
    } else {
        Y = mapLinearY(y, r, ymin, ymax);
    }
}

// Point n of value y at x, joined to the points before it as the settings draw a curve.
void layPoint(CurveTrace& c, long n, double x, double y, double xmin, double xmax, double ymin, double ymax)
{
    double X = 0, Y = 0;
    screenPosition(n, x, y, X, Y, c.out, c.r, xmin, xmax, ymin, ymax, c.s);
    if (!std::isfinite(X) || !std::isfinite(Y))
        breakCurve(c);
    else if (c.s.interpolate)
        cubicPoint(c, n, X, Y);
    else
        straightPoint(c, n, X, Y);
}

} // namespace

SeriesLayout seriesLayout(long angleCount, std::span<const double> values, const PlotRect& r,
                          double xmin, double xmax, double ymin, double ymax,
                          const SeriesSettings& s, const CurveProgress& progress)
{
    SeriesLayout out;
    const IndexRange range = seriesIndexRange(angleCount, xmin, xmax, s);
    out.angleCount = range.angleCount;
    out.first = range.first;
    out.last = range.last;
    out.anglePoints = range.anglePoints;
    out.logStepRatio = s.logStepRatio;

    SeriesXSteps steps;
    steps.logSteps = s.logSteps && allowsLogSteps(s.graphType);
    steps.base = logStepBase(xmin, s);
    if (steps.logSteps && !s.logX)
        out.logStepRatio = std::pow(s.calcXMax / steps.base, 1 / s.step);
    if (s.fourier && out.last != out.first)
        out.logStepRatio = (xmax - xmin) / (out.last - out.first);
    if (s.fourier)
        out.angleCount = s.fourierPoints;
    steps.first = out.first;
    steps.ratio = out.logStepRatio;

    const bool polar = s.polar.form != PolarForm::None;
    CurveTrace curve{out, r, s};
    curve.firstN = clampedInt32(out.first);
    curve.lastN = clampedInt32(out.last);
    WindowMean mean(values, out.first, out.last, s);
    // A point a piece on straight lines: the room taken at once, not grown and copied as the
    // pieces come (a curve of the finest grid has millions).
    if (curve.lastN >= curve.firstN) {
        const auto count = static_cast<std::size_t>(curve.lastN - curve.firstN) + 1;
        if (!polar)
            out.points.reserve(count);
        if (!s.interpolate)
            out.pieces.reserve(count);
    }
    for (long n = curve.firstN; n <= curve.lastN; ++n) {
        const double x = seriesPointX(n, steps, xmin, xmax, s);
        double y = valueOfPoint(values, n, out.anglePoints, s, &mean);
        if (!polar && std::isfinite(x) && std::isfinite(y))
            out.points.push_back({x, y});
        layPoint(curve, n, x, y, xmin, xmax, ymin, ymax);
        if (progress && (n - curve.firstN) % kCurveProgressPoints == kCurveProgressPoints - 1)
            progress(static_cast<double>(n - curve.firstN + 1) / static_cast<double>(curve.lastN - curve.firstN + 1));
    }
    return out;
}

SeriesLayout pointsLayout(std::span<const DataPoint> points, const PlotRect& r, double xmin, double xmax,
                          double ymin, double ymax, const SeriesSettings& s)
{
    SeriesLayout out;
    if (s.polar.form != PolarForm::None || points.empty())
        return out;
    out.points.assign(points.begin(), points.end());
    out.first = 0;
    out.last = static_cast<double>(points.size() - 1);
    CurveTrace curve{out, r, s};
    curve.firstN = 0;
    curve.lastN = static_cast<long>(points.size() - 1);
    for (long n = 0; n <= curve.lastN; ++n)
        layPoint(curve, n, points[static_cast<std::size_t>(n)].x, points[static_cast<std::size_t>(n)].y, xmin,
                 xmax, ymin, ymax);
    return out;
}

}  // namespace graph
