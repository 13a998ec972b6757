#include <gtest/gtest.h>

#include <cmath>

#include "coated_fixtures.h"
#include "scattering/layered/coated_coefficients.h"
#include "scattering/layered/coated_terms.h"
#include "numeric/complex_arithmetic.h"

using namespace layered;

namespace {

// The windows moved up to order n.
CoatedWindows WindowsAt(const CoatedArguments& a, int n, Recursion r = Recursion::Downward)
{
    CoatedWindows w(a, r, n + 5);
    while (w.order() < n)
        w.advance();
    return w;
}

void ExpectNear(Complex got, Complex want, double tol, const char* what, int n)
{
    EXPECT_NEAR(got.real(), want.real(), tol) << what << " order " << n;
    EXPECT_NEAR(got.imag(), want.imag(), tol) << what << " order " << n;
}

} // namespace

TEST(CoatedCoefficients, WholeSeriesOfASmallSphereOfOneIndex)
{
    // Core and coating of 1.33, x = 0.5, y = 1: the homogeneous sphere's first coefficients.
    const CoatedArguments a = MakeCoatedArguments(0.5, 1, 1.33, 1.33);
    for (Recursion r : {Recursion::Upward, Recursion::Downward}) {
        Complex an, bn;
        PlainCoefficients(a, WindowsAt(a, 1, r), an, bn);
        ExpectNear(an, {0.015304, -0.122759}, 5e-7, "a", 1);
        ExpectNear(bn, {0.000266, -0.016297}, 5e-7, "b", 1);
    }
}

TEST(CoatedCoefficients, WholeSeriesLiesOnTheCircleThroughZeroAndOne)
{
    const CoatedArguments a = MakeCoatedArguments(3, 5, 1.5, 1.3333);
    CoatedWindows w(a, Recursion::Downward, 13);
    for (int n = 1; n <= 13; ++n) {
        if (n > 1)
            w.advance();
        Complex an, bn;
        PlainCoefficients(a, w, an, bn);
        EXPECT_NEAR(std::abs(an - 0.5), 0.5, 1e-15) << n;
        EXPECT_NEAR(std::abs(bn - 0.5), 0.5, 1e-15) << n;
    }
}

TEST(CoatedCoefficients, InterfaceCoefficientsOfTheReference)
{
    const CoatedDebyeReference ref = ReadCoatedDebyeReference();
    ASSERT_FALSE(ref.orders.empty());
    const CoatedArguments a = MakeCoatedArguments(ref.x, ref.y, ref.m1, ref.m2);
    for (Recursion r : {Recursion::Upward, Recursion::Downward}) {
        CoatedWindows w(a, r, ref.terms);
        for (const CoatedReferenceOrder& o : ref.orders) {
            while (w.order() < o.n)
                w.advance();
            const OrderCoefficients c = DebyeCoefficients(a, w);
            const ChainCoefficients& got = o.chain == 'a' ? c.a : c.b;
            const std::pair<Complex, Complex> pairs[] = {{got.P, o.P}, {got.Q, o.Q}, {got.K, o.K},
                                                         {got.X, o.X}, {got.R, o.R}, {got.T, o.T}};
            const char* names[] = {"P", "Q", "K", "X", "R", "T"};
            for (int i = 0; i < 6; ++i)
                ExpectNear(pairs[i].first, pairs[i].second, 1e-10 * std::max(1.0, std::abs(pairs[i].second)),
                           names[i], o.n);
        }
    }
}

