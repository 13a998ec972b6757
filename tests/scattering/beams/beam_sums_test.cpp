#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "beam_reference.h"
#include "beam_sums_fixture.h"
#include "numeric/constants.h"
#include "scattering/beams/angular_functions.h"
#include "scattering/beams/beam_shape.h"
#include "scattering/beams/beam_sums.h"
#include "scattering/beams/debye_coefficients.h"
#include "scattering/beams/mie_coefficients.h"
#include "scattering/beams/series_limits.h"
#include "scattering/mie/mie_series.h"
#include "support/fixture_lines.h"

using beams::BeamSumSettings;
using beams::BeamSumTerms;
using Complex = std::complex<double>;

namespace {

struct Amplitudes {
    Complex s1, s2;
};

struct Sphere {
    double x = 0;
    Complex m;
};

// The beam-shape coefficients of a beam for lmax, mmax (mmax1 0: the scaled arithmetic).
beams::BeamShapeCoefficients Shape(const beams::GaussianBeam& beam, std::int32_t lmax, std::int32_t mmax,
                                   std::int32_t mmax1 = 70)
{
    beams::BeamShapeInput in;
    in.beam = beam;
    in.lmax = lmax;
    in.mmax = mmax;
    in.mmax1 = mmax1;
    return beams::BeamShapeCoeff1(in);
}

BeamSumSettings Settings(double phiDegrees, bool lock, double termScale = 1)
{
    BeamSumSettings s;
    s.phi = phiDegrees * kPi / 180;
    s.lock = lock;
    s.termScale = termScale;
    return s;
}

Amplitudes At(const BeamSumTerms& terms, double thetaDegrees, std::int32_t mmax1 = 70)
{
    const beams::BeamAngularFunctions af =
        beams::AngularFunctions(thetaDegrees * kPi / 180, terms.lmax(), terms.mmax(), mmax1);
    Amplitudes a;
    EXPECT_TRUE(beams::AddBeamSums(terms, af, a.s1, a.s2));
    return a;
}

BeamSumTerms MieTerms(const beams::BeamShapeCoefficients& g, const Sphere& sphere, const BeamSumSettings& s)
{
    const beams::MieCoefficients ab = beams::ChenAnBn(sphere.x, sphere.m, g.lmax, g.lmax);
    BeamSumTerms t;
    t.Build(g, ab.an, ab.bn, s);
    return t;
}

// pi_n and tau_n of the plane-wave series, written out.
void PlaneWaveAngular(std::int32_t lmax, double mu, std::vector<double>& pi, std::vector<double>& tau)
{
    pi.assign(lmax + 1, 0);
    tau.assign(lmax + 1, 0);
    double p0 = 0, p1 = 1;
    for (std::int32_t n = 1; n <= lmax; ++n) {
        pi[n] = p1;
        tau[n] = n * mu * p1 - (n + 1) * p0;
        const double next = ((2 * n + 1) * mu * p1 - (n + 1) * p0) / n;
        p0 = p1;
        p1 = next;
    }
}

} // namespace

// The sums against mpmath's (tools/beam_sums_reference.py): an off-axis beam with z0 under a
// tilt of 35 degrees, both polarisation definitions, angles past 180 degrees; and a narrow beam
// whose azimuthal orders reach the last partial waves.
TEST(BeamSums, AgreeWithTheReferenceSums)
{
    std::map<std::string, BeamReferenceCase> cases;
    std::vector<BeamReferenceRow> rows;
    ReadReferences(cases, rows);
    ASSERT_EQ(rows.size(), 14u);
    for (const BeamReferenceRow& r : rows) {
        const BeamReferenceCase& c = cases.at(r.name);
        SCOPED_TRACE(r.name + " lock " + std::to_string(r.lock) + " theta " + std::to_string(r.theta));
        const beams::BeamShapeCoefficients g = Shape({c.k, c.x0, c.y0, c.z0, c.w0}, c.lmax, c.mmax);
        for (const std::int32_t mmax1 : {70, 0}) {
            const BeamSumTerms t = MieTerms(g, {c.x, {c.mRe, c.mIm}}, Settings(c.phi, r.lock == 1));
            const Amplitudes a = At(t, r.theta, mmax1);
            const double scale = std::abs(r.s1) + std::abs(r.s2);
            EXPECT_LT(Gap(a.s1, r.s1), 1e-11 * scale) << a.s1 << " " << r.s1;
            EXPECT_LT(Gap(a.s2, r.s2), 1e-11 * scale) << a.s2 << " " << r.s2;
        }
    }
}

