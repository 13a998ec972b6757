#include "scattering/mie/debye_functions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numeric/complex_arithmetic.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "scattering/mie/series_length.h"

// The per-order work uses std::complex: the same operations as the pair helpers, without
// passing every part through references.

namespace {

using Complex = std::complex<double>;
constexpr Complex I(0, 1);

// Zero or below the normal double range in both parts.
bool Underflowed(Complex v)
{
    const double least = std::numeric_limits<double>::min();
    return std::fabs(v.real()) < least && std::fabs(v.imag()) < least;
}

// Real m of 1 or more: real upward recurrences, no scaling.
void FunctionsOfRealMx(double z, std::int32_t top, DebyeFunctions& r)
{
    const double s = std::sin(z), c = std::cos(z);
    double j0 = s / z, j1 = s / (z * z) - c / z, y0 = -c / z, y1 = -c / (z * z) - s / z;
    for (std::int32_t n = 0; n <= top; ++n) {
        double j, y;
        if (n == 0) {
            j = j0;
            y = y0;
        } else if (n == 1) {
            j = j1;
            y = y1;
        } else {
            j = ((2.0 * n - 1) / z) * r.jnnx[n - 1].real() - r.jnnx[n - 2].real();
            y = ((2.0 * n - 1) / z) * r.ynnx[n - 1].real() - r.ynnx[n - 2].real();
        }
        r.jnnx[n] = Complex(j, 0);
        r.ynnx[n] = Complex(y, 0);
        r.psinx[n] = Complex(z * j, 0);
        r.zeta1nx[n] = Complex(z * j, z * y);
        r.dzeta1nx[n] = n == 0 ? I * r.zeta1nx[0] : r.zeta1nx[n - 1] - (1.0 * n) * r.zeta1nx[n] / z;
        r.zeta2nx[n] = std::conj(r.zeta1nx[n]);
        r.dzeta2nx[n] = std::conj(r.dzeta1nx[n]);
    }
}

// j_n(z) / j_(n-1)(z) for n = 1 .. top by the downward recurrence
// j_n / j_(n-1) = 1 / ((2n + 1)/z - j_(n+1) / j_n), the stable direction for j_n: started from 0
// where the logarithmic derivative of the Mie series starts, its error dies out to below rounding
// long before n = top. One pass gives every order, where a continued fraction per order would
// cost O(n) each.
void RatiosOfJ(Complex z, std::int32_t top, std::vector<Complex>& ratio)
{
    ratio.assign(static_cast<size_t>(top) + 1, Complex(0, 0));
    const std::int32_t start = LogDerivativeStart(top, std::abs(z));
    Complex next(0, 0);
    for (std::int32_t n = start; n >= 1; --n) {
        next = 1.0 / ((2.0 * n + 1) / z - next);
        if (n <= top)
            ratio[n] = next;
    }
}

// Complex m x (or real m below 1): sin and cos scaled by a power of ten, j_n from j_0 and the
// ratios j_n / j_(n-1) (or by upward recurrence), y_n from the Wronskian. Returns false when
// the hook stopped.
bool FunctionsOfComplexMx(Complex z, std::int32_t top, bool recursion, const TermHook& hook,
                          DebyeFunctions& r)
{
    double sr, si, cr, ci;
    ComplexSin(z.real(), z.imag(), sr, si);
    ComplexCos(z.real(), z.imag(), cr, ci);
    r.scaleExponent = static_cast<std::int16_t>(
        AMAX(std::floor(SafeLog10(std::fabs(sr))), std::floor(SafeLog10(std::fabs(si)))));
    const std::int16_t e = r.scaleExponent;
    r.scaleFactor = e < 150 ? std::pow(10.0, e) : std::pow(10.0, e / 2.0);
    const double sf = r.scaleFactor;
    const Complex s(sr / sf, si / sf), c(cr / sf, ci / sf);

    r.jnnx[0] = s / z;
    r.ynnx[0] = -c / z;
    r.psinx[0] = s;
    r.zeta1nx[0] = s - I * c;
    r.zeta2nx[0] = s + I * c;
    r.dzeta1nx[0] = c + I * s;
    r.dzeta2nx[0] = c - I * s;
    const Complex w = z * z;
    r.inverseMxSquared = 1.0 / w;
    // The Wronskian j_n y_(n-1) - j_(n-1) y_n = 1/z^2 in the scaled values.
    const Complex wronskian = e == 0 ? r.inverseMxSquared : r.inverseMxSquared / sf / sf;
    std::vector<Complex> ratio;
    if (!recursion)
        RatiosOfJ(z, top, ratio);
    for (std::int32_t n = 1; n <= top; ++n) {
        if (n == 1) {
            r.jnnx[1] = s / w + r.ynnx[0];
            r.ynnx[1] = -c / w - r.jnnx[0];
        } else {
            if (!recursion) {
                r.jnnx[n] = ratio[n] * r.jnnx[n - 1];
                r.lentzResult = e != 0 ? r.jnnx[n] * sf : r.jnnx[n];
            } else {
                r.jnnx[n] = ((2.0 * n - 1) / z) * r.jnnx[n - 1] - r.jnnx[n - 2];
            }
            if (Underflowed(r.jnnx[n - 1]))
                // j_(n-1) is lost below the double range (a small m at large x): the Wronskian
                // would divide by zero, but y_n grows with n and its upward recurrence is stable.
                r.ynnx[n] = ((2.0 * n - 1) / z) * r.ynnx[n - 1] - r.ynnx[n - 2];
            else
                r.ynnx[n] = (r.jnnx[n] * r.ynnx[n - 1] - wronskian) / r.jnnx[n - 1];
        }
        r.psinx[n] = z * r.jnnx[n];
        const Complex v = I * (z * r.ynnx[n]);
        r.zeta1nx[n] = r.psinx[n] + v;
        r.zeta2nx[n] = r.psinx[n] - v;
        r.dzeta1nx[n] = r.zeta1nx[n - 1] - (1.0 * n) * r.zeta1nx[n] / z;
        r.dzeta2nx[n] = r.zeta2nx[n - 1] - (1.0 * n) * r.zeta2nx[n] / z;
        if (n >= 2 && !hook(n))
            return false;
    }
    return true;
}

// y_(n-1)(z) / y_n(z) for n = 1 .. top by the upward recurrence of the ratio, which stays in
// range where y_n itself overflows.
void RatiosOfY(Complex z, std::int32_t top, std::vector<Complex>& ratio)
{
    ratio.assign(static_cast<size_t>(top) + 1, Complex(0, 0));
    const Complex y0 = -std::cos(z) / z, y1 = -std::cos(z) / (z * z) - std::sin(z) / z;
    if (top >= 1)
        ratio[1] = y0 / y1;
    for (std::int32_t n = 2; n <= top; ++n)
        ratio[n] = 1.0 / ((2.0 * n - 1) / z - ratio[n - 1]);
}

bool Finite(Complex v)
{
    return std::isfinite(v.real()) && std::isfinite(v.imag());
}

struct SurfaceSet {
    Complex r11, r22, t21, t12;
};

// One set of coefficients: the m set multiplies by m where the e set divides by it.
SurfaceSet Surface(Complex m, bool mSet, Complex z1, Complex dz1, Complex z2, Complex dz2,
                   Complex w1, Complex dw1, Complex w2, Complex dw2, double sf)
{
    SurfaceSet c;
    const auto k = [&](Complex v) { return mSet ? m * v : v / m; };
    const Complex d = dz1 * w2 - k(z1 * dw2);
    const Complex n1 = dz1 * w1 - k(z1 * dw1);
    const Complex n2 = dz2 * w2 - k(z2 * dw2);
    c.r11 = -n1 / d;
    // Never rounded to 1 where N2 and D nearly cancel: R22 - 1 is the reflection p = 0, and for
    // the partial waves past the edge it is small, not zero (their sum makes the reflection's
    // backward amplitude).
    c.r22 = -n2 / d;
    c.t21 = (2.0 * I) / d / sf;
    c.t12 = (mSet ? (2.0 * I) * m : (2.0 * I) / m) / d / sf;
    return c;
}

// The same where the functions of m x have left the double range (j_n(m x) below it and
// y_n(m x) above, for a small m at large x): zeta1 and zeta2 of m x are then +-i m x y_n, with
// the logarithmic derivative g of m x y_n. No light gets into the sphere at this precision.
SurfaceSet SurfaceBeyondRange(Complex k, Complex z1, Complex dz1, Complex z2, Complex dz2, Complex g)
{
    SurfaceSet c;
    c.r11 = Complex(1, 0);
    c.r22 = -(dz2 - k * z2 * g) / (dz1 - k * z1 * g);
    c.t21 = c.t12 = Complex(0, 0);
    return c;
}

// Reflection and transmission coefficients of the sphere surface for every order n: the m set
// (b_n) multiplies by m where the e set (a_n) divides by it.
void SurfaceCoefficients(Complex m, Complex z, std::int32_t top, const DebyeFunctions& r,
                         DebyeSurfaceCoefficients& s)
{
    const double sf = r.scaleFactor;
    std::vector<Complex> ratio;
    for (std::int32_t n = 0; n <= top; ++n) {
        const Complex z1 = r.zeta1x[n], dz1 = r.dzeta1x[n], z2 = r.zeta2x[n], dz2 = r.dzeta2x[n];
        const Complex w1 = r.zeta1nx[n], dw1 = r.dzeta1nx[n], w2 = r.zeta2nx[n], dw2 = r.dzeta2nx[n];
        SurfaceSet mSet = Surface(m, true, z1, dz1, z2, dz2, w1, dw1, w2, dw2, sf);
        SurfaceSet eSet = Surface(m, false, z1, dz1, z2, dz2, w1, dw1, w2, dw2, sf);
        if (!Finite(z1) || !Finite(dz1)) {
            // Far beyond the sphere's edge (the long runs of the convergence graph): the
            // functions of x have overflowed, and the wave does not reach the sphere.
            mSet = eSet = SurfaceSet{Complex(1, 0), Complex(1, 0), Complex(0, 0), Complex(0, 0)};
        } else if (!Finite(mSet.r11) || !Finite(mSet.r22) || !Finite(eSet.r11) || !Finite(eSet.r22)) {
            if (ratio.empty())
                RatiosOfY(z, top, ratio);
            const Complex g = n >= 1 ? ratio[n] - (1.0 * n) / z : Complex(0, 0);
            mSet = SurfaceBeyondRange(m, z1, dz1, z2, dz2, g);
            eSet = SurfaceBeyondRange(1.0 / m, z1, dz1, z2, dz2, g);
        }
        s.r11m[n] = mSet.r11;
        s.r22m[n] = mSet.r22;
        s.t21m[n] = mSet.t21;
        s.t12m[n] = mSet.t12;
        s.r11e[n] = eSet.r11;
        s.r22e[n] = eSet.r22;
        s.t21e[n] = eSet.t21;
        s.t12e[n] = eSet.t12;
    }
}

} // namespace

