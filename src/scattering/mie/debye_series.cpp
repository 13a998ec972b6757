#include "scattering/mie/debye_series.h"

#include <cmath>
#include <limits>

#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "scattering/mie/series_length.h"

// The per-order and per-term work uses std::complex: the same operations as the pair helpers,
// without passing every part through references.

namespace {

using Complex = std::complex<double>;
constexpr Complex I(0, 1);

// Zero or below the normal double range in both parts.
bool Underflowed(Complex v)
{
    const double least = std::numeric_limits<double>::min();
    return std::fabs(v.real()) < least && std::fabs(v.imag()) < least;
}

void FunctionsOfX(double x, std::int32_t top, DebyeSeriesResult& r)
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

// Real m of 1 or more: real upward recurrences, no scaling.
void FunctionsOfRealMx(double z, std::int32_t top, DebyeSeriesResult& r)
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
                          DebyeSeriesResult& r)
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
    // Where N2 and D cancel to far below N2 the quotient is -1 up to rounding: take it
    // exactly (the comparison is of signed parts, as the program has always made it).
    if (mSet && n2.real() / 100000000 > std::fabs(d.real() + n2.real()) &&
        n2.imag() / 100000000 > std::fabs(d.imag() + n2.imag()))
        c.r22 = Complex(1, 0);
    else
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
void SurfaceCoefficients(Complex m, Complex z, std::int32_t top, DebyeSeriesResult& r)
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
        r.r11m[n] = mSet.r11;
        r.r22m[n] = mSet.r22;
        r.t21m[n] = mSet.t21;
        r.t12m[n] = mSet.t12;
        r.r11e[n] = eSet.r11;
        r.r22e[n] = eSet.r22;
        r.t21e[n] = eSet.t21;
        r.t12e[n] = eSet.t12;
    }
}

// Ray orders the sums will visit.
std::int32_t SelectedOrders(const DebyeSeriesInput& in)
{
    std::int32_t count = 0;
    for (std::int32_t p = 0; p <= in.rayOrderMax && p < static_cast<std::int32_t>(in.rayFlags.size()); ++p)
        count += in.rayFlags[p] == 1;
    return count;
}

struct AngleSums {
    Complex direct1, direct2, mirrored1, mirrored2;
    double pi = 0, tau = 0; // pi_n and tau_n of the last partial wave summed
};

// The angular functions of the grid, shared by the ray orders: cos theta per angle, the
// coefficients of the pi_n recurrence per n, and (when several orders are summed and the
// table stays moderate) pi_n per angle, formed at the first order and read by the others.
class AngularFunctions {
public:
    std::vector<double> mu;     // cos theta per angle index 1 .. NANG
    std::int32_t lastAngle = 0; // the last angle whose sums were formed

    AngularFunctions(std::int32_t nang, double step, std::int32_t nHi, std::int32_t jMin,
                     std::int32_t jMax, bool shared)
        : mu(static_cast<size_t>(nang) + 1, 0.0), nHi_(nHi), length_(nHi < 1 ? 2 : nHi + 1)
    {
        for (std::int32_t j = 1; j <= nang; ++j)
            mu[j] = std::cos((j - 1) * step);
        // The recurrence reaches n = nHi only; its coefficients carry the divisions.
        const std::int32_t top = length_ - 1;
        up_.assign(static_cast<size_t>(top) + 1, 0.0);
        down_.assign(static_cast<size_t>(top) + 1, 0.0);
        for (std::int32_t n = 2; n <= top; ++n) {
            up_[n] = (2.0 * n - 1) / (n - 1);
            down_[n] = n / (n - 1.0);
        }
        // The table holds the angles of the window only; beyond kTableLimit values each order
        // forms them again (a fine grid at large x).
        std::int32_t angles = 0;
        for (std::int32_t j = 1; j <= nang; ++j)
            angles += (j >= jMin && j <= jMax) || (j != nang && 2 * nang - j >= jMin && 2 * nang - j <= jMax);
        if (shared && static_cast<double>(angles) * length_ <= kTableLimit) {
            row_.assign(static_cast<size_t>(nang) + 1, -1);
            table_.reserve(static_cast<size_t>(angles) * length_);
        }
        scratch_.assign(static_cast<size_t>(length_), 0.0);
    }

    // pi_n(mu) for n = 0 .. top (top at most the last partial wave given to the constructor,
    // or any order when the coefficients are formed here).
    void Pi(double cosTheta, std::int32_t top, double* pi) const
    {
        pi[0] = 0;
        if (top < 1)
            return;
        pi[1] = 1;
        for (std::int32_t n = 2; n <= top; ++n) {
            const bool stored = n < length_;
            const double a = stored ? up_[n] : (2.0 * n - 1) / (n - 1);
            const double b = stored ? down_[n] : n / (n - 1.0);
            pi[n] = a * cosTheta * pi[n - 1] - b * pi[n - 2];
        }
    }

