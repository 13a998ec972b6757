#include "scattering/mie/ray_order_limits.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"

namespace mie {

std::optional<std::int32_t> wholeRayOrder(double value)
{
    const double whole = wholeNumber(value);
    if (!(std::fabs(whole) <= kRayOrderLimit))
        return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

std::string singleOrderRefusal()
{
    const std::string limit = std::to_string(kRayOrderLimit);
    return "The ray order p must lie between -" + limit + " and " + limit;
}

std::optional<StepRangeProblem> stepRangeProblem(double first, double step, double last, StepRange& range)
{
    const double p = wholeNumber(first), s = wholeNumber(step), q = wholeNumber(last);
    const std::string beyond = "Ray orders must not exceed " + std::to_string(kRayOrderLimit);
    if (p < 0)
        return StepRangeProblem{0, "Pmin must not be negative"};
    if (p > kRayOrderLimit)
        return StepRangeProblem{0, beyond};
    if (q > kRayOrderLimit)
        return StepRangeProblem{2, beyond};
    // A step of 0 never reaches Pmax; a negative one runs below order 0, or through orders
    // above Pmax that the order loops (which end at Pmax) never visit.
    if (!(s >= 1 && s <= kRayOrderLimit))
        return StepRangeProblem{1, "Step must be a whole number from 1 to " + std::to_string(kRayOrderLimit)};
    range = {static_cast<std::int32_t>(p), static_cast<std::int32_t>(s),
             static_cast<std::int32_t>(std::max(q, -double(kRayOrderLimit)))};  // below Pmin: no order
    return std::nullopt;
}

} // namespace mie
