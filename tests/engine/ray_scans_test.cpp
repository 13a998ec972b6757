// The ray and approximation methods on the intensity against an x quantity: Rayleigh's closed form
// at each point of a scan over size and over the sphere's index, the disc's Airy pattern with
// Kirchhoff's obliquity (the C++ library's Bessel function), the reflected ray against Fresnel's
// coefficients at each index of a scan, every point of the other methods against the angle road's
// value of the point's drop at the fixed angle, the same bits on 1 and 4 threads, Stop, and the
// refusals (no rays, a complex index for Rayleigh, the graphs and methods not computed here).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "scan_request.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A scan by a ray method with the ray orders given (none: no ray-order box).
RunRequest rayScan(Method method, Graph graph, std::complex<double> m, double min, double max, double step,
                   double angle, std::vector<int> orders = {})
{
    RunRequest r = scanRequest(graph, m, min, max, step);
    r.method = method;
    r.scan.angle = angle;
    if (!orders.empty())
        setRayOrders(r, orders);
    return r;
}

// The intensities against the size parameter are those of the amplitudes per unit of the sphere's
// cross-section (um^2): the intensity over the section squared, at the wavelength of 1 um.
double perSectionSquared(double x)
{
    const double radius = x / (2 * std::numbers::pi), section = std::numbers::pi * radius * radius;
    return 1 / (section * section);
}

// |S1|^2 = x^6 K^2, |S2|^2 = |S1|^2 cos^2 theta with K = (m^2 - 1) / (m^2 + 2): over the size
// parameter at 60 degrees and over the sphere's index at 150 degrees.
TEST(ScanRays, RayleighAtEachPointIsItsClosedForm)
{
    struct Case {
        Graph graph;
        double min, max, step, angle;
    };
    for (const Case c : {Case{Graph::IntensitySizeParameter, 0.01, 0.3, 0.01, 60},
                         Case{Graph::IntensityRefractiveIndex, 1.1, 2.0, 0.05, 150}}) {
        RunRequest request = rayScan(Method::Rayleigh, c.graph, {1.5, 0}, c.min, c.max, c.step, c.angle);
        request.sphere.radius = 0.01;  // over the index: x = 0.02 pi
        const RunResult r = completedRun(request);
        ASSERT_GT(r.scan.last - r.scan.first, 10);
        const double cosine = std::cos(c.angle * kRadiansPerDegree);
        for (std::int32_t i = r.scan.first; i <= r.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const bool overIndex = c.graph == Graph::IntensityRefractiveIndex;
            const double x = overIndex ? 0.02 * std::numbers::pi : r.scan.x[k];
            const double m = overIndex ? r.scan.x[k] : 1.5;
            const double kk = (m * m - 1) / (m * m + 2);
            const double forward = std::pow(x, 6) * kk * kk * (overIndex ? 1 : perSectionSquared(x));
            EXPECT_NEAR(r.scan.perp[k], forward, 1e-9 * forward) << i;
            EXPECT_NEAR(r.scan.para[k], forward * cosine * cosine, 1e-9 * forward) << i;
            EXPECT_NEAR(r.scan.unpol[k], (r.scan.perp[k] + r.scan.para[k]) / 2, 1e-15 * forward) << i;
        }
    }
}

// Over wavelength each point's drop is seen at its own wavelength and index (Airy's bow hangs on
// the radius in wavelengths): each point against the angle road's drop at the point's light alone.
TEST(ScanRays, OverWavelengthEachPointTakesItsWavelengthAndIndex)
{
    RunRequest r = rayScan(Method::Airy, Graph::IntensityWavelength, {1.333, 0}, 400, 800, 20, 139, {2});
    r.sphere.radius = 50;
    r.light.wavelengths = engine::wavelengthsOfScan(r.graph, r.scan);
    ASSERT_EQ(r.light.wavelengths.size(), 21u);
    r.sphere.index.clear();
    for (std::size_t k = 0; k < r.light.wavelengths.size(); ++k)
        r.sphere.index.push_back({1.33 + 0.001 * static_cast<double>(k), 0});
    r.sphere.medium.assign(r.light.wavelengths.size(), 1.0);
    const RunResult out = completedRun(r);
    for (std::int32_t i = out.scan.first; i <= out.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i - out.scan.first);
        RunRequest one = r;
        one.graph = Graph::IntensityAngle;
        one.light.wavelengths = {r.light.wavelengths[k]};
        one.sphere.index = {r.sphere.index[k]};
        one.sphere.medium = {1.0};
        one.angles = {130, 140, 0.5};
        const RunResult angle = completedRun(one);
        const double expected = angle.angles.perp[static_cast<std::size_t>(std::lround(139 / 0.5)) + 1];
        ASSERT_GT(expected, 0);
        EXPECT_NEAR(out.scan.perp[static_cast<std::size_t>(i)], expected, 1e-9 * expected) << r.light.wavelengths[k];
    }
}

