#include "timedomain/arrival_times.h"

#include <cmath>

#include "numeric/elementary.h"
#include "timedomain/impulse_pulse.h"

namespace timedomain {

namespace {

constexpr double kPi = 3.14159265358979;

ArrivalCurve emptyCurve()
{
    ArrivalCurve c;
    c.time.assign(kArrivalSamples, 0.0);
    c.angle.assign(kArrivalSamples, 0.0);
    return c;
}

double degreesOf(double deviation) { return ArcCos(std::cos(deviation)) * 180 / kPi; }

// The frame the two graded profiles share: `inside(x, i, deviation, time)` gives a ray of p > 0.
template <class Inside>
ArrivalCurve gradedCurve(double radius, int p, Inside&& inside)
{
    ArrivalCurve c = emptyCurve();
    c.coreLimit = 1;
    for (int k = 0; k < kArrivalSamples; ++k) {
        double x = k / 1000.0;
        if (x == 0)
            x = 1e-7;
        const double i = ArcSin(x);
        double deviation = 0, time = 0;
        if (x >= 1 && p > 0) {
            c.time[static_cast<std::size_t>(k)] = c.angle[static_cast<std::size_t>(k)] = kNoRay;
            continue;
        }
        if (p <= 0) {
            deviation = 2 * i - kPi;
            time = (2 - 2 * std::cos(i)) * radius / kLightMicronsPerFs;
        } else {
            inside(x, i, deviation, time);
        }
        c.time[static_cast<std::size_t>(k)] = time;
        c.angle[static_cast<std::size_t>(k)] = degreesOf(deviation);
    }
    return c;
}

} // namespace

ArrivalCurve coatedArrivalTimes(const CoatedRays& r)
{
    ArrivalCurve c = emptyCurve();
    const double big = r.outerRadius, rc = r.coreRadius, nm = r.mediumIndex, ns = r.shellIndex, nc = r.coreIndex;
    c.coreLimit = (rc / big) * (ns / nm);
    const int p = r.p, q = r.q, b = r.b;
    for (int k = 0; k < kArrivalSamples; ++k) {
        const double x = k / 1000.0;
        const double i = ArcSin(x);
        const double r1 = ArcSin(nm * x / ns);
        const double i2 = ArcSin(big * std::sin(r1) / rc);
        const double r2 = ArcSin(ns * std::sin(i2) / nc);
        const double t0 = nm * big * (1 - std::cos(i)) / kLightMicronsPerFs;
        const double ls = i2 == 0 ? big - rc : big * std::sin(i2 - r1) / std::sin(i2);
        const double ts = ns * ls / kLightMicronsPerFs;
        const double tc = 2 * rc * nc * std::cos(r2) / kLightMicronsPerFs;
        const double tw = 2 * big * ns * std::cos(r1) / kLightMicronsPerFs;
        double deviation = 0, time = 0;
        if (p == 0 && q == 0 && b == 0) {
            deviation = 2 * i - kPi;
            time = 2 * t0;
        } else if (x > c.coreLimit) {
            if (c.coreMissIndex == 0)
                c.coreMissIndex = static_cast<std::int16_t>(k);
            deviation = 2 * (i - r1) + p * (kPi - 2 * r1);
            time = 2 * t0 + (p + 1) * tw;
        } else {
            deviation = 2 * (i - r1) + (q + b - p - 1) * (i2 - r2) + (q - 2) * (kPi - 2 * r1) / 2 +
                        (p + 1 - q + b) * (kPi - 2 * r2) / 2 - (p + 1 - b) * (kPi - 2 * i2) / 2;
            time = 2 * t0 + q * ts + b * tc;
        }
        c.time[static_cast<std::size_t>(k)] = time;
        c.angle[static_cast<std::size_t>(k)] = degreesOf(deviation);
    }
    return c;
}

ArrivalCurve sphereArrivalTimes(double radius, double mediumIndex, double sphereIndex, int p)
{
    ArrivalCurve c = emptyCurve();
    c.coreLimit = 1;
    const double nm = mediumIndex, ns = sphereIndex;
    for (int k = 0; k < kArrivalSamples; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const double x = k / 1000.0;
        const double i = std::asin(x);
        const double t0 = nm * radius * (1 - std::cos(i)) / kLightMicronsPerFs;
        if (p <= 0) {
            c.time[at] = 2 * t0;
            c.angle[at] = degreesOf(2 * i - kPi);
            continue;
        }
        const double sinR = nm * x / ns;
        if (!(sinR <= 1)) {
            c.time[at] = c.angle[at] = kNoRay;
            continue;
        }
        const double r = std::asin(sinR);
        const double chord = 2 * radius * ns * std::cos(r) / kLightMicronsPerFs;
        c.time[at] = 2 * t0 + p * chord;
        c.angle[at] = degreesOf(2 * (i - r) + (p - 1) * (kPi - 2 * r));
    }
    return c;
}

ArrivalCurve modifiedLuneburgArrivalTimes(double radius, double f, int p)
{
    return gradedCurve(radius, p, [&](double, double i, double& deviation, double& time) {
        const double g = std::sqrt(1 + 2 * f * std::cos(2 * i) + f * f);
        const double gamma = ArcCos((f * std::cos(2 * i) + 1) / g);
        deviation = p * gamma + (p - 1) * (kPi - 2 * i);
        const double h1 = (f + 1) / (2 * f), h2 = g / (2 * f);
        const double w = std::tan(i - gamma / 2) * std::sqrt((h1 + h2) / (h1 - h2));
        const double s = 2 * h1 * std::sqrt(f) * (kPi / 2 - std::atan(w)) + std::cos(i);
        time = (p * s + 2 * (1 - std::cos(i))) * radius / kLightMicronsPerFs;
    });
}

ArrivalCurve luneburgArrivalTimes(double radius, double b, double c, int p)
{
    if (!(c > 0 && c < 1 && b > (1 + c) / 2)) {
        ArrivalCurve none = emptyCurve();
        none.coreLimit = 1;
        return none;
    }
    return gradedCurve(radius, p, [&](double x, double i, double& deviation, double& time) {
        // The ray inside is an ellipse about the centre. psi = ArcSin(P / sqrt Q) with
        // P = B - x^2, Q = B^2 - C x^2, taken from its two legs (Q - P^2 = x^2 (2B - C - x^2))
        // so that near the axis nothing cancels.
        const double bigP = b - x * x, bigQ = b * b - c * x * x;
        const double leg = std::sqrt(2 * b - c - x * x);
        const double tilt = std::atan2(x * leg, bigP);  // pi/2 - psi
        const double onePass = 2 * i - tilt;             // psi + 2i - pi/2
        // Every further pass, with the reflection inside before it, turns the ray by
        // psi + pi/2; the path of each pass is that of the first.
        deviation = onePass + (p - 1) * (kPi - tilt);
        // rho = (B/C + s) / (B/C - s) with s = sqrt Q / C, where B/C - s = x^2 / (B + sqrt Q).
        const double s = std::sqrt(bigQ) / c;
        const double tauRootRho = std::tan(i - onePass / 2) * std::sqrt((b / c + s) * (b + std::sqrt(bigQ))) / x;
        // The angle of the optical path of one pass: pi/2 - arctan(tau sqrt(rho)), which agrees
        // with a trace of the ray through the profile.
        const double v = kPi / 2 - std::atan(tauRootRho);
        time = (2 - 2 * std::cos(i) + p * ((2 * b / std::sqrt(c)) * v + leg)) * radius / kLightMicronsPerFs;
    });
}

} // namespace timedomain
