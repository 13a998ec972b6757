#pragma once
// The functions of the coated-sphere series: the term count, the spherical Bessel functions
// of the four arguments m1 x, m2 x, y and m2 y order by order, and the asymptotic Riccati
// functions of orders far above their argument.
//
// x is the size parameter of the core, y that of the whole particle; m1 and m2 are the real
// indices of core and coating relative to the medium.

#include <cstdint>
#include <vector>

#include "scattering/layered/scaled.h"

namespace layered {

// How the j_n of the two core-surface arguments are formed: upwards from sin z / z (first
// variant), or downwards from far above the last order (second variant). Automatic chooses
// one of the two for the sphere (AutomaticRecursion).
enum class Recursion : std::int16_t { Automatic = 0, Upward = 1, Downward = 2 };

// Orders summed: Int(y + 4.315 y^0.3333 + 1.5); the convergence graph sums 1.2 times as many
// (rounded half to even). y = 1, 10, 100 give 6, 20, 121.
std::int32_t CoatedTermCount(double y, bool convergence);

// Arguments below this are taken as no size at all: a core (or particle) of 1e-100
// wavelengths changes no coefficient by a representable amount.
inline constexpr double kNoSize = 1e-100;

struct CoatedArguments {
    double x = 0, y = 0, m1 = 1, m2 = 1;
    double m1x = 0, m2x = 0, m2y = 0;
    bool core = false; // the core has a size (m1 x and m2 x above kNoSize)
};

// The arguments of a core of size parameter x (0 or less: no core) in a particle of size
// parameter y; a core larger than the particle fills it (x = y).
CoatedArguments MakeCoatedArguments(double x, double y, double m1, double m2);

// The recursion Automatic stands for: upward only when both m1 x and m2 x reach the orders
// summed. The upward recursion from sin z / z loses a digit or more at every order above z, so
// a core argument below the term count gives amplitudes off by orders of magnitude; the
// downward tables are exact to rounding at every order.
Recursion AutomaticRecursion(const CoatedArguments& a, std::int32_t termCount);

// j_0(z) .. j_top(z) of z > 0 by the downward recurrence, normalised by the sum rule
// sum (2k + 1) j_k(z)^2 = 1 and started far enough above both top and z that every order is
// exact to rounding. Orders far above z underflow nothing: each value carries its scale.
std::vector<Scaled> DownwardBessel(double z, std::int32_t top);

// The Riccati functions psi = z j_n, chi = z y_n and their derivatives for an order far above
// z (n + 1/2 > z), from the leading Airy asymptotics: psi = A e^-zeta, chi = B e^zeta with
// zeta = (2t)^(3/2) / 3, t = (n + 1/2 - z) / z^(1/3). Their Wronskian is exactly 1.
struct AsymptoticRiccati {
    double psi = 0, dpsi = 0; // times 2^ePsi
    int ePsi = 0;
    double chi = 0, dchi = 0; // times 2^eChi
    int eChi = 0;
};
AsymptoticRiccati AsymptoticForms(double z, double n);

// The eight windows of orders n - 1 and n: j and y at m1 x, m2 x, y and m2 y. They start at
// n = 1 from the closed forms of orders 0 and 1 (j at the core-surface arguments from the
// downward tables in the second variant) and move up one order at a time; the core's windows
// are not formed when the core has no size.
class CoatedWindows {
public:
    CoatedWindows(const CoatedArguments& a, Recursion recursion, std::int32_t termCount);

    std::int32_t order() const { return n_; }
    // On to order n + 1.
    void advance();

    BesselWindow jm1x, jm2x, jy, jm2y;
    BesselWindow ym1x, ym2x, yy, ym2y;

private:
    CoatedArguments a_;
    Recursion recursion_;
    std::int32_t n_ = 1;
    std::vector<Scaled> down1_, down2_; // j_k(m1 x), j_k(m2 x), k = 0 .. termCount + 1
};

} // namespace layered
