/*
 * Works out the axes around a colour picture as lists of lines and aligned texts in twips; nothing
 * is drawn here. mapAxesLayout widens the plot rectangle, stores the frame in the result and hands
 * that result to a Builder, which appends the vertical axis, then the horizontal axis with its
 * title. The Builder reads the frame edges back from the same layout, so they must be set first,
 * and each axis method stores its value range before it places a tick. What is appended depends on
 * the graph's kind, the step tables and the options.
 */
#include "graph/map_axes.h"

#include <cmath>

#include "graph/axis_layout.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::Graph;
using kinds::XTitle;

namespace graph {

namespace {

// A walk of more ticks than this is no axis anyone can read: it is left out rather than drawn
// for minutes.
constexpr double kMostTicks = 100000;

// Guards the loops that add a step until they pass the end: a zero, negative, infinite or NaN step
// or end is refused. A range that falls is let through, and its loop then runs no turn.
bool walkable(double from, double to, double step)
{
    return step > 0 && std::isfinite(step) && std::isfinite(from) && std::isfinite(to) &&
           (to - from) / step <= kMostTicks;
}

// The scale y() uses. LinearDown and LogDown put xMin at the top edge, LogUp puts it at the
// bottom. With None y() gives NaN, and leftTick and leftNumber then add nothing.
enum class Vertical { None, LinearDown, LogUp, LogDown };

// The vertical-axis family of the graph (the first that matches).
enum class Family { None, V1, V2, V4Linear, V4Log, V5 };

// The width of a number as the axes print it, in twips: about 100 a digit or sign and 45 a
// point or space (the panels' 8-point font). Enough to keep two numbers from running together.
double estimatedTextWidth(const std::string& t)
{
    // For example "0.25" counts three digits and a point: 3 * 100 + 45 = 345 twips.
    double w = 0;
    for (char c : t)
        w += (c == '.' || c == ' ' || c == ',') ? 45 : 100;
    return w;
}

// What lies along a picture's horizontal axis; None for the graphs that are no picture.
XTitle alongPicture(GraphFamily t, int sub)
{
    // A subtype without a graph, or a family that is no picture, gives None, and the horizontal
    // axis then gets no title.
    const auto g = kinds::graphOrFirst(t, static_cast<std::int16_t>(sub));
    return g && kinds::isPictureFamily(t) ? kinds::axesOf(*g).x : XTitle::None;
}

// The order of the tests decides. V1 refuses graphs with logarithmic steps, which is what lets a
// Lee diagram with such steps get down to V5.
Family familyOf(const MapAxesOptions& o)
{
    const auto t = o.graphType;
    if (kinds::isPictureFamily(t) && !kinds::isTwoParameterMap(t) && !o.logarithmicSteps)
        return Family::V1;
    const auto cells = kinds::particleCellsOf(t, static_cast<std::int16_t>(o.graphSubtype));
    const bool sizeMapOfEfficiencies =
        kinds::isSizeParameterMap(t) &&
        kinds::isOneOf(cells, {kinds::ParticleCells::Efficiencies, kinds::ParticleCells::Reduced});
    if (sizeMapOfEfficiencies || kinds::imaginaryIndexInRows(t))
        return Family::V2;
    if (kinds::isSizeParameterMap(t) && cells == kinds::ParticleCells::FixedAngle)
        return o.logarithmicX ? Family::V4Log : Family::V4Linear;
    if (kinds::isLeeDiagram(t) && o.logarithmicSteps)
        return Family::V5;
    return Family::None;
}

// Holds references to the options and the layout, so both must outlive it. y() is meaningful only
// once verticalAxis has set the range and scale, x() only once horizontalAxis has set pMin_ and
// pMax_.
class Builder {
public:
    Builder(const MapAxesOptions& o, MapAxesLayout& out) : o_(o), out_(out) {}

