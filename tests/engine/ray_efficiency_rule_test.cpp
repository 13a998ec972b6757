// Which efficiencies a ray or approximation method forms, judged before a run: a table written by
// hand of (method, the drops' index, the graph's quantity) -> computed or refused in which words,
// against the rule and against the engine's run of a size distribution (a refusal reports no stage
// and no progress: nothing was summed); the edge of a clear drop against its closed form; water
// over the visible by each ray method, whose mean efficiencies are the weighted mean of each drop's
// own run along another road (the angle graph of that drop alone).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ray_efficiencies.h"
#include "engine/request_of.h"
#include "numeric/sphere_size.h"
#include "scan_request.h"
#include "settings/ray_efficiencies.h"
#include "settings/settings.h"

namespace {

using kinds::Graph;
using kinds::Method;

// What a run reports: any stage or part done means something was summed.
class Watched : public engine::Progress {
public:
    void stage(const std::string&) override { ++reports; }
    void fraction(double) override { ++reports; }
    int reports = 0;
};

// Three drops about each point's radius (factors 0.9, 1, 1.1; weights 1, 2, 1) of index m at 1 um
// in a vacuum, on the graph against radius 8 .. 10 um (x about 45 .. 69) or its variant.
engine::RunRequest drops(Method method, Graph graph, std::complex<double> m)
{
    engine::RunRequest r = scanRequest(graph, m, 8, 10, 1);
    r.method = method;
    setRayOrders(r, {0, 1, 2});
    r.distribution.samples = {{0.9, 1}, {1, 2}, {1.1, 1}};
    r.distribution.divisor = 4;
    r.distributionScale = {0.9, 1, 1.1};
    if (kinds::scannedOf(graph) == kinds::Scanned::Wavelength) {
        r.sphere.radius = 9;
        r.scan = {400, 700, 100};
        r.light.wavelengths = engine::wavelengthsOfScan(r.graph, r.scan);
        r.sphere.index.assign(r.light.wavelengths.size(), {m.real(), m.imag()});
        r.sphere.medium.assign(r.light.wavelengths.size(), 1);
    }
    return r;
}

const std::string kSelect = ": select Mie or Debye for this graph";

struct RuleCase {
    const char* what;
    Method method;
    bool central;  // the surface waves on Young mod's ray sums
    Graph graph;
    std::complex<double> m;
    const char* refusal;  // nullptr: computed
};

// (1 - exp(-4 x Im m) of the largest drop, x = 2 pi 11: 1.333 + 1e-9i loses 3e-7 of the light
// crossing it, + 1e-5i 0.0028 and + 1e-4i 0.027, past the 1 % a clear drop may lose.)
const RuleCase kRuleCases[] = {
    {"Young mod, water's index", Method::YoungMod, false, Graph::QRadius, {1.333, 1e-9}, nullptr},
    {"Young mod, absorbing", Method::YoungMod, false, Graph::QRadius, {1.333, 1e-4},
     "Young mod calculations give no efficiencies for this sphere"},
    {"Descartes, weakly absorbing", Method::Descartes, false, Graph::CRadius, {1.333, 1e-5}, nullptr},
    {"Young, clear, against wavelength", Method::Young, false, Graph::QWavelength, {1.333, 0}, nullptr},
    {"Young + Airy, water's index, albedo", Method::YoungAiry, false, Graph::AlbedoRadius, {1.333, 1e-9}, nullptr},
    {"Diffraction, absorbing, albedo", Method::Diffraction, false, Graph::AlbedoSize, {1.5, 0.01},
     "Diffraction calculations give no efficiencies for this sphere"},
    {"Diffraction, water's index, C against wavelength", Method::Diffraction, false, Graph::CWavelength,
     {1.333, 2e-9}, nullptr},
    {"Rayleigh, clear", Method::Rayleigh, false, Graph::QRadius, {1.333, 0}, nullptr},
    {"Surface wave on the ray sums", Method::SurfaceWave, true, Graph::QRadius, {1.333, 0}, nullptr},
    {"Surface wave alone", Method::SurfaceWave, false, Graph::QRadius, {1.333, 0},
     "Surface wave calculations give no efficiencies for this sphere"},
    {"Airy", Method::Airy, false, Graph::QWavelength, {1.333, 0},
     "Airy calculations give no efficiencies for this sphere"},
    {"Huygens", Method::Huygens, false, Graph::CRadius, {1.333, 0},
     "Huygens calculations give no efficiencies for this sphere"},
    {"Young mod, Qback", Method::YoungMod, false, Graph::QbackRadius, {1.333, 0},
     "Young mod calculations give no backscattering efficiency"},
    {"Rayleigh, Qradar", Method::Rayleigh, false, Graph::QradarWavelength, {1.333, 0},
     "Rayleigh calculations give no backscattering efficiency"},
    {"Descartes, g", Method::Descartes, false, Graph::AsymmetrySize, {1.333, 0},
     "Descartes calculations give no asymmetry parameter g"},
    {"Diffraction, g of an absorbing drop", Method::Diffraction, false, Graph::AsymmetryWavelength, {1.5, 0.01},
     "Diffraction calculations give no asymmetry parameter g"},
};

TEST(RayEfficiencyRule, TheTableByHandIsWhatTheEngineRunsOrRefusesBeforeSummingAnything)
{
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.what);
        engine::RunRequest r = drops(c.method, c.graph, c.m);
        r.rays.conjugate = c.central;
        Watched watched;
        const engine::RunResult out = engine::run(r, watched);
        if (c.refusal == nullptr) {
            EXPECT_EQ(out.outcome, engine::Outcome::Complete) << out.reason;
            EXPECT_FALSE(out.curves.empty());
            EXPECT_FALSE(engine::rayEfficiencyRefusalOf(r));
            continue;
        }
        EXPECT_EQ(out.outcome, engine::Outcome::Refused);
        EXPECT_EQ(out.reason, c.refusal + kSelect);
        EXPECT_EQ(out.title, "Error");
        EXPECT_EQ(out.setting, "method");
        EXPECT_TRUE(out.curves.empty());
        EXPECT_EQ(watched.reports, 0) << "the run summed before it refused";
        // The same of a drop alone, the largest against radius.
        const double x = 2 * std::numbers::pi * 11;
        const auto alone = settings::rayEfficiencyRefusal(c.method, c.central, c.graph, settings::RayDrop{x, c.m.imag()});
        ASSERT_TRUE(alone);
        EXPECT_EQ(alone->text, out.reason);
    }
}

