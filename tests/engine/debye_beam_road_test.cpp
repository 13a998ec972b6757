// The angle graphs of a sphere in a Gaussian beam by the Debye series' ray orders: every order of
// an absorbing sphere summed is the Mie series in the same beam (another set of coefficients and
// another road), a very wide beam gives the plane-wave Debye terms, multiple beams add the beam
// mirrored through the axis, the thread count, Stop and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/engine.h"
#include "largest_modulus.h"
#include "stop_after.h"

namespace debye_beam_road {

using Complex = std::complex<double>;

engine::RunRequest debyeBeam(double wavelength, double radius, engine::ComplexIndex index, int first, int last)
{
    engine::RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = kinds::Method::Debye;
    r.light.illumination = kinds::Illumination::Gaussian;
    r.light.wavelengths = {wavelength};
    r.sphere.radius = radius;
    r.sphere.index = {index};
    r.sphere.medium = {1.0};
    r.angles = {0, 180, 0.5};
    r.debye.orders.assign(static_cast<std::size_t>(std::max(last, 50)) + 1, 0);
    std::fill(r.debye.orders.begin() + first, r.debye.orders.begin() + last + 1, std::int16_t{1});
    r.debye.highestOrder = last;
    return r;
}

// -1/2 times the sum of An2 and Bn2 over every ray order is a_n and b_n: the orders 0 .. 60 of a
// sphere whose every internal pass loses exp(-4 x Im m) ~ 1e-3 of its light leave nothing the
// doubles hold, so the Debye sums are the Mie sums in the same beam, to the same limits. (The Mie
// sums take the incident beam's own far field off within 10 s radians of 0 degrees.)
TEST(DebyeBeamRoad, EveryOrderOfAnAbsorbingSphereIsTheMieSeries)
{
    for (const double tilt : {90.0, 35.0}) {
        engine::RunRequest debye = debyeBeam(0.55, 1.2, {1.5, 0.12}, 0, 60);
        engine::Light::Beam& b = debye.light.beam;
        b.x0 = 0.7;
        b.y0 = -0.4;
        b.z0 = 0.6;
        b.w0 = 2.0;
        b.tilt = tilt;
        b.limits = engine::Light::Beam::Limits{30, 30, 70, 1000};
        engine::RunRequest mie = debye;
        mie.method = kinds::Method::Mie;
        const engine::RunResult d = engine::run(debye), m = engine::run(mie);
        ASSERT_TRUE(d.complete()) << d.reason;
        ASSERT_TRUE(m.complete()) << m.reason;
        const double s = d.beam->s;
        const double scale1 = largestModulus(m.angles.s1), scale2 = largestModulus(m.angles.s2);
        for (std::size_t j = 1; j <= 361; ++j) {
            if ((j - 1) * 0.5 * std::numbers::pi / 180 <= 10 * s)
                continue;
            EXPECT_LT(std::abs(d.angles.s1[j] - m.angles.s1[j]), 1e-10 * scale1) << tilt << " j " << j;
            EXPECT_LT(std::abs(d.angles.s2[j] - m.angles.s2[j]), 1e-10 * scale2) << tilt << " j " << j;
        }
        EXPECT_EQ(d.beam->lmax, 30);
        EXPECT_EQ(d.beam->an2.size(), d.beam->bn2.size());
        EXPECT_FALSE(d.beam->an2.empty());
    }
}

// A beam a hundred thousand wavelengths wide, centred and focused on the sphere, is the plane wave
// there: the intensities of each choice of orders are the plane-wave Debye series' (another kernel).
TEST(DebyeBeamRoad, AVeryWideBeamGivesThePlaneWaveDebyeTerms)
{
    struct Orders {
        int first, last;
    };
    for (const Orders o : {Orders{0, 0}, Orders{1, 1}, Orders{2, 2}, Orders{0, 5}}) {
        engine::RunRequest beam = debyeBeam(0.65, 2.0, {1.33, 0}, o.first, o.last);
        beam.angles = {0, 180, 0.25};
        beam.light.beam.w0 = 65000;
        beam.light.beam.tilt = 90;
        engine::RunRequest plane = beam;
        plane.light.illumination = kinds::Illumination::PlaneWave;
        plane.light.beam = {};
        const engine::RunResult b = engine::run(beam), p = engine::run(plane);
        ASSERT_TRUE(b.complete()) << b.reason;
        ASSERT_TRUE(p.complete()) << p.reason;
        const double most = *std::max_element(p.angles.perp.begin() + 1, p.angles.perp.begin() + 722);
        for (std::size_t j = 1; j <= 721; ++j) {
            EXPECT_NEAR(b.angles.perp[j], p.angles.perp[j], 1e-6 * p.angles.perp[j] + 1e-12 * most)
                << o.first << ".." << o.last << " j=" << j;
            EXPECT_NEAR(b.angles.para[j], p.angles.para[j], 1e-6 * p.angles.para[j] + 1e-12 * most)
                << o.first << ".." << o.last << " j=" << j;
        }
        EXPECT_FALSE(b.series.efficiencies);  // the sums under a beam form none
    }
}

// Multiple beams: the amplitudes of the beam plus those of the beam mirrored through the axis.
TEST(DebyeBeamRoad, MultipleBeamsAddTheMirroredBeam)
{
    engine::RunRequest one = debyeBeam(0.55, 3.0, {1.33, 0}, 1, 2);
    one.light.beam = {1.5, -2.0, 0.5, 4.0, 35, false, false, false, 1e-20, {}, false, false};
    engine::RunRequest mirrored = one;
    mirrored.light.beam.x0 = -1.5;
    mirrored.light.beam.y0 = 2.0;
    engine::RunRequest both = one;
    both.light.beam.multiple = true;
    const engine::RunResult a = engine::run(one), b = engine::run(mirrored), ab = engine::run(both);
    ASSERT_TRUE(ab.complete()) << ab.reason;
    const double scale = largestModulus(ab.angles.s1);
    for (std::size_t j = 1; j <= 361; ++j) {
        EXPECT_LT(std::abs(ab.angles.s1[j] - (a.angles.s1[j] + b.angles.s1[j])), 1e-12 * scale) << j;
        EXPECT_LT(std::abs(ab.angles.s2[j] - (a.angles.s2[j] + b.angles.s2[j])), 1e-12 * scale) << j;
    }
    // The mirrored beam is not the beam: the second pass does add something of its own.
    EXPECT_GT(std::abs(b.angles.s1[200] - a.angles.s1[200]), 1e-6 * scale);
}

TEST(DebyeBeamRoad, TheSameBitsOnAnyThreadCount)
{
    engine::RunRequest r = debyeBeam(0.55, 8, {1.33, 0.001}, 0, 3);
    r.angles = {0, 180, 0.1};
    r.light.beam = {2, -6, 1, 5, 35, false, false, false, 1e-20, {}, true, false};
    r.threads = 1;
    const engine::RunResult one = engine::run(r);
    r.threads = 4;
    const engine::RunResult four = engine::run(r);
    ASSERT_TRUE(one.complete()) << one.reason;
    EXPECT_EQ(one.angles.s1, four.angles.s1);
    EXPECT_EQ(one.angles.s2, four.angles.s2);
    EXPECT_EQ(one.beam, four.beam);
}

TEST(DebyeBeamRoad, StopEndsTheRunWithNothing)
{
    engine::RunRequest r = debyeBeam(0.55, 8, {1.33, 0}, 1, 2);
    r.angles = {0, 180, 0.1};
    r.light.beam = {2, -6, 1, 5, 35, false, false, false, 1e-20, {}, false, false};
    r.threads = 1;
    StopAfter stop(3);
    const engine::RunResult out = engine::run(r, stop);
    EXPECT_EQ(out.outcome, engine::Outcome::Stopped);
    EXPECT_TRUE(out.curves.empty());
}

TEST(DebyeBeamRoad, Refusals)
{
    struct Refusal {
        const char* what;
        engine::RunRequest request;
        const char* setting;
    };
    engine::RunRequest noRays = debyeBeam(0.65, 3, {1.33, 0}, 1, 1);
    noRays.light.beam.w0 = 20;
    noRays.debye.orders.assign(51, 0);
    engine::RunRequest noWidth = debyeBeam(0.65, 3, {1.33, 0}, 1, 1);
    engine::RunRequest tooLarge = debyeBeam(0.65, 30000, {1.5, 0}, 1, 1);
    tooLarge.light.beam.w0 = 100000;
    engine::RunRequest compared = debyeBeam(0.65, 3, {1.33, 0}, 1, 1);
    compared.light.beam.w0 = 20;
    // (Geometrical optics compared under a beam with "L v M" is the window's.)
    compared.debye.comparison = engine::DebyeComparison::GeometricOptics;
    compared.light.beam.map = engine::Light::Beam::Map::Terms;
    for (const Refusal& c : {Refusal{"no rays", noRays, "rays"}, Refusal{"no half-width", noWidth, "beam"},
                             Refusal{"past the term limit", tooLarge, "radius"},
                             Refusal{"the comparison with geometrical optics and \"L v M\"", compared, "method"}}) {
        const engine::RunResult out = engine::run(c.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << c.what;
        EXPECT_EQ(out.setting, c.setting) << c.what << ": " << out.reason;
    }
}

} // namespace debye_beam_road
