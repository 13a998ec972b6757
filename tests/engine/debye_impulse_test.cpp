// The impulse response by the Debye series' ray orders against values reached another way: the
// orders summed from 0 to a high order approach the Mie series' response (the Debye expansion sums
// to the Mie coefficients); a single order arrives when its ray's optical path says (the external
// reflection p = 0 before the transmission p = 1, their peaks as far apart as the closed form of
// geometrical optics puts them); the response is the direct transform of the angle road's orders at
// each frequency sample's wavelength alone; compared with the Mie series or with geometrical optics
// it is that of the other method's run less the orders' run at each sample alone, less their rays
// that of the orders' run less their rays summed here angle by angle through the ray kernel's
// single-angle call; the same bits on any thread count; Stop; refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "direct_transform.h"
#include "engine/engine.h"
#include "engine/impulse.h"
#include "engine/request_of.h"
#include "scattering/rays/debye_rays.h"

namespace debye_impulse {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using Complex = std::complex<double>;
using direct_transform::kTwoPi;

// The Debye series' impulse response as a settings value holds it: a drop of typed index 1.33 in a
// medium typed (the same at every sample), the ray-order box `rays`, the pulse of direct_transform
// (Gaussian, 10 fs about 0.6 um, -30 dB) of N samples, the angles xmin to xmax by 1 degree.
struct DebyeImpulse {
    std::string rays = "-2";
    std::string radius = "1";
    std::string medium = "1.2";
    std::string imag = "0";
    std::string xmin = "170", xmax = "180";
    std::string n = "256";
    std::string method = "Debye";
    bool mieDebye = false, goDebye = false, lessRays = false;  // "Mie - Debye", "GO-Debye", the rays taken off
};

RunRequest debyeRequest(const DebyeImpulse& c)
{
    settings::Settings s;
    settings::WindowValues& w = s.window;
    w.graph = "Impulse response";
    w.method = c.method;
    w.rays = c.rays;
    w.mieDebye = c.mieDebye;
    w.goDebye = c.goDebye;
    w.surfaceWaveSubtraction = c.lessRays;
    w.radius = c.radius;
    w.xmin = c.xmin;
    w.xmax = c.xmax;
    w.step = "1";
    w.sphereIndex = settings::SphereIndex::Fixed;
    w.refractReal = "1.33";
    w.refractImag = c.imag;
    w.mediumIndex = settings::MediumIndex::Fixed;
    w.refractMedium = c.medium;
    direct_transform::putPulse(s, c.n);
    engine::IndexData typed;
    typed.sphereTyped = typed.mediumTyped = true;
    typed.previousMedium = std::stod(c.medium);
    const engine::RequestOf made = engine::requestOf(s, typed);
    EXPECT_TRUE(made.request) << made.reason;
    return made.request.value_or(RunRequest{});
}

RunResult completeRun(const RunRequest& r)
{
    EXPECT_TRUE(engine::covers(r));
    RunResult result = engine::run(r);
    EXPECT_TRUE(result.complete()) << result.reason;
    return result;
}

// The largest time sample of both polarisations, and the largest difference between two maps.
float largestOf(const engine::ImpulseMap& m)
{
    return std::max(*std::max_element(m.perp.begin(), m.perp.end()), *std::max_element(m.para.begin(), m.para.end()));
}
double largestDifference(const engine::ImpulseMap& a, const engine::ImpulseMap& b)
{
    double d = 0;
    for (std::size_t i = 0; i < a.perp.size(); ++i)
        d = std::max({d, std::abs(double(a.perp[i]) - b.perp[i]), std::abs(double(a.para[i]) - b.para[i])});
    return d;
}

// The Debye series summed over every order p = 0 .. 200 is the Mie series: for a drop of index
// 1.33 + 0.1i (its absorption lets the light trapped near the surface fade within those orders; a
// clear drop's ring far longer) the two responses agree to a part in 10^3 of the map's peak, while
// the orders 0 and 1 alone miss the rest of the light by far more (the tolerance is not loose enough
// to pass any response).
TEST(DebyeImpulse, EveryOrderSummedIsTheMieSeriesResponse)
{
    RunRequest mie = debyeRequest({.imag = "0.1"});
    mie.method = kinds::Method::Mie;
    const RunResult byMie = completeRun(mie);
    const float peak = largestOf(byMie.impulse);
    ASSERT_GT(peak, 0);

    const RunResult everyOrder = completeRun(debyeRequest({.rays = "-200", .imag = "0.1"}));
    ASSERT_EQ(everyOrder.impulse.perp.size(), byMie.impulse.perp.size());
    EXPECT_EQ(everyOrder.impulse.shift, byMie.impulse.shift);
    EXPECT_LT(largestDifference(everyOrder.impulse, byMie.impulse), 1e-3 * peak);

    const RunResult twoOrders = completeRun(debyeRequest({.rays = "-1", .imag = "0.1"}));
    EXPECT_GT(largestDifference(twoOrders.impulse, byMie.impulse), 0.1 * peak);
}

// The time at which a row's intensity peaks (fs from the row's first sample), between samples by
// the parabola through the largest and its neighbours.
double peakTimeFs(const engine::ImpulseMap& m, std::int32_t row)
{
    const auto width = static_cast<std::size_t>(m.n) + 1;
    const auto at = m.perp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * width);
    const auto t = static_cast<std::size_t>(std::max_element(at, at + m.n) - at);
    EXPECT_GT(t, 0u);
    EXPECT_LT(t + 1, static_cast<std::size_t>(m.n));
    const double a = at[static_cast<std::ptrdiff_t>(t) - 1], b = at[static_cast<std::ptrdiff_t>(t)],
                 c = at[static_cast<std::ptrdiff_t>(t) + 1];
    return (static_cast<double>(t) + 0.5 * (a - c) / (a - 2 * b + c)) * m.sampleIntervalFs;
}

