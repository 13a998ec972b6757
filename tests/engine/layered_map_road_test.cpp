// The angle maps of a coated and of an inhomogeneous sphere against radius and against wavelength:
// each column against the angle road's run of that column's particle (its layers written out here:
// the radii as the rule of the variation of radius makes them follow the column's radius, the
// indices of the column's wavelength), layers that make one sphere against the Mie series' map, the
// same bits on 1 and 8 threads, Stop, a refusing column, and the request of a settings value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "stop_after.h"

namespace layered_map {

using engine::ComplexIndex;
using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;
using layered::RadiusVariation;

constexpr double kLambda = 0.55;
constexpr double kCore = 0.4, kParticle = 0.8;

bool againstWavelength(const RunRequest& r) { return r.graph == Graph::MapAngleWavelength; }

// The wavelengths of the map's columns (um), lo + (hi - lo) i / steps nm each.
std::vector<double> columnWavelengths(double lo, double hi, std::int32_t steps)
{
    std::vector<double> out;
    for (std::int32_t i = 0; i <= steps; ++i)
        out.push_back((lo + (hi - lo) * i / steps) / 1000);
    return out;
}

// A coated sphere's map (core 0.4 um in a coating to 0.8 um) over every angle: against wavelength
// each column's layers and medium of their own (the indices rise a little from column to column,
// as a material's would), against radius those of one wavelength.
RunRequest coatedMap(Graph graph, double lo, double hi, std::int32_t steps, RadiusVariation variation,
                     ComplexIndex core, ComplexIndex coating)
{
    RunRequest r;
    r.graph = graph;
    r.method = Method::CoatedSphere;
    r.angles = {0, 180, 0.5};
    r.map = {lo, hi, steps, 0};
    r.light.wavelengths = graph == Graph::MapAngleWavelength ? columnWavelengths(lo, hi, steps) : std::vector{kLambda};
    r.sphere.radius = kParticle;
    r.layers.radii = {kCore, kParticle};
    r.layers.variation = variation;
    r.layers.index.resize(2);
    for (std::size_t k = 0; k < r.light.wavelengths.size(); ++k) {
        const double rise = 0.01 * static_cast<double>(k);
        r.layers.index[0].push_back({core.n + rise, core.k});
        r.layers.index[1].push_back({coating.n + rise, coating.k});
        r.sphere.index.push_back(r.layers.index[1].back());
        r.sphere.medium.push_back(1.33 + rise / 10);
    }
    return r;
}

// An inhomogeneous sphere's map: N layers of equal thickness of the given indices (innermost first)
// in a medium of index 1; against wavelength a sphere of radius 1.5 um.
RunRequest inhomogeneousMap(Graph graph, double lo, double hi, std::int32_t steps, const std::vector<double>& layers)
{
    RunRequest r;
    r.graph = graph;
    r.method = Method::Inhomogeneous;
    r.angles = {0, 180, 0.5};
    r.map = {lo, hi, steps, 0};
    r.light.wavelengths = graph == Graph::MapAngleWavelength ? columnWavelengths(lo, hi, steps) : std::vector{kLambda};
    r.sphere.radius = graph == Graph::MapAngleWavelength ? 1.5 : 0;
    const std::size_t n = r.light.wavelengths.size();
    for (std::size_t j = 1; j <= layers.size(); ++j) {
        r.layers.radii.push_back(r.sphere.radius * static_cast<double>(j) / static_cast<double>(layers.size()));
        r.layers.index.emplace_back(n, ComplexIndex{layers[j - 1], 0});
    }
    r.sphere.index = r.layers.index.back();
    r.sphere.medium.assign(n, 1);
    return r;
}

// The column's particle as the map steps it: its radius (against radius lo + (hi - lo) i / steps,
// otherwise the particle's) and the wavelength of the column.
double columnRadius(const RunRequest& map, std::int32_t i)
{
    if (againstWavelength(map))
        return map.sphere.radius;
    return map.map.min + (map.map.max - map.map.min) * i / map.map.steps;
}

// The coated layers round a particle of radius R, as the rule of the variation of radius reads:
// both radii scaled by R / r2, the core kept, or the coating's thickness kept (no core in a
// particle thinner than it); against wavelength the typed radii.
std::vector<double> coatedRadiiByHand(const RunRequest& map, double R)
{
    if (againstWavelength(map))
        return {kCore, kParticle};
    switch (map.layers.variation) {
    case RadiusVariation::FixedRatio: return {kCore * R / kParticle, R};
    case RadiusVariation::FixedCore: return {kCore, R};
    default: return {std::max(R - (kParticle - kCore), 0.0), R};
    }
}

// Column i of the map as an angle graph of its particle alone, written out from the map's range.
RunRequest columnByHand(const RunRequest& map, std::int32_t i)
{
    RunRequest one = map;
    one.graph = Graph::IntensityAngle;
    one.map = {};
    const std::size_t k = againstWavelength(map) ? static_cast<std::size_t>(i) : 0;
    const double R = columnRadius(map, i);
    one.light.wavelengths = {map.light.wavelengths[k]};
    one.sphere.radius = R;
    one.sphere.index = {map.sphere.index[k]};
    one.sphere.medium = {map.sphere.medium[k]};
    for (auto& index : one.layers.index)
        index = {index[k]};
    if (map.method == Method::CoatedSphere) {
        one.layers.radii = coatedRadiiByHand(map, R);
    } else {
        const auto n = static_cast<double>(one.layers.radii.size());
        for (std::size_t j = 0; j < one.layers.radii.size(); ++j)
            one.layers.radii[j] = R * static_cast<double>(j + 1) / n;
    }
    return one;
}

struct LayeredCase {
    std::string what;
    RunRequest map;
};

std::vector<LayeredCase> layeredMaps()
{
    const ComplexIndex clear{1.5, 0}, absorbing{1.6, 0.02}, water{1.333, 0};
    return {
        {"coated, both radii scaled", coatedMap(Graph::MapAngleRadius, 0.5, 2, 6, RadiusVariation::FixedRatio, clear, water)},
        {"coated, the core fixed", coatedMap(Graph::MapAngleRadius, 0.5, 2, 6, RadiusVariation::FixedCore, absorbing, water)},
        {"coated, the coating fixed", coatedMap(Graph::MapAngleRadius, 0.3, 2, 5, RadiusVariation::FixedShell, clear, water)},
        {"coated against wavelength", coatedMap(Graph::MapAngleWavelength, 400, 700, 6, RadiusVariation::FixedRatio, absorbing, water)},
        {"inhomogeneous against radius", inhomogeneousMap(Graph::MapAngleRadius, 0.5, 2.5, 4, {1.6, 1.5, 1.45, 1.4})},
        {"inhomogeneous against wavelength", inhomogeneousMap(Graph::MapAngleWavelength, 400, 700, 5, {1.6, 1.5, 1.45, 1.4})},
    };
}

TEST(LayeredMapRoad, EachColumnIsTheAngleRoadsRunOfItsParticle)
{
    for (const LayeredCase& c : layeredMaps()) {
        ASSERT_TRUE(engine::covers(c.map)) << c.what;
        const RunResult r = engine::run(c.map);
        ASSERT_EQ(r.outcome, Outcome::Complete) << c.what << ": " << r.reason;
        const engine::MapColumns& m = r.map;
        ASSERT_EQ(m.columns, c.map.map.steps + 1) << c.what;
        ASSERT_EQ(m.complete, m.columns) << c.what;
        for (std::int32_t i = 0; i < m.columns; ++i) {
            const RunResult one = engine::run(columnByHand(c.map, i));
            ASSERT_EQ(one.outcome, Outcome::Complete) << c.what << " column " << i << ": " << one.reason;
            ASSERT_EQ(one.angles.firstComputed, m.firstComputed) << c.what;
            ASSERT_EQ(one.angles.lastComputed, m.lastComputed) << c.what;
            for (std::int32_t j = m.firstComputed; j <= m.lastComputed; ++j) {
                const auto k = static_cast<std::size_t>(j);
                ASSERT_EQ(m.s1[m.at(i, j)], one.angles.s1[k]) << c.what << " column " << i << " j=" << j;
                ASSERT_EQ(m.s2[m.at(i, j)], one.angles.s2[k]) << c.what << " column " << i << " j=" << j;
                ASSERT_EQ(m.perp[m.at(i, j)], std::norm(one.angles.s1[k])) << c.what << " column " << i;
            }
            EXPECT_EQ(m.efficiencies[static_cast<std::size_t>(i)].qsca, one.efficiencies.qsca) << c.what << " " << i;
            EXPECT_EQ(m.efficiencies[static_cast<std::size_t>(i)].g, one.efficiencies.g) << c.what << " " << i;
        }
        // The last column's own run, for the window's routine of the sphere to take in.
        ASSERT_TRUE(r.mapLastColumn) << c.what;
        EXPECT_EQ(r.mapLastColumn->angles.s1, engine::run(columnByHand(c.map, m.columns - 1)).angles.s1) << c.what;
    }
}

// Every amplitude of `got` within `tolerance` of the column's largest of `want`.
void expectTheSameMap(const engine::MapColumns& got, const engine::MapColumns& want, double tolerance,
                      const std::string& what)
{
    ASSERT_EQ(got.columns, want.columns) << what;
    ASSERT_EQ(got.firstComputed, want.firstComputed) << what;
    ASSERT_EQ(got.lastComputed, want.lastComputed) << what;
    for (std::int32_t i = 0; i < want.columns; ++i) {
        double largest = 0;
        for (std::int32_t j = want.firstComputed; j <= want.lastComputed; ++j)
            largest = std::max({largest, std::abs(want.s1[want.at(i, j)]), std::abs(want.s2[want.at(i, j)])});
        for (std::int32_t j = want.firstComputed; j <= want.lastComputed; ++j) {
            const std::size_t k = want.at(i, j);
            ASSERT_LE(std::abs(got.s1[k] - want.s1[k]), tolerance * largest) << what << " column " << i << " j=" << j;
            ASSERT_LE(std::abs(got.s2[k] - want.s2[k]), tolerance * largest) << what << " column " << i << " j=" << j;
        }
    }
}

// Layers that make one sphere and the Mie series agree to their rounding, which grows with the
// terms summed: within a few parts in 10^11 of a column's forward amplitude (the largest
// difference of these maps is 1.6e-11 of it, at a size parameter of 45; 3e-12 below 10).
constexpr double kIdentity = 5e-11;

// The Mie series' map of the same columns: a sphere of index m in the map's medium.
RunRequest mieMapLike(const RunRequest& layered, ComplexIndex m)
{
    RunRequest mie = layered;
    mie.method = Method::Mie;
    mie.layers = {};
    for (ComplexIndex& index : mie.sphere.index)
        index = m;
    if (!againstWavelength(layered))
        mie.sphere.radius = 0;
    return mie;
}

// A coating of the core's own index is the homogeneous sphere of the particle's radius, clear or
// absorbing, however the layers follow the radius.
TEST(LayeredMapRoad, ACoatingOfTheCoresIndexIsTheMieSeriesMap)
{
    for (const ComplexIndex m : {ComplexIndex{1.45, 0}, ComplexIndex{1.6, 0.03}}) {
        for (const RadiusVariation v :
             {RadiusVariation::FixedRatio, RadiusVariation::FixedCore, RadiusVariation::FixedShell}) {
            for (const Graph graph : {Graph::MapAngleRadius, Graph::MapAngleWavelength}) {
                RunRequest coated = coatedMap(graph, graph == Graph::MapAngleRadius ? 0.5 : 400,
                                              graph == Graph::MapAngleRadius ? 3 : 700, 5, v, m, m);
                // (One index at every wavelength: the Mie map's.)
                for (auto& layer : coated.layers.index)
                    layer.assign(layer.size(), m);
                const std::string what = "index " + std::to_string(m.n) + "+" + std::to_string(m.k) + "i, " +
                                         std::string(kinds::rowOf(graph).text) + ", rule " +
                                         std::to_string(static_cast<int>(v));
                const RunResult layers = engine::run(coated), mie = engine::run(mieMapLike(coated, m));
                ASSERT_EQ(layers.outcome, Outcome::Complete) << what << ": " << layers.reason;
                ASSERT_EQ(mie.outcome, Outcome::Complete) << what << ": " << mie.reason;
                expectTheSameMap(layers.map, mie.map, kIdentity, what);
            }
        }
    }
}

// An inhomogeneous sphere of one index throughout is the homogeneous sphere in a vacuum.
TEST(LayeredMapRoad, AUniformProfileIsTheMieSeriesMap)
{
    for (const Graph graph : {Graph::MapAngleRadius, Graph::MapAngleWavelength}) {
        const RunRequest uniform = inhomogeneousMap(graph, graph == Graph::MapAngleRadius ? 0.5 : 400,
                                                    graph == Graph::MapAngleRadius ? 3 : 700, 5,
                                                    {1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45});
        const RunResult layers = engine::run(uniform), mie = engine::run(mieMapLike(uniform, {1.45, 0}));
        ASSERT_EQ(layers.outcome, Outcome::Complete) << layers.reason;
        ASSERT_EQ(mie.outcome, Outcome::Complete) << mie.reason;
        expectTheSameMap(layers.map, mie.map, kIdentity, std::string(kinds::rowOf(graph).text));
    }
}

TEST(LayeredMapRoad, TheSameMapOnOneAndOnEightThreads)
{
    for (const LayeredCase& c : layeredMaps()) {
        RunRequest one = c.map, eight = c.map;
        one.threads = 1;
        eight.threads = 8;
        const RunResult a = engine::run(one), b = engine::run(eight);
        ASSERT_EQ(a.outcome, Outcome::Complete) << c.what;
        EXPECT_EQ(a.map.s1, b.map.s1) << c.what;
        EXPECT_EQ(a.map.s2, b.map.s2) << c.what;
        EXPECT_EQ(a.map.perp, b.map.perp) << c.what;
        EXPECT_EQ(a.map.efficiencies, b.map.efficiencies) << c.what;
    }
}

TEST(LayeredMapRoad, StopKeepsTheWholeColumnsBeforeIt)
{
    // On one thread the columns run in order: Stop seen after the third is reported begins no
    // fourth.
    const RunRequest maps[] = {
        coatedMap(Graph::MapAngleRadius, 1, 6, 12, RadiusVariation::FixedRatio, {1.5, 0}, {1.333, 0}),
        inhomogeneousMap(Graph::MapAngleRadius, 1, 6, 12, {1.6, 1.55, 1.5, 1.45}),
    };
    for (RunRequest r : maps) {
        r.threads = 1;
        StopAfter stop(3);
        const RunResult out = engine::run(r, stop);
        ASSERT_EQ(out.outcome, Outcome::Stopped) << kinds::rowOf(r.method).name;
        ASSERT_EQ(out.map.complete, 3) << kinds::rowOf(r.method).name;
        const RunResult whole = engine::run(r);
        for (std::int32_t c = 0; c < out.map.complete; ++c)
            for (std::int32_t j = out.map.firstComputed; j <= out.map.lastComputed; ++j)
                ASSERT_EQ(out.map.s1[out.map.at(c, j)], whole.map.s1[whole.map.at(c, j)]) << c;
    }
}

// A Stop that comes while a column's series runs ends that column at its next order: the series
// of a coated particle of size parameter 600 asks for Stop at each of its some 600 orders, and
// answered Stop at its 40th question it asks no more than a few times after.
class StopAtQuestion : public engine::Progress {
public:
    explicit StopAtQuestion(int at) : at_(at) {}
    bool stopRequested() const override { return ++asked_ >= at_; }
    int asked() const { return asked_; }

private:
    int at_;
    mutable int asked_ = 0;
};

TEST(LayeredMapRoad, AStopWithinAColumnEndsItsSeries)
{
    RunRequest r = coatedMap(Graph::MapAngleRadius, 40, 41, 1, RadiusVariation::FixedRatio, {1.5, 0}, {1.333, 0});
    r.angles = {0, 180, 1};
    r.threads = 1;
    StopAtQuestion never(1 << 30);
    ASSERT_EQ(engine::run(r, never).outcome, Outcome::Complete);
    EXPECT_GT(never.asked(), 1000);
    StopAtQuestion stop(40);
    const RunResult out = engine::run(r, stop);
    EXPECT_EQ(out.outcome, Outcome::Stopped) << out.reason;
    EXPECT_EQ(out.map.complete, 0);
    EXPECT_LT(stop.asked(), 60);
}

// A column the series cannot take refuses the map with the angle graph's message; the columns
// before it are kept.
TEST(LayeredMapRoad, ARefusingColumnRefusesTheMap)
{
    RunRequest coated = coatedMap(Graph::MapAngleRadius, 1, 1e6, 2, RadiusVariation::FixedRatio, {1.5, 0}, {1.333, 0});
    coated.threads = 1;
    const RunResult out = engine::run(coated);
    ASSERT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.reason, "Reduce radius or increase wavelength");
    EXPECT_EQ(out.map.complete, 1);
}

