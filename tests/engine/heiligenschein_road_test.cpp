// The Heiligenschein on the engine: its bins against the model called directly with its input
// written out here, identities of the model (a lobe of unbounded width is the semi-isotropic
// reflection, the specular zones add up), Stop, refusals, the thread count; and its request of a
// settings value written out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "colour/sun_disc.h"
#include "engine/engine.h"
#include "window_refusal.h"
#include "engine/request_of.h"
#include "scattering/models/heiligenschein.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using models::Reflection;

// 2 pi as the program's size parameter has it.
constexpr double kProgramsTwoPi = 6.28318530717958;

// A drop of radius 8 um at 0.6 um in water-like glass in air, 0 .. 180 degrees by 0.5.
RunRequest heiligenscheinRequest(Reflection reflection, double intervals = 300, double width = 20)
{
    RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = kinds::Method::Heiligenschein;
    r.light.wavelengths = {0.6};
    r.sphere.radius = 8;
    r.sphere.index = {{1.34, 0}};
    r.sphere.medium = {1.0};
    // 180 / 0.5 + 1 = 361 angles. The literal 361 in inputOf and in the curve checks follows from
    // this line, so a change to the range or the step has to be carried there.
    r.angles = {0, 180, 0.5};
    r.heiligenschein.gap = 2.5;
    r.heiligenschein.slope = 40;
    r.heiligenschein.reflection = reflection;
    r.heiligenschein.intervals = intervals;
    r.heiligenschein.beamWidth = width;
    return r;
}

// The model's input for that request, written out: the angle index J is (J - 1) * 0.5 degrees,
// the bins reach 100 points past the last angle shown, the window widens the range by the sun's
// margin on both sides.
models::HeiligenscheinInput inputOf(const RunRequest& r)
{
    models::HeiligenscheinInput in;
    // The factors stand in the program's order because the result is compared with the engine's
    // size parameter by ==. Multiplying or dividing in another order could change the last bit.
    // The value is about 83.78.
    in.x = 8 * kProgramsTwoPi / 0.6 * 1.0;  // x = 2 pi r n / lambda, as the program forms it
    in.m = 1.34;
    in.gap = r.heiligenschein.gap;
    in.slope = r.heiligenschein.slope;
    in.step = 0.5;
    in.reflection = r.heiligenschein.reflection;
    in.zones = r.heiligenschein.zones;
    in.n = r.heiligenschein.intervals;
    in.beamWidth = r.heiligenschein.beamWidth;
    // Angle indices count from 1, so index 1 is 0 degrees and index 361 is 180 degrees.
    in.firstPointIndex = 1;
    in.xMin = 0;
    // The shown range already starts at index 1, so the sun's margin adds nothing below it and
    // shows only in `last`.
    in.first = 1;
    in.last = 361 + colour::sunDiscSteps(0.5);
    return in;
}

// A request with the label that a failed check prints, so that a failure inside a loop tells which
// reflection it came from.
struct Named {
    const char* what;
    RunRequest request;
};

// One request for each kind of reflection, with the specular one a second time on a single zone.
// The bin comparison and the thread count test both loop over this list, so a request added here
// is covered by both.
std::vector<Named> everyReflection()
{
    RunRequest zoneB2 = heiligenscheinRequest(Reflection::Specular);
    // The flags run A, B1, C1, C2, C3, B2, so the sixth one leaves B2 alone switched on.
    zoneB2.heiligenschein.zones = {false, false, false, false, false, true};
    return {{"specular", heiligenscheinRequest(Reflection::Specular)},
            {"specular, zone B2", zoneB2},
            {"semi-isotropic", heiligenscheinRequest(Reflection::SemiIsotropic)},
            {"Gaussian", heiligenscheinRequest(Reflection::Gaussian, 240, 15)},
            {"backscattering", heiligenscheinRequest(Reflection::Backscattering, 240, 30)},
            {"none", heiligenscheinRequest(Reflection::None)}};
}

