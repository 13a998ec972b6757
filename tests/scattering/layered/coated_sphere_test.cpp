#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "coated_fixtures.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "support/kernel_checks.h"

using namespace layered;
using Complex = std::complex<double>;

namespace {

CoatedSphereInput Sphere(double x, double y, double m1, double m2, std::int32_t nang = 19,
                         Recursion r = Recursion::Downward)
{
    return CoatedOnGrid(x, y, m1, m2, nang, r);
}

// Every amplitude of `got` against `want` (indices 1 ..), relative to the largest of `want`.
void ExpectSameAmplitudes(const std::vector<Complex>& got, const std::vector<Complex>& want, double tol,
                          const std::string& what)
{
    const double scale = Largest(want);
    for (std::size_t j = 1; j < std::min(got.size(), want.size()); ++j)
        ASSERT_LT(std::abs(got[j] - want[j]), tol * scale) << what << " index " << j;
}

void ExpectFinite(const CoatedSphereResult& r, const std::string& what)
{
    EXPECT_TRUE(r.finite) << what;
    for (std::size_t j = 0; j < r.s1.size(); ++j)
        ASSERT_TRUE(std::isfinite(std::abs(r.s1[j])) && std::isfinite(std::abs(r.s2[j]))) << what << " " << j;
    EXPECT_TRUE(std::isfinite(r.qext)) << what;
}

// The homogeneous sphere summed over as many orders as the coated sphere of size y.
MieSeriesResult Mie(double x, double m, double y, std::int32_t nang = 19)
{
    MieSeriesInput in = FullRangeMieInput(x, {m, 0}, nang);
    in.termCount = CoatedTermCount(y, false);
    return SumMieSeries(in);
}

} // namespace

class CoatedReference : public testing::TestWithParam<CoatedReferenceCase> {};

