// The arithmetic of angle graphs against closed forms: grid and window indices, the values at
// one angle, and the sums of the graph variants on constant and Rayleigh-shaped intensities.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "control/angle_results.h"
#include "numeric/constants.h"

using namespace control;

namespace {

struct GridCase {
    const char* name;
    double step, xMin, xMax, calcXMin;
    bool planeWave, heiligenschein;
    std::int32_t sun;
    std::int32_t angleCount, first, last;
    double anglePoints;
    std::int32_t calcFirst, calcLast;
};

TEST(AngleGrid, PointsArrayBoundAndWindow)
{
    const GridCase cases[] = {
        {"whole range", 0.1, 0, 180, 0, true, false, 2, 901, 1, 1801, 1801, 1, 1801},
        {"part of the range", 0.1, 130, 145, 130, true, false, 2, 901, 1301, 1451, 1801, 1299, 1453},
        {"heiligenschein bins", 0.1, 0, 180, 0, true, true, 2, 901, 1, 1801, 1901, 1, 1803},
        {"shaped beam", 0.1, 30, 60, 30, false, false, 2, 901, 1, 301, 301, 1, 301},
        {"half rounds to even (2.5)", 0.5, 0.75, 10, 0.75, true, false, 0, 181, 2, 21, 361, 2, 21},
        {"half rounds to even (1.5)", 0.5, 0.25, 10, 0.25, true, false, 0, 181, 2, 21, 361, 2, 21},
        {"one degree", 1, 0, 180, 0, true, false, 0, 91, 1, 181, 181, 1, 181},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnglePointRange r = anglePointRange(c.step, c.xMin, c.xMax, c.calcXMin, c.planeWave, c.heiligenschein);
        EXPECT_EQ(r.angleCount, c.angleCount);
        EXPECT_EQ(r.firstPoint, c.first);
        EXPECT_EQ(r.lastPoint, c.last);
        EXPECT_EQ(r.anglePoints, c.anglePoints);
        const AngleWindow w = calculationWindow(r.firstPoint, r.lastPoint, c.sun, r.anglePoints);
        EXPECT_EQ(w.first, c.calcFirst);
        EXPECT_EQ(w.last, c.calcLast);
    }
}

TEST(AngleGrid, TheWindowPastTheGridAndAtTheEndOfTheRange)
{
    // The Heiligenschein's bins go past the grid's last point; other methods stop there.
    EXPECT_EQ(calculationWindow(1795, 1801, 5, 1801).last, 1801);
    EXPECT_EQ(calculationWindow(1795, 1801, 5, 1801, true).last, 1806);
    // A margin beyond the first index or past the 32-bit range stops at either end.
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    const AngleWindow w = calculationWindow(std::numeric_limits<std::int32_t>::min(), top, 32767, 1e300);
    EXPECT_EQ(w.first, 1);
    EXPECT_EQ(w.last, top);
}

TEST(AngleGrid, WaveNumberAndGridEnd)
{
    // 2 pi / 0.5e-6 per metre in vacuum.
    EXPECT_NEAR(mediumWaveNumber(1, 0.5), 1.2566370614359e7, 1e-3);
    EXPECT_NEAR(mediumWaveNumber(1.33, 0.5), 1.33 * 1.2566370614359e7, 1e-2);
    EXPECT_EQ(lastGridIndex(91, 18001), 181);
    EXPECT_EQ(lastGridIndex(901, 301), 301);  // a shaped beam's arrays end at its last point
}

TEST(AngleValues, IntensityAmplitudeAndSecondCurves)
{
    // |3 + 4i|^2 = 25, |1|^2 = 1.
    const AngleValues a = angleValues({3, 4}, {1, 0}, false, false);
    EXPECT_DOUBLE_EQ(a.perp, 25);
    EXPECT_DOUBLE_EQ(a.para, 1);
    EXPECT_DOUBLE_EQ(a.unpol, 13);
    EXPECT_DOUBLE_EQ(a.perp2, 24.0 / 26.0);
    EXPECT_EQ(a.para2, 0);
    EXPECT_EQ(a.unpol2, 0);

    const AngleValues m = angleValues({3, 4}, {1, 0}, true, false);
    EXPECT_DOUBLE_EQ(m.perp, 5);
    EXPECT_DOUBLE_EQ(m.unpol, 3);
    EXPECT_DOUBLE_EQ(m.perp2, 4.0 / 6.0);

    const AngleValues zero = angleValues({0, 0}, {0, 0}, false, false);
    EXPECT_EQ(zero.perp2, 0);
    EXPECT_FALSE(std::isnan(zero.perp2));

    // Phases: purely imaginary amplitudes, and the mean of (-1, 0) and (-1, 0).
    const AngleValues p = angleValues({0, 2}, {0, -2}, false, true);
    EXPECT_DOUBLE_EQ(p.perp2, 90);
    EXPECT_DOUBLE_EQ(p.para2, 270);
    const AngleValues q = angleValues({-1, 0}, {-1, 0}, false, true);
    EXPECT_DOUBLE_EQ(q.unpol2, 180);
}

// Three pairs of curves over the grid of a step in degrees, all with the same intensity.
struct Curves {
    std::int32_t angleCount;
    double angleStep;
    std::int32_t last;
    std::vector<double> in[3], out[3];

