#include "scattering/layered/inhomogeneous_sphere.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "numeric/constants.h"
#include "scattering/layered/angular_sums.h"
#include "scattering/layered/coated_functions.h"
#include "scattering/mie/series_length.h"

namespace layered {

namespace {

using Complex = std::complex<double>;

// The two logarithmic-derivative tables hold N times nmax values each; beyond this many the
// call is refused rather than asking for gigabytes.
constexpr double kTableLimit = 67108864.0; // 2^26 values per table, 512 MB

// The four combinations of one chain at one interface (or of a run of interfaces joined):
// first letter the function inside (psi or chi), second outside.
struct Set {
    double pp, cc, pc, cp;
};

// Keeps a joined set near 1 in size by an exact power of two; the coefficients are ratios of
// its values, and the products of later levels then stay in range.
inline void Rescale(Set& s)
{
    const double big = std::max(std::max(std::fabs(s.pp), std::fabs(s.cc)), std::max(std::fabs(s.pc), std::fabs(s.cp)));
    if (big > 0x1p100 || (big < 0x1p-100 && big > 0)) {
        const double f = std::ldexp(1.0, -std::ilogb(big));
        s.pp *= f;
        s.cc *= f;
        s.pc *= f;
        s.cp *= f;
    }
}

// The run of interfaces `in` joined with the run `out` beyond it through the layer between
// them, whose ratio psi(s) chi(t) / (psi(t) chi(s)) is r.
inline Set Join(const Set& in, const Set& out, double r)
{
    Set s{in.pc * out.pp - out.cp * in.pp * r, out.pc * in.cc - in.cp * out.cc * r,
          out.pc * in.pc - in.pp * out.cc * r, out.pp * in.cc - out.cp * in.cp * r};
    Rescale(s);
    return s;
}

// P / (P + i Q), formed from the ratio of the smaller to the larger so that nothing overflows;
// 0 when both are 0.
Complex Coefficient(double P, double Q)
{
    if (P == 0 && Q == 0)
        return 0;
    if (std::fabs(P) >= std::fabs(Q)) {
        const double t = Q / P, d = 1 + t * t;
        return {1 / d, -t / d};
    }
    const double t = P / Q, d = 1 + t * t;
    return {t * t / d, -t / d};
}

// a_n (or b_n) from the joined set of all interfaces and the surface ratio psi_n(x)/chi_n(x).
Complex Coefficient(const Set& s, double surface)
{
    double pp = s.pp, pc = s.pc;
    const double big = std::max(std::fabs(pp), std::fabs(pc));
    if (big > 0 && std::isfinite(big)) {
        const int e = std::ilogb(big);
        pp = std::ldexp(pp, -e);
        pc = std::ldexp(pc, -e);
    }
    return Coefficient(surface * pp, pc);
}

// The ratio psi_n(z)/chi_n(z) recurs upwards from order 0, where it is -tan z. Its first step
// multiplies by psi_1 chi_0 / (psi_0 chi_1), whose two ratios come from the recurrences as
// differences of numbers near 1/z. Near a zero of sin z (or of cos z) one of them is then only
// its rounding, and the ratio at order 1 would be wrong in every digit. There psi_1 and chi_1
// are both far from zero, and the ratio starts at order 1 from its closed form instead;
// elsewhere the errors of the steps cancel from order to order. Below z = 1, short of the first
// zero of either, the closed form would itself cancel (psi_1 ~ z^2/3) and is not used.
struct RatioStart {
    double atOne; // psi_1(z)/chi_1(z)
    bool fromOne;
};

RatioStart StartOfRatio(double z)
{
    const double sz = std::sin(z), cz = std::cos(z), psi1 = sz / z - cz, chi1 = -cz / z - sz;
    return {psi1 / chi1, z > 1 && (std::fabs(sz) < std::fabs(psi1) / 8 || std::fabs(cz) < std::fabs(chi1) / 8)};
}

std::int32_t RoundEven(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

} // namespace

bool IsLayerCount(std::int64_t n) { return n >= 2 && n <= kMaxLayers && (n & (n - 1)) == 0; }

std::optional<std::vector<double>> LayerIndices(const ProfileSettings& s, std::int32_t n)
{
    std::vector<double> m;
    m.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (std::int32_t j = 1; j <= n; ++j) {
        // The middle of the layer, as the boundary radii j/n give it.
        const double inner = static_cast<double>(j - 1) / n, outer = static_cast<double>(j) / n;
        const auto v = ProfileIndex(s, (inner + outer) / 2);
        if (!v)
            return std::nullopt;
        m.push_back(*v);
    }
    return m;
}

InhomLength InhomogeneousLength(double x, double zmax, InhomCode code)
{
    InhomLength l;
    const double nA = x + 4.315 * std::pow(x, 0.3333) + 2.0;
    l.nA = nA < kTermCountLimit + 1.0 ? RoundEven(nA) : kTermCountLimit + 1;
    l.termCount = l.nA;
    if (code == InhomCode::New && zmax >= l.nA)
        l.termCount = zmax < kTermCountLimit + 1.0 ? static_cast<std::int32_t>(zmax) : kTermCountLimit + 1;
    // The downward recurrences settle only some z^(1/3) orders above the argument: the start
    // lies far enough above both the last order and every argument.
    l.start = LogDerivativeStart(l.termCount, std::min(zmax, kTermCountLimit + 1.0));
    return l;
}

namespace {

// The largest argument of any interface and the size parameter.
void Arguments(const InhomogeneousInput& in, std::vector<double>& m, std::vector<double>& u, std::vector<double>& v,
               double& zmax)
{
    const std::int64_t N = static_cast<std::int64_t>(in.layers.size());
    const std::size_t n1 = static_cast<std::size_t>(N) + 2;
    m.assign(n1, 1.0);
    u.assign(n1, 0.0);
    v.assign(n1, 0.0);
    for (std::int64_t j = 1; j <= N; ++j)
        m[j] = in.layers[j - 1];
    zmax = 0;
    for (std::int64_t j = 1; j <= N; ++j) {
        const double R = in.radius * static_cast<double>(j) / static_cast<double>(N);
        v[j] = m[j + 1] * kTwoPi * R / in.wavelength;
        u[j] = m[j] * kTwoPi * R / in.wavelength;
        zmax = std::max({zmax, u[j], v[j]});
    }
}

} // namespace

InhomLength InhomogeneousLength(const InhomogeneousInput& in)
{
    if (in.layers.empty() || !(in.wavelength > 0))
        return {};
    std::vector<double> m, u, v;
    double zmax = 0;
    Arguments(in, m, u, v, zmax);
    return InhomogeneousLength(v[in.layers.size()], zmax, in.code);
}

InhomogeneousResult InhomogeneousCoefficients(const InhomogeneousInput& in, TermHook orderHook)
{
    InhomogeneousResult res;
    const std::int32_t top = std::max(in.lastIndex, 0);
    res.s1.assign(static_cast<std::size_t>(top) + 1, Complex(0, 0));
    res.s2 = res.s1;
    const std::int64_t N = static_cast<std::int64_t>(in.layers.size());
    if (!IsLayerCount(N)) {
        res.status = InhomStatus::BadLayers;
        return res;
    }
    for (double m : in.layers)
        if (!(m > 0) || !std::isfinite(m)) {
            res.status = InhomStatus::BadIndex;
            return res;
        }
    if (!(in.radius >= 0) || !std::isfinite(in.radius) || !(in.wavelength > 0) || !std::isfinite(in.wavelength)) {
        res.status = InhomStatus::BadIndex;
        return res;
    }

    // Layer j (1 .. N) lies between R_(j-1) and R_j; interface j at R_j has layer j inside and
    // layer j + 1 (the medium for j = N) outside: inner argument u_j, outer v_j.
    const std::size_t n1 = static_cast<std::size_t>(N) + 2;
    std::vector<double> m, u, v;
    double zmax = 0;
    Arguments(in, m, u, v, zmax);
    const double x = v[N];
    res.x = x;
    // A sphere of no size scatters nothing (and its arguments have no tangent to start from).
    if (!(u[1] > kNoSize) || !(x > kNoSize))
        return res;
    const InhomLength len = InhomogeneousLength(x, zmax, in.code);
    const std::int32_t nmax = len.termCount;
    res.termCount = nmax;
    if (nmax > kTermCountLimit || zmax > kTermCountLimit || static_cast<double>(N) * nmax > kTableLimit) {
        res.status = InhomStatus::TooManyTerms;
        return res;
    }

    // Dpsi_n at both arguments of every interface, orders 1 .. nmax, order-major:
    // entry (n - 1) N + (j - 1). Downward from far above, eight interfaces at a time so that
    // each order's values are written side by side.
    const std::size_t width = static_cast<std::size_t>(N);
    std::vector<double> dpsiU, dpsiV;
    try {
        dpsiU.resize(width * static_cast<std::size_t>(nmax));
        dpsiV.resize(dpsiU.size());
    } catch (const std::bad_alloc&) {
        res.status = InhomStatus::TooManyTerms;
        return res;
    }
    std::vector<double> iu(n1, 0.0), iv(n1, 0.0);
    for (std::int64_t j = 1; j <= N; ++j) {
        iu[j] = 1 / u[j];
        iv[j] = 1 / v[j];
    }
    constexpr std::int64_t kBlock = 8;
    for (std::int64_t j0 = 1; j0 <= N; j0 += kBlock) {
        const std::int64_t j1 = std::min(N, j0 + kBlock - 1);
        double du[kBlock] = {}, dv[kBlock] = {};
        for (std::int32_t p = len.start; p >= 2; --p) {
            const double dp = p;
            const bool keep = p - 1 <= nmax;
            const std::size_t row = static_cast<std::size_t>(p - 2) * width;
            for (std::int64_t j = j0; j <= j1; ++j) {
                const std::int64_t k = j - j0;
                const double au = dp * iu[j], av = dp * iv[j];
                du[k] = au - 1 / (au + du[k]);
                dv[k] = av - 1 / (av + dv[k]);
                if (keep) {
                    dpsiU[row + static_cast<std::size_t>(j - 1)] = du[k];
                    dpsiV[row + static_cast<std::size_t>(j - 1)] = dv[k];
                }
            }
        }
    }

    // What recurs upwards is carried from order to order: Dchi_n at both arguments (from
    // Dchi_0 = -tan z), the layer ratios L_n(j) of layers 2 .. N and the surface ratio
    // S_n = psi_n(x)/chi_n(x).
    std::vector<double> dchiU(n1, 0.0), dchiV(n1, 0.0), L(n1, 0.0);
    std::vector<char> layerFromOne(n1, 0);
    for (std::int64_t j = 1; j <= N; ++j) {
        dchiU[j] = -std::tan(u[j]);
        dchiV[j] = -std::tan(v[j]);
    }
    for (std::int64_t j = 2; j <= N; ++j) {
        // psi_0(s) chi_0(t) / (psi_0(t) chi_0(s)) = tan s / tan t, or the same at order 1 where
        // either argument would spoil the first step; a ratio of 0 in the denominator has no
        // quotient to start from, and the layer then passes nothing on.
        const RatioStart a = StartOfRatio(v[j - 1]), b = StartOfRatio(u[j]);
        layerFromOne[j] = a.fromOne || b.fromOne;
        const double ts = layerFromOne[j] ? a.atOne : std::tan(v[j - 1]);
        const double tt = layerFromOne[j] ? b.atOne : std::tan(u[j]);
        L[j] = tt != 0 && std::isfinite(ts / tt) ? ts / tt : 0;
    }
    const RatioStart surface = StartOfRatio(x);
    double S = surface.fromOne ? surface.atOne : -std::tan(x);
    if (!std::isfinite(S))
        S = 0;

    res.an.assign(static_cast<std::size_t>(nmax) + 1, Complex(0, 0));
    res.bn = res.an;
    std::vector<Set> A(width), B(width);
    for (std::int32_t n = 1; n <= nmax; ++n) {
        if (!orderHook(n)) {
            res.status = InhomStatus::Stopped;
            break;
        }
        const double dn = n;
        const double* Du = &dpsiU[static_cast<std::size_t>(n - 1) * width] - 1; // Du[j], j = 1 .. N
        const double* Dv = &dpsiV[static_cast<std::size_t>(n - 1) * width] - 1;
        for (std::int64_t j = 1; j <= N; ++j) {
            const double nu = dn * iu[j], nv = dn * iv[j];
            dchiU[j] = 1 / (nu - dchiU[j]) - nu;
            dchiV[j] = 1 / (nv - dchiV[j]) - nv;
        }
        for (std::int64_t j = 2; j <= N; ++j) {
            if (n == 1 && layerFromOne[j])
                continue;
            // psi_(n-1)/psi_n = Dpsi_n + n/z and chi_(n-1)/chi_n = Dchi_n + n/z at s = v_(j-1)
            // and t = u_j.
            const double ns = dn * iv[j - 1], nt = dn * iu[j];
            const double divisor = nt + dchiU[j];
            const double l = divisor == 0 ? 0 : L[j] * (ns + dchiV[j - 1]) / divisor;
            L[j] = l * (nt + Du[j]) / (ns + Dv[j - 1]);
        }
        const double nx = dn * iv[N];
        if (n > 1 || !surface.fromOne)
            S = S * (nx + dchiV[N]) / (nx + Dv[N]);

        for (std::int64_t j = 1; j <= N; ++j) {
            const double mi = m[j], mo = m[j + 1];
            const double du = Du[j], dv = Dv[j], cu = dchiU[j], cv = dchiV[j];
            A[j - 1] = {mo * du - mi * dv, mo * cu - mi * cv, mo * du - mi * cv, mo * cu - mi * dv};
            B[j - 1] = {mi * du - mo * dv, mi * cu - mo * cv, mi * du - mo * cv, mi * cu - mo * dv};
        }
        // Level by level, pair q joins positions 2q - 1 and 2q through layer (2q - 1) s + 1; the
        // joined set goes to position q, which no later pair of the level reads.
        for (std::int64_t c = N / 2, s = 1; c >= 1; c /= 2, s *= 2) {
            for (std::int64_t q = 1; q <= c; ++q) {
                const double r = L[(2 * q - 1) * s + 1];
                A[q - 1] = Join(A[2 * q - 2], A[2 * q - 1], r);
                B[q - 1] = Join(B[2 * q - 2], B[2 * q - 1], r);
            }
        }
        const Complex an = Coefficient(A[0], S), bn = Coefficient(B[0], S);
        res.an[n] = an;
        res.bn[n] = bn;
        res.formed = n;
    }
    return res;
}

void InhomogeneousAngles(const InhomogeneousInput& in, const InhomogeneousResult& coefficients, std::int32_t lo,
                         std::int32_t hi, std::vector<Complex>& s1, std::vector<Complex>& s2)
{
    lo = std::max({lo, in.first, std::int32_t{0}});
    hi = std::min({hi, in.last, static_cast<std::int32_t>(s1.size()) - 1, static_cast<std::int32_t>(s2.size()) - 1});
    std::vector<double> mu;
    for (std::int32_t j = lo; j <= hi; ++j)
        mu.push_back(std::cos(in.angles.empty() ? (j - 1) * in.angleStep : in.angles[static_cast<std::size_t>(j - in.first)]));
    AngularSums sums(lo, hi, std::move(mu));
    // The orders go to the angles together once formed.
    sums.addOrders(coefficients.an, coefficients.bn, coefficients.formed, {});
    for (std::int32_t j = lo; j <= hi; ++j) {
        s1[static_cast<std::size_t>(j)] = sums.s1(j);
        s2[static_cast<std::size_t>(j)] = sums.s2(j);
    }
}

InhomogeneousResult SumInhomogeneousSphere(const InhomogeneousInput& in, TermHook orderHook)
{
    InhomogeneousResult res = InhomogeneousCoefficients(in, orderHook);
    if ((res.status == InhomStatus::Complete || res.status == InhomStatus::Stopped) && res.formed > 0)
        InhomogeneousAngles(in, res, in.first, in.last, res.s1, res.s2);
    return res;
}

} // namespace layered
