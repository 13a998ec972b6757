// The engine's ray and approximation methods against values reached another way: Rayleigh's closed
// form, the Airy pattern of a disc (Bessel functions of the C++ library), the partial-wave
// diffraction sum in closed form (tests/fixtures/rays/partial_wave_diffraction.txt, mpmath), the
// reflected ray against Fresnel's coefficients, the rainbow angles of Descartes
// (tests/fixtures/rays/ray_geometry.txt, mpmath) bounding the rays and Airy's bows, the aperture
// against a slit sampled at its strips, the glory against Bessel functions, the surface waves
// against mpmath (tests/fixtures/rays/surface_waves.txt) and Huygens' bow against the Debye
// series' order.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "engine/engine.h"
#include "window_refusal.h"
#include "scan_request.h"
#include "support/fixture_lines.h"
#include "support/kernel_checks.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Method;

constexpr double kPiRadians = std::numbers::pi;
// 2 pi as the program's size parameter has it: with this wavelength (um) the size parameter is the
// radius in micrometres in a medium of index 1.
constexpr double kUnitWaveNumberLambda = 6.28318530717958;

RunRequest rayRequest(Method method, double x, std::complex<double> m, double step, std::vector<int> orders = {})
{
    RunRequest r;
    r.method = method;
    r.light.wavelengths = {kUnitWaveNumberLambda};
    r.sphere.radius = x;
    r.sphere.index = {{m.real(), m.imag()}};
    r.sphere.medium = {1};
    r.angles = {0, 180, step};
    if (!orders.empty())
        setRayOrders(r, orders);
    return r;
}

double degreesOf(const RunResult& r, std::int32_t j) { return (j - 1) * r.angles.step; }

// A grid index's size parameter exactly as the run's (the wavelength 2 pi is rounded).
double sizeOf(const RunResult& r) { return r.series.sizeParameter; }

TEST(RayleighOnTheEngine, ClosedForm)
{
    // |S1|^2 = x^6 K^2, |S2|^2 = x^6 K^2 cos^2 theta, Qsca = 8/3 x^4 K^2, K = (m^2 - 1) / (m^2 + 2).
    for (const double m : {1.33, 1.5, 0.8}) {
        const RunResult r = engine::run(rayRequest(Method::Rayleigh, 0.1, m, 1));
        ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
        const double x = sizeOf(r), k = (m * m - 1) / (m * m + 2), forward = std::pow(x, 6) * k * k;
        for (std::int32_t j = 1; j <= 181; j += 9) {
            const double c = std::cos(degreesOf(r, j) * kPiRadians / 180);
            EXPECT_NEAR(r.angles.perp[j], forward, 1e-12 * forward) << m << " j=" << j;
            EXPECT_NEAR(r.angles.para[j], forward * c * c, 1e-12 * forward) << m << " j=" << j;
        }
        EXPECT_NEAR(r.efficiencies.qsca, 8.0 / 3 * std::pow(x, 4) * k * k, 1e-12 * r.efficiencies.qsca);
        EXPECT_EQ(r.efficiencies.qext, r.efficiencies.qsca);
    }
}

TEST(RayleighOnTheEngine, AComplexIndexIsRefused)
{
    const RunResult r = engine::run(rayRequest(Method::Rayleigh, 0.1, {1.33, 0.01}, 1));
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(r.setting, "refractImag");
    EXPECT_EQ(r.reason, "The Rayleigh approximation takes a real refractive index.");
}

