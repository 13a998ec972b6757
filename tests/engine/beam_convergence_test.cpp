// The convergence graph of a sphere in a Gaussian beam on the engine: a beam a hundred thousand
// wavelengths wide against the plane wave's terms (the Mie series' partial sums at the fixed angle,
// the Debye series' ray-order terms), the request of a settings value written out by hand, and what
// the engine takes and leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "debye_request.h"
#include "engine/engine.h"
#include "engine/request_of.h"

namespace beam_convergence {

engine::RunRequest convergence(kinds::Illumination light, double radius, engine::ComplexIndex index, double angle)
{
    engine::RunRequest r;
    r.graph = kinds::Graph::Convergence;
    r.method = kinds::Method::Mie;
    r.light.illumination = light;
    r.light.wavelengths = {0.65};
    r.sphere.radius = radius;
    r.sphere.index = {index};
    r.sphere.medium = {1.0};
    r.scan = {1, 100, 1};
    r.scan.angle = angle;
    if (light == kinds::Illumination::Gaussian) {
        r.light.beam.y0 = 0;
        r.light.beam.w0 = 65000;  // 10^5 wavelengths
        r.light.beam.tilt = 90;
    }
    return r;
}

// The terms of the beam against the plane wave's, n = 1 .. as far as both reach, within 1e-7 of
// the largest (each partial wave's beam factor exp(-s^2 (n + 1/2)^2) differs from 1 by less than
// 1e-8 here, s = 1/(k w0)); at least `least` terms compared.
void expectThePlaneWavesTerms(const engine::RunRequest& beam, const std::string& what, std::size_t least)
{
    engine::RunRequest plane = beam;
    plane.light.illumination = kinds::Illumination::PlaneWave;
    plane.light.beam = {};
    const engine::RunResult b = engine::run(beam), p = engine::run(plane);
    ASSERT_TRUE(b.complete()) << what << ": " << b.reason;
    ASSERT_TRUE(p.complete()) << what << ": " << p.reason;
    const std::vector<double>& bp = b.convergence.perp;
    const std::size_t terms = std::min({bp.size(), p.convergence.perp.size(), b.convergence.para.size()});
    ASSERT_GE(terms, least) << what;
    double largest = 0;
    for (std::size_t n = 1; n < terms; ++n)
        largest = std::max({largest, p.convergence.perp[n], p.convergence.para[n]});
    ASSERT_GT(largest, 0) << what;
    for (std::size_t n = 1; n < terms; ++n) {
        EXPECT_NEAR(bp[n], p.convergence.perp[n], 1e-7 * largest) << what << " n=" << n;
        EXPECT_NEAR(b.convergence.para[n], p.convergence.para[n], 1e-7 * largest) << what << " n=" << n;
    }
    // The curves run over the terms as the plane wave's.
    ASSERT_EQ(b.curves.size(), p.curves.size()) << what;
    EXPECT_EQ(b.curves.front().x.front(), 1) << what;
    EXPECT_EQ(b.scan.first, 1) << what;
    EXPECT_EQ(b.scan.last, static_cast<std::int32_t>(bp.size()) - 1) << what;
}

TEST(BeamConvergence, AVeryWideBeamGivesThePlaneWavesTerms)
{
    using kinds::Illumination;
    expectThePlaneWavesTerms(convergence(Illumination::Gaussian, 3, {1.333, 0}, 30), "Mie, a drop at 30 degrees", 40);
    expectThePlaneWavesTerms(convergence(Illumination::Gaussian, 1.5, {1.5, 0.02}, 145), "Mie, absorbing at 145",
                             20);
    expectThePlaneWavesTerms(debyeOf(convergence(Illumination::Gaussian, 3, {1.333, 0}, 30), 2, 2),
                             "Debye's order 2", 40);
    expectThePlaneWavesTerms(debyeOf(convergence(Illumination::Gaussian, 2, {1.5, 0.001}, 145), 0, 3),
                             "Debye's orders 0 to 3: the last order's terms", 30);
}

// The Mie series' last term is the intensity the angle graph shows at that angle.
TEST(BeamConvergence, TheLastTermIsTheAngleGraphsIntensity)
{
    engine::RunRequest terms = convergence(kinds::Illumination::Gaussian, 2, {1.33, 0}, 40);
    terms.light.beam.y0 = -2.5;
    terms.light.beam.w0 = 3;
    engine::RunRequest angles = terms;
    angles.graph = kinds::Graph::IntensityAngle;
    angles.angles = {0, 180, 1};
    const engine::RunResult t = engine::run(terms), a = engine::run(angles);
    ASSERT_TRUE(t.complete()) << t.reason;
    ASSERT_TRUE(a.complete()) << a.reason;
    const double last = t.convergence.perp.back(), shown = a.angles.perp[41];
    EXPECT_NEAR(last, shown, 1e-12 * shown);
    EXPECT_NEAR(t.convergence.para.back(), a.angles.para[41], 1e-12 * a.angles.para[41]);
    EXPECT_EQ(t.beam->lmax + 1, static_cast<std::int32_t>(t.convergence.perp.size()));
}

// The graph's settings written out by hand: the beam's fields, the fixed angle, the light; the
// engine takes the Mie series and the Debye series' ray orders in a Gaussian beam, not the top hat
// nor the Debye series' central beam.
TEST(BeamConvergence, TheRequestOfTheGraphInABeam)
{
    settings::Settings s;
    s.window.graph = "Convergence";
    s.window.method = "Mie";
    s.window.illumination = kinds::Illumination::Gaussian;
    s.beam = {"0.5", "-3", "1", "7.5", "35", 1};
    s.window.radius = "2.5";
    s.window.lambda = "0.5";
    s.window.angle = "60";
    engine::IndexData data;
    data.sphereTyped = true;
    data.mediumTyped = true;
    const engine::RequestOf built = engine::requestOf(s, data);
    ASSERT_TRUE(built.request) << built.reason;
    const engine::RunRequest& r = *built.request;
    EXPECT_EQ(r.graph, kinds::Graph::Convergence);
    EXPECT_EQ(r.light.illumination, kinds::Illumination::Gaussian);
    EXPECT_EQ(r.light.beam.x0, 0.5);
    EXPECT_EQ(r.light.beam.y0, -3);
    EXPECT_EQ(r.light.beam.z0, 1);
    EXPECT_EQ(r.light.beam.w0, 7.5);
    EXPECT_EQ(r.light.beam.tilt, 35);
    EXPECT_TRUE(r.light.beam.lock);
    EXPECT_EQ(r.scan.angle, 60);
    EXPECT_EQ(r.sphere.radius, 2.5);
    EXPECT_EQ(r.light.wavelengths, std::vector<double>{0.5});
    EXPECT_TRUE(engine::covers(r));

    engine::RunRequest debye = debyeOf(r, 1, 2);
    EXPECT_TRUE(engine::covers(debye));
    debye.light.beam.central = true;
    EXPECT_FALSE(engine::covers(debye));
    engine::RunRequest topHat = r;
    topHat.light.illumination = kinds::Illumination::TopHat;
    EXPECT_FALSE(engine::covers(topHat));
    engine::RunRequest scan = r;
    scan.graph = kinds::Graph::IntensityRadius;
    EXPECT_FALSE(engine::covers(scan));
}

// The beam's refusals reach the graph: a half-width of 0.
TEST(BeamConvergence, ABeamOfNoWidthIsRefused)
{
    engine::RunRequest r = convergence(kinds::Illumination::Gaussian, 2, {1.33, 0}, 40);
    r.light.beam.w0 = 0;
    const engine::RunResult out = engine::run(r);
    EXPECT_EQ(out.outcome, engine::Outcome::Refused);
    EXPECT_EQ(out.setting, "beam");
}

} // namespace beam_convergence
