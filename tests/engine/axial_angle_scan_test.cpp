// A graph against an x quantity at a fixed angle of exactly 0 or 180 degrees, or just inside: each
// method that gives a value there gives the angle graph's value of the scan's first drop at that
// angle (the angle graph reached as a graph of its own, at a step of 0.01 degrees; its end points
// hold their neighbours), and the ray sums, which have no value where their axial rays focus, are
// refused in words that name the box and an angle inside the range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "debye_request.h"
#include "scan_request.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using kinds::Graph;
using kinds::Method;

// Drops 10 to 11 um of index 1.333 at 1 um; the inputs every method reads set.
RunRequest scanBy(Method method, std::vector<int> orders)
{
    RunRequest r = scanRequest(Graph::IntensityRadius, {1.333, 0}, 10, 11, 0.5);
    r.method = method;
    if (!orders.empty())
        setRayOrders(r, orders);
    r.rays.count = 400;
    r.rays.surface.p = 2;
    return r;
}

RunRequest youngModWith(bool diffraction, bool conjugate)
{
    RunRequest r = scanBy(Method::YoungMod, {0, 1, 2});
    r.rays.diffraction = diffraction;
    r.rays.conjugate = conjugate;
    return r;
}

// The surface waves added to Young mod's ray sums with their conjugates.
RunRequest surfaceOnYoungMod()
{
    RunRequest r = youngModWith(false, true);
    r.method = Method::SurfaceWave;
    return r;
}

// The Debye series' orders 0 .. 2 in a Gaussian beam 30 um wide, with or without the central
// beam's rays.
RunRequest debyeInBeam(bool central)
{
    RunRequest r = debyeOf(scanBy(Method::Mie, {}), 0, 2);
    r.light.illumination = kinds::Illumination::Gaussian;
    r.light.beam.w0 = 30;
    r.light.beam.tilt = 90;
    r.light.beam.minValue = 1e-20;
    r.light.beam.central = central;
    r.rays.conjugate = central;
    return r;
}

// The angle graph's perpendicular and parallel intensities at `angle` for the drop of
// `radius`: a grid of 0.01 degrees over the degree at that end of the range.
struct Pair {
    double perp, para;
};
Pair angleGraphAt(RunRequest r, double radius, double angle)
{
    r.graph = Graph::IntensityAngle;
    r.sphere.radius = radius;
    r.angles = angle < 90 ? engine::AngleRange{0, 1, 0.01} : engine::AngleRange{179, 180, 0.01};
    const engine::RunResult out = engine::run(r);
    EXPECT_EQ(out.outcome, Outcome::Complete) << out.reason;
    // In a plane wave the grid's index 1 is 0 degrees; under a beam it is the least angle shown.
    const double origin = r.light.shaped() ? r.angles.min : 0;
    const auto j = static_cast<std::size_t>(std::lround((angle - origin) / 0.01)) + 1;
    if (out.outcome != Outcome::Complete || j >= out.angles.perp.size())
        return {NAN, NAN};
    return {out.angles.perp[j], out.angles.para[j]};
}

TEST(AxialAngleScan, EachMethodGivesTheAngleGraphsValueOrRefusesTheAxis)
{
    // The words of a refusal at each end: empty where the method has a value there.
    const std::string below = "Enter an angle just below it in the box Scattering angle, such as 179.9.";
    const std::string above = "Enter an angle just above it in the box Scattering angle, such as 0.1.";
    struct Case {
        const char* name;
        RunRequest request;
        bool refusedAt0, refusedAt180;
    };
    const Case cases[] = {
        {"Mie", scanBy(Method::Mie, {}), false, false},
        {"Rayleigh", scanBy(Method::Rayleigh, {}), false, false},
        {"Diffraction", scanBy(Method::Diffraction, {}), false, false},
        {"Airy", scanBy(Method::Airy, {2, 3}), false, false},
        {"Huygens", scanBy(Method::Huygens, {0, 1, 2}), false, false},
        {"Debye", debyeOf(scanBy(Method::Mie, {}), 0, 2), false, false},
        {"Debye in a beam", debyeInBeam(false), false, false},
        {"Descartes", scanBy(Method::Descartes, {0, 1, 2}), false, true},
        {"Young", scanBy(Method::Young, {0, 1, 2}), false, true},
        {"Young mod", youngModWith(false, false), false, true},
        {"Young mod, diffraction", youngModWith(true, false), false, true},
        {"Young mod, conjugates", youngModWith(false, true), false, true},
        {"Young + Airy", scanBy(Method::YoungAiry, {0, 1, 2}), false, true},
        {"Surface wave", scanBy(Method::SurfaceWave, {}), true, true},
        {"Surface wave on Young mod", surfaceOnYoungMod(), true, true},
        {"Debye less geometrical optics", comparedWithRaysOf(debyeOf(scanBy(Method::Mie, {}), 0, 2)), false, true},
        {"Debye under the central beam", debyeInBeam(true), false, true},
    };
    for (const Case& c : cases) {
        const RunRequest& base = c.request;
        for (const double angle : {0.0, 0.01, 179.99, 180.0}) {
            const std::string what = std::string(c.name) + " at " + std::to_string(angle);
            RunRequest scan = base;
            scan.scan.angle = angle;
            const engine::RunResult out = engine::run(scan);
            const bool refusedHere = (angle == 0 && c.refusedAt0) || (angle == 180 && c.refusedAt180);
            if (refusedHere) {
                EXPECT_EQ(out.outcome, Outcome::Refused) << what;
                EXPECT_EQ(out.setting, "angle") << what;
                EXPECT_NE(out.reason.find(angle == 0 ? above : below), std::string::npos) << what << ": " << out.reason;
                continue;
            }
            ASSERT_EQ(out.outcome, Outcome::Complete) << what << ": " << out.reason;
            const auto k = static_cast<std::size_t>(out.scan.first);
            const Pair expected = angleGraphAt(base, out.scan.x[k], angle);
            EXPECT_NEAR(out.scan.perp[k], expected.perp, 1e-9 * std::abs(expected.perp)) << what;
            EXPECT_NEAR(out.scan.para[k], expected.para, 1e-9 * std::abs(expected.para) + 1e-300) << what;
        }
    }
}

// The refusal follows the method at the fixed angle, not the x axis: over the size parameter the
// ray sums are refused at 180 as over radius, the Mie series of the same request computed.
TEST(AxialAngleScan, TheRefusalFollowsTheFixedAngleNotTheAxis)
{
    RunRequest x = scanBy(Method::Young, {2});
    x.graph = Graph::IntensitySizeParameter;
    x.scan = {50, 52, 1};
    x.scan.angle = 180;
    const engine::RunResult sized = engine::run(x);
    EXPECT_EQ(sized.outcome, Outcome::Refused);
    EXPECT_EQ(sized.setting, "angle");
    RunRequest mie = x;
    mie.method = Method::Mie;
    EXPECT_EQ(engine::run(mie).outcome, Outcome::Complete);
}

} // namespace
