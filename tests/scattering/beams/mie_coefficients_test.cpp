#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "beam_reference.h"
#include "numeric/constants.h"
#include "scattering/beams/mie_coefficients.h"
#include "scattering/beams/series_limits.h"
#include "scattering/mie/mie_series.h"

using beams::Besh;
using beams::ChenAnBn;
using beams::MieCoefficients;
using Complex = std::complex<double>;

namespace {

// a_n and b_n of the plane-wave Mie series, from its amplitudes at 0 and 180 degrees summed up
// to n and to n - 1: S1(0) gains (2n+1)/2 (a_n + b_n), S1(180) gains (2n+1)/2 (-1)^(n+1) (a_n - b_n).
struct PlaneWaveCoefficients {
    double x;
    Complex m;
    std::int32_t terms;

    std::pair<Complex, Complex> operator()(std::int32_t n) const
    {
        const auto sums = [&](std::int32_t upTo) {
            MieSeriesInput in = FullRangeMieInput(x, m, 2);
            in.termCount = terms;
            auto stop = [upTo](std::int32_t k) { return k < upTo; };
            const MieSeriesResult r = SumMieSeries(in, TermHook::Of(stop));
            return std::pair{r.s1[1], r.s1[3]};
        };
        const auto [forward, backward] = sums(n);
        Complex f0(0, 0), b0(0, 0);
        if (n > 1)
            std::tie(f0, b0) = sums(n - 1);
        const double sign = n % 2 == 1 ? 1 : -1;
        const Complex plus = (forward - f0) * (2.0 / (2 * n + 1));
        const Complex minus = (backward - b0) * (2.0 * sign / (2 * n + 1));
        return {(plus + minus) / 2.0, (plus - minus) / 2.0};
    }
};

// Every order up to 40, then some 25 more and the last two.
std::vector<std::int32_t> Samples(std::int32_t lmax)
{
    std::vector<std::int32_t> n;
    for (std::int32_t k = 1; k <= lmax; k += k < 40 ? 1 : lmax / 25)
        n.push_back(k);
    for (const std::int32_t k : {lmax - 1, lmax})
        if (k > n.back())
            n.push_back(k);
    return n;
}

} // namespace

TEST(SphericalBessel, TabulatedValuesAtOne)
{
    const beams::SphericalBessel b = Besh(1.0, 7, beams::MillerStartOrder(1.0, 7));
    EXPECT_NEAR(b.j[0], 0.8414709848, 1e-10);
    EXPECT_NEAR(b.j[1], 0.3011686789, 1e-10);
    EXPECT_NEAR(b.y[0], -0.5403023059, 1e-10);
    EXPECT_NEAR(b.y[1], -1.3817732907, 1e-10);
}

// Up to the last partial wave of the beam sums (the two top orders included), also where
// sin x = 0 (our pi and 2 pi), against mpmath.
TEST(SphericalBessel, HighOrdersAgainstReference)
{
    const BeamReferences refs = ReadBeamReferences();
    std::map<double, std::vector<SphericalBesselReference>> byX;
    for (const SphericalBesselReference& r : refs.bessel)
        byX[r.x].push_back(r);
    ASSERT_EQ(byX.size(), 9u);
    for (const auto& [x, rows] : byX) {
        const std::int32_t top = beams::MieBeamLmax(x);
        const beams::SphericalBessel b = Besh(x, top, beams::MillerStartOrder(x, top));
        for (const SphericalBesselReference& r : rows) {
            if (r.n > top)
                continue;
            EXPECT_NEAR(b.j[r.n], r.j, 1e-9 * std::fabs(r.j)) << x << " n=" << r.n;
            EXPECT_NEAR(b.y[r.n], r.y, 1e-9 * std::fabs(r.y)) << x << " n=" << r.n;
        }
    }
}

// The coefficients equal those of the plane-wave series, clear and absorbing, small to large.
TEST(MieCoefficients, EqualThoseOfThePlaneWaveSeries)
{
    struct Case {
        double x;
        Complex m;
    };
    const Case cases[] = {{0.1, {1.33, 0}}, {1, {1.5, 0.1}}, {kPi, {1.33, 0}}, {10, {1.33, 0}},
                          {10, {1.5, 0.1}},  {100, {0.75, 0}}, {100, {1.33, 0.01}}, {1000, {1.33, 0}},
                          {3000, {1.33, 0}}, {3000, {1.5, 0.1}}};
    for (const Case& c : cases) {
        const std::int32_t lmax = beams::MieBeamLmax(c.x);
        const MieCoefficients beam = ChenAnBn(c.x, c.m, lmax, lmax);
        const PlaneWaveCoefficients plane{c.x, c.m, lmax};
        for (const std::int32_t n : Samples(lmax)) {
            const auto [a, b] = plane(n);
            EXPECT_LE(std::abs(beam.an[n] - a), 1e-12) << c.x << " " << c.m << " n=" << n << " " << beam.an[n] << " " << a;
            EXPECT_LE(std::abs(beam.bn[n] - b), 1e-12) << c.x << " " << c.m << " n=" << n << " " << beam.bn[n] << " " << b;
        }
    }
}

TEST(MieCoefficients, NoSphereScattersNothing)
{
    for (const double x : {0.5, 20.0, 400.0}) {
        const MieCoefficients r = ChenAnBn(x, {1, 0}, beams::MieBeamLmax(x), beams::MieBeamLmax(x));
        for (std::int32_t n = 1; n <= beams::MieBeamLmax(x); ++n) {
            EXPECT_LE(std::abs(r.an[n]), 1e-15) << x << " " << n << " " << r.an[n];
            EXPECT_LE(std::abs(r.bn[n]), 1e-15) << x << " " << n;
        }
    }
}

// A tiny sphere with the series limit raised far beyond its series: y_n leaves the double range,
// and the coefficients there are 0 rather than NaN.
TEST(MieCoefficients, OrdersFarBeyondTheSeries)
{
    const MieCoefficients r = ChenAnBn(0.01, {1.33, 0}, 2, 300);
    ASSERT_EQ(r.an.size(), 301u);
    EXPECT_GT(std::abs(r.an[1]), 0);
    for (std::int32_t n = 1; n <= 300; ++n) {
        EXPECT_TRUE(std::isfinite(std::abs(r.an[n])) && std::isfinite(std::abs(r.bn[n]))) << n;
        EXPECT_LE(std::abs(r.an[n]), std::abs(r.an[1])) << n;
    }
    EXPECT_EQ(r.an[300], Complex(0, 0));
}
