// Arrival times of rays: the graded spheres against a trace of the ray through the profile
// (tools/make_arrival_time_values.py, mpmath at 30 digits), the coated sphere's external
// reflection and a straight chord by hand, and the samples without a ray.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "timedomain/arrival_times.h"

using namespace timedomain;

namespace {
constexpr double kPi = 3.14159265358979323846;
}

TEST(ArrivalTimes, GradedSpheresAgreeWithARayTrace)
{
    struct Case {
        bool luneburg;
        int k;
        double angle, time;
    };
    // Radius 10 um, one pass (p = 1); modified Luneburg f = 1, Luneburg B = 1, C = 0.5.
    const Case cases[] = {{false, 250, 14.4775121859, 86.7516830081}, {false, 500, 30.0, 90.159030767},
                          {false, 750, 48.5903778907, 96.9786166343}, {true, 250, 11.2247973153, 91.0109065155},
                          {true, 500, 23.3007747995, 93.6629772816},  {true, 750, 38.2482091483, 99.1588768244}};
    const ArrivalCurve modified = modifiedLuneburgArrivalTimes(10, 1, 1);
    const ArrivalCurve luneburg = luneburgArrivalTimes(10, 1, 0.5, 1);
    for (const Case& c : cases) {
        const ArrivalCurve& curve = c.luneburg ? luneburg : modified;
        EXPECT_NEAR(curve.angle[static_cast<std::size_t>(c.k)], c.angle, 1e-8) << c.luneburg << " " << c.k;
        EXPECT_NEAR(curve.time[static_cast<std::size_t>(c.k)], c.time, 1e-8) << c.luneburg << " " << c.k;
    }
    // Modified Luneburg f = 1: the angle is the angle of incidence, the time (2 + pi/2 - cos i) a / 0.3.
    const double i = std::asin(0.3);
    EXPECT_NEAR(modified.angle[300], i * 180 / kPi, 1e-9);
    EXPECT_NEAR(modified.time[300], (2 + kPi / 2 - std::cos(i)) * 10 / 0.3, 1e-9);
    // The grazing sample has no ray.
    for (const ArrivalCurve* c : {&modified, &luneburg}) {
        EXPECT_EQ(c->time[1000], kNoRay);
        EXPECT_EQ(c->angle[1000], kNoRay);
    }
}

TEST(ArrivalTimes, ExternalReflection)
{
    // p <= 0 on a graded sphere, and p = q = b = 0 on a coated one in vacuum.
    CoatedRays r;
    r.outerRadius = 10;
    r.coreRadius = 5;
    r.shellIndex = 1.33;
    r.coreIndex = 1.5;
    const ArrivalCurve coated = coatedArrivalTimes(r);
    const ArrivalCurve graded = modifiedLuneburgArrivalTimes(10, 1, 0);
    for (int k : {0, 200, 600, 1000}) {
        const double i = std::asin(k / 1000.0);
        EXPECT_NEAR(coated.angle[static_cast<std::size_t>(k)], 180 - 2 * i * 180 / kPi, 1e-6) << k;
        EXPECT_NEAR(coated.time[static_cast<std::size_t>(k)], 2 * 10 * (1 - std::cos(i)) / 0.3, 1e-9) << k;
        EXPECT_NEAR(graded.time[static_cast<std::size_t>(k)], coated.time[static_cast<std::size_t>(k)], 1e-9);
    }
    EXPECT_EQ(coated.time[0], 0.0);
    EXPECT_NEAR(coated.angle[0], 180, 1e-9);
}

TEST(ArrivalTimes, CoatedSphereChordsAndCoreLimit)
{
    CoatedRays r;
    r.outerRadius = 10;
    r.coreRadius = 5;
    r.shellIndex = 1.2;
    r.coreIndex = 1.5;
    r.p = 0;
    r.q = 2;
    r.b = 1;
    const ArrivalCurve c = coatedArrivalTimes(r);
    // bc = (5/10)(1.2/1) = 0.6: the first sample beyond it misses the core.
    EXPECT_DOUBLE_EQ(c.coreLimit, 0.6);
    EXPECT_EQ(c.coreMissIndex, 601);
    // The central ray crosses the shell twice and the core once, straight through: forward.
    EXPECT_NEAR(c.time[0], (2 * 5 * 1.2 + 10 * 1.5) / 0.3, 1e-9);
    EXPECT_NEAR(c.angle[0], 0, 1e-6);
    // A ray that misses the core crosses the shell (p + 1) times along its chord.
    const double x = 0.8, i = std::asin(x), r1 = std::asin(x / 1.2);
    EXPECT_NEAR(c.time[800], (2 * 10 * (1 - std::cos(i)) + 2 * 10 * 1.2 * std::cos(r1)) / 0.3, 1e-9);
    EXPECT_NEAR(c.angle[800], 2 * (i - r1) * 180 / kPi, 1e-9);
}

TEST(ArrivalTimes, LuneburgOutsideItsRangeComputesNothing)
{
    for (const auto& [b, c] : {std::pair{1.0, 1.0}, std::pair{1.0, 0.0}, std::pair{0.7, 0.5}}) {
        const ArrivalCurve none = luneburgArrivalTimes(10, b, c, 1);
        for (int k = 0; k < kArrivalSamples; k += 100) {
            EXPECT_EQ(none.time[static_cast<std::size_t>(k)], 0.0);
            EXPECT_EQ(none.angle[static_cast<std::size_t>(k)], 0.0);
        }
    }
}
