#pragma once
// The Debye terms of one order of the coated sphere, from the six coefficients of a chain
// (coated_coefficients.h). Each function gives twice the term's share of a_n (a chain) or
// b_n (b chain); it is applied to each chain with that chain's coefficients. Powers go through
// ComplexPower (a half-integer exponent takes its angle branch), products through
// ComplexMultiply, in the groupings given.

#include <optional>
#include <string_view>

#include "scattering/layered/coated_coefficients.h"

namespace layered {

// The term of a ray path named by its reflections ("p1r1": off the core, inside the coating,
// through the core), one of the 18 names of the path list; any other text (a capital letter
// included) names no term. A path with n_p, n_q, n_r reflections gives
// T P^n_p Q^n_q R^n_r K^(n_r + 1 - n_p); "p0r0" is T alone.
std::optional<Complex> LabelTerm(std::string_view label, const ChainCoefficients& c);

// The term of p and q: p = 0 gives 1 - X; q = 0 gives T P^p R^(p - 1) (reflections off the
// core); q of 1 or more T K^p R^(p - 1) (passages through it); other q no term.
std::optional<Complex> PQTerm(double p, double q, const ChainCoefficients& c);

// The term of the path N, A, B: 1 - X for 0, 0, 0, else
// -(K^e1 T R^e2 Q^e3 P^e4), e1 = (A + B - N - 1)/2, e2 = (A - 2)/2, e3 = (N + 1 - A + B)/2,
// e4 = (N + 1 - B)/2: the label terms with the opposite sign.
Complex PathTerm(double n, double a, double b, const ChainCoefficients& c);

} // namespace layered
