// The engine against independent values: the Mie angle graphs against amplitudes computed with
// mpmath at 50 digits (tests/fixtures/mie), and their variants against identities of the physics
// (the phase function's norm is x^2 Qsca / 4, the irradiance integrates to Qsca pi r^2 I0).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../scattering/mie/reference_cases.h"
#include "angle_request.h"
#include "engine/engine.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

RunRequest angleRequest(double x, std::complex<double> m, std::int32_t nang, Graph graph = Graph::IntensityAngle)
{
    return angleRequestOf(x, m, {0, 180, 90.0 / (nang - 1)}, graph);
}

class MieAngleGraph : public testing::TestWithParam<const char*> {};

TEST_P(MieAngleGraph, IntensitiesAndEfficienciesAgreeWithTheReference)
{
    const ReferenceCase ref = ReadReferenceCase(GetParam());
    ASSERT_FALSE(ref.angles.empty());
    const RunResult r = engine::run(angleRequest(ref.x, ref.m, ref.nang));
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    ASSERT_EQ(r.angles.angleCount, ref.nang);
    const double forward = std::norm(ref.angles.front().s1);
    for (const ReferenceAngle& a : ref.angles) {
        const double perp = std::norm(a.s1), para = std::norm(a.s2);
        EXPECT_NEAR(r.angles.perp[a.j], perp, 2e-9 * perp + 1e-12 * forward) << GetParam() << " J=" << a.j;
        EXPECT_NEAR(r.angles.para[a.j], para, 2e-9 * para + 1e-12 * forward) << GetParam() << " J=" << a.j;
        EXPECT_NEAR(r.angles.unpol[a.j], (perp + para) / 2, 2e-9 * (perp + para) + 1e-12 * forward);
    }
    EXPECT_NEAR(r.efficiencies.qext / ref.qext, 1, 1e-9);
    EXPECT_NEAR(r.efficiencies.qsca / ref.qsca, 1, 1e-9);
    EXPECT_NEAR(r.efficiencies.qabs, ref.qext - ref.qsca, 1e-9 * ref.qext);
    EXPECT_NEAR(r.efficiencies.qback / ref.qback, 1, 1e-8);
    EXPECT_NEAR(r.efficiencies.g / ref.g, 1, 1e-9);
    // The curves shown are the three intensities over the range, against the angle in degrees.
    ASSERT_EQ(r.curves.size(), 3u);
    EXPECT_EQ(r.curves[0].legend, "Perpendicular");
    EXPECT_EQ(r.curves[2].legend, "Unpolarised");
    ASSERT_EQ(r.curves[0].x.size(), static_cast<std::size_t>(2 * ref.nang - 1));
    EXPECT_DOUBLE_EQ(r.curves[0].x.back(), 180);
    EXPECT_EQ(r.curves[0].y[0], r.angles.perp[1]);
    EXPECT_EQ(r.x.title, "Scattering angle");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MieAngleGraph,
                         testing::Values("mie_x0.1_m1.33.txt", "mie_x0.1_m1.5+0.1i.txt", "mie_x10_m1.33.txt",
                                         "mie_x10_m1.5+0.1i.txt", "mie_x10_m0.75.txt", "mie_x1000_m1.33.txt",
                                         "mie_x1000_m1.5+0.1i.txt", "mie_x10000_m1.33.txt"));

// The phase function is the intensity over (1 / 4 pi) times its integral over all directions,
// which is x^2 Qsca / 4 for unpolarised light: its norm follows from the reference Qsca, and the
// curve integrates to 4 pi.
TEST(EngineVariants, PhaseFunctionIsNormalisedToFourPi)
{
    const ReferenceCase ref = ReadReferenceCase("mie_x10_m1.33.txt");
    const RunResult r = engine::run(angleRequest(ref.x, ref.m, 1801, Graph::PhaseFunction));
    ASSERT_TRUE(r.complete());
    EXPECT_NEAR(r.angles.phaseFunctionNorm / (ref.x * ref.x * ref.qsca / 4), 1, 2e-3);
    const auto& p = r.curves[2];
    double integral = 0;
    for (std::size_t i = 1; i < p.x.size(); ++i) {
        const double a = p.x[i - 1] * std::numbers::pi / 180, b = p.x[i] * std::numbers::pi / 180;
        integral += (p.y[i - 1] * std::sin(a) + p.y[i] * std::sin(b)) / 2 * (b - a);
    }
    EXPECT_NEAR(2 * std::numbers::pi * integral, 4 * std::numbers::pi, 4e-3);
    EXPECT_EQ(r.curves[2].legend, "Unpolarised");
    EXPECT_EQ(r.y.title, "Phase function");
}