// Runs each request through the engine, calls the model directly with the input built by inputOf,
// and asks for equal bits rather than close values. The engine may therefore add no arithmetic of
// its own to the amplitudes.
TEST(HeiligenscheinRoad, BinsAreTheModelsOfTheInputWrittenOut)
{
    for (const Named& c : everyReflection()) {
        ASSERT_TRUE(engine::covers(c.request)) << c.what;
        const RunResult r = engine::run(c.request);
        ASSERT_EQ(r.outcome, Outcome::Complete) << c.what << ": " << r.reason;
        const models::HeiligenscheinInput in = inputOf(c.request);
        EXPECT_EQ(r.series.sizeParameter, in.x) << c.what;
        // Checks the handwritten input itself against the exact 2 pi. The program's constant stops
        // after 14 decimals, which shifts x by only about 1e-13, well inside the tolerance.
        EXPECT_NEAR(in.x, 2 * std::numbers::pi * 8 / 0.6, 1e-10) << c.what;
        ASSERT_EQ(r.angles.firstComputed, in.first) << c.what;
        ASSERT_EQ(r.angles.lastComputed, in.last) << c.what;
        // The bins reach index 361 + 100 = 461, and one more slot is needed because index 0 exists
        // but is not an angle. The model writes its amplitudes into these two vectors.
        std::vector<double> s1(461 + 1, 0.0), s2(461 + 1, 0.0);
        const models::HeiligenscheinResult direct = models::heiligenschein(in, s1, s2);
        ASSERT_TRUE(r.heiligenschein) << c.what;
        EXPECT_EQ(r.heiligenschein->survey.SampleDirection, direct.survey.SampleDirection) << c.what;
        EXPECT_EQ(r.heiligenschein->diffuse.has_value(), direct.diffuse.has_value()) << c.what;
        double largest = 0;
        for (std::int32_t j = in.first; j <= in.last; ++j) {
            // The model's amplitudes are real. The engine keeps them as complex numbers with an
            // imaginary part of exactly 0.
            ASSERT_EQ(r.angles.s1[j], std::complex<double>(s1[j], 0)) << c.what << " j=" << j;
            ASSERT_EQ(r.angles.s2[j], std::complex<double>(s2[j], 0)) << c.what << " j=" << j;
            ASSERT_EQ(r.angles.perp[j], s1[j] * s1[j]) << c.what << " j=" << j;
            ASSERT_EQ(r.angles.para[j], s2[j] * s2[j]) << c.what << " j=" << j;
            largest = std::max(largest, std::abs(s1[j]));
        }
        // Every reflection but none sends light into some bin.
        EXPECT_EQ(largest > 0, c.request.heiligenschein.reflection != Reflection::None) << c.what;
        // The curves shown: 0 .. 180 degrees, the intensities.
        ASSERT_EQ(r.curves.size(), 3u) << c.what;
        // The margin bins past 180 degrees are computed but must not appear in the curves.
        ASSERT_EQ(r.curves[0].x.size(), 361u) << c.what;
        EXPECT_EQ(r.curves[0].x.back(), 180.0) << c.what;
        // Curve points count from 0 and bins from 1, so point 100, at 50 degrees, is bin 101.
        EXPECT_EQ(r.curves[0].y[100], s1[101] * s1[101]) << c.what;
        EXPECT_TRUE(r.efficiencies.qext == 0 && !r.series.efficiencies) << c.what;
    }
}

TEST(HeiligenscheinRoad, ALobeOfUnboundedWidthIsTheSemiIsotropicReflection)
{
    // exp(-off / width) is 1 for every angle off the lobe when the width is unbounded.
    const RunResult isotropic = engine::run(heiligenscheinRequest(Reflection::SemiIsotropic, 240));
    for (const Reflection lobe : {Reflection::Gaussian, Reflection::Backscattering}) {
        // A width of 1e300 is finite, yet even 180 / 1e300 is so small that the exponential rounds
        // to exactly 1. That is why equal bits can be asked for below. Both sides need the same
        // 240 intervals for this.
        const RunResult wide = engine::run(heiligenscheinRequest(lobe, 240, 1e300));
        ASSERT_EQ(wide.outcome, Outcome::Complete) << wide.reason;
        EXPECT_EQ(wide.angles.s1, isotropic.angles.s1);
        // A narrow lobe sends less light somewhere.
        const RunResult narrow = engine::run(heiligenscheinRequest(lobe, 240, 5));
        EXPECT_NE(narrow.angles.s1, isotropic.angles.s1);
    }
}

// Runs each specular zone alone and sums the runs. The sum is taken over the amplitudes, not the
// intensities, since squares of parts do not add up to the square of the whole.
TEST(HeiligenscheinRoad, TheSpecularZonesAddUp)
{
    const RunResult all = engine::run(heiligenscheinRequest(Reflection::Specular));
    std::vector<double> sum1(all.angles.s1.size(), 0.0), sum2(all.angles.s1.size(), 0.0);
    for (std::size_t z = 0; z < models::kZoneCount; ++z) {
        RunRequest one = heiligenscheinRequest(Reflection::Specular);
        // Clears all the flags first, so that exactly one zone is on in each run.
        one.heiligenschein.zones = {};
        one.heiligenschein.zones[z] = true;
        const RunResult r = engine::run(one);
        ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
        for (std::size_t j = 0; j < sum1.size(); ++j) {
            sum1[j] += r.angles.s1[j].real();
            sum2[j] += r.angles.s2[j].real();
        }
    }
    double largest = 0;
    for (std::size_t j = 0; j < sum1.size(); ++j)
        largest = std::max(largest, std::abs(all.angles.s1[j].real()));
    // Without this check, bins that are all zero would meet the tolerance, which is itself a
    // fraction of `largest`, and the test would pass on nothing.
    ASSERT_GT(largest, 0);
    for (std::size_t j = 0; j < sum1.size(); ++j) {
        // The zones are added in another order than in the single run, so the last bits may
        // differ. The tolerance is relative to the largest amplitude because a bin may be close to
        // 0.
        EXPECT_NEAR(all.angles.s1[j].real(), sum1[j], 1e-12 * largest) << "j=" << j;
        EXPECT_NEAR(all.angles.s2[j].real(), sum2[j], 1e-12 * largest) << "j=" << j;
    }
}

