#!/usr/bin/env python3
"""Debye-series values of strongly absorbing spheres for the tests of the ray orders.

Usage: python3 tools/debye_absorbing_reference.py [OUT]
(default tests/fixtures/mie/debye_absorbing.txt)

Computed with mpmath (python3-mpmath) at 60 significant digits from mpmath's own Bessel functions
of half-integer order, independently of the program's recurrences:
  psi_n(z) = sqrt(pi z / 2) J_(n+1/2)(z), chi_n(z) = sqrt(pi z / 2) Y_(n+1/2)(z),
  zeta1 = psi + i chi, zeta2 = psi - i chi, f_n'(z) = f_(n-1)(z) - n f_n(z) / z;
  D = zeta1'(x) zeta2(mx) - k zeta1(x) zeta2'(mx), k = m for b_n and 1/m for a_n,
  R11 = -(zeta1'(x) zeta1(mx) - k zeta1(x) zeta1'(mx)) / D,
  R22 = -(zeta2'(x) zeta2(mx) - k zeta2(x) zeta2'(mx)) / D,
  T21 T12 = (2i)^2 k / D^2 (with the Wronskian of zeta1 and zeta2 of mx, -2i);
  a_n^(0) = (1 - R22e) / 2, a_n^(p >= 1) = -T21 T12 R11^(p-1) / 2 (likewise b_n from the m set),
  S1 = sum (2n+1)/(n(n+1)) (a_n pi_n + b_n tau_n), S2 = sum (2n+1)/(n(n+1)) (a_n tau_n + b_n pi_n).
Rows:
  coefficient x m_re m_im n set Re Im(R11) Re Im(R22) Re Im(T21 T12)
  amplitude x m_re m_im p theta_deg Re Im(S1) Re Im(S2)   (p = -1: the Mie series, every order)
"""
import sys

import mpmath as mp

mp.mp.dps = 60


def psi(n, z):
    return mp.sqrt(mp.pi * z / 2) * mp.besselj(n + mp.mpf(1) / 2, z)


def chi(n, z):
    return mp.sqrt(mp.pi * z / 2) * mp.bessely(n + mp.mpf(1) / 2, z)


def zetas(n, z):
    p, c = psi(n, z), chi(n, z)
    p1, c1 = psi(n - 1, z), chi(n - 1, z)
    z1, z2 = p + 1j * c, p - 1j * c
    dz1 = (p1 + 1j * c1) - n * z1 / z
    dz2 = (p1 - 1j * c1) - n * z2 / z
    return z1, dz1, z2, dz2


def surface(n, x, m, k):
    a1, da1, a2, da2 = zetas(n, mp.mpf(x))
    w1, dw1, w2, dw2 = zetas(n, m * x)
    d = da1 * w2 - k * a1 * dw2
    r11 = -(da1 * w1 - k * a1 * dw1) / d
    r22 = -(da2 * w2 - k * a2 * dw2) / d
    return r11, r22, (2j) ** 2 * k / d ** 2


def order_terms(n, x, m, p):
    out = []
    for k in (1 / m, m):
        r11, r22, tt = surface(n, x, m, k)
        if p == 0:
            out.append((1 - r22) / 2)
        elif p > 0:
            out.append(-tt * r11 ** (p - 1) / 2)
        else:
            out.append((1 - r22) / 2 - tt / (1 - r11) / 2)
    return out  # a_n, b_n


def amplitudes(x, m, p, terms, theta):
    mu = mp.cos(mp.radians(theta))
    s1 = s2 = mp.mpc(0)
    pi0, pi1 = mp.mpf(0), mp.mpf(1)
    for n in range(1, terms + 1):
        tau = n * mu * pi1 - (n + 1) * pi0
        a, b = order_terms(n, x, m, p)
        f = mp.mpf(2 * n + 1) / (n * (n + 1))
        s1 += f * (a * pi1 + b * tau)
        s2 += f * (a * tau + b * pi1)
        pi0, pi1 = pi1, ((2 * n + 1) * mu * pi1 - (n + 1) * pi0) / n
    return s1, s2


def fmt(v):
    return mp.nstr(v, 17, min_fixed=-1, max_fixed=-1)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/mie/debye_absorbing.txt"
    lines = ["# Made by tools/debye_absorbing_reference.py (mpmath, 60 digits); see its docstring."]
    # The internal reflection of the partial waves near the edge of x = 15, m = 1.33 + 0.3i: at
    # n = 23 and 24 it exceeds 1 in modulus, and the orders p grow as |R11|^p there.
    x, m = 15, mp.mpc("1.33", "0.3")
    for n in (1, 10, 20, 23, 24, 27):
        for name, k in (("e", 1 / m), ("m", m)):
            r11, r22, tt = surface(n, x, m, k)
            lines.append("coefficient %s 1.33 0.3 %d %s %s %s %s %s %s %s" % (
                x, n, name, fmt(r11.real), fmt(r11.imag), fmt(r22.real), fmt(r22.imag), fmt(tt.real), fmt(tt.imag)))
    # The orders 0 and 1 and the whole series of x = 30, m = 1.33 + 1i (44 partial waves, the
    # program's term count there).
    x, m, terms = 30, mp.mpc("1.33", "1"), 44
    for p in (0, 1, -1):
        for theta in (0, 90, 180):
            s1, s2 = amplitudes(x, m, p, terms, theta)
            lines.append("amplitude %s 1.33 1 %d %d %s %s %s %s" % (
                x, p, theta, fmt(s1.real), fmt(s1.imag), fmt(s2.real), fmt(s2.imag)))
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
