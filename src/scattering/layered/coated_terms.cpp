/*
 * Evaluates one Debye term of one order as a product of powers of a chain's coefficients. Three
 * entry points pick the term, by name, by p and q, or by N, A and B, and share two wrappers for
 * products and powers. The functions here keep no state between calls.
 */
#include "scattering/layered/coated_terms.h"

#include "numeric/complex_arithmetic.h"

namespace layered {

namespace {

Complex mul(Complex a, Complex b)
{
    double re, im;
    ComplexMultiply(a.real(), a.imag(), b.real(), b.imag(), re, im);
    return {re, im};
}

Complex pw(Complex a, double k)
{
    double re, im;
    ComplexPower(a.real(), a.imag(), k, re, im);
    return {re, im};
}

} // namespace

std::optional<Complex> LabelTerm(std::string_view label, const ChainCoefficients& c)
{
    const Complex P = c.P, Q = c.Q, K = c.K, R = c.R, T = c.T;
    if (label == "p1")
        return mul(T, P);
    if (label == "p0r0")
        return T;
    if (label == "q1")
        return mul(mul(T, Q), K);
    if (label == "r1")
        return mul(mul(T, R), pw(K, 2));
    if (label == "p1r1")
        return mul(mul(mul(T, P), R), K);
    if (label == "q1r1")
        return mul(mul(mul(mul(T, Q), R), K), K);
    if (label == "q2")
        return mul(mul(T, pw(Q, 2)), K);
    if (label == "r2")
        return mul(T, mul(pw(R, 2), pw(K, 3)));
    if (label == "p1r1p1")
        return mul(mul(mul(T, P), P), R);
    if (label == "p1r1q1")
        return mul(mul(mul(mul(T, P), Q), K), R);
    if (label == "q1r1q1")
        return mul(mul(T, mul(pw(Q, 2), pw(K, 2))), R);
    if (label == "r1p1r1")
        return mul(mul(mul(T, pw(K, 2)), pw(R, 2)), P);
    if (label == "r1q1r1")
        return mul(Q, mul(mul(T, pw(K, 3)), pw(R, 2)));
    // Same factors as q1r1q1, T Q^2 R K^2, but grouped differently, so the last digits may differ.
    if (label == "r1q2")
        return mul(R, mul(mul(T, pw(K, 2)), pw(Q, 2)));
    if (label == "r2p1")
        return mul(P, mul(mul(T, pw(K, 2)), pw(R, 2)));
    if (label == "r2q1")
        return mul(Q, mul(mul(T, pw(K, 3)), pw(R, 2)));
    if (label == "q3")
        return mul(mul(T, K), pw(Q, 3));
    if (label == "r3")
        return mul(mul(T, pw(K, 4)), pw(R, 3));
    return std::nullopt;
}

std::optional<Complex> PQTerm(double p, double q, const ChainCoefficients& c)
{
    // Tested first, so p = 0 gives this term whatever q is.
    if (p == 0)
        return Complex(1 - c.X.real(), -c.X.imag());
    if (q == 0)
        return mul(c.T, mul(pw(c.P, p), pw(c.R, p - 1)));
    // q only selects this branch: p = 3 gives T K^3 R^2 for q = 1 and q = 2 alike.
    if (q >= 1)
        return mul(c.T, mul(pw(c.K, p), pw(c.R, p - 1)));
    return std::nullopt;
}

Complex PathTerm(double n, double a, double b, const ChainCoefficients& c)
{
    // The general form would give e1 = -1/2 and e2 = -1 here; this term also keeps its plus sign.
    if (n == 0 && a == 0 && b == 0)
        return {1 - c.X.real(), -c.X.imag()};
    // For example N = 1, A = 2, B = 0 gives exponents 0, 0, 0, 1, so the result is -(T P), label
    // p1 negated.
    const double e1 = (a + b - n - 1) / 2, e2 = (a - 2) / 2, e3 = (n + 1 - a + b) / 2, e4 = (n + 1 - b) / 2;
    Complex u = pw(c.K, e1);
    u = mul(u, c.T);
    u = mul(u, pw(c.R, e2));
    u = mul(u, pw(c.Q, e3));
    u = mul(u, pw(c.P, e4));
    return -u;
}

} // namespace layered
