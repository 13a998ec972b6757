// White light on the angle graphs: the rows against single-wavelength runs of the engine (one
// wavelength is the drop's own run; the sums are linear in the wavelengths' intensities), the
// colours against mpmath (tests/fixtures/colour/white_light.txt, tools/white_light_colour_reference.py),
// the same bits on any thread count, Stop and refusals; and the light of a settings value.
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
#include "scan_request.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "settings/coated_values.h"
#include "settings/kinds_rows.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;

// A sphere in vacuum under light of the given wavelengths and powers, each with the colour
// weights of its hue, on a grid of one degree.
RunRequest whiteRequest(const std::vector<double>& lambdas, const std::vector<double>& powers, bool components,
                        engine::ComplexIndex index = {1.33, 0}, double radius = 3)
{
    RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = kinds::Method::Mie;
    r.sphere.radius = radius;
    r.angles = {0, 180, 1};
    r.light.wavelengths = lambdas;
    r.light.spectrum.components = components;
    for (std::size_t k = 0; k < lambdas.size(); ++k) {
        r.sphere.index.push_back(index);
        r.sphere.medium.push_back(1);
        const colour::WavelengthColour c = colour::wavelengthColourOf(lambdas[k]);
        r.light.spectrum.weights.push_back(powers[k]);
        r.light.spectrum.red.push_back(c.weights.red);
        r.light.spectrum.green.push_back(c.weights.green);
        r.light.spectrum.blue.push_back(c.weights.blue);
    }
    return r;
}

// The same sphere in the monochromatic light of wavelength k alone.
RunRequest oneOf(const RunRequest& white, std::size_t k)
{
    RunRequest r = white;
    r.light.wavelengths = {white.light.wavelengths[k]};
    r.sphere.index = {white.sphere.index[k]};
    r.sphere.medium = {white.sphere.medium[k]};
    r.light.spectrum = {};
    return r;
}

double near(double expected) { return 1e-12 * std::abs(expected) + 1e-300; }

TEST(WhiteLight, OneWavelengthIsTheDropsOwnRun)
{
    for (const bool inverse : {false, true}) {
        RunRequest white = whiteRequest({0.55}, {1}, true, {1.5, 0.01});
        white.curves.inverseWavelength = inverse;
        const RunResult w = engine::run(white);
        const RunResult one = engine::run(oneOf(white, 0));
        ASSERT_EQ(w.outcome, Outcome::Complete) << w.reason;
        ASSERT_EQ(one.outcome, Outcome::Complete) << one.reason;
        ASSERT_TRUE(w.whiteLight);
        const engine::WhiteLight& t = *w.whiteLight;
        const double k2 = one.angles.mediumWaveNumberSq;
        for (std::int32_t j = 1; j <= 181; ++j) {
            const double perp = one.angles.perp[j] / k2, para = one.angles.para[j] / k2;
            EXPECT_NEAR(t.at(t.perp, 1, j), perp, near(perp)) << j;
            EXPECT_NEAR(t.at(t.para, 1, j), para, near(para)) << j;
            EXPECT_EQ(t.at(t.perp, 0, j), t.at(t.perp, 1, j));
            // One wavelength has no hue: each component is its intensity.
            EXPECT_EQ(t.colourPerp[j].red, t.at(t.perp, 1, j));
            EXPECT_EQ(t.colourPerp[j].blue, t.at(t.perp, 1, j));
        }
        EXPECT_EQ(w.curves.at(0).y, std::vector<double>(t.perp.begin() + t.columns + 1,
                                                        t.perp.begin() + t.columns + 182));
        EXPECT_EQ(w.efficiencies, one.efficiencies);
    }
}

TEST(WhiteLight, TheSumsAreTheWeightedSumsOfSingleWavelengthRuns)
{
    const std::vector<double> lambdas{0.41, 0.47, 0.53, 0.6, 0.68};
    const std::vector<double> powers{0.3, 1, 0.7, 0.2, 0.9};
    for (const bool components : {true, false}) {
        RunRequest white = whiteRequest(lambdas, powers, components, {1.33, 0.002}, 2.5);
        white.curves.inverseWavelength = true;
        const RunResult w = engine::run(white);
        ASSERT_EQ(w.outcome, Outcome::Complete) << w.reason;
        const engine::WhiteLight& t = *w.whiteLight;
        std::vector<RunResult> single;
        for (std::size_t k = 0; k < lambdas.size(); ++k)
            single.push_back(engine::run(oneOf(white, k)));
        const double n = static_cast<double>(lambdas.size());
        for (std::int32_t j = 1; j <= 181; j += 4) {
            double total = 0;
            colour::Rgb colour;
            for (std::size_t k = 0; k < lambdas.size(); ++k) {
                const double i = powers[k] * single[k].angles.perp[j] / single[k].angles.mediumWaveNumberSq;
                const double share = components ? i : i / n;
                const colour::Rgb c{white.light.spectrum.red[k], white.light.spectrum.green[k],
                                    white.light.spectrum.blue[k]};
                colour.red += c.red * share;
                colour.green += c.green * share;
                colour.blue += c.blue * share;
                total += components ? share : (c.red + c.green + c.blue) * share;
                if (components)
                    EXPECT_NEAR(t.at(t.perp, static_cast<std::int32_t>(k) + 1, j), share, near(share));
            }
            EXPECT_NEAR(t.at(t.perp, 0, j), total, near(total)) << j;
            EXPECT_NEAR(t.colourPerp[j].red, colour.red, near(colour.red)) << j;
            EXPECT_NEAR(t.colourPerp[j].green, colour.green, near(colour.green)) << j;
            EXPECT_NEAR(t.colourPerp[j].blue, colour.blue, near(colour.blue)) << j;
        }
    }
}

struct ReferenceLight {
    std::vector<double> lambdas;
    std::map<std::int32_t, std::vector<double>> colours;  // by angle index: perp r g b, para r g b
};

std::map<std::string, ReferenceLight> readReference()
{
    std::map<std::string, ReferenceLight> out;
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/colour/white_light.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::string first;
        s >> first;
        if (first == "lambda") {
            std::string name;
            double lambda = 0;
            s >> name >> lambda;
            out[name].lambdas.push_back(lambda);
            continue;
        }
        std::int32_t j = 0;
        double degrees = 0;
        s >> j >> degrees;
        std::vector<double> v(6);
        for (double& c : v)
            s >> c;
        out[first].colours[j] = v;
    }
    return out;
}

TEST(WhiteLight, ColoursAgreeWithTheReference)
{
    const std::map<std::string, ReferenceLight> ref = readReference();
    ASSERT_EQ(ref.size(), 2u);
    for (const auto& [name, light] : ref) {
        const bool band = name == "band";
        RunRequest r = whiteRequest(light.lambdas, std::vector<double>(light.lambdas.size(), 1.0), !band);
        r.curves.inverseWavelength = band;
        const RunResult w = engine::run(r);
        ASSERT_EQ(w.outcome, Outcome::Complete) << w.reason;
        const engine::WhiteLight& t = *w.whiteLight;
        ASSERT_FALSE(light.colours.empty());
        for (const auto& [j, v] : light.colours) {
            const colour::Rgb p = t.colourPerp[j], q = t.colourPara[j];
            const double got[6] = {p.red, p.green, p.blue, q.red, q.green, q.blue};
            const double scale = *std::max_element(v.begin(), v.end());
            for (int c = 0; c < 6; ++c)
                EXPECT_NEAR(got[c], v[c], 1e-9 * scale) << name << " J=" << j << " component " << c;
        }
    }
}

// The request's rows, colours and curves the same bits on 1 and on 4 threads.
void expectSameBitsOnOneAndFourThreads(RunRequest r, std::int32_t threads = 4)
{
    r.threads = 1;
    const RunResult one = engine::run(r);
    r.threads = threads;
    const RunResult four = engine::run(r);
    ASSERT_EQ(one.outcome, Outcome::Complete) << one.reason;
    ASSERT_EQ(four.outcome, Outcome::Complete) << four.reason;
    EXPECT_EQ(one.whiteLight->perp, four.whiteLight->perp);
    EXPECT_EQ(one.whiteLight->para, four.whiteLight->para);
    EXPECT_EQ(one.whiteLight->colourPerp, four.whiteLight->colourPerp);
    EXPECT_EQ(one.whiteLight->colourPara, four.whiteLight->colourPara);
    EXPECT_EQ(one.curves, four.curves);
}

TEST(WhiteLight, SameBitsOnAnyThreadCount)
{
    std::vector<double> lambdas;
    for (int k = 0; k < 24; ++k)
        lambdas.push_back(0.39 + 0.013 * k);
    RunRequest r = whiteRequest(lambdas, std::vector<double>(lambdas.size(), 0.8), false, {1.33, 0}, 20);
    r.light.sunDisc = true;
    r.angles = {120, 160, 0.05};
    expectSameBitsOnOneAndFourThreads(r);
}

