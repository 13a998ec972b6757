/*
 * Turns a curve of values into coloured line pieces in twips without drawing them. colourCurve
 * places each angle index on the plot and works out its hue, keptColourCurve places stored points
 * with stored hues, and both hand the result to colourPieces, which joins neighbours in list
 * order. A coordinate that is not finite is the signal between these stages: the placing helpers
 * give NaN for a point without a position, and the curve breaks there.
 */
#include "graph/colour_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numeric/interpolation.h"

namespace graph {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An index outside the span gives NaN instead of a read past its end, so that angle becomes a gap
// in the curve.
double valueAt(std::span<const double> v, std::int64_t n)
{
    return n >= 0 && static_cast<std::size_t>(n) < v.size() ? v[static_cast<std::size_t>(n)] : kNaN;
}

double screenY(double v, const PlotRect& r, double ymin, double ymax, bool logY)
{
    if (std::isnan(v))
        return kNaN;
    // On a logarithmic axis a value of 0 or below goes to the bottom edge, so the curve runs down
    // to it instead of breaking.
    if (logY)
        return v <= 0 ? r.bottom : mapLogY(v, r, ymin, ymax);
    return mapLinearY(v, r, ymin, ymax);
}

bool withinHeight(double y, const PlotRect& r)
{
    // Rounding to single precision lets a y that misses an edge by a tiny rounding error count as
    // on it. NaN fails both comparisons and so counts as outside.
    const auto single = static_cast<float>(y);
    return single >= r.top && single <= r.bottom;
}

} // namespace

colour::Rgb hueOf(const colour::Rgb& c, double& largest)
{
    largest = c.largest();
    // The negated test also catches NaN, which `largest <= 0` would let through. For (10, 20, 40)
    // the divisor is 40 and the hue (63.75, 127.5, 255).
    if (!(largest > 0))
        largest = 1;
    return (255.0 * c) / largest;
}

std::vector<ColourPiece> colourPieces(std::span<const ColourCurvePoint> points, const PlotRect& r, bool interpolate,
                                      bool throughLast)
{
    std::vector<ColourPiece> out;
    out.reserve(points.size() * (interpolate ? 11 : 1) + 11);

    // Straight pieces: the previous displayed point.
    bool havePrev = false;
    double px = 0, py = 0;
    // Cubic sub-pieces: the last four displayed points and the pen.
    double cx[4] = {}, cy[4] = {};
    int held = 0;
    bool penDown = false;
    double penX = 0, penY = 0;

    for (std::size_t k = 0; k < points.size(); ++k) {
        const double X = points[k].X;
        const double Y = points[k].Y;
        if (!std::isfinite(X) || !std::isfinite(Y)) {
            // A point that cannot be placed lifts the pen.
            havePrev = false;
            held = 0;
            penDown = false;
            continue;
        }
        const colour::Rgb& hue = points[k].hue;

        if (!interpolate) {
            if (havePrev) {
                double x0 = px, y0 = py, x1 = X, y1 = Y;
                // A nearly level piece is left uncut because at() divides by Y - py. A piece from
                // (0, 50) to (10, 150) with the top edge at 100 starts at x = 0 + 50 * 10 / 100 =
                // 5.
                if (std::fabs(py - Y) > 0.01) {
                    // Ends beyond the top or bottom edge move along the piece to that edge.
                    const auto at = [&](double edge) { return px + (edge - py) * (X - px) / (Y - py); };
                    if (py < r.top) { x0 = at(r.top); y0 = r.top; }
                    if (Y < r.top) { x1 = at(r.top); y1 = r.top; }
                    if (py > r.bottom) { x0 = at(r.bottom); y0 = r.bottom; }
                    if (Y > r.bottom) { x1 = at(r.bottom); y1 = r.bottom; }
                }
                out.push_back({x0, y0, x1, y1, hue});
            }
            // The uncut point is remembered, so the next piece keeps its true slope even if this
            // one was cut at an edge.
            havePrev = true;
            px = X;
            py = Y;
            continue;
        }

        // After a start or a gap, three points only fill the window; a run that ends before its
        // fourth point leaves no piece.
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
            for (int m = held == 3 ? 0 : 1; m < count; ++m) {
                const double t = t0 + 0.1 * m;
                const double x = cx[1] + t * (cx[2] - cx[1]);
                const double y = CubicThroughFour(cy[0], cy[1], cy[2], cy[3], t);
                // Both ends must be inside for a sub-piece to be drawn. The pen still follows the
                // curve outside, so drawing resumes from the first point back inside.
                if (!withinHeight(y, r) || !withinHeight(penY, r))
                    penDown = false;
                if (penDown)
                    out.push_back({penX, penY, x, y, hue});
                penDown = true;
                penX = x;
                penY = y;
            }
        };
        // The first full window covers t = -1 to 1 in 20 steps. held must become 4 before pieces
        // runs again, since the lambda reads it to skip the point where the pen already stands.
        if (held == 3) {
            pieces(-1, 21);
            held = 4;
        } else {
            pieces(0, 11);
        }
        if (throughLast && k + 1 == points.size())
            pieces(1, 11);
        for (int m = 0; m < 3; ++m) {
            cx[m] = cx[m + 1];
            cy[m] = cy[m + 1];
        }
    }
    return out;
}

