/*
 * Evaluates cylindrical Bessel functions at a real argument. Downward recurrence from an arbitrary
 * start serves orders near or above the argument, since errors shrink relative to J in that
 * direction; dividing by a sum of known value then removes the arbitrary scale. BesselJYn and
 * BesselJYnu switch to Hankel's expansion for large arguments, while BesselJ0To4 recurs at any
 * positive one. Sums gathered on the way down also yield second-kind values. The routines keep no
 * state between calls.
 */
#include "numeric/bessel.h"

#include <cmath>

#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "numeric/recurrence_scaling.h"
#include "numeric/start_orders.h"

namespace {

constexpr double kTwoOverPi = 0.63661977236758;
constexpr double kEuler = 0.577215664901533;
constexpr double kQuarterPi = 0.25 * kPi;
constexpr double kThreeQuarterPi = 0.75 * kPi;

// Hankel's expansion: the terms after the first of P0, Q0, P1, Q1 (powers x^-2k, x^-(2k+1)).
constexpr double kP0[4] = {-0.0703125, 0.112152099609375, -0.572501420974731, 6.07404200127348};
constexpr double kQ0[4] = {0.0732421875, -0.227108001708984, 1.72772750258446, -24.3805296995561};
constexpr double kP1[4] = {0.1171875, -0.144195556640625, 0.676592588424683, -6.88391426810995};
constexpr double kQ1[4] = {-0.1025390625, 0.277576446533203, -1.9935317337513, 27.2488273112685};

// 1 + c1 y + c2 y^2 + c3 y^3 + c4 y^4 with y = x^-2
double HankelSeries(const double (&c)[4], double y)
{
    return 1 + y * (c[0] + y * (c[1] + y * (c[2] + y * c[3])));
}

// Miller's backward recurrence from order m, normalised by J0 + 2 J2 + 2 J4 + ... = 1, with the
// Neumann series for Y0 and Y1. For tiny x the running values are scaled down when they grow
// too large (the neglected orders then underflow to 0, as they should).
void BackwardRecurrence(int m, int nm, double x, std::vector<double>& BJ, std::vector<double>& BY)
{
    double bs = 0, su = 0, sv = 0;
    // The start, 0 at order m + 2 and 1e-100 at order m + 1, is arbitrary: the recurrence is
    // linear, so the wrong scale is one common factor that s0 removes.
    double f2 = 0, f1 = 1e-100, f = 0;
    for (int k = m; k >= 0; --k) {
        f = 2.0 * (k + 1) / x * f1 - f2;
        if (k <= nm)
            BJ[k] = f;
        if (k % 2 == 0 && k != 0) {
            bs += 2 * f;
            su += ((k / 2) % 2 == 0 ? 1 : -1) * f / k;
        } else if (k > 1) {
            // Order 1 must stay out of this sum, as its divisor k^2 - 1 would be 0. For k = 3 the
            // term is -3/8 f.
            const double sign = ((k - 1) / 2) % 2 == 0 ? 1 : -1;
            sv += sign * k / (static_cast<double>(k) * k - 1) * f;
        }
        f2 = f1;
        f1 = f;
        if (std::fabs(f) > kRecurrenceRescaleAbove) {
            // Running values, sums and the orders already stored must shrink together, or the
            // division by s0 would mix scales.
            ScaleRecurrence(f, f1, f2, bs, su, sv);
            for (int j = k; j <= nm; ++j)
                ScaleRecurrence(BJ[j]);
        }
    }
    const double s0 = bs + f;
    for (int k = 0; k <= nm; ++k)
        BJ[k] /= s0;
    const double ec = std::log(x / 2) + kEuler;
    // BJ is already normalised here, but su and sv are still in the running scale, hence their own
    // division by s0.
    BY[0] = kTwoOverPi * (ec * BJ[0] - 4 * su / s0);
    BY[1] = kTwoOverPi * ((ec - 1) * BJ[1] - BJ[0] / x - 4 * sv / s0);
}

void HankelExpansion(int nm, double x, std::vector<double>& BJ, std::vector<double>& BY)
{
    const double r = std::sqrt(kTwoOverPi / x);
    const double y = 1 / (x * x);
    const double chi0 = x - kQuarterPi;
    const double p0 = HankelSeries(kP0, y);
    const double q0 = (-0.125 + y * (kQ0[0] + y * (kQ0[1] + y * (kQ0[2] + y * kQ0[3])))) / x;
    BJ[0] = r * (p0 * std::cos(chi0) - q0 * std::sin(chi0));
    BY[0] = r * (p0 * std::sin(chi0) + q0 * std::cos(chi0));
    const double chi1 = x - kThreeQuarterPi;
    const double p1 = HankelSeries(kP1, y);
    const double q1 = (0.375 + y * (kQ1[0] + y * (kQ1[1] + y * (kQ1[2] + y * kQ1[3])))) / x;
    BJ[1] = r * (p1 * std::cos(chi1) - q1 * std::sin(chi1));
    BY[1] = r * (p1 * std::sin(chi1) + q1 * std::cos(chi1));
    // Upward recurrence keeps J accurate only while the order stays below x; BesselJYn sends
    // orders above 0.9 x to BackwardRecurrence instead.
    for (int k = 2; k <= nm; ++k)
        BJ[k] = 2.0 * (k - 1) / x * BJ[k - 1] - BJ[k - 2];
}

} // namespace