// The disc's diffraction at 5 degrees over the size parameter: [2 J1(u) / u]^2 x^4 / 4 with u = x sin t
// and the obliquity ((1 + cos t) / 2)^2, through the pattern's dark rings (per section squared).
TEST(ScanRays, DiffractionAtEachPointIsTheAiryPattern)
{
    const RunResult r = completedRun(rayScan(Method::Diffraction, Graph::IntensitySizeParameter, {1.33, 0}, 5, 200, 1, 5));
    ASSERT_GT(r.scan.last - r.scan.first, 150);
    const double t = 5 * kRadiansPerDegree, c = std::cos(t);
    for (std::int32_t i = r.scan.first; i <= r.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = r.scan.x[k], u = x * std::sin(t);
        const double airy = 2 * std::cyl_bessel_j(1.0, u) / u;
        const double forward = std::pow(x, 4) / 4 * perSectionSquared(x);
        const double expected = airy * airy * forward * ((1 + c) / 2) * ((1 + c) / 2);
        EXPECT_NEAR(r.scan.perp[k], expected, 1e-9 * forward) << "x = " << x;
        EXPECT_NEAR(r.scan.para[k], expected * c * c, 1e-9 * forward) << "x = " << x;
    }
}

// The ray reflected at the surface alone (p = 0) over the sphere's index at 100 degrees:
// x^2 |r|^2 / 4 with Fresnel's coefficients at incidence (180 - 100) / 2 degrees.
TEST(ScanRays, TheReflectedRayFollowsFresnelAtEachIndex)
{
    const double x = 2 * std::numbers::pi * 20;
    RunRequest request = rayScan(Method::Descartes, Graph::IntensityRefractiveIndex, {1.33, 0}, 1.2, 2.5, 0.05, 100, {0});
    request.sphere.radius = 20;
    const RunResult r = completedRun(request);
    ASSERT_GT(r.scan.last - r.scan.first, 20);
    const double i = 40 * kRadiansPerDegree, ci = std::cos(i);
    for (std::int32_t p = r.scan.first; p <= r.scan.last; ++p) {
        const auto k = static_cast<std::size_t>(p);
        const double m = r.scan.x[k], cr = std::sqrt(1 - std::sin(i) * std::sin(i) / (m * m));
        const double rPerp = (ci - m * cr) / (ci + m * cr), rPara = (m * ci - cr) / (m * ci + cr);
        EXPECT_NEAR(r.scan.perp[k], x * x * rPerp * rPerp / 4, 1e-6 * x * x / 4) << "m = " << m;
        EXPECT_NEAR(r.scan.para[k], x * x * rPara * rPara / 4, 1e-6 * x * x / 4) << "m = " << m;
    }
}

