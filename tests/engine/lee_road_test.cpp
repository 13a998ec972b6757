// The Lee diagrams: a column against mpmath's colours of the same drop
// (tests/fixtures/colour/white_light.txt, tools/white_light_colour_reference.py), every column
// against the white-light road's colours of its drop alone, grey light giving grey cells, the
// steps' radii and indices from their closed forms, the same bits on any thread count, Stop and
// refusals; and the request of a settings value, written out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "arcolux_paths.h"
#include "colour/wavelength_grid.h"
#include "debye_request.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;

// A Lee diagram against radius of drops of index `index` in vacuum under light of the given
// wavelengths, each of the same power and the colour weights of its hue, on a grid of one degree.
RunRequest leeRequest(const std::vector<double>& lambdas, bool components, double min, double max, double steps,
                      engine::ComplexIndex index = {1.33, 0})
{
    RunRequest r;
    r.graph = kinds::Graph::LeeRadius;
    r.method = kinds::Method::Mie;
    r.sphere.radius = min;
    r.angles = {0, 180, 1};
    r.lee = {min, max, steps};
    r.light.wavelengths = lambdas;
    r.light.spectrum.components = components;
    for (const double lambda : lambdas) {
        r.sphere.index.push_back(index);
        r.sphere.medium.push_back(1);
        const colour::WavelengthColour c = colour::wavelengthColourOf(lambda);
        r.light.spectrum.weights.push_back(1);
        r.light.spectrum.red.push_back(c.weights.red);
        r.light.spectrum.green.push_back(c.weights.green);
        r.light.spectrum.blue.push_back(c.weights.blue);
    }
    return r;
}

// The white-light angle graph of the drop of column c alone.
RunRequest columnAlone(const RunRequest& lee, const engine::LeeDiagram& d, std::size_t c)
{
    RunRequest r = lee;
    r.graph = kinds::Graph::IntensityAngle;
    r.lee = {};
    if (d.againstIndex)
        for (engine::ComplexIndex& m : r.sphere.index)
            m.n = d.values[c];
    else
        r.sphere.radius = d.values[c];
    return r;
}

// The diagram on 1 thread and on `threads`: the same bits, the last column's amplitudes too; the
// run on 1 thread.
RunResult expectSameDiagramOnOneAnd(RunRequest r, std::int32_t threads)
{
    r.threads = 1;
    RunResult one = engine::run(r);
    r.threads = threads;
    const RunResult many = engine::run(r);
    EXPECT_EQ(one.outcome, Outcome::Complete) << one.reason;
    EXPECT_EQ(one.lee, many.lee);
    EXPECT_EQ(one.angles.s1, many.angles.s1);
    return one;
}

// The cells of column c against the colours of its drop's white light, bit for bit in the
// diagram's single precision.
void expectColumnIsWhiteLight(const RunRequest& lee, const engine::LeeDiagram& d, std::size_t c)
{
    const RunResult w = engine::run(columnAlone(lee, d, c));
    ASSERT_EQ(w.outcome, Outcome::Complete) << w.reason;
    const auto col = static_cast<std::int32_t>(c);
    // (The white light's colours cover the angles it shows.)
    const std::int32_t first = std::max(d.firstAngle, w.angles.firstPoint);
    const std::int32_t last = std::min(d.lastAngle, w.angles.lastPoint);
    ASSERT_LT(first, last);
    const engine::WhiteLight& rows = d.columnRows.at(c);
    for (std::int32_t a = first; a <= last; ++a) {
        // (Against index the diagram divides each part of the index by the medium's on its own, the
        // white light as a complex quotient: the last bits may differ.)
        for (std::int32_t row = 0; row < rows.rows; ++row)
            for (const auto table : {&engine::WhiteLight::perp, &engine::WhiteLight::para}) {
                const double got = rows.at(rows.*table, row, a - d.firstAngle);
                const double want = w.whiteLight->at((*w.whiteLight).*table, row, a);
                if (d.againstIndex)
                    EXPECT_NEAR(got, want, 1e-12 * std::abs(want)) << "column " << c << " angle " << a;
                else
                    EXPECT_EQ(got, want) << "column " << c << " angle " << a;
            }
        const colour::Rgb p = w.whiteLight->colourPerp[static_cast<std::size_t>(a)];
        const colour::Rgb q = w.whiteLight->colourPara[static_cast<std::size_t>(a)];
        const float want[6] = {static_cast<float>(p.red), static_cast<float>(p.green), static_cast<float>(p.blue),
                               static_cast<float>(q.red), static_cast<float>(q.green), static_cast<float>(q.blue)};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(d.perp[d.at(col, a) + k], want[k]) << "column " << c << " angle " << a;
            EXPECT_EQ(d.para[d.at(col, a) + k], want[3 + k]) << "column " << c << " angle " << a;
        }
    }
}

struct RgbReference {
    std::vector<double> lambdas;
    std::map<std::int32_t, std::vector<double>> colours;  // by angle index: perp r g b, para r g b
};

