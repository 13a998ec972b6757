#pragma once
// The scattering angles of a call, as the user gives them in degrees (0 to 180), and as the
// series take them: the program's own grid when the angles are that grid (0 to 180 degrees in
// equal steps, an odd count: the series then form each forward angle once and its supplement
// from it, as the window's graphs do), otherwise the cosine of every angle.

#include <cstdint>
#include <span>
#include <vector>

namespace pyarcolux {

// The unit a kernel takes its angles in.
enum class AngleUnit { Degrees, Radians };

struct AngleSet {
    // The grid: NANG angles from 0 to 90 degrees, the indices 1 .. 2 NANG - 1 of the series
    // in order; 0 when the angles are given by their cosines.
    std::int32_t nang = 0;
    std::vector<double> cosines;
    std::vector<double> degrees; // the angles as given

    std::int64_t count() const { return static_cast<std::int64_t>(degrees.size()); }
    bool grid() const { return nang > 0; }
    // Angle c (from 0) in the unit: on the grid as the window forms index c + 1, (j - 1) times
    // the step of 90 degrees or pi/2 over NANG - 1; otherwise from the degrees given.
    double angle(std::int64_t c, AngleUnit unit) const;
};

// The cosine of theta degrees with the program's degree: beyond 90 degrees as the negated
// cosine of the supplement, so that an angle and its supplement get cosines of opposite sign
// and equal size, as the grid's mirror images do.
double cosineOfDegrees(double theta);

AngleSet angleSetOf(std::span<const double> degrees);

// The cosine of grid index j (1 .. 2 NANG - 1) as the series form it: cos((j - 1) step) in the
// forward half, the negated cosine of index 2 NANG - j beyond it.
double gridCosine(std::int32_t nang, std::int64_t j);

} // namespace pyarcolux
