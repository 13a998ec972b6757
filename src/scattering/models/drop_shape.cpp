/*
 * Turns a drop radius into eight cosine coefficients, and coefficients into an outline of 360
 * points. The coefficients are blended linearly between two neighbouring rows of a constant table,
 * the one piece of shared data. dropOutline sums the cosine series first, then places the points,
 * and last takes each tangent from the two points beside it, so its three loops must run in that
 * order.
 */
#include "scattering/models/drop_shape.h"

#include <cmath>

#include "numeric/constants.h"

namespace models {

const std::array<DropShapeCoefficients, 6>& dropShapeTable()
{
    static const std::array<DropShapeCoefficients, 6> table{{
        {0, 0, 0, 0, 0, 0, 0, 0},
        {-0.0131f, -0.0120f, -0.0376f, -0.0096f, -0.0004f, 0.0015f, 0.0005f, 0},
        {-0.0282f, -0.0230f, -0.0779f, -0.0175f, 0.0021f, 0.0046f, 0.0011f, -0.0006f},
        {-0.0458f, -0.0335f, -0.1211f, -0.0227f, 0.0083f, 0.0089f, 0.0012f, -0.0021f},
        {-0.0644f, -0.0416f, -0.1629f, -0.0246f, 0.0176f, 0.0131f, 0.0002f, -0.0044f},
        {-0.0840f, -0.0480f, -0.2034f, -0.0237f, 0.0297f, 0.0166f, 0.0021f, -0.0072f},
    }};
    return table;
}

DropShapeCoefficients dropShapeCoefficients(double radius)
{
    const auto& t = dropShapeTable();
    int lower = 0;
    double f = 0;
    if (radius <= kSphericalDropLimit) {
        return t[0];
    } else if (radius <= 1000) {
        // The limits are 600 um apart: 700 um gives f = 0.5, halfway between rows 0 and 1.
        f = (radius - kSphericalDropLimit) / 600;
    } else if (radius <= kDropShapeTableLimit) {
        // 1000 < r <= 1500 uses rows 1 and 2, ..., 2500 < r <= 3000 rows 4 and 5.
        lower = static_cast<int>(std::ceil((radius - 1000) / 500));
        // Row `lower` stands for 500 * lower + 500 um: 1200 um gives lower = 1 and f = 0.4.
        f = (radius - (500.0 * lower + 500)) / 500;
    } else {
        return t[5];
    }
    DropShapeCoefficients c{};
    for (std::size_t n = 0; n < c.size(); ++n) {
        const double lo = t[static_cast<std::size_t>(lower)][n];
        const double hi = t[static_cast<std::size_t>(lower) + 1][n];
        c[n] = static_cast<float>(lo + (hi - lo) * f);
    }
    return c;
}

DropOutline sphereOutline(double radius)
{
    DropOutline o;
    for (std::size_t i = 0; i < 360; ++i) {
        const double theta = static_cast<double>(i) * kPi / 180;
        o.r[i] = radius;
        o.x[i] = radius * std::sin(theta);
        o.y[i] = radius * std::cos(theta);
        o.slope[i] = theta * 180 / kPi;
    }
    return o;
}

DropOutline dropOutline(double radius, const DropShapeCoefficients& c)
{
    DropOutline o;
    for (std::size_t i = 0; i <= 180; ++i) {
        const double theta = static_cast<double>(i) * kPi / 180;
        double s = 1 + c[0];
        for (std::size_t n = 1; n < c.size(); ++n)
            s += c[n] * std::cos(static_cast<double>(n) * theta);
        o.r[i] = radius * s;
        // Mirroring makes the symmetry exact; i = 0 is left out because entry 360 does not exist.
        if (i >= 1)
            o.r[360 - i] = o.r[i];
    }
    for (std::size_t i = 0; i < 360; ++i) {
        const double theta = static_cast<double>(i) * kPi / 180;
        o.x[i] = o.r[i] * std::sin(theta);
        o.y[i] = o.r[i] * std::cos(theta);
    }
    for (std::size_t i = 0; i < 360; ++i) {
        // Adding 359 rather than subtracting 1 keeps the unsigned index from going below zero:
        // point 0 uses 359 and 1.
        const std::size_t before = (i + 359) % 360, after = (i + 1) % 360;
        const double dx = o.x[after] - o.x[before];
        const double dy = o.y[after] - o.y[before];
        // A vertical tangent has no finite quotient: its angle is a quarter turn.
        o.slope[i] = dx == 0 ? kHalfPi : std::atan(dy / dx);
    }
    return o;
}

} // namespace models
