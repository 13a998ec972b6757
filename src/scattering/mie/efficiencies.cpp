#include "scattering/mie/efficiencies.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "numeric/isa.h"
#include "numeric/isa_targets.h"
#include "numeric/sincos.h"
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

// v^(1/3) within some 1e-6 for v > 0, for the margins above (whole orders): a first guess from
// the exponent's bits and two of Newton's steps, a third of the library's cube root's time.
double CubeRootForMargins(double v)
{
    double y = std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) / 3 + 0x2A9F7893782DA1CEull);
    for (int k = 0; k < 2; ++k)
        y -= (y * y * y - v) / (3 * y * y);
    return y;
}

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

// What one order hands the next: a_n, b_n (for the asymmetry sum's products of neighbours) and
// psi, chi of the last two orders, for one sphere (T = double) or for the lanes.
template <typename T>
struct Carried {
    T apr, api, bpr, bpi;              // a_(n-1), b_(n-1)
    T psiPrev, psiCur, chiPrev, chiCur; // orders n-2, n-1

    ARCOLUX_ALWAYS_INLINE void Next(T ar, T ai, T br, T bi, T psi, T chi)
    {
        apr = ar;
        api = ai;
        bpr = br;
        bpi = bi;
        psiPrev = psiCur;
        psiCur = psi;
        chiPrev = chiCur;
        chiCur = chi;
    }
};

// The numerators and denominators of a_n = (A psi_n - psi_(n-1)) / (A xi_n - xi_(n-1)),
// A = D_n/m + n/x, xi = psi - i chi, and of b_n, the same with B = m D_n + n/x: from D_n = (dr, di),
// nx = n/x, 1/m, m and psi_n, chi_n.
template <typename T>
struct CoefficientParts {
    T nar, nai, car, cai, nbr, nbi, cbr, cbi;
};

template <typename T>
ARCOLUX_ALWAYS_INLINE inline CoefficientParts<T> PartsOf(T dr, T di, T nx, T imr, T imi, T mr, T mi, T psi, T chi,
                                                          const Carried<T>& c)
{
    const T Ar = dr * imr - di * imi + nx, Ai = dr * imi + di * imr;
    const T Br = dr * mr - di * mi + nx, Bi = dr * mi + di * mr;
    const T nar = Ar * psi - c.psiCur, nai = Ai * psi;
    const T car = nar + Ai * chi, cai = nai - Ar * chi + c.chiCur;
    const T nbr = Br * psi - c.psiCur, nbi = Bi * psi;
    const T cbr = nbr + Bi * chi, cbi = nbi - Br * chi + c.chiCur;
    return {nar, nai, car, cai, nbr, nbi, cbr, cbi};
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
    double sinX, cosX;
    SinCos<false>(x, sinX, cosX);
    Carried<double> c{0, 0, 0, 0, cosX, sinX, -sinX, cosX};
    // The sums in locals, not in the result: kept in registers across the orders.
    double ext = 0, sca = 0, g = 0, backRe = 0, backIm = 0;
    std::int32_t terms = 0;
    bool settled = false;
    double sign = -1;                         // (-1)^n
    for (std::int32_t n = 1; n <= top; ++n) {
        const double psi = n > bottom ? c.psiCur * r[n] : (2.0 * n - 1) * w * c.psiCur - c.psiPrev;
        const double chi = (2.0 * n - 1) * w * c.chiCur - c.chiPrev;
        // chi_n so large that its square would leave the double range: the terms from here on
        // are below 1e-140 and count as zero (a sphere far smaller than the wavelength).
        if (!(std::fabs(chi) < 1e140)) {
            settled = true;
            break;
        }
        const double dr = d[2 * n], di = d[2 * n + 1];
        const auto [nar, nai, car, cai, nbr, nbi, cbr, cbi] = PartsOf<double>(dr, di, n * w, imr, imi, mr, mi, psi, chi, c);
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
        sca += f * squares;
        ext += f * (ar + br);
        g += f * k * (ar * br + ai * bi);
        if (n > 1)
            g += (n - 1.0) * ((n + 1.0) * (n + 1.0)) * k * (c.apr * ar + c.api * ai + c.bpr * br + c.bpi * bi);
        backRe += sign * f * (ar - br);
        backIm += sign * f * (ai - bi);
        sign = -sign;
        c.Next(ar, ai, br, bi, psi, chi);
        terms = n;
        if (n > x) {
            const double back = backRe * backRe + backIm * backIm;
            if (f * f * squares < kTailShareSquared * std::min(ext * ext, back)) {
                settled = true;
                break;
            }
        }
    }
    return {ext, sca, g, backRe, backIm, terms, settled};
}

