#pragma once
// The steps of a Lee diagram: its range as the boxes give it and the radius or index of each
// step. The run, the term limit before it, the image kept of the diagram and its text export
// all count the steps alike, from here.

#include <cstdint>

class Form1;

namespace control {

// The real index of the sphere at step k of a Lee diagram against refractive index, from the
// diagram's range: the step's own index even where the sphere's source (water) sets another.
double leeStepIndex(const Form1& f, std::int32_t k);

// The range of a Lee diagram as its boxes give it: the first and last radius (um) or index, the
// number of steps and the ratio of consecutive radii, in the single precision the diagram keeps.
struct LeeRange {
    float min = 0, max = 0, steps = 0, ratio = 0;
};
LeeRange leeRangeOf(Form1& f);
// The radius (um) and the index of step k.
double leeStepRadius(const LeeRange& r, std::int32_t k);
double leeStepIndex(const LeeRange& r, std::int32_t k);

} // namespace control
