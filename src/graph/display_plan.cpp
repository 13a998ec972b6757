/*
 * Works out, from plain values and without touching the window, where an x value falls in the
 * stored results, how far the x axis runs, the extremes of a stretch of a series and the list of
 * curves to draw. The functions share no state. Positions from displayIndex are fractional, and
 * seriesExtremes rounds the bounds it is given.
 */
#include "graph/display_plan.h"

#include <algorithm>
#include <cmath>

#include "graph/series_layout.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;

namespace graph {

double displayIndex(double x, const DisplayRangeSettings& s)
{
    if (kinds::isAngleGraph(s.graphType)) {
        // With angleCount 91, x = 90 gives 2 * 90 * 90 / 180 + 1 = 91 and x = 180 gives 181.
        if (s.planeWave)
            return 2.0 * static_cast<double>(s.angleCount - 1) * x / 180 + 1;
        return (x - s.calcXMin) / s.calcXStep + 1;
    }
    // Here step is a count, not a width: from 1 to 100 in 100 steps, x = 10 lies at 1 / 2 * 100 +
    // 1 = 51. calcXMin must not be 0.
    if (s.logSteps)
        return SafeLog10(x / s.calcXMin) / SafeLog10(s.calcXMax / s.calcXMin) * s.step + 1;
    return (x - s.calcXMin) / s.step + 1;
}

double shownXMax(kinds::GraphFamily family, double xMaxBox, double calcXMax)
{
    return kinds::scansSeriesTerms(family) && calcXMax > 0 ? calcXMax : xMaxBox;
}

Extremes seriesExtremes(std::span<const double> values, double first, double last,
                        double minStart, long period)
{
    Extremes e{0, minStart};
    const double from = wholeNumber(first, Rounding::HalfEven);
    const double to = wholeNumber(last, Rounding::HalfEven);
    // An infinite start would never advance under ++i, so such bounds return the starting
    // extremes.
    if (!std::isfinite(from) || !std::isfinite(to))
        return e;
    const double n = static_cast<double>(values.size());
    if (period > 0) {
        // One period at most: every value it holds.
        for (double i = from; i <= std::min(to, from + static_cast<double>(period) - 1); ++i) {
            const auto j = periodicSample(static_cast<long long>(i), period);
            if (j >= static_cast<long long>(n))
                continue;
            const double v = values[static_cast<std::size_t>(j)];
            e.max = AMAX(e.max, v);
            e.min = AMIN(e.min, v);
        }
        return e;
    }
    // Starting at 0 keeps the cast to an unsigned index valid when the range begins below the
    // series.
    for (double i = std::max(from, 0.0); i <= to && i < n; ++i) {
        const double v = values[static_cast<std::size_t>(i)];
        e.max = AMAX(e.max, v);
        e.min = AMIN(e.min, v);
    }
    return e;
}

bool singleCurve(GraphFamily graphType, std::int16_t graphSubtype)
{
    if (kinds::isSingleQuantity(graphType))
        return true;
    if (!kinds::isEfficiencyFamily(graphType))
        return false;
    const kinds::Efficiency e = kinds::efficiencyOf(graphType, graphSubtype);
    return e == kinds::Efficiency::Qback || e == kinds::Efficiency::Qradar;
}

std::vector<CurveBlock> curveBlocks(const std::string& pol, int curveMode, GraphFamily graphType, double relIndexIm,
                                    std::int16_t graphSubtype)
{
    // Only an imaginary part of exactly 0 takes this path, and pol is then ignored.
    if ((relIndexIm == 0 && (kinds::isEfficiencyFamily(graphType) ||
                                 kinds::dropQuantityOf(graphType) == kinds::DropQuantity::Asymmetry)) ||
        singleCurve(graphType, graphSubtype))
        return {{1, 1, CurveShade::LineColour, true}};
    const bool all3 = pol == "All 3";
    const bool both = pol == "Both";
    const bool absorbing = curveMode == 2;
    std::vector<CurveBlock> blocks;
    // "All 3" gives series 2, 3, 1 in Darker, Black and LineColour; "Parallel" gives series 2
    // alone in LineColour, but with curveMode 2 it turns Darker and series 3 joins it in Black.
    if (all3 || both || pol == "Parallel" || absorbing)
        blocks.push_back({2, 2, (all3 || both || absorbing) ? CurveShade::Darker : CurveShade::LineColour,
                          pol == "Parallel"});
    if (all3 || pol == "Unpolarised" || absorbing)
        blocks.push_back({3, 3, (all3 || both || absorbing) ? CurveShade::Black : CurveShade::LineColour,
                          pol == "Unpolarised"});
    if (all3 || both || pol == "Perpendicular")
        blocks.push_back({1, 1, CurveShade::LineColour, true});
    return blocks;
}

}  // namespace graph
