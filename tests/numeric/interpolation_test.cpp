/*
 * Checks four-point interpolation and the search for a turning point on a cubic through four
 * equally spaced samples. Both are exact for cubics, so the expected values follow from the
 * polynomials and the tolerances cover only rounding.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "numeric/interpolation.h"

namespace {

TEST(Lagrange4, ReproducesACubic)
{
    struct Case {
        double x1, x2, x3, x4, x, expected;
    };
    const Case cases[] = {
        {0, 1, 2, 3, 1.5, 3.375},
        {0, 1, 2, 3, 4, 64},     // extrapolation
        {3, 0, 2, 1, -0.5, -0.125}, // unsorted abscissae
        {-1, 0.5, 2, 7, 1, 1},   // uneven spacing
    };
    for (const Case& c : cases) {
        double result = 0;
        ASSERT_TRUE(Lagrange4(c.x1, std::pow(c.x1, 3), c.x2, std::pow(c.x2, 3), c.x3,
                              std::pow(c.x3, 3), c.x4, std::pow(c.x4, 3), c.x, result));
        EXPECT_NEAR(result, c.expected, 1e-12) << c.x;
    }
}

TEST(Lagrange4, EqualAbscissaeFailWithoutAValue)
{
    // The six rows make each possible pair of the four abscissae equal once, so every difference
    // that could become a zero divisor is covered.
    const double x[6][4] = {{1, 1, 2, 3}, {1, 2, 1, 3}, {1, 2, 3, 1},
                            {0, 1, 1, 3}, {0, 1, 3, 1}, {0, 1, 2, 2}};
    for (const auto& xs : x) {
        // A failed call must leave the caller's result untouched, hence the recognisable 42.
        double result = 42;
        EXPECT_FALSE(Lagrange4(xs[0], 1, xs[1], 2, xs[2], 3, xs[3], 4, 1.5, result));
        EXPECT_EQ(result, 42);
    }
}

TEST(CubicExtremum, TurningPoints)
{
    const auto f = [](double t) { return 1 - (t - 0.4) * (t - 0.4) + 0.1 * std::pow(t - 0.4, 3); };
    const auto parabola = [](double t) { return -(t - 0.3) * (t - 0.3); };
    struct Case {
        double y1, y2, y3, y4, position, value, tol;
    };
    // Samples sit at -1, 0, 1 and 2, and the position is measured from the second. For {1, 0, 1,
    // 8} the slope is 2t^2 + 2t - 2/3, with roots 0.264 and -1.264; the minimum at 0.264 is
    // expected. Straight lines have no turning point and give position 0 with the second sample as
    // value.
    const Case cases[] = {
        {f(-1), f(0), f(1), f(2), 0.4, 1, 1e-12},
        {parabola(-1), parabola(0), parabola(1), parabola(2), 0.3, 0, 1e-15}, // A = 0
        {-1, 0, 1, 8, 0, 0, 0},                                               // D = 0
        {1, 0, 1, 8, 0.2637626158259733, -0.09403759008686815, 1e-14}, // maximum at -1.264 rejected
        {2, 2, 2, 2, 0, 2, 0},                      // flat: a straight line
        {-3, -1, 1, 3, 0, -1, 0},                   // sloped straight line
        {0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        double position = -99, value = -99;
        CubicExtremum(c.y1, c.y2, c.y3, c.y4, position, value);
        EXPECT_NEAR(position, c.position, c.tol) << c.y1 << " " << c.y2 << " " << c.y3 << " " << c.y4;
        EXPECT_NEAR(value, c.value, c.tol) << c.y1 << " " << c.y2 << " " << c.y3 << " " << c.y4;
        EXPECT_TRUE(std::isfinite(position) && std::isfinite(value));
    }
}

} // namespace
