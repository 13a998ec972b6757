// Geometrical optics with interference: the rays found at each angle against the rainbow
// angles of Descartes (tests/fixtures/rays/ray_geometry.txt), the reflected ray against
// Fresnel's coefficients, the transmitted ray's forward limit, the combination of the methods,
// the Airy term and the reflection correction, and the rules of shaped beams.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "scattering/rays/geometrical_optics.h"
#include "support/kernel_checks.h"

using namespace rays;

namespace {

RaySumSettings settings(double x, std::complex<double> m, RaySum method, std::int32_t nang)
{
    RaySumSettings s;
    s.x = x;
    s.m = m;
    s.method = method;
    s.nang = nang;
    s.radius = x * 0.65 / kTwoPi;
    s.wavelength = 0.65;
    return s;
}

// The amplitudes of the orders from .. to over the whole grid (or the indices first .. last).
WindowAmplitudes sum(const RaySumSettings& s, std::int32_t from, std::int32_t to, std::int32_t first = 1,
                     std::int32_t last = -1)
{
    WindowAmplitudes w = s.beam ? WindowAmplitudes::unclipped(first, last) :
                                  WindowAmplitudes(s.nang, first, last < 0 ? 2 * s.nang - 1 : last);
    for (std::int32_t p = from; p <= to; ++p) {
        const RaySumOrder o = prepareRaySumOrder(s, p);
        EXPECT_TRUE(addRaySumAngles(s, o, w, w.first, w.last));
    }
    return w;
}

// Fresnel's reflection coefficients of a clear sphere at incidence i.
std::pair<double, double> fresnel(double m, double i)
{
    const double ci = std::cos(i), cr = std::sqrt(1 - std::sin(i) * std::sin(i) / (m * m));
    return {(ci - m * cr) / (ci + m * cr), (m * ci - cr) / (m * ci + cr)};
}


} // namespace

TEST(GeometricalOptics, RainbowAnglesBoundTheRays)
{
    // Descartes on a 0.01-degree grid: the rays of order 2 lie beyond the primary rainbow
    // angle, those of order 3 below the secondary one.
    const RaySumSettings s = settings(1000, 1.333, RaySum::Descartes, 9001);
    const double primary = rayGeometryReference("rainbow_angle_deg_2"), secondary = rayGeometryReference("rainbow_angle_deg_3");
    const WindowAmplitudes two = sum(s, 2, 2), three = sum(s, 3, 3);
    for (std::int32_t j = 1; j < 2 * s.nang - 1; ++j) {
        const double deg = (j - 1) * 0.01;
        if (deg < primary - 0.01) {
            ASSERT_EQ(two.S1(j), 0.0) << deg;
        }
        if (deg > primary + 0.01) {
            ASSERT_GT(two.S1(j).real(), 0) << deg;
        }
        if (deg > secondary + 0.01) {
            ASSERT_EQ(three.S1(j), 0.0) << deg;
        }
        if (deg < secondary - 0.01) {
            ASSERT_GT(three.S1(j).real(), 0) << deg;
        }
    }
}

TEST(GeometricalOptics, ReflectedRayFollowsFresnel)
{
    // |S|^2 = x^2 |r|^2 / 4 at i = (pi - theta)/2 for every method; the end at 180 degrees is
    // the axial ray of no finite amplitude.
    for (RaySum method : {RaySum::Descartes, RaySum::Young, RaySum::YoungAiry}) {
        const RaySumSettings s = settings(50, 1.333, method, 91);
        const WindowAmplitudes w = sum(s, 0, 0);
        for (std::int32_t j = 1; j < 2 * s.nang - 1; ++j) {
            const double theta = std::max(1e-6, (j - 1) * kPi / 180);
            const auto [rPerp, rPara] = fresnel(1.333, (kPi - theta) / 2);
            ASSERT_NEAR(std::abs(w.S1(j)), 25 * std::abs(rPerp), 1e-7 * 25) << j;
            ASSERT_NEAR(std::abs(w.S2(j)), 25 * std::abs(rPara), 1e-7 * 25) << j;
        }
    }
}

