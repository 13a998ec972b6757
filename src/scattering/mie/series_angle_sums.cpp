/*
 * Sums a sphere's partial-wave series over many angles at once, holding the running pi_n pair and
 * the sums of each angle in rows of one aligned buffer. Reset lays out the rows and Restart puts
 * them at order 1. Add turns coefficients into per-order factors and sends them through the block
 * kernels under the instruction set OnActiveIsa picks; Skip sends only the recurrence ratios. The
 * rows kPi0 and kPi1 must stand at orders next_ - 1 and next_, so a call that carries them forward
 * also advances next_ by the same count.
 */
#include "scattering/mie/series_angle_sums.h"

#include <algorithm>
#include <cstdint>

#include "numeric/isa_targets.h"

namespace {

using Order = SeriesAngleSums::Order;

// One pointer per row, filled by position in Add and Skip, so the members must keep the sequence
// of the Row enum. The __restrict promise of no overlap holds because the rows lie stride_ doubles
// apart and the loops touch only the first count_ of each.
struct Arrays {
    const double* __restrict mu;
    double* __restrict p0;
    double* __restrict p1;
    double* __restrict spr;
    double* __restrict spi;
    double* __restrict smr;
    double* __restrict smi;
    double* __restrict bpr;
    double* __restrict bpi;
    double* __restrict bmr;
    double* __restrict bmi;
};

// K orders at every angle: the loop over the angles is the one the compiler vectorises; the K
// orders are unrolled inside it, so that an angle's recurrence and sums stay in registers for
// all of them.
template <int K, bool kFused, bool kMirrored>
inline ARCOLUX_ALWAYS_INLINE void AddOrders(std::int32_t count, Arrays v, const Order* __restrict q)
{
    const double* __restrict mu = v.mu;
    double* __restrict p0 = v.p0;
    double* __restrict p1 = v.p1;
    double* __restrict spr = v.spr;
    double* __restrict spi = v.spi;
    double* __restrict smr = v.smr;
    double* __restrict smi = v.smi;
    double* __restrict bpr = v.bpr;
    double* __restrict bpi = v.bpi;
    double* __restrict bmr = v.bmr;
    double* __restrict bmi = v.bmi;
    for (std::int32_t c = 0; c < count; ++c) {
        const double m = mu[c];
        double a = p0[c], b = p1[c];
        double sr = spr[c], si = spi[c], dr = smr[c], di = smi[c];
        // Without kMirrored these four stay unused and the mirrored rows keep the zeros Restart
        // wrote, so MirroredS1 and MirroredS2 then return 0.
        double br = 0, bi = 0, er = 0, ei = 0;
        if constexpr (kMirrored) {
            br = bpr[c];
            bi = bpi[c];
            er = bmr[c];
            ei = bmi[c];
        }
#pragma GCC unroll 16
        for (int k = 0; k < K; ++k) {
            const Order& o = q[k];
            // Worked at mu = 1, n = 1 with a = 0 and b = 1: g = 1, h = 1, tau = 1, and the next b
            // is 2 * 1 + 1 = 3, which is pi_2(1). At n = 2, a = 1 and b = 3 give h = 2, tau = 3
            // and b = 1.5 * 2 + 3 = 6.
            const double g = m * b;
            const double h = MulAdd<kFused>(m, b, -a);
            const double tau = MulAdd<kFused>(o.n, h, -a);
            const double wp = tau + b, wm = b - tau;
            sr = MulAdd<kFused>(o.pr, wp, sr);
            si = MulAdd<kFused>(o.pi, wp, si);
            dr = MulAdd<kFused>(o.mr, wm, dr);
            di = MulAdd<kFused>(o.mi, wm, di);
            if constexpr (kMirrored) {
                // The weights trade places here: at -mu, pi_n + tau_n becomes (-1)^(n-1) (pi_n -
                // tau_n), so the mirrored S+ takes wm and the mirrored S- takes wp. The sign is
                // already in the factors.
                br = MulAdd<kFused>(o.bpr, wm, br);
                bi = MulAdd<kFused>(o.bpi, wm, bi);
                er = MulAdd<kFused>(o.bmr, wp, er);
                ei = MulAdd<kFused>(o.bmi, wp, ei);
            }
            // The shift must come before b is overwritten; g and h already hold what the new b
            // needs from the old pair.
            a = b;
            b = MulAdd<kFused>(o.ratio, h, g);
        }
        p0[c] = a;
        p1[c] = b;
        spr[c] = sr;
        spi[c] = si;
        smr[c] = dr;
        smi[c] = di;
        if constexpr (kMirrored) {
            bpr[c] = br;
            bpi[c] = bi;
            bmr[c] = er;
            bmi[c] = ei;
        }
    }
}

// The recurrence alone over K orders.
template <int K, bool kFused>
inline ARCOLUX_ALWAYS_INLINE void CarryOrders(std::int32_t count, Arrays v, const Order* __restrict q)
{
    const double* __restrict mu = v.mu;
    double* __restrict p0 = v.p0;
    double* __restrict p1 = v.p1;
    for (std::int32_t c = 0; c < count; ++c) {
        const double m = mu[c];
        double a = p0[c], b = p1[c];
#pragma GCC unroll 16
        for (int k = 0; k < K; ++k) {
            // The same operations in the same sequence as in AddOrders, so skipped orders leave
            // the pi pair exactly as added ones would. tau is left out because only the sums use
            // it.
            const double g = m * b;
            const double h = MulAdd<kFused>(m, b, -a);
            a = b;
            b = MulAdd<kFused>(q[k].ratio, h, g);
        }
        p0[c] = a;
        p1[c] = b;
    }
}

// Orders per pass over the angles.
constexpr int kBlock = 8;

template <bool kFused, bool kMirrored>
inline ARCOLUX_ALWAYS_INLINE void AddAll(std::int32_t count, const Arrays& v, const Order* q, std::int32_t orders)
{
    // Whole blocks go first and the remainder one order at a time: 19 orders make two passes of 8
    // and three of 1. Each pass resumes from the values the previous one stored, so passes must
    // run in rising order.
    std::int32_t k = 0;
    for (; k + kBlock <= orders; k += kBlock)
        AddOrders<kBlock, kFused, kMirrored>(count, v, q + k);
    for (; k < orders; ++k)
        AddOrders<1, kFused, kMirrored>(count, v, q + k);
}

template <bool kFused>
inline ARCOLUX_ALWAYS_INLINE void CarryAll(std::int32_t count, const Arrays& v, const Order* q, std::int32_t orders)
{
    std::int32_t k = 0;
    for (; k + kBlock <= orders; k += kBlock)
        CarryOrders<kBlock, kFused>(count, v, q + k);
    for (; k < orders; ++k)
        CarryOrders<1, kFused>(count, v, q + k);
}

constexpr std::size_t kLine = 8; // doubles in 64 bytes

} // namespace

