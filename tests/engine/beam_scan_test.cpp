// The intensity at the fixed angle against an x quantity in a Gaussian beam: each point against the
// beam's run over angles for the point's drop at that angle (two roads, one beam), a beam 10^5
// wavelengths wide on the axis against the plane wave's scan, then Stop, the thread count, the
// refusals and which scans the engine takes under a beam; the request rows of such a scan written
// out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "window_refusal.h"
#include "engine/request_of.h"
#include "scan_request.h"
#include "settings/settings.h"
#include "stop_after.h"

namespace beam_scan {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;

constexpr double kPi = std::numbers::pi;
constexpr double kAngle = 140;

// A drop scan in a Gaussian beam 4 um below the axis and 6 um wide, by the Mie series or the Debye
// series' first rainbow order, in water (the beam's wave number the medium's).
RunRequest beamScan(Graph graph, Method method, double min, double max, double step)
{
    return gaussianBeamScan(graph, method, min, max, step, kAngle);
}

// The beam's run over angles for one drop, its grid beginning at the fixed angle: |S1|^2 and
// |S2|^2 there (the scans divide by no wave number unless "Inverse Wavelength" is ticked).
std::array<double, 2> angleRunAt(const RunRequest& scan, double radius, double lambda, std::complex<double> n,
                                 double medium, double angle = kAngle)
{
    RunRequest a = scan;
    a.graph = Graph::IntensityAngle;
    a.scan = {};
    a.sphere.radius = radius;
    a.light.wavelengths = {lambda};
    a.sphere.index = {{n.real(), n.imag()}};
    a.sphere.medium = {medium};
    a.angles = {angle, angle + 0.5, 0.5};
    const RunResult r = engine::run(a);
    EXPECT_TRUE(r.complete()) << r.reason;
    const std::size_t j = static_cast<std::size_t>(r.angles.firstComputed);
    return {std::norm(r.angles.s1.at(j)), std::norm(r.angles.s2.at(j))};
}

TEST(BeamScan, EachPointIsTheBeamsAngleRunOfItsDropThere)
{
    for (const Method method : {Method::Mie, Method::Debye}) {
        const std::string name = method == Method::Mie ? "Mie: " : "Debye: ";
        struct Case {
            Graph graph;
            double min, max, step;
        };
        for (const Case& c : {Case{Graph::IntensityRadius, 2, 3, 0.25}, Case{Graph::IntensityDiameter, 4, 5, 0.25},
                              Case{Graph::IntensityRefractiveIndex, 1.3, 1.4, 0.025}}) {
            RunRequest q = beamScan(c.graph, method, c.min, c.max, c.step);
            q.angles = {20, 170, 0.5};  // an angle graph's range, which a scan does not read
            const RunResult r = engine::run(q);
            ASSERT_TRUE(r.complete()) << name << r.reason;
            ASSERT_EQ(r.scan.last, 5);
            for (std::int32_t i = 1; i <= 5; ++i) {
                const double x = c.min + (i - 1) * c.step;
                const double radius = c.graph == Graph::IntensityRadius     ? x
                                      : c.graph == Graph::IntensityDiameter ? x / 2
                                                                            : 2;
                const std::complex<double> n = c.graph == Graph::IntensityRefractiveIndex
                                                   ? std::complex<double>(x, 0.001)
                                                   : std::complex<double>(1.5, 0.001);
                const auto want = angleRunAt(q, radius, 0.65, n, 1.333);
                const auto k = static_cast<std::size_t>(i);
                const std::string what = name + std::to_string(static_cast<int>(c.graph)) + " point " +
                                         std::to_string(i);
                EXPECT_NEAR(r.scan.perp[k] / want[0], 1, 1e-9) << what;
                EXPECT_NEAR(r.scan.para[k] / want[1], 1, 1e-9) << what;
            }
        }
        // Against wavelength, the medium's index changing from point to point: each point's beam
        // takes its own wavelength in its own medium.
        RunRequest w = beamScan(Graph::IntensityWavelength, method, 500, 700, 100);
        w.light.wavelengths = {0.5, 0.6, 0.7};
        w.sphere.index = {{1.52, 0.001}, {1.51, 0.001}, {1.5, 0.001}};
        w.sphere.medium = {1.34, 1.333, 1.329};
        const RunResult r = engine::run(w);
        ASSERT_TRUE(r.complete()) << name << r.reason;
        ASSERT_EQ(r.scan.last, 3);
        for (std::size_t i = 1; i <= 3; ++i) {
            const auto want = angleRunAt(w, 2, w.light.wavelengths[i - 1],
                                         {w.sphere.index[i - 1].n, w.sphere.index[i - 1].k}, w.sphere.medium[i - 1]);
            EXPECT_NEAR(r.scan.perp[i] / want[0], 1, 1e-9) << name << "wavelength point " << i;
            EXPECT_NEAR(r.scan.para[i] / want[1], 1, 1e-9) << name << "wavelength point " << i;
        }
    }
}

// The runs of `scan` in a beam 10^5 wavelengths wide on the axis and in a plane wave, both
// complete over the same points.
std::array<RunResult, 2> wideBeamAndPlaneWave(RunRequest scan)
{
    scan.light.beam.y0 = 0;
    scan.light.beam.w0 = 1e5 * 0.65 / 1.333;
    RunRequest plane = scan;
    plane.light.illumination = kinds::Illumination::PlaneWave;
    plane.light.beam = {};
    std::array<RunResult, 2> runs{engine::run(scan), engine::run(plane)};
    for (const RunResult& r : runs)
        EXPECT_TRUE(r.complete()) << r.reason;
    if (runs[0].scan.last != runs[1].scan.last)
        ADD_FAILURE() << "other points: " << runs[0].scan.last << " and " << runs[1].scan.last;
    return runs;
}

// A beam 10^5 wavelengths wide, centred on the sphere, is a plane wave over it.
TEST(BeamScan, AWideBeamOnTheAxisIsThePlaneWavesScan)
{
    for (const Method method : {Method::Mie, Method::Debye}) {
        const auto [b, p] = wideBeamAndPlaneWave(beamScan(Graph::IntensityRadius, method, 2, 3, 0.1));
        if (!b.complete() || !p.complete() || b.scan.last != p.scan.last)
            continue;
        for (std::int32_t i = b.scan.first; i <= b.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_NEAR(b.scan.perp[k] / p.scan.perp[k], 1, 1e-6) << static_cast<int>(method) << " point " << i;
            EXPECT_NEAR(b.scan.para[k] / p.scan.para[k], 1, 1e-6) << static_cast<int>(method) << " point " << i;
            EXPECT_EQ(b.scan.x[k], p.scan.x[k]);
        }
    }
}

TEST(BeamScan, TheFirstPointTheBeamRefusesRefusesTheRun)
{
    // Past the series' limit of |m x| at every point.
    RunRequest big = beamScan(Graph::IntensityRadius, Method::Mie, 2, 3, 0.5);
    big.light.wavelengths = {1e-5};
    const RunResult r = engine::run(big);
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(r.reason, "Reduce radius or increase wavelength");
    EXPECT_EQ(r.setting, "radius");
    RunRequest narrow = beamScan(Graph::IntensityRadius, Method::Mie, 2, 3, 0.5);
    narrow.light.beam.w0 = 0;
    EXPECT_EQ(engine::run(narrow).setting, "beam");
}

// Which scans the engine takes under a Gaussian beam: the intensity at the fixed angle and the power
// over angles by the Mie series or the Debye series' ray orders (under the central beam too), and
// the graphs the beam's sums form nothing for (efficiencies, asymmetry, albedo), which it refuses,
// and the Debye series' comparisons with the Mie series; not a beam's convergence maps.
TEST(BeamScan, TheEngineTakesTheIntensityAtTheFixedAngle)
{
    struct Case {
        const char* what;
        Graph graph;
        Method method;
        bool central, compared, map, covered;
        const std::string* refusal = nullptr;  // the window's words, where its New plot refuses
    };
    const Case cases[] = {
        {"Mie v. radius", Graph::IntensityRadius, Method::Mie, false, false, false, true},
        {"Debye v. size", Graph::IntensitySizeParameter, Method::Debye, false, false, false, true},
        {"Mie v. wavelength", Graph::IntensityWavelength, Method::Mie, false, false, false, true},
        {"Debye v. index", Graph::IntensityRefractiveIndex, Method::Debye, false, false, false, true},
        {"Qext v. radius (refused)", Graph::QRadius, Method::Mie, false, false, false, true},
        {"albedo v. size (refused)", Graph::AlbedoSize, Method::Mie, false, false, false, true},
        {"power v. radius", Graph::PowerRadius, Method::Mie, false, false, false, true},
        {"Debye's power v. wavelength", Graph::PowerWavelength, Method::Debye, false, false, false, true},
        {"Debye's central beam on the power", Graph::PowerRadius, Method::Debye, true, false, false, true},
        {"Debye's central beam", Graph::IntensityRadius, Method::Debye, true, false, false, true},
        {"Debye's central beam compared", Graph::IntensityRadius, Method::Debye, true, true, false, true},
        {"Debye's central beam, a convergence map", Graph::IntensityRadius, Method::Debye, true, false, true, false},
        {"Mie - Debye", Graph::IntensityRadius, Method::Debye, false, true, false, true},
        {"a convergence map", Graph::IntensityRadius, Method::Mie, false, false, true, false},
        {"Young mod", Graph::IntensityRadius, Method::YoungMod, false, false, false, true,
         &window_refusal::kBeamYoungModAngles},
    };
    for (const Case& c : cases) {
        RunRequest r = beamScan(c.graph, c.method == Method::YoungMod ? Method::Mie : c.method, 2, 3, 0.5);
        r.method = c.method;
        r.light.beam.central = c.central;
        if (c.compared)
            r.debye.comparison = engine::DebyeComparison::Mie;
        if (c.map)
            r.light.beam.map = engine::Light::Beam::Map::Ratios;
        EXPECT_EQ(engine::covers(r), c.covered) << c.what;
        if (c.refusal)
            window_refusal::expectBeamRefused(r, *c.refusal, c.what);
    }
}

// A scan under a Gaussian beam from a settings value: the graph, the range and the fixed angle as
// a plane wave's scan reads them, the beam the dialog's, written out by hand.
TEST(BeamScan, TheRequestOfAScanUnderABeam)
{
    settings::Settings s;
    s.window.graph = "Intensity v. radius";
    s.window.method = "Mie";
    s.window.illumination = kinds::Illumination::Gaussian;
    s.beam = {"0.5", "-3", "1", "7", "90", 0};
    s.window.xmin = "2";
    s.window.xmax = "3";
    s.window.step = "0.25";
    s.window.angle = "137.5";
    s.window.lambda = "0.55";
    const engine::RequestOf q = engine::requestOf(s, {});
    ASSERT_TRUE(q.request) << q.reason;
    const RunRequest& r = *q.request;
    EXPECT_EQ(r.graph, Graph::IntensityRadius);
    EXPECT_EQ(r.light.illumination, kinds::Illumination::Gaussian);
    EXPECT_EQ(r.light.wavelengths, std::vector<double>{0.55});
    EXPECT_EQ(r.light.beam.x0, 0.5);
    EXPECT_EQ(r.light.beam.y0, -3);
    EXPECT_EQ(r.light.beam.z0, 1);
    EXPECT_EQ(r.light.beam.w0, 7);
    EXPECT_EQ(r.light.beam.tilt, 90);
    EXPECT_FALSE(r.light.beam.limits.has_value());
    EXPECT_EQ(r.scan.min, 2);
    EXPECT_EQ(r.scan.max, 3);
    EXPECT_EQ(r.scan.step, 0.25);
    EXPECT_EQ(r.scan.angle, 137.5);
    EXPECT_TRUE(engine::covers(r));
}

// ---- The graphs of the whole drop and the power over angles in a Gaussian beam.

// The beam's series give the scattered field at each angle, not the drop's efficiencies: every
// graph of Q, C, Qback, Qradar, g or albedo (and the efficiencies' impulse response) is refused by
// the Mie series and the Debye series alike, in the window's words and naming the light, where the
// same request in a plane wave runs.
TEST(BeamScan, TheGraphsOfTheWholeDropAreRefusedInAGaussianBeam)
{
    const Graph graphs[] = {Graph::QRadius,         Graph::CSize,           Graph::QbackDiameter,
                            Graph::QradarRadius,    Graph::QWavelength,     Graph::AsymmetryRadius,
                            Graph::AlbedoSize,      Graph::AlbedoWavelength, Graph::QImpulseResponse};
    for (const Method method : {Method::Mie, Method::Debye}) {
        for (const Graph graph : graphs) {
            const std::string what = std::to_string(static_cast<int>(graph)) + " by " +
                                     std::to_string(static_cast<int>(method));
            RunRequest r = beamScan(graph, method, 2, 3, 0.5);
            EXPECT_TRUE(engine::covers(r)) << what;
            const RunResult out = engine::run(r);
            EXPECT_EQ(out.outcome, Outcome::Refused) << what;
            EXPECT_EQ(out.reason, "The graphs of efficiencies, cross sections, asymmetry and albedo are computed for "
                                  "a plane wave alone: turn the illumination back to a plane wave")
                << what;
            EXPECT_EQ(out.title, "Error: Gaussian beam") << what;
            EXPECT_EQ(out.setting, "illumination") << what;
            EXPECT_TRUE(out.curves.empty()) << what;
            // (A scan over wavelength would need an index at each point's wavelength.)
            if (graph == Graph::QImpulseResponse || kinds::scannedOf(graph) == kinds::Scanned::Wavelength)
                continue;
            r.light.illumination = kinds::Illumination::PlaneWave;
            r.light.beam = {};
            const RunResult plane = engine::run(r);
            EXPECT_TRUE(plane.complete()) << what << ": " << plane.reason;
        }
    }
}

// The power of a drop in the beam over the angles 0 .. 180 degrees: the power a scan gives at a
// point out of the beam's run over angles for the point's drop, each ring of the grid weighed by
// its solid angle, with the irradiance over the square of the medium's wave number.
double powerOfTheAngleRun(const RunRequest& scan, double radius, double from = 0, double to = 180)
{
    RunRequest a = scan;
    a.graph = Graph::IntensityAngle;
    a.scan = {};
    a.sphere.radius = radius;
    a.angles = {0, 180, 0.5};
    const RunResult r = engine::run(a);
    EXPECT_TRUE(r.complete()) << r.reason;
    const double step = 0.5 * kPi / 180;
    double sum = 0;
    for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; ++j) {
        const double theta = (j - 1) * step;  // index 1 is 0 degrees
        if (theta < from * kPi / 180 - step / 4 || theta > to * kPi / 180 + step / 4)
            continue;
        const double ring = 2 * kPi * std::fabs(std::cos(theta - step / 2) - std::cos(theta + step / 2));
        const auto k = static_cast<std::size_t>(j);
        sum += ring * (std::norm(r.angles.s1.at(k)) + std::norm(r.angles.s2.at(k))) / 2;
    }
    const double k = 2 * kPi * scan.sphere.medium.front() / (scan.light.wavelengths.front() * 1e-6);  // per metre
    return sum * scan.incident.irradiance / (k * k);
}

