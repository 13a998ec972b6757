// Surface waves: the Airy-zero tables and each formulation at one angle against values computed
// with mpmath from the formulas (tests/fixtures/rays/surface_waves.txt, from
// tools/surface_wave_reference.py); the path rules, empty order ranges, the exponential fit's
// orders and the amplitudes a caller already holds; and, beyond the last transmitted ray, the
// agreement of the p = 1 waves with the Debye series' order p = 1 at large x.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "numeric/airy.h"
#include "numeric/constants.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/series_length.h"
#include "scattering/rays/surface_waves.h"

using namespace rays;

namespace {

struct Reference {
    std::map<int, std::pair<double, double>> zeros;
    struct Case {
        SurfaceWaveSettings s;
        std::int32_t nang = 0, j = 0;
        std::complex<double> s1, s2;
    };
    std::map<std::string, Case> cases;
};

const Reference& reference()
{
    static const Reference r = [] {
        Reference out;
        std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/rays/surface_waves.txt");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream l(line);
            std::string kind;
            l >> kind;
            if (kind == "zero") {
                int n = 0;
                double a = 0, d = 0;
                l >> n >> a >> d;
                out.zeros[n] = {a, d};
            } else if (kind == "case") {
                std::string name, form, paths;
                int corr = 0;
                Reference::Case c;
                double r1 = 0, i1 = 0, r2 = 0, i2 = 0;
                l >> name >> form >> c.s.p >> c.s.qMin >> c.s.qMax >> paths >> corr >> c.s.x >> c.s.m >>
                    c.s.wavelength >> c.nang >> c.j >> r1 >> i1 >> r2 >> i2;
                c.s.form = form == "khare"  ? SurfaceWaveForm::Khare
                           : form == "lock" ? SurfaceWaveForm::Lock
                           : form == "nussenzveig" ? SurfaceWaveForm::Nussenzveig
                                                   : SurfaceWaveForm::Exponential;
                c.s.paths = paths == "short" ? SurfacePaths::Short
                            : paths == "long" ? SurfacePaths::Long
                                              : SurfacePaths::Both;
                c.s.phaseCorrection = corr != 0;
                c.s.radius = c.s.x * c.s.wavelength / (2 * kPi);
                c.s1 = {r1, i1};
                c.s2 = {r2, i2};
                out.cases[name] = c;
            }
        }
        return out;
    }();
    return r;
}

SurfaceWaveSettings water(double x = 100, std::int32_t p = 1)
{
    SurfaceWaveSettings s;
    s.x = x;
    s.m = 1.333;
    s.wavelength = 0.65;
    s.radius = x * 0.65 / (2 * kPi);
    s.p = p;
    return s;
}

WindowAmplitudes computed(const SurfaceWaveSettings& s, std::int32_t nang = 91, std::int32_t first = 1,
                          std::int32_t last = 181)
{
    WindowAmplitudes w(nang, first, last);
    addSurfaceWaves(s, w);
    return w;
}

double degreesOf(std::int32_t j, std::int32_t nang) { return (j - 1) * 90.0 / (nang - 1); }

bool zeroAt(WindowAmplitudes& w, std::int32_t j) { return w.S1(j) == 0.0 && w.S2(j) == 0.0; }

} // namespace

TEST(SurfaceWaves, AiryZeroTables)
{
    // The first rows as published, and every row against mpmath's zeros of Ai and Ai' there.
    EXPECT_EQ(kAiryZeroTable[1], 2.33810741046);
    EXPECT_EQ(kAiryDerivativeTable[1], 0.701210822721);
    EXPECT_EQ(kAiryZeroTable[2], 4.08794944413);
    EXPECT_EQ(kAiryDerivativeTable[2], -0.803111369655);
    const auto& zeros = reference().zeros;
    ASSERT_EQ(zeros.size(), 25u);
    for (const auto& [n, z] : zeros) {
        const auto k = static_cast<std::size_t>(n);
        EXPECT_NEAR(kAiryZeroTable[k], z.first, 6e-12 * z.first) << n;
        EXPECT_NEAR(kAiryDerivativeTable[k], z.second, 6e-12 * std::abs(z.second)) << n;
        EXPECT_EQ(kAiryDerivativeTable[k] > 0, n % 2 == 1) << n;
        // Our own Airy function agrees: Ai vanishes there, Ai' is the tabled value.
        double ai = 0, aip = 0;
        AiryCalc(-kAiryZeroTable[k], ai, aip);
        EXPECT_NEAR(ai, 0, 6e-12 * z.first * std::abs(z.second)) << n;  // 12 figures of the zero
        EXPECT_NEAR(aip, kAiryDerivativeTable[k], 1e-11) << n;
    }
}