TEST(WhiteLight, StopAndRefusals)
{
    const RunRequest r = whiteRequest({0.45, 0.55, 0.65}, {1, 1, 1}, true);
    StopAfter stop(0);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_FALSE(stopped.whiteLight);

    RunRequest huge = whiteRequest({0.45, 0.55}, {1, 1}, true, {1.33, 0}, 1e6);
    const RunResult big = engine::run(huge);
    EXPECT_EQ(big.outcome, Outcome::Refused);
    EXPECT_EQ(big.setting, "radius");

    // Every wavelength needs its power and colour; a row each holds at most 7 wavelengths.
    RunRequest missing = r;
    missing.light.spectrum.red.pop_back();
    EXPECT_FALSE(engine::covers(missing));
    RunRequest rows = whiteRequest(std::vector<double>(8, 0.5), std::vector<double>(8, 1.0), true);
    EXPECT_FALSE(engine::covers(rows));
    // The Debye series compared with another method is computed too (below), a wavelength at a time.
    RunRequest debye = debyeOf(r, 2, 2);
    debye.debye.comparison = engine::DebyeComparison::Mie;
    EXPECT_TRUE(engine::covers(debye));
    EXPECT_EQ(engine::run(debye).outcome, Outcome::Complete);
}

// ---- White light by the Debye series' ray orders.

// Every ray order of an absorbing drop (those past 120 carry nothing the doubles hold) is the whole
// Mie series: white light by the two series agrees, row by row and in colour. The two series part at
// about 1e-9 of the forward amplitude, some 1e-5 of the intensity at backward angles.
TEST(WhiteLightDebye, EveryOrderIsTheMieSeriesWhiteLight)
{
    for (const bool components : {true, false}) {
        RunRequest mie = whiteRequest({0.42, 0.5, 0.58, 0.66}, {0.6, 1, 0.8, 0.4}, components, {1.33, 0.05}, 2);
        mie.curves.inverseWavelength = true;
        const RunResult a = engine::run(mie);
        const RunResult b = engine::run(debyeOf(mie, 0, 120));
        ASSERT_EQ(a.outcome, Outcome::Complete) << a.reason;
        ASSERT_EQ(b.outcome, Outcome::Complete) << b.reason;
        const engine::WhiteLight& w = *a.whiteLight;
        const engine::WhiteLight& d = *b.whiteLight;
        // The rows the light fills: a row per wavelength, or the red, green and blue sums.
        const std::int32_t rows = components ? 4 : 3;
        for (std::int32_t j = 1; j <= 181; j += 2) {
            for (std::int32_t row = 0; row <= rows; ++row) {
                EXPECT_NEAR(d.at(d.perp, row, j) / w.at(w.perp, row, j), 1, 2e-5) << components << " row " << row << " " << j;
                EXPECT_NEAR(d.at(d.para, row, j) / w.at(w.para, row, j), 1, 2e-5) << components << " row " << row << " " << j;
            }
            EXPECT_NEAR(d.colourPara[j].green / w.colourPara[j].green, 1, 2e-5) << j;
        }
        // The last wavelength's amplitudes are the Debye series' own.
        ASSERT_TRUE(b.debyeSeries);
        EXPECT_NEAR(std::abs(b.angles.s1[140] / a.angles.s1[140]), 1, 2e-5);
    }
}

// One order at a time: each wavelength's row is the angle graph's run of that order at that
// wavelength alone, times its power over k^2; the totals their sum. A clear drop's efficiencies
// come from the last wavelength's forward amplitude, as the angle graph's.
TEST(WhiteLightDebye, EachRowIsTheSingleWavelengthRunOfTheOrders)
{
    const std::vector<double> lambdas{0.45, 0.55, 0.65};
    const std::vector<double> powers{0.5, 1, 0.75};
    for (const auto& [first, last] : {std::pair{2, 2}, {0, 3}}) {
        RunRequest white = debyeOf(whiteRequest(lambdas, powers, true, {1.333, 0}, 4), first, last);
        white.curves.inverseWavelength = true;
        const RunResult w = engine::run(white);
        ASSERT_EQ(w.outcome, Outcome::Complete) << w.reason;
        const engine::WhiteLight& t = *w.whiteLight;
        std::vector<RunResult> single;
        for (std::size_t k = 0; k < lambdas.size(); ++k) {
            single.push_back(engine::run(oneOf(white, k)));
            ASSERT_EQ(single.back().outcome, Outcome::Complete) << single.back().reason;
        }
        for (std::int32_t j = 1; j <= 181; j += 3) {
            double total = 0;
            for (std::size_t k = 0; k < lambdas.size(); ++k) {
                const double i = powers[k] * single[k].angles.perp[j] / single[k].angles.mediumWaveNumberSq;
                EXPECT_NEAR(t.at(t.perp, static_cast<std::int32_t>(k) + 1, j), i, near(i)) << first << " " << j;
                total += i;
            }
            EXPECT_NEAR(t.at(t.perp, 0, j), total, near(total)) << first << " " << j;
        }
        EXPECT_EQ(w.efficiencies, single.back().efficiencies);
        EXPECT_EQ(w.angles.s1, single.back().angles.s1);
    }
}

TEST(WhiteLightDebye, SameBitsOnAnyThreadCountStopAndRefusals)
{
    RunRequest r = debyeOf(whiteRequest({0.45, 0.5, 0.55, 0.6, 0.65}, {1, 1, 1, 1, 1}, false, {1.33, 0}, 10), 1, 3);
    r.light.sunDisc = true;
    expectSameBitsOnOneAndFourThreads(r);

    StopAfter stop(0);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_FALSE(stopped.whiteLight);

    // An absorbing drop's orders past the reflection are refused where the absorption is too strong.
    const RunResult dark = engine::run(debyeOf(whiteRequest({0.5, 0.6}, {1, 1}, true, {1.5, 1}, 200), 1, 2));
    EXPECT_EQ(dark.outcome, Outcome::Refused);
    EXPECT_EQ(dark.setting, "rays");
    // No order chosen.
    RunRequest none = debyeOf(r, 0, 0);
    none.debye.orders.assign(none.debye.orders.size(), 0);
    none.debye.highestOrder = -1;
    EXPECT_EQ(engine::run(none).outcome, Outcome::Refused);
}

// ---- White light over a size distribution.

// The request over the samples (radius, weight), their weighted sums divided by `divisor`.
RunRequest overSamples(RunRequest r, const std::vector<std::pair<double, double>>& samples, double divisor = 1)
{
    r.distribution.samples.clear();
    for (const auto& [radius, weight] : samples)
        r.distribution.samples.push_back({radius, weight});
    r.distribution.divisor = divisor;
    return r;
}

// A distribution of one drop of weight 1 is that drop's white light; of two drops, the weighted
// sum of their white lights (each row, the totals, the colours), or their mean where the equal
// weights are divided by their count; by the Debye series' orders as by the Mie series.
TEST(WhiteLightDistribution, TheSumsAreTheWeightedSumsOfEachDropsWhiteLight)
{
    const std::vector<double> lambdas{0.44, 0.52, 0.61, 0.69};
    const std::vector<double> powers{0.7, 1, 0.9, 0.5};
    for (const bool components : {true, false})
        for (const bool debye : {false, true}) {
            RunRequest white = whiteRequest(lambdas, powers, components, {1.333, 0.001}, 3);
            white.curves.inverseWavelength = true;
            if (debye)
                white = debyeOf(white, 2, 3);
            const std::string what = std::string(components ? "rows" : "colour sums") + (debye ? ", Debye" : "");
            auto drop = [&](double radius) {
                RunRequest one = white;
                one.sphere.radius = radius;
                return engine::run(one);
            };
            const RunResult a = drop(2.5), b = drop(4);
            const RunResult single = engine::run(overSamples(white, {{2.5, 1}}));
            const RunResult pair = engine::run(overSamples(white, {{2.5, 0.3}, {4, 0.7}}));
            const RunResult mean = engine::run(overSamples(white, {{2.5, 1}, {4, 1}}, 2));
            // Weights over their sum, as a script gives them.
            const RunResult share = engine::run(overSamples(white, {{2.5, 3}, {4, 7}}, 10));
            for (const RunResult* run : {&a, &b, &single, &pair, &mean, &share})
                ASSERT_EQ(run->outcome, Outcome::Complete) << what << ": " << run->reason;
            const engine::WhiteLight &wa = *a.whiteLight, &wb = *b.whiteLight;
            const std::int32_t rows = components ? 4 : 3;
            for (std::int32_t j = 1; j <= 181; j += 3)
                for (std::int32_t row = 0; row <= rows; ++row) {
                    const double x = wa.at(wa.perp, row, j), y = wb.at(wb.para, row, j);
                    EXPECT_NEAR(single.whiteLight->at(single.whiteLight->perp, row, j), x, near(x)) << what << j;
                    const double p = 0.3 * x + 0.7 * wb.at(wb.perp, row, j);
                    EXPECT_NEAR(pair.whiteLight->at(pair.whiteLight->perp, row, j), p, near(p)) << what << j;
                    EXPECT_NEAR(share.whiteLight->at(share.whiteLight->perp, row, j), p, near(p)) << what << j;
                    const double q = (wa.at(wa.para, row, j) + y) / 2;
                    EXPECT_NEAR(mean.whiteLight->at(mean.whiteLight->para, row, j), q, near(q)) << what << j;
                }
            for (std::int32_t j = 1; j <= 181; j += 5) {
                const double c = 0.3 * wa.colourPerp[j].blue + 0.7 * wb.colourPerp[j].blue;
                EXPECT_NEAR(pair.whiteLight->colourPerp[j].blue, c, near(c)) << what << j;
            }
            // The last sample at the last wavelength is the result's own series.
            EXPECT_EQ(pair.angles.s1, b.angles.s1) << what;
            EXPECT_EQ(pair.series.sizeParameter, b.series.sizeParameter) << what;
        }
}