    void line(double x1, double y1, double x2, double y2) { out_.lines.push_back({x1, y1, x2, y2}); }
    // The alignments are fractions of the text's own size: alignX 0.5 centres it on x and 1 ends
    // it there, alignY 0 puts its top at y and 0.5 its middle.
    void text(std::string t, double x, double y, double alignX, double alignY)
    {
        out_.texts.push_back({std::move(t), x, y, alignX, alignY});
    }

    // ---- The vertical axis.

    // y of value v on the left edge; NaN where the axis has no place for it.
    double y(double v) const
    {
        // With top 0, bottom 3000 and a range of 1 to 1000, the value 10 lies a third of the way
        // along: LogUp gives 2000, LogDown 1000. The logarithmic scales need xMin > 0 and all
        // three need xMax > xMin, which verticalAxis checks before it sets vertical_.
        const double t = out_.top, b = out_.bottom;
        switch (vertical_) {
        case Vertical::LinearDown: return t + (b - t) * (v - xMin_) / (xMax_ - xMin_);
        case Vertical::LogUp: return b - (b - t) * std::log(v / xMin_) / std::log(xMax_ / xMin_);
        case Vertical::LogDown: return t + (b - t) * std::log(v / xMin_) / std::log(xMax_ / xMin_);
        case Vertical::None: break;
        }
        return std::nan("");
    }
    // Ticks point outward, from the left edge away from the picture.
    void leftTick(double v, double length)
    {
        const double yy = y(v);
        if (std::isfinite(yy))
            line(out_.left, yy, out_.left - length, yy);
    }
    // A number right-aligned at x, its top 100 twips above the tick.
    void leftNumber(double v, double x)
    {
        const double yy = y(v);
        if (std::isfinite(yy))
            text(mapNumberText(v), x, yy - 100, 1, 0);
    }

    // Stores the range, picks the scale by family, then adds ticks and numbers. The range tests
    // are written as !(a > b) so that a NaN end fails them too; such an axis stays empty.
    void verticalAxis(double xMin, double xMax)
    {
        xMin_ = xMin;
        xMax_ = xMax;
        const double L = out_.left;
        switch (familyOf(o_)) {
        case Family::None: return;
        case Family::V1: {
            if (!(xMax > xMin))
                return;
            vertical_ = Vertical::LinearDown;
            // A range of 0 to 10 gets steps of 0.5 and 2: short ticks every 0.5, longer ones with
            // numbers at 0, 2, 4 and so on.
            const MapSteps s = verticalMapSteps(xMax - xMin);
            const double minorLength = o_.special ? 100 : 60;
            const double labelLength = o_.special ? 150 : 100;
            const double numberAt = o_.special ? L - 250 : L - 200;
            if (walkable(xMin, xMax, s.minor))
                for (double v = xMin; v <= xMax; v += s.minor)
                    leftTick(v, minorLength);
            if (walkable(xMin, xMax, s.labelled))
                for (double v = xMin; v <= xMax; v += s.labelled) {
                    leftTick(v, labelLength);
                    // y(v) needs no test for NaN here: the range rises and walkable has refused
                    // infinite ends. The number is centred on its tick in height.
                    text(mapNumberText(v), numberAt, y(v), 1, 0.5);
                }
            return;
        }
        // The same walk as V1 with fixed tick lengths, but the numbers go through leftNumber,
        // which hangs them from 100 twips above the tick.
        case Family::V4Linear: {
            if (!(xMax > xMin))
                return;
            vertical_ = Vertical::LinearDown;
            const MapSteps s = verticalMapSteps(xMax - xMin);
            if (walkable(xMin, xMax, s.minor))
                for (double v = xMin; v <= xMax; v += s.minor)
                    leftTick(v, 80);
            if (walkable(xMin, xMax, s.labelled))
                for (double v = xMin; v <= xMax; v += s.labelled) {
                    leftTick(v, 120);
                    leftNumber(v, L - 200);
                }
            return;
        }
        case Family::V2:
        case Family::V4Log:
        case Family::V5: {
            // The logarithm of v / xMin needs a positive start.
            if (!(xMin > 0 && xMax > xMin))
                return;
            const Family family = familyOf(o_);
            vertical_ = family == Family::V2 ? Vertical::LogUp : Vertical::LogDown;
            // A range of less than a factor of 20 holds at most two decades, too few numbers to
            // read by, so the multiples are numbered as well: from 1 to 15 the numbers 2 to 9 join
            // 1 and 10.
            const bool minorNumbers = family == Family::V4Log && xMax / xMin < 20;
            decadeWalk(minorNumbers);
            // LogDown has xMax at the bottom edge, and xMax need not be a decade, so it gets a
            // tick and number of its own.
            if (family == Family::V5) {
                line(L, out_.bottom, L - 120, out_.bottom);
                text(mapNumberText(xMax), L - 200, out_.bottom - 100, 1, 0);
            }
            return;
        }
        }
    }