// Where the sums of one sphere run: the orders of the first guess (or of the whole term count),
// the start of the downward recurrences and the last order psi_n(x) runs upward.
struct Plan {
    double zr = 0, zi = 0, absMx = 0, v = 0, margin = 0;
    std::int32_t guess = 0, count = 0, bottom = 0;
    bool guessing = false;

    std::int32_t top() const { return guessing ? guess : count; }
    std::int32_t start() const
    {
        return static_cast<std::int32_t>(std::max(static_cast<double>(top() + kStartAboveLast), v + margin));
    }
};

// For x > 0 and at most termCount terms (0: the count of MieSeriesLength, formed only when the
// first guess may reach it).
Plan PlanOf(double x, std::complex<double> m, std::int32_t termCount)
{
    Plan p;
    p.zr = m.real() * x;
    p.zi = m.imag() * x;
    p.absMx = std::sqrt(p.zr * p.zr + p.zi * p.zi);
    p.v = std::max(x, p.absMx);
    const double cubeRootX = CubeRootForMargins(x);
    p.margin = std::ceil(kStartPerCubeRoot * (p.v == x ? cubeRootX : CubeRootForMargins(p.v))) + kStartOrders;
    p.guess = static_cast<std::int32_t>(x + kGuessPerCubeRoot * cubeRootX + kGuessOrders);
    // Below x + 20 the guess is below the term count x + 4 x^0.3333 + 20 whatever it is.
    p.count = termCount;
    if (p.count <= 0 && !(p.guess < std::floor(x) + 20))
        p.count = MieSeriesLength(x, p.absMx, false).termCount;
    p.guessing = p.count <= 0 || p.guess < p.count;
    p.bottom = static_cast<std::int32_t>(x);
    return p;
}

// The guess fell short: the whole term count from here on.
void PlanWholeCount(Plan& p, double x)
{
    if (p.count <= 0)
        p.count = MieSeriesLength(x, p.absMx, false).termCount;
    p.guessing = false;
}

// ---- The sums of W spheres side by side in the lanes of the vector units.
//
// Each lane follows its own sphere's orders (a lane waits, its values held, outside them), the
// choices are selections per lane, and nothing is fused (this file is compiled with
// -ffp-contract=off): every lane gives its sphere the bits one sphere alone gets, whatever the
// width and the instruction set. The lanes run as long as their longest sphere, so the spheres
// of a group are taken in order of x.
//
// Downward from the start, by the three-term recurrence f_(n-1) = (2n+1)/z f_n - f_(n+1) (no
// division on its chain): P_n, a multiple of psi_n(m x), and p_n, of psi_n(x); from them
// D_n(m x) = P_(n-1)/P_n - n/(m x) for n <= top and, past n = x, psi_n(x)/psi_(n-1)(x) =
// p_n/p_(n-1) (> 0 there: psi_n(x) has no zero below n = x), the two quotients of an order with
// one division where their product stays well inside the double range. Upward the terms
// n = 1 .. top at most: psi_n(x) by its recurrence up to n = x (stable there) and from the ratios
// beyond, chi_n(x) by its recurrence throughout; a_n and b_n with one division between them and
// the weights of the asymmetry sum.

template <int W>
struct LaneTypes {
    typedef double V __attribute__((vector_size(8 * W)));
    // The same lanes in memory at any double's address: the workspace's arrays are plain doubles.
    typedef double Stored __attribute__((vector_size(8 * W), aligned(8)));
};

template <int W, typename Mask>
ARCOLUX_ALWAYS_INLINE inline bool AnyLane(const Mask& m)
{
    for (int k = 0; k < W; ++k)
        if (m[k])
            return true;
    return false;
}

// Per order n the W lanes of D_n (re, im) and of the ratio of psi_n(x), at 3 W n.
struct LaneWorkspace {
    std::vector<double> orders;
};

// One sphere of a group: its input and plan, and its sums out.
struct LaneSphere {
    double x = 0;
    std::complex<double> m;
    Plan plan;
    TermSums sums;
};

