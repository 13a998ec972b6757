// The efficiencies alone: against efficiencies computed with mpmath at 50 digits
// (tools/mie_efficiencies_reference.py), against the full series, and at the edges of the sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numeric/isa.h"
#include "scattering/mie/efficiencies.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "reference_cases.h"

TEST(SphereEfficiencies, AgreeWithTheReferences)
{
    const std::vector<ReferenceEfficiencies> cases = ReadEfficiencyReferences();
    ASSERT_EQ(cases.size(), 98u);
    for (const ReferenceEfficiencies& c : cases) {
        const mie::SphereEfficiencies e = mie::sphereEfficiencies(c.x, c.m);
        ASSERT_TRUE(e.withinLimit) << c.x << " " << c.m;
        const double tol = RelativeTolerance(c.m);
        EXPECT_NEAR(e.qext / c.qext, 1, tol) << c.x << " " << c.m;
        EXPECT_NEAR(e.qsca / c.qsca, 1, tol) << c.x << " " << c.m;
        // Qabs = Qext - Qsca: its error is that of the two, so it is held against Qext.
        EXPECT_NEAR(e.qabs, c.qabs, tol * c.qext) << c.x << " " << c.m;
        EXPECT_NEAR(e.qback / c.qback, 1, BackTolerance(c.x, c.m)) << c.x << " " << c.m;
        EXPECT_NEAR(e.g, c.g, tol) << c.x << " " << c.m;
    }
}

// The efficiencies beside the reference amplitudes of tests/fixtures/mie (the same mpmath sums,
// other sizes and indices), with the same tolerances.
TEST(SphereEfficiencies, AgreeWithTheAmplitudeReferences)
{
    std::vector<std::string> names = {"mie_x2000_m1.33.txt", "mie_x10000_m1.33.txt"};
    for (const char* x : {"0.1", "10", "1000"})
        for (const char* m : {"1.33", "1.5+0.1i", "0.75"})
            names.push_back(std::string("mie_x") + x + "_m" + m + ".txt");
    for (const std::string& name : names) {
        const ReferenceCase c = ReadReferenceCase(name);
        ASSERT_TRUE(c.hasEfficiencies) << name;
        const mie::SphereEfficiencies e = mie::sphereEfficiencies(c.x, c.m);
        const double tol = RelativeTolerance(c.m);
        EXPECT_NEAR(e.qext / c.qext, 1, tol) << name;
        EXPECT_NEAR(e.qsca / c.qsca, 1, tol) << name;
        EXPECT_NEAR(e.qback / c.qback, 1, BackTolerance(c.x, c.m)) << name;
        EXPECT_NEAR(e.g, c.g, tol) << name;
    }
}

// The full series (amplitudes by the angle sums, D_n from far above, every term to its count)
// gives the same efficiencies to the rounding of its own sums, on random spheres.
TEST(SphereEfficiencies, AgreeWithTheFullSeries)
{
    std::mt19937_64 random(97);
    std::uniform_real_distribution<double> logX(-3, 4), unit(0, 1);
    for (int i = 0; i < 400; ++i) {
        const double x = std::pow(10.0, logX(random));
        const std::complex<double> m(0.6 + 2.4 * unit(random), unit(random) < 0.3 ? 0 : std::pow(10.0, -6 + 6 * unit(random)));
        if (!SeriesWithinTermLimit(x, std::abs(m * x), false))
            continue;
        const mie::SphereEfficiencies e = mie::sphereEfficiencies(x, m);
        const MieSeriesResult r = SumMieSeries(FullRangeMieInput(x, m, 2));
        const double tol = std::max(1e-12, 1e-13 / std::pow(x, 2.0));
        EXPECT_NEAR(e.qext / r.qext, 1, tol) << x << " " << m;
        EXPECT_NEAR(e.qsca / r.qsca, 1, tol) << x << " " << m;
        EXPECT_NEAR(e.g, r.g, tol) << x << " " << m;
        EXPECT_NEAR(e.qback / r.qback, 1, std::max(tol, BackTolerance(x, m))) << x << " " << m;
    }
}

// What the roads ask: a series input, its efficiencies as the full series forms them, also with
// the amplitudes divided by the size, and never more terms than the series' count.
TEST(SphereEfficiencies, OfASeriesInput)
{
    for (const double x : {0.05, 3.0, 40.0, 700.0}) {
        for (const bool divided : {false, true}) {
            MieSeriesInput in = FullRangeMieInput(x, {1.33, 0.002}, 2);
            in.divideBySize = divided;
            const MieSeriesResult e = mie::seriesEfficiencies(in);
            const MieSeriesResult r = SumMieSeries(in);
            EXPECT_TRUE(e.complete);
            EXPECT_GE(e.lastTerm, 1);
            EXPECT_LE(e.lastTerm, in.termCount);
            EXPECT_NEAR(e.qext / r.qext, 1, 1e-12) << x << " " << divided;
            EXPECT_NEAR(e.qsca / r.qsca, 1, 1e-12) << x << " " << divided;
            EXPECT_NEAR(e.qback / r.qback, 1, 1e-10) << x << " " << divided;
            EXPECT_NEAR(e.g, r.g, 1e-12) << x << " " << divided;
            EXPECT_TRUE(e.s1.empty() && e.logDerivative.empty());
        }
    }
    // A term count cut short sums no more terms than it allows.
    MieSeriesInput in = FullRangeMieInput(20, {1.5, 0.01}, 2);
    in.termCount = 5;
    EXPECT_EQ(mie::seriesEfficiencies(in).lastTerm, 5);
    EXPECT_NEAR(mie::seriesEfficiencies(in).qsca / SumMieSeries(in).qsca, 1, 1e-13);
}