// On the axis with z0 = 0 the beam sums reduce to the plane-wave form with the beam factor
// exp(-s^2 (n + 1/2)^2) per partial wave: S1 = sin(phi) sum (2n+1)/(n(n+1)) F_n (a_n pi_n +
// b_n tau_n), and S2 the same with pi and tau exchanged, times sin(phi), or cos(phi) under
// Lock's definition.
TEST(BeamSums, OnTheAxisTheyAreThePlaneWaveSumsWithTheBeamFactor)
{
    const Sphere sphere{25, {1.33, 0.002}};
    const double w0 = 4;
    const std::int32_t lmax = beams::MieBeamLmax(sphere.x);
    const beams::BeamShapeCoefficients g = Shape({kWaveNumber, 0, 0, 0, w0}, lmax, 4);
    const beams::MieCoefficients ab = beams::ChenAnBn(sphere.x, sphere.m, lmax, lmax);
    const double s = 1 / (kWaveNumber * w0);
    for (const double phi : {90.0, 30.0}) {
        for (const bool lock : {false, true}) {
            const BeamSumTerms t = MieTerms(g, sphere, Settings(phi, lock));
            for (const double theta : {40.0, 95.0, 150.0}) {
                std::vector<double> pi, tau;
                PlaneWaveAngular(lmax, std::cos(theta * kPi / 180), pi, tau);
                Complex s1, s2;
                for (std::int32_t n = 1; n <= lmax; ++n) {
                    const double f = (2.0 * n + 1) / (n * (n + 1.0)) * std::exp(-s * s * (n + 0.5) * (n + 0.5));
                    s1 += f * (ab.an[n] * pi[n] + ab.bn[n] * tau[n]);
                    s2 += f * (ab.an[n] * tau[n] + ab.bn[n] * pi[n]);
                }
                const double sinPhi = std::sin(phi * kPi / 180), cosPhi = std::cos(phi * kPi / 180);
                const Amplitudes a = At(t, theta);
                EXPECT_LT(Gap(a.s1, sinPhi * s1), 1e-11 * std::abs(s1)) << theta;
                EXPECT_LT(Gap(a.s2, (lock ? cosPhi : sinPhi) * s2), 1e-11 * std::abs(s2)) << theta;
            }
        }
    }
}

// A beam far wider than the drop, on its axis: the plane-wave Mie amplitudes, beyond the
// forward cone where the incident beam itself is added.
TEST(BeamSums, AWideBeamGivesThePlaneWaveAmplitudes)
{
    for (const Sphere sphere : {Sphere{3, {1.5, 0}}, Sphere{100, {1.33, 0.01}}}) {
        const std::int32_t lmax = beams::MieBeamLmax(sphere.x);
        const BeamSumTerms t =
            MieTerms(Shape({kWaveNumber, 0, 0, 0, 1e5}, lmax, 4), sphere, Settings(90, false));
        const std::int32_t nang = 19; // 5 degrees
        const MieSeriesResult plane = SumMieSeries(FullRangeMieInput(sphere.x, sphere.m, nang));
        for (std::int32_t j = 2; j <= 2 * nang - 1; j += 3) {
            const Amplitudes a = At(t, (j - 1) * 5.0);
            EXPECT_LT(Gap(a.s1, plane.s1[j]), 1e-6 * std::abs(plane.s1[j])) << sphere.x << " " << j;
            EXPECT_LT(Gap(a.s2, plane.s2[j]), 1e-6 * std::abs(plane.s2[j])) << sphere.x << " " << j;
        }
    }
}

