// The angle graphs of a sphere in a Gaussian beam by the Mie series: the engine's amplitudes against
// the beam sums computed with mpmath (tests/fixtures/beams/beam_sums_reference.txt,
// tools/beam_sums_reference.py), a very wide beam against the plane wave, the thread count, Stop
// and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "stop_after.h"
#include "../scattering/beams/beam_sums_fixture.h"

namespace beam_road {

using Complex = std::complex<double>;
constexpr double kPi = std::numbers::pi;

engine::RunRequest gaussian(double wavelength, double radius, engine::ComplexIndex index)
{
    engine::RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = kinds::Method::Mie;
    r.light.illumination = kinds::Illumination::Gaussian;
    r.light.wavelengths = {wavelength};
    r.sphere.radius = radius;
    r.sphere.index = {index};
    r.sphere.medium = {1.0};
    r.angles = {0, 180, 0.5};
    return r;
}

// The request of a reference case: its wavelength and radius from k and x, the limits it was summed
// to typed, the amplitudes the tilt of 90 degrees leaves out under Lock's definition left out.
engine::RunRequest requestOf(const BeamReferenceCase& c, bool lock)
{
    engine::RunRequest r = gaussian(2 * kPi / c.k, c.x / c.k, {c.mRe, c.mIm});
    engine::Light::Beam& b = r.light.beam;
    b.x0 = c.x0;
    b.y0 = c.y0;
    b.z0 = c.z0;
    b.w0 = c.w0;
    b.tilt = c.phi;
    b.lock = lock;
    b.skipS2 = lock && c.phi == 90;
    b.limits = engine::Light::Beam::Limits{c.lmax, c.mmax, 70, 1000};
    return r;
}

// The amplitudes against mpmath's at the reference angles the grid holds, beyond the cone of
// 10 s radians about the forward direction in which the incident beam's own far field is taken
// off (the reference has none of it).
TEST(BeamRoad, TheAmplitudesAgreeWithTheReferenceSums)
{
    std::map<std::string, BeamReferenceCase> cases;
    std::vector<BeamReferenceRow> rows;
    ReadReferences(cases, rows);
    ASSERT_EQ(cases.size(), 2u);
    int compared = 0;
    for (const BeamReferenceRow& row : rows) {
        const BeamReferenceCase& c = cases.at(row.name);
        const double s = 1 / (c.k * c.w0);
        if (row.theta > 180 || row.theta * kPi / 180 <= 10 * s)
            continue;
        const engine::RunResult r = engine::run(requestOf(c, row.lock == 1));
        ASSERT_TRUE(r.complete()) << r.reason;
        ASSERT_TRUE(r.beam.has_value());
        EXPECT_EQ(r.beam->lmax, c.lmax);
        EXPECT_EQ(r.beam->mmax, c.mmax);
        const auto j = static_cast<std::size_t>(std::lround(row.theta / 0.5)) + 1;
        const Complex s1 = r.angles.s1.at(j), s2 = r.angles.s2.at(j);
        EXPECT_LT(std::abs(s1 - row.s1), 1e-9 * std::abs(row.s1) + 1e-15) << row.name << " " << row.theta;
        EXPECT_LT(std::abs(s2 - row.s2), 1e-9 * std::abs(row.s2) + 1e-15) << row.name << " " << row.theta;
        ++compared;
    }
    EXPECT_GE(compared, 8);
}

// A beam a hundred thousand wavelengths wide, centred on the sphere and focused on it, is the plane
// wave there: the intensities of the plane-wave Mie series (each partial wave's beam factor
// exp(-s^2 (n + 1/2)^2) differs from 1 by less than 1e-8 here, s = 1/(k w0)).
TEST(BeamRoad, AVeryWideBeamGivesThePlaneWaveIntensities)
{
    for (const auto& [radius, index] : {std::pair{0.5, engine::ComplexIndex{1.33, 0}},
                                       std::pair{2.0, engine::ComplexIndex{1.5, 0.01}}}) {
        engine::RunRequest beam = gaussian(0.65, radius, index);
        beam.angles = {0, 180, 0.25};
        beam.light.beam.w0 = 65000;
        beam.light.beam.tilt = 90;
        engine::RunRequest plane = beam;
        plane.light.illumination = kinds::Illumination::PlaneWave;
        plane.light.beam = {};
        const engine::RunResult b = engine::run(beam), p = engine::run(plane);
        ASSERT_TRUE(b.complete()) << b.reason;
        ASSERT_TRUE(p.complete()) << p.reason;
        for (std::size_t j = 5; j <= 721; ++j) {
            EXPECT_NEAR(b.angles.perp[j], p.angles.perp[j], 1e-6 * p.angles.perp[j]) << radius << " j=" << j;
            EXPECT_NEAR(b.angles.para[j], p.angles.para[j], 1e-6 * p.angles.para[j]) << radius << " j=" << j;
        }
        // The curves begin at the least angle shown, as the plane wave's.
        ASSERT_FALSE(b.curves.empty());
        EXPECT_EQ(b.curves.front().x.front(), 0);
        EXPECT_EQ(b.curves.front().x.size(), p.curves.front().x.size());
    }
}

// A beam's grid begins at the least angle shown: the point at 30 degrees of a graph from 30 to 90
// is the one at 30 degrees of the graph from 0 to 180.
TEST(BeamRoad, TheGridBeginsAtTheLeastAngleShown)
{
    engine::RunRequest whole = gaussian(0.65, 3, {1.33, 0});
    whole.light.beam = {1, -4, 0.5, 3, 35, false, false, false, 1e-20, {}};
    engine::RunRequest part = whole;
    part.angles = {30, 90, 0.5};
    const engine::RunResult w = engine::run(whole), p = engine::run(part);
    ASSERT_TRUE(w.complete()) << w.reason;
    ASSERT_TRUE(p.complete()) << p.reason;
    EXPECT_EQ(p.curves.front().x.front(), 30);
    EXPECT_EQ(p.curves.front().x.back(), 90);
    for (std::size_t i = 0; i <= 120; i += 10) {
        EXPECT_NEAR(p.angles.perp[1 + i], w.angles.perp[61 + i], 1e-12 * w.angles.perp[61 + i]) << i;
        EXPECT_NEAR(p.curves[1].y[i], w.curves[1].y[60 + i], 1e-12 * w.curves[1].y[60 + i]) << i;
    }
}

// The same bits on one thread and on four, an off-axis beam whose sums run to many jobs.
TEST(BeamRoad, TheSameBitsOnAnyThreadCount)
{
    engine::RunRequest r = gaussian(0.55, 8, {1.33, 0.001});
    r.angles = {0, 180, 0.1};
    r.light.beam = {2, -6, 1, 5, 35, false, false, false, 1e-20, {}};
    r.threads = 1;
    const engine::RunResult one = engine::run(r);
    r.threads = 4;
    const engine::RunResult four = engine::run(r);
    ASSERT_TRUE(one.complete()) << one.reason;
    EXPECT_EQ(one.angles.s1, four.angles.s1);
    EXPECT_EQ(one.angles.s2, four.angles.s2);
    EXPECT_EQ(one.beam, four.beam);
}

TEST(BeamRoad, StopEndsTheRunWithNothing)
{
    engine::RunRequest r = gaussian(0.55, 8, {1.33, 0});
    r.angles = {0, 180, 0.1};
    r.light.beam = {2, -6, 1, 5, 35, false, false, false, 1e-20, {}};
    r.threads = 1;
    StopAfter stop(3);
    const engine::RunResult out = engine::run(r, stop);
    EXPECT_EQ(out.outcome, engine::Outcome::Stopped);
    EXPECT_TRUE(out.curves.empty());
}

TEST(BeamRoad, Refusals)
{
    struct Refusal {
        const char* what;
        engine::RunRequest request;
        const char* setting;
    };
    engine::RunRequest noWidth = gaussian(0.65, 3, {1.33, 0});
    noWidth.light.beam.w0 = 0;
    engine::RunRequest tooLarge = gaussian(0.65, 30000, {1.5, 0});
    tooLarge.light.beam.w0 = 100000;
    engine::RunRequest topHat = gaussian(0.65, 3, {1.33, 0});
    topHat.light.beam.w0 = 20;
    topHat.light.illumination = kinds::Illumination::TopHat;
    engine::RunRequest debye = gaussian(0.65, 3, {1.33, 0});
    debye.light.beam.w0 = 20;
    debye.method = kinds::Method::Debye;
    debye.debye.orders = {0, 1};
    debye.debye.highestOrder = 1;
    // (Geometrical optics compared under a beam with "L v M" is the window's: the orders' one angle
    // is on the grid from 0 degrees, the rays on the graph's axis.)
    debye.debye.comparison = engine::DebyeComparison::GeometricOptics;
    debye.light.beam.map = engine::Light::Beam::Map::Terms;
    for (const Refusal& c : {Refusal{"no half-width", noWidth, "beam"}, Refusal{"past the term limit", tooLarge, "radius"},
                             Refusal{"a top hat", topHat, "illumination"},
                             Refusal{"GO-Debye in a beam with \"L v M\"", debye, "method"}}) {
        const engine::RunResult out = engine::run(c.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << c.what;
        EXPECT_EQ(out.setting, c.setting) << c.what << ": " << out.reason;
        EXPECT_FALSE(engine::covers(c.request) && out.setting == "method") << c.what;
    }
}

} // namespace beam_road