TEST(SurfaceWaves, EachFormulationAtOneAngle)
{
    ASSERT_EQ(reference().cases.size(), 10u);
    for (const auto& [name, c] : reference().cases) {
        WindowAmplitudes w(c.nang, c.j, c.j);
        addSurfaceWaves(c.s, w);
        const double scale = std::max(std::abs(c.s1), std::abs(c.s2));
        ASSERT_GT(scale, 0) << name;
        EXPECT_NEAR(w.S1(c.j).real(), c.s1.real(), 1e-9 * scale) << name;
        EXPECT_NEAR(w.S1(c.j).imag(), c.s1.imag(), 1e-9 * scale) << name;
        EXPECT_NEAR(w.S2(c.j).real(), c.s2.real(), 1e-9 * scale) << name;
        EXPECT_NEAR(w.S2(c.j).imag(), c.s2.imag(), 1e-9 * scale) << name;
    }
}

TEST(SurfaceWaves, ChordAngle)
{
    // Water: the critical angle 48.61 degrees, Psi = 82.79 degrees for p = 1.
    EXPECT_NEAR(chordAngle(1.333, 1) * 180 / kPi, 82.79, 0.005);
    // Three crossings at m = 3 turn the wave by more than a whole turn: reduced by 2 pi.
    const double psi = 3 * (kPi - 2 * std::asin(1.0 / 3));
    EXPECT_NEAR(chordAngle(3, 3), psi - 2 * kPi, 1e-12);
    // Between pi and 2 pi it stays.
    EXPECT_NEAR(chordAngle(3, 2), 2 * (kPi - 2 * std::asin(1.0 / 3)), 1e-12);
    EXPECT_EQ(chordAngle(1.333, 0), 0);
}

TEST(SurfaceWaves, ShortPathOnlyBeyondTheChordAngle)
{
    for (const SurfaceWaveForm form : {SurfaceWaveForm::Khare, SurfaceWaveForm::Lock, SurfaceWaveForm::Nussenzveig}) {
        SurfaceWaveSettings s = water();
        s.form = form;
        s.paths = SurfacePaths::Short;
        WindowAmplitudes w = computed(s);
        for (std::int32_t j = 2; j <= 180; ++j)
            EXPECT_EQ(zeroAt(w, j), degreesOf(j, 91) < 82.79) << static_cast<int>(form) << " " << j;
    }
}

TEST(SurfaceWaves, ArcsBelowZeroAddNothing)
{
    // m = 3, p = 2: Psi = 282.2 degrees. The short path never arrives; the long one only while
    // 360 - theta - Psi >= 0, below 77.8 degrees.
    SurfaceWaveSettings s = water(50, 2);
    s.m = 3;
    s.form = SurfaceWaveForm::Lock;
    WindowAmplitudes both = computed(s);
    s.paths = SurfacePaths::Long;
    WindowAmplitudes longOnly = computed(s);
    const double limit = 360 - chordAngle(3, 2) * 180 / kPi;
    for (std::int32_t j = 2; j <= 180; ++j) {
        EXPECT_EQ(zeroAt(both, j), degreesOf(j, 91) > limit) << j;
        EXPECT_EQ(both.S1(j), longOnly.S1(j)) << j;
    }
}