TEST(BeamScan, ThePowerAtEachPointIsTheBeamsAngleRunOfItsDropSummedOverTheSphere)
{
    for (const Method method : {Method::Mie, Method::Debye}) {
        RunRequest q = beamScan(Graph::PowerRadius, method, 2, 3, 0.25);
        q.scan.power = {0, 180, 0.5};
        q.incident = {2.5, 40};
        const RunResult r = engine::run(q);
        ASSERT_TRUE(r.complete()) << r.reason;
        ASSERT_EQ(r.scan.last, 5);
        for (std::int32_t i = 1; i <= 5; ++i) {
            const double want = powerOfTheAngleRun(q, 2 + (i - 1) * 0.25);
            EXPECT_NEAR(r.scan.plotUnpol[static_cast<std::size_t>(i)] / want, 1, 1e-9)
                << static_cast<int>(method) << " point " << i;
        }
        // Stopped on one thread after three reports: the points before the first unfinished one,
        // each the whole run's.
        q.threads = 1;
        StopAfter stop(3);
        const RunResult part = engine::run(q, stop);
        EXPECT_EQ(part.outcome, Outcome::Stopped);
        EXPECT_LT(part.scan.complete, part.scan.last);
        for (std::int32_t i = part.scan.first; i <= part.scan.complete; ++i)
            EXPECT_EQ(part.scan.plotUnpol[static_cast<std::size_t>(i)], r.scan.plotUnpol[static_cast<std::size_t>(i)]);
        EXPECT_EQ(part.scan.plotUnpol[static_cast<std::size_t>(part.scan.complete + 1)], 0);
    }
}

