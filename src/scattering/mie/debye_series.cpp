#include "scattering/mie/debye_series.h"

#include <cmath>

#include "numeric/constants.h"

// The per-order and per-term work uses std::complex: the same operations as the pair helpers,
// without passing every part through references.

namespace {

using Complex = std::complex<double>;

// Ray orders the sums will visit.
std::int32_t SelectedOrders(const DebyeSeriesInput& in)
{
    std::int32_t count = 0;
    for (std::int32_t p = 0; p <= in.rayOrderMax && p < static_cast<std::int32_t>(in.rayFlags.size()); ++p)
        count += in.rayFlags[p] == 1;
    return count;
}

struct AngleSums {
    Complex direct1, direct2, mirrored1, mirrored2;
    double pi = 0, tau = 0; // pi_n and tau_n of the last partial wave summed
};

// The angular functions of the grid, shared by the ray orders: cos theta per angle, the
// coefficients of the pi_n recurrence per n, and (when several orders are summed and the
// table stays moderate) pi_n per angle, formed at the first order and read by the others.
class AngularFunctions {
public:
    std::vector<double> mu;     // cos theta per angle index 1 .. NANG
    std::int32_t lastAngle = 0; // the last angle whose sums were formed

    AngularFunctions(std::int32_t nang, double step, std::int32_t nHi, std::int32_t jMin,
                     std::int32_t jMax, bool shared)
        : mu(static_cast<size_t>(nang) + 1, 0.0), nHi_(nHi), length_(nHi < 1 ? 2 : nHi + 1)
    {
        for (std::int32_t j = 1; j <= nang; ++j)
            mu[j] = std::cos((j - 1) * step);
        // The recurrence reaches n = nHi only; its coefficients carry the divisions.
        const std::int32_t top = length_ - 1;
        up_.assign(static_cast<size_t>(top) + 1, 0.0);
        down_.assign(static_cast<size_t>(top) + 1, 0.0);
        for (std::int32_t n = 2; n <= top; ++n) {
            up_[n] = (2.0 * n - 1) / (n - 1);
            down_[n] = n / (n - 1.0);
        }
        // The table holds the angles of the window only; beyond kTableLimit values each order
        // forms them again (a fine grid at large x).
        std::int32_t angles = 0;
        for (std::int32_t j = 1; j <= nang; ++j)
            angles += (j >= jMin && j <= jMax) || (j != nang && 2 * nang - j >= jMin && 2 * nang - j <= jMax);
        if (shared && static_cast<double>(angles) * length_ <= kTableLimit) {
            row_.assign(static_cast<size_t>(nang) + 1, -1);
            table_.reserve(static_cast<size_t>(angles) * length_);
        }
        scratch_.assign(static_cast<size_t>(length_), 0.0);
    }

    // pi_n(mu) for n = 0 .. top (top at most the last partial wave given to the constructor,
    // or any order when the coefficients are formed here).
    void Pi(double cosTheta, std::int32_t top, double* pi) const
    {
        pi[0] = 0;
        if (top < 1)
            return;
        pi[1] = 1;
        for (std::int32_t n = 2; n <= top; ++n) {
            const bool stored = n < length_;
            const double a = stored ? up_[n] : (2.0 * n - 1) / (n - 1);
            const double b = stored ? down_[n] : n / (n - 1.0);
            pi[n] = a * cosTheta * pi[n - 1] - b * pi[n - 2];
        }
    }

    // The sums of partial waves nLo .. nHi at angle index j (direct) and at its mirror.
    AngleSums Sum(std::int32_t j, std::int32_t nLo, const Complex* ca, const Complex* cb, bool direct,
                  bool mirrored)
    {
        lastAngle = j;
        const double* pi = Row(j);
        if (direct && mirrored)
            return Sums<true, true>(mu[j], pi, nLo, ca, cb);
        if (direct)
            return Sums<true, false>(mu[j], pi, nLo, ca, cb);
        return Sums<false, true>(mu[j], pi, nLo, ca, cb);
    }

private:
    static constexpr double kTableLimit = 16e6; // 128 MB of doubles

    std::int32_t nHi_;                // the last partial wave summed
    std::int32_t length_;             // nHi + 1 (at least 2)
    std::vector<double> up_, down_;   // (2n - 1)/(n - 1) and n/(n - 1)
    std::vector<std::int64_t> row_;   // start of angle j in table_, -1 before it is formed
    std::vector<double> table_;
    std::vector<double> scratch_;

    const double* Row(std::int32_t j)
    {
        if (row_.empty()) {
            Pi(mu[j], length_ - 1, scratch_.data());
            return scratch_.data();
        }
        if (row_[j] < 0) {
            row_[j] = static_cast<std::int64_t>(table_.size());
            table_.resize(table_.size() + static_cast<size_t>(length_));
            Pi(mu[j], length_ - 1, table_.data() + row_[j]);
        }
        return table_.data() + row_[j];
    }