    // The sums of partial waves nLo .. nHi at angle index j (direct) and at its mirror.
    AngleSums Sum(std::int32_t j, std::int32_t nLo, const Complex* ca, const Complex* cb, bool direct,
                  bool mirrored)
    {
        lastAngle = j;
        const double* pi = Row(j);
        if (direct && mirrored)
            return Sums<true, true>(mu[j], pi, nLo, ca, cb);
        if (direct)
            return Sums<true, false>(mu[j], pi, nLo, ca, cb);
        return Sums<false, true>(mu[j], pi, nLo, ca, cb);
    }

private:
    static constexpr double kTableLimit = 16e6; // 128 MB of doubles

    std::int32_t nHi_;                // the last partial wave summed
    std::int32_t length_;             // nHi + 1 (at least 2)
    std::vector<double> up_, down_;   // (2n - 1)/(n - 1) and n/(n - 1)
    std::vector<std::int64_t> row_;   // start of angle j in table_, -1 before it is formed
    std::vector<double> table_;
    std::vector<double> scratch_;

    const double* Row(std::int32_t j)
    {
        if (row_.empty()) {
            Pi(mu[j], length_ - 1, scratch_.data());
            return scratch_.data();
        }
        if (row_[j] < 0) {
            row_[j] = static_cast<std::int64_t>(table_.size());
            table_.resize(table_.size() + static_cast<size_t>(length_));
            Pi(mu[j], length_ - 1, table_.data() + row_[j]);
        }
        return table_.data() + row_[j];
    }

    template <bool Direct, bool Mirrored>
    AngleSums Sums(double mu, const double* pi, std::int32_t nLo, const Complex* ca, const Complex* cb) const
    {
        Complex sum1(0, 0), sum2(0, 0), back1(0, 0), back2(0, 0);
        double piN = 0, tauN = 0;
        for (std::int32_t n = nLo; n <= nHi_; ++n) {
            piN = pi[n];
            tauN = n * mu * piN - (n + 1) * pi[n - 1];
            if (Direct) {
                sum1 += piN * ca[n] + tauN * cb[n];
                sum2 += piN * cb[n] + tauN * ca[n];
            }
            if (Mirrored) {
                // The sums at -mu: pi_n(-mu) = (-1)^(n-1) pi_n(mu), tau_n(-mu) = (-1)^n tau_n(mu).
                const double alt = (n & 1) ? -1.0 : 1.0;
                back1 += alt * (tauN * cb[n] - piN * ca[n]);
                back2 += alt * (tauN * ca[n] - piN * cb[n]);
            }
        }
        return AngleSums{sum1, sum2, back1, back2, piN, tauN};
    }
};

template <typename T>
void Size(std::vector<T>& v, std::int32_t top)
{
    v.assign(static_cast<size_t>(top) + 1, T{});
}

} // namespace

DebyeSeriesInput FullRangeDebyeInput(double x, Complex m, std::int32_t nang, std::int32_t termCount,
                                     std::int32_t orders)
{
    DebyeSeriesInput in;
    in.x = x;
    in.m = m;
    in.nang = nang < 2 ? 2 : nang;
    in.jMin = 1;
    in.jMax = 2 * in.nang - 1;
    in.termCount = termCount;
    in.partialMin = 0;
    in.partialMax = termCount;
    const std::int32_t top = orders < 0 ? -orders : orders;
    in.rayFlags.assign(static_cast<size_t>(top) + 1, 0);
    for (std::int32_t p = orders < 0 ? 0 : top; p <= top; ++p)
        in.rayFlags[p] = 1;
    in.rayOrderMax = top;
    return in;
}