// A beam 10^5 wavelengths wide on the axis is a plane wave over the drop: the power scan is the
// plane wave's, and over every direction it is Csca I0 (the plane wave's Qsca pi r^2 I0, r in
// metres) to the rings' quadrature.
TEST(BeamScan, AWideBeamsPowerIsThePlaneWavesAndTheScatteringCrossSectionTimesTheIrradiance)
{
    for (const Method method : {Method::Mie, Method::Debye}) {
        RunRequest power = beamScan(Graph::PowerRadius, method, 2, 3, 0.25);
        if (method == Method::Debye)
            std::fill(power.debye.orders.begin(), power.debye.orders.begin() + 3, 1);
        power.scan.power = {0, 180, 0.1};
        power.incident = {2.5, 40};
        const auto [b, p] = wideBeamAndPlaneWave(power);
        if (!b.complete() || !p.complete() || b.scan.last != p.scan.last)
            continue;
        for (std::int32_t i = b.scan.first; i <= b.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_NEAR(b.scan.plotPerp[k] / p.scan.plotPerp[k], 1, 1e-6) << static_cast<int>(method) << " " << i;
            EXPECT_NEAR(b.scan.plotUnpol[k] / p.scan.plotUnpol[k], 1, 1e-6) << static_cast<int>(method) << " " << i;
            if (method == Method::Debye)
                continue;
            RunRequest one = p.request;
            one.graph = Graph::QRadius;
            one.scan = {b.scan.x[k], b.scan.x[k], 1};
            const RunResult q = engine::run(one);
            ASSERT_TRUE(q.complete()) << q.reason;
            const double csca = q.scan.para[1] * kPi * std::pow(b.scan.x[k] * 1e-6, 2);
            EXPECT_NEAR(b.scan.plotUnpol[k] / (csca * 40), 1, 1e-3) << "point " << i;
        }
    }
}