// The irradiance at a distance d, integrated over the sphere of radius d, is the power the drop
// scatters out of the incident irradiance: Csca I0 = Qsca pi r^2 I0.
TEST(EngineVariants, IrradianceIntegratesToTheScatteredPower)
{
    const ReferenceCase ref = ReadReferenceCase("mie_x10_m1.5+0.1i.txt");
    RunRequest q = angleRequest(ref.x, ref.m, 1801, Graph::WattsAngle);
    q.curves.inverseWavelength = true;
    q.incident = {2.5, 40};
    const RunResult r = engine::run(q);
    ASSERT_TRUE(r.complete());
    const double radius = ref.x * 1e-6;  // metres: the wave number is 1 per micrometre
    const double power = ref.qsca * std::numbers::pi * radius * radius * 40;
    EXPECT_NEAR(r.angles.scatteredPower / power, 1, 2e-3);
    EXPECT_GT(r.angles.backscatteredPower, 0);
    EXPECT_LT(r.angles.backscatteredPower, r.angles.scatteredPower / 2);
}

TEST(EngineVariants, CumulativeDistributionRisesToOne)
{
    const RunResult r = engine::run(angleRequest(25, {1.33, 0}, 901, Graph::Cpdf));
    ASSERT_TRUE(r.complete());
    for (const auto& c : r.curves) {
        for (std::size_t i = 1; i < c.y.size(); ++i)
            ASSERT_GE(c.y[i], c.y[i - 1]) << c.legend << " at " << c.x[i];
        EXPECT_DOUBLE_EQ(c.y.back(), 1) << c.legend;
    }
}

// The differential cross-section |S|^2 / k^2 at 0 degrees, in square metres per steradian.
TEST(EngineVariants, CrossSectionIsTheIntensityOverTheWaveNumberSquared)
{
    const ReferenceCase ref = ReadReferenceCase("mie_x10_m1.33.txt");
    RunRequest q = angleRequest(ref.x, ref.m, ref.nang, Graph::CrossSectionAngle);
    q.incident = {1, 1};
    const RunResult r = engine::run(q);
    ASSERT_TRUE(r.complete());
    // k = 1e6 per metre; the curve is weighted by sin theta (0 at 0 degrees): at 90 degrees.
    const ReferenceAngle& a = ref.angles[18];
    ASSERT_DOUBLE_EQ(a.theta, 90);
    const double expected = std::norm(a.s1) / 1e12 * std::numbers::pi;
    EXPECT_NEAR(r.angles.curvePerp[a.j] / expected, 1, 1e-9);
}

// ---- The Debye series.

RunRequest debyeRequest(double x, std::complex<double> m, std::int32_t nang, std::initializer_list<int> orders)
{
    RunRequest r = angleRequest(x, m, nang);
    r.method = kinds::Method::Debye;
    r.debye.orders.assign(51, 0);
    for (const int p : orders) {
        r.debye.orders[static_cast<std::size_t>(p)] = 1;
        r.debye.highestOrder = std::max(r.debye.highestOrder, p);
    }
    return r;
}

struct DebyeCase {
    const char* file;
    int order;
};

class DebyeAngleGraph : public testing::TestWithParam<DebyeCase> {};

TEST_P(DebyeAngleGraph, OneRayOrderAgreesWithTheReference)
{
    const ReferenceCase ref = ReadReferenceCase(GetParam().file);
    ASSERT_FALSE(ref.angles.empty());
    const RunResult r = engine::run(debyeRequest(ref.x, ref.m, ref.nang, {GetParam().order}));
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    double largest = 0;
    for (const ReferenceAngle& a : ref.angles)
        largest = std::max({largest, std::norm(a.s1), std::norm(a.s2)});
    for (const ReferenceAngle& a : ref.angles) {
        const double perp = std::norm(a.s1), para = std::norm(a.s2);
        // The series ends at the program's term count, x + 4 x^(1/3) + 2: what lies beyond it
        // leaves some 1e-7 of an intensity at x = 100.
        EXPECT_NEAR(r.angles.perp[a.j], perp, 3e-7 * perp + 1e-10 * largest) << GetParam().file << " J=" << a.j;
        EXPECT_NEAR(r.angles.para[a.j], para, 3e-7 * para + 1e-10 * largest) << GetParam().file << " J=" << a.j;
    }
    ASSERT_TRUE(r.debyeSeries);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DebyeAngleGraph,
                         testing::Values(DebyeCase{"debye_x10_m1.33_p0.txt", 0}, DebyeCase{"debye_x10_m1.33_p1.txt", 1},
                                         DebyeCase{"debye_x10_m1.33_p2.txt", 2},
                                         DebyeCase{"debye_x10_m1.5+0.1i_p1.txt", 1},
                                         DebyeCase{"debye_x100_m1.33_p2.txt", 2}));

