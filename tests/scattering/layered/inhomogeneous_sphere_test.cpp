/*
 * Tests layered spheres whose index varies with radius, from the profile formulas through the
 * series sum to the axis of the profile graph. A profile gives an index for each layer, OnGrid
 * packs the layers with radius, wavelength and angle grid, and SumInhomogeneousSphere returns
 * coefficients and amplitudes. These are judged against values read from a reference file, and
 * against the homogeneous series and the coated sphere where layers make the same body. The
 * remaining tests cover symmetry at 0 and 180 degrees, refused input, the angle window, the
 * per-order hook and the number of orders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/index_profiles.h"
#include "scattering/layered/inhomogeneous_sphere.h"
#include "scattering/layered/profile_scale.h"
#include "scattering/mie/mie_series.h"
#include "inhomogeneous_fixtures.h"
#include "support/fixture_lines.h"
#include "support/kernel_checks.h"

using namespace layered;
using Complex = std::complex<double>;

namespace {

// Angles from 0 to 90 degrees with both ends counted, so the step is 90 / 18 = 5 degrees. Mirrored
// to 180 degrees this makes 2 * 19 - 1 = 37 directions, numbered from 1: 1 is forward, 19 is 90
// degrees and 37 is backward.
constexpr std::int32_t kLayerNang = 19;
// Two pi to 15 digits, low by about 1 part in 10^15, used to turn a radius into a size parameter
// and back.
constexpr double kTwoPiProgram = 6.28318530717958;

// Sets the window to the whole grid, 1 to 2 * nang - 1; a test that wants fewer directions narrows
// first and last afterwards. nang must be above 1, because the step divides by nang - 1.
InhomogeneousInput OnGrid(double radius, double lambda, std::vector<double> layers, InhomCode code,
                          std::int32_t nang = kLayerNang)
{
    InhomogeneousInput in;
    in.radius = radius;
    in.wavelength = lambda;
    in.layers = std::move(layers);
    in.code = code;
    in.lastIndex = 2 * nang - 1;
    in.first = 1;
    in.last = in.lastIndex;
    // The step is in radians here, half of pi over nang - 1, whereas the coated sphere's input
    // below takes its step in degrees.
    in.angleStep = 1.570796326794895 / (nang - 1);
    return in;
}

// Only the form is set; every other parameter keeps its initial value in ProfileSettings, so the
// expected numbers below change if those initial values do.
ProfileSettings Defaults(Profile p)
{
    ProfileSettings s;
    s.profile = p;
    return s;
}

} // namespace

// ---- Profiles

TEST(IndexProfiles, DefaultsGiveTheValuesOfEachForm)
{
    struct Row {
        Profile p;
        double r, n, tol;
    };
    // A tolerance of 0 demands the exact value, used where a form should return a stored index
    // untouched. Values on a slope get a rounding allowance: linear at 0.55 is halfway between 0.4
    // and 0.7, so (1.5 + 1.3333) / 2 = 1.41665, and three layers at the middle of its transition
    // gives (1.7 + 1.416) / 2 = 1.558.
    const Row rows[] = {
        {Profile::Linear, 0.2, 1.5, 0},
        {Profile::Linear, 0.55, 1.41665, 1e-14},
        {Profile::Linear, 0.7, 1.3333, 0},
        {Profile::Linear, 1, 1.3333, 0},
        {Profile::Cosine, 0.55, 1.41665, 1e-14},
        {Profile::Cosine, 0.4, 1.5, 0},
        {Profile::ThreeLayer, 0.2, 1.7, 0},
        {Profile::ThreeLayer, (0.25 + 0.4166) / 2, 1.558, 1e-14},
        {Profile::ThreeLayer, 0.45, 1.416, 1e-15},
        {Profile::ThreeLayer, 0.9, 1.132, 0},
        {Profile::ModifiedLuneburg, 0, std::sqrt(2.0), 1e-15},
        {Profile::ModifiedLuneburg, 0.5, 1.3228756555322952, 1e-15},
        {Profile::ModifiedLuneburg, 1, 1, 0},
        {Profile::Luneburg, 0, std::sqrt(2.0), 1e-15},
        {Profile::Luneburg, 1, 1.1401754250991380, 1e-15},
        {Profile::Exponential, 0, 10, 0},
        {Profile::Exponential, 0.005, 3.2186998, 1e-7},
        {Profile::Exponential, 1, 1.3333, 1e-15},
        {Profile::Exponential, 1e-5, 10, 0},
        {Profile::Polynomial, 0, 1.5, 0},
        {Profile::Polynomial, 0.5, 1.5, 1e-15},
        {Profile::Polynomial, 1, 1.5, 1e-15},
        {Profile::Sinusoidal, 0.125, 1.6666, 1e-14},
        {Profile::Sinusoidal, 0, 1.3333, 1e-15},
    };
    for (const Row& r : rows) {
        const auto n = ProfileIndex(Defaults(r.p), r.r);
        ASSERT_TRUE(n) << static_cast<int>(r.p) << " at " << r.r;
        EXPECT_NEAR(*n, r.n, r.tol) << static_cast<int>(r.p) << " at " << r.r;
    }
    // For these settings the Luneburg form is expected to give the tiny index 1e-6, not an empty
    // result as the modified form does when its radicand is not positive.
    ProfileSettings s = Defaults(Profile::Luneburg);
    s.lunJ = 0.1;
    s.lunK = 1;
    EXPECT_EQ(*ProfileIndex(s, 1), 1e-6);
    s = Defaults(Profile::Sinusoidal);
    // The value 90 brings the maximum 1.6666 to the centre, where the default has 1.3333, as a
    // phase of a quarter turn in degrees does.
    s.sinM = 90;
    EXPECT_NEAR(*ProfileIndex(s, 0), 1.6666, 1e-14);
}

TEST(IndexProfiles, FormsWithoutAValueOfTheirOwnGiveTheSoundOne)
{
    // F = 0 is the plain sphere of index 1; K = 0 the constant J under the cap.
    ProfileSettings s = Defaults(Profile::ModifiedLuneburg);
    s.F = 0;
    EXPECT_EQ(*ProfileIndex(s, 0.3), 1.0);
    s = Defaults(Profile::Exponential);
    s.expK = 0;
    EXPECT_EQ(*ProfileIndex(s, 0.3), 0.3333);
    s.expJ = 12;
    EXPECT_EQ(*ProfileIndex(s, 0.3), 10.0);
    // A radicand of 0 or below has no index.
    s = Defaults(Profile::ModifiedLuneburg);
    s.F = -2; // 1 - 2 + 2 r^2: 0 at r^2 = 1/2, negative inside
    // At r = 0.1 the radicand is -1 + 0.02 = -0.98, so there is no index; at r = 0.9 it is -1 +
    // 1.62 = 0.62 and there is one. The eight layers start at a middle of 0.0625, where it is
    // negative, and one layer without an index leaves the whole set empty.
    EXPECT_FALSE(ProfileIndex(s, 0.1));
    EXPECT_TRUE(ProfileIndex(s, 0.9));
    EXPECT_FALSE(LayerIndices(s, 8));
}

// Layer j, counted from 0, has its middle at (j + 0.5) / 8. Layer 0 at 0.0625 lies on the inner
// plateau, layer 3 at 0.4375 on the slope from 0.4 to 0.7, and layer 7 at 0.9375 on the outer
// plateau.
TEST(IndexProfiles, LayersTakeTheIndexAtTheirMiddle)
{
    const auto m = LayerIndices(Defaults(Profile::Linear), 8);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->size(), 8u);
    EXPECT_EQ((*m)[0], 1.5);
    EXPECT_NEAR((*m)[3], 1.5 + (1.3333 - 1.5) * (0.4375 - 0.4) / 0.3, 1e-15);
    EXPECT_EQ((*m)[7], 1.3333);
}

// ---- Series

TEST(InhomogeneousSphere, MatchesTheMultilayerReference)
{
    const auto cases = ReadLayerReference();
    ASSERT_EQ(cases.size(), 6u);
    for (const LayerReferenceCase& c : cases) {
        const std::string what = c.name + " " + std::to_string(c.layers) + " layers, " + std::to_string(c.radius) + " um";
        // Any case name other than "linear" is run as three layers, so a reference case of another
        // profile needs a branch here.
        const Profile p = c.name == "linear" ? Profile::Linear : Profile::ThreeLayer;
        const auto m = LayerIndices(Defaults(p), c.layers);
        ASSERT_TRUE(m);
        // The indices are checked before the series, so that a wrong profile is reported as such
        // and not as wrong coefficients.
        for (int j = 0; j < c.layers; ++j)
            ASSERT_NEAR((*m)[j], c.m[j], 1e-15) << what;
        for (InhomCode code : {InhomCode::New, InhomCode::Old}) {
            const auto r = SumInhomogeneousSphere(OnGrid(c.radius, c.lambda, *m, code));
            ASSERT_EQ(r.status, InhomStatus::Complete);
            // Only the New code must sum as many orders as the reference. The Old code may stop
            // elsewhere, so the coefficients are compared up to the shorter length.
            if (code == InhomCode::New) {
                ASSERT_EQ(r.termCount, c.orders) << what;
            }
            for (int n = 1; n <= std::min(r.termCount, c.orders); ++n) {
                // Coefficients count from order 1; the reader puts a zero at index 0 of a and b so
                // that c.a[n] is order n too.
                ASSERT_LT(std::abs(r.an[n] - c.a[n]), 1e-11) << what << " a_" << n;
                ASSERT_LT(std::abs(r.bn[n] - c.b[n]), 1e-11) << what << " b_" << n;
            }
            // Amplitudes are sums over all orders, so they are compared only where the order count
            // is known to equal the reference's.
            if (code == InhomCode::Old)
                continue;
            // The largest reference amplitude of the case sets the tolerance, since one near a
            // minimum is a small remainder of larger terms and cannot be held to its own size.
            double scale = 0;
            for (const auto& s : c.s)
                scale = std::max({scale, std::abs(s.second.first), std::abs(s.second.second)});
            for (const auto& [j, s] : c.s) {
                EXPECT_LT(std::abs(r.s1[j] - s.first), 1e-11 * scale) << what << " S1 at " << j;
                EXPECT_LT(std::abs(r.s2[j] - s.second), 1e-11 * scale) << what << " S2 at " << j;
            }
        }
    }
}

TEST(InhomogeneousSphere, OneIndexEverywhereIsTheHomogeneousSphere)
{
    struct Row {
        double x, m;
        int layers;
    };
    const Row rows[] = {{0.5, 1.33, 2}, {5, 1.5, 4}, {50, 1.33, 64}, {128.9, 1.3333, 128}, {300, 1.5, 1024},
                        {1000, 1.33, 8192}};
    for (const Row& row : rows) {
        MieSeriesInput mi = FullRangeMieInput(row.x, {row.m, 0}, kLayerNang);
        const MieSeriesResult mie = SumMieSeries(mi);
        for (InhomCode code : {InhomCode::New, InhomCode::Old}) {
            const double lambda = 0.65;
            // The radius is worked back from x so that the sum arrives at the same size parameter
            // as the homogeneous series: x = 5 gives 5 * 0.65 / 6.2832 = 0.517.
            const double radius = row.x * lambda / kTwoPiProgram;
            const auto r = SumInhomogeneousSphere(
                OnGrid(radius, lambda, std::vector<double>(static_cast<std::size_t>(row.layers), row.m), code));
            ASSERT_EQ(r.status, InhomStatus::Complete);
            // Holds the New code to at least Int(m x) orders, with room of one for rounding; for x
            // = 1000 and m = 1.33 that means about 1330 orders.
            if (code == InhomCode::New && row.m * r.x > r.termCount + 1)
                ADD_FAILURE() << "New code sums at least Int(m x) orders";
            const double scale = Largest(mie.s1);
            for (std::int32_t j = 1; j <= 2 * kLayerNang - 1; ++j) {
                const std::string what = "x " + std::to_string(row.x) + ", " + std::to_string(row.layers) +
                                         " layers, index " + std::to_string(j) +
                                         (code == InhomCode::New ? " new" : " old");
                ASSERT_LT(std::abs(r.s1[j] - mie.s1[j]), 1e-9 * scale) << what;
                ASSERT_LT(std::abs(r.s2[j] - mie.s2[j]), 1e-9 * scale) << what;
            }
        }
    }
}

TEST(InhomogeneousSphere, EveryLayerCountOfOneIndexIsTheSameSphere)
{
    const double radius = 2, lambda = 0.65;
    MieSeriesInput mi = FullRangeMieInput(kTwoPiProgram * radius / lambda, {1.33, 0}, kLayerNang);
    const MieSeriesResult mie = SumMieSeries(mi);
    // Goes through the powers of two only, because other counts are refused, as 6 is in the test
    // of refusals below.
    for (int n = 2; n <= kMaxLayers; n *= 2) {
        const auto r = SumInhomogeneousSphere(OnGrid(radius, lambda, std::vector<double>(n, 1.33), InhomCode::New));
        for (std::int32_t j = 1; j <= 2 * kLayerNang - 1; ++j)
            ASSERT_LT(std::abs(r.s1[j] - mie.s1[j]) + std::abs(r.s2[j] - mie.s2[j]), 1e-9 * Largest(mie.s1))
                << n << " layers, index " << j;
    }
}

// Where the size parameter lies at a zero of sin x (a radius of a whole number of half
// wavelengths) or of cos x (an odd number of quarter wavelengths), psi_0(x) or chi_0(x) vanishes
// and the surface ratio psi_n/chi_n must still come out right.
TEST(InhomogeneousSphere, OneIndexIsTheHomogeneousSphereAtAndAwayFromZerosOfSinAndCos)
{
    struct Row {
        double radius, lambda, m;
        int layers;
    };
    // At zeros of sin x (16, 3 and 40 pi), of cos x (1.5 and 20.5 pi) and away from both.
    const Row rows[] = {{4, 0.5, 1.33, 8},    {4, 0.5, 1.5, 64},  {1.5, 1, 1.33, 4},    {20, 1, 1.33, 32},
                        {0.75, 1, 1.33, 4},   {10.25, 1, 1.33, 16}, {4.01, 0.5, 1.33, 8}, {4.2, 0.5, 1.5, 64},
                        {0.8, 1, 1.33, 4},    {2.5 / 3, 1, 1.33, 16}};
    for (const Row& row : rows) {
        const std::vector<double> layers(static_cast<std::size_t>(row.layers), row.m);
        const auto r = SumInhomogeneousSphere(OnGrid(row.radius, row.lambda, layers, InhomCode::New));
        ASSERT_EQ(r.status, InhomStatus::Complete);
        // Takes x from the result instead of working it out again, so both series use the
        // identical argument even next to a zero of sin or cos. The same x enters the check that 4
        // / x^2 times the real part of the forward amplitude is the extinction efficiency.
        const MieSeriesResult mie = SumMieSeries(FullRangeMieInput(r.x, {row.m, 0}, kLayerNang));
        const std::string what = "radius " + std::to_string(row.radius) + ", wavelength " + std::to_string(row.lambda);
        // Index 1 is the forward direction.
        EXPECT_NEAR(4 / (r.x * r.x) * r.s1[1].real(), mie.qext, 1e-9 * mie.qext) << what;
        const double scale = Largest(mie.s1);
        for (std::int32_t j = 1; j <= 2 * kLayerNang - 1; ++j) {
            ASSERT_LT(std::abs(r.s1[j] - mie.s1[j]), 1e-9 * scale) << what << ", index " << j;
            ASSERT_LT(std::abs(r.s2[j] - mie.s2[j]), 1e-9 * scale) << what << ", index " << j;
        }
    }
}

TEST(InhomogeneousSphere, TwoLayersAreTheCoatedSphereWithCoreOfHalfTheRadius)
{
    struct Row {
        double radius, m1, m2;
    };
        // The last two put both radii of the coat at whole or half multiples of pi in its argument.
    for (const Row& row : {Row{1, 1.5, 1.3333}, Row{10, 1.5, 1.3333}, Row{5, 1.2, 1.6},
                           Row{10 * 0.65 / 1.3333, 1.5, 1.3333}, Row{5.5 * 0.65 / 1.6, 1.2, 1.6}}) {
        // Layers are equally thick, so the boundary between two of them lies at half the radius
        // and the core's size parameter is y / 2. In the fourth row the coat's arguments are
        // 1.3333 y = 20 pi and 10 pi; in the fifth, 1.6 y = 11 pi and 5.5 pi.
        const double lambda = 0.65, y = kTwoPiProgram * row.radius / lambda;
        CoatedSphereInput c;
        c.x = y / 2;
        c.y = y;
        c.m1 = row.m1;
        c.m2 = row.m2;
        c.recursion = Recursion::Downward;
        c.lastIndex = 2 * kLayerNang - 1;
        c.first = 1;
        c.last = c.lastIndex;
        // Degrees: 90 / 18 = 5, the same directions as OnGrid's step in radians, so equal indices
        // can be compared.
        c.angleStep = 90.0 / (kLayerNang - 1);
        const auto coated = SumCoatedSphere(c);
        const auto r = SumInhomogeneousSphere(OnGrid(row.radius, lambda, {row.m1, row.m2}, InhomCode::New));
        for (std::int32_t j = 1; j <= 2 * kLayerNang - 1; ++j) {
            ASSERT_LT(std::abs(r.s1[j] - coated.s1[j]), 1e-9 * Largest(coated.s1)) << row.radius << " index " << j;
            ASSERT_LT(std::abs(r.s2[j] - coated.s2[j]), 1e-9 * Largest(coated.s1)) << row.radius << " index " << j;
        }
    }
}

TEST(InhomogeneousSphere, ForwardAmplitudesAreEqualAndBackwardOnesOpposite)
{
    const auto m = LayerIndices(Defaults(Profile::ThreeLayer), 128);
    const auto r = SumInhomogeneousSphere(OnGrid(10, 0.65, *m, InhomCode::New));
    const std::int32_t back = 2 * kLayerNang - 1;
    EXPECT_LT(std::abs(r.s1[1] - r.s2[1]), 1e-12 * std::abs(r.s1[1]));
    // The backward difference is measured against the forward amplitude, because the backward one
    // can be far smaller and carries the rounding of terms that cancel.
    EXPECT_LT(std::abs(r.s1[back] + r.s2[back]), 1e-10 * std::abs(r.s1[1]));
}

TEST(InhomogeneousSphere, RefusesWhatItCannotReduceOrHasNoIndexFor)
{
    // Three layer counts are refused: 6 is not a power of two, 16384 is above the limit and 1 is
    // below the minimum of two layers.
    auto in = OnGrid(1, 0.65, std::vector<double>(6, 1.33), InhomCode::New);
    EXPECT_EQ(SumInhomogeneousSphere(in).status, InhomStatus::BadLayers);
    in.layers.assign(16384, 1.33);
    EXPECT_EQ(SumInhomogeneousSphere(in).status, InhomStatus::BadLayers);
    in.layers.assign(1, 1.33);
    EXPECT_EQ(SumInhomogeneousSphere(in).status, InhomStatus::BadLayers);
    // The bad index sits in the second layer, so checking the first alone is not enough. NaN
    // compares false with everything, so a plain test for m <= 0 would let it pass.
    for (double bad : {0.0, -1.0, std::nan("")}) {
        in.layers = {1.5, bad, 1.4, 1.3};
        EXPECT_EQ(SumInhomogeneousSphere(in).status, InhomStatus::BadIndex);
    }
    // Far too many orders for the tables of 8192 layers.
    in = OnGrid(1e5, 0.65, std::vector<double>(8192, 1.33), InhomCode::New);
    EXPECT_EQ(SumInhomogeneousSphere(in).status, InhomStatus::TooManyTerms);
}

// Radius 0 makes x = 0, where a division by x has no value; the result must still be Complete,
// with amplitudes of exactly zero.
TEST(InhomogeneousSphere, ASphereOfNoSizeScattersNothing)
{
    const auto r = SumInhomogeneousSphere(OnGrid(0, 0.65, {1.5, 1.4}, InhomCode::New));
    EXPECT_EQ(r.status, InhomStatus::Complete);
    for (const Complex& v : r.s1)
        EXPECT_EQ(v, Complex(0, 0));
}

TEST(InhomogeneousSphere, WindowHookAndLength)
{
    const auto m = *LayerIndices(Defaults(Profile::Linear), 16);
    auto in = OnGrid(1, 0.65, m, InhomCode::New);
    in.first = 5;
    in.last = 7;
    std::vector<std::int32_t> orders;
    auto record = [&](std::int32_t n) {
        orders.push_back(n);
        return true;
    };
    const auto r = SumInhomogeneousSphere(in, TermHook::Of(record));
    // The hook is called once for each order summed, beginning with order 1.
    ASSERT_EQ(static_cast<std::int32_t>(orders.size()), r.termCount);
    EXPECT_EQ(orders.front(), 1);
    // Amplitudes outside the window stay exactly zero, including index 0, which no direction uses.
    for (std::int32_t j = 0; j < static_cast<std::int32_t>(r.s1.size()); ++j)
        EXPECT_EQ(r.s1[j] == Complex(0, 0), j < 5 || j > 7) << j;

    // A window with first above last sums nothing.
    in.first = 9;
    in.last = 8;
    for (const Complex& v : SumInhomogeneousSphere(in).s1)
        EXPECT_EQ(v, Complex(0, 0));

    // Returns false at order 3, which ends the sum before that order is stored: a_2 is kept, a_3
    // remains zero and the status is Stopped.
    auto stop = [](std::int32_t n) { return n < 3; };
    in.first = 1;
    in.last = 10;
    const auto stopped = SumInhomogeneousSphere(in, TermHook::Of(stop));
    EXPECT_EQ(stopped.status, InhomStatus::Stopped);
    EXPECT_EQ(stopped.an[3], Complex(0, 0));
    EXPECT_NE(stopped.an[2], Complex(0, 0));

    // nA = x + 4.315 x^0.3333 + 2, halves to even; New code at least Int of the largest argument.
    EXPECT_EQ(InhomogeneousLength(10, 5, InhomCode::Old).termCount, 21);
    // For x = 10 the formula gives 10 + 4.315 * 2.154 + 2 = 21.3, rounded to 21, and the Old code
    // ignores the argument 50.7. The New code takes the larger of 21 and Int(50.7) = 50, so with
    // an argument of 5 it stays at 21.
    EXPECT_EQ(InhomogeneousLength(10, 50.7, InhomCode::Old).termCount, 21);
    EXPECT_EQ(InhomogeneousLength(10, 50.7, InhomCode::New).termCount, 50);
    EXPECT_EQ(InhomogeneousLength(10, 5, InhomCode::New).termCount, 21);
}

// ---- The profile graph's axis

TEST(ProfileGraphScale, FollowsTheRoundingRules)
{
    // The first four fields are the arguments and the rest the expected axis. In each row
    // divisions equals (top - bottom) / step, for example (1.8 - 1) / 0.2 = 4.
    struct Row {
        double max, min;
        bool exponential;
        double nMax, top, bottom, step;
        int divisions;
    };
    const Row rows[] = {
        {1.5, 1.3333, false, 10, 1.6, 1, 0.1, 6},                 // linear and cosine
        {1.7, 1.132, false, 10, 1.8, 1, 0.2, 4},                  // three layers
        {std::sqrt(2.0), 1.1401754250991380, false, 10, 1.5, 1, 0.1, 5}, // Luneburg
        {std::sqrt(2.0), 1, false, 10, 1.5, 0.9, 0.1, 6},          // modified Luneburg
        {10, 1.3333, true, 10, 10, 1, 1, 9},                       // exponential
        {10, 10, false, 10, 11, 1, 1, 10},                         // a maximum of exactly 10
        {0.8, 0.3, false, 10, 0.9, 0, 0.1, 9},
        {0.3, -0.2, false, 10, 0.3, 0, 0.1, 3},                    // 0.3/0.1 = 2.9999999999999996
        // No maximum above 0 (both indices of the linear profile cleared): 0 to 1.
        {0, 0, false, 10, 1, 0, 0.1, 10},
        {-0.5, -1, false, 10, 1, 0, 0.1, 10},
        {0, 0, true, 0, 1, 0, 0.1, 10},
    };
    for (const Row& r : rows) {
        const ProfileAxis a = ProfileGraphScale(r.max, r.min, r.exponential, r.nMax);
        EXPECT_NEAR(a.top, r.top, 1e-12) << r.max << " " << r.min;
        EXPECT_NEAR(a.bottom, r.bottom, 1e-12) << r.max << " " << r.min;
        EXPECT_NEAR(a.step, r.step, 1e-12) << r.max << " " << r.min;
        // The count is compared exactly, so cutting 2.9999999999999996 down to 2 instead of
        // rounding it to 3 fails here.
        EXPECT_EQ(a.divisions, r.divisions) << r.max << " " << r.min;
    }
    // A tiny maximum still has one division.
    EXPECT_GE(ProfileGraphScale(0.01, 0.005, false, 10).divisions, 1);
}
