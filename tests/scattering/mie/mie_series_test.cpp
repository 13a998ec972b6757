#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "numeric/constants.h"
#include "scattering/mie/efficiencies.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "reference_cases.h"


TEST(MieSeriesLength, TermCountsOfTheKnownCases)
{
    struct Case {
        double x, absMx;
        bool convergence;
        std::int32_t nStop, nMx, termCount;
    };
    const Case cases[] = {
        {10, 13.3, false, 39, 59, 39},
        {10, 13.3, true, 39, 47, 47},
        {1, 1.33, false, 25, 45, 25},
        {1000, 1330, false, 1060, 1350, 1060},
        {1000, 1330, true, 1060, 1272, 1272},
    };
    for (const Case& c : cases) {
        const SeriesLength s = MieSeriesLength(c.x, c.absMx, c.convergence);
        EXPECT_EQ(s.nStop, c.nStop) << c.x;
        EXPECT_EQ(s.nMx, c.nMx) << c.x;
        EXPECT_EQ(s.termCount, c.termCount) << c.x;
        EXPECT_FALSE(s.tooLong);
    }
    // |m x| of exactly the limit passes the first test but the start order lies 20 above it.
    EXPECT_TRUE(MieSeriesLength(150000, 200000, false).tooLong);
    EXPECT_FALSE(MieSeriesLength(150000, 199980, false).tooLong);
}

TEST(MieSeriesLength, DebyeTermCounts)
{
    EXPECT_EQ(DebyeSeriesLength(10, 13.3, false).nStop, 21);
    const SeriesLength s = DebyeSeriesLength(100, 133, false);
    EXPECT_EQ(s.nStop, 121);
    EXPECT_EQ(s.nMx, 148);
    EXPECT_EQ(DebyeSeriesLength(100, 133, true).termCount, 145);
}

// The judgement of the term limit, with its shortcut for drops well inside it, against the term
// counts themselves: random drops from the smallest to beyond the limit, most of them close to
// where either test (the term count, |m x|) starts to refuse.
TEST(MieSeriesLength, WithinTheTermLimitIsWhatTheTermCountsSay)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> unit(0, 1);
    const double limit = kTermCountLimit;
    for (int i = 0; i < 200000; ++i) {
        double x = 0, absM = 0;
        switch (i % 4) {
        case 0: // any drop, 1e-4 to 1e6, any index
            x = std::pow(10.0, -4 + 10 * unit(random));
            absM = std::pow(10.0, -2 + 3 * unit(random));
            break;
        case 1: // the term count near the limit, a small index
            x = limit - 600 * unit(random);
            absM = unit(random);
            break;
        case 2: // |m x| near the limit
            absM = 1 + 4 * unit(random);
            x = (limit - 40 + 60 * unit(random)) / absM;
            break;
        default: // where the shortcut ends: 5 x + 45 and |m x| + 20 near the limit
            x = (limit - 45) / 5 + 4 * (unit(random) - 0.5);
            absM = i % 8 == 3 ? 0.5 : (limit - 20 + 4 * (unit(random) - 0.5)) / x;
            break;
        }
        const double absMx = absM * x;
        for (const bool debye : {false, true}) {
            const bool fits = absMx <= limit && !(debye ? DebyeSeriesLength(x, absMx, false)
                                                        : MieSeriesLength(x, absMx, false))
                                                     .tooLong;
            ASSERT_EQ(SeriesWithinTermLimit(x, absMx, debye), fits) << "x " << x << " |m x| " << absMx << " debye "
                                                                    << debye;
        }
    }
    // What the limit is made of: the size parameter alone, and |m x| alone.
    EXPECT_FALSE(SeriesWithinTermLimit(199800, 1000, false));
    EXPECT_TRUE(SeriesWithinTermLimit(1000, 199980, false));
    EXPECT_FALSE(SeriesWithinTermLimit(1000, 200001, false));
    EXPECT_FALSE(SeriesWithinTermLimit(std::nan(""), 1, false));
}

