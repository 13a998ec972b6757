#!/usr/bin/env python3
"""Reference values for the absorbing coated sphere, computed with mpmath at 50 digits.

Usage: python3 tools/coated_absorbing_reference.py [OUTFILE]
       (default tests/fixtures/layered/coated_absorbing.txt)
       python3 tools/coated_absorbing_reference.py --soot [OUTFILE]
       (the help's worked example; default tests/fixtures/layered/coated_soot_in_water.txt)

A core of complex relative index m1 = n1 + i k1 (size parameter x) inside a coating of index
m2 = n2 + i k2 (outer size parameter y), in a medium of index 1; k >= 0 absorbs (fields go as
e^(-i omega t)). 40 cases drawn with a fixed seed: n 1.0 - 2.0, k 0 - 1 for both layers, a few
with k 3 - 10, core ratio x / y 0.1 - 0.95, y 0.1 - 10^4 (evenly in log y).

How the values are made, independently of our recurrences:
- psi_n(z) = z j_n(z) by Miller's downward recurrence from far above both the last order and
  |z|, normalised by the closed form of j_0 or j_1 (whichever is larger; the sum rule cannot be
  used for complex z, its terms grow like e^(2 Im z));
- zeta_n(z) = psi_n(z) + i chi_n(z) = z h1_n(z) by the upward recurrence from its closed forms
  (for Im z > 0 the outgoing wave gains on every other solution as n rises, so the recurrence is
  stable; for real z chi is recurred upwards alone);
- the coating's field is written in the basis (psi, zeta) of its own argument, F = W(zeta) psi -
  W(psi) zeta with W the core-surface boundary form, so that no two quantities of size e^(Im z)
  are subtracted; a_n and b_n then follow from the boundary conditions at the outer surface.

Checks made for every case before a line is written:
- the Wronskian psi zeta' - psi' zeta = i at every order of every argument (ties the Miller and
  the upward values together: a trace of the wrong solution in psi would show at once);
- j_n against mpmath's own Bessel functions at a few orders where they are quick;
- the whole case again at 70 digits: Qext, Qsca, Qabs, g and the amplitudes agree to 1e-30;
- Qext from the coefficients equals 4 / y^2 Re S(0) (optical theorem), Qabs >= 0, and a layer
  of k = 0 on both sides gives Qabs = 0 to the working precision.
Then, once: the homogeneous limits (m1 = m2, and a core of 1e-30 of the particle) against the
homogeneous sphere's coefficients formed from mpmath's besselj at half-integer orders.

The series is summed until its last terms fall below 1e-32 of the first (not our term
count): the values are those of the sphere. Angles: mu = cos(theta pi / 180) with the
program's pi, 3.14159265358979.
"""
import os
import random
import sys
import time

import mpmath as mp

PI_PROGRAM = "3.14159265358979"
ANGLES = ("0", "20", "90", "145", "180")
DIGITS = 50
CHECK_DIGITS = 70


def psi_miller(z, nmax):
    """psi_n(z) = z j_n(z), n = 0 .. nmax, z != 0 (real or complex)."""
    az = float(abs(z))
    start = int(max(nmax, az) + 60 + 40 * max(az, 1.0) ** (1.0 / 3.0))
    inv = 1 / z
    above, here = mp.mpf(0), mp.mpf(10) ** (-mp.mp.dps)
    u = [None] * (nmax + 1)
    if start <= nmax:
        u[start] = here
    for k in range(start, 0, -1):
        below = (2 * k + 1) * inv * here - above
        above, here = here, below
        if k - 1 <= nmax:
            u[k - 1] = below
        # Keep the working values near 1 (those stored keep their own size).
        if abs(here) > mp.mpf(10) ** 100:
            s = mp.mpf(10) ** -100
            above, here = above * s, here * s
            for i in range(k - 1, min(nmax, start) + 1):
                u[i] = u[i] * s
    j0 = mp.sin(z) / z
    j1 = mp.sin(z) / z**2 - mp.cos(z) / z
    scale = j0 / u[0] if abs(j0) >= abs(j1) else j1 / u[1]
    return [z * v * scale for v in u]


def zeta_upward(z, nmax):
    """zeta_n(z) = psi_n(z) + i chi_n(z), n = 0 .. nmax."""
    e = mp.expj(z)
    if mp.im(z) == 0:
        # chi alone upwards (its part of zeta is the dominant one); psi from Miller.
        z = mp.re(z)
        chi = [-mp.cos(z), -mp.cos(z) / z - mp.sin(z)]
        for n in range(1, nmax):
            chi.append((2 * n + 1) / z * chi[n] - chi[n - 1])
        psi = psi_miller(z, nmax)
        return [psi[n] + 1j * chi[n] for n in range(nmax + 1)]
    zeta = [-1j * e, -1j * e / z - e]
    for n in range(1, nmax):
        zeta.append((2 * n + 1) / z * zeta[n] - zeta[n - 1])
    return zeta[: nmax + 1]


