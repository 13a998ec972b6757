/*
 * Computes j_n(z) by dividing sin z / z by the ratio F = j_0/j_n, which is built as a running
 * product. Two chains of the same recurrence feed F: the first multiplies it from pass 1, the
 * second divides it from pass n + 1. Once both chains hold equal values, further passes would
 * multiply and divide by the same number, so the loop can stop.
 */
#include "numeric/continued_fraction.h"

#include <algorithm>
#include <cmath>

#include "numeric/complex_arithmetic.h"

// For n = 100 and |z| = 50 the limit is 2000. The cap keeps the conversion to long in range even
// for an infinite modulus.
long LentzPassLimit(long n, double absZ)
{
    const double limit = 10 * std::max(static_cast<double>(n), absZ) + 1000;
    return limit < 1e9 ? static_cast<long>(limit) : 1000000000L;
}

namespace {

// One chain of the product: value = b - value; a zero value cannot be inverted, so the next
// value is infinite and the product of the two is -1: F changes sign on that pass and the chain
// restarts from a reciprocal of 0 on the next.
template <typename Apply>
void ChainStep(double bRe, double bIm, double& vRe, double& vIm, bool& normal, double& fRe,
               double& fIm, Apply apply)
{
    ComplexSubtract(bRe, bIm, vRe, vIm, vRe, vIm);
    if (!normal) {
        normal = true;
        vRe = 0;
        vIm = 0;
        return;
    }
    if (vRe != 0 || vIm != 0) {
        // F takes the value itself, so this must come before the value is replaced by its
        // reciprocal, which the next pass subtracts.
        apply(fRe, fIm, vRe, vIm);
        ComplexDivide(1, 0, vRe, vIm, vRe, vIm);
    } else {
        normal = false;
        fRe = -fRe;
        fIm = -fIm;
    }
}

} // namespace

LentzOutcome LentzContinuedFraction(long n, double zRe, double zIm, double result[2])
{
    LentzOutcome outcome;
    const bool zeroZ = zRe == 0 && zIm == 0;
    if (zeroZ && n != 0) {
        result[0] = 0;
        result[1] = 0;
        return outcome;
    }
    double fRe = 1, fIm = 0;
    long decades = 0;
    if (n != 0) {
        double cRe = 0, cIm = 0, hRe = 0, hIm = 0;
        bool cNormal = true, hNormal = true;
        double bRe, bIm, gRe, gIm;
        ComplexDivide(1, 0, zRe, zIm, bRe, bIm);
        ComplexDivide(2, 0, zRe, zIm, gRe, gIm);
        double absZ;
        ComplexAbs(zRe, zIm, absZ);
        const long limit = LentzPassLimit(n, absZ);
        const auto multiply = [](double& fr, double& fi, double vr, double vi) {
            ComplexMultiply(fr, fi, vr, vi, fr, fi);
        };
        const auto divide = [](double& fr, double& fi, double vr, double vi) {
            ComplexDivide(fr, fi, vr, vi, fr, fi);
        };
        long k = 0;
        for (;;) {
            // b starts at 1/z and grows by 2/z, so pass k uses (2k + 1)/z, 3/z on the first.
            ComplexAdd(bRe, bIm, gRe, gIm, bRe, bIm);
            ChainStep(bRe, bIm, cRe, cIm, cNormal, fRe, fIm, multiply);
            // F grows very large when n is well above |z|. Each scaling is recorded in decades and
            // undone at the end: a true F of 1e160 is held as 1e10 with decades = -150, and as F
            // is the divisor, the quotient is multiplied by 1e-150.
            if (std::fabs(fRe) > 1e150 || std::fabs(fIm) > 1e150) {
                fRe *= 1e-150;
                fIm *= 1e-150;
                decades -= 150;
            }
            ++k;
            if (k > n)
                ChainStep(bRe, bIm, hRe, hIm, hNormal, fRe, fIm, divide);
            if (cNormal && hNormal && k >= 5 && cRe == hRe && cIm == hIm)
                break;
            if (k >= limit) {
                outcome.converged = false;
                break;
            }
        }
        outcome.passes = k;
    }
    double j0Re = 1, j0Im = 0;
    if (!zeroZ) {
        double sRe, sIm;
        ComplexSin(zRe, zIm, sRe, sIm);
        ComplexDivide(sRe, sIm, zRe, zIm, j0Re, j0Im);
    }
    double jRe, jIm;
    ComplexDivide(j0Re, j0Im, fRe, fIm, jRe, jIm);
    const double scale = decades == 0 ? 1.0 : std::pow(10.0, static_cast<double>(decades));
    result[0] = jRe * scale;
    result[1] = jIm * scale;
    return outcome;
}
