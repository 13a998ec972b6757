// Size distributions under a shaped beam: a distribution of one drop against that drop under the
// same beam (the Mie series and the Debye series' ray orders in a Gaussian beam, Young mod's ray
// sums under a Gaussian and a top-hat profile), the weighted mean of two drops taken by hand from
// each drop's run, a beam far wider than the drops against the plane wave's distribution, the same
// bits on 1 and 4 threads, Stop, what is computed, and the request of such settings written out by
// hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "colour/sun_disc.h"
#include "engine/engine.h"
#include "window_refusal.h"
#include "engine/request_of.h"
#include "beam_drops.h"
#include "stop_after.h"

namespace beam_distribution {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Illumination;
using kinds::Method;

using beam_drops::drop;

RunRequest withSamples(RunRequest r, std::vector<distributions::WeightedSample> samples, double divisor)
{
    r.distribution = {std::move(samples), divisor};
    return r;
}

double largest(const std::vector<double>& v)
{
    double top = 0;
    for (const double x : v)
        top = std::max(top, std::abs(x));
    return top;
}

void expectClose(const std::vector<double>& got, const std::vector<double>& want, double tolerance,
                 const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    const double top = largest(want);
    int differ = 0;
    for (std::size_t j = 0; j < want.size(); ++j)
        if (!(std::abs(got[j] - want[j]) <= tolerance * (std::abs(want[j]) + 1e-2 * top)) && ++differ <= 5)
            ADD_FAILURE() << what << " j=" << j << ": " << got[j] << " against " << want[j];
    EXPECT_EQ(differ, 0) << what;
}

using beam_drops::BeamCase;

// Every case: the methods and beams, and Young mod's ray options under them.
std::vector<BeamCase> allCases()
{
    std::vector<BeamCase> cases(std::begin(beam_drops::kCases), std::end(beam_drops::kCases));
    cases.insert(cases.end(), std::begin(beam_drops::kRayOptionCases), std::end(beam_drops::kRayOptionCases));
    return cases;
}

// The values of v over the computed window of a run's grid.
template <class T>
std::vector<T> window(const std::vector<T>& v, const engine::AngleGrid& g)
{
    std::vector<T> w;
    for (std::int32_t j = g.firstComputed; j <= g.lastComputed && j < static_cast<std::int32_t>(v.size()); ++j)
        w.push_back(v[static_cast<std::size_t>(j)]);
    return w;
}

// A distribution of one drop of weight 1 is that drop under the same beam, on each angle graph (the
// phase function by the Mie series alone, as the window offers it over a distribution): its
// intensities and amplitudes over the drop's window, what the beam's run keeps of its limits, and
// the curves shown. (A distribution's phase function is normed over the grid's window as the
// window's loop forms it, the drop's as the drop's road does: its curve is the drop's times a
// constant.)
TEST(BeamDistribution, OneDropIsThatDropUnderTheBeam)
{
    for (const BeamCase& c : allCases())
        for (const Graph g : {Graph::IntensityAngle, Graph::PhaseFunction, Graph::WattsAngle, Graph::Cpdf}) {
            const std::string what = std::string(c.what) + ", " + std::string(kinds::rowOf(g).text);
            const RunRequest single = drop(c, g);
            const RunRequest one = withSamples(single, {{c.radius, 1}}, 1);
            ASSERT_TRUE(engine::covers(one)) << what;
            // The window offers the phase function for the Mie series alone: a size distribution's
            // by another method is refused in its words.
            if (g == Graph::PhaseFunction && c.method != Method::Mie) {
                window_refusal::expectRefused(one, "This graph type is available only for Mie calculations", "graph",
                                              what, "Error");
                continue;
            }
            const RunResult a = engine::run(single), b = engine::run(one);
            ASSERT_TRUE(a.complete()) << what << ": " << a.reason;
            ASSERT_TRUE(b.complete()) << what << ": " << b.reason;
            const engine::AngleGrid& at = a.angles;
            expectClose(window(b.angles.perp, at), window(at.perp, at), 1e-13, what + " perp");
            expectClose(window(b.angles.para, at), window(at.para, at), 1e-13, what + " para");
            EXPECT_EQ(window(b.angles.s1, at), window(at.s1, at)) << what;
            EXPECT_EQ(window(b.angles.s2, at), window(at.s2, at)) << what;
            EXPECT_EQ(b.beam.has_value(), a.beam.has_value()) << what;
            if (a.beam && b.beam) {
                EXPECT_EQ(b.beam->lmax, a.beam->lmax) << what;
                EXPECT_EQ(b.beam->mmax, a.beam->mmax) << what;
                EXPECT_EQ(b.beam->jmax, a.beam->jmax) << what;
            }
            ASSERT_EQ(b.curves.size(), 3u) << what;
            ASSERT_EQ(a.curves.size(), b.curves.size()) << what;
            EXPECT_EQ(b.curves[2].x, a.curves[2].x) << what;
            std::vector<double> want = a.curves[2].y;
            if (g == Graph::PhaseFunction) {
                const double scale = largest(b.curves[2].y) / largest(want);
                for (double& y : want)
                    y *= scale;
            }
            expectClose(b.curves[2].y, want, 1e-12, what + " shown");
        }
}

// Two drops of weights 0.3 and 1.7 over a divisor of 2: each angle's mean is the weighted sum of
// the two drops' own intensities under the beam, each drop run alone.
TEST(BeamDistribution, TwoDropsAreTheWeightedMeanOfEachDropsRun)
{
    for (const BeamCase& c : allCases()) {
        const RunRequest small = drop(c, Graph::IntensityAngle);
        RunRequest large = small;
        large.sphere.radius = 1.25 * c.radius;
        const RunResult a = engine::run(small), b = engine::run(large);
        const RunResult mean =
            engine::run(withSamples(small, {{c.radius, 0.3}, {1.25 * c.radius, 1.7}}, 2));
        ASSERT_TRUE(a.complete() && b.complete()) << c.what;
        ASSERT_TRUE(mean.complete()) << c.what << ": " << mean.reason;
        const engine::AngleGrid& at = a.angles;
        const std::vector<double> ap = window(at.perp, at), aq = window(at.para, at);
        const std::vector<double> bp = window(b.angles.perp, at), bq = window(b.angles.para, at);
        std::vector<double> perp(ap.size()), para(aq.size());
        for (std::size_t j = 0; j < perp.size(); ++j) {
            perp[j] = (0.3 * ap[j] + 1.7 * bp[j]) / 2;
            para[j] = (0.3 * aq[j] + 1.7 * bq[j]) / 2;
        }
        expectClose(window(mean.angles.perp, at), perp, 1e-13, std::string(c.what) + " perp");
        expectClose(window(mean.angles.para, at), para, 1e-13, std::string(c.what) + " para");
        // The last drop's amplitudes are the result's.
        EXPECT_EQ(window(mean.angles.s1, at), window(b.angles.s1, at)) << c.what;
    }
}

// With the sun's disc as the light source, Young mod's rays over a distribution under either beam
// are the engine's too: each angle's mean the weighted sum of each drop's run alone under the sun,
// and the disc's smoothing of the means (what the window draws) the weighted sum of each drop's
// smoothed intensities, to rounding: the smoothing is the same linear sum at every drop.
TEST(BeamDistribution, UnderTheSunsDiscTheMeanIsTheWeightedSumOfEachDropsRun)
{
    for (const BeamCase& c : allCases()) {
        if (c.method != Method::YoungMod)
            continue;
        RunRequest small = drop(c, Graph::IntensityAngle);
        small.light.sunDisc = true;
        small.angles = {130, 150, 0.05};
        RunRequest large = small;
        large.sphere.radius = 1.25 * c.radius;
        const RunRequest both = withSamples(small, {{c.radius, 0.3}, {1.25 * c.radius, 1.7}}, 2);
        ASSERT_TRUE(engine::covers(both)) << c.what;
        const RunResult a = engine::run(small), b = engine::run(large), mean = engine::run(both);
        ASSERT_TRUE(a.complete() && b.complete()) << c.what;
        ASSERT_TRUE(mean.complete()) << c.what << ": " << mean.reason;
        const engine::AngleGrid& at = a.angles;
        const colour::SunDiscWeights w = colour::sunDiscWeights(at.step, false);
        ASSERT_EQ(w.steps, 5) << c.what;
        colour::SunDisc disc;
        disc.steps = w.steps;
        disc.weights = w.weights;
        disc.weightSum = w.weightSum;
        disc.anglePoints = at.lastComputed;
        const auto smoothed = [&](const std::vector<double>& v, std::int32_t j) {
            return colour::smoothOverSunDisc(disc, j, [&](std::int64_t i) { return v[static_cast<std::size_t>(i)]; });
        };
        std::vector<double> perp, smooth, smoothMean;
        for (std::int32_t j = at.firstComputed + w.steps; j <= at.lastComputed - w.steps; ++j) {
            perp.push_back((0.3 * a.angles.perp[j] + 1.7 * b.angles.perp[j]) / 2);
            smooth.push_back((0.3 * smoothed(a.angles.perp, j) + 1.7 * smoothed(b.angles.perp, j)) / 2);
            smoothMean.push_back(smoothed(mean.angles.perp, j));
        }
        std::vector<double> got;
        for (std::int32_t j = at.firstComputed + w.steps; j <= at.lastComputed - w.steps; ++j)
            got.push_back(mean.angles.perp[j]);
        ASSERT_GT(got.size(), 300u) << c.what;
        expectClose(got, perp, 1e-13, std::string(c.what) + ", the sun's disc, perp");
        expectClose(smoothMean, smooth, 1e-13, std::string(c.what) + ", the sun's disc, smoothed");
    }
}

// A Gaussian beam 0.2 m wide over drops of tens of micrometres at most: every beam-shape
// coefficient and every ray's weight is 1 within 1e-8, and the distribution is the plane wave's
// (beyond the incident beam's own far field about the forward direction; the angles of both runs
// compared by value, as the beam's grid begins at the least angle shown).
TEST(BeamDistribution, AVeryWideBeamIsThePlaneWavesDistribution)
{
    for (const BeamCase& c : allCases()) {
        if (c.light != Illumination::Gaussian)
            continue;
        const auto [wide, plane] = beam_drops::wideAndPlane(
            withSamples(drop(c, Graph::IntensityAngle),
                        {{0.9 * c.radius, 0.5}, {c.radius, 1}, {1.1 * c.radius, 0.5}}, 2),
            2e5);
        const RunResult w = engine::run(wide), p = engine::run(plane);
        ASSERT_TRUE(w.complete()) << c.what << ": " << w.reason;
        ASSERT_TRUE(p.complete()) << c.what << ": " << p.reason;
        ASSERT_EQ(w.curves.size(), 3u) << c.what;
        const engine::Curve& beam = w.curves[2];
        const engine::Curve& wave = p.curves[2];
        std::vector<double> got, want;
        for (std::size_t i = 0; i < beam.x.size(); ++i) {
            const auto at = std::find(wave.x.begin(), wave.x.end(), beam.x[i]);
            if (at == wave.x.end())
                continue;
            got.push_back(beam.y[i]);
            want.push_back(wave.y[static_cast<std::size_t>(at - wave.x.begin())]);
        }
        EXPECT_GT(got.size(), 250u) << c.what;
        expectClose(got, want, 1e-6, std::string(c.what) + ", the intensity against the plane wave's");
    }
}

TEST(BeamDistribution, SameBitsOnAnyThreadCountAndStopKeepsNothing)
{
    for (const BeamCase& c : allCases()) {
        RunRequest r = withSamples(drop(c, Graph::WattsAngle), {}, 2);
        for (int i = 0; i < 5; ++i)
            r.distribution.samples.push_back({c.radius * (0.8 + 0.1 * i), 1.0 / (1 + i)});
        std::vector<RunResult> runs;
        for (const int threads : {1, 4}) {
            r.threads = threads;
            runs.push_back(engine::run(r));
        }
        ASSERT_TRUE(runs[0].complete()) << c.what << ": " << runs[0].reason;
        EXPECT_EQ(runs[0].angles, runs[1].angles) << c.what;
        EXPECT_EQ(runs[0].curves, runs[1].curves) << c.what;

        r.threads = 1;
        StopAfter stop(1);
        const RunResult stopped = engine::run(r, stop);
        EXPECT_EQ(stopped.outcome, Outcome::Stopped) << c.what;
        EXPECT_TRUE(stopped.curves.empty()) << c.what;
        EXPECT_TRUE(stopped.angles.perp.empty()) << c.what;
    }
}

// Young mod's diffraction term under a beam goes where the rays go, at the graph's own angles (here
// from 20 degrees): a drop's amplitudes with the term less those without it are the term alone,
// whose intensity is the plane wave's "Diffraction" method at the same angles, compared by value.
TEST(BeamDistribution, TheDiffractionTermUnderABeamIsAtTheRaysAngles)
{
    for (const Illumination light : {Illumination::Gaussian, Illumination::TopHat}) {
        const std::string what = light == Illumination::Gaussian ? "Gaussian beam" : "top hat";
        RunRequest without = drop(Method::YoungMod, light, Graph::IntensityAngle, 20);
        RunRequest with = without;
        with.rays.diffraction = true;
        RunRequest disc = without;
        disc.method = Method::Diffraction;
        disc.light.illumination = Illumination::PlaneWave;
        disc.light.beam = {};
        const RunResult a = engine::run(with), b = engine::run(without), d = engine::run(disc);
        ASSERT_TRUE(a.complete() && b.complete() && d.complete()) << what;
        const engine::Curve& term = d.curves[0];
        const std::vector<double>& angles = a.curves[0].x;
        ASSERT_EQ(angles.front(), 20) << what;
        std::vector<double> got, want;
        for (std::size_t i = 0; i < angles.size(); ++i) {
            const auto at = std::find(term.x.begin(), term.x.end(), angles[i]);
            if (at == term.x.end())
                continue;
            const auto j = static_cast<std::size_t>(a.angles.firstComputed) + i;
            got.push_back(std::norm(a.angles.s1[j] - b.angles.s1[j]));
            want.push_back(term.y[static_cast<std::size_t>(at - term.x.begin())]);
        }
        EXPECT_GT(got.size(), 250u) << what;
        expectClose(got, want, 1e-9, what + ", the term against the disc's");
    }
}

// Which distributions under a beam are computed, and the first drop a beam's run refuses.
TEST(BeamDistribution, WhatIsComputedAndTheRefusals)
{
    struct Case {
        const char* what;
        Method method;
        Illumination light;
        bool central, twoWavelengths;
        Graph graph;
        bool covered;
        const std::string* refusal = nullptr;  // the window's words, where its New plot refuses
        bool sun = false;                      // the sun's disc as the light source
    };
    const Case cases[] = {
        {"Mie, Gaussian", Method::Mie, Illumination::Gaussian, false, false, Graph::IntensityAngle, true},
        {"Debye, Gaussian", Method::Debye, Illumination::Gaussian, false, false, Graph::Cpdf, true},
        {"Debye, the central beam", Method::Debye, Illumination::Gaussian, true, false, Graph::IntensityAngle, true},
        {"Mie, top hat (answered with the window's refusal)", Method::Mie, Illumination::TopHat, false, false,
         Graph::IntensityAngle, true},
        {"Young mod, top hat", Method::YoungMod, Illumination::TopHat, false, false, Graph::PhaseFunction, true},
        {"Young mod, Gaussian, the sun's disc", Method::YoungMod, Illumination::Gaussian, false, false,
         Graph::IntensityAngle, true, nullptr, true},
        {"Young, Gaussian", Method::Young, Illumination::Gaussian, false, false, Graph::IntensityAngle, true,
         &window_refusal::kBeamMethods},
        {"Mie, Gaussian, two wavelengths", Method::Mie, Illumination::Gaussian, false, true, Graph::IntensityAngle,
         false},
        // (The intensity at the fixed angle against an x quantity is the scan road's; the power is not
        // averaged over the drops, and is answered with the window's refusal.)
        {"Mie, Gaussian, against radius", Method::Mie, Illumination::Gaussian, false, false, Graph::IntensityRadius,
         true},
        {"Mie, Gaussian, power against radius", Method::Mie, Illumination::Gaussian, false, false,
         Graph::PowerRadius, true},
    };
    for (const Case& c : cases) {
        RunRequest r = withSamples(drop(c.method, c.light, c.graph, 3), {{3, 1}, {4, 1}}, 2);
        r.light.beam.central = c.central;
        r.light.sunDisc = c.sun;
        if (c.twoWavelengths) {
            r.light.wavelengths.push_back(0.5);
            r.sphere.index.push_back(r.sphere.index.front());
            r.sphere.medium.push_back(1);
        }
        EXPECT_EQ(engine::covers(r), c.covered) << c.what;
        if (c.refusal)
            window_refusal::expectBeamRefused(r, *c.refusal, c.what);
    }
    // A drop past the series' limit refuses the run as the drop alone does.
    RunRequest big = withSamples(drop(Method::Mie, Illumination::Gaussian, Graph::IntensityAngle, 3),
                                 {{3, 1}, {1e5, 1}}, 2);
    const RunResult out = engine::run(big);
    EXPECT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.title, "Error in MIE_Gaussian sub-routine");
    EXPECT_EQ(out.setting, "radius");
    // And a beam of no width, before any drop is summed.
    big.distribution.samples.pop_back();
    big.light.beam.w0 = 0;
    EXPECT_EQ(engine::run(big).setting, "beam");
}