// The settings value of each map as a user types it, its request written out here: against
// wavelength the columns' wavelengths with each layer's index and the medium's at each, against
// radius the one wavelength of the box.
TEST(LayeredMapRoad, TheRequestOfASettingsValue)
{
    settings::Settings s;
    s.window.method = "Coated sphere";
    s.window.graph = "Map: angle v. wavelength";
    s.window.lambda = "0.6";
    s.window.xmin = "100";
    s.window.xmax = "150";
    s.window.step = "0.5";
    s.window.f9min = "400";
    s.window.f9max = "700";
    s.window.f9step = "3";
    s.window.mediumIndex = settings::MediumIndex::Fixed;
    s.window.refractMedium = "1.2";
    engine::IndexData data;
    data.mediumTyped = true;
    data.coated.coreRadius = "0.3";
    data.coated.overallRadius = "0.5";
    data.coated.core.real = "1.7";
    data.coated.core.imag = "0.01";
    data.coated.coating.real = "1.4";
    data.coated.variation = RadiusVariation::FixedCore;
    engine::RequestOf made = engine::requestOf(s, data);
    ASSERT_TRUE(made.request) << made.reason;
    const RunRequest& r = *made.request;
    EXPECT_EQ(r.light.wavelengths, (std::vector{0.4, 0.5, 0.6, 0.7}));
    const std::vector<ComplexIndex> core(4, ComplexIndex{1.7, 0.01}), coating(4, ComplexIndex{1.4, 0});
    EXPECT_EQ(r.layers.index, (std::vector{core, coating}));
    EXPECT_EQ(r.layers.radii, (std::vector{0.3, 0.5}));
    EXPECT_EQ(r.layers.variation, RadiusVariation::FixedCore);
    EXPECT_EQ(r.sphere.medium, std::vector<double>(4, 1.2));
    EXPECT_EQ(r.sphere.radius, 0.5);
    EXPECT_EQ(r.map, (engine::MapRange{400, 700, 3, 0}));
    EXPECT_TRUE(engine::covers(r));

    s.window.graph = "Map: angle v. radius";
    made = engine::requestOf(s, data);
    ASSERT_TRUE(made.request) << made.reason;
    EXPECT_EQ(made.request->light.wavelengths, std::vector{0.6});
    EXPECT_EQ(made.request->layers.index, (std::vector{std::vector{core[0]}, std::vector{coating[0]}}));
    EXPECT_TRUE(engine::covers(*made.request));

    // The inhomogeneous sphere's profile gives the same index at every wavelength; its series takes
    // the layers in a vacuum.
    s.window.method = "Inhomogeneous sphere";
    s.window.graph = "Map: angle v. wavelength";
    s.window.angle = "2";
    made = engine::requestOf(s, data);
    ASSERT_TRUE(made.request) << made.reason;
    EXPECT_EQ(made.request->light.wavelengths, (std::vector{0.4, 0.5, 0.6, 0.7}));
    EXPECT_EQ(made.request->sphere.radius, 2);
    for (const auto& layer : made.request->layers.index) {
        ASSERT_EQ(layer.size(), 4U);
        EXPECT_EQ(layer, std::vector<ComplexIndex>(4, layer.front()));
    }
    EXPECT_EQ(made.request->layers.radii.back(), 2);
    EXPECT_TRUE(engine::covers(*made.request));
}

} // namespace layered_map
