#include "scattering/layered/coated_coefficients.h"

#include <algorithm>
#include <cmath>

#include "numeric/complex_arithmetic.h"

namespace layered {

Scaled Form(const BesselWindow& f, const BesselWindow& g, double mf, double mg, double c)
{
    double v = (mf * f.cur) * g.prev - (mg * f.prev) * g.cur;
    if (c != 0)
        v += (c * f.cur) * g.cur;
    return normalised(v, f.e + g.e);
}

namespace {

// 1 / (1 + i V / U) without leaving the double range: U = 0 gives 0, a ratio beyond 1 is
// taken by its inverse.
Complex OnCircle(Scaled u, Scaled v)
{
    if (u.m == 0)
        return {0, 0};
    const Scaled r{v.m / u.m, v.e - u.e};
    if (r.m == 0 || std::ilogb(r.m) + r.e <= 0) {
        const double rho = value(r);
        const double q = 1 + rho * rho;
        return {1 / q, -rho / q};
    }
    const double inv = std::ldexp(u.m / v.m, u.e - v.e);
    const double q = 1 + inv * inv;
    return {inv * inv / q, -inv / q};
}

Scaled Scale(double m, int e) { return normalised(m, e); }

} // namespace

void PlainCoefficients(const CoatedArguments& a, const CoatedWindows& w, Complex& an, Complex& bn)
{
    const double n = w.order();
    const double m1 = a.m1, m2 = a.m2;
    // The coating's field is j + s y at its order, s = -J / JY from the core surface. Each
    // sum below is that field's multiple times JY, so that no quotient of the core's
    // (possibly vanishing) combinations is formed.
    Scaled ja{0, 0}, jya{1, 1}, jb{0, 0}, jyb{1, 1};
    if (a.core) {
        const double c1 = ((m2 * m2 - m1 * m1) * n) / (m2 * a.m1x);
        ja = Form(w.jm1x, w.jm2x, m1, m2, c1);
        jya = Form(w.jm1x, w.ym2x, m1, m2, c1);
        jb = Form(w.jm1x, w.jm2x, m2, m1, 0);
        jyb = Form(w.jm1x, w.ym2x, m2, m1, 0);
    }
    const double g = (n * (m2 * m2 - 1)) / a.m2y;
    const Scaled ua = minus(times(jya, Form(w.jy, w.jm2y, 1, m2, g)), times(ja, Form(w.jy, w.ym2y, 1, m2, g)));
    const Scaled va = minus(times(jya, Form(w.yy, w.jm2y, 1, m2, g)), times(ja, Form(w.yy, w.ym2y, 1, m2, g)));
    const Scaled ub = minus(times(jyb, Form(w.jy, w.jm2y, m2, 1, 0)), times(jb, Form(w.jy, w.ym2y, m2, 1, 0)));
    const Scaled vb = minus(times(jyb, Form(w.yy, w.jm2y, m2, 1, 0)), times(jb, Form(w.yy, w.ym2y, m2, 1, 0)));
    an = OnCircle(ua, va);
    bn = OnCircle(ub, vb);
}

CoreRoute CoreRouteOf(double n, double m1x, double m2x)
{
    if (!(n > 10 * m2x))
        return CoreRoute::Direct;
    if (!(n > 10 * m1x))
        return CoreRoute::Mixed;
    return CoreRoute::Asymptotic;
}

namespace {

struct Riccati {
    double f = 0, df = 0;
    int e = 0;
};

// psi, psi' and chi, chi' of the order of a window pair at argument z.
void FromWindows(const BesselWindow& j, const BesselWindow& y, double n, double z, Riccati& psi, Riccati& chi)
{
    psi = {z * j.cur, -n * j.cur + z * j.prev, j.e};
    chi = {z * y.cur, -n * y.cur + z * y.prev, y.e};
}

void FromAsymptotics(double z, double n, Riccati& psi, Riccati& chi)
{
    const AsymptoticRiccati r = AsymptoticForms(z, n);
    psi = {r.psi, r.dpsi, r.ePsi};
    chi = {r.chi, r.dchi, r.eChi};
}

// (m_g H' F - m_f H F') / w for the chain whose indices are mf (core side) and mg (coating).
Scaled FromRiccati(const Riccati& f, const Riccati& h, double mf, double mg, double w)
{
    return Scale(((-mg * h.f) * f.df + (mf * h.df) * f.f) / w, f.e + h.e);
}

} // namespace

void CoreCombinations(const CoatedArguments& a, const CoatedWindows& w, Combinations& ca, Combinations& cb)
{
    const double n = w.order();
    const double m1 = a.m1, m2 = a.m2;
    const CoreRoute route = CoreRouteOf(n, a.m1x, a.m2x);
    if (route == CoreRoute::Direct) {
        const double c1 = ((m2 * m2 - m1 * m1) * n) / (m2 * a.m1x);
        ca = {Form(w.jm1x, w.jm2x, m1, m2, c1), Form(w.ym1x, w.ym2x, m1, m2, c1), Form(w.jm1x, w.ym2x, m1, m2, c1),
              Form(w.ym1x, w.jm2x, m1, m2, c1)};
        cb = {Form(w.jm1x, w.jm2x, m2, m1, 0), Form(w.ym1x, w.ym2x, m2, m1, 0), Form(w.jm1x, w.ym2x, m2, m1, 0),
              Form(w.ym1x, w.jm2x, m2, m1, 0)};
        return;
    }
    Riccati psi1, chi1, psi2, chi2;
    FromAsymptotics(a.m2x, n, psi2, chi2);
    if (route == CoreRoute::Asymptotic)
        FromAsymptotics(a.m1x, n, psi1, chi1);
    else
        FromWindows(w.jm1x, w.ym1x, n, a.m1x, psi1, chi1);
    const double ww = a.m2x * a.m1x;
    // The a chain has the core's index on the coating's derivative, the b chain the coating's.
    ca = {FromRiccati(psi1, psi2, m1, m2, ww), FromRiccati(chi1, chi2, m1, m2, ww), FromRiccati(psi1, chi2, m1, m2, ww),
          FromRiccati(chi1, psi2, m1, m2, ww)};
    cb = {FromRiccati(psi1, psi2, m2, m1, ww), FromRiccati(chi1, chi2, m2, m1, ww), FromRiccati(psi1, chi2, m2, m1, ww),
          FromRiccati(chi1, psi2, m2, m1, ww)};
}

void OuterCombinations(const CoatedArguments& a, const CoatedWindows& w, Combinations& ca, Combinations& cb)
{
    const double n = w.order();
    const double m2 = a.m2;
    const double c2 = (n * (1 - m2 * m2)) / (m2 * a.y);
    ca = {Form(w.jm2y, w.jy, m2, 1, c2), Form(w.ym2y, w.yy, m2, 1, c2), Form(w.jm2y, w.yy, m2, 1, c2),
          Form(w.ym2y, w.jy, m2, 1, c2)};
    cb = {Form(w.jm2y, w.jy, 1, m2, 0), Form(w.ym2y, w.yy, 1, m2, 0), Form(w.jm2y, w.yy, 1, m2, 0),
          Form(w.ym2y, w.jy, 1, m2, 0)};
}

InterfaceTriple Interface(const Combinations& c, double mIn, double mOut, double zIn, double zOut, bool guard)
{
    // The four on a common scale, the largest near 1; what lies far below vanishes.
    int top = 0;
    bool any = false;
    for (const Scaled* s : {&c.J, &c.Y, &c.JY, &c.YJ})
        if (s->m != 0) {
            top = any ? std::max(top, s->e) : s->e;
            any = true;
        }
    InterfaceTriple t;
    if (!any)
        return t;
    const double j = std::ldexp(c.J.m, c.J.e - top), y = std::ldexp(c.Y.m, c.Y.e - top);
    const double jy = std::ldexp(c.JY.m, c.JY.e - top), yj = std::ldexp(c.YJ.m, c.YJ.e - top);
    const double dRe = y + j, dIm = jy - yj;
    double re, im;
    ComplexDivide(y - j, jy + yj, dRe, dIm, re, im);
    t.out = {re, im};
    ComplexDivide(y - j, -(jy + yj), dRe, dIm, re, im);
    t.in = {re, im};
    if (guard) {
        for (const Scaled* s : {&c.J, &c.Y, &c.JY, &c.YJ})
            if (std::fabs(value(*s)) > 1e100)
                return t;
    }
    double oRe, oIm, iRe, iIm;
    ComplexDivide(0, -2 * mOut, dRe, dIm, oRe, oIm);
    ComplexDivide(0, -2 * mIn, dRe, dIm, iRe, iIm);
    ComplexMultiply(oRe, oIm, iRe, iIm, re, im);
    // The combinations were divided by 2^top: the product of two quotients by D is 2^(2 top)
    // times too small.
    const double z4 = zIn * zIn * zOut * zOut;
    t.through = {std::ldexp(re / z4, -2 * top), std::ldexp(im / z4, -2 * top)};
    return t;
}

OrderCoefficients DebyeCoefficients(const CoatedArguments& a, const CoatedWindows& w)
{
    OrderCoefficients o;
    Combinations ca, cb;
    if (a.core) {
        CoreCombinations(a, w, ca, cb);
        for (auto [chain, c] : {std::pair{&o.a, &ca}, std::pair{&o.b, &cb}}) {
            const InterfaceTriple t = Interface(*c, a.m1, a.m2, a.m1x, a.m2x, true);
            chain->P = t.out;
            chain->Q = t.in;
            chain->K = t.through;
        }
    } else {
        o.a.P = o.a.Q = o.b.P = o.b.Q = Complex(1, 0);
        o.a.K = o.b.K = Complex(0, 0);
    }
    OuterCombinations(a, w, ca, cb);
    for (auto [chain, c] : {std::pair{&o.a, &ca}, std::pair{&o.b, &cb}}) {
        const InterfaceTriple t = Interface(*c, a.m2, 1, a.m2y, a.y, false);
        chain->X = t.out;
        chain->R = t.in;
        chain->T = t.through;
    }
    return o;
}

} // namespace layered