// Without Lock's definition S2 is S1 with a_n and b_n exchanged, for any beam: on the axis with
// z0 = 3 it is the S2 that Lock's definition gives at tilt 0 (x 10, m 1.33, 0.65 um, w0 2).
TEST(BeamSums, WithoutLocksDefinitionS2IsS1WithTheCoefficientsExchanged)
{
    const Sphere sphere{10, {1.33, 0}};
    const std::int32_t lmax = beams::MieBeamLmax(sphere.x);
    const beams::BeamShapeCoefficients axis = Shape({kWaveNumber, 0, 0, 3, 2}, lmax, 4);
    const Amplitudes free = At(MieTerms(axis, sphere, Settings(90, false)), 45);
    const Amplitudes tilt0 = At(MieTerms(axis, sphere, Settings(0, true)), 45);
    EXPECT_LT(Gap(free.s2, tilt0.s2), 1e-12 * std::abs(tilt0.s2));
    EXPECT_LT(Gap(free.s2, Complex(-7.6229, 2.5596)), 1e-4);

    // Off the axis: the exchanged coefficients give S1 as S2.
    const beams::BeamShapeCoefficients off = Shape({kWaveNumber, 1, -2, 3, 2}, lmax, 8);
    const beams::MieCoefficients ab = beams::ChenAnBn(sphere.x, sphere.m, lmax, lmax);
    BeamSumTerms straight, exchanged;
    straight.Build(off, ab.an, ab.bn, Settings(50, false));
    exchanged.Build(off, ab.bn, ab.an, Settings(50, false));
    for (const double theta : {30.0, 120.0}) {
        const Amplitudes a = At(straight, theta), b = At(exchanged, theta);
        EXPECT_LT(Gap(a.s2, b.s1), 1e-12 * std::abs(a.s2));
        EXPECT_LT(Gap(a.s1, b.s2), 1e-12 * std::abs(a.s1));
    }
}

// -1/2 times the sum of An2 over the ray orders is a_n (likewise b_n): enough orders of an
// absorbing sphere give the Mie sums of the beam; and the sums of the orders taken one by one
// are the sums of their coefficients summed.
TEST(BeamSums, TheRayOrdersAddUpToTheMieSums)
{
    const Sphere sphere{20, {1.33, 0.05}};
    const std::int32_t lmax = beams::DebyeBeamLmax(sphere.x);
    const beams::BeamShapeCoefficients g = Shape({kWaveNumber, 0.5, -3, 1, 3}, lmax, 8);
    const BeamSumTerms mie = MieTerms(g, sphere, Settings(60, false));
    const beams::BeamDebyeFunctions d =
        beams::BeamDebyeCoefficients(sphere.x, sphere.m, lmax, lmax, false);
    std::vector<Complex> an2, bn2, aSum(d.size + 1), bSum(d.size + 1);
    std::vector<BeamSumTerms> orders;
    for (std::int32_t p = 0; p <= 40; ++p) {
        beams::RayOrderAn2Bn2(d, p, an2, bn2);
        for (std::int32_t n = 0; n <= d.size; ++n) {
            aSum[n] += an2[n];
            bSum[n] += bn2[n];
        }
        orders.emplace_back().Build(g, an2, bn2, Settings(60, false, -0.5));
    }
    BeamSumTerms summed;
    summed.Build(g, aSum, bSum, Settings(60, false, -0.5));
    for (const double theta : {15.0, 90.0, 165.0}) {
        const Amplitudes m = At(mie, theta), s = At(summed, theta);
        EXPECT_LT(Gap(s.s1, m.s1), 1e-6 * std::abs(m.s1)) << theta;
        EXPECT_LT(Gap(s.s2, m.s2), 1e-6 * std::abs(m.s2)) << theta;
        const beams::BeamAngularFunctions af = beams::AngularFunctions(theta * kPi / 180, lmax, 8, 70);
        Complex s1, s2;
        for (const BeamSumTerms& t : orders)
            beams::AddBeamSums(t, af, s1, s2);
        EXPECT_LT(Gap(s1, s.s1), 1e-12 * std::abs(s.s1));
        EXPECT_LT(Gap(s2, s.s2), 1e-12 * std::abs(s.s2));
    }
}

