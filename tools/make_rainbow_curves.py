#!/usr/bin/env python3
"""The rainbows of a water drop of radius 500 um at 0.65 um, from a plain Mie sum.

Usage: python3 tools/make_rainbow_curves.py   (writes tests/fixtures/graph/rainbow_curves.txt)

Independent of our own Mie code: a straightforward Mie sum in double precision (Bohren and
Huffman's form: the logarithmic derivative D_n(m x) by downward recurrence from far above the
last order, psi_n by Miller's downward recurrence normalised to psi_0 = sin x, chi_n by the
upward recurrence; pi_n and tau_n by their upward recurrences at each angle), with S1 and S2
summed up to n = x + 4 x^(1/3) + 2. The Riccati-Bessel functions and the coefficients of a few
orders are checked against mpmath's Bessel functions before anything is written.

Written: |S1|^2 (perpendicular) and the mean of |S1|^2 and |S2|^2 (unpolarised) at the
angles k * 0.01 degrees about the secondary bow (127.5 to 129.5 degrees) and the primary bow
with its first supernumerary (137.5 to 139.5 degrees), for the fixed index 1.3325704 + 0i
(water at 0.65 um as Arcolux gives it).
"""
import math
import os

import mpmath as mp

RADIUS_UM = 500.0
LAMBDA_UM = 0.65
INDEX = 1.3325704  # water at 0.65 um as Arcolux gives it at start-up (its imaginary part left out)
PI = 3.14159265358979  # our pi, so that x is our size parameter
STEP = 0.01
RANGES = ((12750, 12950), (13750, 13950))  # angle indices: 127.5 .. 129.5, 137.5 .. 139.5 degrees

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "graph")


def coefficients(x, m):
    nstop = int(x + 4 * x ** (1.0 / 3.0) + 2)
    mx = m * x
    # Started well above both nstop and |m x|, where the unwanted solution has died out.
    nmx = int(max(nstop, abs(mx))) + 60 + int(40 * abs(mx) ** (1.0 / 3.0))
    d = [0j] * (nmx + 1)
    for n in range(nmx, 0, -1):
        d[n - 1] = n / mx - 1 / (d[n] + n / mx)
    # psi_n by Miller's downward recurrence from well above nstop, normalised to psi_0 = sin x.
    start = nstop + 60 + int(40 * x ** (1.0 / 3.0))
    psi = [0.0] * (start + 2)
    psi[start + 1] = 0.0
    psi[start] = 1e-300
    for n in range(start, 0, -1):
        psi[n - 1] = (2 * n + 1) / x * psi[n] - psi[n + 1]
        if abs(psi[n - 1]) > 1e250:
            scale = 1e-250
            for k in range(n - 1, start + 2):
                psi[k] *= scale
    norm = math.sin(x) / psi[0]
    psi = [v * norm for v in psi[: nstop + 1]]
    chi = [math.cos(x), math.cos(x) / x + math.sin(x)]  # chi_n = -x y_n
    for n in range(2, nstop + 1):
        chi.append((2 * n - 1) / x * chi[n - 1] - chi[n - 2])
    a, b = [0j], [0j]
    for n in range(1, nstop + 1):
        xi = psi[n] - 1j * chi[n]
        xi1 = psi[n - 1] - 1j * chi[n - 1]
        da = d[n] / m + n / x
        db = d[n] * m + n / x
        a.append((da * psi[n] - psi[n - 1]) / (da * xi - xi1))
        b.append((db * psi[n] - psi[n - 1]) / (db * xi - xi1))
    return nstop, a, b, psi, chi


def check(x, m, psi, chi, a, b):
    """The Riccati-Bessel functions and a few coefficients against mpmath's Bessel functions."""
    def psi_(n, z):
        return mp.sqrt(mp.pi * z / 2) * mp.besselj(n + mp.mpf(1) / 2, z)

    def chi_(n, z):
        return -mp.sqrt(mp.pi * z / 2) * mp.bessely(n + mp.mpf(1) / 2, z)

    for n in (0, 1, 5, 100):
        assert abs(psi[n] - psi_(n, x)) <= 1e-9 * max(1.0, abs(float(psi_(n, x)))), n
        assert abs(chi[n] - chi_(n, x)) <= 1e-9 * max(1.0, abs(float(chi_(n, x)))), n
    mx = m.real * x
    for n in (1, 2, 50):
        dpsi = lambda k, z: psi_(k - 1, z) - k * psi_(k, z) / z  # noqa: E731
        xi = psi_(n, x) - 1j * chi_(n, x)
        dxi = (psi_(n - 1, x) - 1j * chi_(n - 1, x)) - n * xi / x
        an = (m.real * psi_(n, mx) * dpsi(n, x) - psi_(n, x) * dpsi(n, mx)) / (m.real * psi_(n, mx) * dxi - xi * dpsi(n, mx))
        bn = (psi_(n, mx) * dpsi(n, x) - m.real * psi_(n, x) * dpsi(n, mx)) / (psi_(n, mx) * dxi - m.real * xi * dpsi(n, mx))
        assert abs(a[n] - complex(an)) <= 1e-9 and abs(b[n] - complex(bn)) <= 1e-9, n


def amplitudes(nstop, a, b, theta):
    mu = math.cos(theta)
    pi0, pi1 = 0.0, 1.0
    s1 = s2 = 0j
    for n in range(1, nstop + 1):
        tau = n * mu * pi1 - (n + 1) * pi0
        f = (2 * n + 1) / (n * (n + 1))
        s1 += f * (a[n] * pi1 + b[n] * tau)
        s2 += f * (a[n] * tau + b[n] * pi1)
        pi0, pi1 = pi1, ((2 * n + 1) * mu * pi1 - (n + 1) * pi0) / n
    return s1, s2


def main():
    x = 2 * PI * RADIUS_UM / LAMBDA_UM
    nstop, a, b, psi, chi = coefficients(x, complex(INDEX, 0))
    check(x, complex(INDEX, 0), psi, chi, a, b)
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "rainbow_curves.txt"), "w") as f:
        f.write("# Made by tools/make_rainbow_curves.py: a plain double-precision Mie sum (Bohren and\n")
        f.write("# Huffman's form), radius %g um, wavelength %g um, index %.8g + 0i, x = %.10f, %d terms.\n"
                % (RADIUS_UM, LAMBDA_UM, INDEX, x, nstop))
        f.write("# The curves about the secondary and the primary bow, at the angles k * %g degrees.\n" % STEP)
        f.write("# Per line: angle (degrees), |S1|^2 (perpendicular), (|S1|^2 + |S2|^2) / 2 (unpolarised).\n")
        for first, last in RANGES:
            for k in range(first, last + 1):
                s1, s2 = amplitudes(nstop, a, b, k * STEP * PI / 180)
                p, q = abs(s1) ** 2, abs(s2) ** 2
                f.write("%.2f %.17g %.17g\n" % (k * STEP, p, (p + q) / 2))


if __name__ == "__main__":
    main()