// Per order and chain the Debye series of the two interfaces is the whole series:
// 2 a_n = 1 - X - T Pe / (1 - R Pe), Pe = P + K / (1 - Q); with |P| = |Q| and |X| = |R|.
TEST(CoatedCoefficients, DebyeExpansionOfEachOrderIsTheWholeSeries)
{
    struct Case {
        double x, y, m1, m2;
    };
    for (const Case c : {Case{3, 5, 1.5, 1.3333}, Case{72.5, 96.7, 1.5, 1.3333}, Case{20, 30, 1.2, 1.6}}) {
        const CoatedArguments a = MakeCoatedArguments(c.x, c.y, c.m1, c.m2);
        const int terms = CoatedTermCount(c.y, false);
        CoatedWindows w(a, Recursion::Downward, terms);
        for (int n = 1; n <= terms; ++n) {
            if (n > 1)
                w.advance();
            // Only where the core's combinations come from the windows.
            if (CoreRouteOf(n, a.m1x, a.m2x) != CoreRoute::Direct)
                continue;
            Complex an, bn;
            PlainCoefficients(a, w, an, bn);
            const OrderCoefficients o = DebyeCoefficients(a, w);
            for (const auto& [k, whole] : {std::pair{o.a, an}, std::pair{o.b, bn}}) {
                const Complex pe = k.P + k.K / (1.0 - k.Q);
                const Complex sum = 1.0 - k.X - k.T * pe / (1.0 - k.R * pe);
                ExpectNear(sum / 2.0, whole, 1e-11, "2 a_n", n);
                EXPECT_NEAR(std::abs(k.P), std::abs(k.Q), 1e-12) << n;
                EXPECT_NEAR(std::abs(k.X), std::abs(k.R), 1e-12) << n;
            }
        }
    }
}

TEST(CoatedCoefficients, InterfacesThatAreNoInterfaces)
{
    // A core of the coating's index: nothing reflects at the core and all passes it.
    const CoatedArguments same = MakeCoatedArguments(3, 5, 1.4, 1.4);
    // A coating of the medium's index: nothing reflects at the outer surface.
    const CoatedArguments open = MakeCoatedArguments(3, 5, 1.4, 1.0);
    for (int n : {1, 4, 9}) {
        const OrderCoefficients s = DebyeCoefficients(same, WindowsAt(same, n));
        const OrderCoefficients o = DebyeCoefficients(open, WindowsAt(open, n));
        for (const ChainCoefficients* c : {&s.a, &s.b}) {
            ExpectNear(c->P, 0, 1e-13, "P", n);
            ExpectNear(c->Q, 0, 1e-13, "Q", n);
            ExpectNear(c->K, 1, 1e-13, "K", n);
        }
        for (const ChainCoefficients* c : {&o.a, &o.b}) {
            ExpectNear(c->X, 0, 1e-13, "X", n);
            ExpectNear(c->R, 0, 1e-13, "R", n);
            ExpectNear(c->T, 1, 1e-13, "T", n);
        }
        // The outer surface alone is the homogeneous sphere of the coating:
        // (1 - X - T / (1 - R)) / 2 is its a_n and b_n.
        Complex an, bn;
        PlainCoefficients(same, WindowsAt(same, n), an, bn);
        ExpectNear((1.0 - s.a.X - s.a.T / (1.0 - s.a.R)) / 2.0, an, 1e-12, "a_n", n);
        ExpectNear((1.0 - s.b.X - s.b.T / (1.0 - s.b.R)) / 2.0, bn, 1e-12, "b_n", n);
    }
}

TEST(CoatedCoefficients, WithoutACoreTheWaveTurnsAboutTheCentre)
{
    const CoatedArguments none = MakeCoatedArguments(0, 5, 1.5, 1.3);
    const OrderCoefficients o = DebyeCoefficients(none, WindowsAt(none, 3));
    for (const ChainCoefficients* c : {&o.a, &o.b}) {
        EXPECT_EQ(c->P, Complex(1, 0));
        EXPECT_EQ(c->Q, Complex(1, 0));
        EXPECT_EQ(c->K, Complex(0, 0));
    }
    // A vanishing core tends to the same.
    const CoatedArguments tiny = MakeCoatedArguments(1e-6, 5, 1.5, 1.3);
    const OrderCoefficients t = DebyeCoefficients(tiny, WindowsAt(tiny, 3));
    ExpectNear(t.a.P, 1, 1e-12, "P", 3);
    ExpectNear(t.a.K, 0, 1e-12, "K", 3);
}