// The hooks see every order m of the three passes in order with the amplitudes accumulated
// so far, and the single terms add up to them; a hook that answers false stops the sums.
TEST(BeamSums, HooksReportEveryOrderAndTerm)
{
    const Sphere sphere{8, {1.33, 0}};
    const std::int32_t lmax = beams::MieBeamLmax(sphere.x), mmax = 5;
    const BeamSumTerms t = MieTerms(Shape({kWaveNumber, 1, -2, 0.5, 2}, lmax, mmax), sphere, Settings(90, false));
    const beams::BeamAngularFunctions af = beams::AngularFunctions(0.7, lmax, mmax, 70);

    std::vector<beams::BeamOrderSum> seen;
    Complex terms1, terms2;
    std::int32_t termCount = 0;
    auto order = [&](const beams::BeamOrderSum& o) { return seen.push_back(o), true; };
    auto term = [&](const beams::BeamTerm& x) {
        ++termCount;
        EXPECT_TRUE(x.pass == 1 ? x.m == 0 : x.n >= x.m);
        terms1 += x.s1;
        terms2 += x.s2;
        return true;
    };
    beams::BeamSumHooks hooks;
    hooks.order = beams::StepHook<beams::BeamOrderSum>::Of(order);
    hooks.term = beams::StepHook<beams::BeamTerm>::Of(term);
    Complex s1, s2;
    ASSERT_TRUE(beams::AddBeamSums(t, af, s1, s2, hooks));
    ASSERT_EQ(seen.size(), 1u + 2 * mmax);
    EXPECT_EQ(seen[0].pass, 1);
    EXPECT_EQ(seen[0].partialS1, seen[0].s1); // the m = 0 terms are all the amplitude holds then
    for (std::int32_t k = 1; k <= 2 * mmax; ++k) {
        EXPECT_EQ(seen[k].pass, k <= mmax ? 2 : 3);
        EXPECT_EQ(seen[k].m, (k - 1) % mmax + 1);
        EXPECT_LT(Gap(seen[k].s1, seen[k - 1].s1 + seen[k].partialS1), 1e-15 * std::abs(s1));
    }
    EXPECT_EQ(seen.back().s1, s1);
    EXPECT_EQ(termCount, lmax + 2 * (mmax * (lmax + 1) - mmax * (mmax + 1) / 2));
    EXPECT_LT(Gap(terms1, s1), 1e-13 * std::abs(s1));
    EXPECT_LT(Gap(terms2, s2), 1e-13 * std::abs(s2));

    // Without the term hook: the same sums, bit for bit.
    Complex fast1, fast2;
    beams::AddBeamSums(t, af, fast1, fast2);
    EXPECT_EQ(fast1, s1);
    EXPECT_EQ(fast2, s2);

    // Stopped after the third order.
    std::int32_t calls = 0;
    auto stop = [&](const beams::BeamOrderSum&) { return ++calls < 3; };
    beams::BeamSumHooks stopping;
    stopping.order = beams::StepHook<beams::BeamOrderSum>::Of(stop);
    Complex p1, p2;
    EXPECT_FALSE(beams::AddBeamSums(t, af, p1, p2, stopping));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(p1, seen[2].s1);
}