bool MxBeyondDoubleRange(Complex mx)
{
    return mx.imag() > 700;
}

void SizeDebyeFunctions(DebyeFunctions& f, std::int32_t top)
{
    for (auto* v : {&f.jnx, &f.ynx, &f.psix})
        SizeToTerm(*v, top);
    for (auto* v : {&f.zeta1x, &f.dzeta1x, &f.zeta2x, &f.dzeta2x, &f.jnnx, &f.ynnx, &f.psinx, &f.zeta1nx,
                    &f.dzeta1nx, &f.zeta2nx, &f.dzeta2nx})
        SizeToTerm(*v, top);
}

void SizeSurfaceCoefficients(DebyeSurfaceCoefficients& s, std::int32_t top)
{
    for (auto* v : {&s.r11m, &s.r11e, &s.r22m, &s.r22e, &s.t12m, &s.t12e, &s.t21m, &s.t21e})
        SizeToTerm(*v, top);
}

void DebyeFunctionsOfX(double x, std::int32_t top, DebyeFunctions& r)
{
    const double s = std::sin(x), c = std::cos(x);
    r.jnx[0] = s / x;
    r.jnx[1] = s / (x * x) - c / x;
    r.ynx[0] = -c / x;
    r.ynx[1] = -c / (x * x) - s / x;
    for (std::int32_t n = 0; n <= top; ++n) {
        if (n >= 2) {
            r.jnx[n] = ((2.0 * n - 1) / x) * r.jnx[n - 1] - r.jnx[n - 2];
            r.ynx[n] = ((2.0 * n - 1) / x) * r.ynx[n - 1] - r.ynx[n - 2];
        }
        r.psix[n] = x * r.jnx[n];
        r.zeta1x[n] = Complex(r.psix[n], x * r.ynx[n]);
        r.dzeta1x[n] = n == 0 ? I * r.zeta1x[0] : r.zeta1x[n - 1] - (1.0 * n) * r.zeta1x[n] / x;
        r.zeta2x[n] = std::conj(r.zeta1x[n]);
        r.dzeta2x[n] = std::conj(r.dzeta1x[n]);
    }
}

