#include "scattering/beams/beam_sums.h"

#include <algorithm>
#include <cmath>

#include "numeric/complex_arithmetic.h"
#include "numeric/elementary.h"

namespace beams {

namespace {

inline Complex Times(Complex x, Complex y)
{
    double re = 0, im = 0;
    ComplexMultiply(x.real(), x.imag(), y.real(), y.imag(), re, im);
    return {re, im};
}

inline Complex TimesI(Complex x, double f) { return {-f * x.imag(), f * x.real()}; }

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
        if (k >= -kPowerOfETableHalf && k <= kPowerOfETableHalf)
            f *= powers[k];
        else
            return Rescaled(Complex(f * p.real(), f * p.imag()), k);
    }
    return {f * p.real(), f * p.imag()};
}

// The terms n = from .. to of one column: f1 p1 into sum1 and f2 p2 into sum2.
template <bool kScaled, bool kReport>
void Column(const double* f1, const std::int32_t* e1, const Complex* p1, bool use1, const double* f2,
            const std::int32_t* e2, const Complex* p2, bool use2, std::int32_t from, std::int32_t to,
            Complex& sum1, Complex& sum2, const StepHook<BeamTerm>& hook, std::int32_t pass, std::int32_t m)
{
    const double* powers = kScaled ? PowersOfECentre() : nullptr;
    double r1 = 0, i1 = 0, r2 = 0, i2 = 0;
    for (std::int32_t n = from; n <= to; ++n) {
        Complex t1(0, 0), t2(0, 0);
        if (use1) {
            t1 = Term<kScaled>(f1[n], e1, n, p1[n], powers);
            r1 += t1.real();
            i1 += t1.imag();
        }
        if (use2) {
            t2 = Term<kScaled>(f2[n], e2, n, p2[n], powers);
            r2 += t2.real();
            i2 += t2.imag();
        }
        if constexpr (kReport)
            hook(BeamTerm{pass, n, m, t1, t2});
    }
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
    for (std::int32_t n = 1; n <= lmax_; ++n) {
        const double c = settings.termScale * ((2.0 * n + 1) / (2.0 * n * (n + 1.0)));
        ca[n] = c * At(a, n);
        cb[n] = c * At(b, n);
        if (zero1)
            zeroS1_[n] = Times(g.gte(n, 0), cb[n]);
        if (zero2)
            zeroS2_[n] = Times(settings.lock ? g.gtm(n, 0) : g.gte(n, 0), ca[n]);
    }
    for (std::int32_t m = 1; m <= mmax_; ++m) {
        double er = 0, ei = 0;
        ComplexExp(0, m * settings.phi, er, ei);
        const Complex plus(er, ei), minus(er, -ei); // e^(i m phi), e^(-i m phi)
        for (std::int32_t n = m; n <= lmax_; ++n) {
            const std::size_t at = Index(n, m);
            const Complex tmPlus = Times(g.gtm(n, m), plus), tmMinus = Times(g.gtmNeg(n, m), minus);
            const Complex tePlus = Times(g.gte(n, m), plus), teMinus = Times(g.gteNeg(n, m), minus);
            const Complex tmDifference = tmMinus - tmPlus; // of the a_n term of S1
            const Complex teSum = tePlus + teMinus;        // of the b_n term of S1
            if (s1_) {
                aS1_[at] = Times(TimesI(ca[n], m), tmDifference);
                bS1_[at] = Times(cb[n], teSum);
            }
            if (s2_) {
                aS2_[at] = Times(ca[n], settings.lock ? tmPlus + tmMinus : teSum);
                bS2_[at] = Times(TimesI(cb[n], m), settings.lock ? tePlus - teMinus : tmDifference);
            }
        }
    }
}

bool AddBeamSums(const BeamSumTerms& t, const BeamAngularFunctions& af, Complex& s1, Complex& s2,
                 const BeamSumHooks& hooks)
{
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
        Column<false, true>(tau0, nullptr, t.zeroS1_.data(), true, tau0, nullptr, t.zeroS2_.data(), true, 1, lmax, p1,
                            p2, hooks.term, 1, 0);
    else
        Column<false, false>(tau0, nullptr, t.zeroS1_.data(), true, tau0, nullptr, t.zeroS2_.data(), true, 1, lmax,
                             p1, p2, hooks.term, 1, 0);
    if (!orderDone(1, 0, p1, p2))
        return false;

    // Passes 2 (a_n: S1 with pi, S2 with tau) and 3 (b_n: S1 with tau, S2 with pi).
    for (std::int32_t pass = 2; pass <= 3; ++pass) {
        for (std::int32_t m = 1; m <= mmax; ++m) {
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
                Column<true, true>(f1, e1, c1, t.s1_, f2, e2, c2, t.s2_, m, lmax, p1, p2, hooks.term, pass, m);
            else if (scaled)
                Column<true, false>(f1, e1, c1, t.s1_, f2, e2, c2, t.s2_, m, lmax, p1, p2, hooks.term, pass, m);
            else if (report)
                Column<false, true>(f1, e1, c1, t.s1_, f2, e2, c2, t.s2_, m, lmax, p1, p2, hooks.term, pass, m);
            else
                Column<false, false>(f1, e1, c1, t.s1_, f2, e2, c2, t.s2_, m, lmax, p1, p2, hooks.term, pass, m);
            if (!orderDone(pass, m, p1, p2))
                return false;
        }
    }
    return true;
}

bool AddBeamAmplitudes(const BeamAngleRun& run, std::int32_t j, BeamAngularFunctions& work, Complex& s1,
                       Complex& s2, const BeamSumHooks& hooks)
{
    const double theta = run.Theta(j);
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
    double a = ArcCos(std::cos(theta));
    if (std::sin(theta) < 0)
        a = -a;
    const double s = b.s;
    if (!(std::fabs(a) <= 10 * s))
        return {Complex(0, 0), Complex(0, 0)};
    const double t = (1 / (2 * s * s)) * std::exp(-a * a / (4 * s * s));
    double p1r = 0, p1i = 0, p2r = 0, p2i = 0, p3r = 0, p3i = 0;
    ComplexExp(0, ((b.y0 / b.w0) * std::sin(b.phi) + (b.x0 / b.w0) * std::cos(b.phi)) * (-a / s), p1r, p1i);
    ComplexExp(0, -b.z0 / (s * b.w0), p2r, p2i);
    ComplexExp(0, a * a * b.z0 / (2 * s * b.w0), p3r, p3i);
    double fr = 0, fi = 0;
    ComplexMultiply(t * p1r, t * p1i, p2r, p2i, fr, fi);
    ComplexMultiply(fr, fi, p3r, p3i, fr, fi);
    const double sinPhi = std::sin(b.phi);
    const double second = b.lock ? std::cos(b.phi) : sinPhi;
    return {Complex(sinPhi * fr, sinPhi * fi), Complex(second * fr, second * fi)};
}

} // namespace beams
