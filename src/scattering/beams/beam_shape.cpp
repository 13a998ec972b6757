/*
 * Computes the coefficients that describe an off-axis Gaussian beam for partial waves n = 1 ..
 * lmax and orders m = -mmax .. mmax, each as a series over J. The calculator's constructor fixes
 * what does not depend on n, and Row then sums one n for every m, either in sequence with a hook
 * or spread over jobs. Factors are held as a mantissa with a separate binary exponent, because
 * powers, factorials and exponentials would leave the double range long before their product does.
 * GaussianBeamFactors stands apart and gives plain factors per n.
 */
#include "scattering/beams/beam_shape.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "numeric/constants.h"

namespace beams {

namespace {

using Entry = BeamShapeWork::Entry;

constexpr double kLn2 = 0.69314718055994530942;
// Table mantissas are brought back near 1 once they leave 2^-200 .. 2^200, so that the product
// of three of them stays far inside the double range.
constexpr double kHighMantissa = 0x1p200;
constexpr double kLowMantissa = 0x1p-200;

// Complex products written out: the library's operator checks every result for NaN.
inline Complex Times(Complex x, Complex y)
{
    return {x.real() * y.real() - x.imag() * y.imag(), x.real() * y.imag() + x.imag() * y.real()};
}

// The mantissa is not normalised again here. Row multiplies four entries this way, and even at
// 2^200 each that makes 2^800, below the 2^1024 where a double overflows.
inline Entry Times(const Entry& x, const Entry& y)
{
    return {Times(x.c, y.c), x.e + y.e};
}

inline Entry Normalised(Complex c, std::int32_t e)
{
    const double big = std::max(std::fabs(c.real()), std::fabs(c.imag()));
    // Zero has no binary exponent to extract, so it gets the fixed form 0 * 2^0.
    if (big == 0)
        return {Complex(0, 0), 0};
    if (big <= kHighMantissa && big >= kLowMantissa)
        return {c, e};
    int k;
    // Leaves the larger part in 0.5 .. 1: for 2^201, k is 202 and the mantissa becomes 0.5.
    std::frexp(big, &k);
    return {Complex(std::ldexp(c.real(), -k), std::ldexp(c.imag(), -k)), e + k};
}

// exp(logModulus) times unit, held with a binary exponent.
inline Entry FromLogarithm(double logModulus, Complex unit)
{
    // Whole powers of two go to the exponent and only the rest is exponentiated. A logModulus of
    // -1000, whose exponential underflows a double, becomes about 1.235 * 2^-1443.
    const double e = std::floor(logModulus / kLn2);
    const double f = std::exp(logModulus - e * kLn2);
    return Normalised(Complex(f * unit.real(), f * unit.imag()), static_cast<std::int32_t>(e));
}

// 2^e for the exponents of normal doubles, from its bits.
inline double PowerOfTwo(std::int32_t e)
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

inline Complex Plain(const Entry& t)
{
    // Outside this range the value may still be a normal double, such as 2^100 * 2^-1100, so ldexp
    // does the scaling there.
    if (t.e >= -1022 && t.e <= 1023) {
        const double f = PowerOfTwo(t.e);
        return {t.c.real() * f, t.c.imag() * f};
    }
    return {std::ldexp(t.c.real(), t.e), std::ldexp(t.c.imag(), t.e)};
}

inline bool Small(Complex v, double limit)
{
    // Each part is bounded by itself, not the modulus; NaN compares false and so never ends a
    // series.
    return std::fabs(v.real()) <= limit && std::fabs(v.imag()) <= limit;
}

// (-i)^k exactly.
inline Complex PowerOfMinusI(std::int32_t k)
{
    switch (k & 3) {
    case 0:
        return {1, 0};
    case 1:
        return {0, -1};
    case 2:
        return {-1, 0};
    default:
        return {0, 1};
    }
}

} // namespace

double BeamWaveNumber(double vacuumWavelength, double medium) { return kTwoPi / vacuumWavelength * medium; }

BeamFactors GaussianBeamFactors(const GaussianBeam& beam, std::int32_t lmax)
{
    BeamFactors f;
    const std::size_t size = static_cast<std::size_t>(std::max(lmax, 0)) + 1;
    f.besselArg.assign(size, Complex(0, 0));
    f.factorN.assign(size, Complex(0, 0));
    const double w0 = beam.w0;
    f.s = 1 / (beam.waveNumber * w0);
    const double s = f.s;
    f.q = Complex(1, 0) / Complex(1, -2 * s * beam.z0 / w0);
    const double rho2 = (beam.x0 * beam.x0 + beam.y0 * beam.y0) / (w0 * w0);
    const double arg = 2 * s * std::sqrt(rho2);
    // The part common to all n, taken out of the loop. Since s w0 = 1/k, the last factor is the
    // phase exp(-i k z0).
    const Complex prefactor = Times(Times(f.q, std::exp(-f.q * rho2)), std::exp(Complex(0, -beam.z0 / (s * w0))));
    for (std::int32_t n = 1; n <= lmax; ++n) {
        f.besselArg[n] = Times(Complex((n + 0.5) * arg, 0), f.q);
        const double t = (n + 0.5) * s;
        f.factorN[n] = Times(prefactor, std::exp(-f.q * (t * t)));
    }
    return f;
}

void BeamShapeCoefficients::Size(std::int32_t l, std::int32_t m)
{
    lmax = std::max(l, 0);
    mmax = std::max(m, 0);
    const std::size_t size = static_cast<std::size_t>(lmax + 1) * static_cast<std::size_t>(mmax + 2);
    for (auto* v : {&tm_, &te_, &tmNeg_, &teNeg_})
        v->assign(size, Complex(0, 0));
}

BeamShapeCalculator::BeamShapeCalculator(const BeamShapeInput& in) : in_(in)
{
    in_.lmax = std::max(in_.lmax, 0);
    in_.mmax = std::max(in_.mmax, 0);
    in_.jmax1 = std::max(in_.jmax1, -1);
    const GaussianBeam& beam = in.beam;
    // NaN fails these comparisons as well. An invalid calculator leaves its constants unset, and
    // Row then returns without writing.
    valid_ = beam.waveNumber > 0 && beam.w0 > 0 && std::isfinite(beam.waveNumber * beam.w0);
    if (!valid_)
        return;
    // Chooses how Extend builds its tables: directly from logarithms, or by recurrence from the
    // entry before.
    logarithms_ = in_.mmax >= in_.mmax1;
    const double w0 = beam.w0;
    s_ = 1 / (beam.waveNumber * w0);
    q_ = Complex(1, 0) / Complex(1, -2 * s_ * beam.z0 / w0);
    a_ = Complex(beam.x0 / w0, -beam.y0 / w0);
    b_ = Complex(beam.x0 / w0, beam.y0 / w0);
    const double rho2 = (beam.x0 * beam.x0 + beam.y0 * beam.y0) / (w0 * w0);
    // Kept as a logarithm because exp(-q rho2) can underflow for a beam centred far from the
    // sphere.
    logPrefactor_ = std::log(q_) - q_ * rho2 + Complex(0, -beam.z0 / (s_ * w0));
    if (logarithms_) {
        // Reaches jmax1!, enough because no power in the series exceeds its J, and J stops at
        // jmax1.
        logFactorial_.assign(static_cast<std::size_t>(in_.jmax1 + 1 > 1 ? in_.jmax1 + 1 : 1), 0.0);
        for (std::size_t k = 1; k < logFactorial_.size(); ++k)
            logFactorial_[k] = logFactorial_[k - 1] + std::log(static_cast<double>(k));
    }
}

// Entries from .. upTo of base^q / q!.
void BeamShapeCalculator::Extend(Complex base, std::int32_t upTo, std::vector<Entry>& table, std::int32_t from) const
{
    // At least doubles the table, so that growing it by small steps of J does not copy it every
    // time.
    if (table.size() < static_cast<std::size_t>(upTo) + 1)
        table.resize(std::max(static_cast<std::size_t>(upTo) + 1, 2 * table.size()));
    const bool zero = base.real() == 0 && base.imag() == 0;
    const double logModulus = zero ? 0 : std::log(std::abs(base));
    const double angle = zero ? 0 : std::arg(base);
    for (std::int32_t q = from; q <= upTo; ++q) {
        if (q == 0) {
            table[0] = {Complex(1, 0), 0}; // 0^0 = 1 as well
        } else if (zero) {
            table[q] = {Complex(0, 0), 0};
        } else if (logarithms_) {
            const double phase = q * angle;
            table[q] = FromLogarithm(q * logModulus - logFactorial_[q], Complex(std::cos(phase), std::sin(phase)));
        } else {
            // base^q / q! from its predecessor, so entry q - 1 must already be built. For base 2,
            // entry 3 is 2 * 2 / 3 = 4/3, which is 8/6.
            const Complex c = Times(table[q - 1].c, base);
            table[q] = Normalised(Complex(c.real() / q, c.imag() / q), table[q - 1].e);
        }
    }
}

// Writes only to work and to the cells of its own n, so different rows may run at the same time if
// each caller brings its own work.
BeamShapeOrder BeamShapeCalculator::Row(std::int32_t n, BeamShapeWork& work, BeamShapeCoefficients& out) const
{
    BeamShapeOrder order;
    order.n = n;
    if (!valid_ || n < 1 || n > in_.lmax)
        return order;
    const double t = (n + 0.5) * s_;
    const Complex u(t * q_.real(), t * q_.imag());
    const Complex baseA = Times(a_, u), baseB = Times(b_, u);
    // The bases contain n, so tables left from another row must not be reused.
    work.built = -1;

    // F_n and, per m, K F with the exponent kept apart.
    const Complex logF = logPrefactor_ - q_ * (t * t);
    const Entry factor = FromLogarithm(logF.real(), Complex(std::cos(logF.imag()), std::sin(logF.imag())));
    const double logOrder = std::log(n + 0.5);
    const std::int64_t jmax1 = in_.jmax1;
    const double limit = in_.minValue;

    // Grows both tables up to J on demand; the orders m of one row share them, so later orders
    // mostly find their powers ready.
    auto ensure = [&](std::int32_t j) {
        if (j <= work.built)
            return;
        Extend(baseA, j, work.powerA, work.built + 1);
        Extend(baseB, j, work.powerB, work.built + 1);
        work.built = j;
    };

    auto series = [&](std::int32_t m) {
        Entry k;
        if (m == 0) {
            k = Normalised(Complex(0, 2.0 * n * (n + 1.0) / (2.0 * n + 1)), 0);
        } else {
            const std::int32_t power = (m < 0 ? -m : m) - 1;
            k = FromLogarithm(-power * logOrder, PowerOfMinusI(power));
        }
        const Entry p = Times(k, factor);
        Complex sumA(0, 0), sumB(0, 0);
        // Stays 0 when the series runs to jmax1 without its terms falling below the limit.
        std::int32_t stop = 0;
        const std::int32_t absM = m < 0 ? -m : m;
        // Both parts exist only where J has the parity of m + 1; the first of them from
        // J = |m - 1|, the second from J = |m + 1|.
        for (std::int64_t j = absM >= 1 ? absM - 1 : 1; j <= jmax1; j += 2) {
            // The powers of the two bases add up to J. For m = 2, J = 1 gives pa = 0 and pb = -1,
            // so only the first part exists; J = 3 gives 1 and 0, and both do.
            const std::int64_t pa = (j - m + 1) / 2, pb = (j - m - 1) / 2;
            const bool first = pa >= 0 && pa <= j;
            const bool second = pb >= 0 && pb <= j;
            ensure(static_cast<std::int32_t>(j));
            Complex termA(0, 0), termB(0, 0);
            if (first) {
                // The limit is tested on the bare term, while the sum takes it times p.
                // Multiplying before the conversion lets a huge term and a tiny p cancel their
                // exponents.
                const Entry term = Times(work.powerB[pa], work.powerA[j - pa]);
                termA = Plain(term);
                sumA += Plain(Times(p, term));
            }
            if (second) {
                const Entry term = Times(work.powerB[pb], work.powerA[j - pb]);
                termB = Plain(term);
                sumB += Plain(Times(p, term));
            }
            // Tested only where both series have a term of this J: for m < 0 the series of
            // order m + 1 begins alone, and its first term says nothing of the other.
            if (first && second && Small(termA, limit) && Small(termB, limit)) {
                stop = static_cast<std::int32_t>(j);
                break;
            }
        }
        const std::size_t at = out.Index(n, absM);
        const Complex tm = sumA + sumB;
        const Complex difference = sumA - sumB;
        const Complex te(difference.imag(), -difference.real()); // the factor 1/i
        if (m >= 0) {
            out.tm_[at] = tm;
            out.te_[at] = te;
        } else {
            out.tmNeg_[at] = tm;
            out.teNeg_[at] = te;
        }
        return stop;
    };

    for (std::int32_t m = 0; m <= in_.mmax; ++m)
        order.jmaxPositive = series(m);
    // Each loop keeps the stop of its last order. With mmax = 0 there are no negative orders, and
    // the value of m = 0 serves for both.
    order.jmaxNegative = order.jmaxPositive;
    for (std::int32_t m = -1; m >= -in_.mmax; --m)
        order.jmaxNegative = series(m);
    return order;
}

BeamShapeCoefficients BeamShapeCoeff1(const BeamShapeInput& in, BeamShapeHook hook)
{
    BeamShapeCoefficients out;
    out.Size(in.lmax, in.mmax);
    const BeamShapeCalculator calculator(in);
    if (!calculator.valid()) {
        out.status = BeamShapeStatus::Refused;
        return out;
    }
    BeamShapeWork work;
    for (std::int32_t n = 1; n <= out.lmax; ++n) {
        const BeamShapeOrder order = calculator.Row(n, work, out);
        out.jmaxFirstPass = order.jmaxPositive;
        out.jmax = order.jmaxNegative;
        // Asked after the row is stored, so a stopped result still holds the rows up to this n.
        if (!hook(order)) {
            out.status = BeamShapeStatus::Stopped;
            return out;
        }
    }
    if (!AllFinite(out))
        out.status = BeamShapeStatus::OutOfRange;
    return out;
}

BeamShapeCoefficients BeamShapeInJobs(const BeamShapeInput& in, const BeamShapeJobs& runJobs)
{
    BeamShapeCoefficients out;
    out.Size(in.lmax, in.mmax);
    const BeamShapeCalculator calculator(in);
    if (!calculator.valid()) {
        out.status = BeamShapeStatus::Refused;
        return out;
    }
    // Rows of consecutive orders as jobs: a fixed count whatever the number of workers.
    const std::int32_t perJob = std::max<std::int32_t>(1, (in.lmax + 255) / 256);
    // Rounded up, giving at most 256 jobs: lmax = 1000 makes 4 rows per job and 250 jobs, the last
    // covering n = 997 .. 1000.
    const std::int32_t jobs = (in.lmax + perJob - 1) / perJob;
    // Written only by the job that holds n = lmax, so it needs no lock, but runJobs must not
    // return true before every job has ended.
    BeamShapeOrder last;
    const bool complete = runJobs(jobs, [&](std::int32_t job) {
        BeamShapeWork work;
        const std::int32_t to = std::min(in.lmax, (job + 1) * perJob);
        for (std::int32_t n = job * perJob + 1; n <= to; ++n) {
            const BeamShapeOrder order = calculator.Row(n, work, out);
            if (n == in.lmax)
                last = order;
        }
    });
    if (!complete) {
        out.status = BeamShapeStatus::Stopped;
        return out;
    }
    out.jmaxFirstPass = last.jmaxPositive;
    out.jmax = last.jmaxNegative;
    if (!AllFinite(out))
        out.status = BeamShapeStatus::OutOfRange;
    return out;
}

bool AllFinite(const BeamShapeCoefficients& out)
{
    // Row n = 0 is skipped because no series is ever stored there.
    for (std::int32_t m = 0; m <= out.mmax; ++m)
        for (std::int32_t n = 1; n <= out.lmax; ++n)
            for (const Complex g : {out.gtm(n, m), out.gte(n, m), out.gtmNeg(n, m), out.gteNeg(n, m)})
                if (!std::isfinite(g.real()) || !std::isfinite(g.imag()))
                    return false;
    return true;
}

} // namespace beams
