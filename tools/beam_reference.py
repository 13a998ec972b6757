#!/usr/bin/env python3
"""Reference values for the shaped-beam kernel tests, computed with mpmath.

Usage: python3 tools/beam_reference.py [OUT]   (default tests/fixtures/beams/beam_reference.txt)

Two kinds of rows:
- `g k x0 y0 z0 w0 n m Re(gTM) Im(gTM) Re(gTE) Im(gTE)`: beam-shape coefficients of a Gaussian
  beam in the localized approximation from their closed form with mpmath's modified Bessel
  functions, g_TM = K F (e^(-i(m-1)phi0) I_(m-1)(xi) + e^(-i(m+1)phi0) I_(m+1)(xi)) and
  g_TE = K F / i (e^(-i(m-1)phi0) I_(m-1)(xi) - e^(-i(m+1)phi0) I_(m+1)(xi)), with s = 1/(k w0),
  Q = 1/(1 - 2 i s z0/w0), xi = 2 (n + 1/2) s Q rho0/w0, e^(i phi0) = (x0 + i y0)/rho0,
  F = Q exp(-Q rho0^2/w0^2) exp(-i k z0) exp(-Q s^2 (n + 1/2)^2), K = i n(n+1)/(n + 1/2) for
  m = 0 and (-i/(n + 1/2))^(|m| - 1) otherwise. Inputs are the doubles the tests pass.
- `j x n j_n(x) y_n(x)`: spherical Bessel functions of the first and second kind from mpmath's
  Bessel functions of half-integer order (for x = 3000 from tools/mie_reference.py's
  recurrences at 50 digits, which mpmath's series do not reach there).
"""
import os
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mie_reference import riccati  # noqa: E402

mp.mp.dps = 40

K_065 = 6.28318530717958 / 0.65  # the wave number the tests form for 0.65 micrometres

BEAMS = [
    # k, x0, y0, z0, w0, orders n, orders m
    (K_065, 3.0, -4.0, 6.0, 2.0, [1, 10, 60, 150], [-8, -3, -1, 0, 1, 2, 5, 8]),
    # the narrow beam far off the axis: xi of the last order about 200.7
    (K_065, 0.0, -22.5, 0.0, 2.5, [100, 200, 269], [-46, -20, -1, 0, 1, 2, 20, 46]),
    # 32 half-widths off the axis: F_n alone is far below the double range, g is not
    (K_065, 0.0, -80.0, 0.0, 2.5, [773], [-3, -1, 0, 1, 3]),
]

SPHERICAL = [
    # x, orders
    (0.1, [0, 1, 2, 4]),
    (1.0, [0, 1, 2, 7]),
    (3.14159265358979, [0, 1, 2, 5, 10]),
    (6.28318530717958, [0, 1, 3, 16]),
    (10.0, [0, 1, 9, 20, 21]),
    (100.0, [0, 1, 50, 100, 120, 121]),
    (200.0, [0, 1, 150, 200, 225, 226]),
    (1000.0, [0, 1, 500, 1000, 1041, 1042]),
]
SPHERICAL_BY_RECURRENCE = [(3000.0, [0, 1, 1500, 3000, 3060, 3061])]


def g_closed_form(k, x0, y0, z0, w0, n, m):
    k, x0, y0, z0, w0 = (mp.mpf(v) for v in (k, x0, y0, z0, w0))
    s = 1 / (k * w0)
    q = 1 / (1 - 2j * s * z0 / w0)
    rho = mp.sqrt(x0**2 + y0**2)
    xi = 2 * (n + mp.mpf(1) / 2) * s * q * rho / w0
    phase = (x0 + 1j * y0) / rho
    f = q * mp.exp(-q * rho**2 / w0**2) * mp.exp(-1j * z0 / (s * w0)) * mp.exp(-q * s**2 * (n + mp.mpf(1) / 2) ** 2)
    if m == 0:
        kk = 1j * n * (n + 1) / (n + mp.mpf(1) / 2)
    else:
        kk = (-1j / (n + mp.mpf(1) / 2)) ** (abs(m) - 1)
    first = phase ** (-(m - 1)) * mp.besseli(abs(m - 1), xi)
    second = phase ** (-(m + 1)) * mp.besseli(abs(m + 1), xi)
    return kk * f * (first + second), kk * f / 1j * (first - second)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/beams/beam_reference.txt"
    lines = ["# Shaped-beam kernel references (mpmath, tools/beam_reference.py)",
             "# g k x0 y0 z0 w0 n m Re(gTM) Im(gTM) Re(gTE) Im(gTE)",
             "# j x n j_n(x) y_n(x)"]
    for k, x0, y0, z0, w0, orders, ms in BEAMS:
        for n in orders:
            for m in ms:
                tm, te = g_closed_form(k, x0, y0, z0, w0, n, m)
                lines.append("g %r %r %r %r %r %d %d %s %s %s %s" % (
                    k, x0, y0, z0, w0, n, m, mp.nstr(tm.real, 20), mp.nstr(tm.imag, 20),
                    mp.nstr(te.real, 20), mp.nstr(te.imag, 20)))
    for x, orders in SPHERICAL:
        xm = mp.mpf(x)
        for n in orders:
            c = mp.sqrt(mp.pi / (2 * xm))
            j = c * mp.besselj(n + mp.mpf(1) / 2, xm)
            y = c * mp.bessely(n + mp.mpf(1) / 2, xm)
            lines.append("j %r %d %s %s" % (x, n, mp.nstr(j, 20), mp.nstr(y, 20)))
    for x, orders in SPHERICAL_BY_RECURRENCE:
        mp.mp.dps = 50
        psi, xy = riccati(x, max(orders))
        for n in orders:
            lines.append("j %r %d %s %s" % (x, n, mp.nstr(psi[n].real / x, 20), mp.nstr(xy[n].real / x, 20)))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