// The request of a normal distribution of five sizes under the Gaussian beam's dialog values:
// the beam as typed, the samples of the distribution's own arithmetic, both in one request.
TEST(BeamDistribution, TheRequestHoldsTheBeamAndTheSamples)
{
    settings::Settings s;
    s.window.illumination = Illumination::Gaussian;
    s.window.sizes = settings::Sizes::Disperse;
    s.window.distribution = "Normal";
    s.window.deviation = "10";
    s.window.sizeCount = "5";
    s.window.radius = "10";
    s.beam = {"0", "-2.5", "1", "7.5", "90", 0};
    const engine::RequestOf made = engine::requestOf(s, {});
    ASSERT_TRUE(made.request) << made.reason;
    const RunRequest& r = *made.request;
    EXPECT_TRUE(r.light.shaped());
    EXPECT_EQ(r.light.beam.y0, -2.5);
    EXPECT_EQ(r.light.beam.z0, 1);
    EXPECT_EQ(r.light.beam.w0, 7.5);
    EXPECT_EQ(r.light.beam.tilt, 90);
    ASSERT_EQ(r.distribution.samples.size(), 5u);
    // Five sizes of a normal spread of 10% about 10 um, within 3 deviations of it.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_LE(std::abs(r.distribution.samples[i].radius - 10), 3.0) << i;
    EXPECT_TRUE(engine::covers(r));
    s.window.illumination = Illumination::PlaneWave;
    const engine::RequestOf plane = engine::requestOf(s, {});
    ASSERT_TRUE(plane.request) << plane.reason;
    EXPECT_EQ(plane.request->distribution, r.distribution);
    EXPECT_FALSE(plane.request->light.shaped());
}

} // namespace beam_distribution
