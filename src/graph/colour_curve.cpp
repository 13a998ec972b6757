#include "graph/colour_curve.h"

#include <cmath>
#include <limits>

#include "numeric/interpolation.h"

namespace graph {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double valueAt(std::span<const double> v, std::int64_t n)
{
    return n >= 0 && static_cast<std::size_t>(n) < v.size() ? v[static_cast<std::size_t>(n)] : kNaN;
}

double screenY(double v, const ColourCurveSettings& s)
{
    if (std::isnan(v))
        return kNaN;
    if (s.logY)
        return v <= 0 ? s.rect.bottom : mapLogY(v, s.rect, s.ymin, s.ymax);
    return mapLinearY(v, s.rect, s.ymin, s.ymax);
}

bool withinHeight(double y, const PlotRect& r)
{
    const auto single = static_cast<float>(y);
    return single >= r.top && single <= r.bottom;
}

} // namespace

colour::Rgb hueOf(const colour::Rgb& c, double& largest)
{
    largest = c.largest();
    if (!(largest > 0))
        largest = 1;
    return (255.0 * c) / largest;
}

ColourCurve colourCurve(const colour::WaveTable& table, const colour::ColourSumRules& rules,
                        std::span<const double> values, const ColourCurveSettings& s)
{
    ColourCurve out;
    hueOf(colour::colourAt(table, rules, s.lastCalc), out.componentMax);
    if (s.last <= s.first)
        return out;
    const PlotRect& r = s.rect;
    const double width = r.right - r.left;
    const auto span = static_cast<double>(s.last - s.first);
    out.pieces.reserve(static_cast<std::size_t>(s.last - s.first + 1) * (s.interpolate ? 11 : 1) + 11);

    // Straight pieces: the previous displayed point.
    bool havePrev = false;
    double px = 0, py = 0;
    // Cubic sub-pieces: the last four displayed points and the pen.
    double cx[4] = {}, cy[4] = {};
    int held = 0;
    bool penDown = false;
    double penX = 0, penY = 0;

    const std::int64_t from = std::max(s.first, s.firstCalc), to = std::min(s.last, s.lastCalc);
    for (std::int64_t n = from; n <= to; ++n) {
        const double X = r.left + width * static_cast<double>(n - s.first) / span;
        const double Y = screenY(valueAt(values, n), s);
        if (!std::isfinite(X) || !std::isfinite(Y)) {
            // A point that cannot be placed lifts the pen.
            havePrev = false;
            held = 0;
            penDown = false;
            continue;
        }
        double unused = 0;
        const colour::Rgb hue = hueOf(colour::colourAt(table, rules, n), unused);

        if (!s.interpolate) {
            if (havePrev) {
                double x0 = px, y0 = py, x1 = X, y1 = Y;
                if (std::fabs(py - Y) > 0.01) {
                    // Ends beyond the top or bottom edge move along the piece to that edge.
                    const auto at = [&](double edge) { return px + (edge - py) * (X - px) / (Y - py); };
                    if (py < r.top) { x0 = at(r.top); y0 = r.top; }
                    if (Y < r.top) { x1 = at(r.top); y1 = r.top; }
                    if (py > r.bottom) { x0 = at(r.bottom); y0 = r.bottom; }
                    if (Y > r.bottom) { x1 = at(r.bottom); y1 = r.bottom; }
                }
                out.pieces.push_back({x0, y0, x1, y1, hue});
            }
            havePrev = true;
            px = X;
            py = Y;
            continue;
        }

        if (held < 3) {
            cx[held] = X;
            cy[held] = Y;
            ++held;
            penDown = false;
            continue;
        }
        cx[3] = X;
        cy[3] = Y;
        // Sub-pieces at t in steps of 0.1 between the second and third point; the first four
        // points also draw the interval before, the last one the interval after. A run that
        // goes on from the pen starts one step on (its first point is where the pen is).
        const auto pieces = [&](double t0, int count) {
            for (int k = held == 3 ? 0 : 1; k < count; ++k) {
                const double t = t0 + 0.1 * k;
                const double x = cx[1] + t * (cx[2] - cx[1]);
                const double y = CubicThroughFour(cy[0], cy[1], cy[2], cy[3], t);
                if (!withinHeight(y, r) || !withinHeight(penY, r))
                    penDown = false;
                if (penDown)
                    out.pieces.push_back({penX, penY, x, y, hue});
                penDown = true;
                penX = x;
                penY = y;
            }
        };
        if (held == 3) {
            pieces(-1, 21);
            held = 4;
        } else {
            pieces(0, 11);
        }
        if (n == s.last)
            pieces(1, 11);
        for (int k = 0; k < 3; ++k) {
            cx[k] = cx[k + 1];
            cy[k] = cy[k + 1];
        }
    }
    return out;
}

} // namespace graph
