/*
 * Works out where the cells, axes, titles, colour bar and legend of three maps side by side go,
 * and returns them as boxes, lines and texts without drawing anything. A call describes the rows
 * and columns and a frame the panel's edges; mapGrid joins them into the cell sizes that cellBox
 * and mapValueMax need. The frame's pitch is both the right edge of the first panel and the shift
 * from one panel to the next, so panel k is the first one moved by k times the pitch. Vertical
 * positions grow downwards, and rows count up from the bottom.
 */
#include "simulation/convergence_map.h"

#include <cmath>

#include "numeric/elementary.h"
#include "platform/core/numbers.h"

namespace simulation {

namespace {

// A number as printing puts it on the window: a blank for the sign of a value that is not
// negative, the digits, and a blank after them.
std::string printed(double v) { return signedText(v) + " "; }

std::string withoutBlanks(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

// The values from `from` to `to` in steps of `step`, each found by adding the step to the one
// before, as our loops do.
template <typename Each>
void stepValues(double from, double to, double step, Each each)
{
    // Written as a negation so that a NaN step is refused along with zero and negative ones. An
    // infinite bound would keep the loop from ending.
    if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to))
        return;
    // Rounding adds up over the steps, so with a fractional step the last value can land just
    // above `to` and be left out.
    for (double v = from; v <= to; v += step)
        each(v);
}

} // namespace

ConvergenceMapCall termsMapCall(std::int32_t mmax, std::int32_t lmax)
{
    ConvergenceMapCall c;
    c.columnLast = mmax;
    c.rowMin = 0;
    c.rowMax = lmax;
    c.rowStep = 1;
    c.yTitle = "L";
    return c;
}

ConvergenceMapCall anglesMapCall(std::int32_t mmax, double xMin, double xMax, double xStep)
{
    ConvergenceMapCall c;
    c.columnLast = mmax;
    c.rowMin = xMin;
    c.rowMax = xMax;
    c.rowStep = xStep;
    c.yTitle = "";
    return c;
}

// A later flag overrides an earlier one, and with none set the pitch passed in is kept. Dividing
// by 3.1 fits three panels and a tenth of one to spare: a window 12400 wide gives 4000.
double panelPitch(bool veryLarge, bool large, bool medium, bool small, double windowWidth, double pitch)
{
    if (veryLarge)
        pitch = windowWidth / 3.1;
    if (large)
        pitch = 5000;
    if (medium)
        pitch = 4000;
    if (small)
        pitch = 3000;
    return pitch;
}

MapGrid mapGrid(const ConvergenceMapCall& call, const MapFrame& frame)
{
    MapGrid g;
    // Kept as a fraction: rows from 0 to 10 in steps of 4 give 2.5. cellBox needs the fraction to
    // tell whether the last row falls exactly on the top edge.
    g.rowCount = (call.rowMax - call.rowMin) / call.rowStep;
    g.lastRow = clampedInt32(g.rowCount);
    g.columnLast = call.columnLast;
    const double width = frame.pitch - frame.left;
    g.columnWidth = static_cast<float>(call.columnLast > 0 ? width / call.columnLast : width);
    g.rowHeight = g.lastRow > 0 ? (frame.bottom - frame.top) / g.rowCount : frame.bottom - frame.top;
    return g;
}

// Cells are centred on their values, so the first and last columns get half a cell. With left 700,
// pitch 4700 and columnLast 4 a cell is 1000 wide: column 0 spans 700 to 1200, column 1 spans 1200
// to 2200 and column 4 spans 4200 to 4700. A single column or row fills the whole panel.
Box cellBox(const MapGrid& grid, const MapFrame& frame, std::int32_t s, std::int32_t n)
{
    const double L = frame.left, W = frame.pitch, B = frame.bottom, T = frame.top;
    const double cw = grid.columnWidth, ch = grid.rowHeight;
    Box b;
    if (grid.columnLast <= 0) {
        b.x1 = L;
        b.x2 = W;
    } else if (n == 0) {
        b.x1 = L;
        b.x2 = L + cw / 2;
    } else if (n == grid.columnLast) {
        b.x1 = W - cw / 2;
        b.x2 = W;
    } else {
        b.x1 = (n - 0.5) * cw + L;
        b.x2 = b.x1 + cw;
    }
    if (grid.lastRow <= 0) {
        b.y1 = B;
        b.y2 = T;
    } else if (s == 0) {
        b.y1 = B;
        b.y2 = B - ch / 2;
    } else if (static_cast<double>(s) == grid.rowCount) {
        // Only a whole R has a half cell at the top.
        b.y1 = T + ch / 2;
        b.y2 = T;
    } else {
        // With 2.5 rows, row 2 runs from 1.5 to 2.5 row heights above the bottom and so ends at
        // the top edge without a half cell.
        b.y1 = B - (s - 0.5) * ch;
        b.y2 = b.y1 - ch;
    }
    return b;
}