TEST(DiffractionOnTheEngine, TheDiscGivesTheAiryPattern)
{
    // |S1|^2 = [2 J1(x sin t) / (x sin t)]^2 x^4 / 4 with Kirchhoff's obliquity factor
    // ((1 + cos t) / 2)^2, |S2|^2 = |S1|^2 cos^2 t, over the forward half; a clear sphere's
    // extinction efficiency is 2, an absorbing sphere's is not formed.
    const RunResult r = engine::run(rayRequest(Method::Diffraction, 50, 1.33, 0.1));
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    const double x = sizeOf(r);
    for (std::int32_t j = 1; j <= 900; j += 13) {
        const double t = degreesOf(r, j) * kPiRadians / 180, u = x * std::sin(t), c = std::cos(t);
        const double airy = u == 0 ? 1 : 2 * std::cyl_bessel_j(1.0, u) / u;
        const double expected = airy * airy * std::pow(x, 4) / 4 * ((1 + c) / 2) * ((1 + c) / 2);
        EXPECT_NEAR(r.angles.perp[j], expected, 1e-10 * std::pow(x, 4) / 4) << "j=" << j;
        EXPECT_NEAR(r.angles.para[j], expected * c * c, 1e-10 * std::pow(x, 4) / 4) << "j=" << j;
    }
    EXPECT_TRUE(r.series.efficiencies);
    EXPECT_EQ(r.efficiencies.qext, 2);
    EXPECT_EQ(r.efficiencies.qsca, 2);
    const RunResult absorbing = engine::run(rayRequest(Method::Diffraction, 50, {1.33, 0.1}, 0.1));
    EXPECT_FALSE(absorbing.series.efficiencies);
    EXPECT_EQ(absorbing.efficiencies.qext, 0);
}

TEST(DiffractionOnTheEngine, PartialWavesAgainstTheirClosedForm)
{
    RunRequest request = rayRequest(Method::Diffraction, 96.7, 1.33, 0.5);
    request.rays.variant = engine::DiffractionKind::PartialWaves;
    const RunResult r = engine::run(request);
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    int angles = 0;
    ForEachFixtureLine("rays/partial_wave_diffraction.txt", [&](std::istringstream& in, const std::string& line) {
        std::string key;
        double deg = 0, re = 0, im = 0;
        in >> key >> deg >> re >> im;
        const double j = deg / 0.5 + 1;
        if (key != "angle" || j != std::round(j))
            return;  // the angles off the grid
        const double expected = std::norm(std::complex<double>(re, im));
        const auto i = static_cast<std::size_t>(j);
        EXPECT_NEAR(r.angles.perp[i], expected, 1e-9 * std::pow(96.7, 4)) << line;
        EXPECT_EQ(r.angles.para[i], r.angles.perp[i]) << line;
        ++angles;
    });
    EXPECT_EQ(angles, 11);
}

// Fresnel's reflection coefficients of a clear sphere at incidence i.
std::pair<double, double> fresnel(double m, double i)
{
    const double ci = std::cos(i), cr = std::sqrt(1 - std::sin(i) * std::sin(i) / (m * m));
    return {(ci - m * cr) / (ci + m * cr), (m * ci - cr) / (m * ci + cr)};
}

TEST(RaySumsOnTheEngine, TheReflectedRayFollowsFresnel)
{
    // |S|^2 = x^2 |r|^2 / 4 at incidence (pi - theta) / 2 for each ray sum (Young mod corrects
    // the reflection above 60 degrees); at 180 degrees the axial ray has no finite amplitude and
    // the angle before it stands for it.
    for (const Method method : {Method::Descartes, Method::Young, Method::YoungAiry}) {
        const RunResult r = engine::run(rayRequest(method, 50, 1.333, 1, {0}));
        ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
        const double x = sizeOf(r);
        for (std::int32_t j = 1; j < 181; ++j) {
            const double theta = std::max(1e-6, degreesOf(r, j) * kPiRadians / 180);
            const auto [rPerp, rPara] = fresnel(1.333, (kPiRadians - theta) / 2);
            ASSERT_NEAR(r.angles.perp[j], x * x * rPerp * rPerp / 4, 1e-6 * x * x / 4) << codeOf(method) << " j=" << j;
            ASSERT_NEAR(r.angles.para[j], x * x * rPara * rPara / 4, 1e-6 * x * x / 4) << codeOf(method) << " j=" << j;
        }
        EXPECT_EQ(r.angles.perp[181], r.angles.perp[180]) << codeOf(method);
    }
}