TEST(GeometricalOptics, TransmittedRayTowardsTheAxis)
{
    // |S| / x of order 1 tends to 2 m^2 / ((m - 1)(m + 1)^2) near 0 degrees (within 2e-5 at
    // 0.1 degrees).
    const RaySumSettings s = settings(100, 1.333, RaySum::Young, 901);
    const WindowAmplitudes w = sum(s, 1, 1, 2, 2);
    EXPECT_NEAR(std::abs(w.S1(2)) / 100, rayGeometryReference("p1_forward_limit"), 5e-5);
    EXPECT_NEAR(std::abs(w.S2(2)) / 100, rayGeometryReference("p1_forward_limit"), 5e-5);
}

TEST(GeometricalOptics, OneRayPerAngleInterferesWithNothing)
{
    // With one ray at each angle the Young sum's |S|^2 is the Descartes sum's, also with the
    // complex coefficients of an absorbing sphere.
    for (std::complex<double> m : {std::complex<double>(1.333, 0), {1.333, 0.05}, {1.5, 0.3}}) {
        for (std::int32_t p : {0, 1}) {
            const WindowAmplitudes young = sum(settings(80, m, RaySum::Young, 91), p, p);
            const WindowAmplitudes descartes = sum(settings(80, m, RaySum::Descartes, 91), p, p);
            for (std::int32_t j = 2; j < 160; ++j) {
                ASSERT_NEAR(std::norm(young.S1(j)), std::norm(descartes.S1(j)), 1e-9 * std::norm(descartes.S1(j)))
                    << m << " p " << p << " j " << j;
                ASSERT_NEAR(std::norm(young.S2(j)), std::norm(descartes.S2(j)), 1e-9 * std::norm(descartes.S2(j)))
                    << m << " p " << p << " j " << j;
            }
        }
    }
}

TEST(GeometricalOptics, AbsorptionGrowsWithTheSizeParameter)
{
    // The decay over the chords is exp(-2 p x Im m cos r): twice the size parameter, twice the
    // logarithm of the loss (the Fresnel factors do not depend on x).
    auto loss = [](double x, std::int32_t j) {
        const WindowAmplitudes clear = sum(settings(x, 1.333, RaySum::Young, 91), 1, 1);
        const WindowAmplitudes dim = sum(settings(x, {1.333, 1e-5}, RaySum::Young, 91), 1, 1);
        return std::log(std::abs(dim.S1(j)) / std::abs(clear.S1(j)));
    };
    for (std::int32_t j : {11, 31, 61}) {
        EXPECT_LT(loss(1e4, j), -0.05);
        EXPECT_NEAR(loss(2e4, j), 2 * loss(1e4, j), 1e-6) << j;
    }
}

TEST(GeometricalOptics, CentralBeamAddsTheConjugate)
{
    RaySumSettings s = settings(100, {1.333, 0.02}, RaySum::YoungMod, 91);
    const WindowAmplitudes plain = sum(s, 0, 3);
    s.conjugate = true;
    const WindowAmplitudes conj = sum(s, 0, 3);
    for (std::int32_t j = 2; j <= 60; ++j) {
        // The reflection correction (above 60 degrees) multiplies what is there: left out.
        ASSERT_NEAR(std::abs(conj.S1(j) - std::conj(plain.S1(j))), 0, 1e-9 * std::abs(plain.S1(j))) << j;
        ASSERT_NEAR(std::abs(conj.S2(j) - std::conj(plain.S2(j))), 0, 1e-9 * std::abs(plain.S2(j))) << j;
    }
}

