#pragma once
// The Mie-type routines compute on an even grid of angles over 0 to 90 degrees, step 90/N,
// mirrored to 180 degrees. A graph that needs the result at one fixed angle must find a grid
// on which that angle lies: the coarsest one, the smallest N.

#include <cstdint>
#include <optional>

namespace control {

inline constexpr std::int32_t kLargestAngleDivision = 18001;

struct AngleGridFit {
    std::int32_t divisions = 0;       // N: the grid step is 90/N degrees
    std::int32_t angleCount = 0;      // angles from 0 to 90 degrees inclusive, N + 1
    std::int32_t fixedAngleIndex = 0; // index of the angle on 0..180 degrees, 1 at 0 degrees
};

// The smallest N up to 18001 for which angle/(90/N) is a whole number. A quotient that lies
// just above a whole number (within 1e-5) counts as whole; when no N fits that way, a quotient
// just below one is accepted as well, so that an angle such as 0.29 degrees, whose quotient
// comes out as 28.999999999999996, still gets its own grid instead of none. Angles that no
// grid holds within that tolerance (0.001 degrees) give no fit.
std::optional<AngleGridFit> alignAngleGrid(double angleDegrees);

} // namespace control