    // Decades 10^-12 .. 10^12 labelled where they lie in the range (0.1 % tolerance); after a
    // labelled decade its multiples strictly inside the range get minor ticks.
    void decadeWalk(bool minorNumbers)
    {
        const double L = out_.left;
        for (int k = -12; k <= 12; ++k) {
            const double d = std::pow(10.0, k);
            // The tolerance keeps a decade that is an end of the range when rounding has moved
            // that end slightly: a start of 0.1000001 still gets its 0.1.
            if (!(0.999 * xMin_ < d && d < 1.001 * xMax_))
                continue;
            leftTick(d, 120);
            leftNumber(d, L - 200);
            // At j = 1 the multiple is the decade itself, where the tick of 120 already covers
            // this one of 80.
            for (int j = 1; j <= 10; ++j) {
                const double z = j * d;
                if (!(xMin_ < z && z < xMax_))
                    continue;
                leftTick(z, 80);
                if (minorNumbers)
                    leftNumber(z, L - 200);
            }
        }
    }

    // ---- The horizontal axis.

    double x(double v, bool logarithmic) const
    {
        const PlotRect r{out_.left, out_.right, 0, 0};
        return logarithmic ? mapLogX(v, r, pMin_, pMax_) : mapLinearX(v, r, pMin_, pMax_);
    }
    void bottomTick(double xx, double length)
    {
        if (std::isfinite(xx))
            line(xx, out_.bottom, xx, out_.bottom + length);
    }
    // A number centred on the tick at xx, `offset` twips to its left, its top at `top`.
    void bottomNumber(double v, double xx, double offset, double top)
    {
        if (std::isfinite(xx))
            text(mapNumberText(v), xx - offset, top, 0.5, 0);
    }
    // A row of ticks of length 80 under the panel, placed logarithmically for Lee diagrams.
    void tickRowOf(double first, double last, double step)
    {
        // Both the linear and the logarithmic placing divide by the extent of the range, so one
        // that does not rise gets no row; the logarithmic one also needs a positive start.
        if (!(pMax_ > pMin_))
            return;
        const bool logarithmic = kinds::isLeeDiagram(o_.graphType);
        if (logarithmic && !(pMin_ > 0))
            return;
        for (const double xx : tickRow(first, last, step, pMin_, pMax_, out_.left, out_.right, logarithmic).screenX)
            bottomTick(xx, 80);
    }
    // Steps through the multiples of each decade from 0.01 to 1000. Neighbouring rows share their
    // end value, and the last row is the single value 1000.
    void decadeRows()
    {
        tickRowOf(0.01, 0.1, 0.01);
        tickRowOf(0.1, 1, 0.1);
        tickRowOf(1, 10, 1);
        tickRowOf(10, 100, 10);
        tickRowOf(100, 1000, 100);
        tickRowOf(1000, 1000, 1000);
    }

