#pragma once
// The loops of the beams' angular functions and sums for L angles side by side: entry (n, m) of a
// table holds the L angles' values one after another, so that the loop over the angles is the
// one the compiler vectorises (L = kBeamLanes), and a single angle (L = 1) runs the very same
// arithmetic, so that both give the same bits. Columns m of a table start at m (lmax + 2) L.
// For the files built for several instruction sets (numeric/isa_targets.h) only.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>

#include "numeric/isa_targets.h"

namespace beams::lanes {

// Angles summed side by side.
inline constexpr int kBeamLanes = 8;

// The beam sums add terms far larger than the amplitudes they leave (the beam-shape coefficients
// of neighbouring orders cancel), so that the rounding of a fused multiply-add would show in the
// amplitudes: every instruction set forms them unfused, as the baseline does, and gives its bits.
inline constexpr bool kFuseBeams = false;

// Order m = 0: P_n (p), P_n' (dp) and tau_n^0 (tau0), n = 0 .. lmax + 1, of L angles of cosines c
// and sines s.
template <int L, bool kFused>
inline ARCOLUX_ALWAYS_INLINE void OrderZero(std::int32_t lmax, const double* c, const double* s, double* p, double* dp,
                                            double* tau0)
{
    for (int l = 0; l < L; ++l) {
        p[l] = 1;
        p[L + l] = c[l];
        dp[l] = 0;
    }
    for (std::int32_t n = 1; n <= lmax; ++n) {
        const double a = (2.0 * n + 1) / (n + 1), b = static_cast<double>(n) / (n + 1);
        const std::size_t at = static_cast<std::size_t>(n) * L;
        for (int l = 0; l < L; ++l) {
            p[at + L + l] = MulAdd<kFused>(a * c[l], p[at + l], -(b * p[at - L + l]));
            dp[at + l] = MulAdd<kFused>(c[l], dp[at - L + l], n * p[at - L + l]);
            tau0[at + l] = -s[l] * dp[at + l];
        }
    }
}

// Columns m0 .. m1 (m0 >= 1) in plain doubles, into tables whose first column is of order base:
// the column of order m runs upwards from first[m L + l] at n = m with the factors up and down of
// the entries (n, m) of a whole table (columns from m = 0). The columns are
// independent recurrences in n: they step n together, so that their chains overlap. False where
// a value left the double range.
template <int L, bool kFused>
inline ARCOLUX_ALWAYS_INLINE bool PlainColumns(std::int32_t lmax, std::int32_t m0, std::int32_t m1, const double* c,
                                               const double* first, double* __restrict pi, double* __restrict tau,
                                               std::int32_t base, const double* __restrict up,
                                               const double* __restrict down)
{
    const std::size_t stride = static_cast<std::size_t>(lmax) + 2;
    double cosine[L];
    // v - v is 0 for a finite v and NaN for any other: a lane's sum of them says whether all its
    // values stayed finite.
    double check[L];
    for (int l = 0; l < L; ++l) {
        cosine[l] = c[l];
        check[l] = 0;
    }
    const auto step = [&](std::int32_t m, std::int32_t n) ARCOLUX_ALWAYS_INLINE {
        const std::size_t at = static_cast<std::size_t>(m) * stride + static_cast<std::size_t>(n);
        const double u = up[at], d = down[at], nm = n + static_cast<double>(m);
        const std::size_t here = (static_cast<std::size_t>(m - base) * stride + static_cast<std::size_t>(n)) * L;
        double* __restrict p = pi + here;
        double* __restrict t = tau + here;
#pragma GCC unroll 1
        for (int l = 0; l < L; ++l) {
            const double now = p[l], below = p[l - L];
            const double v = MulAdd<kFused>(u * cosine[l], now, -(d * below));
            const double w = MulAdd<kFused>(n * cosine[l], now, -(nm * below));
            p[l + L] = v;
            t[l] = w;
            check[l] += (v - v) + (w - w);
        }
    };
    // Each column from its first order up to the last column's on its own, ...
    for (std::int32_t m = m0; m <= m1 && m <= lmax; ++m) {
        const std::size_t at = (static_cast<std::size_t>(m - base) * stride + static_cast<std::size_t>(m)) * L;
        for (int l = 0; l < L; ++l)
            pi[at + l] = first[static_cast<std::size_t>(m) * L + l];
        for (std::int32_t n = m; n < m1 && n <= lmax; ++n)
            step(m, n);
    }
    // ... then all together.
    for (std::int32_t n = m1; n <= lmax; ++n)
        for (std::int32_t m = m0; m <= m1; ++m)
            step(m, n);
    bool finite = true;
    for (int l = 0; l < L; ++l)
        finite = finite && check[l] == 0;
    return finite;
}

// The sums of the terms m = 0 of L angles, n = 1 .. lmax: tau_n^0 times zero1[n] and zero2[n]
// into out[0 .. 3] (S1 real and imaginary, S2 real and imaginary), L values each.
template <int L, bool kFused>
inline ARCOLUX_ALWAYS_INLINE void SumOrderZero(std::int32_t lmax, const double* tau0, const std::complex<double>* zero1,
                                               const std::complex<double>* zero2, double* out)
{
    double r1[L] = {}, i1[L] = {}, r2[L] = {}, i2[L] = {};
    for (std::int32_t n = 1; n <= lmax; ++n) {
        const double z1r = zero1[n].real(), z1i = zero1[n].imag(), z2r = zero2[n].real(), z2i = zero2[n].imag();
        const double* f = tau0 + static_cast<std::size_t>(n) * L;
        for (int l = 0; l < L; ++l) {
            r1[l] = MulAdd<kFused>(f[l], z1r, r1[l]);
            i1[l] = MulAdd<kFused>(f[l], z1i, i1[l]);
            r2[l] = MulAdd<kFused>(f[l], z2r, r2[l]);
            i2[l] = MulAdd<kFused>(f[l], z2i, i2[l]);
        }
    }
    for (int l = 0; l < L; ++l) {
        out[l] = r1[l];
        out[L + l] = i1[l];
        out[2 * L + l] = r2[l];
        out[3 * L + l] = i2[l];
    }
}

// The sums of order m >= 1 of L angles, n = m .. lmax, with the column's functions pi and tau
// (entry n at n L) and coefficients (entry n): pi a1 and tau a2 (the a_n terms of S1 and S2),
// tau b1 and pi b2 (the b_n terms) into out[0 .. 7] (A1, A2, B1, B2, real and imaginary parts),
// L values each; a left-out amplitude's sums are 0.
template <int L, bool kFused, bool kS1, bool kS2>
inline ARCOLUX_ALWAYS_INLINE void SumOrder(std::int32_t m, std::int32_t lmax, const double* pi, const double* tau,
                                           const std::complex<double>* a1, const std::complex<double>* a2,
                                           const std::complex<double>* b1, const std::complex<double>* b2,
                                           double* out)
{
    double a1r[L] = {}, a1i[L] = {}, a2r[L] = {}, a2i[L] = {};
    double b1r[L] = {}, b1i[L] = {}, b2r[L] = {}, b2i[L] = {};
    for (std::int32_t n = m; n <= lmax; ++n) {
        const std::size_t at = static_cast<std::size_t>(n) * L;
        const double* p = pi + at;
        const double* t = tau + at;
        if constexpr (kS1) {
            const double cr = a1[n].real(), ci = a1[n].imag(), dr = b1[n].real(), di = b1[n].imag();
            for (int l = 0; l < L; ++l) {
                a1r[l] = MulAdd<kFused>(p[l], cr, a1r[l]);
                a1i[l] = MulAdd<kFused>(p[l], ci, a1i[l]);
                b1r[l] = MulAdd<kFused>(t[l], dr, b1r[l]);
                b1i[l] = MulAdd<kFused>(t[l], di, b1i[l]);
            }
        }
        if constexpr (kS2) {
            const double cr = a2[n].real(), ci = a2[n].imag(), dr = b2[n].real(), di = b2[n].imag();
            for (int l = 0; l < L; ++l) {
                a2r[l] = MulAdd<kFused>(t[l], cr, a2r[l]);
                a2i[l] = MulAdd<kFused>(t[l], ci, a2i[l]);
                b2r[l] = MulAdd<kFused>(p[l], dr, b2r[l]);
                b2i[l] = MulAdd<kFused>(p[l], di, b2i[l]);
            }
        }
    }
    const double* sums[8] = {a1r, a1i, a2r, a2i, b1r, b1i, b2r, b2i};
    for (int k = 0; k < 8; ++k)
        for (int l = 0; l < L; ++l)
            out[k * L + l] = sums[k][l];
}

// (2n + 1)/(n + 1 - m) and (n + m)/(n + 1 - m) of the columns' recurrence at entry (n, m),
// m = 1 .. mmax, n = m .. lmax, of tables of columns of lmax + 2.
void RecurrenceFactors(std::int32_t lmax, std::int32_t mmax, double* up, double* down);

} // namespace beams::lanes
