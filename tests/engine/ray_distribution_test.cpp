// The ray and approximation methods over a size distribution: a distribution of one drop against
// that drop's angle graph for every method, Rayleigh's closed form averaged over two drops by hand,
// the same bits on 1 and 4 threads, Stop, and the refusals (a complex index where the method takes
// a real one).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "window_refusal.h"
#include "scan_request.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;

// One drop of the given radius by the method over the angles, water-like and clear.
RunRequest rayDrop(Method method, Graph graph, double radius, double min, double max, double step)
{
    RunRequest r;
    r.graph = graph;
    r.method = method;
    r.light.wavelengths = {0.6328};
    r.sphere.radius = radius;
    r.sphere.index = {{1.333, 0}};
    r.sphere.medium = {1};
    r.angles = {min, max, step};
    r.incident = {2, 3};
    setRayOrders(r, {1, 2, 3});
    r.rays.count = 400;
    r.rays.gloryMin = -0.3;
    r.rays.gloryMax = 1;
    return r;
}

// The same drop as a distribution of that one drop of weight 1.
RunRequest asDistribution(RunRequest r)
{
    r.distribution = {{{r.sphere.radius, 1}}, 1};
    return r;
}

void expectClose(const std::vector<double>& got, const std::vector<double>& want, const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    double top = 0;
    for (const double v : want)
        top = std::max(top, std::abs(v));
    for (std::size_t j = 0; j < want.size(); ++j)
        EXPECT_NEAR(got[j], want[j], 1e-13 * std::abs(want[j]) + 1e-15 * top) << what << " J=" << j;
}

const std::string kPhaseFunctionWords = "This graph type is available only for Mie calculations";

struct MethodCase {
    Method method;
    double radius, min, max, step;
};

// Every method's distribution of one drop is that drop's angle graph, on each angle graph but the
// phase function (the Mie series' alone over a distribution, as the window offers it): its
// intensities, curves, amplitudes, efficiencies (where it forms them) and traced rays.
TEST(RayDistribution, OneDropIsThatDropsAngleGraph)
{
    const MethodCase methods[] = {
        {Method::Rayleigh, 0.02, 0, 180, 1},     {Method::Diffraction, 5, 0, 30, 0.25},
        {Method::Descartes, 50, 120, 160, 0.5},  {Method::Young, 50, 120, 160, 0.25},
        {Method::YoungMod, 50, 120, 160, 0.25},  {Method::YoungAiry, 50, 120, 160, 0.25},
        {Method::Airy, 100, 130, 150, 0.1},      {Method::Huygens, 100, 135, 145, 0.5},
        {Method::Aperture, 20, 0, 60, 0.5},      {Method::VanDeHulst, 50, 160, 180, 0.25},
        {Method::SurfaceWave, 50, 150, 180, 0.5},
    };
    for (const MethodCase& m : methods)
        for (const Graph g : {Graph::IntensityAngle, Graph::PhaseFunction, Graph::WattsAngle, Graph::Cpdf}) {
            const std::string what = std::string(kinds::rowOf(m.method).name) + ", " + std::string(kinds::rowOf(g).text);
            const RunRequest single = rayDrop(m.method, g, m.radius, m.min, m.max, m.step);
            ASSERT_TRUE(engine::covers(asDistribution(single))) << what;
            // The window offers the phase function for the Mie series alone: a size distribution's
            // by another method is refused in its words (one drop's stays the engine's to form).
            if (g == Graph::PhaseFunction) {
                EXPECT_TRUE(engine::run(single).complete()) << what;
                window_refusal::expectRefused(asDistribution(single), kPhaseFunctionWords, "graph", what, "Error");
                continue;
            }
            const RunResult a = engine::run(single), b = engine::run(asDistribution(single));
            ASSERT_TRUE(a.complete()) << what << ": " << a.reason;
            ASSERT_TRUE(b.complete()) << what << ": " << b.reason;
            expectClose(b.angles.perp, a.angles.perp, what + " perp");
            expectClose(b.angles.para, a.angles.para, what + " para");
            if (g != Graph::IntensityAngle)
                expectClose(b.angles.curveUnpol, a.angles.curveUnpol, what + " curve unpol");
            EXPECT_EQ(b.angles.s1, a.angles.s1) << what;
            EXPECT_EQ(b.angles.s2, a.angles.s2) << what;
            EXPECT_EQ(b.series.efficiencies, a.series.efficiencies) << what;
            if (a.series.efficiencies) {
                EXPECT_EQ(b.efficiencies, a.efficiencies) << what;
            }
            EXPECT_EQ(b.huygensRays.has_value(), a.huygensRays.has_value()) << what;
            EXPECT_EQ(b.series.sizeParameter, a.series.sizeParameter) << what;
            ASSERT_EQ(b.curves.size(), 3u) << what;
            expectClose(b.curves[2].y, a.curves[2].y, what + " shown");
        }
}