// The Debye series summed over every ray order is the Mie series: in an absorbing sphere the
// orders beyond a few tens carry nothing left.
TEST(DebyeSeries, AllOrdersTogetherAreTheMieSeries)
{
    const std::complex<double> m(1.5, 0.1);
    RunRequest all = debyeRequest(10, m, 91, {});
    all.debye.orders.assign(51, 1);
    all.debye.highestOrder = 50;
    const RunResult debye = engine::run(all);
    const RunResult mie = engine::run(angleRequest(10, m, 91));
    ASSERT_TRUE(debye.complete() && mie.complete()) << debye.reason;
    for (std::int32_t j = 1; j <= 181; ++j) {
        EXPECT_NEAR(debye.angles.perp[j], mie.angles.perp[j], 1e-7 * mie.angles.perp[1]) << j;
        EXPECT_NEAR(debye.angles.para[j], mie.angles.para[j], 1e-7 * mie.angles.para[1]) << j;
    }
}

TEST(DebyeSeries, ClearSpheresHaveTheirExtinctionAbsorbingOnesNone)
{
    const ReferenceCase ref = ReadReferenceCase("mie_x10_m1.33.txt");
    RunRequest clear = debyeRequest(10, {1.33, 0}, 19, {});
    clear.debye.orders.assign(51, 1);
    clear.debye.highestOrder = 50;
    const RunResult r = engine::run(clear);
    ASSERT_TRUE(r.complete());
    EXPECT_TRUE(r.series.efficiencies);
    // Fifty orders of a clear sphere leave some tenths of a percent of its extinction.
    EXPECT_NEAR(r.efficiencies.qext / ref.qext, 1, 5e-3);
    EXPECT_EQ(r.efficiencies.qsca, r.efficiencies.qext);
    EXPECT_EQ(r.efficiencies.qabs, 0);
    const RunResult absorbing = engine::run(debyeRequest(10, {1.5, 0.1}, 19, {1}));
    ASSERT_TRUE(absorbing.complete());
    EXPECT_FALSE(absorbing.series.efficiencies);
}

TEST(DebyeSeries, NoOrderIsRefusedAndTheReflectionOfAStrongAbsorberIsTheMieSeries)
{
    const RunResult none = engine::run(debyeRequest(10, {1.33, 0}, 19, {}));
    EXPECT_EQ(none.outcome, Outcome::Refused);
    EXPECT_EQ(none.setting, "rays");
    RunRequest reflection = debyeRequest(1000, {1.5, 1}, 19, {0});
    reflection.debye.reflectionAlone = true;
    const RunResult r = engine::run(reflection);
    const RunResult mie = engine::run(angleRequest(1000, {1.5, 1}, 19));
    ASSERT_TRUE(r.complete() && mie.complete());
    EXPECT_EQ(r.angles.perp, mie.angles.perp);
}

// ---- Outcomes.

TEST(EngineOutcome, StopEndsTheSeriesAndKeepsNothingHalfMade)
{
    StopAfter stop(50);
    const RunResult r = engine::run(angleRequest(2000, {1.33, 0}, 901), stop);
    EXPECT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_TRUE(r.curves.empty());
    EXPECT_LT(r.series.lastTerm, r.series.termCount);
}

TEST(EngineOutcome, RefusalsNameTheirSetting)
{
    struct Case {
        const char* what;
        RunRequest request;
        const char* setting;
    };
    RunRequest tooLarge = angleRequest(300000, {1.33, 0}, 19);
    RunRequest noLight = angleRequest(10, {1.33, 0}, 19);
    noLight.light.wavelengths.clear();
    RunRequest noMedium = angleRequest(10, {1.33, 0}, 19);
    noMedium.sphere.medium = {0};
    RunRequest noRadius = angleRequest(10, {1.33, 0}, 19);
    noRadius.sphere.radius = std::nan("");
    RunRequest noStep = angleRequest(10, {1.33, 0}, 19);
    noStep.angles.step = 0;
    const Case cases[] = {{"series too long", tooLarge, "radius"}, {"no wavelength", noLight, ""},
                          {"medium 0", noMedium, ""},             {"radius NaN", noRadius, ""},
                          {"step 0", noStep, "step"}};
    for (const Case& c : cases) {
        const RunResult r = engine::run(c.request);
        EXPECT_EQ(r.outcome, Outcome::Refused) << c.what;
        EXPECT_EQ(r.setting, c.setting) << c.what;
        EXPECT_FALSE(r.reason.empty()) << c.what;
        EXPECT_TRUE(r.curves.empty()) << c.what;
    }
}

// The drop-shape method draws no graph: the run is refused in the window's words.
TEST(EngineOutcome, WhatItDoesNotComputeIsRefusedNotGuessed)
{
    RunRequest burgeroid = angleRequest(10, {1.33, 0}, 19);
    burgeroid.method = kinds::Method::Burgeroid;
    EXPECT_TRUE(engine::covers(burgeroid));
    const RunResult r = engine::run(burgeroid);
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(r.setting, "method");
    EXPECT_EQ(r.reason, "Burgeroid computes only the outline of a drop, for the radius in the size box and the shape "
                        "of its dialog; no graph is drawn from it. Choose another method to draw a graph.");
    EXPECT_TRUE(r.curves.empty());
}

} // namespace
