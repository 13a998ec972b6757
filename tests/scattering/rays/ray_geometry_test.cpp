// The search for a ray of a given deviation and the deviation tables of the ray orders, against
// the ray geometry of water (m = 1.333) computed independently with mpmath
// (tests/fixtures/rays/ray_geometry.txt, from tools/ray_optics_reference.py).
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "scattering/rays/ray_geometry.h"
#include "support/kernel_checks.h"

using namespace rays;

TEST(IncidenceSearch, CasesOfTheSolver)
{
    double s, i, r, compared = -1;
    {
        // Order 0: the first midpoint already has the wanted deviation.
        double a = 0, b = 1;
        GOAngleCalc(1, 0, 1.333, kPi - 2 * ArcSin(0.5), a, b, s, i, r, 0, compared);
        EXPECT_EQ(s, 0.5);
        EXPECT_EQ(i, ArcSin(0.5));
        EXPECT_EQ(r, ArcSin(0.5 / 1.333));
    }
    {
        // Order 2 below the rainbow ray, on the raw deviation.
        const double want = rayDeviation(2, ArcSin(0.5), ArcSin(0.5 / 1.333));
        double a = 0, b = rayGeometryReference("rainbow_b_2");
        GOAngleCalc(0, 2, 1.333, want, a, b, s, i, r, 0, compared);
        EXPECT_LT(std::abs(rayDeviation(2, i, r) - want), 1e-7);
        EXPECT_EQ(compared, rayDeviation(2, i, r));
        EXPECT_NEAR(s, 0.5, 1e-6);
    }
    {
        // Order 3, folded: the scattering angle 45 degrees on the branch that rises from the axis.
        double a = rayGeometryReference("rainbow_b_3"), b = 0;
        GOAngleCalc(1, 3, 1.333, 45 / kDegreesPerRadian, a, b, s, i, r, 0, compared);
        EXPECT_NEAR(s, rayGeometryReference("p3_b_at_45deg"), 1e-7);
        EXPECT_NEAR(rayDeviation(3, i, r) * kDegreesPerRadian, 315, 1e-5);
        EXPECT_LE(b, s);
        EXPECT_GE(a, s);
    }
    {
        // Order 3 unfolded: the raw deviation never comes down to 45 degrees, so end a runs
        // onto end b and b is returned.
        double a = rayGeometryReference("rainbow_b_3"), b = 0;
        GOAngleCalc(1, 3, 1.333, 45 / kDegreesPerRadian, a, b, s, i, r, 1, compared);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(b, 0);
    }
    {
        // Ends equal on entry: that end at once, the compared angle untouched.
        double a = 0.25, b = 0.25;
        compared = -7;
        GOAngleCalc(1, 2, 1.333, 1, a, b, s, i, r, 0, compared);
        EXPECT_EQ(s, 0.25);
        EXPECT_EQ(compared, -7);
    }
    {
        // A target outside the bracket: the search ends when the bracket has shrunk to two
        // neighbouring numbers. Beyond b = m a bubble refracts at 90 degrees.
        double a = 0.9, b = 0.8;
        GOAngleCalc(0, 1, 0.75, 0, a, b, s, i, r, 0, compared);
        EXPECT_GE(s, 0.75);
        EXPECT_EQ(r, kHalfPi);
    }
}