// One maximum over all three panels, so that their colours can be compared. It starts at 0, so
// negative and NaN values never raise it, and 0 means that no cell is positive.
double mapValueMax(const std::array<MapValues, 3>& panels, const MapGrid& grid)
{
    double top = 0;
    for (std::int32_t s = 0; s <= grid.lastRow; ++s)
        for (std::int32_t n = 0; n <= grid.columnLast; ++n)
            for (const MapValues& p : panels) {
                const float v = p.at(s, n);
                if (static_cast<float>(top) < v)
                    top = v;
            }
    return top;
}

std::optional<double> cellColourArgument(float v, double maxValue, double brightness)
{
    // Also catches NaN. Past this point a maximum taken from mapValueMax over the same cells is
    // above 0, so the division holds.
    if (!(v > 0))
        return std::nullopt;
    const double ratio = v / maxValue;
    if (brightness == 0)
        return ratio;
    // A hundredth of the maximum with brightness 4 gives -2 / 4 = -0.5. Brightness 0 is the linear
    // scale and has to be handled before this division.
    return SafeLog10(ratio) / brightness;
}

// The limits themselves belong to the finer step: a range of 100 gets ticks by 1 and values by 5,
// while 150 gets 2 and 10.
AxisSteps axisSteps(double range)
{
    if (range > 1000)
        return {20, 100};
    if (range > 500)
        return {10, 50};
    if (range > 200)
        return {5, 20};
    if (range > 100)
        return {2, 10};
    return {1, 5};
}

namespace {

// The steps of an axis as drawn: an axis shorter than its step of printed values (M up to 4,
// say) would show only its first value, so every tick of it carries its value.
AxisSteps labelledSteps(double range)
{
    AxisSteps s = axisSteps(range);
    if (range < s.major)
        s.major = s.minor;
    return s;
}

} // namespace

MapPieces mapAxes(const ConvergenceMapCall& call, const MapFrame& frame)
{
    MapPieces out;
    const double L = frame.left, W = frame.pitch, B = frame.bottom, T = frame.top;

    // Vertical axis: the rows' values.
    const double ry = call.rowMax - call.rowMin;
    const AxisSteps ys = labelledSteps(ry);
    // An axis of no length puts its single tick at the bottom instead of dividing by zero.
    auto screenY = [&](double y) { return ry != 0 ? B - (B - T) * (y - call.rowMin) / ry : B; };
    stepValues(call.rowMin, call.rowMax, ys.minor, [&](double y) {
        const double sy = screenY(y);
        for (int k = 0; k < 3; ++k)
            out.lines.push_back({k * W + L, sy, k * W + L - 80, sy});
    });
    // Values count from rowMin and are not rounded to multiples of the step: an axis from 3 to 20
    // is labelled 3, 8, 13 and 18.
    stepValues(call.rowMin, call.rowMax, ys.major, [&](double y) {
        const double sy = screenY(y);
        for (int k = 0; k < 3; ++k) {
            out.lines.push_back({k * W + L, sy, k * W + L - 120, sy});
            out.texts.push_back({printed(y), k * W + L - 200, sy - 100, withoutBlanks(printed(y)), 1});
        }
    });

    // Horizontal axis: the columns.
    const double cl = call.columnLast;
    const AxisSteps xs = labelledSteps(cl);
    auto screenX = [&](double x) { return cl != 0 ? L + (W - L) * x / cl : L; };
    stepValues(0, cl, xs.minor, [&](double x) {
        const double sx = screenX(x);
        for (int k = 0; k < 3; ++k)
            out.lines.push_back({sx + k * W, B, sx + k * W, B + 50});
    });
    stepValues(0, cl, xs.major, [&](double x) {
        const double sx = screenX(x);
        for (int k = 0; k < 3; ++k) {
            out.lines.push_back({sx + k * W, B, sx + k * W, B + 100});
            out.texts.push_back({printed(x), sx + k * W, B + 200, signedText(x), 0.5});
        }
    });
    return out;
}

float colourBarStep() { return 0.0001f; }

// Stretches t from -6 to 0 over the width of the third panel: -6 falls on its left edge, -3 in the
// middle and 0 on its right edge at 3 * W.
double colourBarX(const MapFrame& frame, float t)
{
    const double L = frame.left, W = frame.pitch;
    return 2 * W + L + (W - L) * (static_cast<double>(t) + 6) / 6;
}

// The power and the logarithm undo each other up to rounding, leaving t / 2.5: -5 gives -2.
double colourBarArgument(float t)
{
    const double v = std::pow(10.0, static_cast<double>(t) / 2.5);
    return SafeLog10(v);
}

MapLine colourBarLine(const MapFrame& frame, double x)
{
    const double T = frame.top;
    return frame.veryLarge ? MapLine{x, T - 700, x, T - 400} : MapLine{x, T - 400, x, T - 200};
}

void forEachColourBarStep(const std::function<void(float t)>& each)
{
    const float step = colourBarStep();
    // About 60000 calls. The sum is kept in single precision, so the last t need not be exactly 0.
    for (float t = -6; t <= 0; t += step)
        each(t);
}