TEST(WhiteLightDistribution, SameBitsOnAnyThreadCountStopAndRefusals)
{
    RunRequest r = overSamples(whiteRequest({0.45, 0.55, 0.65}, {1, 0.8, 0.6}, false, {1.33, 0}, 10),
                               {{8, 0.2}, {9, 0.3}, {10, 0.3}, {11, 0.2}});
    r.light.sunDisc = true;
    expectSameBitsOnOneAndFourThreads(r);
    expectSameBitsOnOneAndFourThreads(debyeOf(r, 0, 2));

    StopAfter stop(0);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_FALSE(stopped.whiteLight);

    // A sample past the term limit, a sample of no size, weights divided by no positive number.
    const RunResult huge = engine::run(overSamples(r, {{10, 1}, {1e6, 1}}));
    EXPECT_EQ(huge.outcome, Outcome::Refused);
    EXPECT_EQ(huge.setting, "radius");
    const RunResult none = engine::run(overSamples(r, {{10, 1}, {0, 1}}));
    EXPECT_EQ(none.outcome, Outcome::Refused);
    EXPECT_EQ(none.setting, "distribution");
    const RunResult divisor = engine::run(overSamples(r, {{10, 1}, {12, 1}}, 0));
    EXPECT_EQ(divisor.outcome, Outcome::Refused);
    EXPECT_EQ(divisor.setting, "distribution");
}

// ---- The light of a settings value, written out by hand.

settings::Settings fixedSphere(const char* wavelengths)
{
    settings::Settings s;
    s.window.wavelengths = wavelengths;
    s.window.sphereIndex = settings::SphereIndex::Fixed;
    s.window.refractReal = "1.33";
    s.window.refractImag = "0";
    s.window.spectrum = settings::Spectrum::Flat;
    return s;
}

TEST(WhiteLightRequestOf, TheBoxAndTheSpectrumReachTheLight)
{
    // "RGB": 0.65, 0.51 and 0.44 um in single precision, red, green and blue (0.51 and 0.44 lie a
    // hair inside the ramps towards blue and red), a row each, the sphere's box index at each.
    engine::RequestOf rgb = engine::requestOf(fixedSphere("RGB"), {});
    ASSERT_TRUE(rgb.request) << rgb.reason;
    const engine::Light& l = rgb.request->light;
    EXPECT_EQ(l.wavelengths, (std::vector<double>{0.6499999761581421, 0.5099999904632568, 0.4399999976158142}));
    EXPECT_EQ(l.spectrum.weights, (std::vector<double>{1, 1, 1}));
    EXPECT_TRUE(l.spectrum.components);
    const double red[] = {1, 0, 1.25 * 0.016666 * (440 - 439.9999976158142)};
    const double green[] = {0, 1, 0};
    const double blue[] = {0, 0.05 * (510 - 509.9999904632568), 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(l.spectrum.red[k], red[k], 1e-12) << k;
        EXPECT_NEAR(l.spectrum.green[k], green[k], 1e-12) << k;
        EXPECT_NEAR(l.spectrum.blue[k], blue[k], 1e-12) << k;
    }
    EXPECT_EQ(rgb.request->sphere.index, (std::vector<engine::ComplexIndex>(3, {1.33, 0})));
    EXPECT_EQ(rgb.request->sphere.medium, (std::vector<double>(3, 1.0)));
    EXPECT_TRUE(engine::covers(*rgb.request));

    // "12" over the band 400 .. 600 nm of a black body at 5000 K: the centres of 12 parts, the
    // colour sums; Planck's law over its value at the Wien peak (0.5796 um).
    settings::Settings s = fixedSphere("12");
    s.band = {"400", "600"};
    s.window.spectrum = settings::Spectrum::BlackBody;
    s.blackBody.temperature = "5000";
    const engine::RequestOf band = engine::requestOf(s, {});
    ASSERT_TRUE(band.request) << band.reason;
    const engine::Light& b = band.request->light;
    ASSERT_EQ(b.wavelengths.size(), 12u);
    EXPECT_FALSE(b.spectrum.components);
    auto planck = [](double l) { return 1 / (std::pow(l, 5) * (std::exp(14398.261 / (5000 * l)) - 1)); };
    for (int k = 0; k < 12; ++k) {
        const double lambda = 0.4 + (k + 0.5) * 0.2 / 12;
        EXPECT_NEAR(b.wavelengths[k], lambda, 1e-7) << k;
        EXPECT_NEAR(b.spectrum.weights[k], planck(lambda) / planck(0.5796), 1e-6) << k;
    }

    // "Low" for a drop of 10 um: 1000 / 10 = 100 wavelengths.
    const engine::RequestOf low = engine::requestOf(fixedSphere("Low"), {});
    ASSERT_TRUE(low.request);
    EXPECT_EQ(low.request->light.wavelengths.size(), 100u);

    // One wavelength, and the graphs against a variable, keep the wavelength box's light.
    const engine::RequestOf one = engine::requestOf(fixedSphere("1"), {});
    ASSERT_TRUE(one.request);
    EXPECT_FALSE(one.request->light.white());
    EXPECT_EQ(one.request->light.wavelengths, std::vector<double>{0.65});
    settings::Settings scan = fixedSphere("RGB");
    scan.window.graph = kinds::rowOf(kinds::Graph::QRadius).text;
    const engine::RequestOf q = engine::requestOf(scan, {});
    ASSERT_TRUE(q.request) << q.reason;
    EXPECT_FALSE(q.request->light.white());

    // More wavelengths than the tables hold.
    const engine::RequestOf many = engine::requestOf(fixedSphere("2001"), {});
    EXPECT_FALSE(many.request);
    EXPECT_EQ(many.setting, "wavelengths");
}

} // namespace

// ---- White light by the ray and approximation methods.

namespace {

using kinds::Method;

struct RayLight {
    Method method;
    double radius, min, max, step;
    bool diffraction = false;  // the ray sums' diffraction term, or for Diffraction its partial waves
};

// Every method the wavelength loop offers, each on angles where it has something to show.
const RayLight kRayMethods[] = {
    {Method::Rayleigh, 0.02, 0, 180, 1},         {Method::Diffraction, 5, 0, 30, 0.25},
    {Method::Diffraction, 5, 0, 30, 0.25, true}, {Method::Descartes, 50, 120, 160, 0.5},
    {Method::Young, 50, 120, 160, 0.25},         {Method::YoungMod, 50, 120, 160, 0.25},
    {Method::YoungMod, 20, 0, 180, 0.5, true},   {Method::YoungAiry, 50, 120, 160, 0.25, true},
    {Method::Airy, 100, 130, 150, 0.1},          {Method::Huygens, 100, 135, 145, 0.5},
    {Method::SurfaceWave, 50, 150, 180, 0.5},
};

std::string nameOf(const RayLight& c)
{
    return std::string(kinds::rowOf(c.method).name) + (c.diffraction ? " (diffraction)" : "");
}

// `count` wavelengths from 0.39 um by `lambdaStep`, the index of a clear drop falling from 1.345 by
// `indexStep` at each.
std::pair<std::vector<double>, std::vector<engine::ComplexIndex>> dispersedLight(int count, double lambdaStep,
                                                                                 double indexStep)
{
    std::pair<std::vector<double>, std::vector<engine::ComplexIndex>> light;
    for (int k = 0; k < count; ++k) {
        light.first.push_back(0.39 + lambdaStep * k);
        light.second.push_back({1.345 - indexStep * k, 0});
    }
    return light;
}

// The drop of `c` under the light, each wavelength its own index; orders 1 to 3.
RunRequest rayWhite(const RayLight& c, const std::vector<double>& lambdas, const std::vector<double>& powers,
                    bool components, const std::vector<engine::ComplexIndex>& indices)
{
    RunRequest r = whiteRequest(lambdas, powers, components, indices.front(), c.radius);
    r.sphere.index = indices;
    r.method = c.method;
    r.angles = {c.min, c.max, c.step};
    setRayOrders(r, {1, 2, 3});
    r.rays.diffraction = c.diffraction && c.method != Method::Diffraction;
    if (c.method == Method::Diffraction && c.diffraction)
        r.rays.variant = engine::DiffractionKind::PartialWaves;
    r.rays.count = 400;
    r.curves.inverseWavelength = true;
    return r;
}

// Wavelength k's row of the white light against the run of that wavelength alone: its
// intensities times the power over k^2 (over the count of wavelengths in the colour sums).
void expectRowsOfSingleRuns(const RunRequest& white, const RunResult& w, const std::string& what)
{
    ASSERT_EQ(w.outcome, Outcome::Complete) << what << ": " << w.reason;
    const engine::WhiteLight& t = *w.whiteLight;
    const auto n = static_cast<std::int32_t>(white.light.wavelengths.size());
    for (std::int32_t k = 0; k < n; ++k) {
        const RunResult one = engine::run(oneOf(white, static_cast<std::size_t>(k)));
        ASSERT_EQ(one.outcome, Outcome::Complete) << what << ": " << one.reason;
        const double weight = white.light.spectrum.weights[static_cast<std::size_t>(k)] / one.angles.mediumWaveNumberSq;
        for (std::int32_t j = w.angles.firstPoint; j <= w.angles.lastPoint; ++j) {
            const double perp = weight * one.angles.perp[j], para = weight * one.angles.para[j];
            ASSERT_NEAR(t.at(t.perp, k + 1, j), perp, near(perp)) << what << " wavelength " << k << " j=" << j;
            ASSERT_NEAR(t.at(t.para, k + 1, j), para, near(para)) << what << " wavelength " << k << " j=" << j;
        }
        if (k + 1 == n) {
            // The last wavelength's run is the result's own.
            EXPECT_EQ(w.angles.s1, one.angles.s1) << what;
            EXPECT_EQ(w.angles.s2, one.angles.s2) << what;
            EXPECT_EQ(w.efficiencies, one.efficiencies) << what;
            EXPECT_EQ(w.series.efficiencies, one.series.efficiencies) << what;
            ASSERT_EQ(w.huygensRays.has_value(), one.huygensRays.has_value()) << what;
            if (w.huygensRays)
                EXPECT_EQ(w.huygensRays->deviation, one.huygensRays->deviation) << what;
        }
    }
}

} // namespace

