#!/usr/bin/env python3
"""Writes the reference values of the special-function tests into tests/fixtures/numeric/.

Every value is computed with mpmath at 40 significant digits from its standard definition
(mpmath.airyai, besselj, bessely, besseli, besselk, and j_n(z) = sqrt(pi/(2z)) J_{n+1/2}(z)),
independently of our own algorithms, and written with 17 significant digits.

Run from the repository root:  python3 tools/make_numeric_fixtures.py
"""
import os
import mpmath as mp

mp.mp.dps = 40
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "numeric")


def g(v):
    return "%.17g" % float(v)


def write(name, header, rows):
    path = os.path.join(OUT, name)
    with open(path, "w") as f:
        f.write("# Made by tools/make_numeric_fixtures.py with python3-mpmath %s at %d digits.\n"
                % (mp.__version__, mp.mp.dps))
        for line in header:
            f.write("# " + line + "\n")
        for r in rows:
            f.write(" ".join(g(v) if not isinstance(v, int) else str(v) for v in r) + "\n")


def airy():
    xs = []
    # the five ranges with their boundaries: 0, 1.2, zeta = 5 (|x| = 7.5^(2/3)), x > 0 and x < 0
    zeta5 = mp.mpf(7.5) ** (mp.mpf(2) / 3)
    xs += [0, 1e-8, 0.3, 0.6, 0.9, 1.2, 1.2000000001, 1.5, 2, 2.5, 3, 3.5, float(zeta5),
           float(zeta5) + 1e-9, 4, 5, 6, 8, 10, 15, 20, 30, 50, 80, 100]
    xs += [-1e-8, -0.5, -1, -1.5, -2, -2.5, -3, -3.5, float(-zeta5), float(-zeta5) - 1e-9,
           -4, -5, -6, -7.5, -10, -15, -20, -30, -50, -80, -100, -200]
    # and a dense grid over -60 .. 60 that crosses every range
    xs += [round(-60 + 0.37 * i, 2) for i in range(325)]
    rows = []
    for x in xs:
        xm = mp.mpf(x)
        rows.append((x, mp.airyai(xm), mp.airyai(xm, derivative=1)))
    write("airy.txt", ["x  Ai(x)  Ai'(x)"], rows)


def bessel_jyn():
    rows = []
    cases = [(4, 1e-40), (4, 3e-27), (4, 0.01), (4, 0.5), (4, 1), (10, 3.7), (30, 10), (4, 25.5), (60, 50),
             (4, 100), (200, 150), (4, 299.9), (4, 300), (20, 300.5), (100, 400),
             (4, 1000), (50, 2500.25)]
    for n, x in cases:
        xm = mp.mpf(x)
        for k in range(n + 1):
            rows.append((n, x, k, mp.besselj(k, xm), mp.besselj(k, xm, derivative=1),
                         mp.bessely(k, xm), mp.bessely(k, xm, derivative=1)))
    write("bessel_jyn.txt", ["n  x  k  J_k(x)  J'_k(x)  Y_k(x)  Y'_k(x)  (orders 0..n of one call)"],
          rows)


def bessel_jynu():
    rows = []
    xs = [1e-6, 0.01, 0.1, 0.5, 1, 1.4999, 1.5, 2, 3.3, 5, 8, 11.05, 11.06, 12, 20, 35.5, 60, 100]
    for x in xs:
        xm = mp.mpf(x)
        rows.append((x, 1, mp.besselj(0, xm), mp.besselj(1, xm), mp.bessely(0, xm),
                     mp.bessely(1, xm)))
        rows.append((x, -1, mp.besseli(0, xm), mp.besseli(1, xm), mp.besselk(0, xm),
                     mp.besselk(1, xm)))
    write("bessel_jynu.txt", ["x  kind  f0 f1 g0 g1: J0 J1 Y0 Y1 (kind 1) or I0 I1 K0 K1 (kind -1)"],
          rows)


def spherical_j(n, z):
    return mp.sqrt(mp.pi / (2 * z)) * mp.besselj(n + mp.mpf(1) / 2, z)


def lentz():
    rows = []
    cases = [(1, 0.001, 0), (1, 2.5, 0), (2, 50, 0.5), (10, 4.3, 0.02), (100, 1, 0.01),
             (5, 13.3, 0), (5, 13.3, 1.33), (40, 13.3, 0.133), (150, 133, 0.001),
             (133, 133, 1.33), (20, 133, 13.3), (300, 266, 0.5), (7, 0.75, 0.0),
             (30, 7.5, 7.5), (60, 1330, 0.0133), (1, 0.1, 0.1), (3, -2, 0.5)]
    for n, re, im in cases:
        v = spherical_j(n, mp.mpc(re, im))
        rows.append((n, re, im, v.real, v.imag))
    write("lentz.txt", ["n  Re z  Im z  Re j_n(z)  Im j_n(z)"], rows)


def bessel_i():
    rows = []
    cases = [(4, 1, 1), (3, -2, 0.5), (2, 10, 0), (10, 0.3, -5), (6, 25, 3), (1, 1e-3, 1e-3)]
    for n, re, im in cases:
        z = mp.mpc(re, im)
        for k in range(n + 1):
            v = mp.besseli(k, z)
            rows.append((n, re, im, k, v.real, v.imag))
    write("bessel_i.txt", ["n  Re z  Im z  k  Re I_k(z)  Im I_k(z)  (orders 0..n of one call)"], rows)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    airy()
    bessel_jyn()
    bessel_jynu()
    lentz()
    bessel_i()