void SeriesAngleSums::Reset(std::span<const double> cosines, bool mirrored)
{
    count_ = static_cast<std::int32_t>(cosines.size());
    mirrored_ = mirrored;
    // Rounded up to whole lines of 8 doubles, so 10 cosines give a stride of 16. The extra kLine
    // doubles in the buffer leave room to move the first row up to a 64-byte boundary.
    stride_ = (cosines.size() + kLine - 1) / kLine * kLine;
    data_.assign(kRows * stride_ + kLine, 0.0);
    // Taken after assign, which may move the buffer. An address 16 bytes past a boundary gives (64
    // - 16) / 8 = 6 doubles, and an aligned one gives 0. row() uses both stride_ and offset_, so
    // they must be set before the cosines are copied.
    const auto address = reinterpret_cast<std::uintptr_t>(data_.data());
    offset_ = ((64 - address % 64) % 64) / sizeof(double);
    std::copy(cosines.begin(), cosines.end(), row(kMu));
    Restart();
}

void SeriesAngleSums::Restart()
{
    next_ = 1;
    // Starts after kMu, so the cosines survive. The fill gives pi_0 = 0, pi_1 = 1 and zero sums,
    // and covers the padding of each row too.
    for (int r = kPi0; r < kRows; ++r)
        std::fill_n(row(static_cast<Row>(r)), stride_, r == kPi1 ? 1.0 : 0.0);
}