    template <bool Direct, bool Mirrored>
    AngleSums Sums(double mu, const double* pi, std::int32_t nLo, const Complex* ca, const Complex* cb) const
    {
        Complex sum1(0, 0), sum2(0, 0), back1(0, 0), back2(0, 0);
        double piN = 0, tauN = 0;
        for (std::int32_t n = nLo; n <= nHi_; ++n) {
            piN = pi[n];
            tauN = n * mu * piN - (n + 1) * pi[n - 1];
            if (Direct) {
                sum1 += piN * ca[n] + tauN * cb[n];
                sum2 += piN * cb[n] + tauN * ca[n];
            }
            if (Mirrored) {
                // The sums at -mu: pi_n(-mu) = (-1)^(n-1) pi_n(mu), tau_n(-mu) = (-1)^n tau_n(mu).
                const double alt = (n & 1) ? -1.0 : 1.0;
                back1 += alt * (tauN * cb[n] - piN * ca[n]);
                back2 += alt * (tauN * ca[n] - piN * cb[n]);
            }
        }
        return AngleSums{sum1, sum2, back1, back2, piN, tauN};
    }
};

template <typename T>
void Size(std::vector<T>& v, std::int32_t top)
{
    v.assign(static_cast<size_t>(top) + 1, T{});
}

} // namespace

DebyeSeriesInput FullRangeDebyeInput(double x, Complex m, std::int32_t nang, std::int32_t termCount,
                                     std::int32_t orders)
{
    DebyeSeriesInput in;
    in.x = x;
    in.m = m;
    in.nang = nang < 2 ? 2 : nang;
    in.jMin = 1;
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
    const std::int32_t top = in.termCount < 1 ? 1 : in.termCount;

    r.s1.assign(static_cast<size_t>(2 * nang), Complex(0, 0));
    r.s2.assign(static_cast<size_t>(2 * nang), Complex(0, 0));
    Size(r.angleCos, nang);
    Size(r.angularPi, nang);
    Size(r.angularTau, nang);
    Size(r.angularPi0, top);
    SizeDebyeFunctions(r, top);
    SizeSurfaceCoefficients(r, top);
    Size(r.an2, top);
    Size(r.bn2, top);
    if (in.convergence) {
        Size(r.convPerp, top);
        Size(r.convPara, top);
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

    r.partialMin = in.partialMin < 0 ? 0 : (in.partialMin > top ? top + 1 : in.partialMin);
    r.partialMax = in.partialMax > top ? top : (in.partialMax < 0 ? -1 : in.partialMax);
    const std::int32_t nLo = r.partialMin < 1 ? 1 : r.partialMin; // order 0 adds nothing
    const std::int32_t nHi = r.partialMax;

    const double step = kHalfPi / (nang - 1);
    std::vector<Complex> ca(static_cast<size_t>(top) + 1), cb(static_cast<size_t>(top) + 1);
    AngularFunctions angular(nang, step, nHi, in.jMin, in.jMax, SelectedOrders(in) > 1);
    bool coefficients = false;
    std::int32_t angleSums = 0;
    for (std::int32_t p = 0; p <= in.rayOrderMax; ++p) {
        if (p >= static_cast<std::int32_t>(in.rayFlags.size()) || in.rayFlags[p] != 1)
            continue;
        r.lastRayOrder = p;
        hooks.orderStart(p);
        if (r.status == DebyeStatus::Stopped)
            continue;
        if (!coefficients) {
            DebyeSurface(x, m, top, r, r);
            coefficients = true;
        }
        RayOrderCoefficients(p, top, r, r.an2.data(), r.bn2.data());
        for (std::int32_t n = 0; n <= top; ++n) {
            if (in.convergence) {
                r.convPerp[n] = std::norm(r.an2[n]);
                r.convPara[n] = std::norm(r.bn2[n]);
            }
            if (n >= 1) {
                const double cn = (2.0 * n + 1) * -0.5 / ((n + 1.0) * n);
                ca[n] = cn * r.an2[n];
                cb[n] = cn * r.bn2[n];
            }
        }
        hooks.stage(kDebyeCoefficients);

        for (std::int32_t j = 1; j <= nang; ++j) {
            r.angleCos[j] = angular.mu[j];
            const std::int32_t jj = 2 * nang - j;
            const bool direct = j >= in.jMin && j <= in.jMax;
            const bool mirrored = j != nang && jj >= in.jMin && jj <= in.jMax;
            if (!direct && !mirrored)
                continue;
            const AngleSums s = angular.Sum(j, nLo, ca.data(), cb.data(), direct, mirrored);
            r.angularPi[j] = s.pi;
            r.angularTau[j] = s.tau;
            bool stopped = false;
            if (direct) {
                r.s1[j] += s.direct1;
                r.s2[j] += s.direct2;
                stopped = !hooks.angleDone(++angleSums);
            }
            if (mirrored && !stopped) {
                r.s1[jj] += s.mirrored1;
                r.s2[jj] += s.mirrored2;
                stopped = !hooks.angleDone(++angleSums);
            }
            if (stopped) {
                r.status = DebyeStatus::Stopped;
                break;
            }
        }
    }
    if (angular.lastAngle > 0)
        angular.Pi(angular.mu[angular.lastAngle], top, r.angularPi0.data());
    return r;
}