// Bohren and Huffman's sample case (m = 1.55, radius 0.525, wavelength 0.6328) and the
// published test cases of the standard Mie codes, clear and absorbing.
TEST(MieSeries, PublishedEfficiencies)
{
    struct Case {
        double x;
        std::complex<double> m;
        double qext, qsca, g, tolerance;
    };
    const double bh = 2 * 3.14159265358979323846 * 0.525 / 0.6328;
    const Case cases[] = {
        {bh, {1.55, 0}, 3.10543, 3.10543, 0.63314, 2e-5},
        {10, {1.5, 0}, 2.881999, 2.881999, 0.7429129, 1e-6},
        {1, {1.5, 1}, 2.336321, 0.6634538, 0.1921364, 1e-6},
        {10, {0.75, 0}, 2.232265, 2.232265, 0.8964726, 1e-6},
        {100, {1.33, 0.01}, 2.0922667531, 1.1356051198, 0.9655404919, 1e-9},
        {3, {1.55, 0}, 3.7022013475, 3.7022013475, 0.7078636531, 1e-9},
    };
    for (const Case& c : cases) {
        const MieSeriesResult r = SumMieSeries(FullRangeMieInput(c.x, c.m, 10));
        ASSERT_TRUE(r.complete);
        EXPECT_NEAR(r.qext / c.qext, 1, c.tolerance) << c.x << " " << c.m;
        EXPECT_NEAR(r.qsca / c.qsca, 1, c.tolerance) << c.x << " " << c.m;
        EXPECT_NEAR(r.g / c.g, 1, c.tolerance) << c.x << " " << c.m;
    }
    // Their backscattering efficiency is 4 |S1(180)|^2 / x^2, 4 pi times the one formed here.
    const MieSeriesResult r = SumMieSeries(FullRangeMieInput(bh, {1.55, 0}, 10));
    EXPECT_NEAR(4 * std::norm(r.s1[19]) / (bh * bh), 2.92534, 2e-5);
    EXPECT_NEAR(4 * kPi * r.qback, 2.92534, 2e-5);
}

class MieReference : public testing::TestWithParam<const char*> {};