void SeriesAngleSums::Add(std::span<const Complex> a, std::span<const Complex> b, double factor)
{
    // The shorter span sets the count, and an empty one returns without moving next_.
    const auto orders = static_cast<std::int32_t>(std::min(a.size(), b.size()));
    if (orders == 0)
        return;
    orders_.resize(static_cast<std::size_t>(orders));
    Order* q = orders_.data();
    for (std::int32_t k = 0; k < orders; ++k) {
        const double n = next_ + k;
        // n is a double, so the products cannot overflow an integer, and next_ starts at 1, so the
        // divisor is not 0. For n = 2 and factor 1 this is 5 / 6.
        const double fn = (2 * n + 1) / ((n + 1) * n) * factor;
        const Complex an = a[static_cast<std::size_t>(k)], bn = b[static_cast<std::size_t>(k)];
        const double pr = (an.real() + bn.real()) * fn, pi = (bn.imag() + an.imag()) * fn;
        const double mr = (an.real() - bn.real()) * fn, mi = (an.imag() - bn.imag()) * fn;
        // (-1)^(n-1): + for odd n.
        const double sign = (next_ + k) % 2 == 1 ? 1.0 : -1.0;
        q[k] = Order{n, (n + 1) / n, pr, pi, mr, mi, sign * pr, sign * pi, sign * mr, sign * mi};
    }
    const Arrays v{row(kMu), row(kPi0), row(kPi1), row(kSpr), row(kSpi), row(kSmr),
                   row(kSmi), row(kBpr), row(kBpi), row(kBmr), row(kBmi)};
    const std::int32_t count = count_;
    // The mirrored choice is made once here, as a template argument, which keeps the test out of
    // the angle loop.
    if (mirrored_)
        OnActiveIsa([&]<bool kFused>() ARCOLUX_ALWAYS_INLINE { AddAll<kFused, true>(count, v, q, orders); });
    else
        OnActiveIsa([&]<bool kFused>() ARCOLUX_ALWAYS_INLINE { AddAll<kFused, false>(count, v, q, orders); });
    next_ += orders;
}

bool SeriesAngleSums::AddOrders(std::span<const Complex> a, std::span<const Complex> b, std::int32_t last,
                                TermHook hook, double factor)
{
    // Orders per group: the hook keeps its pace while the angles take the orders together.
    constexpr std::int32_t kGroup = 64;
    // The spans are indexed by order, so they must reach element `last`; element 0 is not read. If
    // next_ is already past `last`, the result is true and the hook is not called.
    while (next_ <= last) {
        const std::int32_t first = next_;
        const std::int32_t end = std::min(last, first + kGroup - 1);
        std::int32_t n = first;
        bool stopped = false;
        // The hook runs before its group is added, so sums read from inside it can lack up to 64
        // orders, its own included.
        for (; n <= end; ++n)
            if (!hook(n)) {
                stopped = true;
                break;
            }
        // The order at which the hook answered false is still added: a stop at 70 in the group 65
        // to 128 adds 65 to 70 and leaves next_ at 71.
        const std::int32_t upTo = stopped ? n : end;
        const auto size = static_cast<std::size_t>(upTo - first + 1);
        Add(a.subspan(static_cast<std::size_t>(first), size), b.subspan(static_cast<std::size_t>(first), size), factor);
        if (stopped)
            return false;
    }
    return true;
}

void SeriesAngleSums::Skip(std::int32_t orders)
{
    if (orders <= 0)
        return;
    orders_.resize(static_cast<std::size_t>(orders));
    Order* q = orders_.data();
    for (std::int32_t k = 0; k < orders; ++k) {
        const double n = next_ + k;
        // CarryOrders reads only the ratio; the zeros fill the remaining factors.
        q[k] = Order{n, (n + 1) / n, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    const Arrays v{row(kMu), row(kPi0), row(kPi1), row(kSpr), row(kSpi), row(kSmr),
                   row(kSmi), row(kBpr), row(kBpi), row(kBmr), row(kBmi)};
    const std::int32_t count = count_;
    OnActiveIsa([&]<bool kFused>() ARCOLUX_ALWAYS_INLINE { CarryAll<kFused>(count, v, q, orders); });
    next_ += orders;
}
