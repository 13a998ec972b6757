#include <gtest/gtest.h>

#include "control/duration_estimate.h"
#include "support/kind_codes.h"

using control::DurationInputs;
using control::estimateDuration;
using control::longCalculationQuestion;

// Term counts by the partial-wave rule round(x + 4 x^0.3333 + 20) (Mie) and + 2 (Debye), worked
// out by hand with python3 for the spheres below.

namespace {

// A computer where a term costs 1 us and each angle 10 ns more (Mie), 2 us and 20 ns per order
// and angle (Debye); the beam model runs at a hundredth of its 600 MHz time.
control::SeriesCosts slowComputer()
{
    control::SeriesCosts c;
    c.mieTerm = 1e-6;
    c.mieTermAngle = 1e-8;
    c.debyeTerm = 2e-6;
    c.debyeTermOrderAngle = 2e-8;
    c.beamModelSecond = 0.01;
    return c;
}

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
    in.costs = slowComputer();
    in.threads = 8;
    return in;
}

// A Lee diagram of radii 10, 100 and 1000 um over 137 to 145 degrees at 0.05, on two threads.
DurationInputs leeDiagram()
{
    DurationInputs in;
    in.graphType = kinds::GraphFamily::LeeDiagram;
    in.calcMethod = kinds::Method::Mie;
    in.xMinBox = 137;
    in.xMaxBox = 145;
    in.stepBox = 0.05;
    in.radiusBox = 10;
    in.radiusMaxBox = 1000;
    in.radiusStepsBox = 2;
    in.costs = slowComputer();
    in.threads = 2;
    return in;
}

} // namespace

TEST(Duration, MiePlaneWaveCountsTermsTimesAngles)
{
    // r = 10 um at 0.65 um in a vacuum: x = 96.6644, 135 terms; 1801 angles.
    const auto one = estimateDuration(angleGraph(1, 10, 0.1, 0.65));
    EXPECT_NEAR(one.seconds, 135 * (1e-6 + 1801 * 1e-8), 1e-12);
    EXPECT_EQ(one.threads, 1);
    // Ten times the angles: the angle part ten times over.
    const auto fine = estimateDuration(angleGraph(1, 10, 0.01, 0.65));
    EXPECT_NEAR(fine.seconds, 135 * (1e-6 + 18001 * 1e-8), 1e-12);
    // A size parameter in the box is the same sphere.
    auto x = angleGraph(1, 96.66439192, 0.1, 0.65);
    x.radiusUnit = control::RadiusUnit::SizeParameter;
    EXPECT_NEAR(estimateDuration(x).seconds, one.seconds, 1e-12);
    auto diameter = angleGraph(1, 20, 0.1, 0.65);
    diameter.radiusUnit = control::RadiusUnit::Diameter;
    EXPECT_NEAR(estimateDuration(diameter).seconds, one.seconds, 1e-12);
}

TEST(Duration, SeveralWavelengthsShareTheThreads)
{
    // 8 wavelengths of the band 0.4 .. 0.72 um (centres 0.42, 0.46, ... 0.70) at r = 10 um.
    auto in = angleGraph(1, 10, 1, 0.65);
    in.wavelengthCount = 8;
    in.lambdaMin = 0.4;
    in.lambdaMax = 0.72;
    const int terms[] = {191, 177, 166, 156, 147, 140, 133, 128};
    double oneThread = 0;
    for (int n : terms)
        oneThread += n * (1e-6 + 181 * 1e-8);
    in.threads = 4;
    auto e = estimateDuration(in);
    EXPECT_EQ(e.threads, 4);
    EXPECT_NEAR(e.seconds, oneThread / 4, 1e-9 * oneThread);
    // Never more threads than spheres.
    in.threads = 64;
    e = estimateDuration(in);
    EXPECT_EQ(e.threads, 8);
    EXPECT_NEAR(e.seconds, oneThread / 8, 1e-9 * oneThread);
    // A size distribution computes each wavelength for each sample.
    in.sizeDistribution = true;
    in.samplesBox = 10;
    in.threads = 16;
    e = estimateDuration(in);
    EXPECT_EQ(e.threads, 16);
    EXPECT_NEAR(e.seconds, 10 * oneThread / 16, 1e-9 * oneThread);
}

