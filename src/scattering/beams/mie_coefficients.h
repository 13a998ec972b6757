#pragma once
// The Mie coefficients a_n and b_n of a homogeneous sphere for the beam sums, from the spherical
// Bessel functions of x (j_n by Miller's downward recurrence, y_n upward) and the logarithmic
// derivative D_n(m x) by downward recurrence:
//   a_n = ((D_n/m + n/x) j_n - j_(n-1)) / ((D_n/m + n/x) h_n - h_(n-1)),
//   b_n = ((m D_n + n/x) j_n - j_(n-1)) / ((m D_n + n/x) h_n - h_(n-1)), h_n = j_n + i y_n,
// the usual convention of the plane-wave series (an absorbing sphere has Im m > 0).

#include <complex>
#include <cstdint>
#include <vector>

namespace beams {

struct SphericalBessel {
    std::vector<double> j, y; // orders 0 .. top
};

// The start order of the downward recurrence for j_n up to the order top: at least
// floor(sqrt(x + 101)) orders above top, and as high as the logarithmic derivative starts.
std::int32_t MillerStartOrder(double x, std::int32_t top);

// j_n(x) and y_n(x), n = 0 .. top (top >= 1, x > 0), with the downward recurrence started at
// `start` (above top) from 0 and 1e-60 and normalised by whichever of j_0 = sin x / x and
// j_1 = sin x / x^2 - cos x / x is the larger, so that a zero of sin x costs no accuracy.
SphericalBessel Besh(double x, std::int32_t top, std::int32_t start);

struct MieCoefficients {
    std::vector<std::complex<double>> an, bn; // n = 0 .. lmax; entry 0 is 0
    std::int32_t nMx = 0;          // floor(max(nStop, |m x|)) + 200
    std::int32_t logDerivativeStart = 0; // where the recurrence for D_n begins (at least nMx)
    std::int32_t millerStart = 0;
};

// a_n, b_n for n = 1 .. lmax of the sphere of size parameter x > 0 and relative index m;
// nStop is the series length the caller chose. Orders whose y_n has left the double range (a
// tiny sphere with lmax far beyond its series) get 0, as their coefficients are below it.
MieCoefficients ChenAnBn(double x, std::complex<double> m, std::int32_t nStop, std::int32_t lmax);

} // namespace beams
