#pragma once
// The steps of a Lee diagram: its range as the boxes give it and the radius or index of each
// step. The run, the term limit before it, the image kept of the diagram and its text export
// all count the steps alike, from here.

#include <cstdint>

#include "control/lee_range.h"

class Form1;

namespace control {

// The real index of the sphere at step k of a Lee diagram against refractive index, from the
// diagram's range: the step's own index even where the sphere's source (water) sets another.
double leeStepIndex(const Form1& f, std::int32_t k);

// The range of a Lee diagram as its boxes give it (control/lee_range.h).
LeeRange leeRangeOf(Form1& f);

} // namespace control
