#pragma once
// The range of a Lee diagram: the radius (or real index) of each of its steps, in the single
// precision the diagram has always kept. The window's steps, the term limit before them, the
// engine's road and the text export all count the steps alike, from here.

#include <cstdint>

namespace settings {
struct WindowValues;
}

namespace control {

// The first and last radius (um) or index, the number of steps and the ratio of consecutive
// radii.
struct LeeRange {
    float min = 0, max = 0, steps = 0, ratio = 0;
};
// The range of the boxes' values: the ratio (max / min)^(1 / steps) in single precision.
LeeRange leeRangeOf(double min, double max, double steps);
// The range of a diagram's boxes: the radius box as typed (whatever its unit says), the largest
// radius (or index) and the step count.
LeeRange leeRangeOf(const settings::WindowValues& boxes);
// The last step (the steps run 0 .. last): the count rounded to a whole number, 0 where it is none.
std::int32_t leeLastStep(const LeeRange& r);
// The radius (um) and the index of step k.
double leeStepRadius(const LeeRange& r, std::int32_t k);
double leeStepIndex(const LeeRange& r, std::int32_t k);

} // namespace control