TEST(GeometricalOptics, ReflectionCorrectionAboveSixtyDegrees)
{
    // Young mod is Young + Airy (same phases, no Airy term for order 0) times 1 + i C above 60
    // degrees; at 60 degrees itself nothing changes.
    const WindowAmplitudes mod = sum(settings(40, 1.333, RaySum::YoungMod, 91), 0, 0);
    const WindowAmplitudes plain = sum(settings(40, 1.333, RaySum::YoungAiry, 91), 0, 0);
    for (std::int32_t j = 1; j <= 61; ++j)
        ASSERT_EQ(mod.S1(j), plain.S1(j)) << j;
    for (std::int32_t j = 62; j < 181; ++j) {
        const ReflectionCorrection c = reflectionCorrection(1.333, 40, (j - 1) * kPi / 180);
        ASSERT_NE(c.perp, 0) << j;
        ASSERT_NEAR(std::abs(mod.S1(j) - plain.S1(j) * std::complex<double>(1, c.perp)), 0, 1e-12 * std::abs(mod.S1(j)));
        ASSERT_NEAR(std::abs(mod.S2(j) - plain.S2(j) * std::complex<double>(1, c.para)), 0, 1e-12 * std::abs(mod.S2(j)));
    }
    // A grid angle on the pole of the parallel factor (the Brewster reflection, here 70
    // degrees) takes no parallel correction, and every amplitude stays finite.
    const double theta = 69 * (kHalfPi / 90);
    const double m = 1 / std::tan(theta / 2);
    EXPECT_EQ(reflectionCorrection(m, 40, theta).para, 0);
    const WindowAmplitudes pole = sum(settings(40, m, RaySum::YoungMod, 91), 0, 2);
    for (std::int32_t j = 1; j < 181; ++j)
        ASSERT_TRUE(finiteValue(pole.S1(j)) && finiteValue(pole.S2(j))) << j;
}

TEST(GeometricalOptics, AiryTermReplacesTheRaysNearTheRainbow)
{
    const RaySumSettings s = settings(1000, 1.333, RaySum::YoungAiry, 1801);
    for (std::int32_t p : {2, 3, 4, 5, 6}) {
        const RaySumOrder o = prepareRaySumOrder(s, p);
        ASSERT_TRUE(o.bow) << p;
        EXPECT_EQ(o.airyThreshold, p <= 3 ? -1.5 : p == 4 ? -0.9 : -0.7) << p;
    }
    const RaySumOrder primary = prepareRaySumOrder(s, 2);
    EXPECT_EQ(primary.bow->sign, -1);

    // Where the Airy argument is at most the threshold the rays of Young mod stay; beyond it
    // the Airy term (real S1) stands instead, on the dark side and just past the rainbow.
    const WindowAmplitudes airy = sum(s, 2, 2);
    const WindowAmplitudes rays = sum(settings(1000, 1.333, RaySum::YoungMod, 1801), 2, 2);
    int airyAngles = 0, rayAngles = 0;
    for (std::int32_t j = 2; j < 2 * s.nang - 1; ++j) {
        const double z = airyArgument(*primary.bow, 1000, (j - 1) * angleStep(s.nang));
        if (z > -1.5) {
            ++airyAngles;
            ASSERT_EQ(airy.S1(j).imag(), 0) << j;
            if ((j - 1) * 0.05 < 137) {
                ASSERT_EQ(rays.S1(j), 0.0) << j;
            }
        } else {
            ++rayAngles;
            ASSERT_EQ(airy.S1(j), rays.S1(j)) << j;
            ASSERT_EQ(airy.S2(j), rays.S2(j)) << j;
        }
    }
    EXPECT_GT(airyAngles, 2700);
    EXPECT_GT(rayAngles, 800);

    // Orders without a rainbow keep their rays: m <= 1, m >= p.
    for (double m : {0.75, 1.0, 2.5})
        EXPECT_FALSE(prepareRaySumOrder(settings(100, m, RaySum::YoungAiry, 91), 2).bow) << m;
}