// The tilts at which an amplitude vanishes under Lock's definition leave its terms out: the Mie
// sums all of them, the Debye sums those of m >= 1 only.
TEST(BeamSums, SkippedAmplitudes)
{
    const Sphere sphere{8, {1.33, 0}};
    const std::int32_t lmax = beams::MieBeamLmax(sphere.x);
    const beams::BeamShapeCoefficients g = Shape({kWaveNumber, 1, -2, 0.5, 2}, lmax, 4);
    BeamSumSettings s = Settings(0, true);
    s.skipS1 = true;
    s.skipIncludesOrderZero = true;
    const Amplitudes full = At(MieTerms(g, sphere, Settings(0, true)), 50);
    const Amplitudes mie = At(MieTerms(g, sphere, s), 50);
    EXPECT_EQ(mie.s1, Complex(0, 0));
    EXPECT_EQ(mie.s2, full.s2);

    s.skipIncludesOrderZero = false;
    const BeamSumTerms debye = MieTerms(g, sphere, s);
    const beams::BeamAngularFunctions af = beams::AngularFunctions(50 * kPi / 180, lmax, 4, 70);
    std::vector<beams::BeamOrderSum> seen;
    auto order = [&](const beams::BeamOrderSum& o) { return seen.push_back(o), true; };
    beams::BeamSumHooks hooks;
    hooks.order = beams::StepHook<beams::BeamOrderSum>::Of(order);
    Complex s1, s2;
    beams::AddBeamSums(debye, af, s1, s2, hooks);
    EXPECT_NE(s1, Complex(0, 0));
    EXPECT_EQ(s1, seen[0].s1); // the m = 0 terms alone
}

// The incident beam near the forward direction: at theta = 0, F = exp(-i z0/(s w0)) / (2 s^2)
// whatever the centre, taken with sin(phi) off both amplitudes (cos(phi) off S2 under Lock's
// definition); nothing beyond 10 s.
TEST(BeamSums, ForwardCorrection)
{
    beams::ForwardBeam b{0.05, 1, -2, 3, 4, 30 * kPi / 180, false};
    const auto [c1, c2] = beams::ForwardCorrection(b, 0);
    const Complex f = std::polar(1 / (2 * b.s * b.s), -b.z0 / (b.s * b.w0));
    EXPECT_LT(Gap(c1, 0.5 * f), 1e-12 * std::abs(f));
    EXPECT_LT(Gap(c2, 0.5 * f), 1e-12 * std::abs(f));
    b.lock = true;
    EXPECT_LT(Gap(beams::ForwardCorrection(b, 0).second, std::cos(b.phi) * f), 1e-12 * std::abs(f));
    const auto [far1, far2] = beams::ForwardCorrection(b, 10 * b.s * 1.001);
    EXPECT_EQ(far1, Complex(0, 0));
    EXPECT_EQ(far2, Complex(0, 0));
    EXPECT_NE(beams::ForwardCorrection(b, -10 * b.s * 0.999).first, Complex(0, 0));
    // Past 180 degrees the angle folds back towards the axis.
    EXPECT_NE(beams::ForwardCorrection(b, 2 * kPi - 0.01).first, Complex(0, 0));
}

namespace {

struct ForwardCase {
    double k = 0, x0 = 0, y0 = 0, z0 = 0, w0 = 0, phi = 0;
    int lock = 0;
    std::vector<std::pair<double, Amplitudes>> beam; // theta in degrees, the beam's own amplitudes
};

struct PlaneForward {
    double x = 0, mRe = 0, mIm = 0, qext = 0;
    Complex s0;
};

void ReadForwardReferences(std::map<std::string, ForwardCase>& cases, PlaneForward& plane)
{
    ForEachFixtureLine("beams/forward_beam_reference.txt", [&](std::istringstream& s, const std::string&) {
        std::string tag, name;
        s >> tag;
        if (tag == "case") {
            ForwardCase c;
            s >> name >> c.k >> c.x0 >> c.y0 >> c.z0 >> c.w0 >> c.phi >> c.lock;
            cases[name] = c;
        } else if (tag == "beam") {
            double theta, a, b, c, d;
            s >> name >> theta >> a >> b >> c >> d;
            cases.at(name).beam.push_back({theta, Amplitudes{{a, b}, {c, d}}});
        } else if (tag == "plane") {
            double re, im;
            s >> plane.x >> plane.mRe >> plane.mIm >> plane.qext >> re >> im;
            plane.s0 = {re, im};
        }
    });
}

// The amplitudes of a water drop of x = 20 in the beam at one angle, with or without what is
// added near the forward direction.
Amplitudes BeamRunAt(const ForwardCase& c, const PlaneForward& plane, double thetaDegrees, bool forward)
{
    const Sphere sphere{plane.x, {plane.mRe, plane.mIm}};
    const std::int32_t lmax = beams::MieBeamLmax(sphere.x);
    beams::BeamAngleRun run;
    run.origin = thetaDegrees * kPi / 180;
    run.lmax = lmax;
    run.mmax = 8;
    run.sets.push_back(MieTerms(Shape({c.k, c.x0, c.y0, c.z0, c.w0}, lmax, 8), sphere, Settings(c.phi, c.lock == 1)));
    if (forward)
        run.forward = beams::ForwardBeam{1 / (c.k * c.w0), c.x0, c.y0, c.z0, c.w0, c.phi * kPi / 180, c.lock == 1};
    beams::BeamAngularFunctions work;
    Amplitudes a;
    EXPECT_TRUE(beams::AddBeamAmplitudes(run, 1, work, a.s1, a.s2));
    return a;
}

} // namespace

