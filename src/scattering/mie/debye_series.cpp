/*
 * Sums the selected ray orders of the Debye series into the scattering amplitudes S1 and S2. The
 * Riccati-Bessel functions of x and m x are computed once and the surface coefficients once at the
 * first selected order; each order then turns them into its own coefficients and adds its partial
 * waves to the same amplitudes, so orders interfere rather than add as intensities. Angles come
 * either from the caller's cosines, stored from index 0, or from a 1-based grid over 0 to 180
 * degrees of which only the first half is summed and the rest mirrored. A refusal or a halt by a
 * hook is reported in the status.
 */
#include "scattering/mie/debye_series.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "numeric/constants.h"
#include "scattering/mie/series_angle_sums.h"

// The per-order and per-term work uses std::complex: the same operations as the pair helpers,
// without passing every part through references.

namespace {

using Complex = std::complex<double>;

// pi_n(mu) for n = 0 .. top by the plain upward recurrence.
void PiOrders(double mu, std::int32_t top, double* pi)
{
    pi[0] = 0;
    if (top < 1)
        return;
    pi[1] = 1;
    // From the seeds 0 and 1, n = 2 gives 3 mu and n = 3 gives 2.5 mu * 3 mu - 1.5. The division
    // by n - 1 is why order 1 has to be a seed.
    for (std::int32_t n = 2; n <= top; ++n)
        pi[n] = (2.0 * n - 1) / (n - 1) * mu * pi[n - 1] - n / (n - 1.0) * pi[n - 2];
}

// Angles summed a block at a time: the sums of one ray order are formed at all the angles of a
// block together, then handed to the amplitudes angle by angle with the angle hook.
constexpr std::size_t kAngleBlock = 512;

} // namespace