// White light of one wavelength at weight 1 is the drop's own run by every method; of three
// wavelengths, each of its own index, each row that wavelength's run alone.
TEST(WhiteLightRays, EachRowIsTheSingleWavelengthRunOfTheMethod)
{
    for (const RayLight& c : kRayMethods) {
        const RunRequest one = rayWhite(c, {0.55}, {1}, true, {{1.333, 0}});
        const RunResult w = engine::run(one);
        expectRowsOfSingleRuns(one, w, nameOf(c) + ", one wavelength");
        const engine::WhiteLight& t = *w.whiteLight;
        for (std::int32_t j = w.angles.firstPoint; j <= w.angles.lastPoint; ++j)
            EXPECT_EQ(t.at(t.perp, 0, j), t.at(t.perp, 1, j)) << nameOf(c);
        const RunRequest three =
            rayWhite(c, {0.45, 0.55, 0.65}, {0.4, 1, 0.7}, true, {{1.343, 0}, {1.336, 0}, {1.331, 0}});
        expectRowsOfSingleRuns(three, engine::run(three), nameOf(c) + ", three wavelengths");
    }
}

// Descartes' rays of the primary bow (p = 2) at each wavelength: nothing on the dark side of the
// bow, the most light at the first angle of the grid past the angle of least deviation, which
// for an index m is 180 + 2 i - 4 r degrees with cos^2 i = (m^2 - 1) / 3 and sin i = m sin r.
TEST(WhiteLightRays, DescartesRainbowsStandAtTheirClosedFormAngles)
{
    const std::vector<double> lambdas{0.42, 0.48, 0.55, 0.6, 0.68};
    const std::vector<engine::ComplexIndex> indices{{1.3435, 0}, {1.3390, 0}, {1.3355, 0}, {1.3335, 0}, {1.3310, 0}};
    RayLight c{Method::Descartes, 100, 130, 145, 0.01};
    RunRequest r = rayWhite(c, lambdas, std::vector<double>(5, 1), true, indices);
    setRayOrders(r, {2});
    const RunResult w = engine::run(r);
    ASSERT_EQ(w.outcome, Outcome::Complete) << w.reason;
    const engine::WhiteLight& t = *w.whiteLight;
    for (std::int32_t k = 0; k < 5; ++k) {
        const double m = indices[static_cast<std::size_t>(k)].n;
        const double i = std::acos(std::sqrt((m * m - 1) / 3));
        const double r2 = std::asin(std::sin(i) / m);
        const double bow = 180 + (2 * i - 4 * r2) * 180 / std::numbers::pi;
        // Angle index j stands at (j - 1) step degrees.
        const auto past = static_cast<std::int32_t>(std::ceil(bow / c.step)) + 1;
        std::int32_t brightest = 0;
        for (std::int32_t j = w.angles.firstPoint; j <= w.angles.lastPoint; ++j) {
            if (j < past)
                EXPECT_EQ(t.at(t.perp, k + 1, j), 0) << "wavelength " << k << " j=" << j;
            if (brightest == 0 || t.at(t.perp, k + 1, j) > t.at(t.perp, k + 1, brightest))
                brightest = j;
        }
        EXPECT_EQ(brightest, past) << "wavelength " << k << ", bow at " << bow << " degrees";
    }
}

// A distribution of one drop of weight 1 is the drop's white light; of two, the weighted sum of
// each drop's white light.
TEST(WhiteLightRays, DistributionsAreTheWeightedSumsOfEachDropsWhiteLight)
{
    const std::vector<double> lambdas{0.44, 0.55, 0.66};
    const std::vector<engine::ComplexIndex> indices{{1.34, 0}, {1.335, 0}, {1.332, 0}};
    for (const RayLight& c : kRayMethods) {
        const RunRequest drop = rayWhite(c, lambdas, {0.7, 1, 0.9}, true, indices);
        const RunResult alone = engine::run(drop);
        const RunResult one = engine::run(overSamples(drop, {{c.radius, 1}}));
        ASSERT_EQ(one.outcome, Outcome::Complete) << nameOf(c) << ": " << one.reason;
        ASSERT_EQ(alone.outcome, Outcome::Complete) << nameOf(c) << ": " << alone.reason;
        RunRequest other = drop;
        other.sphere.radius = 0.8 * c.radius;
        const RunResult second = engine::run(other);
        const RunResult two = engine::run(overSamples(drop, {{c.radius, 0.25}, {0.8 * c.radius, 0.5}}));
        ASSERT_EQ(two.outcome, Outcome::Complete) << nameOf(c) << ": " << two.reason;
        const engine::WhiteLight &a = *alone.whiteLight, &b = *second.whiteLight, &o = *one.whiteLight,
                                 &s = *two.whiteLight;
        for (std::int32_t row = 0; row <= 3; ++row)
            for (std::int32_t j = alone.angles.firstPoint; j <= alone.angles.lastPoint; ++j) {
                const double first = a.at(a.perp, row, j);
                ASSERT_NEAR(o.at(o.perp, row, j), first, near(first)) << nameOf(c) << " row " << row << " j=" << j;
                const double sum = 0.25 * first + 0.5 * b.at(b.perp, row, j);
                ASSERT_NEAR(s.at(s.perp, row, j), sum, near(sum)) << nameOf(c) << " row " << row << " j=" << j;
            }
        EXPECT_EQ(two.angles.s1, second.angles.s1) << nameOf(c);
    }
}

TEST(WhiteLightRays, SameBitsOnAnyThreadCountStopAndRefusals)
{
    const auto [lambdas, indices] = dispersedLight(16, 0.02, 0.001);
    RunRequest r = rayWhite({Method::YoungMod, 20, 125, 150, 0.05, true}, lambdas,
                            std::vector<double>(lambdas.size(), 0.8), false, indices);
    r.light.sunDisc = true;
    expectSameBitsOnOneAndFourThreads(r);
    expectSameBitsOnOneAndFourThreads(overSamples(r, {{15, 1}, {20, 1}, {25, 1}}, 3));

    StopAfter stop(0);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_FALSE(stopped.whiteLight);

    // Airy theory takes a real index: a complex one at any wavelength refuses the run.
    RunRequest airy = rayWhite({Method::Airy, 100, 130, 150, 0.1}, {0.45, 0.55, 0.65}, {1, 1, 1}, true,
                               {{1.34, 0}, {1.335, 0.001}, {1.33, 0}});
    const RunResult complex = engine::run(airy);
    EXPECT_EQ(complex.outcome, Outcome::Refused);
    EXPECT_EQ(complex.setting, "refractImag");
    EXPECT_EQ(complex.reason, "Airy theory takes a real refractive index.");

    // The aperture and the glory have no routine in the wavelength loop: the window's refusal.
    for (const Method m : {Method::Aperture, Method::VanDeHulst}) {
        RunRequest none = r;
        none.method = m;
        EXPECT_TRUE(engine::covers(none)) << kinds::rowOf(m).name;
        const RunResult refusal = engine::run(none);
        EXPECT_EQ(refusal.outcome, Outcome::Refused) << kinds::rowOf(m).name;
        EXPECT_EQ(refusal.reason, std::string(kinds::rowOf(m).name) +
                                      " calculations are not available for white light or Lee diagrams.");
        EXPECT_EQ(refusal.setting, "method") << kinds::rowOf(m).name;
    }
}

// The surface waves under the central beam: each wavelength's row is the angle road's run of that
// wavelength alone (Young mod's ray sums with their conjugates, the surface waves added), of one
// drop and over a distribution; the same bits on any thread count.
TEST(WhiteLightRays, SurfaceWavesUnderTheCentralBeamAreEachWavelengthsRun)
{
    RunRequest central = rayWhite({Method::SurfaceWave, 50, 150, 180, 0.5}, {0.45, 0.55, 0.65}, {0.4, 1, 0.7}, true,
                                  {{1.343, 0}, {1.336, 0}, {1.331, 0}});
    central.rays.conjugate = true;
    ASSERT_TRUE(engine::covers(central));
    const RunResult w = engine::run(central);
    expectRowsOfSingleRuns(central, w, "surface waves under the central beam");
    RunRequest plain = central;
    plain.rays.conjugate = false;
    // The ray sums are there: the rows are not the surface waves' alone.
    const RunResult alone = engine::run(plain);
    ASSERT_EQ(alone.outcome, Outcome::Complete) << alone.reason;
    EXPECT_NE(w.whiteLight->perp, alone.whiteLight->perp);
    expectSameBitsOnOneAndFourThreads(central);
    expectSameBitsOnOneAndFourThreads(overSamples(central, {{40, 1}, {50, 1}, {60, 1}}, 3));
}

