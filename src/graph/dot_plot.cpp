/*
 * Computes the place of the phasor diagram and of its rings and dots as plain numbers; nothing is
 * drawn here. dotPlotPlace picks the centre and the radius of the outer circle, and the caller has
 * to pass that radius on in DotScale::scaleLength, or rings and dots would not fit the circle.
 * dotPlot turns an amplitude into a radius with dotRadius and an angle with dotPhase, then into a
 * position. A radius of 0 or below marks a modulus that dotRings and dotPlot leave out.
 */
#include "graph/dot_plot.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "platform/core/numbers.h"

namespace graph {

double dotRadius(double modulus, const DotScale& s)
{
    // With a scaleLength of 5000, a logarithmic scale from 0.01 to 100 puts modulus 1 at 2500,
    // half way; a linear scale from 0 to 10 puts modulus 2.5 at 1250.
    const double r = s.logarithmic ? s.scaleLength * std::log(modulus / s.yMin) / std::log(s.yMax / s.yMin)
                                   : (modulus - s.yMin) * s.scaleLength / (s.yMax - s.yMin);
    // The logarithm of a zero modulus and equal limits give no finite radius; 0 makes the callers
    // skip the entry.
    return std::isfinite(r) ? r : 0;
}

std::vector<double> dotRings(const DotScale& s)
{
    std::vector<double> rings;
    // With limits 0.5 and 100 the values 100, 10 and 1 give rings. A linear scale starting at 0
    // gets all 21, so the fixed count is what ends the loop. The largest radius comes first.
    for (int i = 0; i <= 20; ++i) {
        const double v = s.yMax * std::pow(10.0, -i);
        if (v > s.yMin) {
            const double r = dotRadius(v, s);
            if (r > 0)
                rings.push_back(r);
        }
    }
    return rings;
}

double dotPhase(double re, double im)
{
    double phase = 0;
    // atan covers only the right half plane, so pi is added for a negative real part: (-1, -1)
    // gives pi/4 + pi = 5 pi/4. A zero real part is handled apart because it would divide by 0.
    // (1, -1) gives -pi/4, which the step below turns into 7 pi/4.
    if (re == 0)
        phase = im >= 0 ? kHalfPi : -kHalfPi;
    else
        phase = std::atan(im / re) + (re < 0 ? kPi : 0);
    if (phase < 0)
        phase += 2 * kPi;
    return phase;
}

std::vector<Dot> dotPlot(std::span<const double> re, std::span<const double> im, double count, const DotScale& s,
                         const DotLabels& labels, const DotPlotGeometry& g)
{
    std::vector<Dot> dots;
    const std::size_t held = std::min(re.size(), im.size());
    const double threshold = std::pow(10.0, -labels.number);
    for (std::size_t k = 0; k < held && static_cast<double>(k) <= count; ++k) {
        const double a = std::sqrt(re[k] * re[k] + im[k] * im[k]);
        const double r = dotRadius(a, s);
        if (!(r > 0))
            continue;
        const double phase = dotPhase(re[k], im[k]);
        Dot d;
        d.entry = static_cast<std::int32_t>(k);
        // Sine for x and minus cosine for y, because y grows downwards: phase 0 stands straight
        // above the centre, pi/2 to its right.
        d.x = g.centreX + r * std::sin(phase);
        d.y = g.centreY - r * std::cos(phase);
        d.labelX = d.x + 30;
        d.labelY = d.y - 80;
        d.late = k >= 50;
        if (labels.on) {
            // Entry 0 is named whenever labels are on. By order, a number of 3 names entries 1 to
            // 3, which are the orders 0 to 2; by size, a number of 2 names moduli from yMax / 100
            // upwards.
            const bool named = k == 0 || (labels.byOrder ? static_cast<double>(k) <= labels.number
                                                         : a / s.yMax >= threshold);
            if (named)
                d.label = k == 0 ? " Mie" : signedText(static_cast<std::int32_t>(k - 1));
        }
        dots.push_back(std::move(d));
    }
    return dots;
}

namespace {

constexpr double kMargin = 200;      // from the drawing's edges and from the controls
constexpr double kTextRoom = 500;    // the size parameter's line above the circle
constexpr double kPanelLeft = 1000, kPanelTop = 4000, kPanelRight = 13000;

bool meets(const TwipRect& a, const TwipRect& b)
{
    // Strict comparisons: rectangles that only share an edge do not meet.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The circle with its printed line above, widened by the margin.
TwipRect room(const DotPlotGeometry& g)
{
    const double r = g.scaleLength;
    return {g.centreX - r - kMargin, g.centreY - r - kTextRoom - kMargin, g.centreX + r + kMargin,
            g.centreY + r + kMargin};
}

bool clear(const DotPlotGeometry& g, double width, double height, std::span<const TwipRect> controls)
{
    const TwipRect r = room(g);
    if (r.left < 0 || r.top < 0 || r.right > width || r.bottom > height)
        return false;
    return std::none_of(controls.begin(), controls.end(), [&](const TwipRect& c) { return meets(r, c); });
}

} // namespace

DotPlotGeometry dotPlotPlace(double width, double height, std::span<const TwipRect> controls)
{
    DotPlotGeometry g;
    // A height of 10000 ends the panel at 9800. It never goes below 12000, and on a very low
    // drawing it stops at 4400, so the panel keeps some height.
    g.boxBottom = std::clamp(height - kMargin, kPanelTop + 2 * kMargin, g.boxBottom);
    if (clear(g, width, height, controls))
        return g;

    // Inside the panel.
    DotPlotGeometry inside = g;
    // With the panel ending at 12000 the height decides: 7500 / 2 - 200 = 3550. A panel too low
    // for any circle gives a negative value, which the clamp turns into 0.
    const double half = std::min((kPanelRight - kPanelLeft) / 2, (g.boxBottom - kPanelTop - kTextRoom) / 2) - kMargin;
    inside.scaleLength = std::floor(std::clamp(half, 0.0, g.scaleLength));
    inside.centreX = (kPanelLeft + kPanelRight) / 2;
    inside.centreY = (g.boxBottom + kPanelTop + kTextRoom) / 2;

    // Right of the panel, below whatever control stands in that column, when it is larger there.
    const TwipRect column{kPanelRight + kMargin, 0, width - kMargin, height};
    double top = 0;
    for (const TwipRect& c : controls)
        if (meets(column, c))
            top = std::max(top, c.bottom);
    DotPlotGeometry right = g;
    // On a drawing of 22000 x 14000 without controls the column runs from 13200 to 21800, which
    // gives a radius of 4100 and a centre at x = 17500. A column without room gives a negative
    // radius, which loses against the inside one below.
    right.scaleLength = std::floor(std::min(
        {g.scaleLength, (column.right - column.left) / 2 - kMargin, (height - top - kTextRoom) / 2 - 2 * kMargin}));
    right.centreX = std::min(g.centreX, column.right - kMargin - right.scaleLength);
    // As near its own height as the room between the controls and the bottom edge allows.
    right.centreY = std::max(top + 2 * kMargin + kTextRoom + right.scaleLength,
                             std::min(g.centreY, height - kMargin - right.scaleLength));
    if (right.scaleLength > inside.scaleLength && clear(right, width, height, controls))
        return right;
    return inside;
}

} // namespace graph
