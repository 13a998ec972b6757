#!/usr/bin/env python3
"""Reference values for the Mie and Debye series tests, computed with mpmath at high precision.

Usage: python3 tools/mie_reference.py [OUTDIR]   (default tests/fixtures/mie)

Independent of our own recurrences: the Riccati-Bessel functions are taken by
Miller's downward recurrence for j_n (started far above the last order and normalised to
j_0 = sin z / z) and the stable upward recurrence for y_n, all at 50 significant digits; the
script checks them against mpmath's own Bessel functions at a few orders before it writes
anything. The Mie coefficients come from the usual psi / xi form, the Debye terms from the
reflection and transmission coefficients of the sphere surface; the script checks that the
Debye terms of every partial wave sum to the Mie coefficient.

Angles: our grid, theta_J = (J - 1) * 1.570796326794895 / (NANG - 1) formed in
double precision; index JJ = 2 NANG - J has cos = -cos theta_J.
Absorbing spheres have a positive imaginary index.
"""
import os
import sys
import time

import mpmath as mp

mp.mp.dps = 50
HALF_PI = 1.570796326794895


def riccati(z, nmax):
    """psi_n(z) = z j_n(z) and z y_n(z) for n = 0..nmax (lists of mpc)."""
    z = mp.mpc(z)
    # Started far enough above both nmax and |z| that the unwanted solution has died out
    # (its share falls like exp(-(2/3) (2 d)^(3/2) / sqrt|z|) over d orders above |z|).
    start = int(max(nmax, float(abs(z)))) + 60 + int(40 * float(abs(z)) ** (1.0 / 3.0))
    jn1 = mp.mpc(0)
    jn = mp.mpc("1e-40")
    js = [None] * (nmax + 1)
    for n in range(start, 0, -1):
        jprev = (2 * n + 1) / z * jn - jn1
        jn1, jn = jn, jprev
        if n - 1 <= nmax:
            js[n - 1] = jn
    scale = (mp.sin(z) / z) / js[0]
    js = [v * scale for v in js]
    ys = [-mp.cos(z) / z, -mp.cos(z) / z**2 - mp.sin(z) / z]
    for n in range(2, nmax + 1):
        ys.append((2 * n - 1) / z * ys[n - 1] - ys[n - 2])
    return [z * v for v in js], [z * v for v in ys[: nmax + 1]]


