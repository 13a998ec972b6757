/*
 * Turns beam-shape and sphere coefficients into the amplitudes S1 and S2 at single angles or at
 * blocks of angles. Build must run first: it folds all that does not depend on the angle into
 * column tables, which both summing paths then read. AddBeamAmplitudes fills the angular functions
 * of one angle and runs AddBeamSums over each set of terms; the block path works out its lanes
 * together, then replays the sums angle by angle in the same order of passes. Both paths
 * accumulate in local copies and write the caller's amplitudes once an angle is finished. The
 * block path falls back to the single one when its plain arithmetic cannot serve.
 */
#include "scattering/beams/beam_sums.h"

#include <algorithm>
#include <cmath>

#include "numeric/complex_arithmetic.h"
#include "numeric/isa_targets.h"
#include "scattering/beams/angular_lanes.h"
#include "numeric/elementary.h"

namespace beams {

namespace {

inline Complex Times(Complex x, Complex y)
{
    double re = 0, im = 0;
    ComplexMultiply(x.real(), x.imag(), y.real(), y.imag(), re, im);
    return {re, im};
}

// The product i f x without a full complex multiplication: x = 2 + 3i with f = 2 gives -6 + 4i.
inline Complex TimesI(Complex x, double f) { return {-f * x.imag(), f * x.real()}; }

// Coefficients past the end of v count as 0, so a list of a_n or b_n shorter than lmax adds
// nothing for the missing orders. n must not be negative.
inline Complex At(std::span<const Complex> v, std::int32_t n)
{
    return n < static_cast<std::int32_t>(v.size()) ? v[static_cast<std::size_t>(n)] : Complex(0, 0);
}

// A real angular function times its coefficient. Scaled: the mantissa times e^exponent first
// where that stays within the double range, otherwise the product of the mantissa rescaled.
template <bool kScaled>
inline Complex Term(double f, const std::int32_t* e, std::int32_t n, Complex p, const double* powers)
{
    if constexpr (kScaled) {
        const std::int32_t k = e[n];
        // powers points at the middle of its table, so a negative k is a valid index within these
        // bounds.
        if (k >= -kPowerOfETableHalf && k <= kPowerOfETableHalf)
            f *= powers[k];
        else
            return Rescaled(Complex(f * p.real(), f * p.imag()), k);
    }
    return {f * p.real(), f * p.imag()};
}

// The terms n = from .. to of one column: f1 p1 into sum1 and f2 p2 into sum2. Plain terms go
// into the sums as multiply-adds, as the beam sums of several angles side by side add them
// (angular_lanes.h), so that an angle's sums are the same bit for bit whichever way it is summed.
template <bool kScaled, bool kReport, bool kFused>
inline ARCOLUX_ALWAYS_INLINE void Column(const double* f1, const std::int32_t* e1, const Complex* p1, bool use1,
                                         const double* f2, const std::int32_t* e2, const Complex* p2, bool use2,
                                         std::int32_t from, std::int32_t to, Complex& sum1, Complex& sum2,
                                         const StepHook<BeamTerm>& hook, std::int32_t pass, std::int32_t m)
{
    // Null in the plain form, where Term reads neither the powers nor the exponents; callers may
    // then pass null for e1 and e2.
    const double* powers = kScaled ? PowersOfECentre() : nullptr;
    double r1 = 0, i1 = 0, r2 = 0, i2 = 0;
    const auto add = [&](const double* f, const std::int32_t* e, const Complex* p, std::int32_t n, double& r,
                         double& i) ARCOLUX_ALWAYS_INLINE {
        if constexpr (kScaled) {
            const Complex t = Term<true>(f[n], e, n, p[n], powers);
            r += t.real();
            i += t.imag();
            return t;
        } else {
            // The running sum is the addend, so with kFused the product is not rounded before it
            // is added. The term reported below is formed separately, and adding up reported terms
            // may therefore differ from the sum in the last bits.
            r = MulAdd<kFused>(f[n], p[n].real(), r);
            i = MulAdd<kFused>(f[n], p[n].imag(), i);
            return kReport ? Term<false>(f[n], e, n, p[n], powers) : Complex(0, 0);
        }
    };
    for (std::int32_t n = from; n <= to; ++n) {
        Complex t1(0, 0), t2(0, 0);
        // A left-out amplitude costs no products; its term is reported as 0 and its sum comes out
        // as 0.
        if (use1)
            t1 = add(f1, e1, p1, n, r1, i1);
        if (use2)
            t2 = add(f2, e2, p2, n, r2, i2);
        // The hook's answer is dropped: a term hook cannot stop the sums, which is left to the
        // order hook.
        if constexpr (kReport)
            hook(BeamTerm{pass, n, m, t1, t2});
    }
    // Assigned, not added to: callers can reuse the same variables for every column without
    // clearing them.
    sum1 = {r1, i1};
    sum2 = {r2, i2};
}


} // namespace

void BeamSumTerms::Build(const BeamShapeCoefficients& g, std::span<const Complex> a, std::span<const Complex> b,
                         const BeamSumSettings& settings)
{
    lmax_ = g.lmax;
    mmax_ = g.mmax;
    s1_ = !settings.skipS1;
    s2_ = !settings.skipS2;
    // The terms m = 0 are dropped only when the amplitude is skipped and the skip includes order
    // zero. Their column then simply stays 0, which lets the summing loops run the pass m = 0
    // without a test.
    const bool zero1 = !(settings.skipS1 && settings.skipIncludesOrderZero);
    const bool zero2 = !(settings.skipS2 && settings.skipIncludesOrderZero);
    const std::size_t column = static_cast<std::size_t>(lmax_) + 1;
    const std::size_t size = column * (static_cast<std::size_t>(mmax_) + 1);
    zeroS1_.assign(column, Complex(0, 0));
    zeroS2_.assign(column, Complex(0, 0));
    for (auto* v : {&aS1_, &aS2_, &bS1_, &bS2_})
        v->assign(size, Complex(0, 0));

    // c_n a_n and c_n b_n, c_n in doubles: 2n(n + 1) would leave 32-bit integers from n = 32768.
    std::vector<Complex> ca(column), cb(column);
    // Starts at 1 because c_n divides by n. With termScale 1, c_1 = 3/4 and c_2 = 5/12; with -1/2,
    // c_1 = -3/8.
    for (std::int32_t n = 1; n <= lmax_; ++n) {
        const double c = settings.termScale * ((2.0 * n + 1) / (2.0 * n * (n + 1.0)));
        ca[n] = c * At(a, n);
        cb[n] = c * At(b, n);
        if (zero1)
            zeroS1_[n] = Times(g.gte(n, 0), cb[n]);
        // Without Lock's definition this is the S1 term with a_n in place of b_n, hence gTE here
        // too; Lock's definition takes gTM.
        if (zero2)
            zeroS2_[n] = Times(settings.lock ? g.gtm(n, 0) : g.gte(n, 0), ca[n]);
    }
    for (std::int32_t m = 1; m <= mmax_; ++m) {
        double er = 0, ei = 0;
        ComplexExp(0, m * settings.phi, er, ei);
        const Complex plus(er, ei), minus(er, -ei); // e^(i m phi), e^(-i m phi)
        // Entries with n < m keep the 0 from assign; the summing loops start their columns at n =
        // m as well.
        for (std::int32_t n = m; n <= lmax_; ++n) {
            const std::size_t at = Index(n, m);
            const Complex tmPlus = Times(g.gtm(n, m), plus), tmMinus = Times(g.gtmNeg(n, m), minus);
            const Complex tePlus = Times(g.gte(n, m), plus), teMinus = Times(g.gteNeg(n, m), minus);
            // Order -m minus order +m. The sign matters: the b_n term of S2 under Lock's
            // definition takes its difference the other way round, +m minus -m.
            const Complex tmDifference = tmMinus - tmPlus; // of the a_n term of S1
            const Complex teSum = tePlus + teMinus;        // of the b_n term of S1
            if (s1_) {
                aS1_[at] = Times(TimesI(ca[n], m), tmDifference);
                bS1_[at] = Times(cb[n], teSum);
            }
            if (s2_) {
                // Without Lock's definition, aS2_ and bS2_ repeat bS1_ and aS1_ with a_n and b_n
                // exchanged, which is why teSum and tmDifference serve both amplitudes. A change
                // to one side must be made to the other.
                aS2_[at] = Times(ca[n], settings.lock ? tmPlus + tmMinus : teSum);
                bS2_[at] = Times(TimesI(cb[n], m), settings.lock ? tePlus - teMinus : tmDifference);
            }
        }
    }
}

// The loops that read the terms' tables.
struct BeamSumsKernel {
    // The sums at one angle, as AddBeamSums describes them.
    template <bool kFused>
    static inline ARCOLUX_ALWAYS_INLINE bool AngleSums(const BeamSumTerms& t, const BeamAngularFunctions& af,
                                                       Complex& s1, Complex& s2, const BeamSumHooks& hooks);