// A ray of order p leaving at the deviation theta from a sphere of radius a and relative index m
// travels, beyond the path of light scattered at the sphere's centre, 2 a (p m cos r - cos i), i its
// angle of incidence and r of refraction (sin i = m sin r), its deviation 2 (i - r) p - 2 i + pi
// (taken here for p = 0 and p = 1, which leave once at each theta).
double extraPathUm(int p, double a, double m, double theta)
{
    double i = (std::numbers::pi - theta) / 2;  // p = 0: theta = pi - 2 i
    if (p == 1) {
        // p = 1: theta = 2 (i - r), rising with i: bisection.
        double lo = 0, hi = std::numbers::pi / 2;
        for (int k = 0; k < 200; ++k) {
            const double mid = (lo + hi) / 2;
            (2 * (mid - std::asin(std::sin(mid) / m)) < theta ? lo : hi) = mid;
        }
        i = (lo + hi) / 2;
    }
    const double r = std::asin(std::sin(i) / m);
    return 2 * a * (p * m * std::cos(r) - std::cos(i));
}

// A drop of 10 um (x near 105) in air at 30 degrees: the reflection p = 0 peaks first, the
// transmission p = 1 later by the difference of their optical paths over the speed of light, within
// a tenth of the pulse's duration.
TEST(DebyeImpulse, EachOrderArrivesAfterItsRaysOpticalPath)
{
    const DebyeImpulse at30{.radius = "10", .medium = "1", .xmin = "30", .xmax = "30", .n = "512"};
    DebyeImpulse reflection = at30, transmission = at30;
    reflection.rays = "0";
    transmission.rays = "1";
    const RunResult p0 = completeRun(debyeRequest(reflection));
    const RunResult p1 = completeRun(debyeRequest(transmission));
    ASSERT_EQ(p0.impulse.rows(), 1);
    ASSERT_EQ(p1.impulse.shift, p0.impulse.shift);
    const double theta = 30 * kTwoPi / 360;
    const double expected = (extraPathUm(1, 10, 1.33, theta) - extraPathUm(0, 10, 1.33, theta)) /
                            timedomain::kLightMicronsPerFs;
    ASSERT_GT(expected, 40);  // (some 47 fs: the two pulses of 10 fs stand well apart)
    const double t0 = peakTimeFs(p0.impulse, 0), t1 = peakTimeFs(p1.impulse, 0);
    EXPECT_LT(t0, t1);
    EXPECT_NEAR(t1 - t0, expected, 1.0);
}

