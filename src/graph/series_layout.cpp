#include "graph/series_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "colour/sun_disc.h"
#include "platform/core/numbers.h"

using kinds::GraphFamily;
using kinds::Method;

namespace graph {

namespace {

// Graph families whose x values may run in geometric steps.
bool allowsLogSteps(kinds::GraphFamily graphType)
{
    return graphType == GraphFamily::Wavelength || graphType == GraphFamily::Radius ||
           kinds::needsSphereSeries(graphType);
}

double valueAt(std::span<const double> values, long j)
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
    if (s.graphType == GraphFamily::Angle) {
        if (s.planeWave) {
            r.angleCount = clampedInt32(90 / s.step + 1);
            const double n1 = static_cast<double>(r.angleCount - 1);
            r.first = 2 * n1 * xmin / 180 + 1;
            r.last = 2 * n1 * xmax / 180 + 1;
            r.anglePoints = 2.0 * static_cast<double>(r.angleCount) - 1;
        } else {
            r.first = (xmin - s.calcXMin) / s.calcXStep + 1;
            r.last = (xmax - s.calcXMin) / s.calcXStep + 1;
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

    if (s.sun && s.graphType == GraphFamily::Angle) {
        // The centre is the value above (averaged when averaging is on), the neighbours the
        // stored values.
        colour::SunDisc disc;
        disc.steps = s.sunDiscSteps;
        disc.weights = s.sunDiscWeights;
        disc.weightSum = s.sunDiscWeightSum;
        disc.anglePoints = static_cast<long>(anglePoints);
        disc.mirrorAt180 = s.calcMethod != Method::Heiligenschein;
        y = colour::smoothOverSunDisc(disc, n, y, [&](std::int64_t j) { return valueAt(values, static_cast<long>(j)); });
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

SeriesLayout seriesLayout(long angleCount, std::span<const double> values, const PlotRect& r,
                          double xmin, double xmax, double ymin, double ymax,
                          const SeriesSettings& s)
{
    SeriesLayout out;
    const IndexRange range = seriesIndexRange(angleCount, xmin, xmax, s);
    out.angleCount = range.angleCount;
    out.first = range.first;
    out.last = range.last;
    out.anglePoints = range.anglePoints;
    out.logStepRatio = s.logStepRatio;

    const bool logSteps = s.logSteps && allowsLogSteps(s.graphType);
    const double base = logStepBase(xmin, s);
    if (logSteps && !s.logX)
        out.logStepRatio = std::pow(s.calcXMax / base, 1 / s.step);
    if (s.fourier && out.last != out.first)
        out.logStepRatio = (xmax - xmin) / (out.last - out.first);
    if (s.fourier)
        out.angleCount = s.fourierPoints;

    const bool logY = s.logY && !s.keepYLimits;
    const bool polar = s.polar.form != PolarForm::None;
    const bool complexPlane = s.polar.form == PolarForm::ComplexPlane;
    const bool mirror = s.polar.form == PolarForm::Intensity && s.polar.planeWave;
    const long firstN = clampedInt32(out.first);
    const long lastN = clampedInt32(out.last);

    // Straight pieces: the previous point, unset at the start and after a point that cannot be
    // placed (a value outside the stored series or an undefined position).
    bool havePrev = false;
    double prevX = 0, prevY = 0;
    // Cubic interpolation: the last four screen points and the previous sub-point.
    double px[4] = {}, py[4] = {};
    int held = 0;
    bool haveSub = false;
    double subX = 0, subY = 0;

    const auto inside = [&](double x, double y) {
        return y >= r.top && y <= r.bottom && x >= r.left && x <= r.right;
    };
    const auto curvePiece = [&](const ScreenPiece& p) {
        out.pieces.push_back(p);
        out.hasLastPiece = true;
        out.lastPiece = p;
    };
    const auto marker = [&](double x, double y) {
        if (s.curveComponent == 1 || s.curveComponent == 2)
            out.markers.push_back({x, y, s.curveComponent});
    };
    // One cubic piece: eleven sub-points from t0 in steps of 0.1, joined by lines except where a
    // sub-point lies beyond the top or bottom edge.
    const auto cubicPiece = [&](double t0) {
        double t = t0;
        for (int k = 0; k < 11; ++k, t += 0.1) {
            const double x = px[1] + t * (px[2] - px[1]);
            const double y = cubicThroughFour(py[0], py[1], py[2], py[3], t);
            const bool outside = y < r.top || y > r.bottom || subY < r.top || subY > r.bottom;
            if (haveSub && !outside)
                curvePiece({subX, subY, x, y});
            haveSub = true;
            subX = x;
            subY = y;
        }
    };

    WindowMean mean(values, out.first, out.last, s);
    for (long n = firstN; n <= lastN; ++n) {
        const double fromFirst = static_cast<double>(n) - out.first;
        double x = xmin + fromFirst * s.step;
        if (logSteps) {
            x = (s.logX ? s.calcXMin : base) * std::pow(out.logStepRatio, static_cast<double>(n - 1));
            if (!s.logX && x > xmax)
                x = xmax;
        } else if (!s.logX && kinds::isVolume(s.graphType)) {
            x = xmin + fromFirst;
        } else if (!s.logX && s.fourier) {
            x = static_cast<double>(n) / static_cast<double>(s.fourierPoints) / s.step;
        } else if (s.sampleInterval > 0) {
            x = responseSampleTime(n, s.sampleInterval, s.transformPoints);
        }
        double X = s.logX ? mapLogX(x, r, xmin, xmax) : mapLinearX(x, r, xmin, xmax);

        double y = valueOfPoint(values, n, out.anglePoints, s, &mean);
        if (!polar && std::isfinite(x) && std::isfinite(y))
            out.points.push_back({x, y});
        double Y;
        if (polar) {
            PolarPoint p;
            if (s.polar.form == PolarForm::Intensity) {
                p = polarIntensityPoint(static_cast<double>(n), out.first, out.last, y, s.polar);
            } else {
                const double re = valueAt(s.amplitudeRe, n), im = valueAt(s.amplitudeIm, n);
                p = complexPlanePoint(std::isnan(re) ? 0 : re, std::isnan(im) ? 0 : im, s.polar);
            }
            X = p.x;
            Y = p.y;
        } else if (logY) {
            if (y <= 1e-300)
                y = ymin;
            if (y > ymax)
                y = ymax;
            Y = mapLogY(y, r, ymin, ymax);
        } else {
            Y = mapLinearY(y, r, ymin, ymax);
        }

        if (!std::isfinite(X) || !std::isfinite(Y)) {
            havePrev = false;
            held = 0;
            haveSub = false;
            continue;
        }

        if (s.interpolate) {
            if (held < 3) {
                px[held] = X;
                py[held] = Y;
                ++held;
                continue;
            }
            px[3] = X;
            py[3] = Y;
            if (held == 3) {
                cubicPiece(-1);
                held = 4;
            }
            cubicPiece(0);
            if (n == lastN)
                cubicPiece(1);
            for (int k = 0; k < 3; ++k) {
                px[k] = px[k + 1];
                py[k] = py[k + 1];
            }
            continue;
        }

        double x0 = X, y0 = Y, x1 = X, y1 = Y;
        bool drawn = true;
        if (havePrev) {
            x0 = prevX;
            y0 = prevY;
            if ((y0 < r.top && y1 < r.top) || (y0 > r.bottom && y1 > r.bottom)) {
                drawn = false;
            } else if (y1 != y0) {
                const double ox0 = x0, oy0 = y0, ox1 = x1, oy1 = y1;
                const auto at = [&](double edge) { return ox0 + (ox1 - ox0) * (edge - oy0) / (oy1 - oy0); };
                if (oy0 < r.top) { x0 = at(r.top); y0 = r.top; }
                if (oy1 < r.top) { x1 = at(r.top); y1 = r.top; }
                if (oy0 > r.bottom) { x0 = at(r.bottom); y0 = r.bottom; }
                if (oy1 > r.bottom) { x1 = at(r.bottom); y1 = r.bottom; }
            }
        }
        if (polar) {
            if (drawn) {
                curvePiece({x0, y0, x1, y1});
                if (mirror) {
                    const double c2 = 2 * s.polar.centreY;
                    out.pieces.push_back({x0, c2 - y0, x1, c2 - y1});
                }
            }
            if (complexPlane)
                decorateComplexPlane(out, n, firstN, x0, y0, x1, y1, s);
        } else if (drawn && y0 <= r.bottom && y1 <= r.bottom && x0 >= r.left && x1 <= r.right) {
            if (s.markers) {
                marker(x0, y0);
                if (n == lastN && inside(X, Y))
                    marker(X, Y);
            } else {
                curvePiece({x0, y0, x1, y1});
            }
        }
        havePrev = true;
        prevX = X;
        prevY = Y;
    }
    return out;
}

}  // namespace graph
