/*
 * Turns the limits of a graph and its rectangle on the screen into axis layouts: positions and
 * texts of ticks, grid lines and labels, returned by value with nothing drawn and no state kept.
 * The map functions convert a value to a screen position through a fraction of the range. The step
 * functions choose round intervals, and the axis builders walk the range in those steps, placing
 * each mark through the maps. A range that cannot be divided gives NaN in the maps, so the
 * builders check their steps or limits before they loop.
 */
#include "graph/axis_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/numbers.h"
#include "numeric/elementary.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::Method;

namespace graph {

namespace {

// Does not compare the limits with each other; logXAxis and logYAxis test for hi > lo themselves.
// A NaN limit fails the first comparisons.
bool usableLogRange(double lo, double hi)
{
    return lo > 0 && hi > 0 && std::isfinite(lo) && std::isfinite(hi);
}

// ln(v / lo) / ln(hi / lo), through SafeLog10 when a value is not positive; NaN when the range
// spans no decade fraction at all.
double logFraction(double v, double lo, double hi)
{
    double f;
    if (v > 0 && usableLogRange(lo, hi))
        f = std::log(v / lo) / std::log(hi / lo);
    else
        f = (SafeLog10(v) - SafeLog10(lo)) / (SafeLog10(hi) - SafeLog10(lo));
    return std::isfinite(f) ? f : std::nan("");
}

// The fraction is not clamped: a value outside the range gives less than 0 or more than 1 and so
// lands outside the rectangle. Equal limits divide by zero and come out as NaN.
double linearFraction(double v, double lo, double hi)
{
    const double f = (v - lo) / (hi - lo);
    return std::isfinite(f) ? f : std::nan("");
}

// Counts bytes, which equals the characters shown only while the labels are plain ASCII.
int characters(const std::string& text)
{
    return static_cast<int>(text.size());
}

}  // namespace

double mapLinearX(double x, const PlotRect& r, double xmin, double xmax)
{
    return r.left + linearFraction(x, xmin, xmax) * (r.right - r.left);
}

double mapLogX(double x, const PlotRect& r, double xmin, double xmax)
{
    return r.left + (r.right - r.left) * logFraction(x, xmin, xmax);
}

double mapLinearY(double y, const PlotRect& r, double ymin, double ymax)
{
    return r.bottom - linearFraction(y, ymin, ymax) * (r.bottom - r.top);
}

// Equal ratios take equal heights: on an axis from 1 to 100 the value 10 lies halfway between
// bottom and top.
double mapLogY(double y, const PlotRect& r, double ymin, double ymax)
{
    return r.bottom + (r.top - r.bottom) * logFraction(y, ymin, ymax);
}

TickSteps GridxStep(double xmin, double xmax)
{
    struct Row {
        double above, step;
    };
    // Must stay in descending order, since the first row exceeded wins. The bound is strict: a
    // span of 180 exceeds 120 and gets step 20, while a span of exactly 60 falls through to the
    // row of 20 and gets step 5.
    static constexpr Row rows[] = {
        {6000, 1000},     {3000, 500},      {1200, 200},      {600, 100},       {300, 50},
        {120, 20},        {60, 10},         {20, 5},          {12, 2},          {6, 1},
        {3, 0.5},         {1.2, 0.2},       {0.6, 0.1},       {0.3, 0.05},      {0.12, 0.02},
        {0.06, 0.01},     {0.03, 0.005},    {0.012, 0.002},   {0.006, 0.001},   {0.003, 0.0005},
        {0.0012, 0.0002}, {0.0006, 0.0001}, {0.0003, 0.00005}, {0.00012, 0.00002},
    };
    TickSteps t;
    t.span = xmax - xmin;
    t.step = t.span / 10;  // beyond the table at either end
    if (t.span <= 12000) {
        for (const Row& row : rows) {
            if (t.span > row.above) {
                t.step = row.step;
                break;
            }
        }
    }
    t.labelStep = 2 * t.step;
    // A span of 10 from an odd start would be labelled at every second unit, away from the round
    // numbers. From 5 to 15 the labels then stand 5 apart, at 5, 10 and 15; from 6 to 16 the
    // table's step 1 and label step 2 remain.
    if (t.span == 10 && std::fabs(std::floor(xmin / 2) - xmin / 2) > 0.1) {
        t.step = 1;
        t.labelStep = 5;
    }
    return t;
}

TickRow tickRow(double first, double last, double step, double axisMin, double axisMax,
                double screenLeft, double screenRight, bool logarithmic)
{
    TickRow row;
    const double q = first / step;
    row.firstMultiple = std::floor(q) != q ? std::floor(q) : first;
    // The negated test also catches a NaN step. The last condition bounds the loop below to about
    // a million rounds; the row returned here has its firstMultiple but no positions.
    if (!(step > 0) || !std::isfinite(step) || (last - first) / step > 1e6)
        return row;
    // Only the left and right edges matter here, as the x maps never read top or bottom.
    const PlotRect r{screenLeft, screenRight, 0, 0};
    for (double x = first; x <= last; x += step) {
        if (x < axisMin || x > axisMax)
            continue;
        const double sx = logarithmic ? mapLogX(x, r, axisMin, axisMax) : mapLinearX(x, r, axisMin, axisMax);
        if (std::isfinite(sx))
            row.screenX.push_back(sx);
    }
    return row;
}

double linearXAxisStart(double xmin, double xmax, kinds::GraphFamily graphType)
{
    // A small start is drawn from 0 when the range is wide by comparison: 0.05 to 20 starts at 0
    // (ratio 400), 0.05 to 0.4 keeps its start (ratio 8). The test for 0 also keeps the division
    // defined.
    if (xmin != 0 && kinds::dropQuantityOf(graphType) != kinds::DropQuantity::Asymmetry && xmin < 0.1 && xmax / xmin > 10)
        return 0;
    return xmin;
}

LinearXAxis linearXAxis(double xmin, double xmax, const PlotRect& r, GraphSize size)
{
    LinearXAxis a;
    const TickSteps steps = GridxStep(xmin, xmax);
    a.span = steps.span;
    a.tickStep = static_cast<float>(steps.step);
    a.labelStep = static_cast<float>(steps.labelStep);
    // A small graph has room for about six labels. From 0 to 300 the table gives a label step of
    // 40, that is 7.5 intervals, so it is doubled to 80; an axis ending at 180 is labelled every
    // 60.
    if (size == GraphSize::Small) {
        if (xmax == 180)
            a.labelStep = 60;
        else if (a.span / a.labelStep > 6)
            a.labelStep *= 2;
    } else if (a.span == 180 || a.span == 360) {
        a.tickStep = 10;
        a.labelStep = 30;
    }
    if (a.span == 10 && std::fabs(std::floor(xmin / 2) - xmin / 2) > 0.1) {
        a.tickStep = 1;
        a.labelStep = 5;
    }

    // A range too narrow for fixed decimals (powers in watts, say) keeps the digits of its
    // step, and its labels are written with an exponent.
    const bool tiny = a.span < 0.00001 && a.tickStep > 0 && std::isfinite(a.tickStep);
    // The decimals follow the size of the step: a span of 5E-6 has step 5E-7, whose negated
    // logarithm is 6.3, so 6 + 3 = 9 decimals. An ordinary axis from 0 to 180 with step 10 gets 1
    // + 2 = 3.
    if (tiny)
        a.decimals = std::max(7, static_cast<int>(std::floor(-std::log10(a.tickStep))) + 3);
    else if (a.span < 0.5)
        a.decimals = a.span >= 0.01 ? 3 : a.span >= 0.00001 ? 5 : 7;
    else
        a.decimals = static_cast<int>(std::floor(SafeLog10(std::fabs(xmax / a.tickStep)))) + 2;

    const auto screen = [&](double x) { return mapLinearX(x, r, xmin, xmax); };
    // The first multiple of the step above xmin to the first one above xmax, rounded to the
    // axis decimals so that the accumulated values meet the limits exactly where they should.
    const auto loopEnds = [&](double step, double& first, double& last) {
        first = RoundDecimals((std::floor(xmin / step) + 1) * step, a.decimals);
        last = RoundDecimals((std::floor(xmax / step) + 1) * step, a.decimals);
    };

    const double tick = a.tickStep;
    double first, last;
    if (tick > 0 && std::isfinite(tick)) {
        loopEnds(tick, first, last);
        for (double x = first; x <= last; x += tick) {
            const double sx = screen(x);
            // The loop runs one step past the axis on purpose: from 0 to 180 with step 10 it goes
            // from 10 to 190, so that 180 is reached, and this test drops 190.
            if (sx >= r.left && sx <= r.right)
                a.ticks.push_back({x, sx, x == xmin || x == xmax});
        }
    }

    const double label = a.labelStep;
    if (label > 0 && std::isfinite(label)) {
        loopEnds(label, first, last);
        for (double x = first; x <= last; x += label) {
            // The outer 2 % at each end belong to minLabel and maxLabel: from 0 to 180 a label at
            // 180 lies above 176.4 and is skipped, or it would be written over the end label.
            if (x > xmin + 0.98 * a.span || x < xmin + 0.02 * a.span)
                continue;
            const double shown = RoundDecimals(x, a.decimals);
            a.labels.push_back({x, screen(x), tiny ? scientificText(shown) : signedText(shown)});
        }
    }

    const auto endLabel = [&](double v, double sx) {
        XLabel l{v, sx, {}};
        if (tiny && v != 0) {
            l.text = scientificText(v);
        } else if (v != 0 && v <= 10) {
            // Only values above 0.05 are rounded. A limit such as 0.000123456 would shrink to
            // 0.00012 at 5 decimals, so smaller values go to the format as they are.
            double shown = v;
            if (v > 0.05)
                shown = a.span < 0.00001 ? v : RoundDecimals(v, a.span < 0.001 ? 6 : 5);
            l.text = formatNumber(shown, a.span < 0.00001 ? "###,##0.#########" : "###,##0.#######");
        } else {
            l.text = signedText(v);
        }
        return l;
    };
    a.minLabel = endLabel(xmin, r.left);
    a.maxLabel = endLabel(xmax, r.right);
    return a;
}

double linearYStep(double ymin, double ymax)
{
    // The decade of the upper limit sets the step; an upper limit of 0 or below has no decade,
    // and the span serves in its place.
    double top = ymax;
    if (!(top > 0) || !std::isfinite(top))
        top = ymax - ymin;
    // A step of 0 tells linearYAxis to lay out no grid lines and only the two end labels.
    if (!(top > 0) || !std::isfinite(top))
        return 0;

    double s;
    // The loop stops one power above top, so p is top's own decade. For 250 it ends with i = 3, p
    // = 100 and m = 2.5, which gives a step of 50.
    if (top > 1) {
        int i = 1;
        while (std::floor(top / std::pow(10.0, i)) != 0 && i < kMaxDecades)
            ++i;
        const double p = std::pow(10.0, i - 1);
        const double m = top / p;
        s = m <= 2 ? 0.2 * p : m <= 5 ? 0.5 * p : p;
    } else {
        // Counts down to the first power of ten that fits into top: 0.035 ends at i = -2 and gets
        // step 0.005.
        int i = 0;
        while (std::floor(top / std::pow(10.0, i)) <= 0 && i > -kMaxDecades)
            --i;
        s = 0.5 * std::pow(10.0, i);
        // A narrow range high up may be shorter than that step: 0.88 to 0.9 has step 0.05 and span
        // 0.02, and gets 0.01 instead. Taking 0.1 off gives a span that is itself a power of ten a
        // step one decade below it.
        if (s > ymax - ymin)
            s = std::pow(10.0, std::floor(SafeLog10(ymax - ymin) - 0.1));
    }
    // The general rule would give 50 for 0 to 360 and 0.5 for 0 to 1; quarter turns and tenths
    // replace them.
    if (ymin == 0 && ymax == 360)
        s = 90;
    if (ymin == 0 && ymax == 1)
        s = 0.1;
    return s;
}

namespace {

// Left edge of a y label: right-aligned by its character count; a text of 5 characters or more
// is replaced by the Scientific form at the window's left margin.
void placeYLabel(YLabel& l, const PlotRect& r, double value, bool keepShort)
{
    // Allows 100 units per character and a gap of 150, so four characters start 550 left of the
    // plot. The text must therefore be set before this call.
    l.textX = r.left - 150 - 100.0 * characters(l.text);
    if (!keepShort) {
        l.text = scientificText(value);
        l.textX = 50;
    }
}

void addEndLabels(LinearYAxis& a, double ymin, double ymax, const PlotRect& r)
{
    a.maxLabel = {ymax, r.top, signedText(ymax), 0};
    placeYLabel(a.maxLabel, r, ymax, characters(a.maxLabel.text) < 5);
    a.minLabel = {ymin, r.bottom, signedText(ymin), 0};
    placeYLabel(a.minLabel, r, ymin, characters(a.minLabel.text) < 5);
}

}  // namespace

LinearYAxis linearYAxis(double ymin, double ymax, const PlotRect& r)
{
    LinearYAxis a;
    a.step = linearYStep(ymin, ymax);
    const double s = a.step;
    if (s > 0 && std::isfinite(s) && (ymax - ymin) / s < 1e6) {
        a.firstTick = (std::floor(ymin / s) + 1) * s;
        // Stops a tenth of a step short of ymax, so that rounding in the running sum cannot put a
        // grid line on the upper edge.
        for (double y = a.firstTick; y <= ymax - 0.1 * s; y += s) {
            if (ymin < y && y < ymax)
                a.gridLines.push_back({y, mapLinearY(y, r, ymin, ymax)});
        }
        // Counts from 0 and not from firstTick, which keeps the labels on whole multiples of the
        // step. Below 0 only the end label is written.
        const auto labelsEvery = [&](double step) {
            std::vector<YLabel> labels;
            for (double y = 0; y <= ymax - 0.1 * s; y += step) {
                if (!(ymin < y && y < ymax))
                    continue;
                YLabel l{y, mapLinearY(y, r, ymin, ymax), signedText(y), 0};
                if (a.firstTick > -1 && ymax <= 1)
                    l.text = NumberText(y, 6);
                else if (a.firstTick > -1 && ymax < 5)
                    l.text = NumberText(y, 4);
                placeYLabel(l, r, y, l.text == " 0" || characters(l.text) <= 4);
                labels.push_back(l);
            }
            return labels;
        };
        // Every second grid line is labelled; where that leaves at most one label between the
        // ends (an upper limit just above a power of ten, as 1.3E-11), every grid line is, so
        // that the axis does not read 0, 1E-11 and nothing at the middle line.
        a.labels = labelsEvery(2 * s);
        // From 0 to 1.3E-11 the step is 5E-12: the first pass labels 1E-11 alone, the second 5E-12
        // and 1E-11.
        if (a.labels.size() <= 1)
            a.labels = labelsEvery(s);
    }
    addEndLabels(a, ymin, ymax, r);
    return a;
}

LinearYAxis fixedYAxis(FixedTicks kind, double ymin, double ymax, const PlotRect& r,
                       bool largeSize)
{
    LinearYAxis a;
    double first = 90, last = 270, step = 90;
    if (kind == FixedTicks::Polarisation) {
        first = -0.8;
        // Half a step beyond the last line wanted: the running sum may end slightly above 0.8 and
        // must still pass, while 1.0 must not.
        last = 0.9;
        step = 0.2;
    }
    a.step = step;
    a.firstTick = first;
    for (double y = first; y <= last; y += step) {
        const double sy = mapLinearY(y, r, ymin, ymax);
        a.gridLines.push_back({y, sy});
        // Adding 0.2 four times to -0.8 need not give exactly 0; the remainder would otherwise be
        // written out as a tiny number.
        const double shown = std::fabs(y) < 0.001 ? 0 : y;
        YLabel l{y, sy, signedText(shown), r.left - (largeSize ? 400.0 : 300.0)};
        if (characters(l.text) > 4) {
            l.text = scientificText(shown);
            l.textX = 50;
        }
        a.labels.push_back(l);
    }
    addEndLabels(a, ymin, ymax, r);
    return a;
}

std::string logXLabelText(double x, double xmin, double xmax)
{
    if (x >= 100000)
        return scientificText(x);
    return signedText(RoundDecimals(x, xmax - xmin >= 0.1 ? 4 : 6));
}

LogXAxis logXAxis(double xmin, double xmax, const PlotRect& r, bool majorGrid, bool minorGrid,
                  bool whiteBackground, bool largeSize)
{
    LogXAxis a;
    const auto endText = [](double v) { return v >= 100000 ? scientificText(v) : signedText(v); };
    a.minLabel.x = xmin;
    a.minLabel.text = endText(xmin);
    a.minLabel.screenX = largeSize ? r.left - 10 - 50.0 * characters(a.minLabel.text)
                                   : r.left - 30.0 * characters(a.minLabel.text);
    a.maxLabel.x = xmax;
    a.maxLabel.text = endText(xmax);
    a.maxLabel.screenX = r.right - 10 - 50.0 * characters(a.maxLabel.text);
    // Limits unfit for a logarithmic axis still return their two end labels, but no marks.
    if (!usableLogRange(xmin, xmax) || !(xmax > xmin))
        return a;

    // Starts at the decade at or below xmin and steps up into the range: for xmin = 3 the values
    // are 1, 2, 3 with d = 1.
    double d = std::pow(10.0, std::floor(SafeLog10(xmin)));
    double x = d;
    while (x < xmin)
        x += d;
    // Nine steps per decade; the bound only guards against a degenerate range.
    for (int guard = 0; x <= xmax && guard < 10 * kMaxDecades; ++guard, x += d) {
        // At the next decade the step grows tenfold: with d = 1, x = 9 gives 9.99 and keeps it, x
        // = 10 gives 10.99 and makes it 10, so 20 follows. The margin of 0.99 absorbs rounding in
        // the sum.
        if ((x + 0.99 * d) / d > 10)
            d *= 10;
        LogXMark m;
        m.x = x;
        m.screenX = mapLogX(x, r, xmin, xmax);
        const double lg = SafeLog10(x);
        const double frac = lg - std::floor(lg);
        // The logarithm of an accumulated power of ten may fall just below or just above a whole
        // number, so both sides count.
        const bool decade = frac < 0.001 || frac > 0.999;
        const bool atLimit = x == xmin || x == xmax;
        if (minorGrid) {
            m.line = true;
            m.blackLine = atLimit || whiteBackground;
            // Besides the decades, 5 (fraction 0.699) and 2 (fraction 0.301) are labelled; the
            // other multiples get a line only.
            m.label = decade || (0.698 < frac && frac < 0.7) || (0.3 < frac && frac < 0.302);
        } else if (majorGrid) {
            m.line = decade;
            m.blackLine = atLimit;
            m.label = decade;
        } else {
            m.label = decade;
        }
        if (m.label) {
            m.text = logXLabelText(x, xmin, xmax);
            m.textX = m.screenX - 10 - 50.0 * characters(m.text);
        }
        a.marks.push_back(m);
    }
    return a;
}

LogYLabel logYLabel(double value, double screenY, double ymin, double ymax)
{
    LogYLabel l;
    l.value = value;
    l.screenY = screenY;
    // An axis wholly within 0.001 to 1000 has plain numbers; otherwise every label takes the power
    // form, so the two are not mixed on one axis.
    if (ymax <= 1000 && ymin >= 0.001) {
        l.plain = true;
        l.text = signedText(value);
        return l;
    }
    // Rounding before the split keeps the mantissa below 10: 999.99 becomes 3.00 and so 10 to the
    // power 3. The largest fraction left, 0.99, gives 9.8. For 20000 the result is "2 x 10" with
    // exponent 4.
    const double lg = RoundDecimals(SafeLog10(value), 2);
    const double e = std::floor(lg);
    const double m = RoundDecimals(std::pow(10.0, lg - e), 1);
    l.mantissaOne = m == 1;
    l.text = l.mantissaOne ? "10" : signedText(m) + " x 10";
    l.exponent = signedText(e);
    return l;
}

LogYAxis logYAxis(double ymin, double ymax, const PlotRect& r, GraphSize size, bool majorGrid,
                  bool minorGrid)
{
    LogYAxis a;
    if (!usableLogRange(ymin, ymax) || !(ymax > ymin))
        return a;
    // firstDecade is the first power of ten at or above ymin, and lastDecade lies one below the
    // highest that ymax reaches, hence the + 1 in its uses. From 2 to 2000 they are 1 and 2, so
    // the decades run from 10 to 1000. The fractions leave room for rounding at an exact power.
    a.firstDecade = static_cast<int>(std::floor(std::log(ymin) / kLn10Axis + 0.99999));
    a.lastDecade = static_cast<int>(std::floor(std::log(ymax) / kLn10Axis - 0.999));
    switch (size) {
    case GraphSize::Medium:
        a.labelRangeLow = 8, a.labelRangeHigh = 200;
        break;
    case GraphSize::Small:
        a.labelRangeLow = 5, a.labelRangeHigh = 20;
        break;
    default:  // Large, Very large, and the sizes that check none of the four
        a.labelRangeLow = 1, a.labelRangeHigh = 1001;
        break;
    }
    // From 1 to 1E12 the difference is 11: a medium or small graph then takes every second decade,
    // a larger one still all of them.
    const int decades = a.lastDecade - a.firstDecade;
    if (size == GraphSize::Medium || size == GraphSize::Small)
        a.thinning = decades > 15 ? 3 : decades > 8 ? 2 : 1;
    else
        a.thinning = decades >= 20 ? 3 : decades >= 12 ? 2 : 1;

    const auto screen = [&](double y) { return mapLogY(y, r, ymin, ymax); };
    const auto label = [&](double y) { a.labels.push_back(logYLabel(y, screen(y), ymin, ymax)); };

    if (minorGrid && a.thinning == 1) {
        const double ratio = ymax / ymin;
        // Labels between the decades appear only while ymax / ymin lies strictly inside the size's
        // bounds: a ratio of 1000 passes on a large graph, but not on a medium one, which ends at
        // 200.
        const bool inWindow = a.labelRangeLow < ratio && ratio < a.labelRangeHigh;
        double d = std::pow(10.0, std::floor(SafeLog10(ymin)));
        double y = d;
        while (y < ymin)
            y += d;
        for (int guard = 0; y <= ymax && guard < 10 * kMaxDecades; ++guard, y += d) {
            if ((y + 0.99 * d) / d > 10)
                d *= 10;
            const bool black = y == ymin || y == ymax;
            a.lines.push_back({y, screen(y), black, true, false});
            const double lg = SafeLog10(y);
            const double f = lg - std::floor(lg);
            // Picks the decades and their multiples by 5 and 2, as logXAxis does with slightly
            // narrower limits.
            if (inWindow && (f < 0.0001 || f > 0.9999 || (0.69 < f && f < 0.71) ||
                             (0.3 < f && f < 0.31))) {
                a.lines.back().tick = true;
                label(y);
            }
        }
        // The limits get entries of their own because the steps may miss them: with ymin = 1.5 the
        // first line above is at 2.
        a.lines.push_back({ymin, screen(ymin), false, false, true});
        a.lines.push_back({ymax, screen(ymax), false, false, true});
    }
    for (int k = a.firstDecade; k <= a.lastDecade + 1; ++k) {
        const bool minor = minorGrid;
        // Thinning counts from firstDecade, so the lowest decade keeps its line; with the minor
        // grid on, no decade is left out.
        const bool major = majorGrid && (k - a.firstDecade) % a.thinning == 0;
        if (minor || major) {
            const double y = std::pow(10.0, k);
            a.lines.push_back({y, screen(y), false, true, true});
        }
    }
    // Starts at a multiple of the thinning and so stays on multiples: with 3, the exponents -3, 0,
    // 3 and so on. The strict bounds leave out the first and last decades, which are labelled
    // below whatever the thinning.
    for (int k = -50 * a.thinning; k <= 50 * a.thinning + 1; k += a.thinning) {
        if (a.firstDecade < k && k < a.lastDecade + 1)
            label(std::pow(10.0, k));
    }
    label(std::pow(10.0, a.firstDecade));
    label(std::pow(10.0, a.lastDecade + 1));
    return a;
}

}  // namespace graph
