#include <gtest/gtest.h>

#include "control/duration_estimate.h"
#include "support/kind_codes.h"

using control::DurationInputs;
using control::estimateDuration;
using control::longCalculationQuestion;

// Reference values worked out with python3 from the fitted time model.

namespace {

DurationInputs angleGraph(int method, double radius, double step, double lambda)
{
    DurationInputs in;
    in.graphType = kinds::GraphFamily::Angle;
    in.calcMethod = testkinds::method(method);
    in.xMinBox = 0;
    in.xMaxBox = 180;
    in.stepBox = step;
    in.radiusBox = radius;
    in.lambdaBox = lambda;
    in.wavelength = lambda;
    return in;
}

} // namespace

TEST(Duration, MiePlaneWave)
{
    EXPECT_NEAR(estimateDuration(angleGraph(1, 1000, 0.01, 0.3)).seconds, 2062.382503651387, 1e-9);
    EXPECT_NEAR(estimateDuration(angleGraph(1, 10, 0.1, 0.65)).seconds, 1.5078302684680482, 1e-12);
    auto white = angleGraph(1, 100, 0.1, 0.65);
    white.wavelengthCount = 30;
    EXPECT_NEAR(estimateDuration(white).seconds, 300.69774853412747, 1e-9);
}

TEST(Duration, DebyeScalesWithTheRayOrders)
{
    auto in = angleGraph(2, 1000, 0.01, 0.65);
    in.rayOrderCount = [] { return 3; };
    EXPECT_NEAR(estimateDuration(in).seconds, 5506.53186, 1e-6);
}

TEST(Duration, RadiusFromDiameterOrSizeParameter)
{
    auto diameter = angleGraph(1, 2000, 0.01, 0.3);
    diameter.radiusUnit = control::RadiusUnit::Diameter;
    EXPECT_NEAR(estimateDuration(diameter).seconds, 2062.382503651387, 1e-9);
    auto x = angleGraph(1, 6.28318530717958 * 1000 / 0.3, 0.01, 0.3);
    x.radiusUnit = control::RadiusUnit::SizeParameter;
    EXPECT_NEAR(estimateDuration(x).seconds, 2062.382503651387, 1e-6);
}

TEST(Duration, GaussianBeamOnAxis)
{
    auto in = angleGraph(1, 10, 1, 0.65);
    in.planeWave = false;
    in.gaussianBeam = true;
    in.beamW0 = 5;
    const auto e = estimateDuration(in);
    EXPECT_EQ(e.lmax, 117);
    EXPECT_EQ(e.mmax, 4);
    EXPECT_NEAR(e.seconds, 9.748969811320755, 1e-9);

    in.beamW0 = 0; // no width: nothing to estimate
    EXPECT_EQ(estimateDuration(in).seconds, 0);
}

TEST(Duration, LeeDiagramSumsItsRadiusSteps)
{
    DurationInputs in;
    in.graphType = kinds::GraphFamily::LeeDiagram;
    in.calcMethod = kinds::Method::Mie;
    in.xMinBox = 137;
    in.xMaxBox = 145;
    in.stepBox = 0.05;
    in.radiusBox = 10;
    in.radiusMaxBox = 100;
    in.radiusStepsBox = 10;
    int asked = 0;
    in.wavelengthCountFor = [&](double) { ++asked; return std::int16_t{3}; };
    const auto e = estimateDuration(in);
    EXPECT_NEAR(e.seconds, 77.3169037905032, 1e-9);
    EXPECT_EQ(asked, 11);
    EXPECT_NEAR(*e.lastRadius, 100.00002075824435, 1e-9);
}

TEST(Duration, InputsTheChecksRefuseGiveNoEstimate)
{
    EXPECT_EQ(estimateDuration(angleGraph(1, 10, 0, 0.65)).seconds, 0);
    EXPECT_EQ(estimateDuration(angleGraph(1, 10, 0.1, 0)).seconds, 0);
    EXPECT_EQ(estimateDuration(angleGraph(2, 0, 0.1, 0.65)).seconds, 0);
}

TEST(Duration, OtherGraphTypesTakeNoTime)
{
    auto in = angleGraph(1, 1000, 0.01, 0.3);
    in.graphType = kinds::GraphFamily::Radius;
    EXPECT_EQ(estimateDuration(in).seconds, 0);
}

TEST(Duration, QuestionOnlyAboveHalfAnHour)
{
    EXPECT_FALSE(longCalculationQuestion(1800));
    EXPECT_FALSE(longCalculationQuestion(12));
    const std::pair<double, const char*> cases[] = {
        {2062.38, "Expected duration is 34 minutes"},
        {3569, "Expected duration is 59 minutes"},
        // The last half minute of an hour is the next hour, never "60 minutes".
        {3599, "Expected duration is 1 hour 0 minutes"},
        {3600, "Expected duration is 1 hour 0 minutes"},
        {5506.53, "Expected duration is 1 hour 32 minutes"},
        {7160, "Expected duration is 1 hour 59 minutes"},
        {7199, "Expected duration is 2 hours 0 minutes"},
        {7200, "Expected duration is 2 hours 0 minutes"},
        {10799.9, "Expected duration is 3 hours 0 minutes"},
    };
    for (const auto& [seconds, first] : cases)
        EXPECT_EQ(*longCalculationQuestion(seconds),
                  std::string(first) + "\rwith 600 MHz Pentium\r\rDo you want to continue ?");
}
