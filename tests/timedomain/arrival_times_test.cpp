// Arrival times of rays: the graded spheres against a trace of the ray through the profile
// (tools/make_arrival_time_values.py, mpmath at 30 digits), the coated sphere's external
// reflection and a straight chord by hand, and the samples without a ray.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

namespace {

// A ray traced through the Luneburg profile n^2 = 2B - C r^2 (radius 1) without the closed
// forms: inside, with the parameter sigma of dr/dsigma = n dr/ds, the ray obeys
// d^2r/dsigma^2 = -C r, so r = r0 cos u + (q0 / w) sin u with u = w sigma, w = sqrt C, q the
// ray vector n dr/ds; the optical path is the integral of n^2 dsigma. At the surface the
// tangential part of q is kept (refraction) or the normal part turned round (reflection).
// Times from the plane tangent to the front of the sphere and back to the plane through the
// front of the sphere seen from the exit direction, as the curves count them.
struct Traced {
    double angle, time;
};
Traced traceLuneburg(double x, double b, double c, int passes, double radius)
{
    using V = std::array<double, 2>;
    auto dot = [](V a, V q) { return a[0] * q[0] + a[1] * q[1]; };
    const double i = std::asin(x), w = std::sqrt(c);
    V r{-std::cos(i), x};
    V q{1, 0};
    auto refract = [&](double index) {
        const double normal = dot(q, r);
        const V tangent{q[0] - normal * r[0], q[1] - normal * r[1]};
        const double along = std::copysign(std::sqrt(index * index - dot(tangent, tangent)), normal);
        q = {tangent[0] + along * r[0], tangent[1] + along * r[1]};
    };
    refract(std::sqrt(2 * b - c));
    double path = 1 - std::cos(i);
    for (int pass = 1; pass <= passes; ++pass) {
        const double rq = dot(r, q), qq = dot(q, q);
        const double u = std::atan2(2 * w * -rq, qq - w * w);  // the next meeting with r = 1
        const double cu = std::cos(u), su = std::sin(u);
        const double r2 = (u / 2 + std::sin(2 * u) / 4) + su * su * rq / w + (u / 2 - std::sin(2 * u) / 4) * qq / c;
        path += (2 * b * u - c * r2) / w;
        const V at{r[0] * cu + q[0] * su / w, r[1] * cu + q[1] * su / w};
        q = {-w * r[0] * su + q[0] * cu, -w * r[1] * su + q[1] * cu};
        const double len = std::hypot(at[0], at[1]);
        r = {at[0] / len, at[1] / len};
        if (pass < passes) {
            const double normal = dot(q, r);
            q = {q[0] - 2 * normal * r[0], q[1] - 2 * normal * r[1]};
        }
    }
    refract(1);
    path += 1 - dot(q, r);
    return {std::acos(std::clamp(q[0], -1.0, 1.0)) * 180 / kPi, path * radius / 0.3};
}

} // namespace

// Every order of the Luneburg profile against the trace, the ray along the axis (k = 0) too:
// a ray of p passes leaves at p times the one-pass deviation plus a turn of psi + pi/2 at each
// reflection inside, and takes the one-pass path p times.
TEST(ArrivalTimes, LuneburgEveryOrderAgreesWithARayTrace)
{
    for (const auto& [b, c] : {std::pair{1.0, 0.5}, std::pair{1.0, 0.7}, std::pair{1.4, 0.9}})
        for (int p = 1; p <= 4; ++p) {
            const ArrivalCurve curve = luneburgArrivalTimes(10, b, c, p);
            for (int k : {0, 1, 120, 250, 500, 750, 950, 999}) {
                const Traced t = traceLuneburg(k == 0 ? 1e-7 : k / 1000.0, b, c, p, 10);
                EXPECT_NEAR(curve.angle[static_cast<std::size_t>(k)], t.angle, 1e-5) << b << " " << c << " " << p << " " << k;
                EXPECT_NEAR(curve.time[static_cast<std::size_t>(k)], t.time, 1e-6) << b << " " << c << " " << p << " " << k;
            }
        }
    // The near-axial ray of p = 2 comes straight back, after some 177 fs in a sphere of 10 um.
    const ArrivalCurve back = luneburgArrivalTimes(10, 1, 0.7, 2);
    EXPECT_NEAR(back.angle[1], 180, 0.02);
    EXPECT_NEAR(back.time[1], 176.897, 0.001);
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

// A homogeneous sphere: the central ray crosses the diameter p times (p = 1 forward, p = 2
// straight back), the reflection is the coated sphere's, and a ray that misses a tiny core of a
// coated sphere with the same shell takes the same path (its p counts the chords after the
// first). A sphere of lower index than the medium lets no ray in beyond the critical angle.
TEST(ArrivalTimes, HomogeneousSphere)
{
    const double a = 10, n = 1.333;
    for (int p = 1; p <= 3; ++p) {
        const ArrivalCurve c = sphereArrivalTimes(a, 1, n, p);
        EXPECT_NEAR(c.time[0], p * 2 * a * n / 0.3, 1e-9) << p;
        EXPECT_NEAR(c.angle[0], p % 2 == 1 ? 0 : 180, 1e-6) << p;
        CoatedRays r;
        r.outerRadius = a;
        r.coreRadius = 0.01;
        r.shellIndex = n;
        r.coreIndex = n;
        r.p = p - 1;
        r.q = 1;  // not the external reflection: the path is the p - 1 of a ray missing the core
        const ArrivalCurve coated = coatedArrivalTimes(r);
        for (int k : {100, 500, 861, 999, 1000}) {
            EXPECT_NEAR(c.time[static_cast<std::size_t>(k)], coated.time[static_cast<std::size_t>(k)], 1e-9) << p << " " << k;
            EXPECT_NEAR(c.angle[static_cast<std::size_t>(k)], coated.angle[static_cast<std::size_t>(k)], 1e-9) << p << " " << k;
        }
    }
    // p = 2 of water: the rainbow ray (sin i = sqrt((4 - n^2) / 3)) leaves at the smallest
    // scattering angle, 180 - (4r - 2i), about 137.9 degrees.
    const ArrivalCurve bow = sphereArrivalTimes(a, 1, n, 2);
    const double smallest = *std::min_element(bow.angle.begin(), bow.angle.end());
    const double ir = std::asin(std::sqrt((4 - n * n) / 3)), rr = std::asin(std::sin(ir) / n);
    EXPECT_NEAR(smallest, 180 - (4 * rr - 2 * ir) * 180 / kPi, 1e-3);
    EXPECT_NEAR(smallest, 137.9, 0.1);
    // The reflection: as the coated sphere's.
    const ArrivalCurve reflected = sphereArrivalTimes(a, 1, n, 0);
    EXPECT_NEAR(reflected.time[600], 2 * a * (1 - std::cos(std::asin(0.6))) / 0.3, 1e-9);
    // A bubble (n = 0.75 in the medium): no ray enters beyond sin i = 0.75.
    const ArrivalCurve bubble = sphereArrivalTimes(a, 1, 0.75, 1);
    EXPECT_NE(bubble.time[750], kNoRay);
    EXPECT_EQ(bubble.time[751], kNoRay);
    EXPECT_EQ(bubble.angle[900], kNoRay);
}
