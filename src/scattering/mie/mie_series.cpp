#include "scattering/mie/mie_series.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numeric/constants.h"
#include "scattering/mie/series_length.h"

namespace {

using Complex = std::complex<double>;

// D_n(m x) for n = 0 .. start by the downward recurrence D_(n-1) = n/(mx) - 1/(D_n + n/(mx))
// from D_start = 0. For a real index the recurrence runs in real arithmetic.
void LogDerivativeDown(double x, Complex m, std::int32_t start, std::vector<Complex>& d)
{
    d.assign(static_cast<size_t>(start) + 1, Complex(0, 0));
    if (m.imag() == 0) {
        const double mx = m.real() * x;
        double dn = 0;
        for (std::int32_t n = start; n >= 1; --n) {
            const double q = n / mx;
            dn = q - 1 / (dn + q);
            d[n - 1] = Complex(dn, 0);
        }
        return;
    }
    // std::complex in place of the pair helpers: the same operations, and the reciprocal
    // below is conj / |.|^2 as the helpers form it.
    const Complex inverseMx = 1.0 / (m * x);
    double dr = 0, di = 0;
    for (std::int32_t n = start; n >= 1; --n) {
        const double qr = n * inverseMx.real(), qi = n * inverseMx.imag();
        const double sr = dr + qr, si = di + qi;
        const double s2 = sr * sr + si * si;
        dr = qr - sr / s2;
        di = qi + si / s2;
        d[n - 1] = Complex(dr, di);
    }
}

// (num) / (den) for a real-index term: num real, den = (num, -c).
inline Complex RealQuotient(double num, double c)
{
    const double s = num * num + c * c;
    return Complex(num * num / s, num * c / s);
}

// Forward-half indices J = 1 .. NANG at which the angular functions are formed: at most three
// ranges, sorted and merged.
struct AngleRanges {
    std::int32_t lo[3] = {}, hi[3] = {};
    int count = 0;

    void Add(std::int32_t a, std::int32_t b)
    {
        if (a <= b) {
            lo[count] = a;
            hi[count] = b;
            ++count;
        }
    }

    void Merge()
    {
        for (int i = 1; i < count; ++i)
            for (int k = i; k > 0 && lo[k] < lo[k - 1]; --k) {
                std::swap(lo[k], lo[k - 1]);
                std::swap(hi[k], hi[k - 1]);
            }
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            if (kept > 0 && lo[i] <= hi[kept - 1] + 1) {
                hi[kept - 1] = std::max(hi[kept - 1], hi[i]);
            } else {
                lo[kept] = lo[i];
                hi[kept] = hi[i];
                ++kept;
            }
        }
        count = kept;
    }
};

// The forward angles of the window, the forward images of its mirrored angles and 180 degrees
// (J = 1, which the backscattering efficiency reads).
AngleRanges ComputedAngles(const MieSeriesInput& in, std::int32_t nang)
{
    const std::int32_t full = 2 * nang - 1;
    const std::int32_t first = std::clamp(in.jMin, 1, full + 1), last = std::clamp(in.jMax, 0, full);
    AngleRanges r;
    r.Add(first, std::min(last, nang));
    r.Add(2 * nang - last, 2 * nang - std::max(first, nang + 1));
    r.Add(1, 1);
    r.Merge();
    return r;
}

} // namespace

MieSeriesInput FullRangeMieInput(double x, std::complex<double> m, std::int32_t nang, bool convergence)
{
    const SeriesLength len = MieSeriesLength(x, std::abs(m * x), convergence);
    MieSeriesInput in;
    in.x = x;
    in.m = m;
    in.nang = nang < 2 ? 2 : nang;
    in.jMin = 1;
    in.jMax = 2 * in.nang - 1;
    in.termCount = len.termCount;
    in.logDerivativeTop = len.nMx;
    return in;
}