// A drop loses 1 - exp(-4 x Im m) of the light crossing its diameter; at 1 % it is absorbing. The
// scan against the size parameter with one drop of the point's size: the points up to the last x
// below the edge compute, one point past it refuses the run.
TEST(RayEfficiencyRule, TheEdgeOfAClearDropIsWhereItLosesOnePercentAlongItsDiameter)
{
    const double mIm = 1e-4;
    const double edge = -std::log(0.99) / (4 * mIm);  // x = 25.1258...
    EXPECT_TRUE(settings::clearToRays(edge * (1 - 1e-9), mIm));
    EXPECT_FALSE(settings::clearToRays(edge * (1 + 1e-9), mIm));
    EXPECT_TRUE(settings::clearToRays(1e9, 0));
    for (const double last : {25.0, 25.5}) {
        engine::RunRequest r = scanRequest(Graph::QSize, {1.333, mIm}, 20, last, 0.5);
        r.method = Method::YoungMod;
        setRayOrders(r, {0, 1, 2});
        r.distribution.samples = {{1, 1}};
        r.distribution.divisor = 1;
        r.distributionScale = {1};
        const engine::RunResult out = engine::run(r);
        EXPECT_EQ(out.outcome, last < edge ? engine::Outcome::Complete : engine::Outcome::Refused) << last;
    }
}

