#include "scattering/mie/mie_series.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>
#include <utility>

#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "scattering/mie/series_angle_sums.h"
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

namespace {

// Terms per run of the angle sums: 64 where the angles are few, fewer on a large grid, so that a
// run reaches every angle within a few milliseconds and a Stop does not wait for it (64 terms at
// a million angles take most of a second). Each angle's sums are the same bits however the
// terms are grouped; a run of at least one pass of the sums' block (8 terms) costs no more.
std::int32_t TermsPerRun(std::int32_t angles)
{
    constexpr std::int64_t kAngleTermsPerRun = std::int64_t{1} << 20;
    constexpr std::int32_t kMost = 64, kFewest = 8;
    const std::int64_t fit = kAngleTermsPerRun / std::max<std::int64_t>(angles, 1);
    return fit >= kMost ? kMost : static_cast<std::int32_t>(std::max<std::int64_t>(fit / kFewest * kFewest, kFewest));
}

std::atomic<std::int64_t> angleTermsSummed{0};

void anglesSummed(std::int64_t n) { angleTermsSummed.fetch_add(n, std::memory_order_relaxed); }

} // namespace

std::int64_t mieAngleTermsSummed() { return angleTermsSummed.load(std::memory_order_relaxed); }

namespace {

MieSeriesResult SeriesSums(const MieSeriesInput& asked, TermHook hook, bool sumsWhenStopped)
{
    // With angles given, the grid sums 0 degrees alone (and its mirror image, 180 degrees), which
    // the efficiencies read; the given angles are summed beside it.
    const bool given = !asked.cosines.empty();
    MieSeriesInput gridOnly;
    if (given) {
        gridOnly.x = asked.x;
        gridOnly.m = asked.m;
        gridOnly.termCount = asked.termCount;
        gridOnly.logDerivativeTop = asked.logDerivativeTop;
        gridOnly.divideBySize = asked.divideBySize;
        gridOnly.windowOnly = true;
    }
    const MieSeriesInput& in = given ? gridOnly : asked;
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

    // The angular functions run only at the angles asked for, kept side by side in the order
    // of their index J; each angle's arithmetic is the same whatever else is computed, so a
    // window gives the full grid's values bit for bit, and a narrow window costs its own
    // angles only. Every angle computed also gives its mirror image (180 degrees - theta_J).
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
    const double step = kHalfPi / (nang - 1);
    std::vector<double> cosines(static_cast<size_t>(count));
    for (int range = 0; range < active.count; ++range)
        for (std::int32_t j = active.lo[range]; j <= active.hi[range]; ++j)
            cosines[static_cast<size_t>(offset[range] + (j - active.lo[range]))] = std::cos((j - 1) * step);
    SeriesAngleSums sums(cosines, true);
    SeriesAngleSums atGiven;
    if (given)
        atGiven.Reset(asked.cosines, false);

    // The amplitude at index k: a forward angle of the window, or the mirror image of an angle
    // computed (index NANG of the mirrored half is 90 degrees again, summed once as a forward
    // angle); 0 elsewhere.
    const std::int32_t jLo = in.jMin < 1 ? 1 : in.jMin;
    const std::int32_t jHi = in.jMax > nang ? nang : in.jMax;
    const auto amplitude = [&](std::int32_t k, int which) {
        const bool front = k <= nang;
        const std::int32_t c = placeOf(front ? k : 2 * nang - k);
        if (c < 0 || (front && (k < jLo || k > jHi)))
            return Complex(0, 0);
        if (front)
            return which == 1 ? sums.S1(c) : sums.S2(c);
        return which == 1 ? sums.MirroredS1(c) : sums.MirroredS2(c);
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
    // chi_n so large that its square would leave the double range: the remaining terms are
    // below 1e-140 and are taken as zero.
    bool beyond = false;
    bool stopped = false;

    // The coefficients of a run of terms are formed first (the hook running after each), then
    // added at every angle at once; a stop ends the run at its term. The last term is added on
    // its own, so that the angular functions of the term before it can be kept.
    const std::int32_t termsPerRun = TermsPerRun(count + (given ? atGiven.size() : 0));
    std::vector<Complex> runA, runB;
    runA.reserve(static_cast<size_t>(termsPerRun));
    runB.reserve(static_cast<size_t>(termsPerRun));
    std::vector<double> piBefore, piLast; // pi_(N-1) and pi_N of the last term N, per angle
    const auto addRun = [&](bool final) {
        std::span<const Complex> ra(runA), rb(runB);
        if (given)
            atGiven.Add(ra, rb);
        if (final && !ra.empty()) {
            sums.Add(ra.first(ra.size() - 1), rb.first(rb.size() - 1));
            piBefore.resize(static_cast<size_t>(count));
            piLast.resize(static_cast<size_t>(count));
            for (std::int32_t c = 0; c < count; ++c) {
                piBefore[static_cast<size_t>(c)] = sums.Pi(c);
                piLast[static_cast<size_t>(c)] = sums.PiNext(c);
            }
            ra = ra.last(1);
            rb = rb.last(1);
        }
        sums.Add(ra, rb);
        anglesSummed(static_cast<std::int64_t>(count) * static_cast<std::int64_t>(runA.size()) +
                     (given ? static_cast<std::int64_t>(atGiven.size()) * static_cast<std::int64_t>(runA.size()) : 0));
        runA.clear();
        runB.clear();
    };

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
        runA.push_back(a);
        runB.push_back(b);
        r.lastTerm = n;
        r.psiLast = psi;
        if (track) {
            // The partial sums after every term: the terms go to the angles one by one.
            addRun(true);
            r.trackPerp[n] = std::norm(amplitude(in.trackIndex, 1));
            r.trackPara[n] = std::norm(amplitude(in.trackIndex, 2));
        }
        if (!hook(n)) {
            stopped = true;
            break;
        }
        if (n == terms || static_cast<std::int32_t>(runA.size()) == termsPerRun)
            addRun(n == terms);
        psiPrev = psiCur;
        psiCur = psi;
        chiPrev = chiCur;
        chiCur = chi;
    }
    if (stopped && !sumsWhenStopped) {
        r.qsca = qsca;
        r.g = g;
        return r;
    }
    if (stopped && !track)
        addRun(true);

    if (!in.windowOnly) {
        // The angular functions of the last term at the angles computed; cos theta everywhere.
        // A stopped series keeps pi_(n-1) and pi_n as they were during its last term, a complete
        // one has moved on to pi_n and pi_(n+1).
        r.angleCos.assign(static_cast<size_t>(nang) + 1, 0.0);
        r.angularPi.assign(static_cast<size_t>(nang) + 1, 0.0);
        r.angularTau = r.angularPi;
        r.angularPi0 = r.angularPi;
        r.angularPi1.assign(static_cast<size_t>(nang) + 1, 1.0);
        r.angularPi1[0] = 0;
        for (std::int32_t j = 1; j <= nang; ++j)
            r.angleCos[static_cast<size_t>(j)] = std::cos((j - 1) * step);
        const std::int32_t n = r.lastTerm;
        if (n >= 1 && !piLast.empty())
            for (int range = 0; range < active.count; ++range)
                for (std::int32_t j = active.lo[range]; j <= active.hi[range]; ++j) {
                    const auto c = static_cast<size_t>(offset[range] + (j - active.lo[range]));
                    const auto k = static_cast<size_t>(j);
                    const double p = piLast[c];
                    r.angularPi[k] = p;
                    r.angularTau[k] = n * cosines[c] * p - (n + 1) * piBefore[c];
                    r.angularPi0[k] = stopped ? piBefore[c] : sums.Pi(static_cast<std::int32_t>(c));
                    r.angularPi1[k] = stopped ? p : sums.PiNext(static_cast<std::int32_t>(c));
                }
    }
    gather();
    if (given) {
        r.firstIndex = 0;
        r.s1.resize(asked.cosines.size());
        r.s2.resize(asked.cosines.size());
        for (std::int32_t k = 0; k < atGiven.size(); ++k) {
            r.s1[static_cast<size_t>(k)] = atGiven.S1(k);
            r.s2[static_cast<size_t>(k)] = atGiven.S2(k);
        }
    }
    if (stopped) {
        r.qsca = qsca;
        r.g = g;
        r.complete = false;
        return r;
    }

    r.logDerivative.resize(static_cast<size_t>(in.logDerivativeTop) + 1);
    // Re S1 at 0 degrees, summed whatever the window (index 1 is always computed, for the
    // backscattering at its mirror image).
    double forward = sums.S1(placeOf(1)).real();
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

} // namespace

MieSeriesResult SumMieSeries(const MieSeriesInput& in, TermHook hook) { return SeriesSums(in, hook, true); }

MieSeriesResult SumMieSeriesUnlessStopped(const MieSeriesInput& in, TermHook hook)
{
    return SeriesSums(in, hook, false);
}

std::optional<MieSeriesInput> planeWaveWindowInput(double x, std::complex<double> m, std::int32_t nang,
                                                   std::int32_t first, std::int32_t last, bool divideBySize)
{
    if (!std::isfinite(x))
        return std::nullopt;
    double absMx = 0;
    ComplexAbs(x * m.real(), x * m.imag(), absMx);
    if (!(absMx <= kTermCountLimit))
        return std::nullopt;
    const SeriesLength length = MieSeriesLength(x, absMx, false);
    if (length.tooLong)
        return std::nullopt;
    MieSeriesInput in;
    in.x = x;
    in.m = m;
    in.nang = std::max(nang, 2);
    in.jMin = first;
    in.jMax = last;
    in.termCount = length.termCount;
    in.logDerivativeTop = length.nMx;
    in.divideBySize = divideBySize;
    in.windowOnly = true;
    return in;
}