template <int W>
ARCOLUX_ALWAYS_INLINE inline void SumLanes(LaneSphere* const* spheres, LaneWorkspace& ws)
{
    using V = typename LaneTypes<W>::V;
    using Stored = typename LaneTypes<W>::Stored;
    V wr, wi, vx, x, imr, imi, mr, mi, w;
    Carried<V> c;
    V start, top, bottom;
    std::int32_t maxStart = 0, maxTop = 0;
    for (int k = 0; k < W; ++k) {
        const LaneSphere& s = *spheres[k];
        ComplexDivideInRange(1, 0, s.plan.zr, s.plan.zi, wr[k], wi[k]);
        vx[k] = 1 / s.x;
        x[k] = s.x;
        mr[k] = s.m.real();
        mi[k] = s.m.imag();
        ComplexDivideInRange(1, 0, mr[k], mi[k], imr[k], imi[k]);
        w[k] = 1 / s.x;
        double sinX, cosX;
        SinCos<false>(s.x, sinX, cosX);
        c.psiPrev[k] = cosX;
        c.psiCur[k] = sinX;
        c.chiPrev[k] = -sinX;
        c.chiCur[k] = cosX;
        start[k] = s.plan.start();
        top[k] = s.plan.top();
        bottom[k] = s.plan.bottom;
        maxStart = std::max(maxStart, s.plan.start());
        maxTop = std::max(maxTop, s.plan.top());
    }
    const std::size_t slots = 3 * W * (static_cast<std::size_t>(maxTop) + 1);
    if (ws.orders.size() < slots)
        ws.orders.resize(slots);
    Stored* const orders = reinterpret_cast<Stored*>(ws.orders.data());
    const V zero = x * 0, one = zero + 1;

    // Downward.
    V pr = one, pi = zero, nr = zero, ni = zero, p = one, next = zero;
    for (std::int32_t n = maxStart; n >= 1; --n) {
        const V nv = zero + n;
        const double f = 2.0 * n + 1;
        const V cr = f * wr, ci = f * wi;
        const V qr = cr * pr - ci * pi - nr;
        const V qi = cr * pi + ci * pr - ni;
        const V q = f * vx * p - next;
        if (n <= maxTop) {
            const auto real = nv > bottom;
            const V s = pr * pr + pi * pi;
            const V both = real ? s * q : s;
            const V k = 1 / both;
            const V kd = real ? k * q : k;
            V dRe = (qr * pr + qi * pi) * kd - nv * wr;
            V dIm = (qi * pr - qr * pi) * kd - nv * wi;
            V ratio = p * (k * s);
            const auto outOfRange = (both <= 1e-250) | (both >= 1e250) | (both != both);
            if (AnyLane<W>(outOfRange & (nv <= top))) [[unlikely]] {
                for (int l = 0; l < W; ++l) {
                    if (!outOfRange[l])
                        continue;
                    double er, ei;
                    ComplexDivideInRange(qr[l], qi[l], pr[l], pi[l], er, ei);
                    dRe[l] = er - n * wr[l];
                    dIm[l] = ei - n * wi[l];
                    ratio[l] = p[l] / q[l];
                }
            }
            orders[3 * n] = dRe;
            orders[3 * n + 1] = dIm;
            orders[3 * n + 2] = ratio;
        }
        const auto on = nv <= start;
        nr = on ? pr : nr;
        ni = on ? pi : ni;
        pr = on ? qr : pr;
        pi = on ? qi : pi;
        next = on ? p : next;
        p = on ? q : p;
        const V size = (pr < 0 ? -pr : pr) + (pi < 0 ? -pi : pi);
        const V absP = p < 0 ? -p : p;
        const auto bigP = size > kRescaleAbove, bigR = absP > kRescaleAbove;
        if (AnyLane<W>(bigP | bigR)) [[unlikely]] {
            for (int l = 0; l < W; ++l) {
                if (bigP[l]) {
                    const double k = 1 / size[l];
                    pr[l] *= k;
                    pi[l] *= k;
                    nr[l] *= k;
                    ni[l] *= k;
                }
                if (bigR[l]) {
                    const double k = 1 / absP[l];
                    p[l] *= k;
                    next[l] *= k;
                }
            }
        }
    }

    // Upward.
    V ext = zero, sca = zero, g = zero, backRe = zero, backIm = zero, terms = zero;
    auto done = zero > one; // all false
    c.apr = c.api = c.bpr = c.bpi = zero;
    double sign = -1;
    for (std::int32_t n = 1; n <= maxTop; ++n) {
        const V nv = zero + n;
        const auto active = (nv <= top) & ~done;
        if (!AnyLane<W>(active))
            break;
        const V ratio = orders[3 * n + 2];
        const V psi = nv > bottom ? c.psiCur * ratio : (2.0 * n - 1) * w * c.psiCur - c.psiPrev;
        const V chi = (2.0 * n - 1) * w * c.chiCur - c.chiPrev;
        const auto beyond = active & ~((chi < 0 ? -chi : chi) < 1e140);
        done = done | beyond;
        const auto add = active & ~beyond;
        const V dr = orders[3 * n], di = orders[3 * n + 1];
        const auto [nar, nai, car, cai, nbr, nbi, cbr, cbi] =
            PartsOf<V>(dr, di, static_cast<double>(n) * w, imr, imi, mr, mi, psi, chi, c);
        const double nn = n * (n + 1.0);
        const V sa = car * car + cai * cai, sb = cbr * cbr + cbi * cbi;
        const V all = sa * sb * nn;
        V k = 1 / all;
        const V ka = k * sb * nn, kb = k * sa * nn;
        V ar = (nar * car + nai * cai) * ka;
        V ai = (nai * car - nar * cai) * ka;
        V br = (nbr * cbr + nbi * cbi) * kb;
        V bi = (nbi * cbr - nbr * cbi) * kb;
        k *= sa * sb;
        const auto outOfRange = (all <= 1e-250) | (all >= 1e250) | (all != all);
        if (AnyLane<W>(outOfRange & add)) [[unlikely]] {
            for (int l = 0; l < W; ++l) {
                if (!outOfRange[l])
                    continue;
                ComplexDivideInRange(nar[l], nai[l], car[l], cai[l], ar[l], ai[l]);
                ComplexDivideInRange(nbr[l], nbi[l], cbr[l], cbi[l], br[l], bi[l]);
                k[l] = 1 / nn;
            }
        }
        const double f = 2.0 * n + 1;
        const V squares = ar * ar + ai * ai + br * br + bi * bi;
        sca = add ? sca + f * squares : sca;
        ext = add ? ext + f * (ar + br) : ext;
        g = add ? g + f * k * (ar * br + ai * bi) : g;
        if (n > 1)
            g = add ? g + (n - 1.0) * ((n + 1.0) * (n + 1.0)) * k * (c.apr * ar + c.api * ai + c.bpr * br + c.bpi * bi) : g;
        backRe = add ? backRe + sign * f * (ar - br) : backRe;
        backIm = add ? backIm + sign * f * (ai - bi) : backIm;
        sign = -sign;
        c.Next(ar, ai, br, bi, psi, chi);
        terms = add ? nv : terms;
        const V back = backRe * backRe + backIm * backIm;
        const V extSquared = ext * ext;
        const V least = back < extSquared ? back : extSquared;
        done = done | (add & (nv > x) & (f * f * squares < kTailShareSquared * least));
    }
    for (int l = 0; l < W; ++l) {
        LaneSphere& s = *spheres[l];
        s.sums = {ext[l], sca[l], g[l], backRe[l], backIm[l], static_cast<std::int32_t>(terms[l]), done[l] != 0};
    }
}

