/*
 * Turns box values into a single-precision range, then gives step k its radius, in geometric
 * steps, or its index, in equal steps.
 */
#include "control/lee_range.h"

#include <cmath>

#include "platform/core/numbers.h"
#include "settings/settings.h"

namespace control {

LeeRange leeRangeOf(double min, double max, double steps)
{
    LeeRange r;
    r.min = static_cast<float>(min);
    r.max = static_cast<float>(max);
    r.steps = static_cast<float>(steps);
    // Each radius is the one before times this ratio: 1 to 100 in 4 steps gives about 3.162, so
    // step 2 is about 10.
    r.ratio = static_cast<float>(std::pow(static_cast<double>(r.max) / r.min, 1.0 / r.steps));
    return r;
}

LeeRange leeRangeOf(const settings::WindowValues& boxes)
{
    return leeRangeOf(textValue(boxes.radius), textValue(boxes.rmax), textValue(boxes.rstep));
}

std::int32_t leeLastStep(const LeeRange& r)
{
    return toInt32(r.steps).value_or(0);
}

double leeStepRadius(const LeeRange& r, std::int32_t k)
{
    return r.min * std::pow(static_cast<double>(r.ratio), k);
}

double leeStepIndex(const LeeRange& r, std::int32_t k)
{
    return r.min + (static_cast<double>(r.max) - r.min) * k / r.steps;
}

} // namespace control