MieSeriesResult SumMieSeries(const MieSeriesInput& in, TermHook hook)
{
    MieSeriesResult r;
    const double x = in.x;
    const Complex m = in.m;
    const std::int32_t nang = in.nang < 2 ? 2 : in.nang;
    const std::int32_t full = 2 * nang - 1;
    const std::int32_t terms = in.termCount;
    const bool realIndex = m.imag() == 0;
    // An index outside the grid records nothing.
    const bool track = in.trackIndex >= 1 && in.trackIndex <= full;
    if (track) {
        r.trackPerp.assign(static_cast<size_t>(terms) + 1, 0.0);
        r.trackPara.assign(static_cast<size_t>(terms) + 1, 0.0);
    }

    const std::int32_t jLo = in.jMin < 1 ? 1 : in.jMin;
    const std::int32_t jHi = in.jMax > nang ? nang : in.jMax;
    // The angular functions run only at the angles asked for, kept side by side in the order
    // of their index J; each angle's arithmetic is the same whatever else is computed, so a
    // window gives the full grid's values bit for bit, and a narrow window costs its own
    // angles only.
    const AngleRanges active = ComputedAngles(in, nang);
    std::int32_t offset[3] = {};
    std::int32_t count = 0;
    for (int range = 0; range < active.count; ++range) {
        offset[range] = count;
        count += active.hi[range] - active.lo[range] + 1;
    }
    // The place of index J among the angles computed, or -1.
    const auto placeOf = [&](std::int32_t j) {
        for (int range = 0; range < active.count; ++range)
            if (j >= active.lo[range] && j <= active.hi[range])
                return offset[range] + (j - active.lo[range]);
        return -1;
    };
    const auto places = static_cast<size_t>(count);
    // mu, pi_(n-1), pi_n (before the step, then pi_(n+1)), pi_n and tau_n of the step, and the
    // sums per half and part; the mirrored half is held at J (its angle is 180 degrees -
    // theta_J). Index NANG of the mirrored half is written and never used (90 degrees is
    // summed once).
    std::vector<double> work(13 * places, 0.0);
    double* mu = work.data();
    double* pi0 = mu + places;
    double* pi1 = pi0 + places;
    double* piN = pi1 + places;
    double* tauN = piN + places;
    double* f1r = tauN + places;
    double* f1i = f1r + places;
    double* f2r = f1i + places;
    double* f2i = f2r + places;
    double* b1r = f2i + places;
    double* b1i = b1r + places;
    double* b2r = b1i + places;
    double* b2i = b2r + places;
    const double step = kHalfPi / (nang - 1);
    for (int range = 0; range < active.count; ++range)
        for (std::int32_t j = active.lo[range]; j <= active.hi[range]; ++j) {
            const std::int32_t c = offset[range] + (j - active.lo[range]);
            mu[c] = std::cos((j - 1) * step);
            pi1[c] = 1;
        }
    // The forward window lies within one range of the angles computed.
    const std::int32_t forwardFirst = jLo <= jHi ? placeOf(jLo) : 0;
    const std::int32_t forwardLast = jLo <= jHi ? forwardFirst + (jHi - jLo) : -1;

    const auto amplitude = [&](std::int32_t k, int which) {
        const bool front = k <= nang;
        const std::int32_t c = placeOf(front ? k : 2 * nang - k);
        if (c < 0)
            return Complex(0, 0);
        if (front)
            return which == 1 ? Complex(f1r[c], f1i[c]) : Complex(f2r[c], f2i[c]);
        return which == 1 ? Complex(b1r[c], b1i[c]) : Complex(b2r[c], b2i[c]);
    };
    // The amplitudes of the result: the whole grid, or the window alone.
    const std::int32_t first = in.windowOnly ? std::max(in.jMin, 1) : 0;
    const std::int32_t last = in.windowOnly ? std::min(in.jMax, full) : full;
    r.firstIndex = first;
    const auto gather = [&] {
        const auto n = static_cast<size_t>(std::max(last - first + 1, 0));
        r.s1.assign(n, Complex(0, 0));
        r.s2.assign(n, Complex(0, 0));
        for (std::int32_t k = std::max(first, 1); k <= last; ++k) {
            r.s1[static_cast<size_t>(k - first)] = amplitude(k, 1);
            r.s2[static_cast<size_t>(k - first)] = amplitude(k, 2);
        }
    };

    const std::int32_t start =
        LogDerivativeStart(terms > in.logDerivativeTop ? terms : in.logDerivativeTop, std::abs(m * x));
    LogDerivativeDown(x, m, start, r.logDerivative);

    double psiPrev = std::cos(x), psiCur = std::sin(x); // psi(n-2), psi(n-1)
    double chiPrev = -std::sin(x), chiCur = std::cos(x);
    Complex a(0, 0), b(0, 0), aPrev, bPrev;
    double qsca = 0, g = 0;
    // Re S1 at 0 degrees, formed whatever the window, for the extinction efficiency: at
    // theta = 0 both angular functions are n (n + 1) / 2 (exact in doubles), so the sum is the
    // one the window's first angle receives, bit for bit.
    double forward = 0;
    double altSign = -1;
    // chi_n so large that its square would leave the double range: the remaining terms are
    // below 1e-140 and are taken as zero.
    bool beyond = false;
    bool stopped = false;

    for (std::int32_t n = 1; n <= terms; ++n) {
        const double fn = (2.0 * n + 1) / (static_cast<double>(n) * (n + 1));
        const double psi = (2.0 * n - 1) * psiCur / x - psiPrev;
        const double chi = (2.0 * n - 1) * chiCur / x - chiPrev;
        if (n > 1) {
            aPrev = a;
            bPrev = b;
        }
        beyond = beyond || !(std::fabs(chi) < 1e140);
        if (beyond) {
            // Far beyond the sphere's edge (only the long sums of the convergence graph get
            // here): the coefficients are below any representable contribution.
            a = b = Complex(0, 0);
        } else if (realIndex) {
            const double dn = r.logDerivative[n].real();
            const double A = dn / m.real() + n / x;
            const double B = dn * m.real() + n / x;
            a = RealQuotient(A * psi - psiCur, A * chi - chiCur);
            b = RealQuotient(B * psi - psiCur, B * chi - chiCur);
        } else {
            const Complex dn = r.logDerivative[n];
            const Complex A = dn / m + n / x;
            const Complex B = m * dn + n / x;
            const Complex xi(psi, -chi), xiPrev(psiCur, -chiCur);
            a = (A * psi - psiCur) / (A * xi - xiPrev);
            b = (B * psi - psiCur) / (B * xi - xiPrev);
        }
        qsca += (2.0 * n + 1) * (std::norm(a) + std::norm(b));
        g += fn * (a.real() * b.real() + a.imag() * b.imag());
        if (n > 1)
            g += ((n - 1.0) * (n + 1) / n) * (aPrev.real() * a.real() + aPrev.imag() * a.imag() +
                                              bPrev.real() * b.real() + bPrev.imag() * b.imag());

        const double ar = fn * a.real(), ai = fn * a.imag(), br = fn * b.real(), bi = fn * b.imag();
        const double edge = n * (n + 1.0) / 2;
        forward += ar * edge + br * edge;
        altSign = -altSign;
        const double mr = altSign * ar, mi = altSign * ai, nr = altSign * br, ni = altSign * bi;
        for (std::int32_t c = 0; c < count; ++c) {
            const double p = pi1[c];
            const double t = n * mu[c] * p - (n + 1) * pi0[c];
            piN[c] = p;
            tauN[c] = t;
            b1r[c] += mr * p - nr * t;
            b1i[c] += mi * p - ni * t;
            b2r[c] += nr * p - mr * t;
            b2i[c] += ni * p - mi * t;
        }
        for (std::int32_t c = forwardFirst; c <= forwardLast; ++c) {
            const double p = piN[c], t = tauN[c];
            f1r[c] += ar * p + br * t;
            f1i[c] += ai * p + bi * t;
            f2r[c] += ar * t + br * p;
            f2i[c] += ai * t + bi * p;
        }
        if (track) {
            r.trackPerp[n] = std::norm(amplitude(in.trackIndex, 1));
            r.trackPara[n] = std::norm(amplitude(in.trackIndex, 2));
        }
        r.lastTerm = n;
        r.psiLast = psi;
        if (!hook(n)) {
            stopped = true;
            break;
        }
        psiPrev = psiCur;
        psiCur = psi;
        chiPrev = chiCur;
        chiCur = chi;
        for (std::int32_t c = 0; c < count; ++c) {
            const double p = piN[c];
            pi1[c] = ((2.0 * n + 1) * mu[c] * p - (n + 1) * pi0[c]) / n;
            pi0[c] = p;
        }
    }

    if (!in.windowOnly) {
        // The angular functions of the last term at the angles computed; cos theta everywhere.
        r.angleCos.assign(static_cast<size_t>(nang) + 1, 0.0);
        r.angularPi.assign(static_cast<size_t>(nang) + 1, 0.0);
        r.angularTau = r.angularPi;
        r.angularPi0 = r.angularPi;
        r.angularPi1.assign(static_cast<size_t>(nang) + 1, 1.0);
        r.angularPi1[0] = 0;
        for (std::int32_t j = 1; j <= nang; ++j)
            r.angleCos[static_cast<size_t>(j)] = std::cos((j - 1) * step);
        for (int range = 0; range < active.count; ++range)
            for (std::int32_t j = active.lo[range]; j <= active.hi[range]; ++j) {
                const std::int32_t c = offset[range] + (j - active.lo[range]);
                const auto k = static_cast<size_t>(j);
                r.angularPi[k] = piN[c];
                r.angularTau[k] = tauN[c];
                r.angularPi0[k] = pi0[c];
                r.angularPi1[k] = pi1[c];
            }
    }
    gather();
    if (stopped) {
        r.qsca = qsca;
        r.g = g;
        r.complete = false;
        return r;
    }

    r.logDerivative.resize(static_cast<size_t>(in.logDerivativeTop) + 1);
    Complex backward = amplitude(full, 1);
    if (in.divideBySize) {
        for (auto* s : {&r.s1, &r.s2})
            for (size_t k = first == 0 ? 1 : 0; k < s->size(); ++k)
                (*s)[k] /= x;
        forward /= x;
        backward /= x;
    }
    // A sphere too small for any term to stay in the double range scatters nothing: g and the
    // efficiencies are 0 there, not the 0/0 (or infinity times 0, once x^2 underflows) of the
    // formulas.
    r.g = qsca > 0 ? 2 * g / qsca : 0;
    r.qsca = qsca > 0 ? 2 / (x * x) * qsca : 0;
    r.qext = forward != 0 ? 4 / (x * x) * forward : 0;
    const double back = std::abs(backward);
    r.qback = back > 0 ? back * back / (kPi * x * x) : 0;
    r.complete = true;
    return r;
}
