#pragma once
// The cubic through four points, as the index tables use it.

#include <optional>

namespace refractive {

// Value at x of the cubic through (x1, y1) .. (x4, y4); nothing when two abscissae are equal.
std::optional<double> cubic_through(double x1, double y1, double x2, double y2, double x3, double y3,
                                    double x4, double y4, double x);

}  // namespace refractive