// Every point of a scan over radius is the angle road's value of the point's drop at the fixed
// angle, for each method a scan takes.
TEST(ScanRays, EachPointIsTheAngleGraphOfItsDrop)
{
    struct Case {
        Method method;
        std::vector<int> orders;
    };
    const Case cases[] = {{Method::Young, {0, 1, 2}}, {Method::YoungMod, {0, 2, 3}}, {Method::YoungAiry, {2}},
                          {Method::Airy, {2, 3}},    {Method::Huygens, {2}},       {Method::SurfaceWave, {}},
                          {Method::Descartes, {1, 2}}};
    for (const Case& c : cases) {
        RunRequest scan = rayScan(c.method, Graph::IntensityRadius, {1.333, 0}, 10, 12, 0.5, 139, c.orders);
        scan.rays.count = 400;
        scan.rays.surface.p = 2;
        scan.rays.diffraction = c.method == Method::YoungMod;
        const RunResult r = completedRun(scan);
        ASSERT_EQ(r.scan.last - r.scan.first, 4) << codeOf(c.method);
        for (std::int32_t i = r.scan.first; i <= r.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            RunRequest one = scan;
            one.graph = Graph::IntensityAngle;
            one.sphere.radius = r.scan.x[k];
            one.angles = {130, 140, 0.5};
            const RunResult angle = completedRun(one);
            const auto j = static_cast<std::size_t>(std::lround(139 / 0.5)) + 1;
            ASSERT_GT(angle.angles.perp.size(), j);
            const double expected = angle.angles.perp[j];
            EXPECT_NEAR(r.scan.perp[k], expected, 1e-9 * std::abs(expected)) << codeOf(c.method) << " point " << i;
            EXPECT_NEAR(r.scan.para[k], angle.angles.para[j], 1e-9 * std::abs(angle.angles.para[j]))
                << codeOf(c.method) << " point " << i;
        }
        if (c.method == Method::Huygens) {
            ASSERT_TRUE(r.huygensRays);
            EXPECT_EQ(r.huygensRays->order, 2);
        }
    }
}

TEST(ScanRays, PointsAreTheSameBitsOnAnyThreadCount)
{
    for (const Method method : {Method::Young, Method::Huygens, Method::Airy}) {
        RunRequest one = rayScan(method, Graph::IntensityDiameter, {1.5, 0}, 20, 30, 0.25, 150, {0, 2, 3});
        one.rays.count = 300;
        one.threads = 1;
        RunRequest four = one;
        four.threads = 4;
        const RunResult a = completedRun(one);
        const RunResult b = completedRun(four);
        EXPECT_EQ(a.scan.unpol, b.scan.unpol) << codeOf(method);
        EXPECT_EQ(a.scan.s1, b.scan.s1) << codeOf(method);
        EXPECT_EQ(a.angles.s1, b.angles.s1) << codeOf(method);
    }
}

TEST(ScanRays, StopKeepsThePointsCompleteBeforeIt)
{
    expectStopKeepsTheCompletePoints(
        rayScan(Method::Young, Graph::IntensityRadius, {1.33, 0}, 20, 40, 0.5, 140, {0, 1, 2, 3}));
}

TEST(ScanRays, RefusalsNameTheirSetting)
{
    struct Case {
        const char* what;
        RunRequest request;
        const char* setting;
    };
    RunRequest noRays = rayScan(Method::Young, Graph::IntensityRadius, {1.33, 0}, 1, 2, 0.1, 140, {2});
    noRays.rays.orders.assign(51, 0);
    Case cases[] = {
        {"no ray order", noRays, "rays"},
        {"Rayleigh of a complex index", rayScan(Method::Rayleigh, Graph::IntensitySizeParameter, {1.5, 0.1}, 0.1, 0.2, 0.01, 30),
         "refractImag"},
        // No ray method forms g or Qback, nor Airy theory any efficiency; the aperture and the glory
        // take no scan.
        {"g by diffraction", rayScan(Method::Diffraction, Graph::AsymmetrySize, {1.33, 0}, 1, 2, 0.1, 0), "method"},
        {"Qback by a ray sum", rayScan(Method::Young, Graph::QbackRadius, {1.33, 0}, 1, 2, 0.1, 0, {2}), "method"},
        {"Q by Airy theory", rayScan(Method::Airy, Graph::QRadius, {1.33, 0}, 1, 2, 0.1, 0, {2}), "method"},
        {"aperture", rayScan(Method::Aperture, Graph::IntensityRadius, {1.33, 0}, 1, 2, 0.1, 140, {2}), "method"},
        {"glory", rayScan(Method::VanDeHulst, Graph::IntensityRadius, {1.33, 0}, 1, 2, 0.1, 170), "method"},
    };
    for (const Case& c : cases) {
        const RunResult out = engine::run(c.request);
        EXPECT_EQ(out.outcome, Outcome::Refused) << c.what;
        EXPECT_EQ(out.setting, c.setting) << c.what << ": " << out.reason;
    }
}

} // namespace