    // The numbered parts below are separate tests, not alternatives: a Lee diagram over the radius
    // can get the short ticks of part 1 and the numbered decades of part 2. The ends are added
    // whatever the range.
    void horizontalAxis(double pMin, double pMax)
    {
        pMin_ = pMin;
        pMax_ = pMax;
        const GraphFamily t = o_.graphType;
        const int sub = o_.graphSubtype;
        const XTitle along = alongPicture(t, sub);
        const bool lee = kinds::isLeeDiagram(t);
        const double B = out_.bottom;
        const bool rising = pMax > pMin;

        // 1. The convergence axis, or the decade ticks.
        if (o_.convergence) {
            // Orders 0 to m are spread evenly over the width, every tenth one numbered: m = 25
            // gives 26 ticks and the numbers 0, 10 and 20. The test of m also prevents a division
            // by zero.
            const std::int32_t m = o_.highestOrder;
            if (m > 0 && m <= kMostTicks) {
                for (std::int32_t i = 0; i <= m; ++i) {
                    const double xx = out_.left + (out_.right - out_.left) * i / m;
                    bottomTick(xx, 100);
                    if (i % 10 == 0) {
                        bottomTick(xx, 100);
                        bottomNumber(RoundDecimals(i, 4), xx, 45, B + 100);
                    }
                }
            }
        } else if (kinds::isMap(t) && kinds::stepsAnIndex(t)) {
            decadeRows();
        } else if (kinds::isOneOf(along, {XTitle::Radius, XTitle::Wavelength})) {
            // A positive pMax over a pMin of 0 gives infinity and so takes the decade rows as
            // well.
            if (pMax / pMin >= 20) {
                decadeRows();
            } else if (pMax > 0) {
                // The step starts at a tenth of pMax's decade and grows fivefold if the range
                // would hold more than 10 of them. For 2 to 8 it is 0.1, which makes 60 steps, so
                // it becomes 0.5.
                double s = std::pow(10.0, std::floor(SafeLog10(pMax) - 1));
                if ((pMax - pMin) / s > 10)
                    s *= 5;
                tickRowOf(s, pMax, s);
            }
        }

        // A number so near an end that it would run into the end's own number (or be the same
        // number drawn again) keeps its tick only (the end of a time axis, 554.67 fs, is rarely a
        // round step; a Lee diagram's first radius is often a decade).
        const auto clearOfTheEnds = [&](double v, double xx) {
            // Numbers are centred near their ticks, so two of them need half of each width between
            // the ticks: estimated widths of 300 and 545 twips need 422.5.
            const double half = estimatedTextWidth(mapNumberText(v)) / 2;
            return xx - out_.left >= half + estimatedTextWidth(mapNumberText(pMin)) / 2 &&
                   out_.right - xx >= half + estimatedTextWidth(mapNumberText(pMax)) / 2;
        };

        // 2. The Lee-diagram axes.
        if (lee && along == XTitle::Radius && rising && pMin > 0) {
            // The added 0.99999 rounds up but leaves an exact decade where it is, and the 0.999
            // below does the same for the upper end. A range of 0.2 to 50 gives k from 0 to 1, the
            // decades 1 and 10.
            const double k0 = std::floor(std::log(pMin) / 2.302585093 + 0.99999);
            const double k1 = std::floor(std::log(pMax) / 2.302585093 - 0.999) + 1;
            for (double k = k0; k <= k1; ++k) {
                const double d = std::pow(10.0, k);
                const double xx = x(d, true);
                bottomTick(xx, 100);
                if (!clearOfTheEnds(d, xx))
                    continue;
                if (o_.special)
                    bottomNumber(d, xx, 70, B + 100);
                else
                    bottomNumber(d, xx, 50, B + 130);
            }
            // Between 1 and 10 only the ends can be decades, so steps of 1 from pMin are marked
            // too. From 2 to 8 the loop above finds no decade and this one supplies the ticks
            // between.
            if (pMin >= 1 && pMax <= 10)
                for (double v = pMin; v <= pMax; v += 1) {
                    const double xx = x(v, true);
                    bottomTick(xx, 100);
                    if (clearOfTheEnds(RoundDecimals(v, 4), xx))
                        bottomNumber(RoundDecimals(v, 4), xx, 70, B + 100);
                }
        } else if (lee && along == XTitle::RefractiveIndex && rising) {
            if (walkable(pMin, pMax, 0.1))
                for (double v = pMin; v <= pMax; v += 0.1)
                    bottomTick(x(v, false), 100);
            if (walkable(pMin, pMax, 0.2))
                for (double v = pMin; v <= pMax; v += 0.2) {
                    // v is a running sum of 0.2 and gathers rounding errors; the printed value is
                    // rounded to 4 decimals so that they do not show as extra digits.
                    const double xx = x(v, false);
                    bottomTick(xx, 100);
                    bottomNumber(RoundDecimals(v, 4), xx, 70, B + 100);
                }
        }

        // 3. The linear axis of the step table.
        if (kinds::isPictureFamily(t) && !lee && rising) {
            const MapSteps s = horizontalMapSteps(pMax - pMin);
            const double labelLength = o_.special ? 150 : 100;
            const double minorLength = o_.special ? 100 : 75;
            // Starting from a multiple of the labelled step puts the ticks on round values rather
            // than on pMin plus steps. For 380 to 780 the steps are 50 and 100 and the walk starts
            // at 300; the first tick inside the range is 400.
            const double first = std::floor(pMin / s.labelled) * s.labelled;
            if (walkable(first, pMax, s.labelled))
                for (double v = first; v <= pMax; v += s.labelled) {
                    // The ends themselves are left to part 4, which gives them their ticks and
                    // numbers.
                    if (!(pMin < v && v < pMax))
                        continue;
                    const double xx = x(v, false);
                    bottomTick(xx, labelLength);
                    if (clearOfTheEnds(RoundDecimals(v, 4), xx))
                        bottomNumber(RoundDecimals(v, 4), xx, 70, B + 100);
                }
            // Starts at the same value as the labelled walk, so every labelled value is also a
            // minor one and the longer tick covers the shorter.
            if (walkable(first, pMax, s.minor))
                for (double v = first; v <= pMax; v += s.minor)
                    if (pMin < v && v < pMax)
                        bottomTick(x(v, false), minorLength);
        }

        // 4. The ends.
        const double endLength = o_.special ? 150 : 100;
        // The ends get their ticks and exact values without a test for room; the numbers between
        // give way to them through clearOfTheEnds.
        bottomTick(out_.left, endLength);
        bottomTick(out_.right, endLength);
        bottomNumber(pMin, out_.left, 70, B + 100);
        bottomNumber(pMax, out_.right, 70, B + 100);

        // 5. The title.
        const MapTitle title = mapParameterTitle(t, sub, o_.impulseDone, o_.special);
        if (!title.text.empty())
            text(title.text, (out_.left + out_.right) / 2, B + title.below, 0.5, 0);
    }

private:
    const MapAxesOptions& o_;
    MapAxesLayout& out_;
    Vertical vertical_ = Vertical::None;
    double xMin_ = 0, xMax_ = 0, pMin_ = 0, pMax_ = 0;
};

} // namespace

// Title and the distance in twips from the frame's bottom edge down to the title's top. A time
// axis without a finished impulse, and any quantity not listed, gives an empty text, which
// horizontalAxis leaves out.
MapTitle mapParameterTitle(GraphFamily t, int sub, bool impulseDone, bool special)
{
    // The two UTF-8 bytes of the micro sign, written as escapes so that they do not depend on the
    // encoding of the source.
    const std::string micro = "\xC2\xB5";
    switch (alongPicture(t, sub)) {
    case XTitle::Time:
        if (impulseDone)
            return {"Time (fs)", special ? 400.0 : 300.0};
        break;
    case XTitle::Radius: return {"Radius (" + micro + "m)", special ? 400.0 : 300.0};
    // The maps' index title stands lower than the Lee diagram's.
    case XTitle::RefractiveIndex: return {"Refractive index", kinds::isMap(t) ? 500.0 : 300.0};
    case XTitle::ImaginaryIndex: return {"Imaginary refractive index", 300};
    case XTitle::Wavelength: return {"Wavelength (nm)", 300};
    default: break;
    }
    return {};
}

// Each test that holds overwrites the one before, so the limits must stay in rising order. A range
// of 30 passes the tests up to 20 and ends with steps of 1 and 5. Exactly 10 already takes the
// coarser step, while the other limits keep the finer one.
MapSteps verticalMapSteps(double r)
{
    MapSteps s{0.05, 0.5};
    if (r > 2)
        s = {0.1, 0.5};
    if (r > 5)
        s = {0.2, 1};
    if (r >= 10)
        s = {0.5, 2};
    if (r > 20)
        s = {1, 5};
    if (r > 50)
        s = {2, 10};
    if (r > 100)
        s = {5, 20};
    return s;
}

MapSteps horizontalMapSteps(double span)
{
    struct Row {
        double above;
        MapSteps steps;
    };
    static constexpr Row rows[] = {
        {120000, {10000, 50000}}, {60000, {10000, 20000}}, {30000, {5000, 10000}}, {12000, {1000, 5000}},
        {6000, {1000, 2000}},     {3000, {500, 1000}},     {1200, {100, 500}},     {600, {100, 200}},
        {300, {50, 100}},         {120, {10, 50}},         {60, {10, 20}},         {20, {5, 10}},
        {10, {1, 5}},             {6, {1, 2}},             {3, {0.5, 1}},          {1.2, {0.1, 0.5}},
        {0.6, {0.1, 0.2}},        {0.3, {0.05, 0.1}},      {0.12, {0.01, 0.05}},   {0.06, {0.01, 0.02}},
        {0.03, {0.005, 0.01}},    {0.012, {0.001, 0.005}}, {0.006, {0.001, 0.002}}, {0.003, {0.0005, 0.001}},
        {0.0012, {0.0001, 0.0005}}, {0.0006, {0.0001, 0.0002}}, {0.0003, {0.00005, 0.0001}},
        {0.00012, {0.00001, 0.00005}},
    };
    // The first row that matches wins, so the table must stay in falling order. A span of 50 fails
    // at 60, matches at 20 and gets steps of 5 and 10.
    for (const Row& row : rows) {
        // The row of 300 takes its own value too.
        if (span > row.above || (row.above == 300 && span == 300))
            return row.steps;
    }
    // Spans of 0.00012 and less are divided into ten minor and five labelled steps, whatever their
    // size.
    return {span / 10, 2 * span / 10};
}

// A value that a single holds exactly is printed as one, so that 0.1 stored as a single and
// widened since is not written with the digits a double would add. Other values, and those that
// are not finite, are printed as doubles.
std::string mapNumberText(double v)
{
    const auto single = static_cast<float>(v);
    if (std::isfinite(v) && static_cast<double>(single) == v)
        return signedText(single);
    return signedText(v);
}

// The frame lies 15 twips outside the plot rectangle on each side, and all ticks and numbers are
// measured from this wider frame.
MapAxesLayout mapAxesLayout(const MapAxesOptions& o, double left, double right, double top, double bottom,
                            double paramMin, double paramMax, double xMin, double xMax)
{
    MapAxesLayout out;
    out.left = left - 15;
    out.right = right + 15;
    out.top = top - 15;
    out.bottom = bottom + 15;
    const double L = out.left, R = out.right, T = out.top, B = out.bottom;
    // This assignment replaces the list of lines, so it must come before the Builder appends its
    // ticks.
    out.lines = {{L, T, L, B}, {R, T, R, B}, {L, T, R, T}, {L, B, R, B}};
    Builder b(o, out);
    b.verticalAxis(xMin, xMax);
    // Depends on the graph's kind and the logarithmic steps alone; it is set even when the range
    // was refused and no vertical ticks were added.
    out.takesInnerRange =
        kinds::imaginaryIndexInRows(o.graphType) || (kinds::isLeeDiagram(o.graphType) && o.logarithmicSteps);
    b.horizontalAxis(paramMin, paramMax);
    return out;
}

} // namespace graph
