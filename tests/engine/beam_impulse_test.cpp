// The impulse response in a Gaussian beam (the Mie series and the Debye series' ray orders) against
// values reached another way: each row's response is the direct inverse DFT (written in the tests,
// no FFT) of the spectrum built here from the beam's angle graph of the drop at each frequency
// sample's wavelength alone (its request written out here, over 0 .. 30 degrees: the grid from 0
// degrees, as the impulse response's samples are summed); a beam far wider than the drop on the
// axis gives the plane wave's impulse response; the bits do not depend on the thread count; each
// sample's own beam where the request holds one per sample; under the Debye series' central beam
// the angle graphs under it at the rows' own angles; Stop, refusals (the beam's convergence maps
// among them) and what `covers` takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/impulse.h"
#include "direct_transform.h"
#include "stop_after.h"

namespace beam_impulse {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Method;
using Complex = std::complex<double>;

// A clear drop of 1.5 um, index 1.33 in a medium of 1.2, in a beam 1 um off the axis, 4 um wide,
// under the tests' 10 fs pulse about 0.6 um; the angles 0 to 30 degrees by 1.
RunRequest beamImpulse(Method method, std::int32_t n = 256)
{
    RunRequest r;
    r.graph = kinds::Graph::ImpulseResponse;
    r.method = method;
    r.impulse = direct_transform::pulse(n);
    r.light.illumination = kinds::Illumination::Gaussian;
    r.light.wavelengths = engine::impulseBandWavelengths(r.impulse);
    r.light.beam.y0 = -1;
    r.light.beam.w0 = 4;
    r.light.beam.tilt = 90;
    r.sphere.radius = 1.5;
    r.sphere.index.assign(r.light.wavelengths.size(), {1.33, 0});
    r.sphere.medium.assign(r.light.wavelengths.size(), 1.2);
    r.angles = {0, 30, 1};
    if (method == Method::Debye) {
        r.debye.orders.assign(51, 0);
        r.debye.orders[0] = r.debye.orders[2] = 1;
        r.debye.highestOrder = 2;
    }
    return r;
}

// The beam's angle graph of band sample b's drop alone (its wavelength and indices, the beam of
// `beam`), over the impulse response's angles.
RunResult sampleAlone(const RunRequest& r, std::size_t b, const engine::Light::BeamDialogs& beam)
{
    RunRequest one;
    one.graph = kinds::Graph::IntensityAngle;
    one.method = r.method;
    one.debye = r.debye;
    one.rays = r.rays;
    one.light.illumination = r.light.illumination;
    one.light.beam = r.light.beam;
    static_cast<engine::Light::BeamDialogs&>(one.light.beam) = beam;
    one.light.wavelengths = {r.light.wavelengths[b]};
    one.sphere.radius = r.sphere.radius;
    one.sphere.index = {r.sphere.index[b]};
    one.sphere.medium = {r.sphere.medium[b]};
    one.angles = r.angles;
    RunResult a = engine::run(one);
    EXPECT_TRUE(a.complete()) << a.reason;
    return a;
}

// Each row's scattered spectrum (perpendicular: S1) by band sample: the pulse's direct DFT times
// k S1 (k the medium's wave number per metre), S1 from the angle graph of the sample's drop alone
// in sample b's beam (`beams[b]`, or the request's).
std::vector<std::vector<Complex>> spectraOfTheAngleGraphs(const RunRequest& r, const engine::ImpulseMap& map,
                                                          const std::vector<engine::Light::BeamDialogs>& beams = {})
{
    const std::vector<Complex> p = direct_transform::directPulseSpectrum(r.impulse);
    std::vector<std::vector<Complex>> rows(static_cast<std::size_t>(map.rows()));
    for (std::size_t b = 0; b < r.light.wavelengths.size(); ++b) {
        const RunResult a = sampleAlone(r, b, b < beams.size() ? beams[b] : r.light.beam);
        const double k = direct_transform::kTwoPi * r.sphere.medium[b] / (r.light.wavelengths[b] * 1e-6);
        const Complex pk = p[static_cast<std::size_t>(map.bandFirst) + b];
        for (std::int32_t row = 0; row < map.rows(); ++row)
            rows[static_cast<std::size_t>(row)].push_back(
                pk * k * a.angles.s1[static_cast<std::size_t>(a.angles.firstComputed + row)]);
    }
    return rows;
}

class BeamImpulse : public ::testing::TestWithParam<Method> {};

TEST_P(BeamImpulse, EachRowIsTheTransformOfTheSamplesAngleGraphs)
{
    const RunRequest r = beamImpulse(GetParam());
    ASSERT_TRUE(engine::covers(r));
    ASSERT_GT(r.light.wavelengths.size(), 10u);
    const RunResult result = engine::run(r);
    ASSERT_TRUE(result.complete()) << result.reason;
    const engine::ImpulseMap& map = result.impulse;
    ASSERT_EQ(map.rows(), 31);
    ASSERT_EQ(map.bandLast - map.bandFirst + 1, static_cast<std::int32_t>(r.light.wavelengths.size()));
    direct_transform::expectDirectTransform(spectraOfTheAngleGraphs(r, map), map);
}

// A beam 10^5 wavelengths wide on the axis lights the drop as a plane wave does: its response is
// the transform of the plane wave's angle graphs at the samples (the Mie series' also the plane
// wave's impulse response), at angles away from the incident beam's own far field about 0 degrees.
TEST_P(BeamImpulse, AWideBeamOnTheAxisIsThePlaneWave)
{
    RunRequest wide = beamImpulse(GetParam());
    wide.light.beam.y0 = 0;
    wide.light.beam.w0 = 6e4;
    wide.angles = {20, 60, 2};
    RunRequest plane = wide;
    plane.light.illumination = kinds::Illumination::PlaneWave;
    plane.light.beam = {};
    const RunResult inBeam = engine::run(wide);
    ASSERT_TRUE(inBeam.complete()) << inBeam.reason;
    ASSERT_EQ(inBeam.impulse.firstAngle, 11);
    direct_transform::expectDirectTransform(spectraOfTheAngleGraphs(plane, inBeam.impulse), inBeam.impulse);
    if (GetParam() != Method::Mie)
        return;
    const RunResult inPlane = engine::run(plane);
    ASSERT_TRUE(inPlane.complete()) << inPlane.reason;
    ASSERT_EQ(inBeam.impulse.perp.size(), inPlane.impulse.perp.size());
    ASSERT_EQ(inBeam.impulse.shift, inPlane.impulse.shift);
    const float largest = *std::max_element(inPlane.impulse.perp.begin(), inPlane.impulse.perp.end());
    ASSERT_GT(largest, 0);
    for (std::size_t i = 0; i < inPlane.impulse.perp.size(); ++i) {
        ASSERT_NEAR(inBeam.impulse.perp[i], inPlane.impulse.perp[i], 1e-5 * largest) << i;
        ASSERT_NEAR(inBeam.impulse.para[i], inPlane.impulse.para[i], 1e-5 * largest) << i;
    }
}

TEST_P(BeamImpulse, TheSameBitsOnOneAndEightThreads)
{
    RunRequest r = beamImpulse(GetParam());
    std::vector<engine::ImpulseMap> maps;
    for (const int threads : {1, 8}) {
        r.threads = threads;
        const RunResult run = engine::run(r);
        ASSERT_TRUE(run.complete()) << threads << " threads: " << run.reason;
        maps.push_back(run.impulse);
    }
    EXPECT_EQ(maps.front(), maps.back());
}

INSTANTIATE_TEST_SUITE_P(MieAndDebye, BeamImpulse, ::testing::Values(Method::Mie, Method::Debye));

// Under the Debye series' central beam each sample's rays (each with its conjugate, and the drop's
// diffraction term where ticked) are added to its beam's sums at the rows' own angles: each row is
// the transform of the angle graphs of the samples' drops under the central beam (whose beam sums
// and rays both begin at the graph's least angle), near the forward direction and about the
// rainbow; and the rays change the response.
TEST(BeamImpulseSamples, UnderTheCentralBeamEachRowIsTheTransformOfTheSamplesAngleGraphs)
{
    struct Case {
        const char* what;
        double min, max;
        bool diffraction;
    };
    for (const Case& c : {Case{"from 0 degrees", 0, 30, false},
                          Case{"about the rainbow, with the diffraction term", 120, 160, true}}) {
        RunRequest r = beamImpulse(Method::Debye);
        r.angles = {c.min, c.max, 1};
        r.light.beam.central = true;
        r.rays.conjugate = true;
        r.rays.diffraction = c.diffraction;
        ASSERT_TRUE(engine::covers(r)) << c.what;
        const RunResult result = engine::run(r);
        ASSERT_TRUE(result.complete()) << c.what << ": " << result.reason;
        SCOPED_TRACE(c.what);
        direct_transform::expectDirectTransform(spectraOfTheAngleGraphs(r, result.impulse), result.impulse);
        RunRequest beamAlone = r;
        beamAlone.light.beam.central = false;
        EXPECT_NE(engine::run(beamAlone).impulse.perp, result.impulse.perp) << c.what << ": no rays added";
    }
}

// Each sample takes its own beam where the request holds one per sample (a half-width typed at a
// warning from some sample on, as the window's steps read it).
TEST(BeamImpulseSamples, EachSampleTakesItsOwnBeam)
{
    RunRequest r = beamImpulse(Method::Mie);
    r.angles = {0, 10, 1};
    const std::size_t band = r.light.wavelengths.size();
    std::vector<engine::Light::BeamDialogs> beams(band, r.light.beam);
    for (std::size_t b = band / 2; b < band; ++b)
        beams[b].w0 = 6;
    r.map.beams = beams;
    const RunResult result = engine::run(r);
    ASSERT_TRUE(result.complete()) << result.reason;
    direct_transform::expectDirectTransform(spectraOfTheAngleGraphs(r, result.impulse, beams), result.impulse);
    // Not the request's beam alone.
    RunRequest one = r;
    one.map.beams.clear();
    EXPECT_NE(engine::run(one).impulse.perp, result.impulse.perp);
    // Beams that are not one a sample are refused.
    r.map.beams.pop_back();
    const RunResult wrong = engine::run(r);
    EXPECT_EQ(wrong.outcome, Outcome::Refused);
    EXPECT_EQ(wrong.setting, "beam");
}

// A drop past the term limit refuses the run in the beam's words, as does the last sample's own
// beam of no width (whatever the threads); a stopped run keeps no response; the beam's
// convergence maps are refused, and a method the beam takes no sums of is not the
// engine's either.
TEST(BeamImpulseSamples, RefusalsStopAndWhatTheEngineTakes)
{
    {
        RunRequest one = beamImpulse(Method::Mie);
        one.threads = 1;
        StopAfter third(3);
        const RunResult cut = engine::run(one, third);
        EXPECT_EQ(cut.outcome, Outcome::Stopped);
        EXPECT_TRUE(cut.impulse.perp.empty() && cut.impulse.para.empty());
    }
    RunRequest big = beamImpulse(Method::Mie);
    big.sphere.radius = 1e6;
    RunRequest narrow = beamImpulse(Method::Debye);
    narrow.map.beams.assign(narrow.light.wavelengths.size(), narrow.light.beam);
    narrow.map.beams.back().w0 = 0;
    for (const int threads : {1, 8}) {
        big.threads = narrow.threads = threads;
        const RunResult past = engine::run(big);
        EXPECT_EQ(past.outcome, Outcome::Refused);
        EXPECT_EQ(past.reason, "Reduce radius or increase wavelength");
        EXPECT_EQ(past.setting, "radius");
        const RunResult none = engine::run(narrow);
        EXPECT_EQ(none.outcome, Outcome::Refused);
        EXPECT_EQ(none.reason, "The beam half-width w0 must be greater than 0");
        EXPECT_EQ(none.setting, "beam");
        EXPECT_TRUE(none.impulse.perp.empty());
    }
    // Either convergence map, whose records are one drop's at one wavelength, is refused by both series.
    for (const Method method : {Method::Mie, Method::Debye})
        for (const auto map : {engine::Light::Beam::Map::Terms, engine::Light::Beam::Map::Ratios}) {
            RunRequest maps = beamImpulse(method);
            maps.light.beam.map = map;
            EXPECT_TRUE(engine::covers(maps));
            const RunResult run = engine::run(maps);
            EXPECT_EQ(run.outcome, Outcome::Refused);
            EXPECT_EQ(run.title, "Error: Gaussian beam");
            EXPECT_NE(run.reason.find("untick \"L v M\" and \"Angle v M\""), std::string::npos) << run.reason;
            EXPECT_EQ(run.setting, "map");
            EXPECT_TRUE(run.impulse.perp.empty());
        }
    RunRequest airy = beamImpulse(Method::Airy);
    EXPECT_FALSE(engine::covers(airy) && engine::run(airy).complete());
}

} // namespace beam_impulse