// ---- The Debye series under the central beam: the beam's sums of its orders and their rays.

// Drops 10 to 100 um across lit by a beam 5 um wide through their centre at 0.55 um, in air: the
// Debye series' orders given under the central beam, each ray with its conjugate.
RunRequest centralScan(Graph graph, const std::vector<int>& orders, double min, double max, double step,
                       double angle)
{
    RunRequest r = scanRequest(graph, {1.333, 0}, min, max, step);
    r.method = Method::Debye;
    r.light.illumination = kinds::Illumination::Gaussian;
    r.light.wavelengths = {0.55};
    r.light.beam.w0 = 5;
    r.light.beam.tilt = 90;
    r.light.beam.central = true;
    r.rays.conjugate = true;
    r.sphere.radius = 10;
    r.scan.angle = angle;
    r.debye.orders.assign(51, 0);
    for (const int p : orders)
        r.debye.orders[static_cast<std::size_t>(p)] = 1;
    r.debye.highestOrder = orders.back();
    return r;
}

// Each point of a scan under the central beam is the drop's run over angles under the same beam at
// the fixed angle: the beam's sums there with the rays of the orders (and the diffraction term)
// added at that angle, by the angle graph's road, whose rays follow its own axis. Near the bow and
// near the glory, against radius, diameter, size (the amplitudes per unit cross-section) and
// wavelength (each point's own index), with the diffraction term, and with the mirrored beam.
TEST(BeamScan, UnderTheCentralBeamEachPointIsTheDropsAngleRunThere)
{
    struct Case {
        const char* what;
        Graph graph;
        std::vector<int> orders;
        double min, max, step, angle;
        bool diffraction = false, multiple = false;
    };
    const Case cases[] = {
        {"the primary bow v. radius", Graph::IntensityRadius, {2}, 10, 100, 30, 138},
        {"orders 0 to 2 near the glory v. diameter", Graph::IntensityDiameter, {0, 1, 2}, 20, 200, 60, 175},
        {"the glory v. size with the diffraction term", Graph::IntensitySizeParameter, {2}, 120, 600, 160, 179.5,
         true},
        {"orders 1 to 3, the mirrored beam off the axis v. radius", Graph::IntensityRadius, {1, 2, 3}, 10, 40, 15,
         140, false, true},
        {"the secondary bow v. wavelength", Graph::IntensityWavelength, {3}, 500, 700, 100, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunRequest q = centralScan(c.graph, c.orders, c.min, c.max, c.step, c.angle);
        q.angles = {20, 170, 0.5};  // an angle graph's range, which a scan does not read
        q.rays.diffraction = c.diffraction;
        q.light.beam.multiple = c.multiple;
        if (c.multiple)
            q.light.beam.y0 = -3;
        const bool wavelengths = c.graph == Graph::IntensityWavelength;
        if (wavelengths) {
            q.light.wavelengths = {0.5, 0.6, 0.7};
            q.sphere.index = {{1.337, 0}, {1.334, 0}, {1.331, 0}};
            q.sphere.medium = {1, 1, 1};
        }
        ASSERT_TRUE(engine::covers(q));
        const RunResult r = engine::run(q);
        ASSERT_TRUE(r.complete()) << r.reason;
        RunRequest beamAlone = q;
        beamAlone.light.beam.central = false;
        const RunResult alone = engine::run(beamAlone);
        ASSERT_TRUE(alone.complete()) << alone.reason;
        int raysWeigh = 0;
        for (std::int32_t i = r.scan.first; i <= r.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double x = c.min + (i - 1) * c.step;
            const double lambda = wavelengths ? q.light.wavelengths[k - 1] : 0.55;
            const double radius = c.graph == Graph::IntensityRadius       ? x
                                  : c.graph == Graph::IntensityDiameter   ? x / 2
                                  : c.graph == Graph::IntensitySizeParameter ? x * lambda / (2 * kPi)
                                                                             : 10;
            const engine::ComplexIndex n = wavelengths ? q.sphere.index[k - 1] : engine::ComplexIndex{1.333, 0};
            std::array<double, 2> want = angleRunAt(q, radius, lambda, {n.n, n.k}, 1, c.angle);
            if (c.graph == Graph::IntensitySizeParameter) {
                const double area = kPi * radius * radius;
                want = {want[0] / (area * area), want[1] / (area * area)};
            }
            EXPECT_NEAR(r.scan.perp[k] / want[0], 1, 1e-9) << "point " << i;
            EXPECT_NEAR(r.scan.para[k] / want[1], 1, 1e-9) << "point " << i;
            raysWeigh += alone.scan.perp[k] < 0.9 * r.scan.perp[k];
        }
        EXPECT_GT(raysWeigh, 0) << "the rays add nothing at the fixed angle";
    }
}

// The power over angles under the central beam: each point's beam sums and rays over the sphere,
// or over a band of angles (its last ring its own, not the one before it), against the drop's run
// over angles under the same beam summed ring by ring.
TEST(BeamScan, UnderTheCentralBeamThePowerIsTheDropsAngleRunSummedOverTheSphere)
{
    for (const engine::AngleRange band : {engine::AngleRange{0, 180, 0.5}, engine::AngleRange{90, 150, 0.5}}) {
        SCOPED_TRACE(band.min);
        RunRequest q = centralScan(Graph::PowerRadius, {0, 1, 2}, 10, 40, 15, 0);
        q.scan.power = band;
        q.incident = {2.5, 40};
        const RunResult r = engine::run(q);
        ASSERT_TRUE(r.complete()) << r.reason;
        ASSERT_EQ(r.scan.last, 3);
        RunRequest beamAlone = q;
        beamAlone.light.beam.central = false;
        const RunResult alone = engine::run(beamAlone);
        ASSERT_TRUE(alone.complete()) << alone.reason;
        for (std::int32_t i = 1; i <= 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double want = powerOfTheAngleRun(q, 10 + (i - 1) * 15, band.min, band.max);
            EXPECT_NEAR(r.scan.plotUnpol[k] / want, 1, 1e-9) << "point " << i;
            EXPECT_LT(alone.scan.plotUnpol[k], 0.9 * r.scan.plotUnpol[k]) << "point " << i;
        }
    }
}

// The Mie series in the beam, and the Debye series' orders under the central beam with the
// diffraction term: the same bits on one thread and on eight; Stop keeps the complete points.
TEST(BeamScan, TheSameBitsOnAnyThreadCountAndStopKeepsTheCompletePoints)
{
    RunRequest central = centralScan(Graph::IntensityRadius, {0, 2}, 10, 40, 5, 140);
    central.rays.diffraction = true;
    for (RunRequest r : {beamScan(Graph::IntensityRadius, Method::Mie, 2, 4, 0.1), central}) {
        SCOPED_TRACE(static_cast<int>(r.method));
        r.threads = 1;
        const RunResult one = engine::run(r);
        r.threads = 8;
        const RunResult eight = engine::run(r);
        ASSERT_TRUE(one.complete()) << one.reason;
        EXPECT_EQ(one.scan.perp, eight.scan.perp);
        EXPECT_EQ(one.scan.para, eight.scan.para);
        EXPECT_EQ(one.curves, eight.curves);
        // The last point's run is the result's: its amplitudes and the beam's facts.
        ASSERT_TRUE(one.beam.has_value());
        EXPECT_EQ(one.angles.s1, eight.angles.s1);
        const double k = 2 * kPi * r.sphere.medium.front() / r.light.wavelengths.front();
        EXPECT_NEAR(one.series.sizeParameter / (k * r.scan.max), 1, 1e-12);
        expectStopKeepsTheCompletePoints(r);
    }
}

} // namespace beam_scan