// Rayleigh's |S1|^2 = x^6 |K|^2 and |S2|^2 = |S1|^2 cos^2 theta, K = (m^2 - 1) / (m^2 + 2), averaged
// over two drops of weights 0.3 and 1.7 with a divisor of 2.
TEST(RayDistribution, RayleighOverTwoDropsIsTheWeightedMeanOfItsClosedForm)
{
    RunRequest r = rayDrop(Method::Rayleigh, Graph::IntensityAngle, 0.01, 0, 180, 1);
    r.sphere.index = {{1.5, 0}};
    r.distribution = {{{0.01, 0.3}, {0.025, 1.7}}, 2};
    const RunResult out = engine::run(r);
    ASSERT_TRUE(out.complete()) << out.reason;
    const double k2 = std::pow((1.5 * 1.5 - 1) / (1.5 * 1.5 + 2), 2);
    auto x6 = [](double radius) { return std::pow(2 * std::numbers::pi * radius / 0.6328, 6); };
    const double mean = (0.3 * x6(0.01) + 1.7 * x6(0.025)) * k2 / 2;
    for (std::int32_t j = 1; j <= 2 * out.angles.angleCount - 1; ++j) {
        const double c = std::cos((j - 1) * std::numbers::pi / 180);
        EXPECT_NEAR(out.angles.perp[j], mean, 1e-12 * mean) << "J=" << j;
        EXPECT_NEAR(out.angles.para[j], mean * c * c, 1e-12 * mean) << "J=" << j;
        EXPECT_NEAR(out.angles.unpol[j], mean * (1 + c * c) / 2, 1e-12 * mean) << "J=" << j;
    }
    // The last drop's own amplitudes and efficiencies are the result's.
    RunRequest last = r;
    last.distribution = {};
    last.sphere.radius = 0.025;
    const RunResult drop = engine::run(last);
    EXPECT_EQ(out.angles.s1, drop.angles.s1);
    EXPECT_EQ(out.efficiencies, drop.efficiencies);
}

TEST(RayDistribution, SameBitsOnAnyThreadCountAndStopKeepsNothing)
{
    RunRequest r = asDistribution(rayDrop(Method::Huygens, Graph::WattsAngle, 60, 135, 145, 0.5));
    for (int i = 0; i < 6; ++i)
        r.distribution.samples.push_back({60.0 + 5 * i, 1.0 / (1 + i)});
    r.distribution.divisor = 2;
    std::vector<RunResult> runs;
    for (const int threads : {1, 4}) {
        r.threads = threads;
        runs.push_back(engine::run(r));
    }
    ASSERT_TRUE(runs[0].complete()) << runs[0].reason;
    EXPECT_EQ(runs[0].angles, runs[1].angles);
    EXPECT_EQ(runs[0].curves, runs[1].curves);

    r.threads = 1;
    StopAfter stop(1);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_TRUE(stopped.curves.empty());
    EXPECT_TRUE(stopped.angles.perp.empty());
}

TEST(RayDistribution, RefusalsAndWhatIsNotCovered)
{
    RunRequest r = asDistribution(rayDrop(Method::Airy, Graph::IntensityAngle, 100, 130, 150, 0.1));
    r.distribution.samples.push_back({120, 1});
    r.sphere.index = {{1.333, 0.001}};
    const RunResult out = engine::run(r);
    EXPECT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.title, "Real refractive index");
    EXPECT_EQ(out.setting, "refractImag");

    r.sphere.index = {{1.333, 0}};
    setRayOrders(r, {});
    EXPECT_EQ(engine::run(r).outcome, Outcome::Refused);

    r.method = Method::SurfaceWave;
    EXPECT_TRUE(engine::covers(r));
    r.rays.conjugate = true;  // the surface waves under the central beam: each drop's own ray sums
    EXPECT_TRUE(engine::covers(r));
    r.method = Method::Young;
    r.light.illumination = kinds::Illumination::Gaussian;
    window_refusal::expectBeamRefused(r, window_refusal::kBeamMethods, "Young's drops in a Gaussian beam");
}

} // namespace
