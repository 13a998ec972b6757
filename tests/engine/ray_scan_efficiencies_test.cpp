// A ray or approximation method's efficiencies, cross sections, albedo and scattered power against
// an x quantity, one drop at each point in a plane wave: the closed forms where they exist (the
// disc's extinction of 2, all of it scattered; Rayleigh's Q = 8/3 x^4 K^2 and its power over the
// whole sphere, 4 pi x^6 K^2 perpendicular and a third of it parallel, times I0 / k^2), every point
// of the ray sums against the angle graph's run of its drop alone (its own efficiencies, and its
// intensities summed here over the power's rings), the same bits on 1 and 8 threads, Stop.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "scan_request.h"

namespace {

using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;

constexpr double kPi = std::numbers::pi;

// A scan by a ray method of drops of index m at 1 um in a vacuum.
RunRequest rayScan(Method method, Graph graph, std::complex<double> m, double min, double max, double step,
                   std::vector<int> orders = {0, 1, 2})
{
    RunRequest r = scanRequest(graph, m, min, max, step);
    r.method = method;
    setRayOrders(r, orders);
    return r;
}

// The graph's three columns at point i: perpendicular, parallel, unpolarised (Qext, Qsca, Qabs;
// Cext, Csca, Cabs; the albedo in the first).
std::array<double, 3> columnsAt(const RunResult& r, std::int32_t i)
{
    const auto k = static_cast<std::size_t>(i);
    return {r.scan.perp[k], r.scan.para[k], r.scan.unpol[k]};
}

TEST(ScanRayEfficiencies, ClosedFormsAtEachPoint)
{
    struct Case {
        const char* what;
        RunRequest request;
        // The three columns at the point of x value x.
        std::array<double, 3> (*expected)(double x);
    };
    const auto rayleighQ = [](double x) {
        const double m2 = 1.5 * 1.5, k = (m2 - 1) / (m2 + 2), q = 8.0 / 3 * std::pow(x, 4) * k * k;
        return std::array<double, 3>{q, q, 0};
    };
    const Case cases[] = {
        {"the disc's Q v. size x", rayScan(Method::Diffraction, Graph::QSize, {1.33, 0}, 5, 200, 5),
         [](double) { return std::array<double, 3>{2, 2, 0}; }},
        {"the disc's C v. radius (m2)", rayScan(Method::Diffraction, Graph::CRadius, {1.33, 0}, 1, 10, 0.5),
         [](double r) {
             const double c = 2 * kPi * r * r * 1e-12;
             return std::array<double, 3>{c, c, 0};
         }},
        {"Rayleigh's Q v. size x", rayScan(Method::Rayleigh, Graph::QSize, {1.5, 0}, 0.01, 0.3, 0.01), rayleighQ},
        {"Rayleigh's albedo v. size x", rayScan(Method::Rayleigh, Graph::AlbedoSize, {1.5, 0}, 0.01, 0.3, 0.01),
         [](double) { return std::array<double, 3>{1, 0, 0}; }},
        {"Young mod's albedo v. radius", rayScan(Method::YoungMod, Graph::AlbedoRadius, {1.333, 0}, 20, 30, 1),
         [](double) { return std::array<double, 3>{1, 0, 0}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult r = completedRun(c.request);
        ASSERT_GT(r.scan.last - r.scan.first, 8);
        for (std::int32_t i = r.scan.first; i <= r.scan.last; ++i) {
            const std::array<double, 3> want = c.expected(r.scan.x[static_cast<std::size_t>(i)]);
            const std::array<double, 3> got = columnsAt(r, i);
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(got[k], want[k], 1e-12 * std::abs(want[0])) << "column " << k << " point " << i;
        }
    }
}

// The power scan of `r` summed over the angles `power` (min, max, step in degrees) under an
// incident irradiance `irradiance` W/m2, run to its end.
RunResult powerScan(RunRequest r, engine::AngleRange power, double irradiance)
{
    r.scan.power = power;
    r.incident.irradiance = irradiance;
    return completedRun(r);
}

// Rayleigh's power over 0 .. 180 degrees: I0 / k^2 times the integral of |S|^2 over the sphere,
// 4 pi x^6 K^2 perpendicular and 4 pi / 3 x^6 K^2 parallel (the rings' sum of the intensities at
// their middles, within a part in 10^4 at half a degree).
TEST(ScanRayEfficiencies, RayleighsPowerIsItsIntegralOverTheSphere)
{
    const RunResult r = powerScan(rayScan(Method::Rayleigh, Graph::PowerRadius, {1.5, 0}, 0.005, 0.02, 0.005),
                                  {0, 180, 0.5}, 10);
    ASSERT_EQ(r.scan.last - r.scan.first, 3);
    const double m2 = 1.5 * 1.5, kk = (m2 - 1) / (m2 + 2), waveNumber = 2 * kPi / 1e-6;
    for (std::int32_t i = r.scan.first; i <= r.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = 2 * kPi * r.scan.x[k];
        const double perp = 10 / (waveNumber * waveNumber) * 4 * kPi * std::pow(x, 6) * kk * kk;
        EXPECT_NEAR(r.scan.plotPerp[k], perp, 1e-4 * perp) << "radius " << r.scan.x[k];
        EXPECT_NEAR(r.scan.plotPara[k], perp / 3, 1e-4 * perp) << "radius " << r.scan.x[k];
    }
}

// The angle graph's run of a drop alone by the scan's method and options, over 0 .. 180 degrees.
RunResult dropAlone(const RunRequest& scan, double radius, std::size_t wavelength)
{
    RunRequest one = scan;
    one.graph = Graph::IntensityAngle;
    one.scan = {};
    one.sphere.radius = radius;
    one.light.wavelengths = {scan.light.wavelengths[wavelength]};
    one.sphere.index = {scan.sphere.index[wavelength]};
    one.sphere.medium = {scan.sphere.medium[wavelength]};
    one.angles = {0, 180, 0.5};
    return completedRun(one);
}

// Each point's Qext and Qsca (or Cext, Csca) are those the method forms for the point's drop alone
// on the angle graph, for every method that forms them.
TEST(ScanRayEfficiencies, EachPointIsItsDropsOwnEfficiencies)
{
    struct Case {
        Method method;
        Graph graph;
        bool central = false;
    };
    const Case cases[] = {{Method::Young, Graph::QRadius},          {Method::YoungMod, Graph::QSize},
                          {Method::YoungAiry, Graph::CDiameter},     {Method::Descartes, Graph::QRadius},
                          {Method::SurfaceWave, Graph::CRadius, true}, {Method::YoungMod, Graph::QWavelength}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kinds::rowOf(c.method).name) + " on " + std::string(kinds::rowOf(c.graph).text));
        const bool overWavelength = kinds::scannedOf(c.graph) == kinds::Scanned::Wavelength;
        RunRequest scan = overWavelength ? rayScan(c.method, c.graph, {1.333, 0}, 400, 700, 25)
                                         : rayScan(c.method, c.graph, {1.333, 0}, 20, 23, 0.25);
        scan.rays.diffraction = c.method == Method::YoungMod;
        scan.rays.conjugate = c.central;
        scan.rays.surface.p = 2;
        if (overWavelength) {
            scan.sphere.radius = 30;
            scan.light.wavelengths = engine::wavelengthsOfScan(scan.graph, scan.scan);
            scan.sphere.index.clear();
            for (std::size_t k = 0; k < scan.light.wavelengths.size(); ++k)
                scan.sphere.index.push_back({1.345 - 0.0001 * static_cast<double>(k), 0});
            scan.sphere.medium.assign(scan.light.wavelengths.size(), 1.0);
        }
        const RunResult r = completedRun(scan);
        ASSERT_GT(r.scan.last - r.scan.first, 8);
        const bool sections = kinds::efficiencyOf(c.graph) == kinds::Efficiency::C;
        for (std::int32_t i = r.scan.first; i <= r.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double x = r.scan.x[k];
            const double radius = overWavelength                                          ? scan.sphere.radius
                                  : kinds::scannedOf(c.graph) == kinds::Scanned::Diameter ? x / 2
                                  : kinds::scannedOf(c.graph) == kinds::Scanned::SizeParameter
                                      ? x / (2 * kPi)
                                      : x;
            const RunResult one = dropAlone(scan, radius, overWavelength ? k - 1 : 0);
            ASSERT_TRUE(one.series.efficiencies);
            const double unit = sections ? kPi * radius * radius * 1e-12 : 1;
            const double qext = one.efficiencies.qext * unit, qsca = one.efficiencies.qsca * unit;
            ASSERT_GT(std::abs(qext), 0);
            EXPECT_NEAR(r.scan.perp[k], qext, 1e-12 * std::abs(qext)) << "point " << i;
            EXPECT_NEAR(r.scan.para[k], qsca, 1e-12 * std::abs(qext)) << "point " << i;
            EXPECT_NEAR(r.scan.unpol[k], qext - qsca, 1e-12 * std::abs(qext)) << "point " << i;
        }
    }
}

// The scattered power by the ray sums: at each point the rings' sum of the intensities of the angle
// graph's run of its drop alone over the power's angles, 2 pi |cos u - cos l| |S|^2 I0 / k^2 with the
// ring about each angle bounded half a step either side.
TEST(ScanRayEfficiencies, ThePowerOfEachPointIsTheRingSumOfItsDropsAngleGraph)
{
    const RunResult r = powerScan(rayScan(Method::Young, Graph::PowerRadius, {1.333, 0}, 10, 12, 0.5), {120, 160, 0.5}, 3);
    const RunRequest& scan = r.request;
    ASSERT_EQ(r.scan.last - r.scan.first, 4);
    ASSERT_LT(r.scan.angleFirst, r.scan.angleLast);
    const double waveNumber = 2 * kPi / 1e-6, h = 0.5 * kPi / 180;
    for (std::int32_t i = r.scan.first; i <= r.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const RunResult one = dropAlone(scan, r.scan.x[k], 0);
        double perp = 0, para = 0;
        for (std::int32_t j = r.scan.angleFirst; j <= r.scan.angleLast; ++j) {
            const double w = 2 * kPi * std::abs(std::cos((j - 0.5) * h) - std::cos((j - 1.5) * h)) * 3 /
                             (waveNumber * waveNumber);
            perp += w * std::norm(one.angles.s1.at(static_cast<std::size_t>(j)));
            para += w * std::norm(one.angles.s2.at(static_cast<std::size_t>(j)));
        }
        ASSERT_GT(perp, 0);
        EXPECT_NEAR(r.scan.plotPerp[k], perp, 1e-9 * perp) << "radius " << r.scan.x[k];
        EXPECT_NEAR(r.scan.plotPara[k], para, 1e-9 * perp) << "radius " << r.scan.x[k];
    }
}

TEST(ScanRayEfficiencies, TheSameBitsOnAnyThreadCountAndStopKeepsTheCompletePoints)
{
    for (const Graph graph : {Graph::QRadius, Graph::PowerDiameter, Graph::AlbedoWavelength}) {
        SCOPED_TRACE(kinds::rowOf(graph).text);
        RunRequest one = rayScan(Method::YoungMod, graph, {1.333, 0}, 20, 30, 0.25);
        if (kinds::scannedOf(graph) == kinds::Scanned::Wavelength) {
            one.scan = {400, 700, 5};
            one.sphere.radius = 20;
            one.light.wavelengths = engine::wavelengthsOfScan(one.graph, one.scan);
            one.sphere.index.assign(one.light.wavelengths.size(), {1.333, 0});
            one.sphere.medium.assign(one.light.wavelengths.size(), 1.0);
        }
        one.scan.power = {100, 170, 0.5};
        one.threads = 1;
        RunRequest eight = one;
        eight.threads = 8;
        const RunResult a = completedRun(one);
        const RunResult b = completedRun(eight);
        EXPECT_EQ(a.scan.perp, b.scan.perp);
        EXPECT_EQ(a.scan.plotUnpol, b.scan.plotUnpol);
        EXPECT_EQ(a.curves, b.curves);
        EXPECT_EQ(a.efficiencies, b.efficiencies);
        expectStopKeepsTheCompletePoints(one);
    }
}

} // namespace