TEST_P(MieReference, AmplitudesAndEfficiencies)
{
    const ReferenceCase ref = ReadReferenceCase(GetParam());
    ASSERT_FALSE(ref.angles.empty());
    const MieSeriesResult r = SumMieSeries(FullRangeMieInput(ref.x, ref.m, ref.nang));
    ASSERT_TRUE(r.complete);
    const double forward = std::abs(ref.angles.front().s1);
    for (const ReferenceAngle& a : ref.angles) {
        // Each amplitude to 1e-9 of itself; near a deep minimum the sum of terms of the size of
        // the forward amplitude leaves some 1e-13 of that in absolute terms.
        const double tol1 = 1e-9 * std::abs(a.s1) + 1e-12 * forward;
        const double tol2 = 1e-9 * std::abs(a.s2) + 1e-12 * forward;
        EXPECT_LE(std::abs(r.s1[a.j] - a.s1), tol1) << GetParam() << " J=" << a.j;
        EXPECT_LE(std::abs(r.s2[a.j] - a.s2), tol2) << GetParam() << " J=" << a.j;
    }
    EXPECT_NEAR(r.qext / ref.qext, 1, 1e-9);
    EXPECT_NEAR(r.qsca / ref.qsca, 1, 1e-9);
    EXPECT_NEAR(r.qback / ref.qback, 1, 1e-8);
    EXPECT_NEAR(r.g / ref.g, 1, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, MieReference,
    testing::Values("mie_x0.1_m1.33.txt", "mie_x0.1_m1.5+0.1i.txt", "mie_x0.1_m0.75.txt",
                    "mie_x10_m1.33.txt", "mie_x10_m1.5+0.1i.txt", "mie_x10_m0.75.txt",
                    "mie_x1000_m1.33.txt", "mie_x1000_m1.5+0.1i.txt", "mie_x1000_m0.75.txt",
                    "mie_x2000_m1.33.txt", "mie_x10000_m1.33.txt"));

// The glory of large water drops: the logarithmic derivative must be settled when the terms
// near |m x| are summed.
TEST(MieSeries, GloryOfLargeDrops)
{
    EXPECT_NEAR(std::abs(SumMieSeries(FullRangeMieInput(2000, {1.33, 0}, 2)).s1[3]), 1721.8, 0.05);
    EXPECT_NEAR(std::abs(SumMieSeries(FullRangeMieInput(10000, {1.33, 0}, 2)).s1[3]), 7460.3, 0.05);
}

TEST(MieSeries, SmallestGridHasThreeAngles)
{
    MieSeriesInput in = FullRangeMieInput(10, {1.33, 0}, 1);
    in.jMax = 3;
    const MieSeriesResult one = SumMieSeries(in);
    const MieSeriesResult two = SumMieSeries(FullRangeMieInput(10, {1.33, 0}, 2));
    ASSERT_EQ(one.s1.size(), 4u);
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(one.s1[j], two.s1[j]);
    EXPECT_NEAR(two.s1[1].real(), 55.163717754615461, 1e-9);
}

TEST(MieSeries, SizeOptionDividesTheAmplitudes)
{
    MieSeriesInput in = FullRangeMieInput(10, {1.5, 0.1}, 10);
    const MieSeriesResult plain = SumMieSeries(in);
    in.divideBySize = true;
    const MieSeriesResult sized = SumMieSeries(in);
    EXPECT_DOUBLE_EQ(sized.s1[5].real(), plain.s1[5].real() / 10);
    EXPECT_DOUBLE_EQ(sized.qext, plain.qext / 10);
    EXPECT_DOUBLE_EQ(sized.qback, plain.qback / 100);
    EXPECT_EQ(sized.qsca, plain.qsca);
    EXPECT_EQ(sized.g, plain.g);
}

TEST(MieSeries, StopEndsAfterTheTermsSums)
{
    MieSeriesInput in = FullRangeMieInput(10, {1.33, 0}, 10);
    int calls = 0;
    auto stopAtThird = [&](std::int32_t n) {
        ++calls;
        return n < 3;
    };
    const MieSeriesResult r = SumMieSeries(in, TermHook::Of(stopAtThird));
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.lastTerm, 3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(r.qext, 0);
    // The raw running sum of (2n + 1)(|a_n|^2 + |b_n|^2) over three terms.
    in.termCount = 3;
    const MieSeriesResult three = SumMieSeries(in);
    EXPECT_DOUBLE_EQ(r.qsca, three.qsca * 100 / 2);
    EXPECT_EQ(r.s1[7], three.s1[7]);
}

// A series whose caller drops it when stopped adds no term at any angle once its hook has said
// stop, on a small grid and on one of 90,001 angles a half (whose terms go to the angles a few at
// a time, so that a stop waits for no more); the series that keeps its partial sums adds the terms of its run under way. Complete,
// the two are the same bits.
TEST(MieSeries, ADroppedSeriesAddsNoTermAfterItsStop)
{
    for (const std::int32_t nang : {91, 90001}) {
        SCOPED_TRACE(nang);
        const MieSeriesInput in = FullRangeMieInput(200, {1.33, 0.001}, nang);
        const std::int64_t before = mieAngleTermsSummed();
        std::int64_t atStop = 0, lag = 0;
        auto stopAt21 = [&](std::int32_t n) {
            lag = std::max(lag, n - (mieAngleTermsSummed() - before) / nang);
            if (n < 21)
                return true;
            atStop = mieAngleTermsSummed();
            return false;
        };
        const MieSeriesResult dropped = SumMieSeriesUnlessStopped(in, TermHook::Of(stopAt21));
        EXPECT_EQ(mieAngleTermsSummed(), atStop);
        // On the large grid the angles are at most eight terms behind the hook.
        if (nang > 10000)
            EXPECT_LE(lag, 8);
        EXPECT_FALSE(dropped.complete);
        EXPECT_EQ(dropped.lastTerm, 21);
        EXPECT_TRUE(dropped.s1.empty() && dropped.s2.empty());
        const MieSeriesResult kept = SumMieSeries(in, TermHook::Of(stopAt21));
        EXPECT_GT(mieAngleTermsSummed(), atStop);
        EXPECT_FALSE(kept.s1.empty());
        EXPECT_EQ(dropped.qsca, kept.qsca);
        auto goOn = [](std::int32_t) { return true; };
        const MieSeriesResult whole = SumMieSeries(in), unless = SumMieSeriesUnlessStopped(in, TermHook::Of(goOn));
        ASSERT_TRUE(unless.complete);
        EXPECT_EQ(unless.s1, whole.s1);
        EXPECT_EQ(unless.s2, whole.s2);
        EXPECT_EQ(unless.qext, whole.qext);
    }
}

TEST(MieSeries, ConvergenceTrackRecordsPartialSums)
{
    MieSeriesInput in = FullRangeMieInput(10, {1.33, 0}, 19, true);
    in.trackIndex = 37;
    const MieSeriesResult r = SumMieSeries(in);
    ASSERT_EQ(r.trackPerp.size(), 48u);
    EXPECT_DOUBLE_EQ(r.trackPerp[47], std::norm(r.s1[37]));
    EXPECT_DOUBLE_EQ(r.trackPara[47], std::norm(r.s2[37]));
    // The terms past NStop add nothing visible.
    EXPECT_NEAR(r.trackPerp[39] / r.trackPerp[47], 1, 1e-12);
}

// The convergence graph runs 1.2 NStop terms; for a large drop chi_n leaves the double range
// before the end, and the terms there are zero instead of NaN.
TEST(MieSeries, LongConvergenceRunStaysFinite)
{
    MieSeriesInput in = FullRangeMieInput(10000, {1.33, 0}, 2, true);
    in.trackIndex = 3;
    const MieSeriesResult r = SumMieSeries(in);
    ASSERT_EQ(in.termCount, 12127);
    EXPECT_NEAR(std::abs(r.s1[3]), 7460.3, 0.05);
    EXPECT_TRUE(std::isfinite(r.trackPerp[in.termCount]));
    EXPECT_NEAR(r.qsca, 2.0041148222385811, 1e-9);
}

// The convergence graph of a large drop runs round(1.2 NStop) = 1272 terms, fewer than
// |m x| = 1330: the logarithmic derivative must still start above |m x|.
TEST(MieSeries, ConvergenceRunBelowAbsMx)
{
    const ReferenceCase ref = ReadReferenceCase("mie_x1000_m1.33.txt");
    MieSeriesInput in = FullRangeMieInput(1000, {1.33, 0}, ref.nang, true);
    ASSERT_EQ(in.termCount, 1272);
    ASSERT_EQ(in.logDerivativeTop, 1272);
    in.trackIndex = 2 * ref.nang - 1;
    const MieSeriesResult r = SumMieSeries(in);
    const std::complex<double> back = ref.angles.back().s1;
    ASSERT_EQ(ref.angles.back().j, in.trackIndex);
    EXPECT_NEAR(std::abs(r.s1[in.trackIndex] - back) / std::abs(back), 0, 1e-9);
    EXPECT_NEAR(r.trackPerp[1060] / std::norm(back), 1, 1e-9);
}

// Rayleigh's limit Qsca = 8/3 x^4 |(m^2 - 1)/(m^2 + 2)|^2 (with g -> 0) still holds at a small
// size; far below it every term underflows and the sphere scatters nothing at double precision:
// g and the efficiencies are then 0, not NaN.
TEST(MieSeries, SphereTooSmallToScatter)
{
    struct Case {
        double x;
        std::complex<double> m;
    };
    const Case cases[] = {{1e-3, {1.5, 0}}, {1e-3, {1.5, 0.1}}, {1e-120, {1.33, 0}},
                          {1e-120, {1.5, 0.1}}, {1e-160, {1.33, 0}}, {1e-200, {1.5, 0.1}}};
    for (const Case& c : cases) {
        const MieSeriesResult r = SumMieSeries(FullRangeMieInput(c.x, c.m, 4));
        ASSERT_TRUE(r.complete);
        const std::complex<double> m2 = c.m * c.m;
        const double rayleigh = 8.0 / 3 * std::pow(c.x, 4) * std::norm((m2 - 1.0) / (m2 + 2.0));
        EXPECT_NEAR(r.qsca, rayleigh, 1e-5 * rayleigh) << c.x << " " << c.m;
        EXPECT_NEAR(r.g, 0, 1e-5) << c.x << " " << c.m;
        for (const double q : {r.qext, r.qback, r.g})
            EXPECT_TRUE(std::isfinite(q)) << c.x << " " << c.m;
        if (c.x < 1e-100) {
            EXPECT_EQ(r.qsca, 0);
            EXPECT_EQ(r.g, 0);
        }
    }
}

TEST(MieSeries, TrackIndexOutsideTheGridRecordsNothing)
{
    MieSeriesInput in = FullRangeMieInput(10, {1.33, 0}, 10, true);
    for (const std::int32_t k : {-1, 20, 100000}) {
        in.trackIndex = k;
        const MieSeriesResult r = SumMieSeries(in);
        EXPECT_TRUE(r.complete);
        EXPECT_TRUE(r.trackPerp.empty()) << k;
    }
}

// The radar efficiency is 4 pi times the backscattering efficiency: for a small sphere it tends to
// the Rayleigh limit 4 x^4 |(m^2 - 1)/(m^2 + 2)|^2 (Bohren and Huffman, section 5.2, with
// corrections of order x^2), and for any sphere it is |S1(180 deg)|^2 4 / x^2.
TEST(MieSeries, RadarEfficiencyIsFourPiTimesBackscattering)
{
    const std::complex<double> m(1.5, 0);
    const std::complex<double> k = (m * m - 1.0) / (m * m + 2.0);
    for (const double x : {0.01, 0.05}) {
        SCOPED_TRACE(x);
        const mie::SphereEfficiencies e = mie::sphereEfficiencies(x, m);
        ASSERT_TRUE(e.withinLimit);
        const double rayleigh = 4 * std::pow(x, 4) * std::norm(k);
        EXPECT_NEAR(mie::radarEfficiency(e.qback), rayleigh, 5 * x * x * rayleigh);
    }
    const MieSeriesResult r = SumMieSeries(FullRangeMieInput(10, m, 91));
    ASSERT_TRUE(r.complete);
    EXPECT_NEAR(mie::radarEfficiency(r.qback), 4 * std::norm(r.s1.back()) / 100, 1e-12 * mie::radarEfficiency(r.qback));
}
