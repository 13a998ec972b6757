/*
 * Judges and scales an analysis from bare numbers, with no window or engine state involved.
 * debyeAnalysisProblem stops at the first problem it finds, so a caller has one message to show
 * and one input to mark. Once the amplitudes exist, debyeModulusRange supplies the extremes from
 * which the plot limits are found, and debyeLowerLimit then adjusts the lower one.
 */
#include "control/debye_entries.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/numbers.h"
#include "scattering/mie/debye_functions.h"
#include "scattering/mie/ray_order_limits.h"

namespace control {

// For n2 = 3 this gives 4: entry 0 for Mie, entries 1 to 4 for the orders 0 to 3.
std::int32_t debyeLastEntry(double n2) { return static_cast<std::int32_t>(wholeNumber(n2 + 1)); }

std::optional<std::string> debyeHighestOrderProblem(double n2)
{
    // A NaN fails both comparisons and so is refused with the same message.
    if (n2 >= 0 && n2 <= mie::kRayOrderLimit)
        return std::nullopt;
    return "The highest Debye order must lie between 0 and " + std::to_string(mie::kRayOrderLimit);
}

std::optional<DebyeAnalysisProblem> debyeAnalysisProblem(double n2, double x, std::complex<double> m)
{
    if (auto problem = debyeHighestOrderProblem(n2))
        return DebyeAnalysisProblem{std::move(*problem), DebyeAnalysisInput::HighestOrder};
    // Written as a negation so that a NaN is refused along with 0 and negative values.
    if (!(x > 0))
        return DebyeAnalysisProblem{"The size parameter x must be > 0", DebyeAnalysisInput::SizeParameter};
    if (m.imag() < 0)
        return DebyeAnalysisProblem{"The imaginary part of the refractive index must not be negative",
                                    DebyeAnalysisInput::IndexImag};
    if (MxBeyondDoubleRange({x * m.real(), x * m.imag()}))
        return DebyeAnalysisProblem{"Absorption too strong for the Debye series: reduce x times the imaginary part "
                                    "of the refractive index below 700",
                                    DebyeAnalysisInput::IndexImag};
    return std::nullopt;
}

ModulusRange debyeModulusRange(EntryParts s1, EntryParts s2, double n2)
{
    ModulusRange r;
    const std::size_t held = std::min({s1.re.size(), s1.im.size(), s2.re.size(), s2.im.size()});
    // If no entry is scanned, dataMin stays at 1e30 and dataMax at 0.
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
    // With yMax = 1, a found limit of 0.001 is raised to 0.01, while 0.1 would reach 1 and is
    // kept.
    const double raised = foundYMin * 10;
    return raised < yMax ? raised : foundYMin;
}

} // namespace control
