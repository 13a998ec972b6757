#pragma once
// The outline of a falling raindrop after Beard and Chuang: the radius of the equivalent
// sphere times 1 + c0 + c1 cos(theta) + ... + c7 cos(7 theta), theta the polar angle from the
// drop's vertical axis. The coefficients are tabulated for five radii from 1000 to 3000 um and
// interpolated linearly; drops of 400 um and less are spheres.

#include <array>

namespace models {

inline constexpr double kSphericalDropLimit = 400;  // um: up to here the drop is a sphere
inline constexpr double kDropShapeTableLimit = 3000;  // um: the table ends here

using DropShapeCoefficients = std::array<float, 8>;

// Rows 0 to 5: the sphere (all 0), then the radii 1000, 1500, 2000, 2500 and 3000 um.
const std::array<DropShapeCoefficients, 6>& dropShapeTable();

// The coefficients for a radius 400 < r <= 3000 um: between the sphere (row 0) at 400 um and
// row 1 at 1000 um, then between the rows of the 500-um intervals (each interval holds its
// upper end). Radii outside that range give the nearest end's row.
DropShapeCoefficients dropShapeCoefficients(double radius);

// One point per degree of polar angle (entry i at i degrees from the +y axis toward +x): the
// distance from the centre, its coordinates and the tangent angle of the outline.
struct DropOutline {
    std::array<double, 360> r{}, x{}, y{}, slope{};
};

// The outline of a sphere of the radius; its slope entries hold the polar angle in degrees.
DropOutline sphereOutline(double radius);
// The outline from the coefficients, symmetric about the y axis; the slope is the tangent's
// angle in radians (principal value, pi/2 where the tangent is vertical).
DropOutline dropOutline(double radius, const DropShapeCoefficients& c);

} // namespace models
