#include "scattering/beams/mie_coefficients.h"

#include <algorithm>
#include <cmath>

#include "numeric/recurrence_scaling.h"
#include "platform/core/numbers.h"
#include "scattering/mie/series_length.h"

namespace beams {

namespace {

using Complex = std::complex<double>;

} // namespace

std::int32_t MillerStartOrder(double x, std::int32_t top)
{
    // floor(sqrt(x + 101)) orders above the top leave the top orders of x in the hundreds some
    // 1e-9 short; the start of the logarithmic derivative of the plane-wave series (for the
    // real argument x) lets the unwanted solution die out to rounding.
    return std::max(clampedInt32(std::floor(std::pow(x + 101, 0.5)) + top), LogDerivativeStart(top, x));
}

SphericalBessel Besh(double x, std::int32_t top, std::int32_t start)
{
    top = std::max(top, 1);
    start = std::max(start, top + 1);
    SphericalBessel r;
    r.j.assign(static_cast<std::size_t>(top) + 1, 0.0);
    r.y.assign(static_cast<std::size_t>(top) + 1, 0.0);
    const double sn = std::sin(x), cs = std::cos(x);

    r.y[0] = -cs / x;
    r.y[1] = r.y[0] / x - sn / x;
    for (std::int32_t n = 2; n <= top; ++n)
        r.y[n] = (2.0 * n - 1) * r.y[n - 1] / x - r.y[n - 2];

    // Downward from f_start = 0, f_(start - 1) = 1e-60, in extended precision: below n = x the
    // recurrence neither damps nor grows the other solution, so every rounding there stays in
    // the result. The stored orders are scaled down with the running pair when the values would
    // leave the double range (a tiny x).
    std::vector<long double> f(static_cast<std::size_t>(top) + 1, 0.0L);
    const long double xl = x;
    long double above = 0, here = 1e-60L; // f_(k+1), f_k
    for (std::int32_t k = start - 1; k > top; --k) {
        const long double below = (2.0L * k + 1) * here / xl - above;
        above = here;
        here = below;
        if (fabsl(here) > kRecurrenceRescaleAbove)
            ScaleRecurrence(above, here);
    }
    f[top] = here; // the pair holds f_(top+1), f_top
    f[top - 1] = (2.0L * top + 1) * here / xl - above;
    for (std::int32_t k = top - 1; k >= 1; --k) {
        f[k - 1] = (2.0L * k + 1) * f[k] / xl - f[k + 1];
        if (fabsl(f[k - 1]) > kRecurrenceRescaleAbove)
            for (std::int32_t i = k - 1; i <= top; ++i)
                ScaleRecurrence(f[i]);
    }

    // Normalised against the larger of j_0 and j_1 in closed form: near a zero of sin x the
    // other one still carries full accuracy.
    const double j0 = sn / x, j1 = sn / (x * x) - cs / x;
    const long double c = std::fabs(j0) >= std::fabs(j1) ? j0 / f[0] : j1 / f[1];
    for (std::int32_t n = 1; n <= top; ++n)
        r.j[n] = static_cast<double>(c * f[n]);
    r.j[0] = j0; // near a zero of sin x the recurrence holds j_0 only to the rounding of j_1
    return r;
}

MieCoefficients ChenAnBn(double x, Complex m, std::int32_t nStop, std::int32_t lmax)
{
    MieCoefficients r;
    lmax = std::max(lmax, 0);
    r.an.assign(static_cast<std::size_t>(lmax) + 1, Complex(0, 0));
    r.bn.assign(static_cast<std::size_t>(lmax) + 1, Complex(0, 0));
    if (!(x > 0) || lmax < 1)
        return r;
    const Complex mx(m.real() * x, m.imag() * x);
    const double absMx = std::abs(mx);
    r.nMx = clampedInt32(std::floor(std::max(static_cast<double>(nStop), absMx)) + 200);
    // The start the plane-wave series uses is higher for large spheres, where 200 orders above
    // |m x| leave the logarithmic derivative short of full accuracy.
    r.logDerivativeStart = std::max(r.nMx, LogDerivativeStart(lmax, absMx));

    // In extended precision, as the recurrence for j_n: below n = |m x| it keeps every rounding,
    // some 1e-14 of D_n at x = 400 in doubles, which a sphere of m = 1 shows as a_n of that size.
    std::vector<Complex> d(static_cast<std::size_t>(lmax) + 1, Complex(0, 0));
    const std::complex<long double> inverseMx = 1.0L / std::complex<long double>(mx.real(), mx.imag());
    long double dr = 0, di = 0;
    for (std::int32_t n = r.logDerivativeStart; n >= 1; --n) {
        if (n <= lmax)
            d[n] = Complex(static_cast<double>(dr), static_cast<double>(di));
        // D_(n-1) = n/(m x) - 1/(D_n + n/(m x)), the reciprocal as conj / |.|^2.
        const long double qr = n * inverseMx.real(), qi = n * inverseMx.imag();
        const long double sr = dr + qr, si = di + qi;
        const long double s2 = sr * sr + si * si;
        dr = qr - sr / s2;
        di = qi + si / s2;
    }
    d[0] = Complex(static_cast<double>(dr), static_cast<double>(di));

    r.millerStart = MillerStartOrder(x, lmax);
    const SphericalBessel b = Besh(x, lmax, r.millerStart);
    for (std::int32_t n = 1; n <= lmax; ++n) {
        if (!std::isfinite(b.y[n]))
            break; // y_n and all above it beyond the double range: a_n, b_n below it
        const Complex h(b.j[n], b.y[n]), hBelow(b.j[n - 1], b.y[n - 1]);
        const double nx = n / x;
        const Complex g = m * d[n] + nx;
        r.bn[n] = (g * b.j[n] - b.j[n - 1]) / (g * h - hBelow);
        const Complex f = d[n] / m + nx;
        r.an[n] = (f * b.j[n] - b.j[n - 1]) / (f * h - hBelow);
    }
    return r;
}

} // namespace beams
