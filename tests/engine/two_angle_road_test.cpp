// The two-angle contour on the engine against independent values: the powers of a sphere into
// bands that cover every angle against I Qsca pi r^2 with Qsca computed with mpmath at 50 digits
// (tests/fixtures/mie, tools/mie_reference.py); bands of one angle against the angle road's
// intensities at that pair of angles; the dialog's boxes as the request holds them, written out;
// the thread count, Stop and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../scattering/mie/reference_cases.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

constexpr double kContourPi = 3.14159265358979323846;
// A wavelength of 2 pi um makes the size parameter the radius in um (in a medium of index 1).
constexpr double kContourUnitLambda = 6.28318530717958;

control::ContourSettings oneSphere(double index, float radius)
{
    control::ContourSettings c;
    c.indexMin = c.indexMax = index;
    c.indexStep = 0.1;
    c.radiusMin = c.radiusMax = radius;
    c.radiusStep = 1;
    return c;
}

RunRequest contourRequest(const control::ContourSettings& c, double lambda, double medium, double irradiance)
{
    RunRequest r;
    r.graph = Graph::Contour2Angle;
    r.method = kinds::Method::Mie;
    r.light.wavelengths = {lambda};
    r.sphere.index = {{1.33, 0}};
    r.sphere.medium = {medium};
    r.incident.irradiance = irradiance;
    r.contour = c;
    return r;
}

// Bands 0 .. 90 and 90.1 .. 180 degrees take every angle once: the four powers add up to the
// power the sphere scatters, I Csca.
TEST(TwoAngleContourRoad, BandsOverEveryAngleScatterIQscaPiRSquared)
{
    const ReferenceCase ref = ReadReferenceCase("mie_x10_m1.33.txt");
    ASSERT_TRUE(ref.hasEfficiencies);
    control::ContourSettings c = oneSphere(1.33, 10);
    c.j1a = 1;
    c.j1b = 901;
    c.j2a = 902;
    c.j2b = 1801;
    const double irradiance = 2.5;
    const RunResult r = engine::run(contourRequest(c, kContourUnitLambda, 1, irradiance));
    ASSERT_TRUE(r.complete()) << r.reason;
    for (const engine::ContourPass* p : {&r.contour.constantIndex, &r.contour.constantRadius}) {
        ASSERT_EQ(p->band1Perp.size(), 1u);
        const double sum = p->band1Perp[0] + p->band1Para[0] + p->band2Perp[0] + p->band2Para[0];
        const double expected = irradiance * ref.qsca * kContourPi * 1e-10;  // r = 10 um
        // The sums are the rectangle rule over 0.1 degree, which is the trapezoidal rule here (sin
        // is 0 at either end): off by about (x dtheta)^2 / 12.
        EXPECT_NEAR(sum, expected, 1e-4 * expected);
    }
    EXPECT_NEAR(r.efficiencies.qsca, ref.qsca, 1e-10 * ref.qsca);
    EXPECT_EQ(r.contour.largest, r.contour.firstPassLargest);
}

// A band of one angle holds the intensity there times I pi / k^2 sin(theta) dtheta: each sphere's
// four powers against the angle road's |S1|^2 and |S2|^2 at the two angles.
TEST(TwoAngleContourRoad, OneAngleBandsAreTheAngleRoadsIntensities)
{
    control::ContourSettings c;
    c.j1a = c.j1b = 1381;  // 138 degrees
    c.j2a = c.j2b = 1701;  // 170 degrees
    c.indexMin = 1.3;
    c.indexMax = 1.4;
    c.indexStep = 0.1;
    c.nI = 1;
    c.radiusMin = 2;
    c.radiusMax = 3;
    c.radiusStep = 1;
    c.nR = 1;
    const double lambda = 0.55, medium = 1.2, irradiance = 3;
    const RunResult r = engine::run(contourRequest(c, lambda, medium, irradiance));
    ASSERT_TRUE(r.complete()) << r.reason;
    const double k = 2 * kContourPi * medium / (lambda * 1e-6), dtheta = kContourPi / 1800;
    const double weight1 = irradiance * kContourPi / (k * k) * std::sin(138 * kContourPi / 180) * dtheta;
    const double weight2 = irradiance * kContourPi / (k * k) * std::sin(170 * kContourPi / 180) * dtheta;
    struct Cell {
        bool firstPass;
        int row, column;
        double index, radius;
    };
    // The first pass steps a tenth of the radius step, the second a tenth of the index step.
    for (const Cell& cell : {Cell{true, 0, 0, 1.3, 2}, Cell{true, 1, 7, 1.4, 2.7}, Cell{false, 4, 1, 1.34, 3},
                             Cell{false, 10, 0, 1.4, 2}}) {
        RunRequest a;
        a.graph = Graph::IntensityAngle;
        a.light.wavelengths = {lambda};
        a.sphere.index = {{cell.index, 0}};
        a.sphere.medium = {medium};
        a.sphere.radius = cell.radius;
        a.angles = {130, 175, 0.1};
        const RunResult curve = engine::run(a);
        ASSERT_TRUE(curve.complete()) << curve.reason;
        const engine::ContourPass& p = cell.firstPass ? r.contour.constantIndex : r.contour.constantRadius;
        const std::size_t at = p.at(cell.row, cell.column);
        const std::string what = std::to_string(cell.index) + ", " + std::to_string(cell.radius);
        EXPECT_NEAR(p.band1Perp[at], curve.angles.perp[1381] * weight1, 1e-10 * p.band1Perp[at]) << what;
        EXPECT_NEAR(p.band1Para[at], curve.angles.para[1381] * weight1, 1e-10 * p.band1Para[at]) << what;
        EXPECT_NEAR(p.band2Perp[at], curve.angles.perp[1701] * weight2, 1e-10 * p.band2Perp[at]) << what;
        EXPECT_NEAR(p.band2Para[at], curve.angles.para[1701] * weight2, 1e-10 * p.band2Para[at]) << what;
    }
    EXPECT_EQ(r.contour.constantIndex.rows, 2);
    EXPECT_EQ(r.contour.constantIndex.columns, 11);
    EXPECT_EQ(r.contour.constantRadius.rows, 11);
    EXPECT_EQ(r.contour.constantRadius.columns, 2);
}

