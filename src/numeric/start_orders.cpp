/*
 * Finds the order at which a downward Bessel recurrence must start and runs that recurrence for
 * I_k(z). Both start functions solve envj(order, x) = target with the same secant search and
 * differ in target and first guess. BesselI uses the magnitude order to cap how many orders it
 * returns and the precision order to start higher when the cap does not bind, then rescales
 * everything by one common factor.
 */
#include "numeric/start_orders.h"

#include <cmath>

#include "numeric/elementary.h"
#include "numeric/recurrence_scaling.h"

double envj(double n, double x)
{
    return 0.5 * SafeLog10(6.28 * n) - n * SafeLog10(1.36 * x / n);
}

namespace {

// The secant method on real orders for envj(order, a) = target, from a whole starting order.
// The older point is kept whole; at most 20 passes.
double SecantOrder(double a, double target, double n0)
{
    double f0 = envj(n0, a) - target;
    double n1 = n0 + 5;
    double f1 = envj(n1, a) - target;
    double nn = n1;
    for (int pass = 0; pass < 20; ++pass) {
        // An exact root, or two equal values, leave nothing to divide by: the order found
        // so far is the answer.
        if (f1 == 0 || f0 == f1)
            return n1;
        nn = n1 - (n1 - n0) / (1 - f0 / f1);
        const double f = envj(nn, a) - target;
        // A step below one order is close enough, since BesselI rounds the result to a whole
        // order.
        if (std::fabs(nn - n1) < 1)
            break;
        n0 = std::nearbyint(n1);
        f0 = f1;
        n1 = nn;
        f1 = f;
    }
    return nn;
}

} // namespace

double StartOrderForMagnitude(double x, double mp)
{
    const double a = std::fabs(x);
    // The added 1 keeps the first order above zero, also for x = 0.
    const double n0 = std::floor(1.1 * a) + 1;
    return SecantOrder(a, mp, n0);
}

double StartOrderForPrecision(double x, int n, double mp)
{
    const double h = 0.5 * mp;
    // n must be above 0 because envj divides by it; BesselI raises 0 to 1 beforehand.
    const double e = envj(n, x);
    double target;
    double n0;
    if (e <= h) {
        target = mp;
        n0 = std::floor(1.1 * x);
    } else {
        // Order n is already small here, so the start lies half the digits further down: with mp =
        // 15 and e = 20 the target is 27.5.
        target = h + e;
        n0 = n;
    }
    n0 = std::nearbyint(n0);
    if (n0 == 0)
        n0 = 1;
    return SecantOrder(x, target, n0) + 10;
}

int BesselI(int n, double zRe, double zIm, std::vector<ComplexPair>& values)
{
    double a0;
    ComplexAbs(zRe, zIm, a0);
    if (a0 < 1e-100) {
        values.assign(static_cast<std::size_t>(n) + 1, ComplexPair{});
        values[0].re = 1;
        return n;
    }
    double z1Re = zRe, z1Im = zIm;
    // Works in the right half-plane, where the normalising sum does not cancel down to a tiny
    // exp(z); the signs are restored at the end.
    if (zRe < 0) {
        z1Re = -zRe;
        z1Im = -zIm;
    }
    int nm = n == 0 ? 1 : n;
    int m = static_cast<int>(std::nearbyint(StartOrderForMagnitude(a0, 200)));
    if (m < nm)
        nm = m;
    else
        m = static_cast<int>(std::nearbyint(StartOrderForPrecision(a0, nm, 15)));
    values.assign(static_cast<std::size_t>(nm) + 1, ComplexPair{});

    double f2Re = 0, f2Im = 0;       // order k + 2
    // The seed's size is arbitrary, as the normalisation divides it out.
    double f1Re = 1e-100, f1Im = 0;  // order k + 1
    double sRe = 0, sIm = 0;
    double fRe = 0, fIm = 0;
    for (int k = m; k >= 0; --k) {
        const double factor = 2.0 * (k + 1);
        double qRe, qIm;
        ComplexDivide(factor * f1Re, factor * f1Im, z1Re, z1Im, qRe, qIm);
        ComplexAdd(qRe, qIm, f2Re, f2Im, fRe, fIm);
        if (k <= nm)
            values[k] = {fRe, fIm};
        double tRe, tIm;
        ComplexMultiply(2, 0, fRe, fIm, tRe, tIm);
        ComplexAdd(sRe, sIm, tRe, tIm, sRe, sIm);
        f2Re = f1Re;
        f2Im = f1Im;
        f1Re = fRe;
        f1Im = fIm;
        if (std::fabs(fRe) > kRecurrenceRescaleAbove || std::fabs(fIm) > kRecurrenceRescaleAbove) {
            ScaleRecurrence(f1Re, f1Im, f2Re, f2Im, fRe, fIm, sRe, sIm);
            // Orders already stored must shrink too, or they would no longer share the scale of
            // the later ones.
            for (int j = k; j <= nm; ++j)
                ScaleRecurrence(values[j].re, values[j].im);
        }
    }
    double eRe, eIm, dRe, dIm, cRe, cIm;
    ComplexExp(z1Re, z1Im, eRe, eIm);
    // The sum counted order 0 twice, so one f, now order 0, comes off.
    ComplexSubtract(sRe, sIm, fRe, fIm, dRe, dIm);
    ComplexDivide(eRe, eIm, dRe, dIm, cRe, cIm);
    for (int k = 0; k <= nm; ++k) {
        ComplexMultiply(cRe, cIm, values[k].re, values[k].im, values[k].re, values[k].im);
        // I_k(-z) = (-1)^k I_k(z), so only odd orders change sign.
        if (zRe < 0 && k % 2 == 1) {
            values[k].re = -values[k].re;
            values[k].im = -values[k].im;
        }
    }
    return nm;
}