// The mean efficiency of drops of water at each wavelength, each drop its own angle graph's run at
// that wavelength with the index the request holds there (its forward amplitude's extinction).
double meanOfOneDropRuns(const engine::RunRequest& scan, std::size_t point, double pointRadius)
{
    double sum = 0;
    for (std::size_t k = 0; k < scan.distribution.samples.size(); ++k) {
        engine::RunRequest one;
        one.graph = Graph::IntensityAngle;
        one.method = scan.method;
        one.rays = scan.rays;
        one.light.wavelengths = {scan.light.wavelengths[point]};
        one.sphere.index = {scan.sphere.index[point]};
        one.sphere.medium = {scan.sphere.medium[point]};
        one.sphere.radius = scan.distributionScale.empty() ? scan.distribution.samples[k].radius
                                                           : scan.distributionScale[k] * pointRadius;
        one.angles = {0, 10, 0.5};
        const engine::RunResult r = engine::run(one);
        EXPECT_EQ(r.outcome, engine::Outcome::Complete) << r.reason;
        EXPECT_TRUE(r.series.efficiencies);
        sum += scan.distribution.samples[k].weight * r.efficiencies.qext;
    }
    return sum / scan.distribution.divisor;
}

// Water drops of 20 um about a median (the water formula's index with its imaginary part, some
// 1e-9 .. 3e-8 over 400 .. 700 nm) against wavelength by each ray method that forms efficiencies:
// the request of the values with no window computes, and each point's Qext and Qsca are the
// weighted mean of each drop's own run. (Rayleigh takes the water's real part, as the window offers
// it: it refuses a complex index whatever the drop.)
TEST(RayEfficiencyRule, WaterAgainstWavelengthByEachRayMethodIsTheWeightedMeanOfOneDropRuns)
{
    struct Case {
        const char* method;
        std::string rays;
        bool central = false, realWater = false;
        std::string radius = "20";
    };
    const Case cases[] = {
        {"Descartes", "-2"}, {"Young", "-2"}, {"Young mod", "-2"}, {"Young + Airy", "2"}, {"Diffraction", "0"},
        {"Surface wave", "2", true}, {"Rayleigh", "0", false, true, "0.02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = "Qext/Qsca/Qabs v. wavelength";
        w.method = c.method;
        w.rays = c.rays;
        w.expert = true;
        w.centralBeam = c.central;
        w.sizeUnit = settings::SizeUnit::Radius;
        w.sizes = settings::Sizes::Disperse;
        w.distribution = "Normal";
        w.deviation = "10";
        w.sizeCount = "5";
        w.radius = c.radius;
        w.lambda = "0.65";
        w.xmin = "400";
        w.xmax = "700";
        w.step = "25";
        w.logSteps = false;
        ASSERT_EQ(w.sphereIndex, settings::SphereIndex::IAPWS);
        s.water.complexIndex = c.realWater ? 0 : 1;
        const engine::RequestOf built = engine::requestOf(s, {});
        ASSERT_TRUE(built.request) << built.reason;
        const engine::RunRequest& r = *built.request;
        ASSERT_EQ(r.light.wavelengths.size(), 13u);
        if (!c.realWater)
            for (const engine::ComplexIndex& n : r.sphere.index) {
                EXPECT_GT(n.k, 1e-10);
                EXPECT_LT(n.k, 1e-7);
            }
        const engine::RunResult out = engine::run(r);
        ASSERT_EQ(out.outcome, engine::Outcome::Complete) << out.reason;
        for (std::int32_t i = out.scan.first; i <= out.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double mean = meanOfOneDropRuns(r, k - static_cast<std::size_t>(out.scan.first), r.sphere.radius);
            EXPECT_NEAR(out.scan.plotPerp[k], mean, 1e-12 * std::abs(mean)) << "Qext at point " << i;
            EXPECT_NEAR(out.scan.plotPara[k], mean, 1e-12 * std::abs(mean)) << "Qsca at point " << i;
            EXPECT_EQ(out.scan.plotUnpol[k], 0) << "Qabs at point " << i;
        }
    }
}

} // namespace