TEST(GeometricalOptics, EveryAmplitudeFinite)
{
    const std::complex<double> indices[] = {{0.75, 0}, {1.0, 0}, {1.333, 0}, {2.5, 0}, {1.333, 0.01}, {0.75, 0.01}};
    for (std::complex<double> m : indices) {
        for (RaySum method : {RaySum::Descartes, RaySum::Young, RaySum::YoungMod, RaySum::YoungAiry}) {
            for (bool beam : {false, true}) {
                RaySumSettings s = settings(200, m, method, 181);
                s.beam = beam;
                s.thetaStart = beam ? -30 / kDegreesPerRadian : 0;
                s.profile = beam ? BeamProfile::Gaussian : BeamProfile::Uniform;
                s.beamHalfWidth = 0.5;
                const WindowAmplitudes w = sum(s, 0, 6, 1, beam ? 421 : 361);
                for (std::int32_t j = w.first; j <= w.last; ++j)
                    ASSERT_TRUE(finiteValue(w.S1(j)) && finiteValue(w.S2(j)))
                        << m << " method " << static_cast<int>(method) << " beam " << beam << " j " << j;
            }
        }
    }
}

TEST(GeometricalOptics, WideBeamOnTheAxis)
{
    // A Gaussian beam much wider than the drop weights every ray by about 1: one ray per angle
    // (order 1) gives the plane wave's |S|, and the x axis beyond 180 degrees shows the mirror
    // image of 0 .. 180 degrees (the rays below the axis).
    for (std::int32_t p : {1, 2}) {
        RaySumSettings s = settings(200, 1.333, RaySum::YoungMod, 91);
        const WindowAmplitudes plane = sum(s, p, p);
        s.beam = true;
        s.profile = BeamProfile::Gaussian;
        s.beamHalfWidth = 1e4;
        const WindowAmplitudes beam = sum(s, p, p, 1, 361);
        for (std::int32_t deg = 1; deg < 180; ++deg) {
            const std::int32_t j = deg + 1, mirror = 361 - deg;
            ASSERT_NEAR(std::abs(beam.S1(mirror)), std::abs(beam.S1(j)), 1e-9 * std::abs(beam.S1(j)) + 1e-12) << deg;
            ASSERT_NEAR(std::abs(beam.S2(mirror)), std::abs(beam.S2(j)), 1e-9 * std::abs(beam.S2(j)) + 1e-12) << deg;
            if (p == 1) {
                ASSERT_NEAR(std::abs(beam.S1(j)), std::abs(plane.S1(j)), 1e-6 * std::abs(plane.S1(j))) << deg;
            }
        }
    }
}

TEST(GeometricalOptics, TopHatAndDescartesUnderABeam)
{
    // A narrow top hat centred at half the radius above the axis: the reflected ray reaches
    // only the angles of the rays entering within 0.1 radii of its centre,
    // 180 + 2 asin(0.4) .. 180 + 2 asin(0.6) degrees.
    RaySumSettings s = settings(200, 1.333, RaySum::YoungMod, 91);
    s.beam = true;
    s.profile = BeamProfile::TopHat;
    s.beamCentre = 0.5;
    s.beamHalfWidth = 0.1;
    const WindowAmplitudes hat = sum(s, 0, 0, 1, 361);
    const double from = 180 + 2 * std::asin(0.4) * kDegreesPerRadian, to = 180 + 2 * std::asin(0.6) * kDegreesPerRadian;
    for (std::int32_t j = 1; j <= 361; ++j) {
        const double deg = j - 1;
        if (deg < from - 0.5 || deg > to + 0.5) {
            ASSERT_EQ(hat.S1(j), 0.0) << deg;
        }
        if (deg > from + 0.5 && deg < to - 0.5) {
            ASSERT_NE(hat.S1(j), 0.0) << deg;
        }
    }
    // Descartes takes no beam weight.
    s.method = RaySum::Descartes;
    const WindowAmplitudes unweighted = sum(s, 0, 3, 1, 361);
    s.profile = BeamProfile::Uniform;
    const WindowAmplitudes uniform = sum(s, 0, 3, 1, 361);
    for (std::int32_t j = 1; j <= 361; ++j)
        ASSERT_EQ(unweighted.S1(j), uniform.S1(j)) << j;
}