TEST(SurfaceWaves, BothPathsAreTheSumOfEach)
{
    for (const SurfaceWaveForm form : {SurfaceWaveForm::Khare, SurfaceWaveForm::Lock, SurfaceWaveForm::Nussenzveig,
                                       SurfaceWaveForm::Exponential}) {
        SurfaceWaveSettings s = water();
        s.form = form;
        WindowAmplitudes both = computed(s);
        s.paths = SurfacePaths::Short;
        WindowAmplitudes near = computed(s);
        s.paths = SurfacePaths::Long;
        WindowAmplitudes far = computed(s);
        for (std::int32_t j = 2; j <= 180; j += 7) {
            const auto sum = near.S2(j) + far.S2(j);
            EXPECT_NEAR(std::abs(both.S2(j) - sum), 0, 1e-12 * std::abs(sum) + 1e-300) << static_cast<int>(form);
        }
    }
}

TEST(SurfaceWaves, EmptyOrderRangeAddsNothing)
{
    for (const SurfaceWaveForm form : {SurfaceWaveForm::Khare, SurfaceWaveForm::Lock, SurfaceWaveForm::Nussenzveig}) {
        SurfaceWaveSettings s = water();
        s.form = form;
        s.qMin = 5;
        s.qMax = 4;
        s.phaseCorrection = form == SurfaceWaveForm::Khare;
        WindowAmplitudes w = computed(s);
        for (std::int32_t j = 1; j <= 181; ++j)
            ASSERT_TRUE(zeroAt(w, j)) << static_cast<int>(form) << " " << j;
    }
    // The exponential fit does not use the orders.
    SurfaceWaveSettings s = water();
    s.form = SurfaceWaveForm::Exponential;
    const WindowAmplitudes all = computed(s);
    s.qMin = 5;
    s.qMax = 4;
    const WindowAmplitudes none = computed(s);
    EXPECT_NE(all.S2(120), 0.0);
    EXPECT_EQ(all.S2(120), none.S2(120));
}

TEST(SurfaceWaves, ExponentialOnlyForOneAndTwoCrossings)
{
    for (std::int32_t p : {0, 1, 2, 3, 5}) {
        SurfaceWaveSettings s = water(100, p);
        s.form = SurfaceWaveForm::Exponential;
        WindowAmplitudes w = computed(s);
        EXPECT_EQ(zeroAt(w, 120), p != 1 && p != 2) << p;
    }
}

TEST(SurfaceWaves, KhareNeedsACrossingLockDoesNot)
{
    // Without a chord Khare's polarisation sums are empty; Lock's and Nussenzveig's waves then
    // creep over the whole path angle, and the 0-degree short path (sin 0 = 0) adds nothing.
    SurfaceWaveSettings s = water(100, 0);
    WindowAmplitudes khare = computed(s);
    for (std::int32_t j = 1; j <= 181; ++j)
        ASSERT_TRUE(zeroAt(khare, j)) << j;
    for (const SurfaceWaveForm form : {SurfaceWaveForm::Lock, SurfaceWaveForm::Nussenzveig}) {
        s.form = form;
        WindowAmplitudes w = computed(s);
        EXPECT_TRUE(std::isfinite(std::abs(w.S1(1))) && std::isfinite(std::abs(w.S2(1))));
        EXPECT_FALSE(zeroAt(w, 30));
    }
}

TEST(SurfaceWaves, RefractiveIndexAtMostOneAddsNothing)
{
    for (const double m : {1.0, 0.9}) {
        for (const SurfaceWaveForm form : {SurfaceWaveForm::Khare, SurfaceWaveForm::Lock, SurfaceWaveForm::Nussenzveig,
                                           SurfaceWaveForm::Exponential}) {
            SurfaceWaveSettings s = water();
            s.m = m;
            s.form = form;
            WindowAmplitudes w = computed(s);
            for (std::int32_t j = 1; j <= 181; ++j)
                ASSERT_TRUE(zeroAt(w, j)) << m << " " << static_cast<int>(form) << " " << j;
        }
    }
}