// The sums of one sphere (x > 0): again over the whole term count when the first guess falls short.
TermSums Sums(double x, std::complex<double> m, Plan p)
{
    thread_local Workspace workspace;
    double dStack[2 * kStackOrders + 2];
    double rStack[kStackOrders + 1];
    for (;;) {
        const std::int32_t top = p.top();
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
        DownwardOrders(x, p.zr, p.zi, p.start(), top, p.bottom, d, r);
        const TermSums t = SumTerms(x, m, top, d, r);
        if (t.settled || !p.guessing)
            return t;
        PlanWholeCount(p, x);
    }
}

// The sums of spheres (x > 0, within the series' limit), W at a time on the wide sets.
void SumsSideBySide(LaneSphere* spheres, std::size_t count)
{
    // The groups take the spheres in order of x, so that each lane's orders are close to its
    // neighbours'; each sphere's sums are its own whatever its group.
    thread_local std::vector<LaneSphere*> order;
    order.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = &spheres[i];
    std::sort(order.begin(), order.end(), [](const LaneSphere* a, const LaneSphere* b) { return a->x < b->x; });
    OnActiveIsa([&]<bool kFused>() ARCOLUX_ALWAYS_INLINE {
        const auto groups = [&]<int W>() ARCOLUX_ALWAYS_INLINE {
            thread_local LaneWorkspace workspace;
            std::size_t i = 0;
            for (; i + W <= count; i += W)
                SumLanes<W>(&order[i], workspace);
            if (i < count) {
                // The last, short group: its empty lanes repeat its first sphere.
                LaneSphere* last[W];
                LaneSphere spare[W];
                for (int l = 0; l < W; ++l) {
                    if (i + l < count) {
                        last[l] = order[i + l];
                    } else {
                        spare[l] = *order[i];
                        last[l] = &spare[l];
                    }
                }
                SumLanes<W>(last, workspace);
            }
        };
        switch (ActiveIsa()) {
        case Isa::Avx512:
            groups.template operator()<8>();
            break;
        case Isa::Avx2:
            groups.template operator()<4>();
            break;
        case Isa::Baseline:
            groups.template operator()<2>();
            break;
        }
    });
    // A sphere whose first guess fell short is summed again on its own over the whole count.
    for (std::size_t i = 0; i < count; ++i) {
        LaneSphere& s = spheres[i];
        if (!s.sums.settled && s.plan.guessing) {
            PlanWholeCount(s.plan, s.x);
            s.sums = Sums(s.x, s.m, s.plan);
        }
    }
}