TEST_P(CoatedReference, WholeSeriesAmplitudesAndExtinction)
{
    const CoatedReferenceCase& c = GetParam();
    ASSERT_FALSE(c.angles.empty());
    for (char v : c.variants) {
        const Recursion r = v == '0' ? Recursion::Automatic : v == '1' ? Recursion::Upward : Recursion::Downward;
        SCOPED_TRACE(c.name + " variant " + v);
        CoatedSphereInput in = Sphere(c.x, c.y, c.m1, c.m2, 901, r);
        const CoatedSphereResult got = SumCoatedSphere(in);
        ASSERT_EQ(got.status, CoatedStatus::Complete);
        EXPECT_EQ(got.termCount, c.terms);
        double scale = 0;
        for (const auto& a : c.angles)
            scale = std::max({scale, std::abs(a.s1), std::abs(a.s2)});
        const double tol = (c.y > 500 ? 1e-9 : 1e-10) * scale;
        for (const auto& a : c.angles) {
            const auto j = static_cast<std::size_t>(std::lround(a.theta / 0.1)) + 1;
            EXPECT_LT(std::abs(got.s1[j] - a.s1), tol) << a.theta << " S1 " << got.s1[j] << " " << a.s1;
            EXPECT_LT(std::abs(got.s2[j] - a.s2), tol) << a.theta << " S2 " << got.s2[j] << " " << a.s2;
        }
        EXPECT_NEAR(got.qext, c.qext, 1e-10 * std::max(1.0, c.qext));
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CoatedReference, testing::ValuesIn(ReadCoatedWholeCases()),
                         [](const auto& info) { return info.param.name; });

// The coated sphere that is really a homogeneous one.
TEST(CoatedSphere, LimitsThatAreHomogeneousSpheres)
{
    struct Case {
        const char* what;
        double x, y, m1, m2;
        double mieX, mieM;
    };
    const Case cases[] = {
        {"core of the coating's index", 6, 10, 1.33, 1.33, 10, 1.33},
        {"coating of the medium's index", 6, 10, 1.5, 1, 6, 1.5},
        {"no core", 0, 10, 1.5, 1.33, 10, 1.33},
        {"vanishing core", 1e-7, 10, 1.5, 1.33, 10, 1.33},
        {"core filling the particle", 10, 10, 1.5, 1.33, 10, 1.5},
        {"large, one index", 800, 1000, 1.33, 1.33, 1000, 1.33},
    };
    for (const Case& c : cases)
        for (Recursion r : {Recursion::Upward, Recursion::Downward}) {
            const CoatedSphereResult got = SumCoatedSphere(Sphere(c.x, c.y, c.m1, c.m2, 19, r));
            const MieSeriesResult want = Mie(c.mieX, c.mieM, c.y);
            ExpectSameAmplitudes(got.s1, want.s1, 1e-10, std::string(c.what) + " S1");
            ExpectSameAmplitudes(got.s2, want.s2, 1e-10, std::string(c.what) + " S2");
            EXPECT_NEAR(got.qext * c.y * c.y, want.qext * c.mieX * c.mieX, 1e-9 * want.qext * c.mieX * c.mieX)
                << c.what;
            // Backscattering and asymmetry are formed as the homogeneous sphere forms them.
            EXPECT_NEAR(got.qback * c.y * c.y, want.qback * c.mieX * c.mieX, 1e-8 * want.qback * c.mieX * c.mieX)
                << c.what;
            EXPECT_NEAR(got.g, want.g, 1e-9) << c.what;
        }
}

// Debye paths that are the Debye terms of a homogeneous sphere.
TEST(CoatedSphere, PathsThatAreDebyeTermsOfAHomogeneousSphere)
{
    const std::int32_t nang = 19;
    for (int p = 1; p <= 3; ++p) {
        // One index: the path (p - 1, 2p, p) crosses the coating p times, the term p of (m2, y).
        CoatedSphereInput one = Sphere(4, 9, 1.4, 1.4);
        one.series = CoatedSeries::Paths;
        one.paths = {{double(p - 1), 2.0 * p, double(p), 1}};
        const CoatedSphereResult got = SumCoatedSphere(one);
        const DebyeSeriesResult want =
            SumDebyeSeries(FullRangeDebyeInput(9, {1.4, 0}, nang, CoatedTermCount(9, false), p));
        ExpectSameAmplitudes(got.s1, want.s1, 1e-9, "one index, p " + std::to_string(p));
        ExpectSameAmplitudes(got.s2, want.s2, 1e-9, "one index, p " + std::to_string(p));

        // A coating of the medium's index: the path (q, 2, q + 1) is the core's term q + 1.
        const int q = p - 1;
        CoatedSphereInput open = Sphere(4, 9, 1.4, 1.0);
        open.series = CoatedSeries::Paths;
        open.paths = {{double(q), 2, double(q + 1), 1}};
        const CoatedSphereResult core = SumCoatedSphere(open);
        const DebyeSeriesResult term =
            SumDebyeSeries(FullRangeDebyeInput(4, {1.4, 0}, nang, CoatedTermCount(9, false), q + 1));
        ExpectSameAmplitudes(core.s1, term.s1, 1e-9, "open coating, q " + std::to_string(q));
        ExpectSameAmplitudes(core.s2, term.s2, 1e-9, "open coating, q " + std::to_string(q));
    }
}

TEST(CoatedSphere, ForwardAndBackwardSymmetry)
{
    for (CoatedSeries s : {CoatedSeries::Whole, CoatedSeries::Label}) {
        CoatedSphereInput in = Sphere(3, 5, 1.5, 1.3333);
        in.series = s;
        in.label = "p1r1";
        const CoatedSphereResult r = SumCoatedSphere(in);
        EXPECT_LT(std::abs(r.s1[1] - r.s2[1]), 1e-13 * std::abs(r.s1[1]));
        EXPECT_LT(std::abs(r.s1[37] + r.s2[37]), 1e-13 * std::abs(r.s1[37]));
        EXPECT_NE(r.s1[1], Complex(0, 0));
    }
}

TEST(CoatedSphere, AngleWindows)
{
    const CoatedSphereResult full = SumCoatedSphere(Sphere(3, 5, 1.5, 1.3333));
    CoatedSphereInput one = Sphere(3, 5, 1.5, 1.3333);
    one.first = one.last = 7;
    const CoatedSphereResult r = SumCoatedSphere(one);
    for (std::size_t j = 0; j < r.s1.size(); ++j) {
        if (j == 7) {
            EXPECT_EQ(r.s1[j], full.s1[j]);
            EXPECT_EQ(r.s2[j], full.s2[j]);
        } else {
            EXPECT_EQ(r.s1[j], Complex(0, 0)) << j;
        }
    }
    EXPECT_EQ(r.qext, full.qext);

    CoatedSphereInput none = one;
    none.first = 9;
    none.last = 8;
    const CoatedSphereResult empty = SumCoatedSphere(none);
    EXPECT_EQ(Largest(empty.s1), 0);
    EXPECT_EQ(empty.qext, full.qext);

    // Every index at the fixed angle of a graph against another variable.
    CoatedSphereInput fixed = Sphere(3, 5, 1.5, 1.3333);
    fixed.fixedAngle = true;
    fixed.angle = 30;
    fixed.first = 1;
    fixed.last = 4;
    const CoatedSphereResult f = SumCoatedSphere(fixed);
    for (std::size_t j = 1; j <= 4; ++j)
        EXPECT_LT(std::abs(f.s1[j] - full.s1[7]), 1e-13 * std::abs(full.s1[7])) << j;
}

// A window held alone: its amplitudes from index 0 of the result, those of the whole grid's sum
// bit for bit, and nothing of the grid's other indices (whose arrays, one a run of a few angles of
// a fine grid, were the grid's size each); an empty window holds none.
TEST(CoatedSphere, AWindowHeldAlone)
{
    CoatedSphereInput whole = Sphere(3, 5, 1.5, 1.3333, 91);
    whole.first = 30;
    whole.last = 93;
    const CoatedSphereResult full = SumCoatedSphere(whole);
    CoatedSphereInput window = whole;
    window.windowOnly = true;
    const CoatedSphereResult r = SumCoatedSphere(window);
    ASSERT_EQ(r.s1.size(), 64U);
    ASSERT_EQ(r.s2.size(), 64U);
    for (std::size_t k = 0; k < 64; ++k) {
        ASSERT_EQ(r.s1[k], full.s1[k + 30]) << k;
        ASSERT_EQ(r.s2[k], full.s2[k + 30]) << k;
    }
    EXPECT_EQ(r.qext, full.qext);
    EXPECT_TRUE(r.finite);
    window.first = 9;
    window.last = 8;
    EXPECT_TRUE(SumCoatedSphere(window).s1.empty());
}

TEST(CoatedSphere, APathRangeIsTheSumOfItsPathsTimesTheirCounts)
{
    CoatedSphereInput one = Sphere(3, 5, 1.5, 1.3333);
    one.series = CoatedSeries::Paths;
    const CoatedPath paths[] = {{3, 4, 2, 2}, {3, 4, 4, 3}, {3, 8, 4, 1}};
    std::vector<Complex> sum(one.lastIndex + 1);
    double lastQext = 0;
    for (const CoatedPath& p : paths) {
        one.paths = {{p.n, p.a, p.b, 1}};
        const CoatedSphereResult r = SumCoatedSphere(one);
        for (std::size_t j = 0; j < sum.size(); ++j)
            sum[j] += p.count * r.s1[j];
        lastQext = r.qext;
    }
    CoatedSphereInput range = one;
    range.paths.assign(std::begin(paths), std::end(paths));
    int hooked = 0;
    auto hook = [&](std::int32_t i) {
        EXPECT_EQ(i, hooked);
        ++hooked;
        return true;
    };
    const CoatedSphereResult r = SumCoatedSphere(range, {}, TermHook::Of(hook));
    EXPECT_EQ(hooked, 3);
    EXPECT_EQ(r.pathsDone, 3);
    ExpectSameAmplitudes(r.s1, sum, 1e-14, "range");
    // The extinction of the last path alone, not multiplied by its count.
    EXPECT_EQ(r.qext, lastQext);

    // Stop before the second path.
    auto stop = [](std::int32_t i) { return i < 1; };
    const CoatedSphereResult stopped = SumCoatedSphere(range, {}, TermHook::Of(stop));
    EXPECT_EQ(stopped.status, CoatedStatus::Stopped);
    EXPECT_EQ(stopped.pathsDone, 1);
}

TEST(CoatedSphere, TheOrderHookStopsTheSums)
{
    int orders = 0;
    auto hook = [&](std::int32_t n) {
        orders = n;
        return n < 4;
    };
    const CoatedSphereResult r = SumCoatedSphere(Sphere(3, 5, 1.5, 1.3333), TermHook::Of(hook));
    EXPECT_EQ(r.status, CoatedStatus::Stopped);
    EXPECT_EQ(orders, 4);
}

TEST(CoatedSphere, ConvergenceGraph)
{
    CoatedSphereInput in = Sphere(3, 10, 1.5, 1.3333);
    in.convergence = true;
    in.first = in.last = 11;
    in.series = CoatedSeries::Paths;
    in.paths = {{3, 4, 4, 3}, {3, 8, 4, 1}};
    const CoatedSphereResult r = SumCoatedSphere(in);
    EXPECT_EQ(r.termCount, 24);
    ASSERT_EQ(r.trackPerp.size(), 25u);
    // Only the first path; its count multiplies the amplitudes of every order.
    EXPECT_EQ(r.pathsDone, 1);
    EXPECT_DOUBLE_EQ(r.trackPerp[24], std::norm(r.s1[11]));
    EXPECT_DOUBLE_EQ(r.trackPara[24], std::norm(r.s2[11]));
    CoatedSphereInput single = in;
    single.paths = {{3, 4, 4, 1}};
    const CoatedSphereResult s = SumCoatedSphere(single);
    for (int n : {1, 10, 24})
        EXPECT_NEAR(r.trackPerp[n], 9 * s.trackPerp[n], 1e-12 * r.trackPerp[n]) << n;
}

TEST(CoatedSphere, SizesAtTheEdgesOfTheRange)
{
    const double k = 6.28318530717958 / 0.65;
    struct Case {
        const char* what;
        double x, y;
        CoatedSeries series;
    };
    const Case cases[] = {
        {"a 1e-4 um core in 10 um", 1e-4 * k, 10 * k, CoatedSeries::Whole},
        {"500 um in 1000 um", 500 * k, 1000 * k, CoatedSeries::Whole},
        {"a 0.1 um core, Debye", 0.1 * k, 10 * k, CoatedSeries::Paths},
        {"a 0.1 um core, label", 0.1 * k, 10 * k, CoatedSeries::Label},
        {"y below 0.04", 0.01, 0.03, CoatedSeries::Whole},
    };
    for (const Case& c : cases)
        for (Recursion r : {Recursion::Upward, Recursion::Downward}) {
            CoatedSphereInput in = Sphere(c.x, c.y, 1.5, 1.3333, 91, r);
            in.series = c.series;
            in.paths = {{1, 2, 2, 1}};
            in.label = "r1";
            const CoatedSphereResult got = SumCoatedSphere(in);
            EXPECT_EQ(got.status, CoatedStatus::Complete) << c.what;
            ExpectFinite(got, c.what);
            EXPECT_GT(std::abs(got.s1[1]), 0) << c.what;
        }
    // With one index the large sphere is the homogeneous one in the downward variant.
    const CoatedSphereResult big = SumCoatedSphere(Sphere(500 * k, 1000 * k, 1.3333, 1.3333, 19));
    const MieSeriesResult mie = Mie(1000 * k, 1.3333, 1000 * k);
    ExpectSameAmplitudes(big.s1, mie.s1, 1e-8, "500 in 1000 um");
}

TEST(CoatedSphere, RefusalsAndLimits)
{
    EXPECT_EQ(SumCoatedSphere(Sphere(3, 5, 0, 1.3)).status, CoatedStatus::Refused);
    EXPECT_EQ(SumCoatedSphere(Sphere(3, 5, 1.5, -1)).status, CoatedStatus::Refused);
    EXPECT_EQ(SumCoatedSphere(Sphere(3, NAN, 1.5, 1.3)).status, CoatedStatus::Refused);
    EXPECT_EQ(SumCoatedSphere(Sphere(3, 300000, 1.5, 1.3)).status, CoatedStatus::TooManyTerms);
    EXPECT_EQ(SumCoatedSphere(Sphere(3, 5, 1e6, 1.3)).status, CoatedStatus::TooManyTerms);
    // A particle of no size scatters nothing.
    const CoatedSphereResult none = SumCoatedSphere(Sphere(0, 0, 1.5, 1.3));
    EXPECT_EQ(none.status, CoatedStatus::Complete);
    EXPECT_EQ(Largest(none.s1), 0);
    EXPECT_EQ(none.qext, 0);
    // A typed path whose term divides by a coefficient of 0 (R of a coating of the medium's
    // index, to the power -1) is reported, not summed into NaN silently.
    CoatedSphereInput open = Sphere(3, 5, 1.5, 1.0);
    open.series = CoatedSeries::Paths;
    open.paths = {{1, 0, 2, 1}};
    EXPECT_FALSE(SumCoatedSphere(open).finite);
}

// A coated sphere in a medium: the series of the layers' indices relative to the medium and of
// the size parameters in the medium's wavelength gives the independent values (mpmath, from the
// typed radii and indices), among them our default sphere in water.
TEST(CoatedInMedium, GivesTheReferenceOfTheTypedSphere)
{
    const std::vector<CoatedTypedCase> cases = ReadCoatedTypedCases();
    ASSERT_EQ(cases.size(), 3u);
    for (const CoatedTypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CoatedLayers layers{std::stod(c.r1), std::stod(c.r2), std::stod(c.n1), 0, std::stod(c.n2), 0,
                                  std::stod(c.medium)};
        CoatedSphereInput in = CoatedInMedium(layers, std::stod(c.lambda));
        EXPECT_NEAR(in.x, c.x, 4e-16 * c.x);
        EXPECT_NEAR(in.y, c.y, 4e-16 * c.y);
        in.lastIndex = 361;
        in.first = 1;
        in.last = 361;
        in.angleStep = 0.5;
        const CoatedSphereResult r = SumCoatedSphere(in);
        EXPECT_NEAR(r.qext, c.qext, 1e-10 * c.qext);
        for (const CoatedReferenceAngle& a : c.angles) {
            if (a.theta / 0.5 != std::round(a.theta / 0.5))
                continue;  // off the grid
            const auto j = static_cast<std::size_t>(std::lround(a.theta / 0.5)) + 1;
            EXPECT_NEAR(std::norm(r.s1[j]), std::norm(a.s1), 1e-10 * std::norm(a.s1)) << a.theta;
            EXPECT_NEAR(std::norm(r.s2[j]), std::norm(a.s2), 1e-10 * std::norm(a.s2)) << a.theta;
        }
    }
}