RunRequest defaultContour(int threads)
{
    engine::RequestOf made = [] {
        settings::Settings s;
        s.window.graph = "Contour 2-angle";
        return engine::requestOf(s, {});
    }();
    RunRequest r = *made.request;
    r.threads = threads;
    return r;
}

// The dialog's boxes as the request holds them: 3 .. 5.5 and 5.5 .. 10.5 degrees on the grid of
// 0.1 degree (index 1 at 0), index 1.3 .. 1.4 in 4 steps of 0.025, radius 2 .. 3 um in 2 of 0.5.
TEST(TwoAngleContourRoad, TheRequestHoldsTheDialogsBoxes)
{
    const RunRequest r = defaultContour(0);
    EXPECT_EQ(r.graph, Graph::Contour2Angle);
    const control::ContourSettings& c = r.contour;
    EXPECT_EQ(c.j1a, 31);
    EXPECT_EQ(c.j1b, 56);
    EXPECT_EQ(c.j2a, 56);
    EXPECT_EQ(c.j2b, 106);
    EXPECT_EQ(c.indexMin, 1.3);
    EXPECT_EQ(c.indexMax, 1.4);
    EXPECT_EQ(c.indexStep, 0.025);
    EXPECT_EQ(c.nI, 4);
    EXPECT_EQ(c.radiusMin, 2.0f);
    EXPECT_EQ(c.radiusMax, 3.0f);
    EXPECT_EQ(c.radiusStep, 0.5f);
    EXPECT_EQ(c.nR, 2);
    EXPECT_TRUE(engine::covers(r));

    // A box the dialog refuses refuses the request with its message.
    settings::Settings s;
    s.window.graph = "Contour 2-angle";
    s.twoAngle.angle2max = "190";
    const engine::RequestOf refused = engine::requestOf(s, {});
    EXPECT_FALSE(refused.request);
    EXPECT_EQ(refused.setting, "twoAngle");
    EXPECT_NE(refused.reason.find("Angles must lie between 0 and 180 degrees"), std::string::npos) << refused.reason;
}

TEST(TwoAngleContourRoad, TheSameBitsOnAnyThreadCount)
{
    const RunResult a = engine::run(defaultContour(1)), b = engine::run(defaultContour(4));
    ASSERT_TRUE(a.complete() && b.complete());
    EXPECT_TRUE(a.contour == b.contour);
    EXPECT_GT(a.contour.largest, 0);
}

TEST(TwoAngleContourRoad, StopKeepsNothingAndRefusals)
{
    StopAfter stop(3);
    const RunResult stopped = engine::run(defaultContour(1), stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_TRUE(stopped.contour.constantIndex.band1Perp.empty());

    // A sphere past the series' term limit.
    RunRequest r = defaultContour(0);
    r.contour.radiusMax = 3e6f;
    r.contour.radiusStep = 3e6f;
    r.contour.nR = 1;
    const RunResult tooLarge = engine::run(r);
    EXPECT_EQ(tooLarge.outcome, Outcome::Refused);
    EXPECT_EQ(tooLarge.setting, "radius");
    // Its spheres are the Mie series' in a plane wave whatever the method or the light's shape;
    // a request of several wavelengths (which no settings value gives it) is not covered.
    r = defaultContour(0);
    r.method = kinds::Method::Debye;
    EXPECT_TRUE(engine::covers(r));
    r.light.illumination = kinds::Illumination::Gaussian;
    EXPECT_TRUE(engine::covers(r));
    r.light.wavelengths = {0.5, 0.6};
    r.sphere.index = {r.sphere.index.front(), r.sphere.index.front()};
    r.sphere.medium = {r.sphere.medium.front(), r.sphere.medium.front()};
    EXPECT_FALSE(engine::covers(r));
}

} // namespace