TEST(RayTables, OrdersOfWater)
{
    // Order 2: axis, rainbow ray, grazing ray.
    RayTable t = rayTable(1.333, 2);
    ASSERT_EQ(t.sinI.size(), 3u);
    EXPECT_NEAR(t.sinI[1], rayGeometryReference("rainbow_b_2"), 1e-12);
    EXPECT_NEAR(t.rainbowSin, rayGeometryReference("rainbow_b_2"), 1e-12);
    EXPECT_NEAR(t.deviation[1] * kDegreesPerRadian, rayGeometryReference("rainbow_deviation_deg_2"), 1e-9);
    EXPECT_NEAR(t.deviation[2] * kDegreesPerRadian, rayGeometryReference("grazing_deviation_deg_2"), 1e-9);
    EXPECT_EQ(t.lastSegment(), 1);

    // Order 3, folded: (0, 0), (0.9502, 129.1), (1, 111.6).
    t = rayTable(1.333, 3);
    foldDeviations(t);
    ASSERT_EQ(t.sinI.size(), 3u);
    EXPECT_NEAR(t.deviation[0], 0, 1e-7);
    EXPECT_NEAR(t.sinI[1], rayGeometryReference("rainbow_b_3"), 1e-12);
    EXPECT_NEAR(t.deviation[1] * kDegreesPerRadian, rayGeometryReference("rainbow_angle_deg_3"), 1e-9);
    EXPECT_NEAR(t.deviation[2] * kDegreesPerRadian, 360 - rayGeometryReference("grazing_deviation_deg_3"), 1e-9);

    // Order 4 is cut once below the rainbow ray, where D = 2 pi.
    t = rayTable(1.333, 4);
    ASSERT_EQ(t.sinI.size(), 4u);
    EXPECT_NEAR(t.sinI[1], rayGeometryReference("break_b_4_2pi"), 1e-7);
    EXPECT_NEAR(t.deviation[1], 2 * kPi, 1e-7);

    // Order 5: (0, 4 pi), (b, 3 pi), rainbow, grazing; folded 0, 180, 43.7, 53.9 degrees.
    t = rayTable(1.333, 5);
    ASSERT_EQ(t.sinI.size(), 4u);
    EXPECT_NEAR(t.sinI[1], rayGeometryReference("break_b_5_3pi"), 1e-7);
    EXPECT_NEAR(t.deviation[2] * kDegreesPerRadian, rayGeometryReference("rainbow_deviation_deg_5"), 1e-9);
    EXPECT_NEAR(t.deviation[3] * kDegreesPerRadian, rayGeometryReference("grazing_deviation_deg_5"), 1e-9);
    foldDeviations(t);
    const double folded[] = {0, 180, rayGeometryReference("rainbow_angle_deg_5"), rayGeometryReference("grazing_deviation_deg_5") - 360};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(t.deviation[k] * kDegreesPerRadian, folded[k], 1e-5) << k;

    // Orders 0 and 1: one branch each.
    t = rayTable(1.333, 0);
    EXPECT_EQ(t.lastSegment(), 0);
    EXPECT_EQ(t.deviation[0], kPi);
    EXPECT_EQ(t.deviation[1], 0);
    t = rayTable(1.333, 1);
    EXPECT_EQ(t.lastSegment(), 0);
    EXPECT_EQ(t.deviation[1], kPi - 2 * ArcSin(1 / 1.333));
}

TEST(RayTables, OtherIndices)
{
    // m >= p: no rainbow, one monotonic branch from the axis to the grazing ray.
    RayTable t = rayTable(2.5, 2);
    EXPECT_EQ(t.lastSegment(), 0);
    EXPECT_EQ(t.rainbowSin, 0);

    // Beyond the rainbow ray the deviation of order 2 at m = 1.8 comes back past 180 degrees:
    // the branch is cut there, so that each folded branch is monotonic.
    t = rayTable(1.8, 2);
    ASSERT_EQ(t.sinI.size(), 4u);
    EXPECT_NEAR(t.deviation[2], kPi, 1e-7);
    EXPECT_GT(t.deviation[3], kPi);

    // A bubble (m < 1): from the axis down through the multiples of pi to the critical ray b = m.
    t = rayTable(0.75, 3);
    ASSERT_EQ(t.sinI.size(), 4u);
    EXPECT_EQ(t.deviation[0], 2 * kPi);
    EXPECT_NEAR(t.deviation[1], kPi, 1e-7);
    EXPECT_NEAR(t.deviation[2], 0, 1e-7);
    EXPECT_EQ(t.sinI[3], 0.75);
    for (std::size_t k = 1; k < t.sinI.size(); ++k)
        EXPECT_LT(t.deviation[k], t.deviation[k - 1]) << k;
}

TEST(RayTables, ShapedBeamsMirrorTheRaysBelowTheAxis)
{
    const RayTable half = rayTable(1.333, 3);
    const RayTable t = beamRayTable(1.333, 3);
    ASSERT_EQ(t.sinI.size(), 2 * half.sinI.size() - 1);
    const std::size_t mid = half.sinI.size() - 1;
    for (std::size_t k = 0; k <= mid; ++k) {
        EXPECT_EQ(t.sinI[mid + k], half.sinI[k]);
        EXPECT_EQ(t.deviation[mid + k], half.deviation[k]);
        EXPECT_EQ(t.sinI[mid - k], -half.sinI[k]);
        EXPECT_DOUBLE_EQ(t.deviation[mid - k], 4 * kPi - half.deviation[k]);
    }
    const RayTable reflected = beamRayTable(1.333, 0);
    EXPECT_EQ(reflected.sinI, (std::vector<double>{-1, 0, 1}));
    EXPECT_EQ(reflected.deviation, (std::vector<double>{0, kPi, kTwoPi}));
    // A bubble's reflected ray keeps the one segment of the plane wave.
    EXPECT_EQ(beamRayTable(0.75, 0).lastSegment(), 0);
}
