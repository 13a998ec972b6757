// The rays of the Debye series' subtraction against the Young-mod sum, Fresnel's coefficients
// and the fixed values at 0 and 180 degrees; and the Young-mod sum against our Debye
// series of the same order at x = 1000, away from rainbows, edges and the axis.
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/constants.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/series_length.h"
#include "scattering/rays/debye_rays.h"
#include "scattering/rays/geometrical_optics.h"
#include "support/kernel_checks.h"

using namespace rays;

namespace {

WindowAmplitudes debyeRays(double x, std::complex<double> m, std::int32_t nang, std::int32_t p,
                           bool conjugate = false)
{
    DebyeRaySettings s;
    s.x = x;
    s.m = m;
    s.nang = nang;
    s.conjugate = conjugate;
    WindowAmplitudes w(nang, 1, 2 * nang - 1);
    EXPECT_TRUE(addDebyeRayAngles(s, p, debyeRayTable(m.real(), p), w, 1, w.last));
    return w;
}

WindowAmplitudes raySum(double x, std::complex<double> m, std::int32_t nang, std::int32_t p, RaySum method)
{
    RaySumSettings s;
    s.x = x;
    s.m = m;
    s.nang = nang;
    s.method = method;
    WindowAmplitudes w(nang, 1, 2 * nang - 1);
    addRaySumAngles(s, prepareRaySumOrder(s, p), w, 1, w.last);
    return w;
}


} // namespace

TEST(DebyeRays, EachRayIsTheYoungModRay)
{
    // Orders 1 to 5 of water and of a bubble bring the same terms as the Young-mod sum
    // everywhere but at the two ends (0.5-degree grid); the reflected ray, found by the search
    // rather than in closed form, agrees to its tolerance with the sum without the correction.
    for (double m : {1.333, 0.75}) {
        for (std::int32_t p = 1; p <= 5; ++p) {
            const WindowAmplitudes rays = debyeRays(120, m, 181, p);
            const WindowAmplitudes young = raySum(120, m, 181, p, RaySum::YoungMod);
            for (std::int32_t j = 2; j < 360; ++j) {
                ASSERT_EQ(rays.S1(j), young.S1(j)) << m << " p " << p << " j " << j;
                ASSERT_EQ(rays.S2(j), young.S2(j)) << m << " p " << p << " j " << j;
            }
        }
        const WindowAmplitudes reflected = debyeRays(120, m, 181, 0);
        const WindowAmplitudes young = raySum(120, m, 181, 0, RaySum::YoungAiry);
        for (std::int32_t j = 2; j < 360; ++j) {
            ASSERT_NEAR(std::abs(reflected.S1(j) - young.S1(j)), 0, 1e-4 * std::abs(young.S1(j))) << m << " j " << j;
            ASSERT_NEAR(std::abs(reflected.S2(j) - young.S2(j)), 0, 1e-4 * std::abs(young.S2(j)) + 1e-9)
                << m << " j " << j;
        }
    }
}

TEST(DebyeRays, ReflectedRayAtSixtyDegrees)
{
    // i = 60 degrees, G = -4 sin 60, g = x/2: the amplitudes are -r x/2.
    const double m = 1.333, x = 40, i = kPi / 3;
    const double ci = std::cos(i), cr = std::sqrt(1 - 0.75 / (m * m));
    const double rPerp = (ci - m * cr) / (ci + m * cr), rPara = (m * ci - cr) / (m * ci + cr);
    const WindowAmplitudes w = debyeRays(x, m, 91, 0);
    EXPECT_NEAR(std::abs(w.S1(61)), std::abs(rPerp) * x / 2, 1e-5);
    EXPECT_NEAR(std::abs(w.S2(61)), std::abs(rPara) * x / 2, 1e-5);
}

TEST(DebyeRays, FixedValuesAtTheEnds)
{
    const double x = 100, m = 1.333;
    const std::int32_t nang = 91, back = 2 * nang - 1;
    const struct {
        std::int32_t p, j;
        double perp, para;  // 0: not fixed
    } cases[] = {
        {0, 1, x / 2, x / 2},
        {1, 1, 2 * x, 2 * x},
        {3, 1, x / 128, x / 128},
        {5, 1, 2 * x * std::pow((m - 1) / (m + 1), 4), 0},
        {0, back, std::sqrt(x / 2), std::sqrt(x / 2)},
        {2, back, std::sqrt(2 * x), std::sqrt(2 * x)},
    };
    for (const auto& c : cases) {
        const WindowAmplitudes w = debyeRays(x, m, nang, c.p);
        EXPECT_NEAR(std::abs(w.S1(c.j)), c.perp, 1e-9 * c.perp) << c.p << " " << c.j;
        if (c.para > 0)
            EXPECT_NEAR(std::abs(w.S2(c.j)), c.para, 1e-9 * c.para) << c.p << " " << c.j;
        else
            EXPECT_LT(std::abs(w.S2(c.j)), 1e-5) << c.p;  // 1e-6 times the factor: no divergence at 0
    }
    // Backwards the reflected and the axial rays keep the opposite signs of their parallel and
    // perpendicular factors, as the Young-mod sum has them next to 180 degrees.
    for (std::int32_t p : {0, 2}) {
        const WindowAmplitudes w = debyeRays(x, m, nang, p);
        EXPECT_NEAR(std::abs(w.S1(back) + w.S2(back)), 0, 1e-9 * x) << p;
        const WindowAmplitudes young = raySum(x, m, nang, p, RaySum::YoungAiry);
        EXPECT_LT(std::abs(young.S1(back - 1) + young.S2(back - 1)), 0.01 * std::abs(young.S1(back - 1))) << p;
    }
}

