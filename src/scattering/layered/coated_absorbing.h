#pragma once
// The whole series of a coated sphere whose core or coating absorbs: complex indices
// m = n + i k (k >= 0) of core and coating in a medium of index 1.
//
// The coefficients are formed from logarithmic derivatives and ratios only, never from the
// Bessel functions of the layers themselves: inside an absorbing layer of argument z those grow
// and fall like e^(|Im z|), and the differences the boundary conditions take of them vanish
// below their rounding once k y passes a few tens. What is carried instead stays of moderate
// size at every order:
//   D1_n(z) = psi_n'/psi_n, by the downward recurrence from above both the last order and |z|
//     (inside a strongly absorbing layer from a little above the last order, where the
//     other solution has died out as surely);
//   D3_n(z) = xi_n'/xi_n, upwards (the outgoing wave has no zeros and gains on every other
//     solution as n rises, so the upward direction is the stable one for it);
//   Q_n = (psi_n/xi_n)(m2 x) / (psi_n/xi_n)(m2 y), the coating's transfer from the core surface
//     to the outer surface, upwards from its closed form at order 0; it holds the attenuation
//     e^(-2 k2 (y - x)) explicitly, and falls to 0 (the core hidden) rather than overflowing.
// The core enters through D1_n(m1 x) alone, so an opaque core of any size costs nothing more.

#include <complex>
#include <cstdint>
#include <vector>

namespace layered {

// Orders summed for an absorbing sphere of outer size parameter y: Int(y + 7 y^(1/3) + 3), a
// few more than the real sphere's so that the last term left out lies below 1e-15 of the
// first (the real sphere's count leaves terms of 1e-8 out, which its real parts square away
// and an absorbing sphere's do not); the convergence graph sums 1.2 times as many.
std::int32_t AbsorbingTermCount(double y, bool convergence);

struct AbsorbingSphere {
    double x = 0, y = 0;          // size parameters of the core (0: none) and of the particle
    std::complex<double> m1, m2;  // indices of core and coating, Im >= 0
};

// a_n and b_n for n = 1 .. terms (index 0 unused). A core of no size leaves the homogeneous
// sphere of the coating's index; a core as large as the particle the one of the core's.
void AbsorbingCoefficients(const AbsorbingSphere& s, std::int32_t terms, std::vector<std::complex<double>>& an,
                           std::vector<std::complex<double>>& bn);

} // namespace layered