// The "rgb" light of the reference: a drop of radius 3 um, index 1.33, in vacuum, flat spectrum.
RgbReference readRgbReference()
{
    RgbReference out;
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/colour/white_light.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string first, name;
        s >> first;
        if (first == "lambda" && (s >> name) && name == "rgb") {
            double lambda = 0;
            s >> lambda;
            out.lambdas.push_back(lambda);
        } else if (first == "rgb") {
            std::int32_t j = 0;
            double degrees = 0;
            s >> j >> degrees;
            std::vector<double> v(6);
            for (double& c : v)
                s >> c;
            out.colours[j] = v;
        }
    }
    return out;
}

TEST(LeeRoad, TheFirstColumnIsTheReferenceDropsColour)
{
    const RgbReference ref = readRgbReference();
    ASSERT_EQ(ref.lambdas.size(), 3u);
    ASSERT_FALSE(ref.colours.empty());
    // Radii 3 .. 6 um in 3 steps: the first is the reference's drop.
    const RunResult res = engine::run(leeRequest(ref.lambdas, true, 3, 6, 3));
    ASSERT_EQ(res.outcome, Outcome::Complete) << res.reason;
    const engine::LeeDiagram& d = res.lee;
    ASSERT_EQ(d.columns, 4);
    for (const auto& [j, v] : ref.colours) {
        const double scale = *std::max_element(v.begin(), v.end());
        for (int c = 0; c < 3; ++c) {
            // Single precision: within a few parts in 10^7 of the largest component.
            EXPECT_NEAR(d.perp[d.at(0, j) + c], v[c], 3e-7 * scale) << "J=" << j << " component " << c;
            EXPECT_NEAR(d.para[d.at(0, j) + c], v[3 + c], 3e-7 * scale) << "J=" << j << " component " << c;
        }
    }
}

