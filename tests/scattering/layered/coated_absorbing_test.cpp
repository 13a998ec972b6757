/*
 * Tests the sum over an absorbing coated sphere in several independent ways: against tabulated
 * reference values, against the homogeneous Mie series where the layers reduce to one sphere, and
 * against the real-index sum as absorption goes to zero. It also checks the status returned for
 * inputs that cannot be summed, and that real indices still give exactly the recorded numbers. The
 * two fixture files are read line by line, and the start of each line decides its meaning. A line
 * belongs to the last "case" line before it, so the order of lines in those files matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "coated_fixtures.h"
#include "scattering/layered/coated_absorbing.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/mie/mie_series.h"
#include "support/fixture_lines.h"

using namespace layered;
using Complex = std::complex<double>;

namespace {

struct AbsorbingAngle {
    double theta = 0;
    Complex s1, s2;
};

// x and y are the size parameters of the core and of the whole particle. n1 and k1 are the real
// and imaginary index of the core, n2 and k2 those of the coating; a positive k absorbs.
struct AbsorbingCase {
    std::string name;
    double x = 0, y = 0, n1 = 0, k1 = 0, n2 = 0, k2 = 0;
    double qext = 0, qsca = 0, qabs = 0, g = 0;
    std::vector<AbsorbingAngle> angles;
};

// A "case " line opens a new entry, a "q " line fills the efficiencies of the newest one, and any
// other line is an angle with its two amplitudes. Both of the latter use cases.back(), so the file
// must begin with a "case " line.
std::vector<AbsorbingCase> ReadAbsorbingCases()
{
    std::vector<AbsorbingCase> cases;
    ForEachFixtureLine("layered/coated_absorbing.txt", [&](std::istringstream& s, const std::string& line) {
        std::string tag;
        if (line.rfind("case ", 0) == 0) {
            AbsorbingCase c;
            s >> tag >> c.name >> c.x >> c.y >> c.n1 >> c.k1 >> c.n2 >> c.k2;
            cases.push_back(c);
        } else if (line.rfind("q ", 0) == 0) {
            AbsorbingCase& c = cases.back();
            s >> tag >> c.qext >> c.qsca >> c.qabs >> c.g;
        } else {
            AbsorbingAngle a;
            double r1, i1, r2, i2;
            s >> a.theta >> r1 >> i1 >> r2 >> i2;
            a.s1 = {r1, i1};
            a.s2 = {r2, i2};
            cases.back().angles.push_back(a);
        }
    });
    return cases;
}

// One sphere at one angle (every index of a one-index window at that angle).
CoatedSphereInput AtAngle(const AbsorbingCase& c, double theta)
{
    CoatedSphereInput in;
    in.x = c.x;
    in.y = c.y;
    in.m1 = c.n1;
    in.k1 = c.k1;
    in.m2 = c.n2;
    in.k2 = c.k2;
    in.lastIndex = 1;
    // The window holds index 1 alone, so callers read the amplitudes at s1[1] and s2[1].
    in.first = in.last = 1;
    in.fixedAngle = true;
    in.angle = theta;
    return in;
}

// Relative error of an amplitude against the reference; where the reference lies below 1e-12
// of the forward peak, relative to that floor.
double AmplitudeError(Complex got, Complex want, double peak)
{
    // With a peak of 1000 the floor is 1e-9: a reference of 1e-12 missed by 1e-18 counts as 1e-9
    // and passes the 1e-8 limit, where a plain relative error of 1e-6 would fail. The floor also
    // prevents division by zero for a vanishing amplitude, provided the peak is not zero.
    return std::abs(got - want) / std::max(std::abs(want), 1e-12 * peak);
}

} // namespace

class AbsorbingReference : public testing::TestWithParam<AbsorbingCase> {};

TEST_P(AbsorbingReference, EfficienciesAsymmetryAndAmplitudes)
{
    const AbsorbingCase& c = GetParam();
    ASSERT_EQ(c.angles.size(), 5u);
    // The first angle must be forward: it supplies the peak for the error floor, and the
    // efficiencies are compared only in the pass at angle 0.
    ASSERT_EQ(c.angles[0].theta, 0);
    const double peak = std::max(std::abs(c.angles[0].s1), std::abs(c.angles[0].s2));
    for (const AbsorbingAngle& a : c.angles) {
        const CoatedSphereResult r = SumCoatedSphere(AtAngle(c, a.theta));
        ASSERT_EQ(r.status, CoatedStatus::Complete);
        EXPECT_LT(AmplitudeError(r.s1[1], a.s1, peak), 1e-8) << a.theta << " S1 " << r.s1[1] << " " << a.s1;
        EXPECT_LT(AmplitudeError(r.s2[1], a.s2, peak), 1e-8) << a.theta << " S2 " << r.s2[1] << " " << a.s2;
        if (a.theta == 0) {
            EXPECT_NEAR(r.qext, c.qext, 1e-9);
            EXPECT_NEAR(r.qsca, c.qsca, 1e-9);
            EXPECT_NEAR(r.qabs, c.qabs, 1e-9);
            EXPECT_NEAR(r.g, c.g, 1e-9);
        }
    }
}

// The fixture is read while the tests are registered, before any test body runs. Case names become
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, AbsorbingReference, testing::ValuesIn(ReadAbsorbingCases()),
                         [](const auto& info) { return info.param.name; });

// An absorbing coated sphere that is really a homogeneous one, against the homogeneous series.
TEST(AbsorbingCoatedSphere, LimitsThatAreHomogeneousSpheres)
{
    struct Case {
        const char* what;
        double x, y;
        Complex m1, m2;
        double mieX;
        Complex mieM;
    };
    // mieX and mieM describe the equivalent homogeneous sphere. It has the size of the particle,
    // except where the coating matches the medium: there only the core scatters, so mieX is 6
    // while y is 10.
    const Case cases[] = {
        {"core of the coating's index", 6, 10, {1.5, 0.3}, {1.5, 0.3}, 10, {1.5, 0.3}},
        {"no core", 0, 10, {1.7, 2}, {1.33, 0.01}, 10, {1.33, 0.01}},
        {"vanishing core", 1e-8, 10, {1.7, 2}, {1.33, 0.01}, 10, {1.33, 0.01}},
        {"core filling the particle", 10, 10, {1.5, 0.4}, {1.33, 0}, 10, {1.5, 0.4}},
        {"coating of the medium's index", 6, 10, {1.5, 0.4}, {1, 0}, 6, {1.5, 0.4}},
        {"large, one strongly absorbing index", 800, 1000, {1.8, 5}, {1.8, 5}, 1000, {1.8, 5}},
    };
    for (const Case& c : cases) {
        CoatedSphereInput in = CoatedOnGrid(c.x, c.y, c.m1.real(), c.m2.real(), 19);
        // CoatedOnGrid receives only the real parts of the indices, so the absorption is added
        // afterwards.
        in.k1 = c.m1.imag();
        in.k2 = c.m2.imag();
        const CoatedSphereResult got = SumCoatedSphere(in);
        MieSeriesInput mi = FullRangeMieInput(c.mieX, c.mieM, 19);
        mi.termCount = AbsorbingTermCount(c.y, false);
        const MieSeriesResult want = SumMieSeries(mi);
        // Differences are measured against the largest |S1| of all angles, so deep minima of the
        // pattern are not held to a relative accuracy of their own.
        double scale = 0;
        for (const Complex& v : want.s1)
            scale = std::max(scale, std::abs(v));
        for (std::size_t j = 1; j < want.s1.size(); ++j) {
            ASSERT_LT(std::abs(got.s1[j] - want.s1[j]), 1e-10 * scale) << c.what << " " << j;
            ASSERT_LT(std::abs(got.s2[j] - want.s2[j]), 1e-10 * scale) << c.what << " " << j;
        }
        // Efficiencies are per geometric cross-section, y squared for the coated sphere and mieX
        // squared for the Mie one. With y = 10 and mieX = 6 the factor is 100 / 36 = 2.78; in the
        // other cases it is 1. The asymmetry g is a ratio and needs no factor.
        const double area = c.y * c.y / (c.mieX * c.mieX);
        EXPECT_NEAR(got.qext * area, want.qext, 1e-10 * want.qext) << c.what;
        EXPECT_NEAR(got.qsca * area, want.qsca, 1e-10 * want.qext) << c.what;
        EXPECT_NEAR(got.g, want.g, 1e-10) << c.what;
    }
}

// A layer of vanishing absorption joins the real series: no step where k leaves 0.
TEST(AbsorbingCoatedSphere, JoinsTheRealSeriesAsAbsorptionVanishes)
{
    CoatedSphereInput real = CoatedOnGrid(30, 50, 1.5, 1.33, 19);
    const CoatedSphereResult r = SumCoatedSphere(real);
    CoatedSphereInput weak = real;
    weak.k1 = 1e-12;
    const CoatedSphereResult w = SumCoatedSphere(weak);
    double scale = 0;
    for (const Complex& v : r.s1)
        scale = std::max(scale, std::abs(v));
    for (std::size_t j = 1; j < r.s1.size(); ++j)
        EXPECT_LT(std::abs(w.s1[j] - r.s1[j]), 1e-9 * scale) << j;
    EXPECT_NEAR(w.qext, r.qext, 1e-9);
    EXPECT_NEAR(w.qabs, 0, 1e-9);
    // With real indices these hold exactly, not just within a tolerance.
    EXPECT_EQ(r.qabs, 0);
    EXPECT_EQ(r.qsca, r.qext);
}

TEST(AbsorbingCoatedSphere, RefusalsAndDebyeTerms)
{
    // One input is altered step by step, so each check depends on the values left by those before
    // it.
    CoatedSphereInput in = CoatedOnGrid(3, 5, 1.5, 1.33, 19);
    in.k1 = -0.1;
    EXPECT_EQ(SumCoatedSphere(in).status, CoatedStatus::Refused);
    // NaN compares false with everything, so a test for k < 0 alone would let it through.
    in.k1 = NAN;
    EXPECT_EQ(SumCoatedSphere(in).status, CoatedStatus::Refused);
    in.k1 = 0.5;
    in.series = CoatedSeries::Label;
    in.label = "p1";
    EXPECT_EQ(SumCoatedSphere(in).status, CoatedStatus::RealOnly);
    in.series = CoatedSeries::Whole;
    EXPECT_EQ(SumCoatedSphere(in).status, CoatedStatus::Complete);
    // |m| y beyond the term limit.
    in.k2 = 10;
    // |m2| is about 10.09, which makes |m2| y about 302600.
    in.y = 30000;
    in.x = 10000;
    EXPECT_EQ(SumCoatedSphere(in).status, CoatedStatus::TooManyTerms);
}

// Real indices take the series they always took: the results of the version before absorbing
// layers were added, bit for bit (tools/coated_real_bits.cpp).
TEST(AbsorbingCoatedSphere, RealIndicesGiveTheirFormerResultsBitForBit)
{
    CoatedSphereInput in;
    std::vector<Complex> s1, s2;
    double qext = 0, qback = 0, g = 0;
    int cases = 0;
    // Runs the case collected so far. It is called when the next "case " line arrives, and once
    // after the file for the last case; the first call has nothing collected and returns.
    auto check = [&] {
        if (cases == 0)
            return;
        const CoatedSphereResult r = SumCoatedSphere(in);
        EXPECT_EQ(r.qext, qext) << cases;
        EXPECT_EQ(r.qsca, qext) << cases;
        EXPECT_EQ(r.qabs, 0) << cases;
        EXPECT_EQ(r.qback, qback) << cases;
        EXPECT_EQ(r.g, g) << cases;
        for (std::size_t j = 1; j < s1.size(); ++j) {
            ASSERT_EQ(r.s1[j], s1[j]) << cases << " " << j;
            ASSERT_EQ(r.s2[j], s2[j]) << cases << " " << j;
        }
    };
    // strtod also accepts hexadecimal floating-point notation, which can carry every bit of a
    // double.
    auto hex = [](std::istringstream& s) { std::string t; s >> t; return std::strtod(t.c_str(), nullptr); };
    ForEachFixtureLine("layered/coated_real_bits.txt", [&](std::istringstream& s, const std::string& line) {
        std::string tag;
        if (line.rfind("case ", 0) == 0) {
            check();
            ++cases;
            std::string name;
            int recursion = 0, series = 0, convergence = 0;
            s >> tag >> name >> in.x >> in.y >> in.m1 >> in.m2 >> recursion >> series >> convergence;
            in.recursion = static_cast<Recursion>(recursion);
            in.series = static_cast<CoatedSeries>(series);
            in.convergence = convergence == 1;
            // Indices 1 to 37 in steps of 5 span 36 * 5 = 180. The vectors get 38 entries because
            // index 0 is unused.
            in.lastIndex = 37;
            in.first = 1;
            in.last = 37;
            in.angleStep = 5;
            in.paths = {{1, 2, 2, 1}};
            in.label = "p1r1";
            s1.assign(38, Complex(0, 0));
            s2 = s1;
        } else if (line.rfind("q ", 0) == 0) {
            s >> tag;
            qext = hex(s);
            qback = hex(s);
            g = hex(s);
        } else {
            int j = 0;
            s >> j;
            // Each declarator is evaluated before the next, so the four reads keep the file's
            // order; as arguments of one function call their order would be unspecified.
            const double a = hex(s), b = hex(s), c = hex(s), d = hex(s);
            s1[j] = {a, b};
            s2[j] = {c, d};
        }
    });
    check();
    // Without this count an empty or shortened fixture would pass, having compared too little.
    EXPECT_EQ(cases, 8);
}