TEST(Duration, DebyeScalesWithTheRayOrdersOnOneThread)
{
    // r = 10 um at 0.65 um: 117 terms of the Debye series; their functions once, then three
    // orders summed at 181 angles each.
    auto in = angleGraph(2, 10, 1, 0.65);
    in.rayOrderCount = [] { return 3; };
    const auto e = estimateDuration(in);
    EXPECT_NEAR(e.seconds, 117 * (2e-6 + 3 * 181 * 2e-8), 1e-12);
    EXPECT_EQ(e.threads, 1);
    // One order more adds its sums, not the functions again.
    in.rayOrderCount = [] { return 4; };
    EXPECT_NEAR(estimateDuration(in).seconds - e.seconds, 117 * 181 * 2e-8, 1e-12);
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
    // The beam model's 600 MHz seconds, at a hundredth here.
    EXPECT_NEAR(e.seconds, 9.748969811320755 * 0.01, 1e-11);

    in.beamW0 = 0; // no width: nothing to estimate
    EXPECT_EQ(estimateDuration(in).seconds, 0);
}

TEST(Duration, LeeDiagramSumsItsRadiusSteps)
{
    DurationInputs in = leeDiagram();
    int asked = 0;
    in.wavelengthCountFor = [&](double) { ++asked; return std::int16_t{1}; };
    const auto e = estimateDuration(in);
    // Radii 10, 100 and 1000 um at 0.65 um: 135, 1026 and 9772 terms, at 161 angles, on two
    // threads.
    EXPECT_NEAR(e.seconds, (135 + 1026 + 9772) * (1e-6 + 161 * 1e-8) / 2, 1e-9);
    EXPECT_EQ(e.threads, 2);
    EXPECT_EQ(asked, 3);
    EXPECT_NEAR(*e.lastRadius, 1000, 1e-3);
}

// The window thread's own work, which no thread shares: each angle of the curve drawn, and each
// step of a Lee diagram with each of its angles. Small runs are mostly this.
TEST(Duration, TheWindowsOwnWorkIsAddedUnshared)
{
    auto curve = angleGraph(1, 10, 0.1, 0.65);
    curve.costs.windowAngle = 3e-6;
    // 135 terms at 1801 angles on one thread (one sphere), and 1801 angles drawn.
    EXPECT_NEAR(estimateDuration(curve).seconds, 135 * (1e-6 + 1801 * 1e-8) + 1801 * 3e-6, 1e-12);
    // Several wavelengths: each adds its share at every angle on the window thread, which the
    // workers do not share; one wavelength has none.
    curve.costs.windowWavelengthAngle = 2e-6;
    EXPECT_NEAR(estimateDuration(curve).seconds, 135 * (1e-6 + 1801 * 1e-8) + 1801 * 3e-6, 1e-12);
    auto colours = angleGraph(1, 10, 1, 0.65);
    colours.wavelengthCount = 8;
    colours.lambdaMin = 0.4;
    colours.lambdaMax = 0.72;
    colours.threads = 4;
    const double series = estimateDuration(colours).seconds;
    colours.costs.windowWavelengthAngle = 2e-6;
    EXPECT_NEAR(estimateDuration(colours).seconds - series, 8 * 181 * 2e-6, 1e-12);

    DurationInputs lee = leeDiagram();
    lee.costs.windowStep = 1e-3;
    lee.costs.windowStepAngle = 5e-6;
    lee.wavelengthCountFor = [](double) { return std::int16_t{1}; };
    // The three steps' series on two threads, then three steps of 161 angles on the window's.
    EXPECT_NEAR(estimateDuration(lee).seconds,
                (135 + 1026 + 9772) * (1e-6 + 161 * 1e-8) / 2 + 3 * (1e-3 + 161 * 5e-6), 1e-9);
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
                  std::string(first) + "\ron this computer\r\rDo you want to continue ?");
    EXPECT_EQ(*longCalculationQuestion(2062.38, 8),
              "Expected duration is 34 minutes\ron this computer with 8 threads\r\rDo you want to continue ?");
}

TEST(Duration, MeasuredCostsArePositive)
{
    const control::SeriesCosts c = control::measureSeriesCosts();
    for (double v : {c.mieTerm, c.mieTermAngle, c.debyeTerm, c.debyeTermOrderAngle, c.beamModelSecond}) {
        EXPECT_GT(v, 0);
        EXPECT_LT(v, 1);
    }
}