TEST(SurfaceWaves, AddedToWhatTheWindowHolds)
{
    // A central beam's amplitudes stay and the waves are added to them once.
    for (const SurfaceWaveForm form : {SurfaceWaveForm::Khare, SurfaceWaveForm::Lock, SurfaceWaveForm::Nussenzveig,
                                       SurfaceWaveForm::Exponential}) {
        SurfaceWaveSettings s = water();
        s.form = form;
        const WindowAmplitudes alone = computed(s, 91, 100, 140);
        WindowAmplitudes w(91, 100, 140);
        for (std::int32_t j = 100; j <= 140; ++j) {
            w.S1(j) = {3, -1};
            w.S2(j) = {-2, 5};
        }
        addSurfaceWaves(s, w);
        for (std::int32_t j = 100; j <= 140; ++j) {
            EXPECT_EQ(w.S1(j), std::complex<double>(3, -1) + alone.S1(j)) << j;
            EXPECT_EQ(w.S2(j), std::complex<double>(-2, 5) + alone.S2(j)) << j;
        }
    }
}

TEST(SurfaceWaves, PhaseCorrectionKeepsKharesMagnitudesAndActsOnKhareOnly)
{
    SurfaceWaveSettings s = water();
    s.paths = SurfacePaths::Long;
    const WindowAmplitudes plain = computed(s);
    s.phaseCorrection = true;
    const WindowAmplitudes corrected = computed(s);
    for (std::int32_t j = 2; j <= 180; j += 11) {
        EXPECT_NEAR(std::abs(corrected.S1(j)), std::abs(plain.S1(j)), 1e-12 * std::abs(plain.S1(j)));
        // One phase for both polarisations.
        EXPECT_NEAR(std::arg(corrected.S1(j) * std::conj(corrected.S2(j))), 0, 1e-12);
    }
    for (const SurfaceWaveForm form : {SurfaceWaveForm::Lock, SurfaceWaveForm::Nussenzveig}) {
        s.form = form;
        s.phaseCorrection = false;
        const WindowAmplitudes without = computed(s);
        s.phaseCorrection = true;
        const WindowAmplitudes with = computed(s);
        for (std::int32_t j = 1; j <= 181; ++j)
            ASSERT_EQ(without.S1(j), with.S1(j)) << static_cast<int>(form) << " " << j;
    }
}

TEST(SurfaceWaves, OrdersOutsideTheTablesAreLeftOut)
{
    SurfaceWaveSettings s = water();
    s.form = SurfaceWaveForm::Lock;
    s.qMin = 1;
    s.qMax = 25;
    const WindowAmplitudes inside = computed(s);
    s.qMin = -3;
    s.qMax = 40;
    const WindowAmplitudes beyond = computed(s);
    EXPECT_EQ(inside.S1(120), beyond.S1(120));
}

TEST(SurfaceWaves, FollowTheDebyeSeriesBeyondTheLastTransmittedRay)
{
    // x = 1000, water: beyond 82.79 degrees no ray of order 1 arrives and the Debye series'
    // p = 1 light there is the surface wave's. Khare's intensity, both paths, stays within 40
    // percent of it from 85 to 110 degrees (compared as means over each degree, as the two
    // differ in the fine interference of the paths).
    const double x = 1000;
    const std::int32_t nang = 901;  // 0.1 degree
    const std::complex<double> m(1.333, 0);
    const auto len = DebyeSeriesLength(x, std::abs(m * x), false);
    const DebyeSeriesResult d = SumDebyeSeries(FullRangeDebyeInput(x, m, nang, len.termCount, 1));
    SurfaceWaveSettings s = water(x, 1);
    const WindowAmplitudes w = computed(s, nang, 1, 2 * nang - 1);
    for (int degree = 85; degree < 110; ++degree) {
        double debye = 0, khare = 0;
        for (std::int32_t j = degree * 10 + 1; j <= degree * 10 + 10; ++j) {
            const auto k = static_cast<std::size_t>(j);
            debye += std::norm(d.s1[k]) + std::norm(d.s2[k]);
            khare += std::norm(w.S1(j)) + std::norm(w.S2(j));
        }
        EXPECT_NEAR(khare / debye, 1, 0.4) << degree;
    }
}