bool IsSphere(double x, std::complex<double> m)
{
    return x >= 0 && std::isfinite(x) && std::isfinite(m.real()) && std::isfinite(m.imag()) && m.imag() >= 0;
}

struct Formed {
    double qext = 0, qsca = 0, qback = 0, g = 0;
    std::int32_t lastTerm = 0;
};

// The efficiencies as the series forms them from S1(0) = sum (2n+1)/2 (a_n + b_n) and S1(180 deg),
// each divided by x when the amplitudes are; a sphere too small for any term to stay in the
// double range has g and the efficiencies 0.
Formed FormOf(const TermSums& t, double x, bool divideBySize)
{
    Formed e;
    e.lastTerm = t.terms;
    double forward = t.ext / 2;
    double backRe = t.backRe / 2, backIm = t.backIm / 2;
    if (divideBySize) {
        forward /= x;
        backRe /= x;
        backIm /= x;
    }
    e.g = t.sca > 0 ? 2 * t.g / t.sca : 0;
    e.qsca = t.sca > 0 ? 2 / (x * x) * t.sca : 0;
    e.qext = forward != 0 ? 4 / (x * x) * forward : 0;
    const double back = backRe * backRe + backIm * backIm;
    e.qback = back > 0 ? back / (kPi * x * x) : 0;
    return e;
}

Formed Form(double x, std::complex<double> m, std::int32_t termCount, bool divideBySize)
{
    if (!(x > 0))
        return {};
    return FormOf(Sums(x, m, PlanOf(x, m, termCount)), x, divideBySize);
}

} // namespace

namespace {

// The result of a sphere that needs no series: refused (see SphereEfficiencies::withinLimit), or
// of no size.
std::optional<SphereEfficiencies> WithoutSeries(double x, std::complex<double> m)
{
    SphereEfficiencies e;
    if (!IsSphere(x, m))
        return e;
    if (x == 0) {
        e.withinLimit = true;
        return e;
    }
    if (!SeriesWithinTermLimit(x, x * std::sqrt(std::norm(m)), false))
        return e;
    return std::nullopt;
}

SphereEfficiencies EfficienciesOf(const Formed& f)
{
    return {.qext = f.qext, .qsca = f.qsca, .qabs = f.qext - f.qsca, .qback = f.qback, .g = f.g, .withinLimit = true};
}

} // namespace

SphereEfficiencies sphereEfficiencies(double x, std::complex<double> m)
{
    if (const auto e = WithoutSeries(x, m))
        return *e;
    return EfficienciesOf(Form(x, m, 0, false));
}

void sphereEfficienciesOfMany(std::span<const double> x, std::span<const std::complex<double>> m,
                              std::span<SphereEfficiencies> out)
{
    thread_local std::vector<LaneSphere> spheres;
    thread_local std::vector<std::size_t> places;
    spheres.clear();
    places.clear();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double xi = x[x.size() == 1 ? 0 : i];
        const std::complex<double> mi = m[m.size() == 1 ? 0 : i];
        if (const auto e = WithoutSeries(xi, mi)) {
            out[i] = *e;
            continue;
        }
        spheres.push_back({.x = xi, .m = mi, .plan = PlanOf(xi, mi, 0), .sums = {}});
        places.push_back(i);
    }
    SumsSideBySide(spheres.data(), spheres.size());
    for (std::size_t k = 0; k < spheres.size(); ++k)
        out[places[k]] = EfficienciesOf(FormOf(spheres[k].sums, spheres[k].x, false));
}

MieSeriesResult seriesEfficiencies(const MieSeriesInput& in)
{
    const Formed f = Form(in.x, in.m, in.termCount, in.divideBySize);
    MieSeriesResult r;
    r.complete = true;
    r.lastTerm = f.lastTerm;
    r.qext = f.qext;
    r.qsca = f.qsca;
    r.qback = f.qback;
    r.g = f.g;
    return r;
}

} // namespace mie