def check_against_mpmath(z, psi, zy):
    # mpmath's series for J_(n+1/2) gives up at large orders of very large arguments; there
    # the low orders are checked, the recurrences being the same as at smaller sizes.
    orders = {0, 1, 5} if abs(z) > 3000 else {0, 1, len(psi) // 2, len(psi) - 1}
    for n in sorted(orders):
        want = mp.sqrt(mp.pi * z / 2) * mp.besselj(n + mp.mpf(1) / 2, z)
        assert abs(psi[n] - want) <= mp.mpf("1e-30") * max(abs(want), 1e-300), (z, n)
        if mp.im(z) == 0:
            wy = mp.sqrt(mp.pi * z / 2) * mp.bessely(n + mp.mpf(1) / 2, z)
            assert abs(zy[n] - wy) <= mp.mpf("1e-30") * abs(wy), (z, n)


def deriv(f, z):
    """d/dz of a Riccati function from its values: f_n' = f_(n-1) - n f_n / z (n >= 1)."""
    return [None] + [f[n - 1] - n * f[n] / z for n in range(1, len(f))]


def nterms(x):
    return int(x + 10 * x ** (1.0 / 3.0) + 30)


def coefficients(x, m, nmax):
    x = mp.mpf(x)
    m = mp.mpc(m)
    mx = m * x
    psi, xy = riccati(x, nmax)
    psim, mxy = riccati(mx, nmax)
    check_against_mpmath(x, psi, xy)
    check_against_mpmath(mx, psim, mxy)
    z1 = [p + 1j * q for p, q in zip(psi, xy)]          # x (j + i y)
    z2 = [p - 1j * q for p, q in zip(psi, xy)]          # x (j - i y)
    w1 = [p + 1j * q for p, q in zip(psim, mxy)]
    w2 = [p - 1j * q for p, q in zip(psim, mxy)]
    dpsi, dpsim = deriv(psi, x), deriv(psim, mx)
    dz1, dz2, dw1, dw2 = deriv(z1, x), deriv(z2, x), deriv(w1, mx), deriv(w2, mx)
    a, b, debye = [None], [None], [None]
    for n in range(1, nmax + 1):
        an = (m * psim[n] * dpsi[n] - psi[n] * dpsim[n]) / (m * psim[n] * dz1[n] - z1[n] * dpsim[n])
        bn = (psim[n] * dpsi[n] - m * psi[n] * dpsim[n]) / (psim[n] * dz1[n] - m * z1[n] * dpsim[n])
        a.append(an)
        b.append(bn)
        sets = []
        for k in (1 / m, m):          # e set (a_n), m set (b_n)
            D = dz1[n] * w2[n] - k * z1[n] * dw2[n]
            r11 = -(dz1[n] * w1[n] - k * z1[n] * dw1[n]) / D
            r22 = -(dz2[n] * w2[n] - k * z2[n] * dw2[n]) / D
            t21 = 2j / D
            t12 = 2j * k / D if k is m else 2j / m / D
            sets.append((r11, r22, t21, t12))
        for c, (r11, r22, t21, t12) in zip((an, bn), sets):
            if abs(1 - r11) < mp.mpf("1e-20"):   # far beyond the edge: the check would lose its digits
                continue
            total = (1 - r22 - t21 * t12 / (1 - r11)) / 2
            assert abs(total - c) <= mp.mpf("1e-25") * max(abs(c), mp.mpf("1e-200")) + mp.mpf("1e-40"), (x, m, n)
        debye.append(sets)
    return a, b, debye


def debye_terms(debye, n, p):
    """(a_n^(p), b_n^(p))."""
    out = []
    for r11, r22, t21, t12 in debye[n]:
        out.append((1 - r22) / 2 if p == 0 else -t21 * t12 * r11 ** (p - 1) / 2)
    return out


def amplitudes(a, b, mu):
    pi0, pi1 = mp.mpf(0), mp.mpf(1)
    s1 = s2 = mp.mpc(0)
    for n in range(1, len(a)):
        pin = pi1
        tau = n * mu * pin - (n + 1) * pi0
        f = mp.mpf(2 * n + 1) / (n * (n + 1))
        s1 += f * (a[n] * pin + b[n] * tau)
        s2 += f * (a[n] * tau + b[n] * pin)
        pi1 = ((2 * n + 1) * mu * pin - (n + 1) * pi0) / n
        pi0 = pin
    return s1, s2


def efficiencies(x, a, b):
    x = mp.mpf(x)
    n_ = len(a) - 1
    qsca = sum((2 * n + 1) * (abs(a[n]) ** 2 + abs(b[n]) ** 2) for n in range(1, n_ + 1)) * 2 / x**2
    gs = 0
    for n in range(1, n_ + 1):
        gs += mp.mpf(2 * n + 1) / (n * (n + 1)) * mp.re(a[n] * mp.conj(b[n]))
        if n < n_:
            gs += mp.mpf(n * (n + 2)) / (n + 1) * mp.re(a[n] * mp.conj(a[n + 1]) + b[n] * mp.conj(b[n + 1]))
    g = gs * 4 / (x**2 * qsca)
    s1f, _ = amplitudes(a, b, mp.mpf(1))
    s1b, _ = amplitudes(a, b, mp.mpf(-1))
    qext = 4 / x**2 * mp.re(s1f)
    qback = abs(s1b) ** 2 / (mp.pi * x**2)
    return qext, qsca, qback, g


def mu_of(j, nang):
    theta = (j - 1) * (HALF_PI / (nang - 1)) if j <= nang else (2 * nang - j - 1) * (HALF_PI / (nang - 1))
    mu = mp.cos(mp.mpf(theta))
    deg = float(theta) * 180 / 3.14159265358979
    if j > nang:
        return -mu, 180 - deg
    return mu, deg


def fmt(v):
    return mp.nstr(v, 20, min_fixed=-1, max_fixed=-1) if v != 0 else "0"


def write_case(out, name, x, m, nang, indices, header, a, b, eff):
    with open(os.path.join(out, name), "w") as f:
        f.write("# " + header + "\n")
        f.write("# made by tools/mie_reference.py (mpmath, 50 digits)\n")
        f.write("case %s %s %s %d\n" % (repr(x), fmt(mp.re(m)), fmt(mp.im(m)), nang))
        if eff is not None:
            f.write("q %s %s %s %s\n" % tuple(fmt(v) for v in eff))
        for j in indices:
            mu, deg = mu_of(j, nang)
            s1, s2 = amplitudes(a, b, mu)
            f.write("%d %s %s %s %s %s\n" % (j, repr(deg), fmt(mp.re(s1)), fmt(mp.im(s1)), fmt(mp.re(s2)), fmt(mp.im(s2))))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "mie")
    os.makedirs(out, exist_ok=True)
    indices_small = list(range(1, 2 * 19))
    indices_large = [1, 2, 3, 11, 101, 301, 451, 600, 901, 1201, 1351, 1501, 1701, 1791, 1799, 1800, 1801]
    for x in (0.1, 10.0, 1000.0):
        for tag, m in (("1.33", mp.mpc(1.33, 0)), ("1.5+0.1i", mp.mpc(1.5, 0.1)), ("0.75", mp.mpc(0.75, 0))):
            t = time.time()
            a, b, _ = coefficients(x, m, nterms(x))
            eff = efficiencies(x, a, b)
            nang, idx = (19, indices_small) if x < 100 else (901, indices_large)
            write_case(out, "mie_x%g_m%s.txt" % (x, tag), x, m, nang, idx,
                       "Mie amplitudes S1, S2 (J theta_deg ReS1 ImS1 ReS2 ImS2); q = Qext Qsca Qback g", a, b, eff)
            print("x=%g m=%s %.1fs" % (x, tag, time.time() - t), flush=True)
    # Large clear drops: forward and backward amplitudes only (the glory).
    for x in (2000.0, 10000.0):
        m = mp.mpc(1.33, 0)
        t = time.time()
        a, b, _ = coefficients(x, m, nterms(x))
        eff = efficiencies(x, a, b)
        write_case(out, "mie_x%g_m1.33.txt" % x, x, m, 2, [1, 3], "Mie amplitudes at 0 and 180 degrees; q = Qext Qsca Qback g", a, b, eff)
        print("x=%g %.1fs" % (x, time.time() - t), flush=True)
    # Debye terms of single ray orders.
    for x, m, tag in ((10.0, mp.mpc(1.33, 0), "1.33"), (10.0, mp.mpc(1.5, 0.1), "1.5+0.1i"), (100.0, mp.mpc(1.33, 0), "1.33")):
        _, _, debye = coefficients(x, m, nterms(x))
        for p in (0, 1, 2):
            a = [None] + [debye_terms(debye, n, p)[0] for n in range(1, len(debye))]
            b = [None] + [debye_terms(debye, n, p)[1] for n in range(1, len(debye))]
            write_case(out, "debye_x%g_m%s_p%d.txt" % (x, tag, p), x, m, 19, indices_small,
                       "Debye series, ray order p = %d alone: S1, S2 (J theta_deg ReS1 ImS1 ReS2 ImS2)" % p, a, b, None)
        print("debye x=%g m=%s" % (x, tag), flush=True)
    # Reflection coefficients of a large sphere with m < 1 at orders where j_n(m x) and y_n(m x)
    # leave the double range.
    x, m = 6000.0, mp.mpc(0.75, 0)
    _, _, debye = coefficients(x, m, 6074)
    with open(os.path.join(out, "debye_x6000_m0.75_surface.txt"), "w") as f:
        f.write("# Surface reflection coefficients R22 (e set, m set) of a sphere x = 6000, m = 0.75\n")
        f.write("# made by tools/mie_reference.py (mpmath, 50 digits)\n")
        f.write("# n Re(R22e) Im(R22e) Re(R22m) Im(R22m)\n")
        for n in (4000, 5000, 5600, 5900, 6000, 6074):
            e, mm = debye[n][0][1], debye[n][1][1]
            f.write("%d %s %s %s %s\n" % (n, fmt(mp.re(e)), fmt(mp.im(e)), fmt(mp.re(mm)), fmt(mp.im(mm))))
    print("surface x=6000", flush=True)


if __name__ == "__main__":
    main()
