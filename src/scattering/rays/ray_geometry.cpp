/*
 * Tabulates how the deviation D of a ray of order p varies with its impact parameter, and computes
 * the amplitude factors and phase such a ray carries. rayTable lists nodes (sin i, D) at the axis,
 * the rainbow ray, the outermost ray and certain multiples of pi, which the bisection in
 * GOAngleCalc locates; beamRayTable mirrors them across the axis. Tables hold raw deviations until
 * foldDeviations is applied.
 */
#include "scattering/rays/ray_geometry.h"

#include <cmath>

#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "scattering/rays/huygens.h"

namespace rays {

// Bisects for the ray whose deviation is target. D must be at or above target at a and below it at
// b, so a may be the larger number. Both ends are overwritten; compared stays untouched if the
// first midpoint already equals an end.
void GOAngleCalc(int fold, std::int32_t p, double m, double target, double& a, double& b, double& s, double& i,
                 double& r, int mode, double& compared)
{
    const bool folded = p > 0 && fold == 1 && mode <= 0;
    for (;;) {
        s = (a + b) / 2;
        i = ArcSin(s);
        r = ArcSin(s / m);
        // The bracket cannot shrink further once its midpoint is one of its ends.
        if (s == a || s == b)
            return;
        // For p = 0 this is the negative of rayDeviation, which gives 2i - pi.
        double d = p > 0 ? rayDeviation(p, i, r) : kPi - 2 * i;
        if (folded)
            d = ArcCos(std::cos(d));
        compared = d;
        const double delta = d - target;
        if (std::abs(delta) < 1e-7)
            return;
        if (delta >= 0)
            a = s;
        else
            b = s;
    }
}

double rayDeviation(std::int32_t p, double i, double r)
{
    return 2 * i - 2 * p * r + (p - 1) * kPi;
}

namespace {

// b in the bracket (a, b) where the raw deviation equals target.
double solveRaw(std::int32_t p, double m, double target, double a, double b, double& d)
{
    double s, i, r, compared = 0;
    GOAngleCalc(0, p, m, target, a, b, s, i, r, 0, compared);
    d = rayDeviation(p, i, r);
    return s;
}

void add(RayTable& t, double s, double d)
{
    t.sinI.push_back(s);
    t.deviation.push_back(d);
}

} // namespace

RayTable rayTable(double m, std::int32_t p)
{
    RayTable t;
    if (p == 0) {
        add(t, 0, kPi);
        add(t, 1, 0);
        return t;
    }
    const double d0 = (p - 1) * kPi;
    if (m <= 1) {
        // Thinner than the medium: no rainbow; D falls from the axial ray to the critical ray
        // b = m (r = pi/2), passing the multiples of pi below d0.
        add(t, 0, d0);
        // For p = 3 the cuts fall at D = pi and 0, between d0 = 2 pi and the end value 2 arcsin(m)
        // - pi.
        for (std::int32_t n = 1; n < p; ++n) {
            double d;
            const double s = solveRaw(p, m, d0 - n * kPi, 0, m, d);
            add(t, s, d);
        }
        add(t, m, 2 * ArcSin(m) - p * kPi + (p - 1) * kPi);
        return t;
    }
    const double grazing = kPi - 2 * p * ArcSin(1 / m) + (p - 1) * kPi;
    if (p == 1) {
        add(t, 0, 0);
        add(t, 1, grazing);
        return t;
    }
    const double sc = rainbowImpactParameter(m, p);
    t.rainbowSin = sc;
    const double ic = ArcSin(sc);
    const double dc = rayDeviation(p, ic, ArcSin(sc / m));
    add(t, 0, d0);
    // With p = 4 and m = 1.33, d0 is 540 degrees and dc about 317, so low = 2 and the one cut is
    // at 360.
    if (d0 - dc > kPi) {
        // The branch from the axis to the rainbow ray falls by more than pi: cut it where D
        // passes each multiple of pi.
        const auto low = static_cast<std::int32_t>(std::floor(dc / kPi)) + 1;
        for (std::int32_t n = p - 2; n >= low; --n) {
            double d;
            const double s = solveRaw(p, m, n * kPi, 0, sc, d);
            add(t, s, d);
        }
        add(t, sc, dc);
        add(t, 1, grazing);
        return t;
    }
    if (sc == 0) {
        add(t, 1, grazing);  // m >= p: no rainbow, one monotonic branch
        return t;
    }
    add(t, sc, dc);
    if (grazing > d0 && d0 > dc) {
        // Beyond the rainbow ray D comes back past the axial deviation: cut there too.
        double d;
        // With p = 2 and m = 1.5, D falls from 180 degrees to about 157, then climbs to about 193.
        // The bracket starts at 1 because GOAngleCalc needs the end with the larger D first.
        const double s = solveRaw(p, m, d0, 1, sc, d);
        add(t, s, d);
    }
    add(t, 1, grazing);
    return t;
}

void foldDeviations(RayTable& t)
{
    // Reflects D into 0 .. pi: 190 degrees becomes 170, and -30 becomes 30.
    for (double& d : t.deviation)
        d = ArcCos(std::cos(d));
}

RayTable beamRayTable(double m, std::int32_t p)
{
    RayTable t;
    if (p == 0) {
        if (m > 1) {
            add(t, -1, 0);
            add(t, 0, kPi);
            add(t, 1, kTwoPi);
        } else {
            add(t, 0, kPi);
            add(t, 1, 0);
        }
        return t;
    }
    const RayTable half = rayTable(m, p);
    const auto last = static_cast<std::int32_t>(half.sinI.size()) - 1;
    t.rainbowSin = half.rainbowSin;
    t.sinI.resize(static_cast<std::size_t>(2 * last + 1));
    t.deviation.resize(t.sinI.size());
    for (std::int32_t n = 0; n <= last; ++n) {
        const auto k = static_cast<std::size_t>(n);
        t.sinI[k + static_cast<std::size_t>(last)] = half.sinI[k];
        t.deviation[k + static_cast<std::size_t>(last)] = half.deviation[k];
    }
    // Negating i and r turns D into 2 (p - 1) pi - D. This reads the upper half, so that must be
    // filled first.
    for (std::int32_t n = 0; n < last; ++n) {
        const auto from = static_cast<std::size_t>(2 * last - n);
        t.sinI[static_cast<std::size_t>(n)] = -t.sinI[from];
        t.deviation[static_cast<std::size_t>(n)] = 2 * (p - 1) * kPi - t.deviation[from];
    }
    return t;
}

RayFactors rayFactors(std::complex<double> m, std::int32_t p, double cosI, double cosR)
{
    const std::complex<double> mci = m * cosI, mcr = m * cosR;
    const std::complex<double> rPerp = (cosI - mcr) / (cosI + mcr);
    const std::complex<double> rPara = (mci - cosR) / (mci + cosR);
    if (p == 0)
        return {-rPerp, -rPara};
    // At normal incidence with m = 1.5, rPerp is -0.2 and rPara 0.2, so p = 2 gives 0.192 and
    // -0.192.
    auto factor = [&](std::complex<double> refl) -> std::complex<double> {
        if (m.imag() == 0) {
            const double x = refl.real();
            return (1 - x * x) * std::pow(-x, p - 1);
        }
        double re, im;
        ComplexPower(-refl.real(), -refl.imag(), p - 1, re, im);
        return (1.0 - refl * refl) * std::complex<double>(re, im);
    };
    return {factor(rPerp), factor(rPara)};
}

double divergenceAmplitude(double x, std::int32_t p, double i, double r, double theta)
{
    // Avoids dividing by tan(0); the later test covers g = 0, as at the rainbow ray, where p tan r
    // = tan i.
    if (i == 0)
        return 1e-6;
    const double g = (2 * p * std::tan(r) / std::tan(i) - 2) * 2 * std::sin(theta);
    if (g == 0)
        return 1e-6;
    return x * std::sqrt(std::abs(std::sin(2 * i) / g));
}

// Damps the amplitude, not the intensity, over p chords of 2 cos r radii each.
double absorptionFactor(double x, double mIm, std::int32_t p, double r)
{
    return mIm == 0 ? 1.0 : std::exp(-2 * p * x * mIm * std::cos(r));
}

double youngPhase(double x, double mRe, std::int32_t p, double sinI, double i, double r, double rainbowSin,
                  bool focalLine)
{
    const double d = rayDeviation(p, i, r);
    const double turns = std::floor((d + kPi) / kTwoPi);
    const double halfTurns = std::floor(d / kPi);
    double q;
    if (mRe > 1)
        q = halfTurns == 0 ? -1 : 1;
    else if (p == 0)
        q = std::abs(mRe) <= std::abs(sinI) ? 3 : 0;
    else
        q = halfTurns == 0 ? 0 : 2;
    double f = -1;
    if (mRe > 1 && std::abs(sinI) > std::abs(rainbowSin))
        f = 1;
    if (p < 2)
        f = 1;
    // Comes last so that it overrides both settings of f above.
    if (!focalLine || mRe <= 1)
        f = 0;
    const double path = 2 * x * (std::cos(i) - p * mRe * std::cos(r));
    // The bracket counts quarter turns: p = 2, m > 1, D = 150 degrees inside the rainbow ray with
    // focalLine set gives 2 - 0 - 1/2 + 1/2 = 2, adding pi.
    return path + kHalfPi * (p - 2 * turns + f / 2 - q / 2);
}

} // namespace rays