TEST(RaySumsOnTheEngine, RainbowAnglesBoundTheRays)
{
    // The rays of order 2 lie beyond the primary rainbow's angle, those of order 3 below the
    // secondary's.
    const double primary = rayGeometryReference("rainbow_angle_deg_2");
    const double secondary = rayGeometryReference("rainbow_angle_deg_3");
    const RunResult two = engine::run(rayRequest(Method::Descartes, 1000, 1.333, 0.05, {2}));
    const RunResult three = engine::run(rayRequest(Method::Descartes, 1000, 1.333, 0.05, {3}));
    ASSERT_TRUE(two.complete() && three.complete());
    for (std::int32_t j = 1; j < 3601; ++j) {
        const double deg = degreesOf(two, j);
        if (deg < primary - 0.05) {
            ASSERT_EQ(two.angles.perp[j], 0) << deg;
        }
        if (deg > primary + 0.05) {
            ASSERT_GT(two.angles.perp[j], 0) << deg;
        }
        if (deg > secondary + 0.05) {
            ASSERT_EQ(three.angles.perp[j], 0) << deg;
        }
        if (deg < secondary - 0.05) {
            ASSERT_GT(three.angles.perp[j], 0) << deg;
        }
    }
}

TEST(RaySumsOnTheEngine, TheDiffractionTermAloneIsTheDisc)
{
    // Young mod with its diffraction term and no ray order is the disc's pattern, its extinction
    // by the optical theorem 2; with neither, there is nothing to sum.
    RunRequest request = rayRequest(Method::YoungMod, 50, 1.333, 0.1, {});
    request.rays.diffraction = true;
    const RunResult r = engine::run(request);
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    const RunResult disc = engine::run(rayRequest(Method::Diffraction, 50, 1.333, 0.1));
    for (std::int32_t j = 1; j <= 900; j += 11)
        EXPECT_EQ(r.angles.perp[j], disc.angles.perp[j]) << j;
    EXPECT_NEAR(r.efficiencies.qext, 2, 1e-12);
    request.rays.diffraction = false;
    const RunResult none = engine::run(request);
    EXPECT_EQ(none.outcome, Outcome::Refused);
    EXPECT_EQ(none.reason, "No rays selected");
    EXPECT_EQ(none.setting, "rays");
}

TEST(RaySumsOnTheEngine, TheSameBitsOnAnyNumberOfThreads)
{
    RunRequest request = rayRequest(Method::YoungAiry, 300, 1.333, 0.05, {0, 1, 2, 3});
    request.threads = 1;
    const RunResult one = engine::run(request);
    request.threads = 4;
    const RunResult four = engine::run(request);
    ASSERT_TRUE(one.complete() && four.complete());
    EXPECT_EQ(one.angles.s1, four.angles.s1);
    EXPECT_EQ(one.angles.s2, four.angles.s2);
    EXPECT_EQ(one.efficiencies, four.efficiencies);
}

class StopAtOnce : public engine::Progress {
public:
    bool stopRequested() const override { return true; }
};

TEST(RaySumsOnTheEngine, StopKeepsNothingHalfMade)
{
    StopAtOnce stop;
    const RunResult r = engine::run(rayRequest(Method::Young, 1000, 1.333, 0.01, {1, 2, 3}), stop);
    EXPECT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_TRUE(r.curves.empty());
}

TEST(AiryOnTheEngine, TheBowLiesOnTheBrightSideOfTheRainbowAngle)
{
    // Airy's primary bow: its brightest angle a little beyond Descartes' rainbow angle, the dark
    // side falling off; an order of no rainbow at the index (the reflection) adds nothing.
    const double primary = rayGeometryReference("rainbow_angle_deg_2");
    const RunResult r = engine::run(rayRequest(Method::Airy, 1000, 1.333, 0.02, {0, 2}));
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    std::int32_t brightest = 1;
    for (std::int32_t j = 1; j < 9001; ++j)
        if (r.angles.perp[j] > r.angles.perp[brightest])
            brightest = j;
    EXPECT_GT(degreesOf(r, brightest), primary);
    EXPECT_LT(degreesOf(r, brightest), primary + 1);
    const auto at = [&](double deg) { return r.angles.perp[static_cast<std::size_t>(std::lround(deg / 0.02)) + 1]; };
    EXPECT_LT(at(primary - 3), 1e-3 * r.angles.perp[brightest]);
    EXPECT_FALSE(r.series.efficiencies);
    const RunResult reflection = engine::run(rayRequest(Method::Airy, 1000, 1.333, 0.02, {0}));
    for (std::int32_t j = 1; j < 9001; j += 97)
        ASSERT_EQ(reflection.angles.perp[j], 0) << j;
}