ColourCurve colourCurve(const colour::WaveTable& table, const colour::ColourSumRules& rules,
                        std::span<const double> values, const ColourCurveSettings& s)
{
    ColourCurve out;
    hueOf(colour::colourAt(table, rules, s.lastCalc), out.componentMax);
    // componentMax is already set at this point, so it is valid even when nothing is drawn. Equal
    // limits would make the division by span below a division by zero.
    if (s.last <= s.first)
        return out;
    const PlotRect& r = s.rect;
    const double width = r.right - r.left;
    const auto span = static_cast<double>(s.last - s.first);
    const std::int64_t from = std::max(s.first, s.firstCalc), to = std::min(s.last, s.lastCalc);
    std::vector<ColourCurvePoint> points;
    points.reserve(static_cast<std::size_t>(std::max<std::int64_t>(to - from + 1, 0)));
    for (std::int64_t n = from; n <= to; ++n) {
        ColourCurvePoint p;
        // The position follows the displayed range, not the computed one: with first = 1 and last
        // = 181, index 91 lies at half the width wherever the computed angles begin.
        p.X = r.left + width * static_cast<double>(n - s.first) / span;
        p.Y = screenY(valueAt(values, n), s.rect, s.ymin, s.ymax, s.logY);
        if (std::isfinite(p.X) && std::isfinite(p.Y)) {
            double unused = 0;
            p.hue = hueOf(colour::colourAt(table, rules, n), unused);
        }
        // A point without a position is added too, with its default hue; leaving it out would join
        // its neighbours across the gap.
        points.push_back(p);
    }
    // The interval after the last point is drawn where it is the last displayed one.
    out.pieces = colourPieces(points, r, s.interpolate, to == s.last);
    return out;
}

ColourCurve keptColourCurve(std::span<const DataPoint> points, std::span<const colour::Rgb> hues, double xmin,
                            double xmax, bool logX, const ColourCurveSettings& s)
{
    std::vector<ColourCurvePoint> placed(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        placed[k].X = logX ? mapLogX(points[k].x, s.rect, xmin, xmax) : mapLinearX(points[k].x, s.rect, xmin, xmax);
        placed[k].Y = screenY(points[k].y, s.rect, s.ymin, s.ymax, s.logY);
        // Points beyond the end of hues keep the default hue.
        if (k < hues.size())
            placed[k].hue = hues[k];
    }
    ColourCurve out;
    out.pieces = colourPieces(placed, s.rect, s.interpolate, true);
    return out;
}

} // namespace graph