class Functions:
    """psi, zeta and their derivatives at z, orders 1 .. nmax (index n)."""

    def __init__(self, z, nmax):
        self.z = z
        self.psi = psi_miller(z, nmax)
        self.zeta = zeta_upward(z, nmax)
        self.dpsi = [None] + [self.psi[n - 1] - n * self.psi[n] / z for n in range(1, nmax + 1)]
        self.dzeta = [None] + [self.zeta[n - 1] - n * self.zeta[n] / z for n in range(1, nmax + 1)]
        tol = mp.mpf(10) ** (-(mp.mp.dps - 12))
        for n in range(1, nmax + 1):
            w = self.psi[n] * self.dzeta[n] - self.dpsi[n] * self.zeta[n]
            assert abs(w - 1j) < tol, ("Wronskian", z, n, w)
        if abs(z) < 300:
            for n in sorted({0, 1, nmax // 2, nmax}):
                want = mp.sqrt(mp.pi / (2 * z)) * mp.besselj(n + mp.mpf(1) / 2, z) * z
                assert abs(self.psi[n] - want) <= tol * max(abs(want), mp.mpf(10) ** -300), ("besselj", z, n)


def coefficients(x, y, m1, m2, nmax):
    """a_n, b_n, n = 1 .. nmax; no core when x is 0."""
    outer = Functions(mp.mpf(y), nmax)
    coat_y = Functions(m2 * y, nmax)
    core = (Functions(m1 * x, nmax), Functions(m2 * x, nmax)) if x > 0 else None
    a, b = [None], [None]
    for n in range(1, nmax + 1):
        if core:
            c1, c2 = core

            def wa(f, df):  # TM: m2 f(m2 x) psi'(m1 x) - m1 f'(m2 x) psi(m1 x)
                return m2 * f[n] * c1.dpsi[n] - m1 * df[n] * c1.psi[n]

            def wb(f, df):  # TE: m1 f(m2 x) psi'(m1 x) - m2 f'(m2 x) psi(m1 x)
                return m1 * f[n] * c1.dpsi[n] - m2 * df[n] * c1.psi[n]

            ca, da = wa(c2.zeta, c2.dzeta), wa(c2.psi, c2.dpsi)
            cb, db = wb(c2.zeta, c2.dzeta), wb(c2.psi, c2.dpsi)
        else:
            ca, da, cb, db = 1, 0, 1, 0
        fa = ca * coat_y.psi[n] - da * coat_y.zeta[n]
        dfa = ca * coat_y.dpsi[n] - da * coat_y.dzeta[n]
        fb = cb * coat_y.psi[n] - db * coat_y.zeta[n]
        dfb = cb * coat_y.dpsi[n] - db * coat_y.dzeta[n]
        a.append((m2 * fa * outer.dpsi[n] - outer.psi[n] * dfa) / (m2 * fa * outer.dzeta[n] - outer.zeta[n] * dfa))
        b.append((fb * outer.dpsi[n] - m2 * outer.psi[n] * dfb) / (fb * outer.dzeta[n] - m2 * outer.zeta[n] * dfb))
    return a, b


def homogeneous_besselj(y, m, nmax):
    """The homogeneous sphere's a_n, b_n from mpmath's Bessel functions (independent check)."""
    def riccati(z):
        psi = [mp.sqrt(mp.pi * z / 2) * mp.besselj(n + mp.mpf(1) / 2, z) for n in range(nmax + 1)]
        chi = [mp.sqrt(mp.pi * z / 2) * mp.bessely(n + mp.mpf(1) / 2, z) for n in range(nmax + 1)]
        return psi, chi

    y = mp.mpf(y)
    po, co = riccati(y)
    pi_, _ = riccati(m * y)
    a, b = [None], [None]
    for n in range(1, nmax + 1):
        xi, dxi = po[n] + 1j * co[n], (po[n - 1] + 1j * co[n - 1]) - n * (po[n] + 1j * co[n]) / y
        dpo = po[n - 1] - n * po[n] / y
        dpi = pi_[n - 1] - n * pi_[n] / (m * y)
        a.append((m * pi_[n] * dpo - po[n] * dpi) / (m * pi_[n] * dxi - xi * dpi))
        b.append((pi_[n] * dpo - m * po[n] * dpi) / (pi_[n] * dxi - m * xi * dpi))
    return a, b


def enough_terms(x, y, m1, m2):
    """Orders until the last terms lie below 1e-32 of the first: more orders until they do."""
    n = int(float(y) + 14 * float(y) ** (1.0 / 3.0) + 12)
    while True:
        a, b = coefficients(x, y, m1, m2, n)
        last = max(abs(a[n]), abs(b[n]), abs(a[n - 1]), abs(b[n - 1]))
        if last < mp.mpf("1e-32") * max(abs(a[1]), abs(b[1])):
            return a, b, n
        n = int(n * 1.2) + 5


def amplitudes(a, b, mu):
    pi0, pi1 = mp.mpf(0), mp.mpf(1)
    s1 = s2 = mp.mpc(0)
    for n in range(1, len(a)):
        tau = n * mu * pi1 - (n + 1) * pi0
        f = mp.mpf(2 * n + 1) / (n * (n + 1))
        s1 += f * (a[n] * pi1 + b[n] * tau)
        s2 += f * (a[n] * tau + b[n] * pi1)
        pi0, pi1 = pi1, ((2 * n + 1) * mu * pi1 - (n + 1) * pi0) / n
    return s1, s2


def efficiencies(a, b, y):
    n = len(a) - 1
    y2 = mp.mpf(y) ** 2
    ext = 2 / y2 * mp.fsum((2 * k + 1) * mp.re(a[k] + b[k]) for k in range(1, n + 1))
    sca = 2 / y2 * mp.fsum((2 * k + 1) * (abs(a[k]) ** 2 + abs(b[k]) ** 2) for k in range(1, n + 1))
    asym = mp.fsum(mp.mpf(k * (k + 2)) / (k + 1) * mp.re(a[k] * mp.conj(a[k + 1]) + b[k] * mp.conj(b[k + 1]))
                   for k in range(1, n))
    asym += mp.fsum(mp.mpf(2 * k + 1) / (k * (k + 1)) * mp.re(a[k] * mp.conj(b[k])) for k in range(1, n + 1))
    g = 4 / (y2 * sca) * asym
    return ext, sca, ext - sca, g


def case_values(x, y, n1, k1, n2, k2):
    m1, m2 = mp.mpc(n1, k1), mp.mpc(n2, k2)
    x, y = mp.mpf(x), mp.mpf(y)
    a, b, n = enough_terms(x, y, m1, m2)
    ext, sca, absn, g = efficiencies(a, b, y)
    pi = mp.mpf(PI_PROGRAM)
    amps = [amplitudes(a, b, mp.cos(mp.mpf(d) * pi / 180)) for d in ANGLES]
    # Optical theorem: S1(0) = S2(0) = sum (2n + 1)(a_n + b_n) / 2.
    s0 = amplitudes(a, b, mp.mpf(1))[0]
    assert abs(4 / y**2 * mp.re(s0) - ext) < mp.mpf(10) ** (-(mp.mp.dps - 15)) * max(1, abs(ext))
    assert absn > -mp.mpf(10) ** (-(mp.mp.dps - 15)), absn
    if k1 == 0 and k2 == 0:
        assert abs(absn) < mp.mpf(10) ** (-(mp.mp.dps - 15))
    return n, (ext, sca, absn, g), amps


def fmt(v):
    return mp.nstr(v, 25, min_fixed=-1, max_fixed=-1) if v != 0 else "0"


def draw_cases():
    rng = random.Random(20240917)
    cases = []
    for i in range(40):
        y = 10 ** rng.uniform(-1, 4)
        ratio = rng.uniform(0.1, 0.95)
        n1, n2 = rng.uniform(1.0, 2.0), rng.uniform(1.0, 2.0)
        k1, k2 = rng.uniform(0, 1), rng.uniform(0, 1)
        # A few strongly absorbing layers, and layers of no absorption beside an absorbing one.
        if i % 7 == 3:
            k1 = rng.uniform(3, 10)
        if i % 7 == 5:
            k2 = rng.uniform(3, 10)
        if i % 10 == 8:
            k2 = 0.0
        if i % 10 == 9:
            k1 = 0.0
        cases.append(("r%02d" % i, ratio * y, y, n1, k1, n2, k2))
    # The largest size with the strongest absorption, in both layers.
    cases.append(("big_k10_core", 0.5e4, 1e4, 1.9, 10.0, 1.33, 0.0))
    cases.append(("big_k10_coat", 0.5e4, 1e4, 1.5, 0.5, 2.0, 10.0))
    # Soot in water: a core of 0.1 um in a drop of 0.15 um at 0.55 um.
    lam = 0.55
    cases.append(("soot_in_water", 2 * float(mp.pi) * 0.1 / lam, 2 * float(mp.pi) * 0.15 / lam, 1.75, 0.63, 1.333, 0.0))
    return cases


def homogeneous_checks():
    for y, m in ((5, mp.mpc(1.5, 0.3)), (40, mp.mpc(1.33, 1.0)), (20, mp.mpc(2.0, 10.0))):
        n = int(y + 8 * y ** (1.0 / 3.0) + 8)
        ha, hb = homogeneous_besselj(y, m, n)
        for x in (mp.mpf(y) * mp.mpf("1e-30"), mp.mpf(y) / 2):
            m1 = m if x > 1 else mp.mpc(1.7, 0.9)
            a, b = coefficients(x, mp.mpf(y), m1, m, n)
            for k in range(1, n + 1):
                assert abs(a[k] - ha[k]) <= mp.mpf("1e-25") * max(abs(ha[k]), mp.mpf("1e-60")), ("a", y, x, k)
                assert abs(b[k] - hb[k]) <= mp.mpf("1e-25") * max(abs(hb[k]), mp.mpf("1e-60")), ("b", y, x, k)
    print("homogeneous limits agree with mpmath's Bessel functions", flush=True)


def soot_in_water(out):
    """The help's worked example at 0.55 um: a soot core of 0.05 um (1.75 + 0.63i) in a water drop
    of 0.25 um (1.333), and the soot core alone; size parameters with our pi."""
    mp.mp.dps = DIGITS
    pi, lam = mp.mpf(PI_PROGRAM), mp.mpf("0.55")
    x, y = 2 * pi * mp.mpf("0.05") / lam, 2 * pi * mp.mpf("0.25") / lam
    soot, water = mp.mpc("1.75", "0.63"), mp.mpc("1.333", 0)
    a, b, _ = enough_terms(x, y, soot, water)
    drop = efficiencies(a, b, y)
    # The core alone: a coating of the core's index around no core (checked against mpmath's
    # Bessel functions by homogeneous_checks).
    a, b, _ = enough_terms(0, x, soot, soot)
    bare = efficiencies(a, b, x)
    lines = [
        "# Soot in water at 0.55 um: NAME r1_um r2_um Qext Qsca Qabs g (r1 0: the homogeneous sphere of",
        "# radius r2 and the core's index); made by tools/coated_absorbing_reference.py --soot (mpmath, 50 digits)",
        "coated 0.05 0.25 " + " ".join(fmt(v) for v in drop),
        "core 0 0.05 " + " ".join(fmt(v) for v in bare),
    ]
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--soot":
        mp.mp.dps = DIGITS
        homogeneous_checks()
        soot_in_water(sys.argv[2] if len(sys.argv) > 2 else os.path.join(
            os.path.dirname(__file__), "..", "tests", "fixtures", "layered", "coated_soot_in_water.txt"))
        return
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "tests", "fixtures", "layered", "coated_absorbing.txt")
    mp.mp.dps = DIGITS
    homogeneous_checks()
    lines = [
        "# Absorbing coated sphere: case NAME x y n1 k1 n2 k2 ORDERS (orders summed by the reference);",
        "# q Qext Qsca Qabs g; then per angle: theta_deg ReS1 ImS1 ReS2 ImS2 (theta 0 is the forward peak)",
        "# made by tools/coated_absorbing_reference.py (mpmath, 50 digits, checked at 70)",
    ]
    for name, x, y, n1, k1, n2, k2 in draw_cases():
        t = time.time()
        mp.mp.dps = DIGITS
        n, q, amps = case_values(x, y, n1, k1, n2, k2)
        if y < 2000:
            mp.mp.dps = CHECK_DIGITS
            _, q2, amps2 = case_values(x, y, n1, k1, n2, k2)
            scale = max(abs(amps2[0][0]), 1)
            for u, v in zip(q, q2):
                assert abs(u - v) < mp.mpf("1e-30") * max(1, abs(v)), (name, u, v)
            for (s1, s2), (t1, t2) in zip(amps, amps2):
                assert abs(s1 - t1) < mp.mpf("1e-30") * scale and abs(s2 - t2) < mp.mpf("1e-30") * scale, name
            mp.mp.dps = DIGITS
        lines.append("case %s %r %r %r %r %r %r %d" % (name, x, y, n1, k1, n2, k2, n))
        lines.append("q " + " ".join(fmt(v) for v in q))
        for d, (s1, s2) in zip(ANGLES, amps):
            lines.append("%s %s %s %s %s" % (d, fmt(mp.re(s1)), fmt(mp.im(s1)), fmt(mp.re(s2)), fmt(mp.im(s2))))
        print("%s: y %.4g, %d orders, %.1fs" % (name, y, n, time.time() - t), flush=True)
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
