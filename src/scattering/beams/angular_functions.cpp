#include "scattering/beams/angular_functions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scattering/beams/angular_lanes.h"

namespace beams {

namespace {

// e^k for the exponent differences of neighbouring orders and for the rescaling of finished
// terms, which the beam sums do once per term.
constexpr std::int32_t kPowerTableHalf = kPowerOfETableHalf;

const std::array<double, 2 * kPowerTableHalf + 1>& PowersOfE()
{
    static const std::array<double, 2 * kPowerTableHalf + 1> table = [] {
        std::array<double, 2 * kPowerTableHalf + 1> t{};
        for (std::int32_t k = -kPowerTableHalf; k <= kPowerTableHalf; ++k)
            t[k + kPowerTableHalf] = std::exp(static_cast<double>(k));
        return t;
    }();
    return table;
}

inline double PowerOfE(std::int32_t k)
{
    if (k >= -kPowerTableHalf && k <= kPowerTableHalf)
        return PowersOfE()[k + kPowerTableHalf];
    return std::exp(static_cast<double>(k));
}

// y e^exponent as a mantissa 1 <= |q| < e and the floor of ln |y| + exponent; 0 for y = 0. |y|
// is a sum of mantissas and mostly lies within a few powers of e, where the floor of its
// logarithm is found among the powers of e and the mantissa is y e^-k, without a logarithm or an
// exponential. Adding the exponent after the floor keeps the mantissa from losing the digits of
// a large exponent.
inline void Scale(double y, std::int32_t exponent, double& q, std::int32_t& e)
{
    if (y == 0) {
        q = 0;
        e = 0;
        return;
    }
    const double a = std::fabs(y);
    const auto& powers = PowersOfE();
    constexpr std::int32_t kNear = 8;
    if (a >= powers[kPowerTableHalf - kNear] && a < powers[kPowerTableHalf + kNear]) {
        std::int32_t k = 0;
        while (a >= powers[kPowerTableHalf + k + 1])
            ++k;
        while (a < powers[kPowerTableHalf + k])
            --k;
        double m = a * powers[kPowerTableHalf - k];
        // The rounding of the product may put it a hair outside 1 .. e.
        if (m < 1) {
            m *= powers[kPowerTableHalf + 1];
            --k;
        } else if (m >= powers[kPowerTableHalf + 1]) {
            m *= powers[kPowerTableHalf - 1];
            ++k;
        }
        e = exponent + k;
        q = std::copysign(m, y);
        return;
    }
    const double l = std::log(a);
    const double whole = std::floor(l);
    e = exponent + static_cast<std::int32_t>(whole);
    q = std::copysign(std::exp(l - whole), y);
}

// Columns m >= 1 as mantissas and exponents of e, by the same recurrences.
void ScaledColumns(std::int32_t lmax, std::int32_t mmax, double s, double c, double* pi, double* tau,
                   std::int32_t* piExp, std::int32_t* tauExp, std::size_t stride, const double* up,
                   const double* down)
{
    double logDoubleFactorial = 0; // ln (2m - 1)!!
    const double logSin = s != 0 ? std::log(std::fabs(s)) : 0;
    for (std::int32_t m = 1; m <= mmax; ++m) {
        logDoubleFactorial += std::log(2.0 * m - 1);
        double* q = pi + m * stride;
        double* t = tau + m * stride;
        std::int32_t* e = piExp + m * stride;
        std::int32_t* te = tauExp + m * stride;
        for (std::int32_t n = m; n <= lmax; ++n) {
            if (n == m) {
                if (s == 0) {
                    q[m] = m == 1 ? 1 : 0;
                    e[m] = 0;
                } else {
                    const double l = (m - 1) * logSin + logDoubleFactorial;
                    if (l <= -700) {
                        q[m] = 0;
                        e[m] = 0;
                    } else {
                        const double whole = std::floor(l);
                        e[m] = static_cast<std::int32_t>(whole);
                        q[m] = std::exp(l - whole);
                        if (s < 0 && (m - 1) % 2 == 1)
                            q[m] = -q[m];
                    }
                }
            }
            // Both neighbours on the scale of the larger: a zero neighbour has the exponent 0,
            // which says nothing of its size.
            const std::int32_t reference = q[n] != 0 ? e[n] : e[n - 1];
            const double here = q[n] != 0 ? q[n] : 0;
            const double below = q[n - 1] != 0 ? q[n - 1] * PowerOfE(e[n - 1] - reference) : 0;
            const std::size_t at = static_cast<std::size_t>(m) * stride + static_cast<std::size_t>(n);
            Scale(up[at] * c * here - down[at] * below, reference, q[n + 1], e[n + 1]);
            Scale(n * c * here - (n + static_cast<double>(m)) * below, reference, t[n], te[n]);
        }
    }
}

} // namespace

void AngularFunctions(double theta, std::int32_t lmax, std::int32_t mmax, std::int32_t mmax1, BeamAngularFunctions& out)
{
    lmax = std::max(lmax, 0);
    mmax = std::max(mmax, 0);
    const std::size_t stride = static_cast<std::size_t>(lmax) + 2;
    const std::size_t size = stride * (static_cast<std::size_t>(mmax) + 2);
    // Every call of one shape writes the same entries, and the others stay 0: an angle loop
    // clears and sizes the tables at its first angle only.
    if (out.lmax != lmax || out.mmax != mmax || out.pi_.size() != size) {
        out.lmax = lmax;
        out.mmax = mmax;
        out.pi_.assign(size, 0.0);
        out.tau_.assign(size, 0.0);
        out.piExp_.clear();
        out.tauExp_.clear();
        out.SetUpRecurrence();
    }
    out.legendreP.assign(stride, 0.0);
    out.legendreDP.assign(stride, 0.0);
    out.sinTheta = std::sin(theta);
    out.cosTheta = std::cos(theta);
    const double s = out.sinTheta, c = out.cosTheta;

    out.scaled = out.mmax >= mmax1;
    if (!out.scaled) {
        // The first order of each column, (2m - 1)!! sin^(m-1) theta.
        out.first_.resize(static_cast<std::size_t>(mmax) + 1);
        double doubleFactorial = 1;
        for (std::int32_t m = 1; m <= mmax; ++m) {
            doubleFactorial *= 2.0 * m - 1;
            out.first_[static_cast<std::size_t>(m)] = doubleFactorial * std::pow(s, m - 1);
        }
    }
    // Order 0, then the columns in plain doubles four at a time (the angle on its own: the same
    // arithmetic as the beam sums' angles side by side).
    bool finite = true;
    double* p = out.legendreP.data();
    double* dp = out.legendreDP.data();
    double* pi = out.pi_.data();
    double* tau = out.tau_.data();
    const double* first = out.first_.data();
    const double* up = out.up_.data();
    const double* down = out.down_.data();
    const bool plain = !out.scaled;
    OnActiveIsa([&]<bool kFused>() ARCOLUX_ALWAYS_INLINE {
        lanes::OrderZero<1, kFused && lanes::kFuseBeams>(lmax, &c, &s, p, dp, tau);
        for (std::int32_t m0 = 1; plain && m0 <= mmax; m0 += 4)
            finite = lanes::PlainColumns<1, kFused && lanes::kFuseBeams>(lmax, m0, std::min(mmax, m0 + 3), &c, first,
                                                                         pi, tau, 0, up, down) &&
                     finite;
    });
    if (plain && !finite) {
        // (2m - 1)!! or the growth of a column with n has left the double range.
        std::fill(out.pi_.begin(), out.pi_.end(), 0.0);
        std::fill(out.tau_.begin() + static_cast<std::ptrdiff_t>(stride), out.tau_.end(), 0.0);
        out.scaled = true;
    }
    if (out.scaled) {
        if (out.piExp_.size() != size) {
            out.piExp_.assign(size, 0);
            out.tauExp_.assign(size, 0);
        }
        ScaledColumns(out.lmax, out.mmax, s, c, out.pi_.data(), out.tau_.data(), out.piExp_.data(),
                      out.tauExp_.data(), stride, out.up_.data(), out.down_.data());
    }
}

void BeamAngularFunctions::SetUpRecurrence()
{
    up_.assign(pi_.size(), 0.0);
    down_.assign(pi_.size(), 0.0);
    lanes::RecurrenceFactors(lmax, mmax, up_.data(), down_.data());
}

void lanes::RecurrenceFactors(std::int32_t lmax, std::int32_t mmax, double* up, double* down)
{
    const std::size_t stride = static_cast<std::size_t>(lmax) + 2;
    for (std::int32_t m = 1; m <= mmax; ++m)
        for (std::int32_t n = m; n <= lmax; ++n) {
            const double d = n + 1.0 - m;
            const std::size_t at = static_cast<std::size_t>(m) * stride + static_cast<std::size_t>(n);
            up[at] = (2.0 * n + 1) / d;
            down[at] = (n + static_cast<double>(m)) / d;
        }
}

BeamAngularFunctions AngularFunctions(double theta, std::int32_t lmax, std::int32_t mmax, std::int32_t mmax1)
{
    BeamAngularFunctions out;
    AngularFunctions(theta, lmax, mmax, mmax1, out);
    return out;
}

const double* PowersOfECentre() { return PowersOfE().data() + kPowerTableHalf; }

std::complex<double> Rescaled(std::complex<double> term, std::int32_t exponent)
{
    if (exponent == 0)
        return term;
    if (exponent >= -700 && exponent <= 700) {
        const double f = PowerOfE(exponent);
        return {term.real() * f, term.imag() * f};
    }
    const auto part = [exponent](double v) {
        return v == 0 ? 0.0 : std::copysign(std::exp(std::log(std::fabs(v)) + exponent), v);
    };
    return {part(term.real()), part(term.imag())};
}

} // namespace beams
