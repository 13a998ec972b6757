#pragma once
// The coefficients of one order n of the coated-sphere series, from the windows of that order:
// a_n and b_n of the whole series, and the reflection and transmission coefficients of the two
// interfaces that the Debye terms are made of. The a chain (TM) leads to a_n, the b chain (TE)
// to b_n.

#include <complex>

#include "scattering/layered/coated_functions.h"

namespace layered {

using Complex = std::complex<double>;

// m_f f_n g_(n-1) - m_g f_(n-1) g_n + c f_n g_n of two windows at order n, with the scale of
// both: the one bilinear form every combination of the series is made of.
Scaled Form(const BesselWindow& f, const BesselWindow& g, double mf, double mg, double c);

// a_n and b_n of the whole series: a_n = U / (U + i V), on the circle through 0 and 1.
void PlainCoefficients(const CoatedArguments& a, const CoatedWindows& w, Complex& an, Complex& bn);

// The four combinations J, Y, JY, YJ of one chain at one interface (first letter: the function
// on the inner side, second: on the outer side).
struct Combinations {
    Scaled J, Y, JY, YJ;
};

// How the core-surface combinations of order n are formed: from the windows while n is at most
// 10 m2 x, with the asymptotic forms at m2 x while n is at most 10 m1 x, and with the asymptotic
// forms at both arguments above.
enum class CoreRoute { Direct, Mixed, Asymptotic };
CoreRoute CoreRouteOf(double n, double m1x, double m2x);

// The core-surface combinations of the order of the windows, a chain and b chain.
void CoreCombinations(const CoatedArguments& a, const CoatedWindows& w, Combinations& ca, Combinations& cb);
// The outer-surface combinations.
void OuterCombinations(const CoatedArguments& a, const CoatedWindows& w, Combinations& ca, Combinations& cb);

// Reflection from the outer side, from the inner side, and the product of the transmissions in
// and out of one interface, for the combinations of one chain. zIn and zOut are the arguments
// on the two sides. With `guard`, a combination beyond 1e100 in modulus drops the transmission
// (the order lies so far above the interface's argument that nothing passes it).
struct InterfaceTriple {
    Complex out, in, through;
};
InterfaceTriple Interface(const Combinations& c, double mIn, double mOut, double zIn, double zOut, bool guard);

// The six coefficients of one chain: P, Q, K at the core surface (reflection from the coating,
// reflection from inside the core, in-and-out transmission), X, R, T at the outer surface
// (reflection from the medium, from inside the coating, in-and-out transmission).
struct ChainCoefficients {
    Complex P, Q, K, X, R, T;
};
struct OrderCoefficients {
    ChainCoefficients a, b;
};
// Both chains of the order of the windows. Without a core the coating wave turns about the
// centre untouched: P = Q = 1, K = 0.
OrderCoefficients DebyeCoefficients(const CoatedArguments& a, const CoatedWindows& w);

} // namespace layered