    Curves(double stepDegrees, double (*intensity)(double theta))
        : angleCount(static_cast<std::int32_t>(std::lround(90 / stepDegrees + 1))),
          angleStep(kHalfPi / (angleCount - 1)), last(2 * angleCount - 1)
    {
        for (int k = 0; k < 3; ++k) {
            in[k].assign(last + 1, 0.0);
            out[k].assign(last + 1, 0.0);
            for (std::int32_t j = 1; j <= last; ++j)
                in[k][j] = intensity((j - 1) * angleStep);
        }
    }
    CurvePairs pairs()
    {
        return {CurvePair{in[0], out[0]}, CurvePair{in[1], out[1]}, CurvePair{in[2], out[2]}};
    }
};

double one(double) { return 1; }
double rayleigh(double t) { return 1 + std::cos(t) * std::cos(t); }

TEST(AngleGraphVariants, IrradianceAndPowerOfAConstantIrradiance)
{
    Curves c(1, one);
    const PowerSums p = irradianceCurves(c.pairs(), c.last, c.angleCount, c.angleStep, 1, 1, 1);
    // 4 pi less the half rings at 0 and 180 degrees: 4 pi cos(0.5 degree).
    EXPECT_NEAR(p.scattered, 12.56589, 5e-6);
    EXPECT_NEAR(p.scattered, 4 * kPi * std::cos(0.5 * kDegree), 1e-12);
    // From 89.5 degrees on: 2 pi (sin 0.5 degree + cos 0.5 degree).
    EXPECT_NEAR(p.backscattered, 6.33778, 5e-6);
    EXPECT_NEAR(p.backscattered, 2 * kPi * (std::sin(0.5 * kDegree) + std::cos(0.5 * kDegree)), 1e-12);
    for (int k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(c.out[k][91], 1);
}

// Under a shaped beam the grid begins at the least angle shown: each point's ring lies about its
// own angle. A constant irradiance over points a, a + s, .. a + (N - 1) s gives the rings from
// a + s/2 (the first point counts nothing) to a + (N - 1/2) s: 2 pi (cos(a + s/2) - cos(a + (N - 1/2) s)),
// the backscattered those of the points from 90 degrees on.
TEST(AngleGraphVariants, PowerSumsOfAGridBeginningPastZero)
{
    struct Case {
        double from, to, step, backFrom;  // degrees; backFrom: the first backscattered ring's lower edge
    };
    for (const Case& c : {Case{20, 60, 0.5, 0}, Case{80, 120, 0.5, 89.75}, Case{100.25, 140.25, 0.25, 100.375}}) {
        Curves g(c.step, one);
        const auto points = static_cast<std::int32_t>(std::lround((c.to - c.from) / c.step)) + 1;
        const PowerSums p =
            irradianceCurves(g.pairs(), points, g.angleCount, g.angleStep, 1, 1, 1, c.from * kDegree);
        const double top = (c.to + c.step / 2) * kDegree;
        EXPECT_NEAR(p.scattered, 2 * kPi * (std::cos((c.from + c.step / 2) * kDegree) - std::cos(top)), 1e-12)
            << c.from;
        const double back = c.backFrom > 0 ? 2 * kPi * (std::cos(c.backFrom * kDegree) - std::cos(top)) : 0;
        EXPECT_NEAR(p.backscattered, back, 1e-12) << c.from;
    }
}

TEST(AngleGraphVariants, ScatteredPowerDoesNotDependOnTheDistance)
{
    // Irradiance 4 W/m2 of intensity 1 + cos^2 at 2 m, divided by k^2 = 0.5.
    Curves near(1, rayleigh), far(1, rayleigh);
    const PowerSums a = irradianceCurves(near.pairs(), near.last, near.angleCount, near.angleStep, 4, 1, 0.5);
    const PowerSums b = irradianceCurves(far.pairs(), far.last, far.angleCount, far.angleStep, 4, 2, 0.5);
    EXPECT_NEAR(b.scattered, a.scattered, 1e-12 * a.scattered);
    EXPECT_NEAR(b.backscattered, a.backscattered, 1e-12 * a.backscattered);
    // The irradiance falls with the square of the distance: at 0 degrees 4 * 2 / 0.5 and 4 * 2 / 4 / 0.5.
    EXPECT_DOUBLE_EQ(near.out[2][1], 16);
    EXPECT_DOUBLE_EQ(far.out[2][1], 4);
    // 8 (i0 / k^2) times the integral of 1 + cos^2 over the sphere, 16 pi / 3, on a 1-degree grid.
    EXPECT_NEAR(a.scattered, 8 * 16 * kPi / 3, 8 * 16 * kPi / 3 * 2e-4);

    Curves none(1, rayleigh);
    const PowerSums z = irradianceCurves(none.pairs(), none.last, none.angleCount, none.angleStep, 1, 0, 1);
    EXPECT_EQ(z.scattered, 0);
    EXPECT_EQ(none.out[2][5], 0);
}

TEST(AngleGraphVariants, PhaseFunctionOfAConstantIntensity)
{
    Curves c(1, one);
    const double norm = phaseFunctionCurves(c.pairs(), c.last, c.angleStep);
    // (pi / 2) cot(0.5 degree) / 181.
    EXPECT_NEAR(norm, 0.99445, 5e-6);
    EXPECT_NEAR(norm, kHalfPi / std::tan(0.5 * kDegree) / 181, 1e-12);
    EXPECT_NEAR(c.out[0][1], 1.00558, 5e-6);
    EXPECT_NEAR(c.out[2][181], 1.00558, 5e-6);

    Curves zero(1, [](double) { return 0.0; });
    EXPECT_EQ(phaseFunctionCurves(zero.pairs(), zero.last, zero.angleStep), 0);
    EXPECT_EQ(zero.out[2][10], 0);
}

TEST(AngleGraphVariants, CrossSectionAndCumulativeDistribution)
{
    Curves x(1, one);
    crossSectionCurves(x.pairs(), x.last, x.angleStep, 0, 2, 1, 4);
    EXPECT_NEAR(x.out[1][91], 2 * kPi / 4, 1e-15);         // at 90 degrees sin = 1
    EXPECT_NEAR(x.out[1][31], 2 * kPi / 4 * 0.5, 1e-15);   // at 30 degrees
    EXPECT_EQ(x.out[1][1], 0);
    // A grid that begins at 30 degrees (a shaped beam's): index 1 is 30 degrees, index 61 is 90.
    crossSectionCurves(x.pairs(), x.last, x.angleStep, kPi / 6, 2, 1, 4);
    EXPECT_NEAR(x.out[1][1], 2 * kPi / 4 * 0.5, 1e-15);
    EXPECT_NEAR(x.out[1][61], 2 * kPi / 4, 1e-15);

    // 1 + cos^2 weighted by sin: by symmetry half the total lies below 90 degrees, and the
    // curve ends at exactly 1.
    Curves c(1, rayleigh);
    cumulativeCurves(c.pairs(), c.last, c.angleStep, 0);
    EXPECT_EQ(c.out[2][1], 0);
    EXPECT_EQ(c.out[2][181], 1);
    const double below = c.out[2][90];   // up to 89 degrees
    const double upTo = c.out[2][91];    // up to 90 degrees
    EXPECT_NEAR((below + upTo) / 2, 0.5, 1e-12);
    // Up to 60 degrees (the trapezoid rule between the points 60 and 61): the integral of
    // (1 + cos^2) sin from 0 to pi/3 over the whole, 8/3.
    const double exact = (0.5 + (1 - 0.125) / 3) / (8.0 / 3);
    EXPECT_NEAR((c.out[2][60] + c.out[2][61]) / 2, exact, 1e-4);
}

TEST(AngleGraphVariants, TwoPanelsOfThePlotArea)
{
    const TwoPanels p = twoPanels(3400, 9580);
    EXPECT_DOUBLE_EQ(p.upperBottom, 6181);
    EXPECT_DOUBLE_EQ(p.lowerTop, 6799);
}

} // namespace
