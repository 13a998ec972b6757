#pragma once
// Bounds of the ray orders a user may select, and the checks of a step range of orders
// (first order, step, last order). Orders are whole numbers from 0 to kRayOrderLimit: the
// order loops and the flag array grow with the highest order, so a typed order beyond it
// (or a negative first order, or a step that never advances) is refused, not computed.

#include <cstdint>
#include <optional>
#include <string>

namespace mie {

inline constexpr std::int32_t kRayOrderLimit = 100000;

// The whole number of a typed order (halves to the even neighbour); empty when it lies
// beyond +-kRayOrderLimit.
std::optional<std::int32_t> wholeRayOrder(double value);

// The words that refuse a typed order beyond the limit.
std::string singleOrderRefusal();

struct StepRange {
    std::int32_t first = 0, step = 0, last = 0;
};

// Why a step range cannot be selected, or nothing when it can. `which` names the entry at
// fault: 0 first, 1 step, 2 last.
struct StepRangeProblem {
    int which = 0;
    std::string message;
};
std::optional<StepRangeProblem> stepRangeProblem(double first, double step, double last, StepRange& range);

} // namespace mie