TEST(HeiligenscheinRoad, TheSameBitsOnOneAndFourThreads)
{
    for (const Named& c : everyReflection()) {
        RunRequest one = c.request, four = c.request;
        one.threads = 1;
        four.threads = 4;
        EXPECT_EQ(engine::run(one).angles, engine::run(four).angles) << c.what;
    }
}

TEST(HeiligenscheinRoad, StopKeepsNoBins)
{
    for (const Reflection type : {Reflection::Specular, Reflection::SemiIsotropic}) {
        // Built anew for each reflection, so the second run does not start with a stop already
        // used by the first.
        StopAfter stop(20);
        const RunResult r = engine::run(heiligenscheinRequest(type), stop);
        EXPECT_EQ(r.outcome, Outcome::Stopped);
        EXPECT_TRUE(r.curves.empty());
    }
}

TEST(HeiligenscheinRoad, DiffuseSettingsWithoutAFanAreRefused)
{
    struct Case {
        const char* what;
        RunRequest request;
    };
    // Each case spoils one setting and leaves the other at the helper's usable default, so the
    // refusal can be laid to that setting. A width of 0, for instance, would be a divisor in the
    // lobe's exponential.
    const Case cases[] = {{"N 3", heiligenscheinRequest(Reflection::SemiIsotropic, 3)},
                          {"width 0", heiligenscheinRequest(Reflection::Gaussian, 300, 0)},
                          {"N past memory", heiligenscheinRequest(Reflection::Backscattering, 1e8)}};
    for (const Case& c : cases) {
        const RunResult r = engine::run(c.request);
        EXPECT_EQ(r.outcome, Outcome::Refused) << c.what;
        // The refusal names the group of settings, not the single field within it.
        EXPECT_EQ(r.setting, "heiligenschein") << c.what;
        EXPECT_EQ(r.title, "Input error") << c.what;
        EXPECT_TRUE(r.curves.empty()) << c.what;
    }
    // The specular request completes in plain light, as the bin test shows, so here the beam is
    // the only ground for refusal.
    RunRequest beam = heiligenscheinRequest(Reflection::Specular);
    beam.light.illumination = kinds::Illumination::Gaussian;
    window_refusal::expectBeamRefused(beam, window_refusal::kBeamMethods, "the Heiligenschein in a Gaussian beam");
}

TEST(HeiligenscheinRequest, TheDialogsValueWrittenOut)
{
    settings::Settings s;
    // The method has to be chosen for the dialog's values to reach the request, as the last check
    // of this test shows.
    s.window.method = "Heiligenschein";
    s.heiligenschein.distance = "5";
    s.heiligenschein.slope = "-30";
    s.heiligenschein.reflection = settings::Reflection::Gaussian;
    s.heiligenschein.intervals = "300";
    s.heiligenschein.beamWidth = "12.5";
    // Only these two zones are switched off. The others keep the settings' defaults, which the
    // zone check below expects to be on.
    s.heiligenschein.zoneB1 = 0;
    s.heiligenschein.zoneC3 = 0;
    const engine::RequestOf made = engine::requestOf(s, {});
    ASSERT_TRUE(made.request) << made.reason;
    const engine::HeiligenscheinModel& h = made.request->heiligenschein;
    EXPECT_EQ(made.request->method, kinds::Method::Heiligenschein);
    EXPECT_EQ(h.gap, 5);
    EXPECT_EQ(h.slope, -30);
    EXPECT_EQ(h.reflection, Reflection::Gaussian);
    EXPECT_EQ(h.intervals, 300);
    EXPECT_EQ(h.beamWidth, 12.5);
    // A, B1, C1, C2, C3, B2.
    EXPECT_EQ(h.zones, (std::array<bool, models::kZoneCount>{true, false, true, true, false, true}));

    // Pairs the dialog's reflection with the model's. The two enumerations name some kinds
    // differently, such as Isotropic and SemiIsotropic, so each pair is written out.
    struct Row {
        settings::Reflection dialog;
        Reflection model;
    };
    const Row rows[] = {{settings::Reflection::Specular, Reflection::Specular},
                        {settings::Reflection::Isotropic, Reflection::SemiIsotropic},
                        {settings::Reflection::Gaussian, Reflection::Gaussian},
                        {settings::Reflection::Backscatter, Reflection::Backscattering},
                        {settings::Reflection::None, Reflection::None}};
    for (const Row& row : rows) {
        s.heiligenschein.reflection = row.dialog;
        EXPECT_EQ(engine::requestOf(s, {}).request->heiligenschein.reflection, row.model);
    }

    // Another method's request keeps the model's defaults, whatever the dialog holds.
    s.window.method = "Mie";
    // `s` still holds the typed distance, slope and zones at this point, so equality with a
    // default model shows that none of them leaked into the Mie request.
    EXPECT_EQ(engine::requestOf(s, {}).request->heiligenschein, engine::HeiligenscheinModel{});
}

} // namespace
