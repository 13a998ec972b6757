#pragma once
// Starting orders for the backward recurrence of Bessel functions, from an envelope of |J_n(x)|,
// and the modified Bessel functions I_k(z) of a complex argument that use them.

#include <vector>

#include "numeric/complex_arithmetic.h"

// The decimal-logarithm envelope 0.5 log10(6.28 n) - n log10(1.36 x / n) of |J_n(x)| (negated),
// for a real order n > 0.
double envj(double n, double x);

// The real order at which |J_n(x)| has fallen to about 10^-mp.
double StartOrderForMagnitude(double x, double mp);

// A real order from which the backward recurrence gives J_0(x) .. J_n(x) to about mp
// significant digits.
double StartOrderForPrecision(double x, int n, double mp);

// I_0(z) .. I_NM(z) by backward recurrence normalised with exp(z) = I_0 + 2 sum I_k. Returns NM:
// n, or fewer orders when the higher ones lie below the magnitude limit (at least order 1 is
// computed, also for n = 0). values is sized to NM + 1.
int BesselI(int n, double zRe, double zIm, std::vector<ComplexPair>& values);
