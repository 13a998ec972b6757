#include "scattering/mie/efficiencies.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "scattering/mie/series_length.h"

namespace mie {

namespace {

// The downward recurrences start 7 v^(1/3) + 5 orders above v, the larger of x and |m x|, and at
// least 3 above the last order the sum may need. Their starting error falls like
// exp(-1.9 d^(3/2) / v^(1/2)) over the d orders above v; with this margin it is below the
// rounding of the sums (a start far higher changes the efficiencies by no more than a start a
// few orders apart does: some 1e-13, in qback of large clear spheres 1e-10).
constexpr double kStartPerCubeRoot = 7;
constexpr double kStartOrders = 5;
constexpr std::int32_t kStartAboveLast = 3;

// The first guess at the terms needed: past the edge the coefficients fall like
// exp(-1.9 (n - x)^(3/2) / x^(1/2)), below 1e-19 some 8 x^(1/3) orders out. A sum that has not
// settled there is summed again up to the series' term count.
constexpr double kGuessPerCubeRoot = 8;
constexpr double kGuessOrders = 3;

// The sum ends after the first term past n = x whose (2n+1)^2 (|a_n|^2 + |b_n|^2) is below
// this share of the squares of the forward and backward sums: (2n+1)(|a_n| + |b_n|) is then
// below 1.5e-17 of either.
constexpr double kTailShareSquared = 1e-34;

// The running values of the downward recurrences are brought back to about 1 once they pass
// this, so that a value times the next ratio (up to (2n+1)/|m x|) stays in range.
constexpr double kRescaleAbove = 1e50;

// Orders kept on the stack; a larger sphere uses its thread's workspace.
constexpr std::int32_t kStackOrders = 256;

struct Workspace {
    std::vector<double> logDerivative, psiRatio;
};

// The sums over the terms: (2n+1) Re(a_n + b_n), (2n+1)(|a_n|^2 + |b_n|^2), the asymmetry sum and
// sum (2n+1)(-1)^n (a_n - b_n).
struct TermSums {
    double ext = 0, sca = 0, g = 0, backRe = 0, backIm = 0;
    std::int32_t terms = 0;
    // The tail test was met, or the terms left the double range: nothing further counts.
    bool settled = false;
};

// The downward recurrences f_(n-1) = (2n+1)/z f_n - f_(n+1) (no division on their chains) of
// P_n, a multiple of psi_n(m x), and p_n, a multiple of psi_n(x), with the quotients taken from
// them: D_n(m x) = P_(n-1)/P_n - n/(m x) and psi_n(x)/psi_(n-1)(x) = p_n/p_(n-1).
class Downward {
public:
    Downward(double x, double zr, double zi, double* d, double* r) : v_(1 / x), d_(d), r_(r)
    {
        ComplexDivideInRange(1, 0, zr, zi, wr_, wi_);
    }

    // Orders n = from .. to + 1 downward: both chains when kReal, D_n stored when kStore (the
    // ratio of psi too when both).
    template <bool kReal, bool kStore>
    void Run(std::int32_t from, std::int32_t to)
    {
        for (std::int32_t n = from; n > to; --n) {
            const double f = 2.0 * n + 1;
            const double cr = f * wr_, ci = f * wi_;
            const double qr = cr * pr_ - ci * pi_ - nr_;
            const double qi = cr * pi_ + ci * pr_ - ni_;
            const double q = kReal ? f * v_ * p_ - next_ : 0;
            if constexpr (kStore)
                Store<kReal>(n, qr, qi, q);
            nr_ = pr_;
            ni_ = pi_;
            pr_ = qr;
            pi_ = qi;
            if constexpr (kReal) {
                next_ = p_;
                p_ = q;
            }
            Rescale();
        }
    }

private:
    // The quotients of order n from P_(n-1) = (qr, qi) and p_(n-1) = q > 0 (psi_n(x) has no zero
    // below n = x, where the ratios are kept): one division for both where their product stays
    // well inside the double range.
    template <bool kReal>
    void Store(std::int32_t n, double qr, double qi, double q)
    {
        const double s = pr_ * pr_ + pi_ * pi_;
        const double both = kReal ? s * q : s;
        if (both > 1e-250 && both < 1e250) [[likely]] {
            const double k = 1 / both;
            const double kd = kReal ? k * q : k;
            d_[2 * n] = (qr * pr_ + qi * pi_) * kd - n * wr_;
            d_[2 * n + 1] = (qi * pr_ - qr * pi_) * kd - n * wi_;
            if constexpr (kReal)
                r_[n] = p_ * (k * s);
            return;
        }
        double er, ei;
        ComplexDivideInRange(qr, qi, pr_, pi_, er, ei);
        d_[2 * n] = er - n * wr_;
        d_[2 * n + 1] = ei - n * wi_;
        if constexpr (kReal)
            r_[n] = p_ / q;
    }

