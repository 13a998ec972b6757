// The engine's coated sphere on the graphs against an x quantity (efficiencies, cross sections,
// Qback, Qradar, g): against the homogeneous sphere's Mie scan where the layers make one (a
// coating of the core's own index; a core of radius 0), each point against the coated sphere's
// angle road run of that point's particle, the particle's radius as "Variation of radius" has it
// follow the x axis, the same bits on any thread count, and Stop.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "scan_request.h"

namespace coated_scan {

using engine::ComplexIndex;
using engine::RunRequest;
using engine::RunResult;

// A coated sphere (core r1 of index `core` in a coating of index `coating` to r2, in a vacuum)
// on a scan from min to max by step, at the fixed angle 30 degrees; against wavelength the layers
// keep their index at every point.
RunRequest coatedScan(kinds::Graph graph, double r1, double r2, ComplexIndex core, ComplexIndex coating, double min,
                      double max, double step)
{
    RunRequest r = scanRequest(graph, {coating.n, coating.k}, min, max, step);
    r.method = kinds::Method::CoatedSphere;
    r.scan.angle = 30;
    r.sphere.radius = r2;
    r.layers.radii = {r1, r2};
    r.layers.index = {{core}, {coating}};
    if (kinds::scannedOf(graph) == kinds::Scanned::Wavelength) {
        r.light.wavelengths = engine::wavelengthsOfScan(graph, r.scan);
        const std::size_t n = r.light.wavelengths.size();
        r.layers.index = {std::vector<ComplexIndex>(n, core), std::vector<ComplexIndex>(n, coating)};
        r.sphere.index.assign(n, coating);
        r.sphere.medium.assign(n, 1);
    }
    return r;
}

// The same scan of the homogeneous sphere of index m by the Mie series (against wavelength its
// radius r).
RunRequest homogeneous(const RunRequest& like, ComplexIndex m, double r)
{
    RunRequest h = like;
    h.method = kinds::Method::Mie;
    h.layers = {};
    h.sphere.radius = r;
    for (ComplexIndex& i : h.sphere.index)
        i = m;
    return h;
}

// Every column of every point within `tolerance` of the other run's, relative to the point's
// largest (the extinction of Q and C: their absorption of a clear sphere is rounding), or to
// `least` where that is larger.
void expectSameColumns(const RunResult& got, const RunResult& want, double tolerance, const std::string& what,
                       double least = 0)
{
    ASSERT_EQ(got.scan.first, want.scan.first) << what;
    ASSERT_EQ(got.scan.last, want.scan.last) << what;
    const auto kColumns = {&engine::ScanColumns::perp, &engine::ScanColumns::para, &engine::ScanColumns::unpol};
    for (std::int32_t i = got.scan.first; i <= got.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(got.scan.x[k], want.scan.x[k]) << what << " point " << i;
        double scale = least;
        for (const auto column : kColumns)
            scale = std::max(scale, std::abs((want.scan.*column)[k]));
        for (const auto column : kColumns)
            EXPECT_LE(std::abs((got.scan.*column)[k] - (want.scan.*column)[k]), tolerance * scale)
                << what << " point " << i;
    }
}

// The identities hold Q, C and g within 1e-12. The backscattering of a clear sphere is a sum of
// alternating terms that cancel to a small part of them (Qback near 1e-3 where they are of order
// 1): there the layers' series and the homogeneous sphere's agree to 1e-9 of 0.1.
bool backscattering(kinds::Graph g)
{
    const kinds::Efficiency e = kinds::efficiencyOf(g);
    return e == kinds::Efficiency::Qback || e == kinds::Efficiency::Qradar;
}

void expectTheHomogeneousScan(const RunRequest& layers, ComplexIndex m, double r, const std::string& what)
{
    const bool back = backscattering(layers.graph);
    expectSameColumns(completedRun(layers), completedRun(homogeneous(layers, m, r)), back ? 1e-9 : 1e-12, what,
                      back ? 0.1 : 0);
}

struct GraphCase {
    kinds::Graph graph;
    double min, max, step;
};

// The graphs the coated sphere offers against an x quantity, over ranges of a few points.
constexpr GraphCase kGraphs[] = {
    {kinds::Graph::QRadius, 0.1, 2.5, 0.3},          {kinds::Graph::CDiameter, 0.5, 4, 0.5},
    {kinds::Graph::QbackSize, 1, 20, 2.5},           {kinds::Graph::QradarRadius, 0.2, 1.6, 0.2},
    {kinds::Graph::QWavelength, 400, 800, 50},       {kinds::Graph::CWavelength, 500, 600, 25},
    {kinds::Graph::QbackWavelength, 450, 650, 50},   {kinds::Graph::AsymmetryRadius, 0.1, 1.5, 0.2},
    {kinds::Graph::AsymmetrySize, 0.5, 12, 1.5},     {kinds::Graph::AsymmetryWavelength, 400, 700, 60},
};

std::string nameOf(kinds::Graph g) { return std::string(kinds::rowOf(g).text); }

// A coating of the core's own index is the homogeneous sphere of the particle's radius; so is a
// core of radius 0 (the core fixed at 0 as the particle grows), an absorbing index too.
TEST(CoatedScan, LayersThatMakeOneSphereGiveTheMieSeriesScan)
{
    const ComplexIndex clear{1.45, 0}, absorbing{1.6, 0.05};
    for (const GraphCase& c : kGraphs) {
        for (const ComplexIndex m : {clear, absorbing}) {
            RunRequest same = coatedScan(c.graph, 0.6, 1.2, m, m, c.min, c.max, c.step);
            ASSERT_TRUE(engine::covers(same)) << nameOf(c.graph);
            expectTheHomogeneousScan(same, m, 1.2, nameOf(c.graph) + ": one index");

            RunRequest noCore = coatedScan(c.graph, 0, 1.2, {1.9, 0.3}, m, c.min, c.max, c.step);
            noCore.layers.variation = layered::RadiusVariation::FixedCore;
            expectTheHomogeneousScan(noCore, m, 1.2, nameOf(c.graph) + ": no core");
        }
    }
}

// Each point is the coated sphere's angle road run of that point's particle at its wavelength:
// its efficiencies (and, on the graph of cross sections, Q times the particle's section).
TEST(CoatedScan, EachPointIsTheAngleRoadRunOfItsParticle)
{
    struct Case {
        kinds::Graph graph;
        layered::RadiusVariation variation;
        double min, max, step;
    };
    const Case cases[] = {
        {kinds::Graph::QRadius, layered::RadiusVariation::FixedRatio, 0.2, 1.4, 0.4},
        {kinds::Graph::CRadius, layered::RadiusVariation::FixedCore, 0.6, 1.8, 0.4},
        {kinds::Graph::QbackRadius, layered::RadiusVariation::FixedShell, 0.3, 1.5, 0.4},
        {kinds::Graph::AsymmetrySize, layered::RadiusVariation::FixedShell, 1, 9, 2},
        {kinds::Graph::QWavelength, layered::RadiusVariation::FixedRatio, 450, 750, 100},
    };
    for (const Case& c : cases) {
        RunRequest r = coatedScan(c.graph, 0.4, 0.8, {1.7, 0.02}, {1.35, 0}, c.min, c.max, c.step);
        r.layers.variation = c.variation;
        const bool wavelength = kinds::scannedOf(c.graph) == kinds::Scanned::Wavelength;
        if (wavelength) {
            // A core whose index changes from point to point.
            for (std::size_t k = 0; k < r.light.wavelengths.size(); ++k)
                r.layers.index[0][k] = {1.5 + 0.1 * static_cast<double>(k), 0.01};
        }
        const RunResult scan = completedRun(r);
        const kinds::Efficiency kind = kinds::efficiencyOf(c.graph);
        for (std::int32_t i = scan.scan.first; i <= scan.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const std::size_t w = wavelength ? k - static_cast<std::size_t>(scan.scan.first) : 0;
            // The particle's radius from the x value, as written out here for each rule.
            const double x = scan.scan.x[k];
            const double R = kinds::scannedOf(c.graph) == kinds::Scanned::SizeParameter
                                 ? x * r.light.wavelengths[0] / (2 * std::numbers::pi)
                                 : x;
            double r1 = 0.4, r2 = 0.8;
            if (!wavelength) {
                r2 = R;
                r1 = c.variation == layered::RadiusVariation::FixedRatio ? 0.4 * R / 0.8
                     : c.variation == layered::RadiusVariation::FixedCore ? 0.4
                                                                           : std::max(R - 0.4, 0.0);
            }
            RunRequest one = r;
            one.graph = kinds::Graph::IntensityAngle;
            one.angles = {0, 180, 1};
            one.scan = {};
            one.layers.radii = {r1, r2};
            one.light.wavelengths = {wavelength ? r.light.wavelengths[w] : r.light.wavelengths[0]};
            one.layers.index = {{r.layers.index[0][w]}, {r.layers.index[1][w]}};
            one.sphere.index = {r.layers.index[1][w]};
            one.sphere.medium = {1};
            const RunResult angle = completedRun(one);
            const engine::Efficiencies& e = angle.efficiencies;
            const std::string what = nameOf(c.graph) + " point " + std::to_string(i);
            double perp = e.qext, para = e.qsca, unpol = e.qext - e.qsca;
            if (c.graph == kinds::Graph::CRadius) {
                const double section = std::numbers::pi * r2 * r2 * 1e-12;  // m2
                perp *= section;
                para *= section;
                unpol *= section;
            }
            if (kind == kinds::Efficiency::Qback) {
                EXPECT_NEAR(scan.scan.perp[k], e.qback, 1e-13 * e.qback) << what;
                continue;
            }
            if (kinds::rowOf(c.graph).family == kinds::GraphFamily::Asymmetry) {
                EXPECT_NEAR(scan.scan.perp[k], e.g, 1e-13) << what;
                continue;
            }
            EXPECT_NEAR(scan.scan.perp[k], perp, 1e-13 * perp) << what << " ext";
            EXPECT_NEAR(scan.scan.para[k], para, 1e-13 * para) << what << " sca";
            EXPECT_NEAR(scan.scan.unpol[k], unpol, 1e-12 * perp) << what << " abs";
        }
    }
}

// "Variable core, fixed coating": the particle is the x axis' radius at every point, its coating
// as typed (0.5 um thick), its core what is left; a particle thinner than the coating is all
// coating: the homogeneous sphere of the coating's index.
TEST(CoatedScan, AFixedCoatingFollowsTheParticlesRadius)
{
    RunRequest q = coatedScan(kinds::Graph::QRadius, 0.5, 1.0, {1.8, 0.1}, {1.4, 0}, 0.1, 2.0, 0.1);
    q.layers.variation = layered::RadiusVariation::FixedShell;
    RunRequest c = q;
    c.graph = kinds::Graph::CRadius;
    const RunResult qs = completedRun(q), cs = completedRun(c);
    const RunResult coatingAlone = completedRun(homogeneous(q, {1.4, 0}, 1));
    for (std::int32_t i = qs.scan.first; i <= qs.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double R = qs.scan.x[k];
        EXPECT_NEAR(cs.scan.perp[k], qs.scan.perp[k] * std::numbers::pi * R * R * 1e-12, 1e-12 * cs.scan.perp[k])
            << "point " << i << ": the section of a particle of radius " << R;
        if (R <= 0.5)
            EXPECT_NEAR(qs.scan.perp[k], coatingAlone.scan.perp[k], 1e-12 * qs.scan.perp[k]) << "point " << i;
    }
    // A particle larger than the coating has a core: it is not the coating's sphere.
    EXPECT_GT(std::abs(qs.scan.perp.back() - coatingAlone.scan.perp.back()), 1e-3);
}

TEST(CoatedScan, TheSameBitsOnAnyThreadCountAndStopKeepsTheCompletePoints)
{
    RunRequest r = coatedScan(kinds::Graph::QbackSize, 0.3, 0.9, {1.6, 0.01}, {1.33, 0}, 1, 40, 0.5);
    r.threads = 1;
    const RunResult one = completedRun(r);
    r.threads = 4;
    const RunResult four = completedRun(r);
    expectSameColumns(four, one, 0, "four threads");
    EXPECT_EQ(four.efficiencies.qext, one.efficiencies.qext);
    expectStopKeepsTheCompletePoints(r);
}

// A particle whose series would pass the term limit refuses the run in the window's words.
TEST(CoatedScan, ASeriesTooLongRefusesTheRun)
{
    const RunRequest r = coatedScan(kinds::Graph::QRadius, 500, 1000, {1.5, 0}, {1.33, 0}, 1e4, 1e5, 5e4);
    const RunResult out = engine::run(r);
    EXPECT_EQ(out.outcome, engine::Outcome::Refused);
    EXPECT_EQ(out.reason, "Reduce radius or increase wavelength");
}

} // namespace coated_scan
