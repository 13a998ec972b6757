#include "graph/y_limits.h"

#include <cmath>

#include "graph/axis_layout.h"
#include "numeric/elementary.h"

namespace graph {

namespace {

double power10(int i)
{
    return std::pow(10.0, i);
}

}  // namespace

double GridYmax(double& dataMax, double currentYMax, double autoYMax, const YLimitOptions& o)
{
    if (!o.keepLimits && (o.overplot || dataMax <= 0))
        dataMax = autoYMax;
    if (o.keepLimits)
        return currentYMax;
    if (!o.automatic)
        return o.typed;

    const double a = dataMax;
    // Nothing positive to scale to: keep the limit the graph already had rather than search for
    // a decade that does not exist.
    if (!(a > 0) || !std::isfinite(a))
        return currentYMax;

    if (o.logScale) {
        if (o.polar)
            return a;
        return std::pow(10.0, std::floor(std::log(a) / kLn10Axis) + 1);
    }

    if (a > 1) {
        int i = 1;
        while (std::floor(a / power10(i)) != 0 && i < kMaxDecades)
            ++i;
        const double d = power10(i - 1);
        const double r = a / d;
        const double s = r > 7 ? d : r > 3.5 ? 0.5 * d : r > 1.5 ? 0.2 * d : 0.1 * d;
        return (std::floor(a / s) + 1) * s;
    }

    int i = 0;
    while (std::floor(a / power10(i)) <= 0 && i > -kMaxDecades)
        --i;
    double y = (std::floor(a / power10(i)) + 1) * power10(i);
    if (y / a > 1.2)
        y = (std::floor(a / power10(i - 1)) + 1) * power10(i - 1);
    return y;
}

double GridYmin(double& dataMin, double currentYMin, double yMax, double autoYMin,
                const YLimitOptions& o)
{
    if (o.overplot)
        dataMin = autoYMin;
    if (!o.logScale)
        return o.automatic ? 0 : o.typed;
    if (!o.automatic)
        return o.typed;

    if (dataMin == 0 || dataMin / yMax < 1e-20)
        dataMin = yMax * 1e-10;
    // An upper limit of 0 or below leaves no positive minimum to round: keep the current one.
    if (!(dataMin > 0) || !std::isfinite(dataMin) || !(yMax > 0) || !std::isfinite(yMax))
        return currentYMin;
    if (o.polar)
        return yMax / std::pow(10.0, std::floor(SafeLog10(yMax / dataMin)) + 1);
    return std::pow(10.0, std::floor(std::log(dataMin) / kLn10Axis));
}

}  // namespace graph