TEST(DebyeRays, AnAbsorbingSpheresRaysAreTheYoungModRays)
{
    // The complex Fresnel factor times the divergence and the decay, as the Young-mod sum takes it:
    // the parallel factor's sign turns at the Brewster angle (the reflected ray past 74 degrees,
    // the order 2's rays of small incidence), which a modulus would lose, and its small phase.
    for (std::complex<double> m : {std::complex<double>(1.3325704, 1.67e-8), {1.333, 0.001}}) {
        for (std::int32_t p = 1; p <= 5; ++p) {
            const WindowAmplitudes rays = debyeRays(120, m, 181, p);
            const WindowAmplitudes young = raySum(120, m, 181, p, RaySum::YoungMod);
            for (std::int32_t j = 2; j < 360; ++j) {
                ASSERT_NEAR(std::abs(rays.S1(j) - young.S1(j)), 0, 1e-13 * std::abs(young.S1(j))) << p << " j " << j;
                ASSERT_NEAR(std::abs(rays.S2(j) - young.S2(j)), 0, 1e-13 * std::abs(young.S2(j))) << p << " j " << j;
            }
        }
        const WindowAmplitudes reflected = debyeRays(120, m, 181, 0);
        const WindowAmplitudes young = raySum(120, m, 181, 0, RaySum::YoungAiry);
        for (std::int32_t j = 2; j < 360; ++j)
            ASSERT_NEAR(std::abs(reflected.S2(j) - young.S2(j)), 0, 1e-4 * std::abs(young.S2(j)) + 1e-9) << " j " << j;
    }
    // The decay takes from each ray of the order 1.
    const WindowAmplitudes clear = debyeRays(100, 1.333, 91, 1);
    const WindowAmplitudes dim = debyeRays(100, {1.333, 0.001}, 91, 1);
    for (std::int32_t j = 2; j <= 80; ++j)
        ASSERT_LT(std::abs(dim.S1(j)), std::abs(clear.S1(j))) << j;
}

TEST(DebyeRays, CentralBeamConjugates)
{
    const WindowAmplitudes plain = debyeRays(100, 1.333, 91, 2);
    const WindowAmplitudes conj = debyeRays(100, 1.333, 91, 2, true);
    for (std::int32_t j = 1; j <= 181; ++j) {
        ASSERT_EQ(conj.S1(j), std::conj(plain.S1(j))) << j;
        ASSERT_EQ(conj.S2(j), std::conj(plain.S2(j))) << j;
    }
}

TEST(DebyeRays, EveryAmplitudeFinite)
{
    for (std::complex<double> m : {std::complex<double>(0.75, 0), {1.0, 0}, {2.5, 0}, {1.8, 0}, {1.333, 0.01}})
        for (std::int32_t nang : {1, 2, 91})
            for (std::int32_t p = 0; p <= 6; ++p) {
                const WindowAmplitudes w = debyeRays(150, m, nang, p);
                for (std::int32_t j = w.first; j <= w.last; ++j)
                    ASSERT_TRUE(finiteValue(w.S1(j)) && finiteValue(w.S2(j))) << m << " " << nang << " p " << p << " j " << j;
            }
}

TEST(YoungModAgainstDebye, LargeDropAwayFromCaustics)
{
    // x = 1000, water, 0.1-degree grid: the reflected ray beyond 60 degrees (its parallel
    // amplitude away from the Brewster zero near 73.7 degrees), the transmitted ray below 40
    // degrees, and the two rays of order 2 between 143 and 152 degrees.
    const double x = 1000;
    const std::complex<double> m(1.333, 0);
    const std::int32_t nang = 901;
    const SeriesLength length = DebyeSeriesLength(x, std::abs(m * x), false);
    auto debye = [&](std::int32_t p) { return SumDebyeSeries(FullRangeDebyeInput(x, m, nang, length.termCount, p)); };
    auto index = [](double deg) { return static_cast<std::int32_t>(std::lround(deg * 10)) + 1; };

    const DebyeSeriesResult d0 = debye(0);
    const WindowAmplitudes r0 = raySum(x, m, nang, 0, RaySum::YoungMod);
    for (std::int32_t j = index(60); j <= index(179); ++j) {
        ASSERT_LT(std::abs(r0.S1(j) - d0.s1[j]), 5e-3 * std::abs(d0.s1[j])) << j;
        if (j < index(70) || j > index(78)) {
            ASSERT_LT(std::abs(r0.S2(j) - d0.s2[j]), 5e-2 * std::abs(d0.s2[j])) << j;
        }
    }
    const DebyeSeriesResult d1 = debye(1);
    const WindowAmplitudes r1 = raySum(x, m, nang, 1, RaySum::YoungMod);
    for (std::int32_t j = index(0.5); j <= index(40); ++j) {
        ASSERT_LT(std::abs(r1.S1(j) - d1.s1[j]), 1e-2 * std::abs(d1.s1[j])) << j;
        ASSERT_LT(std::abs(r1.S2(j) - d1.s2[j]), 1e-2 * std::abs(d1.s2[j])) << j;
    }
    // Two rays interfere: their sum against the mean size of the series' amplitude.
    const DebyeSeriesResult d2 = debye(2);
    const WindowAmplitudes r2 = raySum(x, m, nang, 2, RaySum::YoungMod);
    double meanSquare = 0;
    for (std::int32_t j = index(143); j <= index(152); ++j)
        meanSquare += std::norm(d2.s1[j]) / (index(152) - index(143) + 1);
    for (std::int32_t j = index(143); j <= index(152); ++j)
        ASSERT_LT(std::abs(r2.S1(j) - d2.s1[j]), 0.1 * std::sqrt(meanSquare)) << j;
}