TEST(LeeRoad, StepsFollowTheirClosedForms)
{
    // Radii by equal factors: r_k = r_0 (r_n / r_0)^(k / n); indices evenly spaced.
    const RunResult radii = engine::run(leeRequest({0.45, 0.6}, true, 2, 32, 4));
    ASSERT_EQ(radii.outcome, Outcome::Complete) << radii.reason;
    ASSERT_EQ(radii.lee.values.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_NEAR(radii.lee.values[k], 2 * std::pow(2.0, static_cast<double>(k)), 1e-6) << k;
    EXPECT_FALSE(radii.lee.againstIndex);

    RunRequest r = leeRequest({0.45, 0.6}, true, 1.3, 1.4, 4);
    r.graph = kinds::Graph::LeeRefractiveIndex;
    r.sphere.radius = 2;
    const RunResult indices = engine::run(r);
    ASSERT_EQ(indices.outcome, Outcome::Complete) << indices.reason;
    ASSERT_TRUE(indices.lee.againstIndex);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_NEAR(indices.lee.values[k], 1.3 + 0.025 * static_cast<double>(k), 1e-6) << k;
}

TEST(LeeRoad, EveryColumnIsItsDropsWhiteLight)
{
    struct Case {
        kinds::Graph graph;
        bool components;
        double min, max, steps;
        engine::ComplexIndex index;
        bool sun;
    };
    const std::vector<double> five{0.41, 0.47, 0.53, 0.6, 0.68};
    const Case cases[] = {
        {kinds::Graph::LeeRadius, true, 2, 5, 3, {1.33, 0}, false},
        {kinds::Graph::LeeRadius, false, 1.5, 4, 2, {1.5, 0.01}, true},
        {kinds::Graph::LeeRefractiveIndex, false, 1.3, 1.36, 3, {1.33, 0.003}, false},
    };
    for (const Case& c : cases) {
        RunRequest r = leeRequest(five, c.components, c.min, c.max, c.steps, c.index);
        r.graph = c.graph;
        r.light.sunDisc = c.sun;
        r.angles = {130, 160, 0.1};
        if (c.graph == kinds::Graph::LeeRefractiveIndex) {
            r.sphere.radius = 3;
            for (double& m : r.sphere.medium)
                m = 1.0003;
        }
        const RunResult res = engine::run(r);
        ASSERT_EQ(res.outcome, Outcome::Complete) << res.reason;
        // The sun's disc widens the computed angles beyond those shown; the cells are unsmoothed.
        EXPECT_EQ(res.lee.firstShown, 1301);
        if (c.sun) {
            EXPECT_LT(res.lee.firstAngle, res.lee.firstShown);
        }
        for (std::size_t k = 0; k < res.lee.values.size(); ++k) {
            // The white light's colours of the angles shown, unsmoothed.
            RunRequest plain = r;
            plain.light.sunDisc = false;
            expectColumnIsWhiteLight(plain, res.lee, k);
        }
    }
}

TEST(LeeRoad, GreyLightGivesGreyCells)
{
    // Every wavelength weighs the same in red, green and blue: each cell is grey, its components
    // equal, whatever the drop and the polarisation.
    RunRequest r = leeRequest({0.42, 0.5, 0.58, 0.66}, false, 1, 8, 5, {1.33, 0.001});
    for (std::size_t k = 0; k < 4; ++k) {
        const double w = 0.2 + 0.1 * static_cast<double>(k);
        r.light.spectrum.red[k] = r.light.spectrum.green[k] = r.light.spectrum.blue[k] = w;
    }
    const RunResult res = engine::run(r);
    ASSERT_EQ(res.outcome, Outcome::Complete) << res.reason;
    const engine::LeeDiagram& d = res.lee;
    for (std::int32_t c = 0; c < d.columns; ++c)
        for (std::int32_t a = d.firstAngle; a <= d.lastAngle; ++a)
            for (const std::vector<float>* t : {&d.perp, &d.para}) {
                const float* cell = &(*t)[d.at(c, a)];
                ASSERT_GT(cell[0], 0.0f);
                ASSERT_EQ(cell[0], cell[1]) << c << " " << a;
                ASSERT_EQ(cell[0], cell[2]) << c << " " << a;
            }
}

TEST(LeeRoad, SameBitsOnAnyThreadCount)
{
    std::vector<double> lambdas;
    for (int k = 0; k < 12; ++k)
        lambdas.push_back(0.39 + 0.025 * k);
    RunRequest r = leeRequest(lambdas, false, 5, 40, 9);
    r.light.sunDisc = true;
    r.angles = {130, 145, 0.1};
    expectSameDiagramOnOneAnd(r, 4);
}

TEST(LeeRoad, StopKeepsTheCompleteColumnsAndRefusals)
{
    RunRequest r = leeRequest({0.45, 0.55, 0.65}, true, 2, 20, 6);
    r.threads = 1;
    StopAfter stop(3);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_GT(stopped.lee.columns, 0);
    EXPECT_LT(stopped.lee.columns, 7);
    const RunResult whole = engine::run(r);
    ASSERT_EQ(whole.outcome, Outcome::Complete);
    EXPECT_EQ(whole.lee.columns, 7);
    const std::size_t kept = stopped.lee.at(stopped.lee.columns, stopped.lee.firstAngle);
    EXPECT_TRUE(std::equal(whole.lee.perp.begin(), whole.lee.perp.begin() + static_cast<std::ptrdiff_t>(kept),
                           stopped.lee.perp.begin()));

    // Drops past the term limit: refused, the columns before the first such kept.
    const RunResult big = engine::run(leeRequest({0.45, 0.55}, true, 10, 1e6, 4));
    EXPECT_EQ(big.outcome, Outcome::Refused);
    EXPECT_EQ(big.setting, "rmax");
    EXPECT_GE(big.lee.columns, 1);

    // White light of one wavelength is that wavelength's own light (LeeRoadOneWavelength, below); the
    // Debye series with no order chosen is refused.
    EXPECT_TRUE(engine::covers(leeRequest({0.55}, true, 2, 4, 2)));
    RunRequest debye = r;
    debye.method = kinds::Method::Debye;
    EXPECT_EQ(engine::run(debye).outcome, Outcome::Refused);
    RunRequest noSteps = r;
    noSteps.lee.min = 0;
    EXPECT_EQ(engine::run(noSteps).outcome, Outcome::Refused);
}

// A Lee diagram's columns are single drops (a distribution is spread over them as the diagram is
// drawn): a request with a distribution's samples, as a settings value of "Disperse" makes it, is
// refused in the words the window shows before it computes the single drops.
TEST(LeeRoad, ASizeDistributionIsRefusedInTheWindowsWords)
{
    RunRequest r = leeRequest({0.45, 0.55, 0.65}, true, 2, 20, 6);
    r.distribution.samples = {{2, 1}, {3, 1}};
    r.distribution.divisor = 2;
    for (const kinds::Method method : {kinds::Method::Mie, kinds::Method::Debye}) {
        r.method = method;
        ASSERT_TRUE(engine::covers(r));
        const RunResult refused = engine::run(r);
        EXPECT_EQ(refused.outcome, Outcome::Refused);
        EXPECT_EQ(refused.reason, "Lee diagrams are calculated for monodisperse droplets: calculate with \"Mono\", "
                                  "then select \"Disperse\" and use the \"Replot\" command");
        EXPECT_EQ(refused.title, "Disperse calculations");
        EXPECT_EQ(refused.setting, "distribution");
        EXPECT_EQ(refused.lee.columns, 0);
    }
}

// ---- By the Debye series' ray orders.

// Every order of an absorbing drop summed is the Mie series: each column's cells against the Mie
// diagram's, against radius and against index (the diagram keeps single precision; the two
// series part at rounding).
TEST(LeeRoadDebye, EveryOrderSummedIsTheMieDiagram)
{
    for (const kinds::Graph graph : {kinds::Graph::LeeRadius, kinds::Graph::LeeRefractiveIndex}) {
        RunRequest mie = leeRequest({0.42, 0.5, 0.58, 0.66}, false, 1.5, 3, 3, {1.33, 0.05});
        mie.graph = graph;
        if (graph == kinds::Graph::LeeRefractiveIndex) {
            mie.lee = {1.3, 1.4, 2};
            mie.sphere.radius = 2;
        }
        const RunResult a = engine::run(mie);
        const RunResult b = engine::run(debyeOf(mie, 0, 120));
        ASSERT_EQ(a.outcome, Outcome::Complete) << a.reason;
        ASSERT_EQ(b.outcome, Outcome::Complete) << b.reason;
        ASSERT_EQ(a.lee.columns, b.lee.columns);
        for (std::size_t i = 0; i < a.lee.perp.size(); ++i) {
            ASSERT_NEAR(b.lee.perp[i] / a.lee.perp[i], 1, 2e-5) << static_cast<int>(graph) << " cell " << i;
            ASSERT_NEAR(b.lee.para[i] / a.lee.para[i], 1, 2e-5) << static_cast<int>(graph) << " cell " << i;
        }
        // The last column's last wavelength is the Debye series' own.
        ASSERT_TRUE(b.debyeSeries);
        EXPECT_NEAR(std::abs(b.angles.s1[140] / a.angles.s1[140]), 1, 2e-5);
    }
}

// The angle graph of the drop of column c alone at wavelength k alone.
RunRequest wavelengthAlone(const RunRequest& lee, const engine::LeeDiagram& d, std::size_t c, std::size_t k)
{
    RunRequest one = columnAlone(lee, d, c);
    one.light.wavelengths = {lee.light.wavelengths[k]};
    one.sphere.index = {one.sphere.index[k]};
    one.sphere.medium = {one.sphere.medium[k]};
    one.light.spectrum = {};
    return one;
}

// Each column's row of wavelength k (rows per wavelength) against the angle graph's run of that
// column's drop at that wavelength alone, by the same method, times its power over k^2.
void expectRowsAreTheAngleGraphsRuns(const RunRequest& lee, const std::string& what)
{
    const RunResult res = engine::run(lee);
    ASSERT_EQ(res.outcome, Outcome::Complete) << what << ": " << res.reason;
    const engine::LeeDiagram& d = res.lee;
    ASSERT_EQ(d.columns, static_cast<std::int32_t>(d.values.size())) << what;
    for (std::size_t c = 0; c < d.values.size(); ++c) {
        const engine::WhiteLight& rows = d.columnRows.at(c);
        for (std::size_t k = 0; k < lee.light.wavelengths.size(); ++k) {
            const RunResult alone = engine::run(wavelengthAlone(lee, d, c, k));
            ASSERT_EQ(alone.outcome, Outcome::Complete) << what << ": " << alone.reason;
            const double kw = 2 * std::numbers::pi / (lee.light.wavelengths[k] * 1e-6);  // per metre
            const double power = lee.light.spectrum.weights[k];
            // (The Heiligenschein's bins reach past the angle graph's intensities, which end at its
            // grid's last point.)
            const std::int32_t last =
                std::min(d.lastAngle, static_cast<std::int32_t>(alone.angles.perp.size()) - 1);
            for (std::int32_t a = d.firstAngle; a <= last; ++a) {
                const double perp = power * alone.angles.perp[a] / (kw * kw);
                const double para = power * alone.angles.para[a] / (kw * kw);
                const auto row = static_cast<std::int32_t>(k) + 1;
                ASSERT_NEAR(rows.at(rows.perp, row, a - d.firstAngle), perp, 1e-9 * std::abs(perp) + 1e-300)
                    << what << " column " << c << " wavelength " << k << " angle " << a;
                ASSERT_NEAR(rows.at(rows.para, row, a - d.firstAngle), para, 1e-9 * std::abs(para) + 1e-300)
                    << what << " column " << c << " wavelength " << k << " angle " << a;
            }
        }
    }
}

// A Lee diagram of the lights and steps of these tests, against radius or against index.
RunRequest leeOver(kinds::Graph graph, engine::ComplexIndex index = {1.333, 0})
{
    RunRequest lee = leeRequest({0.45, 0.55, 0.65}, true, 4, 8, 2, index);
    lee.light.spectrum.weights = {0.6, 1, 0.8};
    lee.graph = graph;
    lee.angles = {120, 150, 0.5};
    lee.curves.inverseWavelength = true;
    if (graph == kinds::Graph::LeeRefractiveIndex) {
        lee.lee = {1.32, 1.34, 2};
        lee.sphere.radius = 5;
    }
    return lee;
}

const kinds::Graph kBothLees[] = {kinds::Graph::LeeRadius, kinds::Graph::LeeRefractiveIndex};

// One order at a time, by the Debye series.
TEST(LeeRoadDebye, EachRowIsTheAngleGraphsRunOfTheColumnsDrop)
{
    for (const kinds::Graph graph : kBothLees)
        for (const int order : {0, 2, 3})
            expectRowsAreTheAngleGraphsRuns(debyeOf(leeOver(graph), order, order),
                                            std::to_string(static_cast<int>(graph)) + " order " + std::to_string(order));
}

// A diagram of 8 columns under the sun's disc: the same bits on 1 and 8 threads (the last column's
// amplitudes too); a Stop after a few wavelengths keeps the complete columns, those of the whole.
void expectSameBitsAndStopKeepsColumns(RunRequest r)
{
    r.light.sunDisc = true;
    r.angles = {120, 150, 0.1};
    ASSERT_TRUE(engine::covers(r));
    const RunResult one = expectSameDiagramOnOneAnd(r, 8);
    r.threads = 1;
    StopAfter stop(5);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_LT(stopped.lee.columns, 8);
    const std::size_t kept = stopped.lee.at(stopped.lee.columns, stopped.lee.firstAngle);
    EXPECT_TRUE(std::equal(one.lee.perp.begin(), one.lee.perp.begin() + static_cast<std::ptrdiff_t>(kept),
                           stopped.lee.perp.begin()));
}

// The same bits on 1 and 8 threads; Stop keeps the complete columns; a strongly absorbing drop's
// orders past the reflection are refused as the angle graph refuses them.
TEST(LeeRoadDebye, SameBitsOnAnyThreadCountStopAndRefusals)
{
    expectSameBitsAndStopKeepsColumns(debyeOf(leeRequest({0.42, 0.5, 0.58, 0.66}, false, 5, 30, 7), 1, 3));

    const RunResult dark = engine::run(debyeOf(leeRequest({0.5, 0.6}, true, 200, 300, 2, {1.5, 1}), 1, 2));
    EXPECT_EQ(dark.outcome, Outcome::Refused);
    EXPECT_EQ(dark.reason, "Absorption too strong for the Debye series: select the order 0 alone");
    EXPECT_EQ(dark.setting, "rays");
    EXPECT_EQ(dark.lee.columns, 0);
}

// ---- By the ray and approximation methods.

RunRequest raysOf(RunRequest r, kinds::Method method, std::vector<std::int16_t> orders)
{
    r.method = method;
    r.rays.orders = std::move(orders);
    r.rays.highestOrder = static_cast<std::int32_t>(r.rays.orders.size()) - 1;
    return r;
}

// Each method's rows: every wavelength of every column the angle graph's run of that column's drop
// at that wavelength alone (its own index).
TEST(LeeRoadRays, EachRowIsTheAngleGraphsRunOfTheColumnsDrop)
{
    struct Case {
        kinds::Method method;
        std::vector<std::int16_t> orders;
    };
    const Case cases[] = {{kinds::Method::Airy, {0, 0, 1}},
                          {kinds::Method::Descartes, {0, 1, 1, 1}},
                          {kinds::Method::YoungMod, {1, 1, 1}},
                          {kinds::Method::Diffraction, {}}};
    for (const kinds::Graph graph : kBothLees)
        for (const Case& c : cases) {
            const RunRequest lee = raysOf(leeOver(graph), c.method, c.orders);
            ASSERT_TRUE(engine::covers(lee));
            expectRowsAreTheAngleGraphsRuns(lee, std::string(kinds::rowOf(c.method).name) + " " +
                                                     std::to_string(static_cast<int>(graph)));
        }
}

// The same bits on 1 and 8 threads; Stop keeps the complete columns; Airy theory refuses a complex
// index as its angle graph does, the columns before none.
TEST(LeeRoadRays, SameBitsOnAnyThreadCountStopAndRefusals)
{
    expectSameBitsAndStopKeepsColumns(
        raysOf(leeRequest({0.42, 0.5, 0.58, 0.66}, false, 20, 60, 7), kinds::Method::YoungMod, {0, 1, 1}));

    RunRequest airy = raysOf(leeRequest({0.5, 0.6}, true, 20, 30, 2, {1.33, 0.001}), kinds::Method::Airy, {0, 0, 1});
    RunRequest alone = columnAlone(airy, engine::run(raysOf(leeRequest({0.5, 0.6}, true, 20, 30, 2), kinds::Method::Airy,
                                                            {0, 0, 1})).lee,
                                   0);
    const RunResult refused = engine::run(airy);
    const RunResult angle = engine::run(alone);
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(angle.outcome, Outcome::Refused);
    EXPECT_EQ(refused.reason, angle.reason);
    EXPECT_EQ(refused.setting, angle.setting);
    EXPECT_EQ(refused.lee.columns, 0);
}

// ---- By the Debye series compared with another method, or its orders less their rays.

// The orders of `lee` compared with the Mie series ("Mie - Debye"), with geometrical optics
// ("GO-Debye"), or less their own rays.
RunRequest mieLessOrders(RunRequest r)
{
    r.debye.comparison = engine::DebyeComparison::Mie;
    return r;
}
RunRequest ordersLessRays(RunRequest r)
{
    r.debye.subtractGeometricOptics = true;
    return r;
}
struct DebyeDifference {
    const char* what;
    RunRequest (*of)(RunRequest);
};
const DebyeDifference kDebyeDifferences[] = {
    {"Mie - Debye", mieLessOrders}, {"GO-Debye", comparedWithRaysOf}, {"less their rays", ordersLessRays}};

// Every cell of every column against its colour summed here: over the wavelengths, each one's red,
// green and blue weight times its power over k^2 (k = 2 pi / lambda in vacuum) times |S1|^2
// (perpendicular) or |S2|^2 (parallel) of the angle graph's run of the column's drop at that
// wavelength alone, in the diagram's single precision; the last column's last wavelength the
// result's own run.
void expectCellsAreTheSumsOfTheAngleGraphsRuns(const RunRequest& lee, const std::string& what)
{
    ASSERT_TRUE(engine::covers(lee)) << what;
    ASSERT_TRUE(lee.light.spectrum.components) << what;
    const RunResult res = engine::run(lee);
    ASSERT_EQ(res.outcome, Outcome::Complete) << what << ": " << res.reason;
    const engine::LeeDiagram& d = res.lee;
    ASSERT_EQ(d.columns, static_cast<std::int32_t>(d.values.size())) << what;
    const engine::Light::Spectrum& sp = lee.light.spectrum;
    for (std::size_t c = 0; c < d.values.size(); ++c) {
        std::vector<RunResult> alone;
        for (std::size_t k = 0; k < lee.light.wavelengths.size(); ++k) {
            alone.push_back(engine::run(wavelengthAlone(lee, d, c, k)));
            ASSERT_EQ(alone.back().outcome, Outcome::Complete) << what << ": " << alone.back().reason;
        }
        for (std::int32_t a = d.firstAngle; a <= d.lastAngle; ++a) {
            double perp[3] = {}, para[3] = {};
            for (std::size_t k = 0; k < alone.size(); ++k) {
                const double kw = 2 * std::numbers::pi / (lee.light.wavelengths[k] * 1e-6);
                const double share = sp.weights[k] / (kw * kw);
                const double s1 = std::norm(alone[k].angles.s1.at(static_cast<std::size_t>(a)));
                const double s2 = std::norm(alone[k].angles.s2.at(static_cast<std::size_t>(a)));
                const double weights[3] = {sp.red[k], sp.green[k], sp.blue[k]};
                for (int i = 0; i < 3; ++i) {
                    perp[i] += weights[i] * share * s1;
                    para[i] += weights[i] * share * s2;
                }
            }
            for (int i = 0; i < 3; ++i) {
                ASSERT_NEAR(d.perp[d.at(static_cast<std::int32_t>(c), a) + i], perp[i], 1e-6 * perp[i] + 1e-300)
                    << what << " column " << c << " angle " << a << " component " << i;
                ASSERT_NEAR(d.para[d.at(static_cast<std::int32_t>(c), a) + i], para[i], 1e-6 * para[i] + 1e-300)
                    << what << " column " << c << " angle " << a << " component " << i;
            }
        }
        if (c + 1 == d.values.size()) {
            const RunResult& last = alone.back();
            EXPECT_EQ(res.angles.s1, last.angles.s1) << what;
            ASSERT_TRUE(res.debyeOrders && res.debyeReference && last.debyeOrders && last.debyeReference) << what;
            EXPECT_EQ(res.debyeOrders->angles.s1, last.debyeOrders->angles.s1) << what;
            EXPECT_EQ(res.debyeReference->angles.s2, last.debyeReference->angles.s2) << what;
        }
    }
}

// Against radius and against index, the primary bow and the orders 0 to 3.
TEST(LeeRoadDebyeCompared, EachCellIsTheSumOfTheAngleGraphsRunsOfTheColumnsDrop)
{
    for (const kinds::Graph graph : kBothLees)
        for (const DebyeDifference& difference : kDebyeDifferences)
            for (const auto& [first, last] : {std::pair{2, 2}, {0, 3}})
                expectCellsAreTheSumsOfTheAngleGraphsRuns(
                    difference.of(debyeOf(leeOver(graph), first, last)),
                    std::string(difference.what) + " " + std::to_string(static_cast<int>(graph)) + " orders " +
                        std::to_string(first) + " to " + std::to_string(last));
}

// The same bits on 1 and 8 threads; Stop keeps the complete columns; a strongly absorbing drop's
// orders past the reflection are refused as the angle graph of its first column's drop refuses
// them, the columns before none.
TEST(LeeRoadDebyeCompared, SameBitsOnAnyThreadCountStopAndRefusals)
{
    for (const DebyeDifference& difference : kDebyeDifferences) {
        SCOPED_TRACE(difference.what);
        expectSameBitsAndStopKeepsColumns(
            difference.of(debyeOf(leeRequest({0.42, 0.5, 0.58, 0.66}, false, 20, 60, 7), 1, 3)));
        const RunRequest dark = difference.of(debyeOf(leeRequest({0.5, 0.6}, true, 200, 300, 2, {1.5, 1}), 1, 2));
        const RunResult refused = engine::run(dark);
        engine::LeeDiagram first;
        first.values = {200};
        const RunResult angle = engine::run(wavelengthAlone(dark, first, 0, 0));
        EXPECT_EQ(refused.outcome, Outcome::Refused);
        EXPECT_EQ(angle.outcome, Outcome::Refused);
        EXPECT_EQ(refused.reason, angle.reason);
        EXPECT_EQ(refused.setting, "rays");
        EXPECT_EQ(refused.lee.columns, 0);
    }
}

// ---- The request of a settings value, written out by hand.

settings::Settings leeSettings(const char* graph, const char* wavelengths)
{
    settings::Settings s;
    s.window.graph = graph;
    s.window.method = "Mie";
    s.window.wavelengths = wavelengths;
    s.window.sphereIndex = settings::SphereIndex::Fixed;
    s.window.refractReal = "1.33";
    s.window.refractImag = "0.001";
    s.window.mediumIndex = settings::MediumIndex::Fixed;
    s.window.refractMedium = "1.0003";
    s.window.spectrum = settings::Spectrum::Flat;
    s.window.radius = "10";
    s.window.rmax = "40";
    s.window.rstep = "8";
    s.window.angle = "25";
    s.window.xmin = "130";
    s.window.xmax = "150";
    s.window.step = "0.1";
    return s;
}

TEST(LeeRequestOf, TheBoxesGiveTheStepsTheDropAndTheLight)
{
    // Against radius: the radius box the first radius, the drop of the first step, "RGB" the
    // three wavelengths 0.65, 0.51 and 0.44 um (single precision) with a row each, the sphere's
    // box index and the medium's at each.
    const engine::RequestOf radius = engine::requestOf(leeSettings("Lee diagram: radius", "RGB"), {});
    ASSERT_TRUE(radius.request) << radius.reason;
    const RunRequest& r = *radius.request;
    EXPECT_EQ(r.graph, kinds::Graph::LeeRadius);
    EXPECT_EQ(r.lee, (engine::LeeSteps{10, 40, 8}));
    EXPECT_EQ(r.sphere.radius, 10);
    EXPECT_EQ(r.angles, (engine::AngleRange{130, 150, 0.1}));
    ASSERT_EQ(r.light.wavelengths.size(), 3u);
    EXPECT_EQ(r.light.wavelengths[0], static_cast<double>(0.65f));
    EXPECT_EQ(r.light.wavelengths[1], static_cast<double>(0.51f));
    EXPECT_EQ(r.light.wavelengths[2], static_cast<double>(0.44f));
    EXPECT_TRUE(r.light.spectrum.components);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(r.sphere.index[k], (engine::ComplexIndex{1.33, 0.001}));
        EXPECT_EQ(r.sphere.medium[k], 1.0003);
        EXPECT_EQ(r.light.spectrum.weights[k], 1);
    }
    EXPECT_TRUE(engine::covers(r));

    // Against index: the radius box the first index (single precision), the angle box the drop.
    const engine::RequestOf index =
        engine::requestOf(leeSettings("Lee diagram: refractive index", "RGB"), {});
    ASSERT_TRUE(index.request) << index.reason;
    const RunRequest& i = *index.request;
    EXPECT_EQ(i.lee, (engine::LeeSteps{10, 40, 8}));
    EXPECT_EQ(i.sphere.radius, 25);
    EXPECT_EQ(i.sphere.index[1], (engine::ComplexIndex{10, 0.001}));
    EXPECT_EQ(i.sphere.medium[1], 1.0003);

    // A count of 12: twelve wavelengths, the colour sums in three rows.
    settings::Settings twelve = leeSettings("Lee diagram: radius", "12");
    twelve.window.rmax = "10.5";
    twelve.window.rstep = "2.5";
    const engine::RequestOf t = engine::requestOf(twelve, {});
    ASSERT_TRUE(t.request) << t.reason;
    EXPECT_EQ(t.request->light.wavelengths.size(), 12u);
    EXPECT_FALSE(t.request->light.spectrum.components);
    EXPECT_EQ(t.request->lee, (engine::LeeSteps{10, 10.5, 2.5}));

    // One wavelength: the wavelength box's light alone, monochromatic.
    const engine::RequestOf one = engine::requestOf(leeSettings("Lee diagram: radius", "1"), {});
    ASSERT_TRUE(one.request) << one.reason;
    EXPECT_EQ(one.request->light.wavelengths, std::vector<double>{0.65});
    EXPECT_FALSE(one.request->light.white());
    EXPECT_EQ(one.request->sphere.index, (std::vector<engine::ComplexIndex>{{1.33, 0.001}}));
    EXPECT_EQ(one.request->sphere.medium, std::vector<double>{1.0003});
    EXPECT_TRUE(engine::covers(*one.request));

    // "High" counts more wavelengths for larger drops: 10 to 4000 um cross a count's change.
    settings::Settings high = leeSettings("Lee diagram: radius", "High");
    high.window.rmax = "4000";
    const engine::RequestOf changing = engine::requestOf(high, {});
    EXPECT_FALSE(changing.request);
    EXPECT_EQ(changing.setting, "wavelengths");
}

