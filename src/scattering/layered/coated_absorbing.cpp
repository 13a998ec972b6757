#include "scattering/layered/coated_absorbing.h"

#include <algorithm>
#include <cmath>

#include "scattering/mie/series_length.h"

namespace layered {

namespace {

using Complex = std::complex<double>;

// e^w - 1 without the cancellation of a small w (a thin core's e^(2 i m x) - 1).
Complex ExpM1(Complex w)
{
    const double a = w.real(), b = w.imag();
    const double h = std::sin(b / 2);
    // e^a cos b - 1 = (e^a - 1) cos b + (cos b - 1), and cos b - 1 = -2 sin^2(b / 2).
    return {std::expm1(a) * std::cos(b) - 2 * h * h, std::exp(a) * std::sin(b)};
}

// 1 / w. The library's quotient guards against infinities and NaN at a cost several times
// that of the rest of a step of the recurrences; the values met here lie far inside the double
// range, and those that do not take the library's way.
inline Complex Inverse(Complex w)
{
    const double a = w.real(), b = w.imag();
    const double m = std::max(std::fabs(a), std::fabs(b));
    if (!(m > 1e-150 && m < 1e150)) [[unlikely]]
        return 1.0 / w;
    const double d = 1 / (a * a + b * b);
    return {a * d, -b * d};
}

// The order the downward recurrence of D1_n(z) starts from for orders 0 .. top. Far above both
// top and |z| in general. Inside a strongly absorbing layer (Im z of 25 or more, |z| at least
// twice top) the part of the other solution dies out by e^(-(v^2 - n^2) Im z / |z|^2) from order
// v down to n, and psi_n is the incoming wave to e^(-2 Im z): a start some
// 20 |z|^2 / (top Im z) orders above top is as exact, and costs a fraction of one above |z|.
std::int32_t DownwardStart(Complex z, std::int32_t top)
{
    const std::int32_t standard = LogDerivativeStart(top, std::abs(z));
    const double im = z.imag(), size = std::abs(z);
    if (!(im >= 25) || !(size >= 2.0 * top) || top < 1)
        return standard;
    const double above = std::ceil(20 * size * size / (top * im)) + 16;
    return above < standard - top ? top + static_cast<std::int32_t>(above) : standard;
}

// D1_n(z) = psi_n'(z) / psi_n(z), n = 0 .. top, into d[0 .. top], by the downward recurrence
// from far enough above top that the start's error has died out.
void LogDerivative(Complex z, std::int32_t top, Complex* d)
{
    const std::int32_t start = DownwardStart(z, top);
    const Complex inv = 1.0 / z;
    Complex dn(0, 0);
    std::int32_t n = start;
    for (; n > top + 1; --n) {
        const Complex r = static_cast<double>(n) * inv;
        dn = r - Inverse(dn + r);
    }
    for (; n >= 1; --n) {
        const Complex r = static_cast<double>(n) * inv;
        dn = r - Inverse(dn + r);
        d[n - 1] = dn;
    }
}

// The next D3_n(z) = xi_n'/xi_n from D3_(n-1), with r = n / z. Upwards from D3_0 = i: the
// outgoing wave xi has no zeros and gains on every other solution as n rises, so each order is
// as exact as the one before. (Formed instead as D1_n + i / (psi_n xi_n), it would lose every
// digit near a zero of psi_n of a real argument, where D1_n and the quotient are both large and
// nearly cancel.)
inline Complex NextOutgoing(Complex d3, Complex r) { return Inverse(r - d3) - r; }

// The logarithmic derivatives of the layers, kept between calls of a thread (they are as long
// as the series, and a fresh allocation of each costs more than filling it); a store grown past
// what a particle of some thousands of size parameters needs is let go after the call.
struct Scratch {
    std::vector<Complex> v;
    Complex* take(std::size_t n)
    {
        if (v.size() < n)
            v.resize(n);
        return v.data();
    }
    void release()
    {
        if (v.size() > (std::size_t{1} << 18))
            std::vector<Complex>().swap(v);
    }
};

} // namespace

std::int32_t AbsorbingTermCount(double y, bool convergence)
{
    const double n = std::floor(y + 7 * std::cbrt(y) + 3);
    if (!(n < 1e9))
        return 1000000000;
    const auto count = static_cast<std::int32_t>(n);
    return convergence ? static_cast<std::int32_t>(std::nearbyint(1.2 * count)) : count;
}

void AbsorbingCoefficients(const AbsorbingSphere& s, std::int32_t terms, std::vector<Complex>& an,
                           std::vector<Complex>& bn)
{
    const std::size_t size = static_cast<std::size_t>(std::max(terms, 0)) + 1;
    an.assign(size, Complex(0, 0));
    bn.assign(size, Complex(0, 0));
    if (terms < 1)
        return;
    const Complex m1 = s.m1, m2 = s.m2;
    const double y = s.y;
    const double x = std::min(std::max(s.x, 0.0), y);
    const Complex z1 = m2 * x, z2 = m2 * y;
    // The core as seen from the coating: H_n of each chain, the logarithmic derivative of the
    // coating's field at the outer surface (at m2 y). Without a core it is D1_n(m2 y); a core
    // filling the particle brings its own field to the surface.
    const bool core = std::abs(m1 * x) > 1e-100 && std::abs(z1) > 1e-100;
    const bool filled = core && x == y;
    const bool layered = core && !filled;

    thread_local Scratch scratch;
    Complex* const d1Outer = scratch.take(3 * size);
    Complex* const d1Core = d1Outer + size;
    Complex* const d1Inner = d1Core + size;
    if (filled) {
        LogDerivative(m1 * y, terms, d1Core);
    } else {
        LogDerivative(z2, terms, d1Outer);
        if (layered) {
            LogDerivative(m1 * x, terms, d1Core);
            LogDerivative(z1, terms, d1Inner);
        }
    }

    const Complex i(0, 1);
    // Q_0 = (psi_0 / xi_0)(z1) / (psi_0 / xi_0)(z2) = e^(2 i (z2 - z1)) (e^(2 i z1) - 1) /
    // (e^(2 i z2) - 1): every exponential of modulus at most 1.
    Complex q = layered ? std::exp(2.0 * i * (z2 - z1)) * (ExpM1(2.0 * i * z1) / ExpM1(2.0 * i * z2)) : Complex(0);
    const Complex inv1 = layered ? 1.0 / z1 : Complex(0), inv2 = 1.0 / z2;
    const Complex ratio = m2 / m1, inverseRatio = m1 / m2, inverseM2 = 1.0 / m2;
    Complex d3Inner(0, 1), d3Outer(0, 1);

    // The medium: psi_n(y) and chi_n(y) upwards (stable up to the orders summed, whose terms
    // lie where psi has fallen below the rounding of chi only after the series has ended).
    double psiPrev = std::cos(y), psiCur = std::sin(y); // orders n - 2, n - 1
    double chiPrev = -std::sin(y), chiCur = std::cos(y);
    for (std::int32_t n = 1; n <= terms; ++n) {
        Complex ha, hb;
        if (filled) {
            ha = ratio * d1Core[n];
            hb = inverseRatio * d1Core[n];
        } else if (layered) {
            const Complex r1 = static_cast<double>(n) * inv1, r2 = static_cast<double>(n) * inv2;
            d3Inner = NextOutgoing(d3Inner, r1);
            d3Outer = NextOutgoing(d3Outer, r2);
            // (psi_n / xi_n) / (psi_(n-1) / xi_(n-1)) = (D3_n + n / z) / (D1_n + n / z).
            q *= ((d3Inner + r1) * (d1Outer[n] + r2)) * Inverse((d1Inner[n] + r1) * (d3Outer + r2));
            const Complex g1a = m2 * d1Core[n] - m1 * d1Inner[n], g2a = m2 * d1Core[n] - m1 * d3Inner;
            const Complex g1b = m1 * d1Core[n] - m2 * d1Inner[n], g2b = m1 * d1Core[n] - m2 * d3Inner;
            ha = (g2a * d1Outer[n] - q * g1a * d3Outer) * Inverse(g2a - q * g1a);
            hb = (g2b * d1Outer[n] - q * g1b * d3Outer) * Inverse(g2b - q * g1b);
        } else {
            ha = hb = d1Outer[n];
        }
        const double psi = (2.0 * n - 1) * psiCur / y - psiPrev;
        const double chi = (2.0 * n - 1) * chiCur / y - chiPrev;
        const Complex xi(psi, -chi), xiPrev(psiCur, -chiCur);
        const double ny = n / y;
        const Complex a = ha * inverseM2 + ny, b = m2 * hb + ny;
        an[n] = (a * psi - psiCur) * Inverse(a * xi - xiPrev);
        bn[n] = (b * psi - psiCur) * Inverse(b * xi - xiPrev);
        psiPrev = psiCur;
        psiCur = psi;
        chiPrev = chiCur;
        chiCur = chi;
        // Far beyond the particle's size the terms are below any sum's rounding.
        if (!(std::fabs(chi) < 1e150))
            break;
    }
    scratch.release();
}

} // namespace layered