// The sizes at the edges: no size, spheres too small for any term to stay in the double range
// (zeros, as the full series gives), Rayleigh's limit, the term limit and what is no sphere.
TEST(SphereEfficiencies, EdgesOfTheSizes)
{
    const mie::SphereEfficiencies none = mie::sphereEfficiencies(0, {1.5, 0.1});
    EXPECT_TRUE(none.withinLimit);
    EXPECT_EQ(none.qext, 0);
    EXPECT_EQ(none.g, 0);

    for (const double x : {1e-120, 1e-160, 1e-200, 1e-300}) {
        const mie::SphereEfficiencies e = mie::sphereEfficiencies(x, {1.5, 0.1});
        EXPECT_TRUE(e.withinLimit) << x;
        for (const double q : {e.qext, e.qsca, e.qabs, e.qback, e.g})
            EXPECT_TRUE(std::isfinite(q)) << x;
        EXPECT_EQ(e.qsca, 0) << x;
        EXPECT_EQ(e.g, 0) << x;
    }
    // Rayleigh: Qsca = 8/3 x^4 |(m^2 - 1)/(m^2 + 2)|^2, Qabs = 4 x Im((m^2 - 1)/(m^2 + 2)).
    for (const std::complex<double> m : {std::complex<double>(1.5, 0), {1.5, 0.1}, {10, 10}}) {
        const double x = 1e-5;
        const std::complex<double> l = (m * m - 1.0) / (m * m + 2.0);
        const mie::SphereEfficiencies e = mie::sphereEfficiencies(x, m);
        EXPECT_NEAR(e.qsca / (8.0 / 3 * std::pow(x, 4) * std::norm(l)), 1, 1e-7) << m;
        EXPECT_NEAR(e.qabs, 4 * x * l.imag(), 1e-7 * e.qext) << m;
    }

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Refused {
        double x;
        std::complex<double> m;
    };
    const Refused refused[] = {{-1, {1.33, 0}},   {nan, {1.33, 0}}, {inf, {1.33, 0}}, {1, {nan, 0}},
                               {1, {1.33, inf}},  {1, {1.5, -0.01}}, {2.5e5, {0.5, 0}}, {1e4, {15, 15}}};
    for (const Refused& c : refused) {
        const mie::SphereEfficiencies e = mie::sphereEfficiencies(c.x, c.m);
        EXPECT_FALSE(e.withinLimit) << c.x << " " << c.m;
        EXPECT_EQ(e.qext, 0) << c.x << " " << c.m;
    }
}

// Several spheres side by side in the vector units give each sphere's own result bit for bit, on
// every instruction set the processor offers, whatever the other spheres of their lanes.
TEST(SphereEfficiencies, SideBySideAsAlone)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> logX(-3, 3.5), unit(0, 1);
    std::vector<double> x(301);
    std::vector<std::complex<double>> m(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = std::pow(10.0, logX(random));
        m[i] = {0.6 + 3 * unit(random), unit(random) < 0.3 ? 0 : std::pow(10.0, -8 + 9 * unit(random))};
    }
    // Spheres the series refuse or need none for, and tiny ones whose terms leave the range.
    x[7] = 0;
    x[8] = -1;
    m[9] = {1.5, -0.1};
    x[10] = 3e5;
    x[11] = 1e-200;
    x[12] = 1e-120;
    std::vector<mie::SphereEfficiencies> alone(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        alone[i] = mie::sphereEfficiencies(x[i], m[i]);
    for (const Isa isa : {Isa::Baseline, Isa::Avx2, Isa::Avx512}) {
        if (!IsaAvailable(isa))
            continue;
        ScopedIsa scoped(isa);
        std::vector<mie::SphereEfficiencies> many(x.size());
        mie::sphereEfficienciesOfMany(x, m, many);
        for (std::size_t i = 0; i < x.size(); ++i) {
            const mie::SphereEfficiencies& a = alone[i];
            const mie::SphereEfficiencies& b = many[i];
            EXPECT_TRUE(a.withinLimit == b.withinLimit && std::memcmp(&a.qext, &b.qext, sizeof(double)) == 0 &&
                        std::memcmp(&a.qsca, &b.qsca, sizeof(double)) == 0 &&
                        std::memcmp(&a.qabs, &b.qabs, sizeof(double)) == 0 &&
                        std::memcmp(&a.qback, &b.qback, sizeof(double)) == 0 && std::memcmp(&a.g, &b.g, sizeof(double)) == 0)
                << IsaName(isa) << " sphere " << i << " x = " << x[i] << " m = " << m[i] << ": " << a.qext << " " << b.qext;
        }
    }
    // One m for every sphere.
    std::vector<mie::SphereEfficiencies> overX(5);
    const std::complex<double> one(1.33, 0.001);
    mie::sphereEfficienciesOfMany(std::span(x).first(5), std::span(&one, 1), overX);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(overX[i].qsca, mie::sphereEfficiencies(x[i], one).qsca);
}