// ---- The diagram in the light of one wavelength.

// Each cell of a diagram in the light of one wavelength is the intensity of the column's drop at
// that wavelength alone (the angle graph's run of it), over k^2 where asked, in the wavelength's
// own colour (600 nm: red 1, green (645 - 600) 0.015384, blue 0 of the hue table), in the diagram's
// single precision; against radius and against index.
TEST(LeeRoadOneWavelength, EachCellIsTheDropsIntensityInItsHue)
{
    for (const bool againstIndex : {false, true})
        for (const bool inverse : {false, true}) {
            RunRequest r = leeRequest({0.6}, true, 2, 6, 4, {1.33, 0.001});
            r.light.spectrum = {};
            r.curves.inverseWavelength = inverse;
            r.sphere.medium = {1.0003};
            if (againstIndex) {
                r.graph = kinds::Graph::LeeRefractiveIndex;
                r.lee = {1.31, 1.35, 4};
                r.sphere.radius = 3;
            }
            ASSERT_TRUE(engine::covers(r));
            const RunResult res = engine::run(r);
            ASSERT_EQ(res.outcome, Outcome::Complete) << res.reason;
            EXPECT_EQ(res.request, r);
            const engine::LeeDiagram& d = res.lee;
            ASSERT_EQ(d.columns, 5);
            for (std::int32_t c = 0; c < d.columns; ++c) {
                RunRequest alone = r;
                alone.graph = kinds::Graph::IntensityAngle;
                alone.lee = {};
                if (againstIndex)
                    alone.sphere.index[0].n = d.values[static_cast<std::size_t>(c)];
                else
                    alone.sphere.radius = d.values[static_cast<std::size_t>(c)];
                const RunResult drop = engine::run(alone);
                ASSERT_EQ(drop.outcome, Outcome::Complete) << drop.reason;
                const double k2 = drop.angles.mediumWaveNumberSq;
                for (std::int32_t a = d.firstAngle; a <= d.lastAngle; a += 3)
                    for (const auto& [table, intensity] :
                         {std::pair{&d.perp, &drop.angles.perp}, {&d.para, &drop.angles.para}}) {
                        const float* cell = &(*table)[d.at(c, a)];
                        const double want = (*intensity)[static_cast<std::size_t>(a)] / k2;
                        ASSERT_NEAR(cell[0], want, 1e-6 * want) << againstIndex << " column " << c << " angle " << a;
                        ASSERT_NEAR(cell[1], want * 45 * 0.015384, 1e-6 * want) << c << " " << a;
                        ASSERT_EQ(cell[2], 0.0f);
                    }
            }
        }
}

