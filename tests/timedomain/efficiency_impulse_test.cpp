// The responses in time of the efficiencies: the turn that puts time zero in the middle,
// absorption as extinction minus scattering, moduli (never squared), and the responses of
// smooth spectra against the direct inverse sum at 40 digits (tools/make_timedomain_fixtures.py).
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <string>
#include <vector>

#include "timedomain/efficiency_impulse.h"
#include "timedomain/fourier_transform.h"

using namespace timedomain;

namespace {

using Floats = std::vector<float>;

// Runs efficiencyResponses on single-precision spectra read from fixture files and checks the
// values, their layout, their scaling and the refusals. The fixture function fills a Spectra with
// the inputs and the expected moduli, and the responses function passes the four inputs on and
// unwraps the optional result. Extinction and scattering hold n elements but absorption holds n +
// 1, the last repeating the first, so the loops over them end differently.
struct Spectra {
    std::int32_t n = 0;
    Floats extRe, extIm, scaRe, scaIm;
    std::vector<double> ext, sca, abs;  // expected moduli, t = 0 .. n
};

// Reads leading lines that start with '#', then the length n, n rows of four spectrum values and n
// + 1 rows of three moduli. The order of the reads is the file's format.
Spectra fixture(int n)
{
    Spectra s;
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/timedomain/efficiency_impulse_" + std::to_string(n) + ".txt");
    std::string line;
    while (in.peek() == '#')
        std::getline(in, line);
    in >> s.n;
    for (int k = 0; k < s.n; ++k) {
        double a, b, c, d;
        in >> a >> b >> c >> d;
        // The inputs are narrowed to float because the function under test takes floats; the
        // expected moduli stay in double.
        s.extRe.push_back(static_cast<float>(a));
        s.extIm.push_back(static_cast<float>(b));
        s.scaRe.push_back(static_cast<float>(c));
        s.scaIm.push_back(static_cast<float>(d));
    }
    for (int t = 0; t <= s.n; ++t) {
        double a, b, c;
        in >> a >> b >> c;
        s.ext.push_back(a);
        s.sca.push_back(b);
        s.abs.push_back(c);
    }
    // A failed read leaves the stream failed, so this one check after the last read covers the
    // whole file. It is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(in) << "fixture of " << n << " samples";
    return s;
}

EfficiencyResponses responses(const Spectra& s)
{
    const auto r = efficiencyResponses(s.n, s.extRe, s.extIm, s.scaRe, s.scaIm);
    EXPECT_TRUE(r.has_value());
    // An empty optional becomes an empty result, so the failure is reported above without reading
    // a value that is not there.
    return r.value_or(EfficiencyResponses{});
}

TEST(EfficiencyResponses, MatchTheDirectInverseSum)
{
    for (const int n : {8, 64}) {
        const Spectra s = fixture(n);
        ASSERT_EQ(s.n, n);
        const EfficiencyResponses r = responses(s);
        // The sizes are asserted before the loops index the arrays.
        ASSERT_EQ(r.extinction.size(), static_cast<std::size_t>(n));
        ASSERT_EQ(r.scattering.size(), static_cast<std::size_t>(n));
        ASSERT_EQ(r.absorption.size(), static_cast<std::size_t>(n + 1));
        for (int t = 0; t < n; ++t) {
            // The absolute 1e-14 keeps the tolerance from shrinking to nothing where the expected
            // modulus is close to 0.
            EXPECT_NEAR(r.extinction[t], s.ext[t], 1e-14 + 1e-12 * s.ext[t]) << n << " t " << t;
            EXPECT_NEAR(r.scattering[t], s.sca[t], 1e-14 + 1e-12 * s.sca[t]) << n << " t " << t;
        }
        for (int t = 0; t <= n; ++t)
            EXPECT_NEAR(r.absorption[t], s.abs[t], 1e-14 + 1e-12 * s.abs[t]) << n << " t " << t;
    }
}

TEST(EfficiencyResponses, TimeZeroLandsInTheMiddle)
{
    const Spectra s = fixture(8);
    const EfficiencyResponses r = responses(s);
    EXPECT_EQ(r.halfLength, 4);
    std::vector<double> re(8), im(8);
    // The inverse transform of the same floats, before the turn: response element t is raw element
    // (t + 4) mod 8, so 0 comes from 4 and 4 from 0. The comparisons are exact because both sides
    // start from the same input.
    ASSERT_TRUE(fourierTransform<float>(8, s.extRe, s.extIm, re, im, true));
    EXPECT_EQ(r.extinction[0], std::hypot(re[4], im[4]));
    EXPECT_EQ(r.extinction[4], std::hypot(re[0], im[0]));
    EXPECT_EQ(r.absorption[8], r.absorption[0]);
    // Element N / 2 is the modulus of the spectrum's mean.
    std::complex<long double> mean = 0;
    // At time zero every twiddle is 1, so the inverse sum is just the sum of the samples divided
    // by 8.
    for (int k = 0; k < 8; ++k)
        mean += std::complex<long double>(s.extRe[k], s.extIm[k]);
    EXPECT_NEAR(r.extinction[4], static_cast<double>(std::abs(mean / 8.0L)), 1e-15);
}

TEST(EfficiencyResponses, NoAbsorptionWhenScatteringIsAllTheExtinction)
{
    Spectra s = fixture(64);
    // Equal inputs cancel exactly, so absorption can be compared with 0 without a tolerance.
    s.scaRe = s.extRe;
    s.scaIm = s.extIm;
    const EfficiencyResponses r = responses(s);
    for (const double a : r.absorption)
        EXPECT_EQ(a, 0);
    EXPECT_EQ(r.scattering, r.extinction);
}

TEST(EfficiencyResponses, ADoubledSpectrumDoublesTheResponses)
{
    const Spectra s = fixture(64);
    Spectra twice = s;
    // Doubling a float is exact here, and a modulus then doubles too; a squared modulus would grow
    // by 4.
    for (auto* v : {&twice.extRe, &twice.extIm, &twice.scaRe, &twice.scaIm})
        for (float& x : *v)
            x *= 2;
    const EfficiencyResponses a = responses(s), b = responses(twice);
    for (std::size_t t = 0; t < a.extinction.size(); ++t) {
        EXPECT_DOUBLE_EQ(b.extinction[t], 2 * a.extinction[t]) << t;
        EXPECT_DOUBLE_EQ(b.scattering[t], 2 * a.scattering[t]) << t;
    }
    for (std::size_t t = 0; t < a.absorption.size(); ++t)
        EXPECT_DOUBLE_EQ(b.absorption[t], 2 * a.absorption[t]) << t;
}

TEST(EfficiencyResponses, RefusedForALengthThatIsNoPowerOfTwoOrShortSpectra)
{
    // The arrays of six match the length 6, so only the length can cause that refusal. With length
    // 8 only the third array is short, and the last call shows that full arrays pass.
    const Floats six(6, 1.0f), eight(8, 1.0f), four(4, 1.0f);
    EXPECT_FALSE(efficiencyResponses(6, six, six, six, six).has_value());
    EXPECT_FALSE(efficiencyResponses(8, eight, eight, four, eight).has_value());
    EXPECT_TRUE(efficiencyResponses(8, eight, eight, eight, eight).has_value());
}

} // namespace