TEST(ApertureOnTheEngine, ASlitSampledAtItsStrips)
{
    // |S| = x^2 / 2 |sin v / (N sin (v / N))|, v = x sin theta, over the forward half; 0 beyond.
    for (const std::int32_t n : {1, 3, 1000}) {
        RunRequest request = rayRequest(Method::Aperture, 30, 1.333, 2);
        request.rays.count = n;
        const RunResult r = engine::run(request);
        ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
        const double x = sizeOf(r);
        for (std::int32_t j = 2; j <= 46; ++j) {
            const double v = x * std::sin(degreesOf(r, j) * kPiRadians / 180);
            const double slit = x * x / 2 * std::sin(v) / (n * std::sin(v / n));
            EXPECT_NEAR(r.angles.perp[j], slit * slit, 1e-9 * std::pow(x, 4) / 4) << "N = " << n << ", j = " << j;
            EXPECT_EQ(r.angles.para[j], r.angles.perp[j]);
        }
        for (std::int32_t j = 47; j <= 91; ++j)
            ASSERT_EQ(r.angles.perp[j], 0) << j;
    }
    RunRequest none = rayRequest(Method::Aperture, 30, 1.333, 2);
    const RunResult refused = engine::run(none);
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.setting, "angle");
    EXPECT_EQ(refused.reason, "The number of strips must be a whole number from 1 to 1000000");
}

TEST(GloryOnTheEngine, BesselFunctionsOverTheBackwardHalf)
{
    // S1 = c ((a + b) J0(u) - (a - b) J2(u)), S2 = c ((a + b) J0(u) + (a - b) J2(u)),
    // u = x sin(pi - theta), with the glory's factor c = 0.10430030187672626; the forward half 0.
    constexpr double c = 0.10430030187672626;
    RunRequest request = rayRequest(Method::VanDeHulst, 20, 1.333, 1);
    request.rays.gloryMin = 1.0f;
    request.rays.gloryMax = 0.25f;
    const RunResult r = engine::run(request);
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    const double x = sizeOf(r), sum = 1.25, difference = 0.75;
    for (std::int32_t j = 1; j <= 181; ++j) {
        if (j <= 91) {
            ASSERT_EQ(r.angles.perp[j] + r.angles.para[j], 0) << j;
            continue;
        }
        const double u = x * std::sin(kPiRadians - degreesOf(r, j) * kPiRadians / 180);
        const double j0 = std::cyl_bessel_j(0.0, u), j2 = std::cyl_bessel_j(2.0, u);
        const double s1 = c * (sum * j0 - difference * j2), s2 = c * (sum * j0 + difference * j2);
        EXPECT_NEAR(r.angles.perp[j], s1 * s1, 1e-7 * c * c) << j;
        EXPECT_NEAR(r.angles.para[j], s2 * s2, 1e-7 * c * c) << j;
    }
    request.rays.gloryMax.reset();
    EXPECT_EQ(engine::run(request).setting, "qmin");
}

TEST(SurfaceWavesOnTheEngine, EachFormulationAgainstItsReference)
{
    int cases = 0;
    ForEachFixtureLine("rays/surface_waves.txt", [&](std::istringstream& in, const std::string& line) {
        std::string key, name, form, paths;
        int p = 0, qMin = 0, qMax = 0, corrected = 0, nang = 0, j = 0;
        double x = 0, m = 0, lambda = 0, r1 = 0, i1 = 0, r2 = 0, i2 = 0;
        in >> key;
        if (key != "case")
            return;
        in >> name >> form >> p >> qMin >> qMax >> paths >> corrected >> x >> m >> lambda >> nang >> j >> r1 >> i1 >> r2 >>
            i2;
        RunRequest request = rayRequest(Method::SurfaceWave, 1, m, 90.0 / (nang - 1));
        request.light.wavelengths = {lambda};
        request.sphere.radius = x * lambda / (2 * kPiRadians);
        engine::RayOptions::Surface& o = request.rays.surface;
        o.p = p;
        o.qMin = qMin;
        o.qMax = qMax;
        o.form = form == "khare"         ? rays::SurfaceWaveForm::Khare
                 : form == "lock"        ? rays::SurfaceWaveForm::Lock
                 : form == "nussenzveig" ? rays::SurfaceWaveForm::Nussenzveig
                                         : rays::SurfaceWaveForm::Exponential;
        o.paths = paths == "short" ? rays::SurfacePaths::Short
                  : paths == "long" ? rays::SurfacePaths::Long
                                    : rays::SurfacePaths::Both;
        o.phaseCorrection = corrected != 0;
        const RunResult r = engine::run(request);
        ASSERT_EQ(r.outcome, Outcome::Complete) << line << ": " << r.reason;
        const double perp = std::norm(std::complex<double>(r1, i1)), para = std::norm(std::complex<double>(r2, i2));
        const double scale = std::max(perp, para);
        EXPECT_NEAR(r.angles.perp[static_cast<std::size_t>(j)], perp, 1e-8 * scale) << line;
        EXPECT_NEAR(r.angles.para[static_cast<std::size_t>(j)], para, 1e-8 * scale) << line;
        ++cases;
    });
    EXPECT_EQ(cases, 10);
}