// A ray method chosen with white light reaches the request with its ray orders and the light.
TEST(WhiteLightRequestOf, RayMethodsTakeTheirOrdersUnderTheLight)
{
    settings::Settings s = fixedSphere("RGB");
    s.window.method = "Descartes";
    s.window.rays = "2";
    const engine::RequestOf made = engine::requestOf(s, {});
    ASSERT_TRUE(made.request) << made.reason;
    const RunRequest& r = *made.request;
    EXPECT_EQ(r.method, Method::Descartes);
    ASSERT_GT(r.rays.orders.size(), 3u);
    EXPECT_EQ(r.rays.orders[2], 1);
    EXPECT_EQ(r.rays.orders[1], 0);
    EXPECT_EQ(r.rays.orders[3], 0);
    EXPECT_EQ(r.light.wavelengths.size(), 3u);
    EXPECT_EQ(r.sphere.index, (std::vector<engine::ComplexIndex>(3, {1.33, 0})));
    EXPECT_TRUE(engine::covers(r));
    s.window.method = "Aperture";
    const engine::RequestOf aperture = engine::requestOf(s, {});
    ASSERT_TRUE(aperture.request) << aperture.reason;
    EXPECT_EQ(engine::run(*aperture.request).reason,
              "Aperture calculations are not available for white light or Lee diagrams.");
}

// ---- White light by the Debye series' orders compared with the Mie series or geometrical optics.

namespace {

// The drop of white light's Debye series compared with the Mie series (the orders first .. last).
RunRequest comparedWithMie(RunRequest white, int first, int last)
{
    RunRequest r = debyeOf(std::move(white), first, last);
    r.debye.comparison = engine::DebyeComparison::Mie;
    r.curves.inverseWavelength = true;
    return r;
}

} // namespace

// Each wavelength's row is the angle graph's comparison at that wavelength alone (the reference
// minus the orders), by either reference; the last wavelength's run, both its halves, the result's.
TEST(WhiteLightDebyeCompared, EachRowIsTheSingleWavelengthComparison)
{
    const std::vector<double> lambdas{0.45, 0.55, 0.65};
    const std::vector<double> powers{0.5, 1, 0.75};
    const RunRequest mie = comparedWithMie(whiteRequest(lambdas, powers, true, {1.333, 0}, 4), 2, 2);
    const RunRequest go = comparedWithRaysOf(mie);
    for (const auto& [what, white] : {std::pair{"Mie - Debye", mie}, {"GO-Debye", go}}) {
        ASSERT_TRUE(engine::covers(white)) << what;
        const RunResult w = engine::run(white);
        expectRowsOfSingleRuns(white, w, what);
        const RunResult last = engine::run(oneOf(white, lambdas.size() - 1));
        ASSERT_TRUE(w.debyeOrders && w.debyeReference && last.debyeOrders) << what;
        EXPECT_EQ(w.debyeOrders->angles.s1, last.debyeOrders->angles.s1) << what;
        EXPECT_EQ(w.debyeReference->angles.s2, last.debyeReference->angles.s2) << what;
        EXPECT_EQ(w.series.sizeParameter, last.series.sizeParameter) << what;
        EXPECT_EQ(w.series.termCount, last.series.termCount) << what;
        EXPECT_EQ(w.series.lastTerm, last.series.lastTerm) << what;
        EXPECT_EQ(w.debyeSeries.has_value(), last.debyeSeries.has_value()) << what;
    }
}

// The white light of the orders less their rays `r` keeps the last run's orders and rays, those of
// `last` (the last wavelength's run alone, or its last sample's), and its rows are not those of the
// orders alone.
void expectTheLastRunsAndNotTheOrdersOwn(const RunRequest& r, const RunResult& w, const RunResult& last)
{
    ASSERT_TRUE(w.debyeOrders && w.debyeReference && last.debyeOrders && last.debyeReference);
    EXPECT_EQ(w.debyeOrders->angles.s1, last.debyeOrders->angles.s1);
    EXPECT_EQ(w.debyeReference->angles.s2, last.debyeReference->angles.s2);
    RunRequest alone = r;
    alone.debye.subtractGeometricOptics = false;
    const RunResult orders = engine::run(alone);
    ASSERT_EQ(orders.outcome, Outcome::Complete) << orders.reason;
    EXPECT_NE(w.whiteLight->perp, orders.whiteLight->perp);
    EXPECT_NE(w.whiteLight->para, orders.whiteLight->para);
}

// The orders less their rays: each wavelength's row is the angle graph's subtraction at that
// wavelength alone, the last wavelength's orders and rays the result's; the rows are not the
// orders' own; the same bits on any thread count.
TEST(WhiteLightDebyeCompared, TheOrdersLessTheirRaysAreEachWavelengthsSubtraction)
{
    const std::vector<double> lambdas{0.45, 0.55, 0.65};
    RunRequest r = debyeOf(whiteRequest(lambdas, {0.5, 1, 0.75}, true, {1.333, 0}, 20), 2, 2);
    r.angles = {130, 160, 0.25};
    r.curves.inverseWavelength = true;
    r.debye.subtractGeometricOptics = true;
    ASSERT_TRUE(engine::covers(r));
    const RunResult w = engine::run(r);
    expectRowsOfSingleRuns(r, w, "less rays");
    expectTheLastRunsAndNotTheOrdersOwn(r, w, engine::run(oneOf(r, lambdas.size() - 1)));
    expectSameBitsOnOneAndFourThreads(r);
}

// The orders less their rays over a size distribution: each row is the sum, over the drops and
// with each drop's weight over the divisor, of the angle graph's subtraction of that drop at that
// wavelength alone, |S|^2 times the wavelength's power over k^2 (k = 2 pi / lambda in vacuum); the
// totals the rows' sum; the last sample's last wavelength the result's own run; the rows are not
// the orders' own; the same bits on 1 and 8 threads; Stop keeps nothing.
TEST(WhiteLightDebyeCompared, TheOrdersLessTheirRaysOverASizeDistributionAreEachDropsSubtraction)
{
    const std::vector<double> lambdas{0.45, 0.55, 0.65};
    const std::vector<double> powers{0.5, 1, 0.75};
    const std::vector<std::pair<double, double>> drops{{18, 1}, {20, 1.5}, {23, 0.5}};
    const double divisor = 3;
    RunRequest r = debyeOf(whiteRequest(lambdas, powers, true, {1.333, 0}, 20), 2, 2);
    r.angles = {130, 160, 0.25};
    r.curves.inverseWavelength = true;
    r.debye.subtractGeometricOptics = true;
    r = overSamples(r, drops, divisor);
    ASSERT_TRUE(engine::covers(r));
    const RunResult w = engine::run(r);
    ASSERT_EQ(w.outcome, Outcome::Complete) << w.reason;
    const engine::WhiteLight& t = *w.whiteLight;
    // Each drop at each wavelength alone, by the angle graph.
    std::vector<std::vector<RunResult>> alone(lambdas.size());
    for (std::size_t k = 0; k < lambdas.size(); ++k)
        for (const auto& [radius, weight] : drops) {
            RunRequest one = oneOf(r, k);
            one.distribution = {};
            one.sphere.radius = radius;
            alone[k].push_back(engine::run(one));
            ASSERT_EQ(alone[k].back().outcome, Outcome::Complete) << alone[k].back().reason;
        }
    for (std::int32_t j = w.angles.firstPoint; j <= w.angles.lastPoint; ++j) {
        const auto at = static_cast<std::size_t>(j);
        double totalPerp = 0, totalPara = 0;
        for (std::size_t k = 0; k < lambdas.size(); ++k) {
            const double kw = 2 * std::numbers::pi / (lambdas[k] * 1e-6);
            double perp = 0, para = 0;
            for (std::size_t i = 0; i < drops.size(); ++i) {
                const double share = drops[i].second / divisor * powers[k] / (kw * kw);
                perp += share * std::norm(alone[k][i].angles.s1[at]);
                para += share * std::norm(alone[k][i].angles.s2[at]);
            }
            const auto row = static_cast<std::int32_t>(k) + 1;
            ASSERT_NEAR(t.at(t.perp, row, j), perp, near(perp)) << "wavelength " << k << " j=" << j;
            ASSERT_NEAR(t.at(t.para, row, j), para, near(para)) << "wavelength " << k << " j=" << j;
            totalPerp += perp;
            totalPara += para;
        }
        ASSERT_NEAR(t.at(t.perp, 0, j), totalPerp, near(totalPerp)) << "j=" << j;
        ASSERT_NEAR(t.at(t.para, 0, j), totalPara, near(totalPara)) << "j=" << j;
    }
    EXPECT_EQ(w.angles.s1, alone.back().back().angles.s1);
    expectTheLastRunsAndNotTheOrdersOwn(r, w, alone.back().back());
    expectSameBitsOnOneAndFourThreads(r, 8);
    StopAfter stop(0);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_FALSE(stopped.whiteLight);
}

