/*
 * Checks the drop-shape coefficients, from the table rows through the intervals between them, and
 * the outlines built from them at 1-degree points. Coefficients for a radius are passed to
 * dropOutline, whose radii, coordinates and slopes are then tested for symmetry, volume and
 * tangent direction. The sphere outline is checked separately because its slope field holds
 * something else.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/constants.h"
#include "scattering/models/drop_shape.h"

using namespace models;

namespace {

// The volume of the outline revolved about its axis (y), divided by the sphere's:
// (2 pi / 3) integral of r^3 sin(theta) over 0 .. pi, by Simpson's rule on the 1-degree points.
double volumeRatio(const DropOutline& o, double radius)
{
    double sum = 0;
    for (int i = 0; i <= 180; ++i) {
        // Simpson weights 1, 4, 2, ..., 4, 1 need an even number of intervals, here 180.
        const double w = (i == 0 || i == 180) ? 1 : (i % 2 ? 4 : 2);
        const double r = o.r[static_cast<std::size_t>(i)];
        sum += w * r * r * r * std::sin(i * kPi / 180);
    }
    const double integral = sum * (kPi / 180) / 3;
    // For a sphere the integral is 2 r^3, so the quotient is exactly 1.
    return (2 * kPi / 3 * integral) / (4 * kPi / 3 * radius * radius * radius);
}

} // namespace

TEST(DropShape, TableRadiiGiveTheirRows)
{
    const auto& t = dropShapeTable();
    const double radii[] = {1000, 1500, 2000, 2500, 3000};
    for (int row = 1; row <= 5; ++row) {
        // Radius 1500 belongs to row 2, for example; row 0 has no radius in this list.
        const DropShapeCoefficients c = dropShapeCoefficients(radii[row - 1]);
        for (int n = 0; n < 8; ++n)
            EXPECT_FLOAT_EQ(c[static_cast<std::size_t>(n)], t[static_cast<std::size_t>(row)][static_cast<std::size_t>(n)])
                << "radius " << radii[row - 1] << " n " << n;
    }
    EXPECT_FLOAT_EQ(t[5][2], -0.2034f);
    EXPECT_FLOAT_EQ(t[2][7], -0.0006f);
}

TEST(DropShape, CoefficientsAreContinuousAcrossTheIntervals)
{
    for (double r : {1000.0, 1500.0, 2000.0, 2500.0}) {
        const DropShapeCoefficients below = dropShapeCoefficients(r);
        // The tiny step lands in the next interval, so both formulas are compared at their common
        // end. 3000 is left out because it is the last row.
        const DropShapeCoefficients above = dropShapeCoefficients(r + 1e-6);
        for (std::size_t n = 0; n < 8; ++n)
            EXPECT_NEAR(above[n], below[n], 1e-7) << "radius " << r << " n " << n;
    }
}

TEST(DropShape, FirstIntervalRunsFromTheSphereToTheFirstRow)
{
    const auto& t = dropShapeTable();
    const DropShapeCoefficients justAbove = dropShapeCoefficients(400 + 1e-9);
    // 700 lies halfway between 400 and 1000, (700 - 400) / 600 = 0.5, hence half of the first row.
    const DropShapeCoefficients middle = dropShapeCoefficients(700);
    for (std::size_t n = 0; n < 8; ++n) {
        EXPECT_NEAR(justAbove[n], 0, 1e-9);
        EXPECT_NEAR(middle[n], t[1][n] / 2, 1e-8);
    }
}

TEST(DropShape, OutlineIsSymmetricAndHoldsTheSpheresVolume)
{
    for (double radius : {1000.0, 1500.0, 2000.0, 2500.0, 3000.0}) {
        const DropOutline o = dropOutline(radius, dropShapeCoefficients(radius));
        for (std::size_t i = 1; i <= 179; ++i)
            EXPECT_EQ(o.r[i], o.r[360 - i]) << "radius " << radius << " angle " << i;
        EXPECT_NEAR(volumeRatio(o, radius), 1, 1e-4) << "radius " << radius;
        // At the top and bottom the tangent is horizontal.
        EXPECT_NEAR(o.slope[0], 0, 1e-12);
        EXPECT_NEAR(o.slope[180], 0, 1e-12);
        for (double s : o.slope)
            EXPECT_FALSE(std::isnan(s));
        // x = r sin(theta), y = r cos(theta).
        EXPECT_NEAR(o.x[90], o.r[90], 1e-9);
        EXPECT_NEAR(o.y[0], o.r[0], 1e-12);
    }
    // The drop is flattened: wider than it is tall.
    const DropOutline big = dropOutline(3000, dropShapeCoefficients(3000));
    EXPECT_GT(big.r[90], big.r[0]);
    EXPECT_GT(big.r[90], big.r[180]);
}

TEST(DropShape, VerticalTangentIsAQuarterTurn)
{
    // A circle has vertical tangents at 90 and 270 degrees, where the x neighbours are equal
    // (or differ by rounding alone).
    DropShapeCoefficients none{};
    // With all coefficients zero the outline is a circle.
    const DropOutline o = dropOutline(1000, none);
    for (std::size_t i : {90u, 270u}) {
        EXPECT_NEAR(std::fabs(o.slope[i]), kHalfPi, 1e-9) << i;
        // Only bitwise equal neighbours must give exactly +pi/2; a rounding difference may turn
        // the sign, which is why the check above takes the absolute value.
        if (o.x[i - 1] == o.x[i + 1]) {
            EXPECT_EQ(o.slope[i], kHalfPi) << i;
        }
    }
}

TEST(DropShape, SphereOutlineHoldsThePolarAngleAsSlope)
{
    const DropOutline o = sphereOutline(300);
    EXPECT_EQ(o.r[123], 300);
    // Slopes here are the polar angle in degrees, while dropOutline gives tangent angles in
    // radians.
    EXPECT_NEAR(o.slope[123], 123, 1e-12);
    EXPECT_NEAR(o.x[90], 300, 1e-9);
    EXPECT_NEAR(o.y[180], -300, 1e-9);
}