TEST(SurfaceWavesOnTheEngine, TheEndsTakeTheirNeighboursAndPMustBePositive)
{
    RunRequest request = rayRequest(Method::SurfaceWave, 100, 1.333, 1);
    const RunResult r = engine::run(request);
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    EXPECT_EQ(r.angles.s1[1], r.angles.s1[2]);
    EXPECT_EQ(r.angles.s1[181], r.angles.s1[180]);
    request.rays.surface.p = 0;
    const RunResult refused = engine::run(request);
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.setting, "rays");
    // Under the central beam the waves are added to Young mod's ray sums (central_beam_road_test);
    // in a Gaussian beam the window refuses them, and so does the engine.
    request.rays.surface.p = 1;
    request.rays.conjugate = true;
    EXPECT_TRUE(engine::covers(request));
    request.light.illumination = kinds::Illumination::Gaussian;
    window_refusal::expectBeamRefused(request, window_refusal::kBeamMethods, "surface waves in a Gaussian beam");
}

TEST(HuygensOnTheEngine, ThePrimaryBowFollowsTheDebyeSeries)
{
    // Order 2 of a water drop of x = 300 around the primary bow: the brightest angle within 0.3
    // degree of the Debye series' order 2, beyond Descartes' rainbow angle; the level within a
    // factor 2. The rays of the order are kept.
    RunRequest request = rayRequest(Method::Huygens, 300, 1.333, 0.025, {2});
    request.angles = {136, 153, 0.025};
    request.rays.count = 5000;
    const RunResult h = engine::run(request);
    ASSERT_EQ(h.outcome, Outcome::Complete) << h.reason;
    RunRequest series = request;
    series.method = Method::Debye;
    series.debye.orders = request.rays.orders;
    series.debye.highestOrder = 2;
    const RunResult d = engine::run(series);
    ASSERT_EQ(d.outcome, Outcome::Complete) << d.reason;
    std::int32_t brightestH = h.angles.firstPoint, brightestD = h.angles.firstPoint;
    double sumH = 0, sumD = 0;
    for (std::int32_t j = h.angles.firstPoint; j <= h.angles.lastPoint; ++j) {
        if (h.angles.unpol[j] > h.angles.unpol[brightestH])
            brightestH = j;
        if (d.angles.unpol[j] > d.angles.unpol[brightestD])
            brightestD = j;
        sumH += h.angles.unpol[j];
        sumD += d.angles.unpol[j];
    }
    EXPECT_NEAR(degreesOf(h, brightestH), degreesOf(d, brightestD), 0.3);
    EXPECT_GT(degreesOf(h, brightestH), rayGeometryReference("rainbow_angle_deg_2"));
    EXPECT_GT(sumH / sumD, 0.5);
    EXPECT_LT(sumH / sumD, 2.0);
    ASSERT_TRUE(h.huygensRays);
    EXPECT_EQ(h.huygensRays->order, 2);
    EXPECT_EQ(h.huygensRays->ampPerp.size(), 5001u);
    request.rays.count = 0;
    EXPECT_EQ(engine::run(request).setting, "angle");
}

} // namespace
