// The ray sums of Young mod under a shaped beam: a top hat wider than the sphere lets every ray
// through, as the plane wave does; the band of a top hat is the sum of its two halves (the sums are
// linear in the rays let through); the thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "engine/engine.h"
#include "largest_modulus.h"

namespace top_hat_road {

using Complex = std::complex<double>;

engine::RunRequest youngMod(kinds::Illumination light, double y0, double w0)
{
    engine::RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = kinds::Method::YoungMod;
    r.light.illumination = light;
    r.light.wavelengths = {0.65};
    r.light.beam.y0 = y0;
    r.light.beam.w0 = w0;
    r.sphere.radius = 20;
    r.sphere.index = {{1.333, 0}};
    r.sphere.medium = {1.0};
    r.angles = {0, 180, 0.25};
    r.rays.orders.assign(51, 0);
    r.rays.orders[0] = r.rays.orders[1] = r.rays.orders[2] = 1;
    r.rays.highestOrder = 2;
    return r;
}

// (The transmitted orders: the reflected ray's correction above 60 degrees is the plane wave's alone.)
TEST(TopHatRoad, ATopHatWiderThanTheSphereIsThePlaneWave)
{
    engine::RunRequest h = youngMod(kinds::Illumination::TopHat, 0, 100);
    h.rays.orders[0] = 0;
    const engine::RunResult hat = engine::run(h);
    engine::RunRequest p = h;
    p.light.illumination = kinds::Illumination::PlaneWave;
    p.light.beam = {};
    const engine::RunResult plane = engine::run(p);
    ASSERT_TRUE(hat.complete()) << hat.reason;
    ASSERT_TRUE(plane.complete()) << plane.reason;
    const double scale = largestModulus(plane.angles.s1);
    int differ = 0;
    for (std::size_t j = 2; j <= 720; ++j) {
        if (std::abs(hat.angles.s1[j] - plane.angles.s1[j]) > 1e-9 * std::abs(plane.angles.s1[j]) + 1e-13 * scale ||
            std::abs(hat.angles.s2[j] - plane.angles.s2[j]) > 1e-9 * std::abs(plane.angles.s2[j]) + 1e-13 * scale) {
            if (differ < 5)
                ADD_FAILURE() << "j " << j << " " << hat.angles.s1[j] << " " << plane.angles.s1[j];
            ++differ;
        }
    }
    EXPECT_EQ(differ, 0);
}

// A top hat over the impact parameters -1/2 .. 1/2 of the radius lets through the rays of the
// halves -1/2 .. 0 and 0 .. 1/2: its amplitudes are theirs added, and not the plane wave's.
TEST(TopHatRoad, ABandIsTheSumOfItsHalves)
{
    {
        const engine::RunResult band = engine::run(youngMod(kinds::Illumination::TopHat, 0, 10));
        const engine::RunResult upper = engine::run(youngMod(kinds::Illumination::TopHat, 5, 5));
        const engine::RunResult lower = engine::run(youngMod(kinds::Illumination::TopHat, -5, 5));
        engine::RunRequest p = youngMod(kinds::Illumination::PlaneWave, 0, 0);
        p.light.beam = {};
        const engine::RunResult plane = engine::run(p);
        ASSERT_TRUE(band.complete() && upper.complete() && lower.complete()) << band.reason;
        const double scale = largestModulus(band.angles.s1);
        double fromPlane = 0, fromUpper = 0;
        for (std::size_t j = 2; j <= 720; ++j) {
            EXPECT_LT(std::abs(band.angles.s1[j] - (upper.angles.s1[j] + lower.angles.s1[j])), 1e-12 * scale) << j;
            EXPECT_LT(std::abs(band.angles.s2[j] - (upper.angles.s2[j] + lower.angles.s2[j])), 1e-12 * scale) << j;
            fromPlane = std::max(fromPlane, std::abs(band.angles.s1[j] - plane.angles.s1[j]));
            fromUpper = std::max(fromUpper, std::abs(band.angles.s1[j] - upper.angles.s1[j]));
        }
        // Each half lets through rays of its own: neither is the band.
        EXPECT_GT(fromUpper, 1e-3 * scale);
        EXPECT_GT(fromPlane, 1e-3 * scale);
    }
}

// A Gaussian beam far wider than the sphere weights every ray by 1 to within 1e-8: the plane wave.
TEST(TopHatRoad, AVeryWideGaussianBeamIsThePlaneWave)
{
    const engine::RunResult wide = engine::run(youngMod(kinds::Illumination::Gaussian, 0, 2e5));
    engine::RunRequest p = youngMod(kinds::Illumination::PlaneWave, 0, 0);
    p.light.beam = {};
    const engine::RunResult plane = engine::run(p);
    ASSERT_TRUE(wide.complete()) << wide.reason;
    const double scale = largestModulus(plane.angles.s1);
    for (std::size_t j = 2; j <= 720; ++j)
        EXPECT_LT(std::abs(wide.angles.s1[j] - plane.angles.s1[j]), 1e-7 * scale) << j;
}

TEST(TopHatRoad, TheSameBitsOnAnyThreadCount)
{
    engine::RunRequest r = youngMod(kinds::Illumination::TopHat, 3, 8);
    r.angles = {20, 170, 0.05};
    r.threads = 1;
    const engine::RunResult one = engine::run(r);
    r.threads = 4;
    const engine::RunResult four = engine::run(r);
    ASSERT_TRUE(one.complete()) << one.reason;
    EXPECT_EQ(one.angles.s1, four.angles.s1);
    EXPECT_EQ(one.angles.s2, four.angles.s2);
    EXPECT_EQ(one.curves.front().x.front(), 20);
}

} // namespace top_hat_road