// Each sample's orders are the angle road's run of the same orders at the sample's wavelength
// alone: the response is the direct transform of the spectra built from them.
TEST(DebyeImpulse, ResponseIsTheDirectTransformOfTheAngleRoadsOrders)
{
    const RunRequest r = debyeRequest({.rays = "-3"});
    const RunResult result = completeRun(r);
    const engine::ImpulseMap& map = result.impulse;
    ASSERT_EQ(static_cast<std::size_t>(map.bandLast - map.bandFirst + 1), r.light.wavelengths.size());
    direct_transform::expectDirectTransform(direct_transform::spectraOfEachSampleAlone(r, map), map);
}

// The orders past the sphere the run tells (which the front ends warn of) are those of the first
// sample in band order whose angle-road run alone tells them: none for a few orders of a weakly
// absorbing drop, a partial wave's for many orders of a strongly absorbing one.
TEST(DebyeImpulse, TellsTheFirstSamplesOrdersPastTheSphere)
{
    struct Case {
        DebyeImpulse c;
        bool told;
    };
    const Case cases[] = {{{.rays = "-1", .imag = "0.1"}, false}, {{.rays = "-30", .imag = "0.5"}, true}};
    for (const Case& k : cases) {
        const RunRequest r = debyeRequest(k.c);
        const RunResult result = completeRun(r);
        std::optional<OrderPastTheSphere> first;
        for (std::size_t b = 0; b < r.light.wavelengths.size() && !first; ++b)
            first = engine::run(direct_transform::sampleAloneRequest(r, b)).series.pastTheSphere;
        EXPECT_EQ(first.has_value(), k.told) << k.c.rays;
        EXPECT_EQ(result.series.pastTheSphere, first) << k.c.rays;
    }
}

// Each sample's S1 by angle index of the request's angle graph at that sample's wavelength alone.
std::vector<Complex> s1Alone(const RunRequest& r, std::size_t b)
{
    const RunResult a = engine::run(direct_transform::sampleAloneRequest(r, b));
    EXPECT_TRUE(a.complete()) << a.reason;
    return a.angles.s1;
}

