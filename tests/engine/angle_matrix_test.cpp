// The scattering matrix against angle of one sphere by the Mie series in a plane wave: its four
// curves against the amplitudes of the intensity's run of the same sphere, formed here from
// S11 = (|S1|^2 + |S2|^2) / 2, S12 = (|S2|^2 - |S1|^2) / 2, S33 = Re(S1 conj S2),
// S34 = Im(S2 conj S1); the identity S12^2 + S33^2 + S34^2 = S11^2 of a sphere's matrix; a small
// sphere's S12/S11 = -sin^2 / (1 + cos^2) and S33/S11 = 2 cos / (1 + cos^2); the same bits on 1 and
// 4 threads.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <string>

#include "angle_request.h"
#include "engine/engine.h"
#include "matrix_elements.h"

namespace {

using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

TEST(AngleMatrix, TheCurvesAreTheElementsOfTheIntensitysAmplitudesAndASpheresMatrix)
{
    struct Case {
        const char* what;
        double x;
        std::complex<double> m;
        engine::AngleRange angles;
    };
    const Case cases[] = {
        {"a water drop, the whole range", 30, {1.333, 0}, {0, 180, 0.5}},
        {"an absorbing sphere, part of the range", 8, {1.5, 0.05}, {20, 150, 0.25}},
        {"a small sphere", 0.3, {1.7, 0.2}, {0, 180, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunRequest matrix = angleRequestOf(c.x, c.m, c.angles, Graph::ScatteringMatrix);
        ASSERT_TRUE(engine::covers(matrix));
        const RunResult r = engine::run(matrix);
        ASSERT_TRUE(r.complete()) << r.reason;
        const RunResult intensity = engine::run(angleRequestOf(c.x, c.m, c.angles));
        ASSERT_TRUE(intensity.complete()) << intensity.reason;
        ASSERT_NO_FATAL_FAILURE(expectMatrixCurvesOverTheIntensitys(r, intensity));
        const std::size_t points = intensity.curves.front().x.size();
        ASSERT_GT(points, 10u);
        const std::size_t first = static_cast<std::size_t>(std::max(intensity.angles.firstPoint, 1));
        for (std::size_t i = 0; i < points; ++i) {
            expectMatrixOfAmplitudes(r.curves, i, intensity.angles.s1[first + i], intensity.angles.s2[first + i],
                                     1e-12, std::to_string(r.curves[0].x[i]) + " degrees");
        }
    }
}

TEST(AngleMatrix, ASmallSpheresElementsAreRayleighsAtEveryAngle)
{
    const RunResult r = engine::run(angleRequestOf(1e-3, {1.5, 0}, {0, 180, 2}, Graph::ScatteringMatrix));
    ASSERT_TRUE(r.complete()) << r.reason;
    ASSERT_EQ(r.curves.size(), 4u);
    ASSERT_EQ(r.curves[1].x.size(), 91u);
    for (std::size_t i = 0; i < r.curves[1].x.size(); ++i) {
        const double theta = r.curves[1].x[i] * 3.14159265358979323846 / 180;
        const double c = std::cos(theta), s = std::sin(theta);
        EXPECT_NEAR(r.curves[1].y[i], -s * s / (1 + c * c), 1e-5) << "S12/S11 at " << r.curves[1].x[i];
        EXPECT_NEAR(r.curves[2].y[i], 2 * c / (1 + c * c), 1e-5) << "S33/S11 at " << r.curves[1].x[i];
        EXPECT_NEAR(r.curves[3].y[i], 0, 1e-5) << "S34/S11 at " << r.curves[1].x[i];
    }
    // At 60 degrees: -0.75 / 1.25.
    EXPECT_DOUBLE_EQ(r.curves[1].x[30], 60);
    EXPECT_NEAR(r.curves[1].y[30], -0.6, 1e-5);
}

TEST(AngleMatrix, TheSameBitsOnOneAndFourThreads)
{
    RunRequest r = angleRequestOf(60, {1.333, 1e-4}, {0, 180, 0.1}, Graph::ScatteringMatrix);
    r.threads = 1;
    const RunResult one = engine::run(r);
    r.threads = 4;
    const RunResult four = engine::run(r);
    ASSERT_TRUE(one.complete() && four.complete());
    ASSERT_EQ(one.curves.size(), 4u);
    ASSERT_EQ(four.curves.size(), 4u);
    for (std::size_t e = 0; e < 4; ++e)
        EXPECT_TRUE(one.curves[e] == four.curves[e]) << one.curves[e].legend << " differs on 4 threads";
}

} // namespace