    void Rescale()
    {
        const double size = std::fabs(pr_) + std::fabs(pi_);
        if (size > kRescaleAbove) {
            const double k = 1 / size;
            pr_ *= k;
            pi_ *= k;
            nr_ *= k;
            ni_ *= k;
        }
        if (std::fabs(p_) > kRescaleAbove) {
            const double k = 1 / std::fabs(p_);
            p_ *= k;
            next_ *= k;
        }
    }

    double wr_ = 0, wi_ = 0;                   // 1/(m x)
    const double v_;                           // 1/x
    double pr_ = 1, pi_ = 0, nr_ = 0, ni_ = 0; // P_n, P_(n+1)
    double p_ = 1, next_ = 0;                  // p_n, p_(n+1)
    double* d_;
    double* r_;
};

// D_n(m x) for n = 1 .. top into d (re at 2n, im at 2n+1) and psi_n(x)/psi_(n-1)(x) for
// n = bottom+1 .. top into r, both chains started at `start`.
void DownwardOrders(double x, double zr, double zi, std::int32_t start, std::int32_t top, std::int32_t bottom,
                    double* d, double* r)
{
    Downward chains(x, zr, zi, d, r);
    chains.Run<true, false>(start, top);
    if (top > bottom) {
        chains.Run<true, true>(top, bottom);
        chains.Run<false, true>(bottom, 0);
    } else {
        chains.Run<false, true>(top, 0);
    }
}

// The terms n = 1 .. top at most. psi_n(x) runs upward up to n = bottom = floor(x) (stable
// there) and from its ratios beyond; chi_n(x) upward throughout.
TermSums SumTerms(double x, std::complex<double> m, std::int32_t top, const double* d, const double* r)
{
    const double mr = m.real(), mi = m.imag();
    double imr, imi; // 1/m
    ComplexDivideInRange(1, 0, mr, mi, imr, imi);
    const double w = 1 / x;
    const auto bottom = static_cast<std::int32_t>(x);
    const double sinX = std::sin(x), cosX = std::cos(x);
    double psiPrev = cosX, psiCur = sinX, chiPrev = -sinX, chiCur = cosX; // orders n-2, n-1
    TermSums t;
    double apr = 0, api = 0, bpr = 0, bpi = 0; // a_(n-1), b_(n-1)
    double sign = -1;                         // (-1)^n
    for (std::int32_t n = 1; n <= top; ++n) {
        const double psi = n > bottom ? psiCur * r[n] : (2.0 * n - 1) * w * psiCur - psiPrev;
        const double chi = (2.0 * n - 1) * w * chiCur - chiPrev;
        // chi_n so large that its square would leave the double range: the terms from here on
        // are below 1e-140 and count as zero (a sphere far smaller than the wavelength).
        if (!(std::fabs(chi) < 1e140)) {
            t.settled = true;
            break;
        }
        const double dr = d[2 * n], di = d[2 * n + 1];
        const double nx = n * w;
        // a_n = (A psi_n - psi_(n-1)) / (A xi_n - xi_(n-1)), A = D_n/m + n/x, xi = psi - i chi;
        // b_n the same with B = m D_n + n/x.
        const double Ar = dr * imr - di * imi + nx, Ai = dr * imi + di * imr;
        const double Br = dr * mr - di * mi + nx, Bi = dr * mi + di * mr;
        const double nar = Ar * psi - psiCur, nai = Ai * psi;
        const double car = nar + Ai * chi, cai = nai - Ar * chi + chiCur;
        const double nbr = Br * psi - psiCur, nbi = Bi * psi;
        const double cbr = nbr + Bi * chi, cbi = nbi - Br * chi + chiCur;
        // One division for both coefficients and the weights of the asymmetry sum,
        // (2n+1)/(n(n+1)) and (n-1)(n+1)/n = (n-1)(n+1)^2 / (n(n+1)).
        const double nn = n * (n + 1.0);
        double ar, ai, br, bi, k;
        const double sa = car * car + cai * cai, sb = cbr * cbr + cbi * cbi;
        const double all = sa * sb * nn;
        if (all > 1e-250 && all < 1e250) [[likely]] {
            k = 1 / all;
            const double ka = k * sb * nn, kb = k * sa * nn;
            ar = (nar * car + nai * cai) * ka;
            ai = (nai * car - nar * cai) * ka;
            br = (nbr * cbr + nbi * cbi) * kb;
            bi = (nbi * cbr - nbr * cbi) * kb;
            k *= sa * sb;
        } else {
            ComplexDivideInRange(nar, nai, car, cai, ar, ai);
            ComplexDivideInRange(nbr, nbi, cbr, cbi, br, bi);
            k = 1 / nn;
        }
        const double f = 2.0 * n + 1;
        const double squares = ar * ar + ai * ai + br * br + bi * bi;
        t.sca += f * squares;
        t.ext += f * (ar + br);
        t.g += f * k * (ar * br + ai * bi);
        if (n > 1)
            t.g += (n - 1.0) * ((n + 1.0) * (n + 1.0)) * k * (apr * ar + api * ai + bpr * br + bpi * bi);
        t.backRe += sign * f * (ar - br);
        t.backIm += sign * f * (ai - bi);
        sign = -sign;
        apr = ar;
        api = ai;
        bpr = br;
        bpi = bi;
        psiPrev = psiCur;
        psiCur = psi;
        chiPrev = chiCur;
        chiCur = chi;
        t.terms = n;
        if (n > x) {
            const double back = t.backRe * t.backRe + t.backIm * t.backIm;
            if (f * f * squares < kTailShareSquared * std::min(t.ext * t.ext, back)) {
                t.settled = true;
                break;
            }
        }
    }
    return t;
}

// The sums for x > 0 over at most termCount terms (0: the count of MieSeriesLength, formed only
// when the first guess may reach it).
TermSums Sums(double x, std::complex<double> m, std::int32_t termCount)
{
    const double zr = m.real() * x, zi = m.imag() * x;
    const double absMx = std::sqrt(zr * zr + zi * zi);
    const double v = std::max(x, absMx);
    const double margin = std::ceil(kStartPerCubeRoot * std::cbrt(v)) + kStartOrders;
    const auto guess = static_cast<std::int32_t>(x + kGuessPerCubeRoot * std::cbrt(x) + kGuessOrders);
    // Below x + 20 the guess is below the term count x + 4 x^0.3333 + 20 whatever it is.
    std::int32_t count = termCount;
    if (count <= 0 && !(guess < std::floor(x) + 20))
        count = MieSeriesLength(x, absMx, false).termCount;
    bool guessing = count <= 0 || guess < count;
    thread_local Workspace workspace;
    double dStack[2 * kStackOrders + 2];
    double rStack[kStackOrders + 1];
    for (;;) {
        const std::int32_t top = guessing ? guess : count;
        const auto start = static_cast<std::int32_t>(std::max(static_cast<double>(top + kStartAboveLast), v + margin));
        double* d = dStack;
        double* r = rStack;
        if (top > kStackOrders) {
            if (static_cast<std::int32_t>(workspace.psiRatio.size()) <= top) {
                workspace.logDerivative.resize(2 * static_cast<std::size_t>(top) + 2);
                workspace.psiRatio.resize(static_cast<std::size_t>(top) + 1);
            }
            d = workspace.logDerivative.data();
            r = workspace.psiRatio.data();
        }
        DownwardOrders(x, zr, zi, start, top, static_cast<std::int32_t>(x), d, r);
        const TermSums t = SumTerms(x, m, top, d, r);
        if (t.settled || !guessing)
            return t;
        // The guess fell short: again, up to the whole term count.
        if (count <= 0)
            count = MieSeriesLength(x, absMx, false).termCount;
        guessing = false;
    }
}

bool IsSphere(double x, std::complex<double> m)
{
    return x >= 0 && std::isfinite(x) && std::isfinite(m.real()) && std::isfinite(m.imag()) && m.imag() >= 0;
}

} // namespace

SphereEfficiencies sphereEfficiencies(double x, std::complex<double> m)
{
    SphereEfficiencies e;
    if (!IsSphere(x, m))
        return e;
    if (x == 0) {
        e.withinLimit = true;
        return e;
    }
    if (!SeriesWithinTermLimit(x, std::abs(m * x), false))
        return e;
    const MieSeriesInput in{.x = x, .m = m};
    const MieSeriesResult r = seriesEfficiencies(in);
    e.qext = r.qext;
    e.qsca = r.qsca;
    e.qabs = r.qext - r.qsca;
    e.qback = r.qback;
    e.g = r.g;
    e.withinLimit = true;
    return e;
}

MieSeriesResult seriesEfficiencies(const MieSeriesInput& in)
{
    MieSeriesResult r;
    r.complete = true;
    const double x = in.x;
    if (!(x > 0))
        return r;
    const TermSums t = Sums(x, in.m, in.termCount);
    r.lastTerm = t.terms;
    // As the series forms them from S1(0) = sum (2n+1)/2 (a_n + b_n) and S1(180 deg), each
    // divided by x when the amplitudes are; a sphere too small for any term to stay in the
    // double range has g and the efficiencies 0.
    double forward = t.ext / 2;
    double backRe = t.backRe / 2, backIm = t.backIm / 2;
    if (in.divideBySize) {
        forward /= x;
        backRe /= x;
        backIm /= x;
    }
    r.g = t.sca > 0 ? 2 * t.g / t.sca : 0;
    r.qsca = t.sca > 0 ? 2 / (x * x) * t.sca : 0;
    r.qext = forward != 0 ? 4 / (x * x) * forward : 0;
    const double back = backRe * backRe + backIm * backIm;
    r.qback = back > 0 ? back / (kPi * x * x) : 0;
    return r;
}

} // namespace mie