// Compared with the Mie series or with geometrical optics (Young's modified ray sums of the same
// ray-order box), each sample's column is the other method's angle graph less the orders' at the
// sample alone, each from a settings value of its own: the response is the direct transform of the
// spectra built from the difference. The orders 0 .. 2 of a clear drop and of a little absorbing
// one, away from the axis where geometrical optics' axial rays have no value.
TEST(DebyeImpulse, ComparedResponseIsTheDirectTransformOfTheReferenceLessTheOrders)
{
    struct Case {
        const char* what;
        DebyeImpulse orders;
        const char* reference;
        bool geometricOptics;
    };
    const Case cases[] = {
        {"Mie - Debye, p = 0 .. 2", {.rays = "-2", .xmin = "130", .xmax = "150"}, "Mie", false},
        {"Mie - Debye, p = 1, absorbing", {.rays = "1", .imag = "0.01", .xmin = "0", .xmax = "20"}, "Mie", false},
        {"GO-Debye, p = 0 .. 2", {.rays = "-2", .radius = "3", .xmin = "130", .xmax = "150"}, "Young mod", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DebyeImpulse compared = c.orders, reference = c.orders;
        (c.geometricOptics ? compared.goDebye : compared.mieDebye) = true;
        reference.method = c.reference;
        const RunRequest r = debyeRequest(compared);
        const RunRequest alone = debyeRequest(c.orders), other = debyeRequest(reference);
        ASSERT_EQ(alone.light.wavelengths, r.light.wavelengths);
        ASSERT_EQ(other.light.wavelengths, r.light.wavelengths);
        const RunResult result = completeRun(r);
        const auto difference = [&](std::size_t b) {
            const std::vector<Complex> orders = s1Alone(alone, b);
            std::vector<Complex> s1 = s1Alone(other, b);
            EXPECT_GE(s1.size(), orders.size());
            for (std::size_t j = 0; j < s1.size() && j < orders.size(); ++j)
                s1[j] -= orders[j];
            return s1;
        };
        direct_transform::expectDirectTransform(direct_transform::spectraOfEachSample(r, result.impulse, difference),
                                                result.impulse);
    }
}

// Less their rays, each sample's column is the orders' angle graph at the sample alone (the
// subtraction left off) less the rays of the same orders of that sample's drop, summed here one
// angle at a time: the response is the direct transform of the spectra built from the difference.
TEST(DebyeImpulse, LessTheirRaysIsTheDirectTransformOfTheOrdersLessTheirRays)
{
    const DebyeImpulse orders{.rays = "-2", .radius = "3", .xmin = "125", .xmax = "150"};
    DebyeImpulse less = orders;
    less.lessRays = true;
    const RunRequest r = debyeRequest(less);
    const RunRequest alone = debyeRequest(orders);
    ASSERT_FALSE(r.rays.diffraction);
    ASSERT_FALSE(r.rays.conjugate);
    const RunResult result = completeRun(r);
    const auto lessRays = [&](std::size_t b) {
        const RunResult a = engine::run(direct_transform::sampleAloneRequest(alone, b));
        EXPECT_TRUE(a.complete()) << a.reason;
        std::vector<Complex> s1 = a.angles.s1;
        rays::DebyeRaySettings s;
        s.x = a.series.sizeParameter;
        s.m = a.series.relativeIndex;
        s.nang = a.angles.angleCount;
        for (std::int32_t p = 0; p <= 2; ++p) {
            const rays::RayTable table = rays::debyeRayTable(s.m.real(), p);
            for (std::int32_t j = std::max(a.angles.firstComputed, 1); j <= a.angles.lastComputed; ++j) {
                Complex ray1, ray2;
                rays::addDebyeRaysAngle(s, p, table, j, ray1, ray2);
                s1[static_cast<std::size_t>(j)] -= ray1;
            }
        }
        return s1;
    };
    direct_transform::expectDirectTransform(direct_transform::spectraOfEachSample(r, result.impulse, lessRays),
                                            result.impulse);
}

TEST(DebyeImpulse, TheSameBitsOnAnyThreadCountAndStopLeavesNoResponse)
{
    for (const DebyeImpulse& c : {DebyeImpulse{.rays = "-2"}, DebyeImpulse{.rays = "-2", .mieDebye = true},
                                  DebyeImpulse{.rays = "2", .xmin = "130", .xmax = "150", .goDebye = true},
                                  DebyeImpulse{.rays = "-2", .xmin = "130", .xmax = "150", .lessRays = true}})
        direct_transform::expectAlikeOnThreadsAndNothingStopped(debyeRequest(c), 5, "Debye");
}

// What the angle graph refuses, the impulse response refuses (the first sample's refusal, before
// any response in time); a comparison with the orders less their rays at once stays the window's,
// as on the angle graph.
TEST(DebyeImpulse, RefusesWhatTheAngleGraphRefuses)
{
    struct Case {
        const char* what;
        RunRequest request;
        const char* reason;
    };
    RunRequest none = debyeRequest({});
    std::fill(none.debye.orders.begin(), none.debye.orders.end(), std::int16_t{0});
    RunRequest tooLarge = debyeRequest({});
    tooLarge.sphere.radius = 1e5;
    const Case cases[] = {
        {"no order", none, "No rays selected"},
        {"past the term limit", tooLarge, "Reduce radius or increase wavelength"},
    };
    for (const Case& c : cases) {
        const RunResult r = engine::run(c.request);
        EXPECT_EQ(r.outcome, Outcome::Refused) << c.what;
        EXPECT_EQ(r.reason, c.reason) << c.what;
        EXPECT_TRUE(r.impulse.perp.empty()) << c.what;
    }
    RunRequest both = debyeRequest({.mieDebye = true, .lessRays = true});
    ASSERT_EQ(both.debye.comparison, engine::DebyeComparison::Mie);
    ASSERT_TRUE(both.debye.subtractGeometricOptics);
    EXPECT_FALSE(engine::covers(both));
    both.graph = kinds::Graph::IntensityAngle;
    EXPECT_FALSE(engine::covers(both));
}

} // namespace debye_impulse