    // The sums of every set, order and pass of kBeamLanes angles of cosines c and sines s, into
    // work.sums_; false where a function left the double range.
    template <bool kFused>
    static inline ARCOLUX_ALWAYS_INLINE bool BlockSums(const BeamAngleRun& run, const double* c, const double* s,
                                                       BeamBlockWork& w);

    static std::int32_t Block(const BeamAngleRun& run, std::int32_t j, std::int32_t count, BeamBlockWork& w,
                              Complex* s1, Complex* s2, const BeamSumHooks& hooks);
};

namespace {

constexpr int kLanes = lanes::kBeamLanes;
// Block limits count by kBeamAngleBlock but uses an angle's place k as its lane number, so the two
// constants have to agree.
static_assert(kLanes == kBeamAngleBlock);

// Column groups of the block sums: four columns step together.
constexpr std::int32_t kGroup = 4;

// The sums of one set: eight runs of kLanes values for each order m (the first four of m = 0:
// S1 and S2 of the terms m = 0; then A1, A2, B1, B2 as lanes::SumOrder writes them).
std::size_t SetSize(std::int32_t mmax) { return static_cast<std::size_t>(mmax + 1) * 8 * kLanes; }

} // namespace

// Works through the orders in groups of kGroup columns. w.pi_ and w.tau_ hold one group at a time
// and are overwritten by the next, so every set must take its sums from a group before the loop
// moves on.
template <bool kFused>
inline ARCOLUX_ALWAYS_INLINE bool BeamSumsKernel::BlockSums(const BeamAngleRun& run, const double* c, const double* s,
                                                            BeamBlockWork& w)
{
    constexpr int L = kLanes;
    const std::int32_t lmax = std::max(run.lmax, 0), mmax = std::max(run.mmax, 0);
    const std::size_t stride = static_cast<std::size_t>(lmax) + 2;
    const std::size_t setSize = SetSize(mmax);
    lanes::OrderZero<L, kFused>(lmax, c, s, w.p_.data(), w.dp_.data(), w.tau0_.data());
    for (std::size_t k = 0; k < run.sets.size(); ++k) {
        const BeamSumTerms& t = run.sets[k];
        // A set may have fewer partial waves than the run; the angular functions are formed once
        // for the run's lmax and shared by all sets.
        lanes::SumOrderZero<L, kFused>(std::min(t.lmax_, lmax), w.tau0_.data(), t.zeroS1_.data(), t.zeroS2_.data(),
                                       w.sums_.data() + k * setSize);
    }
    bool finite = true;
    for (std::int32_t m0 = 1; m0 <= mmax; m0 += kGroup) {
        // The last group may be short: mmax = 6 gives the groups 1 .. 4 and 5 .. 6.
        const std::int32_t m1 = std::min(mmax, m0 + kGroup - 1);
        // The entry below each column's first order is 0 (the buffer served other columns before).
        for (std::int32_t m = m0; m <= m1; ++m)
            for (int l = 0; l < L; ++l)
                w.pi_[(static_cast<std::size_t>(m - m0) * stride + static_cast<std::size_t>(m - 1)) * L + l] = 0;
        // The call stands to the left of &&, so it runs for every group even after one has failed.
        // With the operands exchanged, later groups would be summed from stale columns.
        finite = lanes::PlainColumns<L, kFused>(lmax, m0, m1, c, w.first_.data(), w.pi_.data(), w.tau_.data(), m0,
                                                w.up_.data(), w.down_.data()) &&
                 finite;
        for (std::size_t k = 0; k < run.sets.size(); ++k) {
            const BeamSumTerms& t = run.sets[k];
            const std::int32_t tl = std::min(t.lmax_, lmax), tm = std::min(t.mmax_, mmax);
            for (std::int32_t m = m0; m <= std::min(m1, tm); ++m) {
                // Offset in doubles, counted from the group's first column: with lmax = 10 (stride
                // 12), 8 lanes, m0 = 5 and m = 6 it is 96.
                const std::size_t column = static_cast<std::size_t>(m - m0) * stride * L;
                const double* pi = w.pi_.data() + column;
                const double* tau = w.tau_.data() + column;
                const Complex* a1 = t.aS1_.data() + t.Index(0, m);
                const Complex* a2 = t.aS2_.data() + t.Index(0, m);
                const Complex* b1 = t.bS1_.data() + t.Index(0, m);
                const Complex* b2 = t.bS2_.data() + t.Index(0, m);
                double* out = w.sums_.data() + k * setSize + static_cast<std::size_t>(m) * 8 * L;
                // The skip flags become template arguments here, once per column, so that they
                // need not be tested for each term.
                if (t.s1_ && t.s2_)
                    lanes::SumOrder<L, kFused, true, true>(m, tl, pi, tau, a1, a2, b1, b2, out);
                else if (t.s1_)
                    lanes::SumOrder<L, kFused, true, false>(m, tl, pi, tau, a1, a2, b1, b2, out);
                else if (t.s2_)
                    lanes::SumOrder<L, kFused, false, true>(m, tl, pi, tau, a1, a2, b1, b2, out);
                else
                    lanes::SumOrder<L, kFused, false, false>(m, tl, pi, tau, a1, a2, b1, b2, out);
            }
        }
    }
    return finite;
}

// Computes all lanes first and calls the hooks afterwards. Until the final loop neither s1, s2 nor
// a hook has been touched, which is what allows the fallback to start the block afresh without
// reporting or adding anything twice.
std::int32_t BeamSumsKernel::Block(const BeamAngleRun& run, std::int32_t j, std::int32_t count, BeamBlockWork& w,
                                   Complex* s1, Complex* s2, const BeamSumHooks& hooks)
{
    count = std::clamp(count, 0, kBeamAngleBlock);
    const auto oneByOne = [&] {
        for (std::int32_t k = 0; k < count; ++k) {
            hooks.angle(k);
            // A stopped angle is not counted, so k is the number of angles completed before it.
            if (!AddBeamAmplitudes(run, j + k, w.single_, s1[k], s2[k], hooks))
                return k;
        }
        return count;
    };
    const std::int32_t lmax = std::max(run.lmax, 0), mmax = std::max(run.mmax, 0);
    // This also catches count = 0, for which count - 1 below would be a negative place. Reports of
    // single terms come from Column, which the lanes do not use.
    if (count <= 1 || hooks.term.call != nullptr || mmax >= run.mmax1)
        return oneByOne();

    constexpr int L = kLanes;
    const std::size_t stride = static_cast<std::size_t>(lmax) + 2;
    // These sizes and the recurrence factors depend on lmax and mmax alone, so blocks of one run
    // reuse them. The initial -1 in the work object makes the first call build them.
    if (w.lmax_ != lmax || w.mmax_ != mmax) {
        w.lmax_ = lmax;
        w.mmax_ = mmax;
        const std::size_t size = stride * (static_cast<std::size_t>(mmax) + 2);
        w.up_.assign(size, 0.0);
        w.down_.assign(size, 0.0);
        lanes::RecurrenceFactors(lmax, mmax, w.up_.data(), w.down_.data());
        w.first_.assign((static_cast<std::size_t>(mmax) + 1) * L, 0.0);
        w.p_.assign(stride * L, 0.0);
        w.dp_.assign(stride * L, 0.0);
        w.tau0_.assign(stride * L, 0.0);
        w.pi_.assign(static_cast<std::size_t>(kGroup) * stride * L, 0.0);
        w.tau_.assign(static_cast<std::size_t>(kGroup) * stride * L, 0.0);
    }
    // Outside the test above because its size also depends on the number of sets, which that test
    // does not compare.
    w.sums_.assign(SetSize(mmax) * run.sets.size(), 0.0);
    // The angles, the last repeated in the lanes beyond count.
    double c[L], s[L];
    for (int l = 0; l < L; ++l) {
        // With count = 5, lanes 5 to 7 repeat the angle of lane 4. This keeps Theta within a given
        // list of angles, and the padding cannot bring in an angle nobody asked for that fails the
        // range check. Lanes beyond count are never read back.
        const double theta = run.Theta(j + std::min(l, count - 1));
        s[l] = std::sin(theta);
        c[l] = std::cos(theta);
    }
    // The first order of each column, (2m - 1)!! sin^(m-1) theta.
    double doubleFactorial = 1;
    for (std::int32_t m = 1; m <= mmax; ++m) {
        doubleFactorial *= 2.0 * m - 1;
        // std::pow(0, 0) is 1, so column m = 1 starts at 1 even where sin theta is 0, while higher
        // columns start at 0 there. For m = 3 the start is 15 sin^2 theta.
        for (int l = 0; l < L; ++l)
            w.first_[static_cast<std::size_t>(m) * L + static_cast<std::size_t>(l)] =
                doubleFactorial * std::pow(s[l], m - 1);
    }
    bool plain = false;
    // Fusing needs both the active instruction set and kFuseBeams. AddBeamSums applies the same
    // condition; if the two differed, an angle's bits would depend on the path that summed it.
    OnActiveIsa(
        [&]<bool kFused>() ARCOLUX_ALWAYS_INLINE { plain = BlockSums<kFused && lanes::kFuseBeams>(run, c, s, w); });
    // One angle out of range sends the whole block down the single path, since the flag does not
    // tell which lane failed.
    if (!plain)
        return oneByOne();

    // Each angle's sums handed on as the passes take them.
    const std::size_t setSize = SetSize(mmax);
    for (std::int32_t k = 0; k < count; ++k) {
        hooks.angle(k);
        // Local copies, so that returning from a stopped angle leaves s1[k] and s2[k] as they
        // were.
        Complex a = s1[k], b = s2[k];
        const auto orderDone = [&](std::int32_t pass, std::int32_t m, Complex p1, Complex p2) {
            a += p1;
            b += p2;
            return hooks.order(BeamOrderSum{pass, m, p1, p2, a, b});
        };
        for (std::size_t set = 0; set < run.sets.size(); ++set) {
            const BeamSumTerms& t = run.sets[set];
            const double* sums = w.sums_.data() + set * setSize;
            // part selects the run of real parts, and the imaginary parts lie one run further on.
            // For 8 lanes, m = 2, part = 4 and k = 3, the real part is at 2 * 64 + 4 * 8 + 3 = 163
            // and the imaginary part at 171.
            const auto value = [&](std::int32_t m, int part) {
                const double* q = sums + static_cast<std::size_t>(m) * 8 * L + static_cast<std::size_t>(part) * L + k;
                return Complex(q[0], q[L]);
            };
            if (!orderDone(1, 0, value(0, 0), value(0, 2)))
                return k;
            const std::int32_t tm = std::min(t.mmax_, mmax);
            // The order hook is called for left-out amplitudes too, with 0 as their share, just as
            // AngleSums reports them.
            for (std::int32_t m = 1; m <= tm; ++m)
                if (!orderDone(2, m, t.s1_ ? value(m, 0) : Complex(0, 0), t.s2_ ? value(m, 2) : Complex(0, 0)))
                    return k;
            for (std::int32_t m = 1; m <= tm; ++m)
                if (!orderDone(3, m, t.s1_ ? value(m, 4) : Complex(0, 0), t.s2_ ? value(m, 6) : Complex(0, 0)))
                    return k;
        }
        // Taken off after all sets and outside orderDone, so the accumulated amplitudes the order
        // hook sees do not contain it.
        if (run.forward) {
            const auto [c1, c2] = ForwardCorrection(*run.forward, run.Theta(j + k));
            a -= c1;
            b -= c2;
        }
        s1[k] = a;
        s2[k] = b;
    }
    return count;
}

// A plain forward: BeamSumsKernel is the friend that may read the private tables of BeamSumTerms
// and BeamBlockWork.
std::int32_t AddBeamAmplitudeBlock(const BeamAngleRun& run, std::int32_t j, std::int32_t count, BeamBlockWork& work,
                                   Complex* s1, Complex* s2, const BeamSumHooks& hooks)
{
    return BeamSumsKernel::Block(run, j, count, work, s1, s2, hooks);
}

// Adds straight into the caller's s1 and s2 after each order, so a stop leaves partial sums there;
// AddBeamAmplitudes passes copies for that reason. Every choice that is fixed for a column is made
// outside the loop over n.
template <bool kFused>
inline ARCOLUX_ALWAYS_INLINE bool BeamSumsKernel::AngleSums(const BeamSumTerms& t, const BeamAngularFunctions& af,
                                                            Complex& s1, Complex& s2, const BeamSumHooks& hooks)
{
    // The smaller limits keep the reads inside both the terms' tables and the angular functions
    // when a set and the run differ in size.
    const std::int32_t lmax = std::min(t.lmax_, af.lmax);
    const std::int32_t mmax = std::min(t.mmax_, af.mmax);
    const bool report = hooks.term.call != nullptr;
    const bool scaled = af.scaled;

    auto orderDone = [&](std::int32_t pass, std::int32_t m, Complex p1, Complex p2) {
        s1 += p1;
        s2 += p2;
        return hooks.order(BeamOrderSum{pass, m, p1, p2, s1, s2});
    };

    // Pass 1, m = 0: tau_n^0 is always plain.
    Complex p1, p2;
    const double* tau0 = af.tauColumn(0);
    if (report)
        Column<false, true, kFused>(tau0, nullptr, t.zeroS1_.data(), true, tau0, nullptr, t.zeroS2_.data(), true, 1, lmax, p1,
                            p2, hooks.term, 1, 0);
    else
        Column<false, false, kFused>(tau0, nullptr, t.zeroS1_.data(), true, tau0, nullptr, t.zeroS2_.data(), true, 1, lmax,
                             p1, p2, hooks.term, 1, 0);
    if (!orderDone(1, 0, p1, p2))
        return false;

    // Passes 2 (a_n: S1 with pi, S2 with tau) and 3 (b_n: S1 with tau, S2 with pi).
    for (std::int32_t pass = 2; pass <= 3; ++pass) {
        for (std::int32_t m = 1; m <= mmax; ++m) {
            // Pass 3 exchanges the roles of pi and tau as well as the tables, so the coefficients,
            // functions and exponents chosen here must switch together.
            const Complex* c1 = (pass == 2 ? t.aS1_ : t.bS1_).data() + t.Index(0, m);
            const Complex* c2 = (pass == 2 ? t.aS2_ : t.bS2_).data() + t.Index(0, m);
            const double* f1 = pass == 2 ? af.piColumn(m) : af.tauColumn(m);
            const double* f2 = pass == 2 ? af.tauColumn(m) : af.piColumn(m);
            const std::int32_t* e1 = nullptr;
            const std::int32_t* e2 = nullptr;
            if (scaled) {
                e1 = pass == 2 ? af.piExpColumn(m) : af.tauExpColumn(m);
                e2 = pass == 2 ? af.tauExpColumn(m) : af.piExpColumn(m);
            }
            if (scaled && report)
                Column<true, true, kFused>(f1, e1, c1, t.s1_, f2, e2, c2, t.s2_, m, lmax, p1, p2, hooks.term, pass, m);
            else if (scaled)
                Column<true, false, kFused>(f1, e1, c1, t.s1_, f2, e2, c2, t.s2_, m, lmax, p1, p2, hooks.term, pass, m);
            else if (report)
                Column<false, true, kFused>(f1, e1, c1, t.s1_, f2, e2, c2, t.s2_, m, lmax, p1, p2, hooks.term, pass, m);
            else
                Column<false, false, kFused>(f1, e1, c1, t.s1_, f2, e2, c2, t.s2_, m, lmax, p1, p2, hooks.term, pass, m);
            // For m > lmax the column is empty and both sums are 0, but the order is still
            // reported.
            if (!orderDone(pass, m, p1, p2))
                return false;
        }
    }
    return true;
}

bool AddBeamSums(const BeamSumTerms& t, const BeamAngularFunctions& af, Complex& s1, Complex& s2,
                 const BeamSumHooks& hooks)
{
    bool done = false;
    OnActiveIsa([&]<bool kFused>() ARCOLUX_ALWAYS_INLINE {
        done = BeamSumsKernel::AngleSums<kFused && lanes::kFuseBeams>(t, af, s1, s2, hooks);
    });
    return done;
}

bool AddBeamAmplitudes(const BeamAngleRun& run, std::int32_t j, BeamAngularFunctions& work, Complex& s1,
                       Complex& s2, const BeamSumHooks& hooks)
{
    const double theta = run.Theta(j);
    // Filled once per angle for the run's limits, then read by every set. work is overwritten on
    // each call, so threads need one each.
    AngularFunctions(theta, run.lmax, run.mmax, run.mmax1, work);
    Complex a = s1, b = s2;
    for (const BeamSumTerms& set : run.sets)
        if (!AddBeamSums(set, work, a, b, hooks))
            return false;
    if (run.forward) {
        const auto [c1, c2] = ForwardCorrection(*run.forward, theta);
        a -= c1;
        b -= c2;
    }
    s1 = a;
    s2 = b;
    return true;
}

std::pair<Complex, Complex> ForwardCorrection(const ForwardBeam& b, double theta)
{
    // Brings any theta to a signed angle from the axis: 350 degrees has the cosine of 10 degrees
    // and a negative sine, and becomes -10 degrees. The sign matters for the phase of an off-axis
    // beam below.
    double a = ArcCos(std::cos(theta));
    if (std::sin(theta) < 0)
        a = -a;
    const double s = b.s;
    // At the limit the exponential has fallen to e^-25, about 1.4e-11; for s = 0.01 that is 0.1
    // rad. Written as a negated <=, the test also returns zeros when a or s is NaN.
    if (!(std::fabs(a) <= 10 * s))
        return {Complex(0, 0), Complex(0, 0)};
    const double t = (1 / (2 * s * s)) * std::exp(-a * a / (4 * s * s));
    double p1r = 0, p1i = 0, p2r = 0, p2i = 0, p3r = 0, p3i = 0;
    // With s = 1 / (k w0), the first phase is -k a times the waist's offset along the direction
    // phi. The next two add up to -k z0 (1 - a^2 / 2), the small-angle form of -k z0 cos a.
    ComplexExp(0, ((b.y0 / b.w0) * std::sin(b.phi) + (b.x0 / b.w0) * std::cos(b.phi)) * (-a / s), p1r, p1i);
    ComplexExp(0, -b.z0 / (s * b.w0), p2r, p2i);
    ComplexExp(0, a * a * b.z0 / (2 * s * b.w0), p3r, p3i);
    double fr = 0, fi = 0;
    ComplexMultiply(t * p1r, t * p1i, p2r, p2i, fr, fi);
    // fr and fi are factor and result at once, which relies on ComplexMultiply reading its factors
    // before it writes.
    ComplexMultiply(fr, fi, p3r, p3i, fr, fi);
    const double sinPhi = std::sin(b.phi);
    // Without Lock's definition both amplitudes take the share sin phi, so the correction is the
    // same for S1 and S2.
    const double second = b.lock ? std::cos(b.phi) : sinPhi;
    return {Complex(sinPhi * fr, sinPhi * fi), Complex(second * fr, second * fi)};
}

} // namespace beams
