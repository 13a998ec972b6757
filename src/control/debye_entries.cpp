#include "control/debye_entries.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"
#include "scattering/mie/ray_order_limits.h"

namespace control {

std::int32_t debyeLastEntry(double n2) { return static_cast<std::int32_t>(wholeNumber(n2 + 1)); }

std::optional<std::string> debyeHighestOrderProblem(double n2)
{
    if (n2 >= 0 && n2 <= mie::kRayOrderLimit)
        return std::nullopt;
    return "The highest Debye order must lie between 0 and " + std::to_string(mie::kRayOrderLimit);
}

ModulusRange debyeModulusRange(EntryParts s1, EntryParts s2, double n2)
{
    ModulusRange r;
    const std::size_t held = std::min({s1.re.size(), s1.im.size(), s2.re.size(), s2.im.size()});
    for (std::size_t k = 0; k < held && static_cast<double>(k) <= n2; ++k) {
        r.last1 = std::sqrt(s1.re[k] * s1.re[k] + s1.im[k] * s1.im[k]);
        r.last2 = std::sqrt(s2.re[k] * s2.re[k] + s2.im[k] * s2.im[k]);
        r.dataMax = std::max({r.dataMax, r.last1, r.last2});
        r.dataMin = std::min({r.dataMin, r.last1, r.last2});
    }
    return r;
}

double debyeLowerLimit(double foundYMin, double yMax)
{
    const double raised = foundYMin * 10;
    return raised < yMax ? raised : foundYMin;
}

} // namespace control
