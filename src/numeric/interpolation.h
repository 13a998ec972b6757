#pragma once
// The cubic through four points: interpolation, and the turning point of four equally spaced
// samples.

// What the caller of Lagrange4 shows (with an OK button) when it fails.
inline constexpr const char* kLagrange4FailureMessage = "All x values must be different";
inline constexpr const char* kLagrange4FailureTitle = "Error in input data";

// Sets result to the value at x of the Lagrange cubic through (x1, y1) .. (x4, y4). The
// abscissae need not be sorted or equally spaced; x may lie outside them. Returns false, and
// leaves result unchanged, when two abscissae are equal: they can come from a user's data file,
// and the caller reports "All x values must be different" and stops instead of using a value.
[[nodiscard]] bool Lagrange4(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double x, double& result);

// Four samples y1 .. y4 at t = -1, 0, 1, 2 (in units of the spacing, from the second sample):
// sets position to the turning point t of the cubic through them and value to the cubic there.
// The local maximum is taken when it lies in -1 .. 3, otherwise the local minimum. With no
// separate turning points (including samples on a straight line) the result is position 0 and
// the second sample.
void CubicExtremum(double y1, double y2, double y3, double y4, double& position, double& value);

// The Lagrange cubic through (-1, y1), (0, y2), (1, y3), (2, y4) at t. At t = -1, 0, 1 and 2 it
// gives the sample itself, bit for bit.
double CubicThroughFour(double y1, double y2, double y3, double y4, double t);