DebyeSeriesResult SumDebyeSeries(const DebyeSeriesInput& in, const DebyeHooks& hooks)
{
    DebyeSeriesResult r;
    const double x = in.x;
    const Complex m = in.m;
    const std::int32_t nang = in.nang < 2 ? 2 : in.nang;
    const std::int32_t top = in.termCount < 1 ? 1 : in.termCount;

    r.s1.assign(static_cast<size_t>(2 * nang), Complex(0, 0));
    r.s2.assign(static_cast<size_t>(2 * nang), Complex(0, 0));
    Size(r.angleCos, nang);
    Size(r.angularPi, nang);
    Size(r.angularTau, nang);
    for (auto* v : {&r.jnx, &r.ynx, &r.psix, &r.angularPi0})
        Size(*v, top);
    for (auto* v : {&r.zeta1x, &r.dzeta1x, &r.zeta2x, &r.dzeta2x, &r.jnnx, &r.ynnx, &r.psinx,
                    &r.zeta1nx, &r.dzeta1nx, &r.zeta2nx, &r.dzeta2nx, &r.r11m, &r.r11e, &r.r22m,
                    &r.r22e, &r.t12m, &r.t12e, &r.t21m, &r.t21e, &r.an2, &r.bn2})
        Size(*v, top);
    if (in.convergence) {
        Size(r.convPerp, top);
        Size(r.convPara, top);
    }

    const Complex z(x * m.real(), x * m.imag());
    if (z.imag() > 700) {
        // sin and cos of m x leave the double range; the transmitted orders are far below
        // rounding there, and the reflection alone is the plane-wave Mie series' business.
        r.status = DebyeStatus::Refused;
        return r;
    }

    FunctionsOfX(x, top, r);
    hooks.stage(kDebyeFunctionsOfX);
    if (m.imag() != 0 || m.real() < 1) {
        if (!FunctionsOfComplexMx(z, top, in.recursion, hooks.mxOrder, r)) {
            r.status = DebyeStatus::Abandoned;
            return r;
        }
    } else {
        FunctionsOfRealMx(z.real(), top, r);
    }
    hooks.stage(kDebyeFunctionsOfMx);

    r.partialMin = in.partialMin < 0 ? 0 : (in.partialMin > top ? top + 1 : in.partialMin);
    r.partialMax = in.partialMax > top ? top : (in.partialMax < 0 ? -1 : in.partialMax);
    const std::int32_t nLo = r.partialMin < 1 ? 1 : r.partialMin; // order 0 adds nothing
    const std::int32_t nHi = r.partialMax;

    const double step = kHalfPi / (nang - 1);
    std::vector<Complex> ca(static_cast<size_t>(top) + 1), cb(static_cast<size_t>(top) + 1);
    AngularFunctions angular(nang, step, nHi, in.jMin, in.jMax, SelectedOrders(in) > 1);
    bool coefficients = false;
    std::int32_t angleSums = 0;
    for (std::int32_t p = 0; p <= in.rayOrderMax; ++p) {
        if (p >= static_cast<std::int32_t>(in.rayFlags.size()) || in.rayFlags[p] != 1)
            continue;
        r.lastRayOrder = p;
        hooks.orderStart(p);
        if (r.status == DebyeStatus::Stopped)
            continue;
        if (!coefficients) {
            SurfaceCoefficients(m, z, top, r);
            coefficients = true;
        }
        for (std::int32_t n = 0; n <= top; ++n) {
            if (p == 0) {
                r.an2[n] = r.r22e[n] - 1.0;
                r.bn2[n] = r.r22m[n] - 1.0;
            } else {
                r.an2[n] = r.t21e[n] * r.t12e[n];
                r.bn2[n] = r.t21m[n] * r.t12m[n];
                if (p >= 2) {
                    double re, im;
                    ComplexPower(r.r11e[n].real(), r.r11e[n].imag(), p - 1, re, im);
                    r.an2[n] *= Complex(re, im);
                    ComplexPower(r.r11m[n].real(), r.r11m[n].imag(), p - 1, re, im);
                    r.bn2[n] *= Complex(re, im);
                }
            }
            if (in.convergence) {
                r.convPerp[n] = std::norm(r.an2[n]);
                r.convPara[n] = std::norm(r.bn2[n]);
            }
            if (n >= 1) {
                const double cn = (2.0 * n + 1) * -0.5 / ((n + 1.0) * n);
                ca[n] = cn * r.an2[n];
                cb[n] = cn * r.bn2[n];
            }
        }
        hooks.stage(kDebyeCoefficients);

        for (std::int32_t j = 1; j <= nang; ++j) {
            r.angleCos[j] = angular.mu[j];
            const std::int32_t jj = 2 * nang - j;
            const bool direct = j >= in.jMin && j <= in.jMax;
            const bool mirrored = j != nang && jj >= in.jMin && jj <= in.jMax;
            if (!direct && !mirrored)
                continue;
            const AngleSums s = angular.Sum(j, nLo, ca.data(), cb.data(), direct, mirrored);
            r.angularPi[j] = s.pi;
            r.angularTau[j] = s.tau;
            bool stopped = false;
            if (direct) {
                r.s1[j] += s.direct1;
                r.s2[j] += s.direct2;
                stopped = !hooks.angleDone(++angleSums);
            }
            if (mirrored && !stopped) {
                r.s1[jj] += s.mirrored1;
                r.s2[jj] += s.mirrored2;
                stopped = !hooks.angleDone(++angleSums);
            }
            if (stopped) {
                r.status = DebyeStatus::Stopped;
                break;
            }
        }
    }
    if (angular.lastAngle > 0)
        angular.Pi(angular.mu[angular.lastAngle], top, r.angularPi0.data());
    return r;
}
