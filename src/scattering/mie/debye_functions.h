#pragma once
// The pieces of the Debye series that do not depend on how the light arrives: the
// Riccati-Bessel functions of x and of m x, the reflection and transmission coefficients of
// the sphere's surface for every partial wave, and from them the coefficients of one ray
// order. The plane-wave series (debye_series.h) and the series for shaped beams both sum
// these.
//
// The functions of the complex argument m x are kept divided by a power of ten (scaleFactor)
// so that an absorbing sphere does not overflow them; the transmission coefficients carry the
// factor back.

#include <complex>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scattering/mie/term_hook.h"

// Per partial-wave order n = 0 .. top.
struct DebyeFunctions {
    std::vector<double> jnx, ynx, psix;
    std::vector<std::complex<double>> zeta1x, dzeta1x, zeta2x, dzeta2x;
    // Divided by scaleFactor.
    std::vector<std::complex<double>> jnnx, ynnx, psinx, zeta1nx, dzeta1nx, zeta2nx, dzeta2nx;

    std::int16_t scaleExponent = 0;
    double scaleFactor = 1;
    std::complex<double> inverseMxSquared;
    std::complex<double> lentzResult; // the last j_n(m x) formed from the ratios, unscaled
};

// Per partial-wave order n = 0 .. top: the "m" set enters b_n, the "e" set a_n.
struct DebyeSurfaceCoefficients {
    std::vector<std::complex<double>> r11m, r11e, r22m, r22e, t12m, t12e, t21m, t21e;
};

// x Im m beyond 700: sin and cos of m x leave the double range, and the series refuse.
bool MxBeyondDoubleRange(std::complex<double> mx);

// v holds the zero of T for every index 0 .. top (a term or an angle of the series).
template <typename T>
void SizeToTerm(std::vector<T>& v, std::int32_t top)
{
    v.assign(static_cast<std::size_t>(top) + 1, T{});
}

// Sizes every array of f (or s) to the orders 0 .. top, zero-filled.
void SizeDebyeFunctions(DebyeFunctions& f, std::int32_t top);
void SizeSurfaceCoefficients(DebyeSurfaceCoefficients& s, std::int32_t top);

// The functions of x for n = 0 .. top (arrays sized by the caller), by upward recurrence.
void DebyeFunctionsOfX(double x, std::int32_t top, DebyeFunctions& f);

// The functions of m x for n = 0 .. top (arrays sized by the caller). A real m of 1 or more
// takes real upward recurrences without scaling; an absorbing sphere or m below 1 the scaled
// complex form, with j_n from the ratios j_n / j_(n-1) of the downward recurrence (or by the
// upward recurrence when `recursion`) and y_n from the Wronskian. The hook runs after each
// order n >= 2 of the complex form; returns false when it stopped there. The caller refuses
// MxBeyondDoubleRange first.
bool DebyeFunctionsOfMx(double x, std::complex<double> m, std::int32_t top, bool recursion,
                        const TermHook& hook, DebyeFunctions& f);

// The surface coefficients for n = 0 .. top (arrays sized by the caller).
void DebyeSurface(double x, std::complex<double> m, std::int32_t top, const DebyeFunctions& f,
                  DebyeSurfaceCoefficients& s);

// A partial wave whose coefficient in a ray order exceeds in modulus 1, the most a whole sphere's
// a_n or b_n reaches: its internal reflection |R11| is above 1 (near the edge of an absorbing
// sphere), so its orders grow as |R11|^(p - 1) and the split of the wave into orders has no sum.
struct OrderPastTheSphere {
    std::int32_t p = 0, n = 0;
    double reflection = 0;   // |R11|
    double coefficient = 0;  // |a_n^(p)| or |b_n^(p)| = |T21 T12| |R11|^(p - 1) / 2
    friend bool operator==(const OrderPastTheSphere&, const OrderPastTheSphere&) = default;
};

// Of the partial waves first .. last in the order p (the highest order summed: where |R11| > 1 the
// highest is the largest), the one whose coefficient is largest, where it passes 1; nothing else.
std::optional<OrderPastTheSphere> orderPastTheSphere(const DebyeSurfaceCoefficients& s, std::int32_t first,
                                                     std::int32_t last, std::int32_t p);

// The warning that goes with it, under the title kOrderPastTheSphereTitle, its lines separated by
// `lineBreak`: the window's message box breaks them with CR, the terminal and Python, which show it
// on one line, with a space.
inline constexpr const char* kOrderPastTheSphereTitle = "Debye series";
std::string orderPastTheSphereText(const OrderPastTheSphere& o, const std::string& lineBreak = "\r");

// -2 times the contributions of ray order p to a_n and b_n, for n = 0 .. top:
// p = 0: R22 - 1; p >= 1: T21 T12 R11^(p-1). Summed over all p they give -2 a_n and -2 b_n.
void RayOrderCoefficients(std::int32_t p, std::int32_t top, const DebyeSurfaceCoefficients& s,
                          std::complex<double>* an2, std::complex<double>* bn2);