void BesselJYn(int n, double x, int& NM, std::vector<double>& BJ, std::vector<double>& DJ,
               std::vector<double>& BY, std::vector<double>& DY)
{
    NM = n;
    // Order 1 is always computed (Y1 and the derivatives need it), so the arrays hold it too.
    const std::size_t size = static_cast<std::size_t>(n < 1 ? 1 : n) + 1;
    BJ.assign(size, 0.0);
    DJ.assign(size, 0.0);
    BY.assign(size, 0.0);
    DY.assign(size, 0.0);
    if (x < 1e-100) {
        for (std::size_t k = 0; k < size; ++k) {
            BY[k] = -1e300;
            DY[k] = 1e300;
        }
        BJ[0] = 1;
        DJ[1] = 0.5;
        return;
    }
    if (x < 300 || n > std::floor(0.9 * x)) {
        // BackwardRecurrence reads BJ[1] to form Y1, so order 1 must be among the stored orders.
        if (n == 0)
            NM = 1;
        int m = static_cast<int>(std::nearbyint(StartOrderForMagnitude(x, 200)));
        if (m < NM)
            NM = m;
        else
            m = static_cast<int>(std::nearbyint(StartOrderForPrecision(x, NM, 15)));
        BackwardRecurrence(m, NM, x, BJ, BY);
    } else {
        HankelExpansion(NM, x, BJ, BY);
    }
    DJ[0] = -BJ[1];
    for (int k = 1; k <= NM; ++k)
        DJ[k] = BJ[k - 1] - k / x * BJ[k];
    // Only Y0 and Y1 are set so far. Upward recurrence suits Y, which grows with the order, and
    // the DY loop needs the finished BY.
    for (int k = 2; k <= NM; ++k)
        BY[k] = 2.0 * (k - 1) * BY[k - 1] / x - BY[k - 2];
    DY[0] = -BY[1];
    for (int k = 1; k <= NM; ++k)
        DY[k] = BY[k - 1] - k * BY[k] / x;
}

