/*
 * Checks a model in which light from a source at (-1, 0) runs along the x axis, is scattered by
 * the elements of the path and reaches a receiver that accepts a limited band of angles. The tests
 * go from the fixed geometry and the receiver's response to the light of single elements, then to
 * the extinction, angle coverage, concentrations and test curve. An angle series whose intensity
 * equals its angle makes the element results easy to work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/constants.h"
#include "scattering/models/scattering_volume.h"

using namespace models;

namespace {

// Intensities of an angle graph at 0.1 degrees that equal their angle in degrees (so that the
// linear read-out returns the angle itself).
struct LinearSeries {
    std::int32_t nang = 901;
    std::vector<double> values;
    LinearSeries()
    {
        const double step = 90.0 / (nang - 1);
        // Index 1 is 0 degrees and index 1801 is 180, with one extra entry at each end (-0.1 and
        // 180.1). The values are in degrees, but the step handed over in intensities() is in
        // radians.
        for (std::int32_t j = 0; j <= 2 * nang; ++j)
            values.push_back((j - 1) * step);
    }
    AngleIntensities intensities() const { return {values, values, values, kHalfPi / (nang - 1)}; }
};

} // namespace

TEST(ScatteringVolume, GeometryOfSourceReceiverAndPath)
{
    const VolumeGeometry g = volumeGeometry();
    // The receiver stands at 170 degrees on the unit circle: cos 170 = -0.98481 and sin 170 =
    // 0.17365.
    EXPECT_NEAR(g.receiverX, -0.98481, 1e-5);
    EXPECT_NEAR(g.receiverY, 0.17365, 1e-5);
    EXPECT_EQ(g.receiverAngleRad, static_cast<float>(2.9670597283903573));
    EXPECT_EQ(g.pathStep, 0.001f);
    EXPECT_NEAR(g.elementVolume, 0.001 * kPi * 1e-6, 1e-15);
    const std::vector<float> xs = pathPositions(g);
    ASSERT_EQ(xs.size(), 2000u);
    // Positions are element centres, so the first is -1 plus half a step of 0.001.
    EXPECT_NEAR(xs.front(), -0.9995, 1e-7);
    EXPECT_NEAR(xs.back(), 0.99948, 1e-5);
}

TEST(ScatteringVolume, ReceiverResponse)
{
    const VolumeGeometry g = volumeGeometry();
    EXPECT_DOUBLE_EQ(receiverWeight(g, 170, 2), 1);
    // With a width of 2 the weight is half at 2 degrees off the axis and reaches zero at 4
    // degrees, beyond which it is exactly 0.
    EXPECT_NEAR(receiverWeight(g, 168, 2), 0.5, 1e-14);
    EXPECT_NEAR(receiverWeight(g, 172, 2), 0.5, 1e-14);
    EXPECT_NEAR(receiverWeight(g, 174, 2), 0, 1e-14);
    EXPECT_EQ(receiverWeight(g, 174.01, 2), 0);
    EXPECT_EQ(receiverWeight(g, 100, 2), 0);
}

TEST(ScatteringVolume, AnglesAndContributingElements)
{
    const VolumeGeometry g = volumeGeometry();
    const LinearSeries s;
    const AngleIntensities in = s.intensities();
    // The starting values lie outside the possible results, so the first element and the first lit
    // element replace them.
    double lowest = 180, highest = 0, firstLit = 9, lastLit = -9;
    for (float x : pathPositions(g)) {
        const ElementLight e = elementLight(g, x, in, 0, 1, 2);
        lowest = std::min(lowest, e.theta);
        highest = std::max(highest, e.theta);
        if (e.light[0] > 0) {
            firstLit = std::min(firstLit, double(x));
            lastLit = std::max(lastLit, double(x));
        }
        // By hand: the distances from the source (-1, 0) and to the receiver.
        EXPECT_NEAR(e.d1, x + 1, 1e-6);
        EXPECT_NEAR(e.d2, std::hypot(x - g.receiverX, g.receiverY), 1e-6);
    }
    EXPECT_NEAR(lowest, 85.2, 0.05);
    EXPECT_NEAR(highest, 175.0, 0.05);
    // These are the places where the scattering angle passes 166 and 174 degrees, the edges of the
    // receiver's band around 170.
    EXPECT_NEAR(firstLit, -0.2875, 0.001);
    EXPECT_NEAR(lastLit, 0.6665, 0.001);
}

TEST(ScatteringVolume, ElementNearTheOriginSeesTheReceiverAxis)
{
    const VolumeGeometry g = volumeGeometry();
    const LinearSeries s;
    const ElementLight e = elementLight(g, 0.0005f, s.intensities(), 0.5, 3, 2);
    EXPECT_NEAR(e.theta, 170, 0.01);
    // Intensity (the angle) x weight x particles x extinction / d2^2.
    const double want = e.theta * receiverWeight(g, e.theta, 2) * 3 * std::exp(-0.5 * (e.d1 + e.d2)) / (e.d2 * e.d2);
    for (double light : e.light)
        EXPECT_NEAR(light, want, 1e-9 * want);
}

TEST(ScatteringVolume, ExtinctionOfDropsWithEfficiencyTwo)
{
    // 100 drops per cm^3 of 10 um: 2 * 1e8 * pi * 1e-10 per metre.
    EXPECT_NEAR(extinctionCoefficient(100, 10), 2e-2 * kPi, 1e-15);
    EXPECT_EQ(extinctionCoefficient(100, 0), 0);
}

TEST(ScatteringVolume, CoverageOfTheAngleSeries)
{
    const LinearSeries s;
    EXPECT_TRUE(coversAngles(s.intensities(), 85, 175));
    AngleIntensities none = s.intensities();
    none.angleStep = 0;
    EXPECT_FALSE(coversAngles(none, 85, 175));
    // One series that stops before 175 degrees is enough for a refusal, even when the other two
    // are complete.
    const std::vector<double> shortSeries(s.values.begin(), s.values.begin() + 1700);  // up to 169.8 degrees
    EXPECT_FALSE(coversAngles({shortSeries, s.values, s.values, kHalfPi / 900}, 85, 175));
    EXPECT_FALSE(coversAngles({{}, {}, {}, kHalfPi / 900}, 85, 175));
}

TEST(ScatteringVolume, ConcentrationsInStepsOfATenthDecade)
{
    const std::vector<double> n = volumeConcentrations();
    // Seven decades from 0.001 to 10000 at ten steps each, plus the starting point.
    ASSERT_EQ(n.size(), 71u);
    EXPECT_DOUBLE_EQ(n.front(), 0.001);
    EXPECT_NEAR(n.back(), 10000, 1e-8);
    for (std::size_t k = 1; k < n.size(); ++k)
        EXPECT_NEAR(n[k] / n[k - 1], std::pow(10.0, 0.1), 1e-12);
}

TEST(ScatteringVolume, TestCurve)
{
    const std::vector<TestCurvePoint> c = volumeTestCurve();
    ASSERT_EQ(c.size(), 200u);  // the sum of 200 steps of 0.1 passes 20
    EXPECT_EQ(c.front().angle, 0);
    EXPECT_EQ(c.front().value, 1);
    EXPECT_NEAR(c.back().angle, 19.9, 1e-12);
    // The curve is exp(-0.4 * angle), and 0.4 * 19.9 = 7.96.
    EXPECT_NEAR(c.back().value, std::exp(-7.96), 1e-15);
}