Box colourBarClearBox() { return {9200, 2800, 12000, 3000}; }

// Widens the step with the scale, which is four times the brightness long: at 8 it covers 32 and
// is labelled by 4, at 20 it covers 80 and is labelled by 10, nine labels in both cases.
double barLabelStep(double brightness)
{
    const double k = std::fabs(brightness);
    if (k >= 100)
        return 50;
    if (k >= 50)
        return 20;
    if (k >= 20)
        return 10;
    if (k >= 8)
        return 4;
    if (k >= 4)
        return 2;
    return 1;
}

MapPieces colourBarScale(const MapFrame& frame, double brightness)
{
    MapPieces out;
    const double K = std::fabs(brightness);
    const double U = 4 * K;
    const double L = frame.left, W = frame.pitch, T = frame.top;
    const bool vl = frame.veryLarge;
    auto x = [&](double u) { return U != 0 ? 2 * W + L + (W - L) * (u + U) / U : 3 * W; };
    // A family of ticks closer than a twip is not drawn.
    auto drawable = [&](double step) { return U / step <= W - L; };
    if (K < 10 && drawable(0.5))
        stepValues(-U, 0, 0.5, [&](double u) {
            out.lines.push_back(vl ? MapLine{x(u), T - 750, x(u), T - 700} : MapLine{x(u), T - 450, x(u), T - 400});
        });
    if (drawable(1))
        stepValues(-U, 0, 1, [&](double u) {
            out.lines.push_back(vl ? MapLine{x(u), T - 780, x(u), T - 700} : MapLine{x(u), T - 480, x(u), T - 400});
        });
    const double label = barLabelStep(K);
    if (drawable(label))
        stepValues(-U, 0, label, [&](double u) {
            out.lines.push_back(vl ? MapLine{x(u), T - 800, x(u), T - 700} : MapLine{x(u), T - 480, x(u), T - 400});
            const std::string text = printed(u);
            // Moves the text left by 50 per character so that it sits roughly centred under its
            // own length.
            out.texts.push_back(
                {text, x(u) - 50.0 * static_cast<double>(signedText(u).size()), vl ? T - 1050 : T - 650, "", 0});
        });
    return out;
}

std::string scaleMaximumText(double valueMax)
{
    // Small maxima go to scientific form because three decimals would turn 0.0004 into 0.
    return "Scale maximum = " + (valueMax > 1 ? plainText(RoundDecimals(valueMax, 3)) : scientificText(valueMax));
}

MapLegend mapLegend(const MapFrame& frame, double valueMax, double currentMax, bool normalise)
{
    MapLegend g;
    const double L = frame.left, W = frame.pitch;
    const double y = frame.veryLarge ? frame.top - 1300 : frame.top - 950;
    // A current maximum of 0 stands for none given; it then equals the scale's maximum and no
    // second text is made.
    g.currentMax = currentMax == 0 ? valueMax : currentMax;
    if (normalise && valueMax != g.currentMax) {
        std::string text = "Current maximum = " + plainText(RoundDecimals(g.currentMax, 3));
        g.warning = g.currentMax > valueMax;
        if (g.warning)
            text = "WARNING: " + text;
        g.current = MapText{text, 2 * W + L, y, "", 0};
    }
    const std::string text = scaleMaximumText(valueMax);
    // Shifts the start left by 80 per character so that the text ends near the right edge of the
    // third panel.
    g.scale = MapText{text, 3 * W - 80.0 * static_cast<double>(text.size()), y, "", 0};
    return g;
}

// Returns nine texts in a fixed order: the three panel titles, then the horizontal and the
// vertical axis titles, three of each. An empty title, such as yTitle of an angle map, still takes
// its place.
std::vector<MapText> mapTitles(const ConvergenceMapCall& call, const MapFrame& frame)
{
    const double L = frame.left, W = frame.pitch, B = frame.bottom, T = frame.top;
    const bool vl = frame.veryLarge;
    const double titleY = vl ? T - 300 : T - 200;
    std::vector<MapText> out{
        {call.title1, (W + L) / 2 - 900, titleY, "", 0},
        {call.title2, (W + L) / 2 - 600 + W, titleY, "", 0},
        {call.title3, (W + L) / 2 - 400 + 2 * W, titleY, "", 0},
    };
    for (int k = 0; k < 3; ++k)
        out.push_back({call.xTitle, (W + L) / 2 + k * W, vl ? B + 500 : B + 400, "", 0});
    for (int k = 0; k < 3; ++k)
        out.push_back({call.yTitle, k * W + L - 700, T + (B - T) / 2, "", 0});
    return out;
}

std::array<std::array<double, 2>, 3> captionPictures(const MapFrame& frame)
{
    std::array<std::array<double, 2>, 3> out{};
    for (int k = 0; k < 3; ++k)
        out[k] = {k * frame.pitch + frame.left - 700, (frame.bottom + frame.top) / 2 - 1000};
    return out;
}

} // namespace simulation