void BesselJYnu(double x, int kind, double& f0, double& f1, double& g0, double& g1)
{
    constexpr double kEpsilon = 1e-8;
    const double l = -std::log(kEpsilon);
    const double pi = 4 * std::atan(1.0);
    constexpr double kEulerGamma = 0.577215664901534;
    const double s = kind;
    if (x == 0)
        x = 1e-12;
    if (x < 0.6 * l) {
        double F0 = kEpsilon, F1 = 0, G0 = 0, G1 = 0, S = 0;
        const double h = 2 / x;
        const double g = kEulerGamma - std::log(2 / x);
        int n = 1;
        // At x = 1 and kind = 1 the sum is 1.23 + 0.5 + 3.65 = 5.37, so n = 5 and the loop starts
        // at order 10.
        if (x > kEpsilon)
            n = static_cast<int>(std::floor(l / 15 + (2 + s) / 6 * x + std::cbrt(l * l * x / 7)));
        // Each pass descends two orders: F0 and F1 enter as orders k and k + 1 and leave as k - 2
        // and k - 1. S gathers the even orders from 2 up.
        for (int k = 2 * n; k >= 2; k -= 2) {
            if (kind > 0) {
                S += F0;
                G0 = F0 / k - G0;
                // Must precede the update of F1, which still holds order j = k + 1 here; its
                // weight j / (j^2 - 1) is 3/8 at k = 2.
                G1 = F1 * (k + 1) / (static_cast<double>(k) * (k + 2)) - G1;
                F1 = F0 * k * h - F1;
                F0 = F1 * (k - 1) * h - F0;
            } else {
                S += F0;
                G0 = G0 + F0 / k;
                F1 = F0 * k * h + F1;
                F0 = F1 * (k - 1) * h + F0;
            }
        }
        if (kind > 0) {
            const double v = 1 / (2 * S + F0);
            f0 = F0 * v;
            f1 = F1 * v;
            g0 = (4 * v * G0 + f0 * g) * 2 / pi;
            g1 = (4 * v * G1 + f1 * g - f0 * h / 2 - f1) * 2 / pi;
        } else {
            // The modified functions satisfy I0 + 2 I2 + 2 I4 + ... = cosh x instead of 1, so the
            // scale carries that factor.
            const double v = (std::exp(-x) + std::exp(x)) / 2 / (2 * S + F0);
            f0 = F0 * v;
            f1 = F1 * v;
            double k0;
            // For larger x the two terms of this series nearly cancel, because K0 decays while I0
            // grows; the integral avoids that loss.
            if (x < 1.5) {
                k0 = 4 * v * G0 - f0 * g;
            } else {
                // K0(x) = integral over t from 0 to infinity of exp(-x cosh t), trapezoidal rule
                const double tau = 9 / (l + x);
                // The sum ends near cosh t = 1 + l/x, where the integrand is about 1e-8 of its
                // value at t = 0. For x = 2, 3.016 / 0.441 gives 6 steps.
                const int steps = static_cast<int>(std::floor(std::log(2 + 2 * l / x) / tau));
                const double shrink = std::exp(-tau);
                double u = -x / 2, w = -x / 2;
                double sum = std::exp(-x) / 2;
                for (int j = 1; j <= steps; ++j) {
                    u = u / shrink;
                    w = w * shrink;
                    sum += std::exp(u + w);
                }
                k0 = sum * tau;
            }
            g0 = k0;
            // Follows from the Wronskian I0 K1 + I1 K0 = 1/x, so f0, f1 and k0 must be final here.
            g1 = (1 / x - f1 * k0) / f0;
        }
        return;
    }
    // Hankel's expansion; m = 4 nu^2 - 1 is -1 for order 0 and 3 for order 1.
    const double q = 1 / (4 * x);
    const int terms = static_cast<int>(std::floor(0.12 * l));
    double p[2], qq[2];
    const double ms[2] = {-1, 3};
    for (int order = 0; order < 2; ++order) {
        const double m = ms[order];
        double t = std::sqrt(8 / pi * q);
        double P = t, Q = 0;
        // The pass count, 2 terms + 2, is even (k = 2, 6, .. 22 for terms = 2). With s = 1 the
        // signs alternate, so the first term ends positive in P but negated in Q; the combinations
        // below rely on that sign.
        for (int k = 2; k <= 8 * terms + 6; k += 4) {
            t = t * q * (m / k - k + 2);
            Q = t - s * Q;
            t = t * q * (m / (k + 2) - k);
            P = t - s * P;
        }
        p[order] = P;
        qq[order] = Q;
    }
    if (kind > 0) {
        const double sigma = std::sin(x - pi / 4);
        const double kappa = std::cos(x - pi / 4);
        f0 = sigma * qq[0] + kappa * p[0];
        g0 = sigma * p[0] - kappa * qq[0];
        // Order 1 has the phase x - 3 pi/4, whose cosine is sigma and whose sine is -kappa.
        f1 = sigma * p[1] - kappa * qq[1];
        g1 = -sigma * qq[1] - kappa * p[1];
    } else {
        const double e = std::exp(x) / 2;
        const double w = pi / (4 * e);
        f0 = e * (p[0] - qq[0]);
        g0 = w * (p[0] + qq[0]);
        f1 = e * (p[1] - qq[1]);
        g1 = w * (p[1] + qq[1]);
    }
}

void BesselJ0To4(int n, double x, double BJ[5])
{
    if (x <= 0 || n <= 0)
        return;
    // Order n starts as 1 and order n + 1 as 0. The caller's old BJ[2] and BJ[3] are shifted out
    // within three passes, so they need no clearing when n is at least 4.
    BJ[0] = 1;
    BJ[1] = 0;
    float s = 0;
    int k = n;
    for (;;) {
        BJ[4] = BJ[3];
        BJ[3] = BJ[2];
        BJ[2] = BJ[1];
        BJ[1] = BJ[0];
        BJ[0] = (static_cast<float>(2 * k) / x) * BJ[1] - BJ[2];
        if (k == 1)
            break;
        --k;
        if (k % 2 == 0)
            s = static_cast<float>(s + 2 * BJ[0]);
    }
    s = static_cast<float>(s + BJ[0]);
    for (int j = 0; j <= 4; ++j)
        BJ[j] = BJ[j] / s;
}

BesselCheck RunBesselCheck(double x)
{
    BesselCheck check;
    for (int degrees = 10; degrees <= 360; degrees += 10) {
        double re, im, r, theta;
        PolarRectangular(1, degrees * kPi / 180, re, im);
        RectangularPolar(re, im, r, theta);
        // RectangularPolar answers between -90 and 270 degrees, so 280 comes back as -80.
        check.angles.emplace_back(degrees, theta * 180 / kPi);
    }
    check.x = x;
    BesselJYnu(x, 1, check.ordinary[0], check.ordinary[1], check.ordinary[2], check.ordinary[3]);
    BesselJYnu(x, -1, check.modified[0], check.modified[1], check.modified[2], check.modified[3]);
    return check;
}