// A one-row spectrum (only a script can ask for one) is the light of its wavelength alone: the
// diagram is the monochromatic one, bit for bit, whatever share of the power and colour weights
// the row holds; the result keeps the request as asked.
TEST(LeeRoadOneWavelength, ASpectrumOfOneRowIsTheWavelengthsOwnLight)
{
    for (const kinds::Graph graph : {kinds::Graph::LeeRadius, kinds::Graph::LeeRefractiveIndex}) {
        RunRequest mono = leeRequest({0.6}, true, 2, 6, 4, {1.33, 0.001});
        mono.light.spectrum = {};
        mono.curves.inverseWavelength = true;
        mono.graph = graph;
        if (graph == kinds::Graph::LeeRefractiveIndex) {
            mono.lee = {1.31, 1.35, 4};
            mono.sphere.radius = 3;
        }
        const RunResult own = engine::run(mono);
        ASSERT_EQ(own.outcome, Outcome::Complete) << own.reason;
        for (const bool components : {false, true}) {
            RunRequest row = mono;
            row.light.spectrum.weights = {0.3};
            row.light.spectrum.red = {0.2};
            row.light.spectrum.green = {0.9};
            row.light.spectrum.blue = {0.05};
            row.light.spectrum.components = components;
            ASSERT_TRUE(engine::covers(row)) << components;
            const RunResult res = engine::run(row);
            ASSERT_EQ(res.outcome, Outcome::Complete) << res.reason;
            EXPECT_EQ(res.request, row);
            EXPECT_EQ(res.lee, own.lee) << static_cast<int>(graph) << " components " << components;
            EXPECT_EQ(res.angles.s1, own.angles.s1);
        }
    }
}