// Within 10 s of the axis the beam graphs show the drop's light together with the incident
// beam's own: what is added to the series is the beam's far field from its angular spectrum
// (tools/forward_beam_reference.py, mpmath; in the amplitudes' convention it is negative on the
// axis, -1 / (2 s^2)), with its centre's phase and the tilt's share of each polarisation. On the
// axis of a wide beam the two together show the shadow of the drop: the intensity falls short of
// the beam's own by 2 |S_beam| Re S(0) - |S(0)|^2, Re S(0) = x^2 Qext / 4 of the plane-wave
// series (mpmath). With the beam taken off instead of added, the forward light would exceed the
// beam's by as much: more light than the beam brings.
TEST(BeamSums, NearTheAxisTheBeamsOwnFarFieldIsAddedToTheDropsLight)
{
    std::map<std::string, ForwardCase> cases;
    PlaneForward plane;
    ReadForwardReferences(cases, plane);
    ASSERT_EQ(cases.size(), 2u);
    ASSERT_GT(plane.x, 0);
    for (const auto& [name, c] : cases) {
        ASSERT_EQ(c.beam.size(), 4u) << name;
        const double onAxis = std::abs(c.beam.front().second.s1) + std::abs(c.beam.front().second.s2);
        for (const auto& [theta, beam] : c.beam) {
            SCOPED_TRACE(name + " at " + std::to_string(theta) + " degrees");
            const Amplitudes with = BeamRunAt(c, plane, theta, true);
            const Amplitudes without = BeamRunAt(c, plane, theta, false);
            // The beam's far field in the forward cone is paraxial: O(theta^2) of the axis value.
            EXPECT_LT(Gap(with.s1 - without.s1, beam.s1), 1e-4 * onAxis) << with.s1 - without.s1 << " " << beam.s1;
            EXPECT_LT(Gap(with.s2 - without.s2, beam.s2), 1e-4 * onAxis) << with.s2 - without.s2 << " " << beam.s2;
        }
    }
    // The shadow on the axis of the wide beam (tilt 90 degrees: S1 and S2 both whole).
    const ForwardCase& axis = cases.at("axis");
    EXPECT_NEAR(plane.s0.real(), plane.x * plane.x * plane.qext / 4, 1e-9 * plane.s0.real());
    const double beamIntensity = std::norm(axis.beam.front().second.s1);
    const double shadow = 2 * std::abs(axis.beam.front().second.s1) * plane.s0.real() - std::norm(plane.s0);
    const Amplitudes at0 = BeamRunAt(axis, plane, 0, true);
    for (const Complex s : {at0.s1, at0.s2}) {
        EXPECT_LT(std::norm(s), beamIntensity);
        EXPECT_NEAR((beamIntensity - std::norm(s)) / shadow, 1, 0.01);
    }
}