// The Mie series less every order but the reflection is the reflection: an absorbing drop's white
// light of "Mie - Debye" over the orders 1 to 120 is the white light of the order 0 alone (the
// orders past 120 carry nothing the doubles hold; the series part at some 1e-5 of the intensity).
TEST(WhiteLightDebyeCompared, TheMieSeriesLessTheOrdersIsTheOrdersLeftOut)
{
    const RunRequest white = whiteRequest({0.42, 0.5, 0.58, 0.66}, {0.6, 1, 0.8, 0.4}, true, {1.33, 0.05}, 2);
    RunRequest reflection = debyeOf(white, 0, 0);
    reflection.curves.inverseWavelength = true;
    const RunResult a = engine::run(comparedWithMie(white, 1, 120));
    const RunResult b = engine::run(reflection);
    ASSERT_EQ(a.outcome, Outcome::Complete) << a.reason;
    ASSERT_EQ(b.outcome, Outcome::Complete) << b.reason;
    const engine::WhiteLight& d = *a.whiteLight;
    const engine::WhiteLight& p0 = *b.whiteLight;
    for (std::int32_t j = 1; j <= 181; j += 2)
        for (std::int32_t row = 0; row <= 4; ++row) {
            EXPECT_NEAR(d.at(d.perp, row, j) / p0.at(p0.perp, row, j), 1, 2e-5) << "row " << row << " " << j;
            EXPECT_NEAR(d.at(d.para, row, j) / p0.at(p0.para, row, j), 1, 2e-5) << "row " << row << " " << j;
        }
}

TEST(WhiteLightDebyeCompared, SameBitsOnAnyThreadCountStopAndRefusals)
{
    RunRequest r = comparedWithMie(whiteRequest({0.45, 0.5, 0.55, 0.6, 0.65}, {1, 1, 1, 1, 1}, false, {1.33, 0}, 10),
                                   1, 3);
    r.light.sunDisc = true;
    expectSameBitsOnOneAndFourThreads(r);
    expectSameBitsOnOneAndFourThreads(comparedWithRaysOf(r));

    StopAfter stop(0);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_FALSE(stopped.whiteLight);

    // The orders of a strongly absorbing drop past the reflection are refused, as the angle graph's.
    const RunResult dark = engine::run(comparedWithMie(whiteRequest({0.5, 0.6}, {1, 1}, true, {1.5, 1}, 200), 1, 2));
    EXPECT_EQ(dark.outcome, Outcome::Refused);
    EXPECT_EQ(dark.setting, "rays");
    // Geometrical optics takes a real index: a complex one at a wavelength refuses the comparison.
    RunRequest complex = comparedWithRaysOf(comparedWithMie(
        whiteRequest({0.45, 0.55}, {1, 1}, true, {1.33, 0}, 10), 2, 2));
    complex.sphere.index[1] = {1.33, 0.001};
    const RunResult refused = engine::run(complex);
    const RunResult alone = engine::run(oneOf(complex, 1));
    EXPECT_EQ(refused.outcome, alone.outcome);
    EXPECT_EQ(refused.reason, alone.reason);
}

// A comparison is a difference of one drop's amplitudes: over a size distribution (under white
// light or at one wavelength) it is refused in the words every front end shows, naming the box.
TEST(WhiteLightDebyeCompared, OverASizeDistributionIsRefused)
{
    const RunRequest white = comparedWithMie(whiteRequest({0.45, 0.55, 0.65}, {1, 1, 1}, false, {1.33, 0}, 10), 1, 3);
    const std::string words = "The Debye series is compared with the Mie series or with geometrical optics for one "
                              "drop size: choose a single size, or untick \"Mie - Debye\" and \"GO-Debye\"";
    for (const bool withRays : {false, true})
        for (const bool white_ : {true, false}) {
            RunRequest r = overSamples(white_ ? white : oneOf(white, 1), {{8, 1}, {10, 1}}, 2);
            if (withRays)
                r = comparedWithRaysOf(r);
            ASSERT_TRUE(engine::covers(r));
            const RunResult refused = engine::run(r);
            EXPECT_EQ(refused.outcome, Outcome::Refused);
            EXPECT_EQ(refused.reason, words);
            EXPECT_EQ(refused.title, "Input error");
            EXPECT_EQ(refused.setting, withRays ? "goDebye" : "mieDebye");
            EXPECT_FALSE(refused.whiteLight);
            EXPECT_TRUE(refused.curves.empty());
        }
    // The orders alone over the same drops are summed.
    RunRequest orders = overSamples(white, {{8, 1}, {10, 1}}, 2);
    orders.debye.comparison = engine::DebyeComparison::None;
    EXPECT_EQ(engine::run(orders).outcome, Outcome::Complete);
}

// ---- White light of a coated sphere.

namespace {

// A core of `core` in a coating of `coating` (radii 1.5 and 3 um) in vacuum under the light of
// `white`, the layers' indices the same at every wavelength.
RunRequest coatedUnder(RunRequest white, engine::ComplexIndex core, engine::ComplexIndex coating)
{
    const std::size_t n = white.light.wavelengths.size();
    white.method = kinds::Method::CoatedSphere;
    white.layers.radii = {1.5, 3};
    white.layers.index = {std::vector<engine::ComplexIndex>(n, core), std::vector<engine::ComplexIndex>(n, coating)};
    white.sphere.radius = 3;
    white.sphere.index.assign(n, coating);
    white.curves.inverseWavelength = true;
    return white;
}

// Its wavelength k alone.
RunRequest coatedOneOf(const RunRequest& white, std::size_t k)
{
    RunRequest r = oneOf(white, k);
    for (auto& layer : r.layers.index)
        layer = {layer[k]};
    return r;
}

} // namespace

// A coating of the core's index makes one sphere: its white light is the homogeneous sphere's,
// row by row and in colour (the two series part at rounding).
TEST(WhiteLightCoated, ACoatingOfTheCoresIndexIsTheHomogeneousSphere)
{
    for (const bool components : {true, false}) {
        const RunRequest white = whiteRequest({0.42, 0.5, 0.58, 0.66}, {0.6, 1, 0.8, 0.4}, components, {1.45, 0.01}, 3);
        RunRequest mie = white;
        mie.curves.inverseWavelength = true;
        const RunRequest coated = coatedUnder(white, {1.45, 0.01}, {1.45, 0.01});
        ASSERT_TRUE(engine::covers(coated));
        const RunResult a = engine::run(mie);
        const RunResult b = engine::run(coated);
        ASSERT_EQ(a.outcome, Outcome::Complete) << a.reason;
        ASSERT_EQ(b.outcome, Outcome::Complete) << b.reason;
        const engine::WhiteLight& w = *a.whiteLight;
        const engine::WhiteLight& c = *b.whiteLight;
        for (std::int32_t j = 1; j <= 181; ++j) {
            for (std::int32_t row = 0; row <= (components ? 4 : 3); ++row) {
                EXPECT_NEAR(c.at(c.perp, row, j) / w.at(w.perp, row, j), 1, 1e-9) << components << " row " << row << " " << j;
                EXPECT_NEAR(c.at(c.para, row, j) / w.at(w.para, row, j), 1, 1e-9) << components << " row " << row << " " << j;
            }
            EXPECT_NEAR(c.colourPerp[j].red / w.colourPerp[j].red, 1, 1e-9) << j;
        }
    }
}

