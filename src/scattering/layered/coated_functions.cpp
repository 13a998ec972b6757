/*
 * Turns the sizes and indices of a coated sphere into the arguments of its series and serves their
 * spherical Bessel values one order at a time. Construction seeds the windows at order 1, and
 * advance() moves them together by the three-term recurrence, except that the core-surface j may
 * be read from tables filled beforehand by the downward recurrence. A window's two values share
 * one exponent, so a new value must be on that scale before it is shifted in.
 */
#include "scattering/layered/coated_functions.h"

#include <algorithm>
#include <cmath>

#include "numeric/start_orders.h"

namespace layered {

std::int32_t CoatedTermCount(double y, bool convergence)
{
    const double n = std::floor(y + 4.315 * std::pow(y, 0.3333) + 1 + 0.5);
    // The negated test also catches NaN, which like a huge count must not reach the cast. Counts
    // below 1e9 still fit 32 bits after the factor 1.2.
    if (!(n < 1e9))
        return 1000000000;
    const auto count = static_cast<std::int32_t>(n);
    if (!convergence)
        return count;
    return static_cast<std::int32_t>(std::nearbyint(1.2 * count));
}

CoatedArguments MakeCoatedArguments(double x, double y, double m1, double m2)
{
    CoatedArguments a;
    a.y = y;
    a.x = std::min(x > 0 ? x : 0.0, y);
    a.m1 = m1;
    a.m2 = m2;
    a.m1x = a.x * m1;
    a.m2x = a.x * m2;
    a.m2y = y * m2;
    a.core = a.m1x > kNoSize && a.m2x > kNoSize;
    return a;
}

Recursion AutomaticRecursion(const CoatedArguments& a, std::int32_t termCount)
{
    return a.m1x >= termCount && a.m2x >= termCount ? Recursion::Upward : Recursion::Downward;
}

std::vector<Scaled> DownwardBessel(double z, std::int32_t top)
{
    // The envelope of J_(n + 1/2) gives where the recurrence's error has died out to 17
    // digits below order top + 1; a few orders more for the half-integer order.
    const double from = StartOrderForPrecision(z, top + 1, 17);
    const std::int32_t start =
        std::max(top + 2, static_cast<std::int32_t>(std::ceil(std::min(from, 2e9))) + 2);
    std::vector<double> m(static_cast<std::size_t>(start) + 1);
    std::vector<int> e(m.size());
    // The running values carry one common power of two, raised whenever they grow large; the
    // orders stored before keep the power they were stored with.
    int scale = 0;
    // The recurrence is linear, so any seed gives the j_k up to one common factor, which norm
    // takes out later. The seed is positive because j_k is positive for orders above z, and norm
    // cannot restore a sign.
    double above = 0, here = 1;
    m[start] = here;
    e[start] = scale;
    for (std::int32_t k = start; k >= 1; --k) {
        double below = ((2.0 * k + 1) * here) / z - above;
        // Only the two values the next step needs move to the new scale: 2^300 becomes 2^44 and
        // scale rises by 256, while m[k] keeps the power in e[k].
        if (std::fabs(below) > 0x1p256) {
            here = std::ldexp(here, -256);
            below = std::ldexp(below, -256);
            scale += 256;
        }
        m[k - 1] = below;
        e[k - 1] = scale;
        above = here;
        here = below;
    }
    double sum = 0;
    // Going down from the top order adds the tiny terms first; those far below the final scale
    // underflow to 0 without changing the sum.
    for (std::int32_t k = start; k >= 0; --k) {
        const double v = std::ldexp(m[k], e[k] - scale);
        sum += (2.0 * k + 1) * v * v;
    }
    const double norm = 1 / std::sqrt(sum);
    std::vector<Scaled> out(static_cast<std::size_t>(top) + 1);
    for (std::int32_t k = 0; k <= top; ++k)
        out[k] = normalised(m[k] * norm, e[k] - scale);
    return out;
}

AsymptoticRiccati AsymptoticForms(double z, double n)
{
    // t must be positive: 0 would divide by zero below, and a negative t makes the fractional
    // powers NaN.
    const double t = (n + 0.5 - z) / std::pow(z, 1.0 / 3.0);
    const double zeta = std::pow(2 * t, 3.0 / 2.0) / 3;
    // e^zeta = e^r 2^k with 0 <= r < ln 2.
    const double k = std::floor(zeta / std::log(2.0));
    const double r = zeta - k * std::log(2.0);
    const double z6 = std::pow(z, 1.0 / 6.0), t4 = std::pow(t, 1.0 / 4.0);
    AsymptoticRiccati a;
    const double down = std::exp(-r), up = std::exp(r);
    a.psi = (z6 / (std::pow(2.0, 5.0 / 4.0) * t4)) * down;
    a.dpsi = (t4 / (std::pow(2.0, 3.0 / 4.0) * z6)) * down;
    a.chi = (-z6 / (std::pow(2.0, 1.0 / 4.0) * t4)) * up;
    a.dchi = ((std::pow(2.0, 1.0 / 4.0) * t4) / z6) * up;
    a.ePsi = -static_cast<int>(k);
    a.eChi = static_cast<int>(k);
    return a;
}

namespace {

BesselWindow closedJ(double z)
{
    BesselWindow w;
    w.prev = std::sin(z) / z;
    w.cur = std::sin(z) / (z * z) - std::cos(z) / z;
    w.rescale();
    return w;
}

BesselWindow closedY(double z)
{
    BesselWindow w;
    w.prev = -std::cos(z) / z;
    w.cur = -std::cos(z) / (z * z) - std::sin(z) / z;
    w.rescale();
    return w;
}

BesselWindow fromTable(const std::vector<Scaled>& t)
{
    BesselWindow w;
    // Taking the larger exponent means the other value is only ever scaled down.
    w.e = std::max(t[0].e, t[1].e);
    w.prev = std::ldexp(t[0].m, t[0].e - w.e);
    w.cur = std::ldexp(t[1].m, t[1].e - w.e);
    w.rescale();
    return w;
}

void up(BesselWindow& w, double n, double z) { w.shift(((2 * n + 1) * w.cur) / z - w.prev); }

void fromTable(BesselWindow& w, const std::vector<Scaled>& t, std::int32_t k)
{
    w.shift(std::ldexp(t[k].m, t[k].e - w.e));
}

} // namespace

CoatedWindows::CoatedWindows(const CoatedArguments& a, Recursion recursion, std::int32_t termCount)
    : a_(a), recursion_(recursion)
{
    if (a.core) {
        // Automatic would fall through to the closed forms here, so it has to be resolved
        // beforehand.
        if (recursion == Recursion::Downward) {
            down1_ = DownwardBessel(a.m1x, termCount + 1);
            down2_ = DownwardBessel(a.m2x, termCount + 1);
            jm1x = fromTable(down1_);
            jm2x = fromTable(down2_);
        } else {
            jm1x = closedJ(a.m1x);
            jm2x = closedJ(a.m2x);
        }
        ym1x = closedY(a.m1x);
        ym2x = closedY(a.m2x);
    }
    jy = closedJ(a.y);
    jm2y = closedJ(a.m2y);
    yy = closedY(a.y);
    ym2y = closedY(a.m2y);
}

void CoatedWindows::advance()
{
    const double n = n_;
    if (a_.core) {
        // With 20 terms the tables end at index 21, so the step from order 20 still reads them;
        // beyond that the upward recurrence takes over.
        if (recursion_ == Recursion::Downward && n_ + 1 < static_cast<std::int32_t>(down1_.size())) {
            fromTable(jm1x, down1_, n_ + 1);
            fromTable(jm2x, down2_, n_ + 1);
        } else {
            up(jm1x, n, a_.m1x);
            up(jm2x, n, a_.m2x);
        }
        up(ym1x, n, a_.m1x);
        up(ym2x, n, a_.m2x);
    }
    up(jy, n, a_.y);
    up(jm2y, n, a_.m2y);
    up(yy, n, a_.y);
    up(ym2y, n, a_.m2y);
    ++n_;
}

} // namespace layered