// ---- The Heiligenschein (a drop before a sloped reflecting surface).

RunRequest heiligenscheinOf(RunRequest r, models::Reflection reflection)
{
    r.method = kinds::Method::Heiligenschein;
    r.heiligenschein.gap = 2.5;
    r.heiligenschein.slope = 40;
    r.heiligenschein.reflection = reflection;
    r.heiligenschein.intervals = 240;
    r.heiligenschein.beamWidth = 15;
    return r;
}

// Each column is the white light of its drop alone, bit for bit (against radius), and each row the
// angle graph's run of the column's drop at that wavelength alone (against radius and index): the
// specular zones and a diffuse type.
TEST(LeeRoadHeiligenschein, EachColumnIsItsDropsWhiteLight)
{
    for (const models::Reflection type : {models::Reflection::Specular, models::Reflection::SemiIsotropic}) {
        const RunRequest lee = heiligenscheinOf(leeOver(kinds::Graph::LeeRadius), type);
        ASSERT_TRUE(engine::covers(lee));
        const RunResult res = engine::run(lee);
        ASSERT_EQ(res.outcome, Outcome::Complete) << res.reason;
        ASSERT_EQ(res.lee.columns, 3);
        for (std::size_t c = 0; c < 3; ++c)
            expectColumnIsWhiteLight(lee, res.lee, c);
        ASSERT_TRUE(res.heiligenschein);
        for (const kinds::Graph graph : kBothLees)
            expectRowsAreTheAngleGraphsRuns(heiligenscheinOf(leeOver(graph), type),
                                            "Heiligenschein " + std::to_string(static_cast<int>(graph)));
    }
}

// The same bits on 1 and 8 threads; Stop keeps the complete columns.
TEST(LeeRoadHeiligenschein, SameBitsOnAnyThreadCountAndStop)
{
    expectSameBitsAndStopKeepsColumns(
        heiligenscheinOf(leeRequest({0.42, 0.5, 0.58, 0.66}, false, 5, 30, 7), models::Reflection::Gaussian));
}

} // namespace