bool DebyeFunctionsOfMx(double x, Complex m, std::int32_t top, bool recursion, const TermHook& hook,
                        DebyeFunctions& f)
{
    const Complex z(x * m.real(), x * m.imag());
    if (m.imag() != 0 || m.real() < 1)
        return FunctionsOfComplexMx(z, top, recursion, hook, f);
    FunctionsOfRealMx(z.real(), top, f);
    return true;
}

void DebyeSurface(double x, Complex m, std::int32_t top, const DebyeFunctions& f, DebyeSurfaceCoefficients& s)
{
    SurfaceCoefficients(m, Complex(x * m.real(), x * m.imag()), top, f, s);
}

std::optional<OrderPastTheSphere> orderPastTheSphere(const DebyeSurfaceCoefficients& s, std::int32_t first,
                                                     std::int32_t last, std::int32_t p)
{
    std::optional<OrderPastTheSphere> worst;
    if (p < 2)
        return worst;
    const auto top = static_cast<std::int32_t>(s.r11e.size()) - 1;
    for (std::int32_t n = std::max(first, 0); n <= std::min(last, top); ++n) {
        const auto u = static_cast<std::size_t>(n);
        const struct {
            Complex r11, tt;
        } sets[] = {{s.r11e[u], s.t21e[u] * s.t12e[u]}, {s.r11m[u], s.t21m[u] * s.t12m[u]}};
        for (const auto& set : sets) {
            const double r = std::abs(set.r11), tt = std::abs(set.tt);
            if (!(r > 1) || !(tt > 0) || !std::isfinite(r) || !std::isfinite(tt))
                continue;
            // In logarithms: the power of a large order overflows long before it matters.
            const double log = std::log(tt / 2) + (p - 1.0) * std::log(r);
            if (!(log > 0) || (worst && !(log > std::log(worst->coefficient))))
                continue;
            worst = OrderPastTheSphere{p, n, r, std::exp(std::min(log, 700.0))};
        }
    }
    return worst;
}