TEST(CoatedCoefficients, TheCoreSurfaceGuard)
{
    // Combinations of the b chain of a real order, then one of them raised to and past 1e100.
    const CoatedArguments a = MakeCoatedArguments(3, 5, 1.5, 1.3333);
    CoatedWindows w = WindowsAt(a, 2);
    Combinations ca, cb;
    CoreCombinations(a, w, ca, cb);
    const InterfaceTriple plain = Interface(cb, a.m1, a.m2, a.m1x, a.m2x, true);
    EXPECT_NE(plain.through, Complex(0, 0));

    // All four multiplied by a common factor that brings the largest to exactly 1e100: the
    // reflections stay, and a modulus of exactly 1e100 does not trip the guard.
    Scaled* largest = &cb.J;
    for (Scaled* s : {&cb.J, &cb.Y, &cb.JY, &cb.YJ})
        if (std::fabs(value(*s)) > std::fabs(value(*largest)))
            largest = s;
    const double f = 1e100 / std::fabs(value(*largest));
    Combinations big = cb;
    Scaled* top = &big.J + (largest - &cb.J);
    for (Scaled* s : {&big.J, &big.Y, &big.JY, &big.YJ})
        *s = normalised(value(*s) * f, 0);
    *top = normalised(std::copysign(1e100, value(*largest)), 0);
    const InterfaceTriple kept = Interface(big, a.m1, a.m2, a.m1x, a.m2x, true);
    EXPECT_NE(kept.through, Complex(0, 0));
    ExpectNear(kept.out, plain.out, 1e-13, "P", 2);

    *top = normalised(std::nextafter(value(*top), 2 * value(*top)), 0);
    const InterfaceTriple dropped = Interface(big, a.m1, a.m2, a.m1x, a.m2x, true);
    EXPECT_EQ(dropped.through, Complex(0, 0));
    ExpectNear(dropped.out, plain.out, 1e-13, "P", 2);
    ExpectNear(dropped.in, plain.in, 1e-13, "Q", 2);
    // The outer surface has no guard.
    EXPECT_NE(Interface(big, a.m1, a.m2, a.m1x, a.m2x, false).through, Complex(0, 0));
}

TEST(CoatedCoefficients, HighOrdersOfAThinCoreStayFinite)
{
    // A 0.1 um core in a 10 um sphere at 0.65 um: the orders far above the core's arguments
    // take the asymptotic forms, whose exponentials leave the double range.
    const double k = 6.28318530717958 / 0.65;
    const CoatedArguments a = MakeCoatedArguments(0.1 * k, 10 * k, 1.5, 1.3333);
    const int terms = CoatedTermCount(a.y, false);
    CoatedWindows w(a, Recursion::Downward, terms);
    for (int n = 1; n <= terms; ++n) {
        if (n > 1)
            w.advance();
        const OrderCoefficients o = DebyeCoefficients(a, w);
        for (const ChainCoefficients* c : {&o.a, &o.b})
            for (Complex v : {c->P, c->Q, c->K, c->X, c->R, c->T})
                ASSERT_TRUE(std::isfinite(v.real()) && std::isfinite(v.imag())) << n;
        if (n >= 60) {
            EXPECT_EQ(o.a.K, Complex(0, 0)) << n;
            ExpectNear(o.a.P, 1, 1e-12, "P", n);
        }
    }
}