// Each wavelength's row is the coated sphere's angle graph at that wavelength alone, times its
// power over k^2 (the angle graph itself divides a coated sphere's intensities by nothing); the
// last wavelength's run the result's own. The same bits on any thread count; Stop keeps nothing.
TEST(WhiteLightCoated, EachRowIsTheSingleWavelengthRunOfTheLayers)
{
    const std::vector<double> lambdas{0.45, 0.55, 0.65};
    const std::vector<double> powers{0.5, 1, 0.75};
    RunRequest white = coatedUnder(whiteRequest(lambdas, powers, true), {1.6, 0.02}, {1.33, 0});
    white.layers.index[1] = {{1.337, 0}, {1.333, 0}, {1.331, 0}};
    white.sphere.index = white.layers.index[1];
    const RunResult w = engine::run(white);
    ASSERT_EQ(w.outcome, Outcome::Complete) << w.reason;
    const engine::WhiteLight& t = *w.whiteLight;
    for (std::size_t k = 0; k < lambdas.size(); ++k) {
        const RunResult one = engine::run(coatedOneOf(white, k));
        ASSERT_EQ(one.outcome, Outcome::Complete) << one.reason;
        const double kw = 2 * std::numbers::pi / (lambdas[k] * 1e-6);  // per metre
        for (std::int32_t j = 1; j <= 181; ++j) {
            const double perp = powers[k] * one.angles.perp[j] / (kw * kw);
            ASSERT_NEAR(t.at(t.perp, static_cast<std::int32_t>(k) + 1, j), perp, near(perp)) << k << " " << j;
        }
        if (k + 1 == lambdas.size()) {
            EXPECT_EQ(w.angles.s1, one.angles.s1);
            EXPECT_EQ(w.efficiencies, one.efficiencies);
        }
    }
    expectSameBitsOnOneAndFourThreads(white);
    StopAfter stop(0);
    const RunResult stopped = engine::run(white, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_FALSE(stopped.whiteLight);
    // Too large a particle is refused as the angle graph refuses it; layers not given at every
    // wavelength, or a size distribution (whose samples scale the layers), are left to the window.
    RunRequest huge = white;
    huge.layers.radii = {5e5, 1e6};
    huge.sphere.radius = 1e6;
    const RunResult big = engine::run(huge);
    EXPECT_EQ(big.outcome, Outcome::Refused);
    EXPECT_EQ(big.setting, "radius");
    EXPECT_EQ(big.reason, engine::run(coatedOneOf(huge, 0)).reason);
    RunRequest short_ = white;
    short_.layers.index[0].pop_back();
    EXPECT_FALSE(engine::covers(short_));
}

// ---- White light of a coated sphere over a size distribution.

namespace {

// The coated particle of radius `radius` with core radius `core` alone (no samples).
RunRequest coatedOfRadii(RunRequest white, double core, double radius)
{
    white.distribution = {};
    white.layers.radii = {core, radius};
    white.sphere.radius = radius;
    return white;
}

void expectRowsNear(const engine::WhiteLight& got, const std::vector<std::pair<const engine::WhiteLight*, double>>& sum,
                    std::int32_t rows, const std::string& what)
{
    for (std::int32_t j = 1; j <= 181; ++j)
        for (std::int32_t row = 0; row <= rows; ++row) {
            double perp = 0, para = 0;
            for (const auto& [w, share] : sum) {
                perp += share * w->at(w->perp, row, j);
                para += share * w->at(w->para, row, j);
            }
            ASSERT_NEAR(got.at(got.perp, row, j), perp, 1e-11 * std::abs(perp) + 1e-300) << what << " row " << row << " " << j;
            ASSERT_NEAR(got.at(got.para, row, j), para, 1e-11 * std::abs(para) + 1e-300) << what << " row " << row << " " << j;
        }
}

} // namespace

// Each sample is the coated particle of its own radius, its layers following it as the dialog's
// "Variation of radius" says (the radii written out here): one drop of weight 1 is that particle's
// white light, two drops the weighted sum of their particles' or, weighted equally over a divisor,
// their mean; the totals too.
TEST(WhiteLightCoatedSizes, EachSampleIsTheParticleOfItsRadius)
{
    const std::vector<double> lambdas{0.45, 0.55, 0.65};
    const std::vector<double> powers{0.5, 1, 0.75};
    struct Case {
        layered::RadiusVariation variation;
        double core2, core4;  // the core's radius of the particles of 2 and of 4 um (1.5 in 3 um typed)
    };
    const Case cases[] = {{layered::RadiusVariation::FixedRatio, 1, 2},
                          {layered::RadiusVariation::FixedCore, 1.5, 1.5},
                          {layered::RadiusVariation::FixedShell, 0.5, 2.5}};
    for (const bool components : {true, false})
        for (const Case& c : cases) {
            RunRequest white = coatedUnder(whiteRequest(lambdas, powers, components), {1.6, 0.02}, {1.33, 0});
            white.layers.variation = c.variation;
            const std::string what = std::to_string(static_cast<int>(c.variation)) + (components ? " rows" : " sums");
            const RunResult two = engine::run(coatedOfRadii(white, c.core2, 2));
            const RunResult four = engine::run(coatedOfRadii(white, c.core4, 4));
            const RunResult single = engine::run(overSamples(white, {{2, 1}}));
            const RunResult pair = engine::run(overSamples(white, {{2, 0.3}, {4, 0.7}}));
            const RunResult mean = engine::run(overSamples(white, {{2, 1}, {4, 1}}, 2));
            for (const RunResult* run : {&two, &four, &single, &pair, &mean})
                ASSERT_EQ(run->outcome, Outcome::Complete) << what << ": " << run->reason;
            const std::int32_t rows = 3;  // the total and three wavelengths, or the colour sums
            expectRowsNear(*single.whiteLight, {{&*two.whiteLight, 1}}, rows, what + " one drop");
            expectRowsNear(*pair.whiteLight, {{&*two.whiteLight, 0.3}, {&*four.whiteLight, 0.7}}, rows,
                           what + " two drops");
            expectRowsNear(*mean.whiteLight, {{&*two.whiteLight, 0.5}, {&*four.whiteLight, 0.5}}, rows,
                           what + " mean");
            // The last sample at the last wavelength is the result's own run.
            EXPECT_EQ(pair.angles.s1, four.angles.s1) << what;
            EXPECT_EQ(pair.efficiencies, four.efficiencies) << what;
        }
}

// A coating of the core's index is one sphere: over a distribution its white light is the
// homogeneous sphere's over the same drops (the two series part at rounding).
TEST(WhiteLightCoatedSizes, ACoatingOfTheCoresIndexIsTheHomogeneousSphereOverTheSameDrops)
{
    RunRequest mie = whiteRequest({0.42, 0.5, 0.58, 0.66}, {0.6, 1, 0.8, 0.4}, false, {1.45, 0.01}, 3);
    mie.curves.inverseWavelength = true;
    const RunRequest coated = coatedUnder(mie, {1.45, 0.01}, {1.45, 0.01});
    const std::vector<std::pair<double, double>> drops{{2.5, 1}, {3, 1}, {3.5, 1}};
    const RunResult a = engine::run(overSamples(mie, drops, 3));
    const RunResult b = engine::run(overSamples(coated, drops, 3));
    ASSERT_EQ(a.outcome, Outcome::Complete) << a.reason;
    ASSERT_EQ(b.outcome, Outcome::Complete) << b.reason;
    const engine::WhiteLight &w = *a.whiteLight, &c = *b.whiteLight;
    for (std::int32_t j = 1; j <= 181; ++j)
        for (std::int32_t row = 0; row <= 3; ++row) {
            EXPECT_NEAR(c.at(c.perp, row, j) / w.at(w.perp, row, j), 1, 1e-9) << row << " " << j;
            EXPECT_NEAR(c.at(c.para, row, j) / w.at(w.para, row, j), 1, 1e-9) << row << " " << j;
        }
}

// The same bits on 1 and 8 threads; Stop keeps nothing; a sample of no size is refused.
TEST(WhiteLightCoatedSizes, SameBitsOnAnyThreadCountStopAndRefusals)
{
    RunRequest r = overSamples(coatedUnder(whiteRequest({0.45, 0.5, 0.55, 0.6, 0.65}, {1, 1, 1, 1, 1}, false),
                                           {1.6, 0.02}, {1.33, 0}),
                               {{2, 1}, {3, 1}, {4, 1}}, 3);
    r.light.sunDisc = true;
    ASSERT_TRUE(engine::covers(r));
    expectSameBitsOnOneAndFourThreads(r, 8);
    StopAfter stop(0);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_FALSE(stopped.whiteLight);
    const RunResult none = engine::run(overSamples(r, {{2, 1}, {0, 1}}, 2));
    EXPECT_EQ(none.outcome, Outcome::Refused);
    EXPECT_EQ(none.setting, "distribution");
}

// The coated sphere chosen with white light: the light of the box (its count at the size box's
// radius, the sphere's own source unread: a water source whose table a layer of another material
// does not need refuses nothing), each layer's index from its material at every wavelength, the
// coating's the sphere's, the particle's radius.
TEST(WhiteLightRequestOf, TheCoatedSphereTakesTheLightAndItsLayersAtEachWavelength)
{
    for (const settings::SphereIndex source : {settings::SphereIndex::Fixed, settings::SphereIndex::IAPWS}) {
        settings::Settings s = fixedSphere("RGB");
        s.window.sphereIndex = source;
        s.window.method = "Coated sphere";
        engine::IndexData data;
        data.coated.coreRadius = "0.2";
        data.coated.overallRadius = "0.5";
        const engine::RequestOf made = engine::requestOf(s, data);
        ASSERT_TRUE(made.request) << made.reason;
        EXPECT_TRUE(made.request->indexWarnings.empty());
        const RunRequest& r = *made.request;
        EXPECT_EQ(r.light.wavelengths, (std::vector<double>{0.6499999761581421, 0.5099999904632568, 0.4399999976158142}));
        EXPECT_EQ(r.light.spectrum.weights, (std::vector<double>{1, 1, 1}));
        EXPECT_TRUE(r.light.spectrum.components);
        // The dialog's start-up materials: a core of 1.5 in a coating of 1.3333, in a vacuum.
        const std::vector<engine::ComplexIndex> core(3, {1.5, 0}), coating(3, {1.3333, 0});
        EXPECT_EQ(r.layers.radii, (std::vector<double>{0.2, 0.5}));
        EXPECT_EQ(r.layers.index, (std::vector<std::vector<engine::ComplexIndex>>{core, coating}));
        EXPECT_EQ(r.sphere.index, coating);
        EXPECT_EQ(r.sphere.medium, (std::vector<double>(3, 1.0)));
        EXPECT_EQ(r.sphere.radius, 0.5);
        EXPECT_TRUE(engine::covers(r));
    }
    // "1": the wavelength box's light alone, as before.
    settings::Settings one = fixedSphere("1");
    one.window.method = "Coated sphere";
    const engine::RequestOf alone = engine::requestOf(one, {});
    ASSERT_TRUE(alone.request) << alone.reason;
    EXPECT_EQ(alone.request->light.wavelengths.size(), 1u);
    EXPECT_FALSE(alone.request->light.white());
}

// ---- White light of the Heiligenschein (a drop before a sloped reflecting surface).

namespace {

// The drop of 8 um before the surface of the model, each wavelength its own index, its bins over
// 0 .. 180 degrees by 0.5.
RunRequest heiligenscheinWhite(models::Reflection reflection, const std::vector<double>& lambdas,
                               const std::vector<double>& powers, bool components,
                               const std::vector<engine::ComplexIndex>& indices)
{
    RunRequest r = whiteRequest(lambdas, powers, components, indices.front(), 8);
    r.sphere.index = indices;
    r.method = Method::Heiligenschein;
    r.angles = {0, 180, 0.5};
    r.heiligenschein.gap = 2.5;
    r.heiligenschein.slope = 40;
    r.heiligenschein.reflection = reflection;
    r.heiligenschein.intervals = 240;
    r.heiligenschein.beamWidth = 15;
    r.curves.inverseWavelength = true;
    return r;
}

const models::Reflection kReflections[] = {models::Reflection::Specular, models::Reflection::SemiIsotropic,
                                           models::Reflection::Gaussian, models::Reflection::Backscattering};

std::string nameOf(models::Reflection r) { return "reflection " + std::to_string(static_cast<int>(r)); }

} // namespace

// One wavelength at weight 1 is the drop's own run; of three wavelengths, each of its own index,
// each row is that wavelength's run alone (the diffuse types' bins of one wavelength are no part
// of the next), and the last one's model (its last ray, its survey or spots) is the result's.
TEST(WhiteLightHeiligenschein, EachRowIsTheSingleWavelengthRunOfTheModel)
{
    for (const models::Reflection type : kReflections) {
        const RunRequest one = heiligenscheinWhite(type, {0.55}, {1}, true, {{1.333, 0}});
        ASSERT_TRUE(engine::covers(one)) << nameOf(type);
        expectRowsOfSingleRuns(one, engine::run(one), nameOf(type) + ", one wavelength");
        const RunRequest three =
            heiligenscheinWhite(type, {0.45, 0.55, 0.65}, {0.4, 1, 0.7}, true, {{1.343, 0}, {1.336, 0}, {1.331, 0}});
        const RunResult w = engine::run(three);
        expectRowsOfSingleRuns(three, w, nameOf(type) + ", three wavelengths");
        const RunResult last = engine::run(oneOf(three, 2));
        ASSERT_TRUE(w.heiligenschein && last.heiligenschein) << nameOf(type);
        EXPECT_EQ(w.heiligenschein->lastRay.ReturnExitX, last.heiligenschein->lastRay.ReturnExitX) << nameOf(type);
        EXPECT_EQ(w.heiligenschein->survey.SampleDirection, last.heiligenschein->survey.SampleDirection)
            << nameOf(type);
        EXPECT_EQ(w.heiligenschein->diffuse.has_value(), type != models::Reflection::Specular) << nameOf(type);
        // The model lights some angles at every wavelength.
        const engine::WhiteLight& t = *w.whiteLight;
        for (std::int32_t k = 1; k <= 3; ++k) {
            double most = 0;
            for (std::int32_t j = w.angles.firstPoint; j <= w.angles.lastPoint; ++j)
                most = std::max(most, t.at(t.perp, k, j));
            EXPECT_GT(most, 0) << nameOf(type) << " wavelength " << k;
        }
    }
}

// The same bits on 1 and 8 threads, of the colour sums under the sun's disc; Stop keeps nothing;
// the dialog's diffuse settings without a fan are refused as the angle graph refuses them.
TEST(WhiteLightHeiligenschein, SameBitsOnAnyThreadCountStopAndRefusals)
{
    const auto [lambdas, indices] = dispersedLight(12, 0.028, 0.0012);
    for (const models::Reflection type : {models::Reflection::Specular, models::Reflection::Gaussian}) {
        RunRequest r = heiligenscheinWhite(type, lambdas, std::vector<double>(lambdas.size(), 0.8), false, indices);
        r.light.sunDisc = true;
        expectSameBitsOnOneAndFourThreads(r, 8);
        // On one thread the jobs run in order, so the stop comes after the third wavelength
        // however loaded the machine is (on eight, all twelve may be done before it is seen).
        RunRequest inOrder = r;
        inOrder.threads = 1;
        StopAfter stop(3);
        const RunResult stopped = engine::run(inOrder, stop);
        EXPECT_EQ(stopped.outcome, Outcome::Stopped) << nameOf(type);
        EXPECT_FALSE(stopped.whiteLight) << nameOf(type);
        EXPECT_TRUE(stopped.curves.empty()) << nameOf(type);
    }

    RunRequest fan = heiligenscheinWhite(models::Reflection::SemiIsotropic, {0.45, 0.55}, {1, 1}, true,
                                         {{1.34, 0}, {1.335, 0}});
    fan.heiligenschein.intervals = 3;
    const RunResult refusal = engine::run(fan);
    const RunResult angle = engine::run(oneOf(fan, 0));
    EXPECT_EQ(refusal.outcome, Outcome::Refused);
    EXPECT_EQ(refusal.reason, angle.reason);
    EXPECT_EQ(refusal.reason, "N must be at least 4");
    EXPECT_EQ(refusal.setting, "heiligenschein");
    EXPECT_FALSE(refusal.whiteLight);

}

// Over a size distribution (the window's loop over the samples takes the model under white light):
// one drop of weight 1 is the drop's white light; two, the weighted sum of each drop's.
TEST(WhiteLightHeiligenschein, DistributionsAreTheWeightedSumsOfEachDropsWhiteLight)
{
    for (const models::Reflection type : {models::Reflection::Specular, models::Reflection::SemiIsotropic}) {
        const RunRequest drop = heiligenscheinWhite(type, {0.44, 0.55, 0.66}, {0.7, 1, 0.9}, true,
                                                    {{1.34, 0}, {1.335, 0}, {1.332, 0}});
        const RunResult alone = engine::run(drop);
        const RunResult one = engine::run(overSamples(drop, {{8, 1}}));
        ASSERT_EQ(alone.outcome, Outcome::Complete) << alone.reason;
        ASSERT_EQ(one.outcome, Outcome::Complete) << one.reason;
        RunRequest other = drop;
        other.sphere.radius = 6;
        const RunResult second = engine::run(other);
        const RunResult two = engine::run(overSamples(drop, {{8, 0.25}, {6, 0.5}}));
        ASSERT_EQ(two.outcome, Outcome::Complete) << two.reason;
        const engine::WhiteLight &a = *alone.whiteLight, &b = *second.whiteLight, &o = *one.whiteLight,
                                 &s = *two.whiteLight;
        double most = 0;
        for (std::int32_t row = 0; row <= 3; ++row)
            for (std::int32_t j = alone.angles.firstPoint; j <= alone.angles.lastPoint; ++j) {
                const double first = a.at(a.perp, row, j);
                ASSERT_NEAR(o.at(o.perp, row, j), first, near(first)) << "row " << row << " j=" << j;
                const double sum = 0.25 * first + 0.5 * b.at(b.perp, row, j);
                ASSERT_NEAR(s.at(s.perp, row, j), sum, near(sum)) << "row " << row << " j=" << j;
                most = std::max(most, sum);
            }
        EXPECT_GT(most, 0);
        EXPECT_EQ(two.angles.s1, second.angles.s1);
        ASSERT_TRUE(two.heiligenschein);
        EXPECT_EQ(two.heiligenschein->lastRay.ReturnExitX, second.heiligenschein->lastRay.ReturnExitX);
    }
}

// White light under a shaped beam, and a Lee diagram there, are refused in the window's words (the
// beam's grid begins at the least angle shown, the rows stand on the plane wave's grid), the
// setting "illumination"; the beam's graph of one wavelength is computed.
TEST(WhiteLightBeam, WhiteLightAndLeeDiagramsInABeamAreRefused)
{
    const std::string gaussian = "White light and the Lee diagrams are computed in a plane wave alone: turn the "
                                 "illumination back to a plane wave, or choose one wavelength (\"1\") for a graph "
                                 "against scattering angle in the Gaussian beam";
    RunRequest white = whiteRequest({0.45, 0.55, 0.65}, {1, 1, 1}, true);
    RunRequest lee = white;
    lee.graph = kinds::Graph::LeeRadius;
    lee.lee = {2, 4, 2};
    RunRequest leeOne = lee;
    leeOne.light.wavelengths = {0.55};
    leeOne.sphere.index = {leeOne.sphere.index[0]};
    leeOne.sphere.medium = {1};
    leeOne.light.spectrum = {};
    RunRequest youngMod = white;
    youngMod.method = Method::YoungMod;
    for (RunRequest* r : {&white, &lee, &leeOne, &youngMod}) {
        r->light.illumination = kinds::Illumination::Gaussian;
        r->light.beam.w0 = 1000;
        EXPECT_TRUE(engine::covers(*r));
        const RunResult out = engine::run(*r);
        EXPECT_EQ(out.outcome, Outcome::Refused);
        EXPECT_EQ(out.reason, gaussian);
        EXPECT_EQ(out.title, "Error: Gaussian beam");
        EXPECT_EQ(out.setting, "illumination");
        EXPECT_FALSE(out.whiteLight);
        EXPECT_EQ(out.lee.columns, 0);
    }
    youngMod.light.illumination = kinds::Illumination::TopHat;
    const RunResult hat = engine::run(youngMod);
    EXPECT_EQ(hat.outcome, Outcome::Refused);
    EXPECT_EQ(hat.title, "Error: Top hat beam");
    EXPECT_EQ(hat.setting, "illumination");
    RunRequest one = oneOf(white, 1);
    EXPECT_EQ(engine::run(one).outcome, Outcome::Complete);
}