std::string orderPastTheSphereText(const OrderPastTheSphere& o, const std::string& lineBreak)
{
    return "The ray orders of this drop have no sum: the partial wave n = " + plainText(o.n) +
           " reflects inside by |R11| = " + formatNumber(o.reflection, "0.00") + ", more than 1," + lineBreak +
           "so its orders grow without bound: in the order p = " + plainText(o.p) + " its coefficient is " +
           scientificText(o.coefficient) + ", where a whole sphere's is at most 1." + lineBreak +
           "The orders from p = 2 on show this growth, not the light of a ray.";
}

void RayOrderCoefficients(std::int32_t p, std::int32_t top, const DebyeSurfaceCoefficients& s, Complex* an2,
                          Complex* bn2)
{
    for (std::int32_t n = 0; n <= top; ++n) {
        if (p == 0) {
            an2[n] = s.r22e[n] - 1.0;
            bn2[n] = s.r22m[n] - 1.0;
        } else {
            an2[n] = s.t21e[n] * s.t12e[n];
            bn2[n] = s.t21m[n] * s.t12m[n];
            if (p >= 2) {
                double re, im;
                ComplexPower(s.r11e[n].real(), s.r11e[n].imag(), p - 1, re, im);
                an2[n] *= Complex(re, im);
                ComplexPower(s.r11m[n].real(), s.r11m[n].imag(), p - 1, re, im);
                bn2[n] *= Complex(re, im);
            }
        }
    }
}