TEST(CoatedTerms, LabelsWithTheSameReflectionsGiveTheSameTerm)
{
    const CoatedArguments a = MakeCoatedArguments(3, 5, 1.5, 1.3333);
    const OrderCoefficients o = DebyeCoefficients(a, WindowsAt(a, 3));
    for (const ChainCoefficients* c : {&o.a, &o.b}) {
        EXPECT_EQ(*LabelTerm("r2p1", *c), *LabelTerm("r1p1r1", *c));
        EXPECT_EQ(*LabelTerm("r2q1", *c), *LabelTerm("r1q1r1", *c));
        ExpectNear(*LabelTerm("q1r1q1", *c), *LabelTerm("r1q2", *c), 1e-15, "q1r1q1", 3);
        EXPECT_EQ(*LabelTerm("p0r0", *c), c->T);
        EXPECT_FALSE(LabelTerm("P1", *c));
        EXPECT_FALSE(LabelTerm("", *c));
        // Every label is T P^np Q^nq R^nr K^(nr + 1 - np).
        struct Label {
            const char* text;
            int np, nq, nr;
        };
        for (const Label l : {Label{"p1", 1, 0, 0}, Label{"q1", 0, 1, 0}, Label{"r1", 0, 0, 1}, Label{"p1r1", 1, 0, 1},
                              Label{"q1r1", 0, 1, 1}, Label{"q2", 0, 2, 0}, Label{"r2", 0, 0, 2},
                              Label{"p1r1p1", 2, 0, 1}, Label{"p1r1q1", 1, 1, 1}, Label{"q3", 0, 3, 0},
                              Label{"r3", 0, 0, 3}}) {
            const Complex want = c->T * std::pow(c->P, l.np) * std::pow(c->Q, l.nq) * std::pow(c->R, l.nr) *
                                 std::pow(c->K, l.nr + 1 - l.np);
            ExpectNear(*LabelTerm(l.text, *c), want, 1e-14 * std::max(1.0, std::abs(want)), l.text, 3);
            // The path N, A, B of the same reflections has the opposite sign.
            const int n = l.np + l.nq + l.nr;
            ExpectNear(PathTerm(n, 2 * (l.nr + 1), l.nq + l.nr + 1 - l.np, *c), -want,
                       1e-14 * std::max(1.0, std::abs(want)), l.text, 3);
        }
    }
}

TEST(CoatedTerms, PAndQ)
{
    const CoatedArguments a = MakeCoatedArguments(3, 5, 1.5, 1.3333);
    const OrderCoefficients o = DebyeCoefficients(a, WindowsAt(a, 2));
    const ChainCoefficients& c = o.a;
    EXPECT_EQ(*PQTerm(0, 4, c), Complex(1 - c.X.real(), -c.X.imag()));
    ExpectNear(*PQTerm(1, 0, c), *LabelTerm("p1", c), 1e-15, "p1", 2);
    ExpectNear(*PQTerm(2, 0, c), *LabelTerm("p1r1p1", c), 1e-15, "p1r1p1", 2);
    ExpectNear(*PQTerm(3, 1, c), *LabelTerm("r2", c), 1e-15, "r2", 2);
    EXPECT_EQ(*PQTerm(2, 5, c), *PQTerm(2, 1, c));
    ExpectNear(*PQTerm(2, 1, c), *LabelTerm("r1", c), 1e-15, "r1", 2);
    ExpectNear(*PQTerm(1, 1, c), c.T * c.K, 1e-15, "T K", 2);
    EXPECT_FALSE(PQTerm(2, 0.5, c));
    EXPECT_FALSE(PQTerm(2, -1, c));
}

TEST(CoatedTerms, PathsNAB)
{
    const CoatedArguments a = MakeCoatedArguments(3, 5, 1.5, 1.3333);
    const OrderCoefficients o = DebyeCoefficients(a, WindowsAt(a, 2));
    const ChainCoefficients& c = o.b;
    EXPECT_EQ(PathTerm(0, 0, 0, c), Complex(1 - c.X.real(), -c.X.imag()));
    ExpectNear(PathTerm(1, 2, 0, c), -c.T * c.P, 1e-15, "1-2-0", 2);
    ExpectNear(PathTerm(1, 2, 2, c), -c.K * c.T * c.Q, 1e-15, "1-2-2", 2);
    ExpectNear(PathTerm(1, 4, 2, c), -c.K * c.K * c.T * c.R, 1e-15, "1-4-2", 2);
    ExpectNear(PathTerm(2, 4, 3, c), -*LabelTerm("q1r1", c), 1e-15, "2-4-3", 2);
    // A = 0 takes the reciprocal of R; A = 3 half-integer powers on our angle branch.
    auto pw = [](Complex z, double k) {
        double re, im;
        ComplexPower(z.real(), z.imag(), k, re, im);
        return Complex(re, im);
    };
    ExpectNear(PathTerm(1, 0, 2, c), -(c.T / c.R * c.Q * c.Q), 1e-14, "A = 0", 2);
    ExpectNear(PathTerm(1, 3, 2, c), -(pw(c.K, 1.5) * c.T * pw(c.R, 0.5) * pw(c.Q, 0.5)), 1e-14, "A = 3", 2);
}