// The sign of `orders` picks the mode: -3 flags the orders 0, 1, 2 and 3 to be summed together, 3
// flags the order 3 alone.
DebyeSeriesInput FullRangeDebyeInput(double x, Complex m, std::int32_t nang, std::int32_t termCount,
                                     std::int32_t orders)
{
    DebyeSeriesInput in;
    in.x = x;
    in.m = m;
    in.nang = nang < 2 ? 2 : nang;
    in.jMin = 1;
    // nang counts the angles from 0 to 90 degrees inclusive, so 91 gives steps of one degree and a
    // last index of 181, at 180 degrees.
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
    // At least 1, because DebyeFunctionsOfX writes the elements 0 and 1 whatever top is.
    const std::int32_t top = in.termCount < 1 ? 1 : in.termCount;

    const bool given = !in.cosines.empty();
    r.s1.assign(given ? in.cosines.size() : static_cast<size_t>(2 * nang), Complex(0, 0));
    r.s2.assign(r.s1.size(), Complex(0, 0));
    SizeToTerm(r.angleCos, nang);
    SizeToTerm(r.angularPi, nang);
    SizeToTerm(r.angularTau, nang);
    SizeToTerm(r.angularPi0, top);
    SizeDebyeFunctions(r, top);
    SizeSurfaceCoefficients(r, top);
    SizeToTerm(r.an2, top);
    SizeToTerm(r.bn2, top);
    if (in.convergence) {
        SizeToTerm(r.convPerp, top);
        SizeToTerm(r.convPara, top);
    }

    if (MxBeyondDoubleRange(Complex(x * m.real(), x * m.imag()))) {
        // sin and cos of m x leave the double range; the transmitted orders are far below
        // rounding there, and the reflection alone is the plane-wave Mie series' business.
        r.status = DebyeStatus::Refused;
        return r;
    }

    DebyeFunctionsOfX(x, top, r);
    hooks.stage(kDebyeFunctionsOfX);
    if (!DebyeFunctionsOfMx(x, m, top, in.recursion, hooks.mxOrder, r)) {
        r.status = DebyeStatus::Abandoned;
        return r;
    }
    hooks.stage(kDebyeFunctionsOfMx);

    // Clamped so that a range outside 0 .. top stays empty: with top = 10, a first wave of 15
    // becomes 11 while the last is at most 10, and nHi < nLo then skips the summing.
    r.partialMin = in.partialMin < 0 ? 0 : (in.partialMin > top ? top + 1 : in.partialMin);
    r.partialMax = in.partialMax > top ? top : (in.partialMax < 0 ? -1 : in.partialMax);
    const std::int32_t nLo = r.partialMin < 1 ? 1 : r.partialMin; // order 0 adds nothing
    const std::int32_t nHi = r.partialMax;

    const double step = kHalfPi / (nang - 1);
    std::vector<double> mu(static_cast<size_t>(nang) + 1, 0.0);
    for (std::int32_t j = 1; j <= nang; ++j)
        mu[j] = std::cos((j - 1) * step);
    // The angles J whose direct or mirrored index lies in the window.
    const auto direct = [&](std::int32_t j) { return j >= in.jMin && j <= in.jMax; };
    // Index 2 nang - j is the supplement of angle j. At 90 degrees (j = nang) the two coincide,
    // and without the exclusion that angle would be added twice.
    const auto mirrored = [&](std::int32_t j) { return j != nang && 2 * nang - j >= in.jMin && 2 * nang - j <= in.jMax; };
    std::vector<std::int32_t> angles;
    for (std::int32_t j = 1; j <= nang && !given; ++j)
        if (direct(j) || mirrored(j))
            angles.push_back(j);
    const size_t angleCount = given ? in.cosines.size() : angles.size();

    std::vector<double> cosines, piBefore, piLast;
    SeriesAngleSums sums;
    std::int32_t lastAngle = 0;
    std::int32_t angleSums = 0;
    bool coefficients = false;
    for (std::int32_t p = 0; p <= in.rayOrderMax; ++p) {
        // Orders past the end of rayFlags count as not selected.
        if (p >= static_cast<std::int32_t>(in.rayFlags.size()) || in.rayFlags[p] != 1)
            continue;
        r.lastRayOrder = p;
        hooks.orderStart(p);
        if (r.status == DebyeStatus::Stopped)
            continue;
        // These coefficients do not depend on p, so one computation serves every order.
        if (!coefficients) {
            DebyeSurface(x, m, top, r, r);
            coefficients = true;
        }
        RayOrderCoefficients(p, top, r, r.an2.data(), r.bn2.data());
        if (in.convergence)
            for (std::int32_t n = 0; n <= top; ++n) {
                // Squared moduli of -2 a_n and -2 b_n, overwritten by each order: the last order
                // computed is what remains.
                r.convPerp[n] = std::norm(r.an2[n]);
                r.convPara[n] = std::norm(r.bn2[n]);
            }
        hooks.stage(kDebyeCoefficients);

        // The partial waves nLo .. nHi, the last one on its own so that the functions of the
        // order before it are kept.
        const std::span<const Complex> an2(r.an2), bn2(r.bn2);
        const auto waves = static_cast<size_t>(nHi >= nLo ? nHi - nLo : 0);
        // 1200 angles, for example, go in blocks of 512, 512 and 176.
        for (size_t first = 0; first < angleCount && r.status != DebyeStatus::Stopped; first += kAngleBlock) {
            const size_t size = std::min(kAngleBlock, angleCount - first);
            cosines.resize(size);
            for (size_t k = 0; k < size; ++k)
                cosines[k] = given ? in.cosines[first + k] : mu[angles[first + k]];
            sums.Reset(cosines, !given);
            piBefore.assign(size, 0.0);
            piLast.assign(size, 0.0);
            if (nHi >= nLo) {
                sums.Skip(nLo - 1);
                // The factor -0.5 undoes the -2 carried by an2 and bn2: a total reflection R22 =
                // -1 gives an2 = -2 for p = 0, and so a contribution of 1.
                sums.Add(an2.subspan(nLo, waves), bn2.subspan(nLo, waves), -0.5);
                for (size_t k = 0; k < size; ++k) {
                    // Must be read before the last wave is added: at this point the sums hold pi
                    // of the orders nHi - 1 and nHi.
                    piBefore[k] = sums.Pi(static_cast<std::int32_t>(k));
                    piLast[k] = sums.PiNext(static_cast<std::int32_t>(k));
                }
                sums.Add(an2.subspan(nHi, 1), bn2.subspan(nHi, 1), -0.5);
            }
            for (size_t k = 0; k < size && given; ++k) {
                r.s1[first + k] += sums.S1(static_cast<std::int32_t>(k));
                r.s2[first + k] += sums.S2(static_cast<std::int32_t>(k));
                // The hook's count runs on across blocks and orders. A stop leaves this angle with
                // the current order included and the later ones without it.
                if (!hooks.angleDone(++angleSums)) {
                    r.status = DebyeStatus::Stopped;
                    break;
                }
            }
            for (size_t k = 0; k < size && !given; ++k) {
                const std::int32_t j = angles[first + k], jj = 2 * nang - j;
                const auto c = static_cast<std::int32_t>(k);
                lastAngle = j;
                r.angularPi[j] = piLast[k];
                // tau_n = n mu pi_n - (n + 1) pi_(n-1); for nHi = 1 this is mu * 1 - 2 * 0 = mu.
                r.angularTau[j] = nHi >= nLo ? nHi * mu[j] * piLast[k] - (nHi + 1) * piBefore[k] : 0;
                bool stopped = false;
                if (direct(j)) {
                    r.s1[j] += sums.S1(c);
                    r.s2[j] += sums.S2(c);
                    stopped = !hooks.angleDone(++angleSums);
                }
                if (mirrored(j) && !stopped) {
                    r.s1[jj] += sums.MirroredS1(c);
                    r.s2[jj] += sums.MirroredS2(c);
                    stopped = !hooks.angleDone(++angleSums);
                }
                if (stopped) {
                    r.status = DebyeStatus::Stopped;
                    break;
                }
            }
        }
    }
    if (coefficients)
        for (std::int32_t j = 1; j <= nang; ++j)
            r.angleCos[j] = mu[j];
    // lastAngle stays 0 when the caller gave cosines or no grid angle was summed; angularPi0 then
    // keeps its zeros.
    if (lastAngle > 0)
        PiOrders(mu[lastAngle], top, r.angularPi0.data());
    return r;
}