// Angles summed side by side give each angle's sums bit for bit, whatever the block's size and
// with several sets of terms, a left-out amplitude and the beam's own light near the axis; the
// hooks see each angle's orders in the order the angles one by one give them, and a stop leaves
// the angle it came at, and those after it, as they were.
TEST(BeamSums, AnglesSideBySideGiveEachAnglesSums)
{
    const Sphere sphere{40, {1.33, 0.01}};
    const std::int32_t lmax = beams::MieBeamLmax(sphere.x), mmax = 9;
    const beams::BeamShapeCoefficients g = Shape({kWaveNumber, 0.5, -3, 1, 3}, lmax, mmax);
    beams::BeamAngleRun run;
    run.origin = 0;
    run.step = 0.7 * kPi / 180;
    run.lmax = lmax;
    run.mmax = mmax;
    run.sets.push_back(MieTerms(g, sphere, Settings(60, false)));
    BeamSumSettings skip = Settings(60, true);
    skip.skipS2 = true;
    run.sets.push_back(MieTerms(g, sphere, skip));
    run.forward = beams::ForwardBeam{1 / (kWaveNumber * 3), 0.5, -3, 1, 3, 60 * kPi / 180, false};

    struct Seen {
        std::int32_t angle, pass, m;
        Complex s1;
        bool operator==(const Seen&) const = default;
    };
    const auto oneByOne = [&](std::int32_t j, std::int32_t count, std::int32_t stopAt, std::vector<Complex>& s1,
                              std::vector<Complex>& s2, std::vector<Seen>& seen) {
        std::int32_t angle = 0, calls = 0;
        auto order = [&](const beams::BeamOrderSum& o) {
            seen.push_back({angle, o.pass, o.m, o.s1});
            return ++calls != stopAt;
        };
        beams::BeamSumHooks hooks;
        hooks.order = beams::StepHook<beams::BeamOrderSum>::Of(order);
        beams::BeamAngularFunctions work;
        for (angle = 0; angle < count; ++angle)
            if (!beams::AddBeamAmplitudes(run, j + angle, work, s1[angle], s2[angle], hooks))
                return angle;
        return count;
    };
    const auto sideBySide = [&](beams::BeamBlockWork& work, std::int32_t j, std::int32_t count, std::int32_t stopAt,
                                std::vector<Complex>& s1, std::vector<Complex>& s2, std::vector<Seen>& seen) {
        std::int32_t angle = -1, calls = 0;
        auto order = [&](const beams::BeamOrderSum& o) {
            seen.push_back({angle, o.pass, o.m, o.s1});
            return ++calls != stopAt;
        };
        auto start = [&](std::int32_t k) {
            angle = k;
            return true;
        };
        beams::BeamSumHooks hooks;
        hooks.order = beams::StepHook<beams::BeamOrderSum>::Of(order);
        hooks.angle = beams::StepHook<std::int32_t>::Of(start);
        return beams::AddBeamAmplitudeBlock(run, j, count, work, s1.data(), s2.data(), hooks);
    };

    beams::BeamBlockWork work; // kept from block to block, as a job keeps it
    const std::int32_t perAngle = 2 * (1 + 2 * mmax);
    for (const std::int32_t count : {2, 3, 5, 8})
        for (const std::int32_t j : {1, 100, 250}) {
            for (const std::int32_t stopAt : {0, perAngle + 7}) {
                std::vector<Complex> a1(8, Complex(1, -1)), a2(8, Complex(2, 0)), b1 = a1, b2 = a2;
                std::vector<Seen> seenA, seenB;
                const std::int32_t doneA = oneByOne(j, count, stopAt, a1, a2, seenA);
                const std::int32_t doneB = sideBySide(work, j, count, stopAt, b1, b2, seenB);
                EXPECT_EQ(doneB, doneA) << count << " " << j;
                EXPECT_EQ(doneA, stopAt == 0 ? count : 1) << count << " " << j;
                for (std::int32_t k = 0; k < 8; ++k) {
                    EXPECT_EQ(b1[k], a1[k]) << count << " " << j << " angle " << k;
                    EXPECT_EQ(b2[k], a2[k]) << count << " " << j << " angle " << k;
                }
                EXPECT_TRUE(seenB == seenA) << count << " " << j;
            }
        }
}
