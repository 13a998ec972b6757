// Fraunhofer diffraction against the disc pattern written with independent values of J1
// (Abramowitz and Stegun, Table 9.1 and 9.5: J1 and its zeros), and the partial-wave sum against
// its closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <sstream>
#include <string>

#include "numeric/constants.h"
#include "scattering/rays/diffraction.h"
#include "support/fixture_lines.h"

using namespace rays;

namespace {

constexpr double kJ1Zero1 = 3.8317059702075123;
constexpr double kJ1Zero2 = 7.0155866698156188;

// The disc pattern (x^2/2) ((1 + cos theta)/2) (2 J1(v)/v), v = x sin theta, for a known J1(v).
double discPattern(double x, double theta, double j1)
{
    const double v = x * std::sin(theta);
    return x * x / 2 * ((1 + std::cos(theta)) / 2) * (2 * j1 / v);
}

} // namespace

TEST(Diffraction, ForwardAndBackwardDirections)
{
    for (double x : {0.5, 10.0, 1000.0}) {
        for (auto variant : {DiffractionVariant::Disc, DiffractionVariant::PartialWaves}) {
            const AmplitudePair forward = diffractionAmplitude(x, 0, variant);
            EXPECT_EQ(forward.s1, std::complex<double>(x * x / 2, 0));
            EXPECT_EQ(forward.s2, forward.s1);
            const AmplitudePair backward = diffractionAmplitude(x, kPi, variant);
            EXPECT_DOUBLE_EQ(backward.s1.real(), 0.005 * x * x);
            EXPECT_EQ(backward.s2, backward.s1);
        }
    }
}

TEST(Diffraction, DiscPatternAgainstTabulatedBesselValues)
{
    // x sin theta = 1, 2, 5 on a drop of x = 10; J1 from the tables.
    const struct {
        double v, j1;
    } cases[] = {{1, 0.44005058574493352}, {2, 0.57672480775687339}, {5, -0.32757913759146522}};
    const double x = 10;
    for (const auto& c : cases) {
        for (double theta : {std::asin(c.v / x), kPi - std::asin(c.v / x)}) {
            const AmplitudePair a = diffractionAmplitude(x, theta, DiffractionVariant::Disc);
            const double expected = discPattern(x, theta, c.j1);
            EXPECT_NEAR(a.s1.real(), expected, 1e-8 * x * x) << "v = " << c.v << ", theta = " << theta;
            EXPECT_EQ(a.s1.imag(), 0);
            EXPECT_NEAR(a.s2.real(), std::cos(theta) * expected, 1e-8 * x * x);
        }
    }
}

TEST(Diffraction, NinetyDegreesAndTheDarkRings)
{
    const double x = 10;
    const AmplitudePair right = diffractionAmplitude(x, kHalfPi, DiffractionVariant::Disc);
    EXPECT_NEAR(right.s1.real(), x * 0.043472746168861436 / 2, 1e-8);  // J1(10) = 0.0434727...
    EXPECT_NEAR(right.s2.real(), 0, 1e-12);
    // The first two dark rings, where x sin theta is a zero of J1.
    for (double zero : {kJ1Zero1, kJ1Zero2}) {
        const AmplitudePair dark = diffractionAmplitude(x, std::asin(zero / x), DiffractionVariant::Disc);
        EXPECT_NEAR(dark.s1.real(), 0, 1e-7 * x * x) << zero;
    }
}

TEST(Diffraction, PartialWaveTermCount)
{
    EXPECT_EQ(diffractionTermCount(1), 7);
    EXPECT_EQ(diffractionTermCount(10), 21);  // 20.6
    // Away from the axis both amplitudes are the same complex sum.
    const AmplitudePair a = diffractionAmplitude(10, 0.3, DiffractionVariant::PartialWaves);
    EXPECT_EQ(a.s1, a.s2);
    EXPECT_NE(a.s1.imag(), 0);
}

TEST(Diffraction, OnlyTheWindowIsComputed)
{
    const std::int32_t nang = 10;
    const WindowAmplitudes w = diffractionAmplitudes(20, DiffractionVariant::Disc, nang, 5, 12);
    EXPECT_EQ(w.first, 5);
    EXPECT_EQ(w.last, 12);
    ASSERT_EQ(w.s1.size(), 8u);
    const double step = kHalfPi / (nang - 1);
    for (std::int32_t j = 5; j <= 12; ++j)
        EXPECT_EQ(w.S1(j), diffractionAmplitude(20, (j - 1) * step, DiffractionVariant::Disc).s1);
    // A window past the grid is cut at 180 degrees; a grid of one angle has only 0 degrees.
    EXPECT_EQ(diffractionAmplitudes(20, DiffractionVariant::Disc, nang, 15, 40).last, 19);
    const WindowAmplitudes one = diffractionAmplitudes(20, DiffractionVariant::Disc, 1, 1, 5);
    EXPECT_EQ(one.last, 1);
    EXPECT_EQ(one.S1(1).real(), 200);
}

TEST(Diffraction, PartialWaveSumAgainstItsClosedForm)
{
    // The second variant is exactly the finite sum of N = 117 weighted phasors at x = 96.7,
    // checked against the sum in closed form (Lerch transcendent, mpmath). Its first minimum
    // after the forward peak lies near 2 pi / N, not at the first dark ring of the disc
    // (x sin theta = 3.8317, 2.27 degrees), where the sum is far from 0.
    const double x = 96.7;
    double discZero = 0, phasorZero = 0, minimum = 0, minimumValue = 0;
    int angles = 0;
    ForEachFixtureLine("rays/partial_wave_diffraction.txt", [&](std::istringstream& in, const std::string& line) {
        std::string key;
        in >> key;
        if (key == "terms") {
            int n = 0;
            in >> n;
            EXPECT_EQ(diffractionTermCount(x), n);
        } else if (key == "disc_zero_deg") {
            in >> discZero;
        } else if (key == "phasor_zero_deg") {
            in >> phasorZero;
        } else if (key == "minimum_deg") {
            in >> minimum >> minimumValue;
        } else if (key == "angle") {
            double deg = 0, re = 0, im = 0;
            in >> deg >> re >> im;
            const std::complex<double> expected(re, im);
            const AmplitudePair a = diffractionAmplitude(x, deg * kPi / 180, DiffractionVariant::PartialWaves);
            EXPECT_NEAR(std::abs(a.s1 - expected), 0, 1e-11 * x * x) << line;
            EXPECT_EQ(a.s2, a.s1) << line;
            ++angles;
        }
    });
    EXPECT_EQ(angles, 13);
    auto modulus = [x](double deg) {
        return std::abs(diffractionAmplitude(x, deg * kPi / 180, DiffractionVariant::PartialWaves).s1);
    };
    EXPECT_NEAR(modulus(minimum), minimumValue, 1e-9 * x * x);
    EXPECT_LT(modulus(minimum), modulus(minimum - 0.05));
    EXPECT_LT(modulus(minimum), modulus(minimum + 0.05));
    EXPECT_NEAR(minimum, phasorZero, 0.5);
    EXPECT_GT(modulus(discZero), 3 * minimumValue);
    // The disc itself is dark there.
    EXPECT_NEAR(diffractionAmplitude(x, discZero * kPi / 180, DiffractionVariant::Disc).s1.real(), 0, 1e-9 * x * x);
}
