#pragma once
// Complex arithmetic on (re, im) pairs of doubles. Every helper takes the parts of its operands
// as separate values and delivers the result through references, real part first. They run in
// the innermost loops of the series, so they are inline and allocate nothing. Operands are taken
// by value: a caller may pass the same variables as operand and result.
//
// Nothing is checked: a zero divisor, the logarithm of a zero modulus or results beyond the
// double range give whatever the floating-point arithmetic gives.

#include <cmath>
#include <cstdint>

#include "numeric/constants.h"

// One element of a complex array: the two parts side by side, real part first.
struct ComplexPair {
    double re = 0;
    double im = 0;
};

inline void ComplexAbs(double re, double im, double& modulus)
{
    modulus = std::sqrt(re * re + im * im);
}

inline void ComplexMultiply(double a, double b, double c, double d, double& re, double& im)
{
    const double r = a * c - b * d;
    const double i = a * d + b * c;
    re = r;
    im = i;
}

// The dividend times the conjugate of the divisor scaled by 1/|divisor|^2 (no rescaling of the
// divisor): the exact operation order matters to the continued fraction, which stops on
// bit-equal values.
inline void ComplexDivide(double a, double b, double c, double d, double& re, double& im)
{
    const double s = c * c + d * d;
    ComplexMultiply(a, b, c / s, -d / s, re, im);
}

// The same quotient with care for the double range: the conjugate over |divisor|^2 while the
// divisor's parts lie well inside it (the common case, one division), Smith's ratios otherwise,
// so that a divisor beyond 1e154 or below 1e-154 neither overflows nor underflows in its square.
inline void ComplexDivideInRange(double a, double b, double c, double d, double& re, double& im)
{
    const double size = std::fabs(c) + std::fabs(d);
    if (size > 1e-140 && size < 1e140) [[likely]] {
        const double k = 1 / (c * c + d * d);
        const double r = (a * c + b * d) * k;
        const double i = (b * c - a * d) * k;
        re = r;
        im = i;
    } else if (std::fabs(c) >= std::fabs(d)) {
        const double t = d / c, k = 1 / (c + d * t);
        const double r = (a + b * t) * k;
        const double i = (b - a * t) * k;
        re = r;
        im = i;
    } else {
        const double t = c / d, k = 1 / (c * t + d);
        const double r = (a * t + b) * k;
        const double i = (b * t - a) * k;
        re = r;
        im = i;
    }
}

inline void ComplexAdd(double a, double b, double c, double d, double& re, double& im)
{
    const double r = a + c;
    const double i = b + d;
    re = r;
    im = i;
}

inline void ComplexSubtract(double a, double b, double c, double d, double& re, double& im)
{
    const double r = a - c;
    const double i = b - d;
    re = r;
    im = i;
}

inline void ComplexExp(double x, double y, double& re, double& im)
{
    const double e = std::exp(x);
    const double r = e * std::cos(y);
    const double i = e * std::sin(y);
    re = r;
    im = i;
}

// cosh and sinh are formed from the two exponentials, as the series expect to the last bit.
inline void ComplexSin(double x, double y, double& re, double& im)
{
    const double ep = std::exp(y);
    const double em = std::exp(-y);
    const double r = std::sin(x) * (em + ep) / 2;
    const double i = std::cos(x) * (ep - em) / 2;
    re = r;
    im = i;
}

inline void ComplexCos(double x, double y, double& re, double& im)
{
    const double ep = std::exp(y);
    const double em = std::exp(-y);
    const double r = std::cos(x) * (em + ep) / 2;
    const double i = -std::sin(x) * (ep - em) / 2;
    re = r;
    im = i;
}

// Modulus and angle. The angle lies in [-pi/2, 3pi/2): its jump is along the negative
// imaginary axis, and 0 gets the angle -pi/2.
inline void RectangularPolar(double re, double im, double& r, double& theta)
{
    double t;
    if (re > 0)
        t = std::atan(im / re);
    else if (re < 0)
        t = std::atan(im / re) + kPi;
    else
        t = im > 0 ? kHalfPi : -kHalfPi;
    r = std::sqrt(re * re + im * im);
    theta = t;
}

inline void PolarRectangular(double r, double theta, double& re, double& im)
{
    const double x = r * std::cos(theta);
    const double y = r * std::sin(theta);
    re = x;
    im = y;
}

// (re + i im) to the real power p; the cut follows the angle range of RectangularPolar.
inline void ComplexPower(double re, double im, double p, double& outRe, double& outIm)
{
    double r, theta;
    RectangularPolar(re, im, r, theta);
    PolarRectangular(std::pow(r, p), p * theta, outRe, outIm);
}

// The same power as (outRe + i outIm) * e^exponent with 1 <= |mantissa| < e, so that huge
// moduli do not overflow. The exponent is floor(p ln r), also for negative values. A modulus
// whose square leaves the double range is formed without squaring, since huge moduli are what
// this helper is for.
inline void ComplexPowerScaled(double re, double im, double p, double& outRe, double& outIm,
                               std::int32_t& exponent)
{
    double r, theta;
    RectangularPolar(re, im, r, theta);
    if (std::isinf(r) || (r == 0 && (re != 0 || im != 0)))
        r = std::hypot(re, im);
    const double t = p * std::log(r);
    const double whole = std::floor(t);
    PolarRectangular(std::exp(t - whole), p * theta, outRe, outIm);
    exponent = static_cast<std::int32_t>(whole);
}

// Phase angle in degrees, 0 to 360 (0 + 0i gives 90; a tiny negative angle gives 360 itself).
inline double ComplexPhase(double re, double im)
{
    double phase;
    if (re == 0)
        phase = im >= 0 ? 90 : -90;
    else
        phase = std::atan(im / re) / kDegree;
    if (re < 0)
        phase += 180;
    if (phase < 0)
        phase += 360;
    return phase;
}
