#!/usr/bin/env python3
"""Reference values for the coated-sphere tests, computed with mpmath at high precision.

Usage: python3 tools/coated_reference.py [OUTDIR]   (default tests/fixtures/layered)
       python3 tools/coated_reference.py --typed [OUTDIR]   (coated_typed.txt alone: spheres as
       typed in the window, in a medium)

A sphere of relative index m1 (the core, size parameter x) inside a coating of relative index
m2 (outer size parameter y), in a medium of index 1. Independent of our recurrences
and forms: the Riccati-Bessel functions come from Miller's downward recurrence for j_n (started
far above the last order and |z|, normalised by the sum rule) and the stable upward recurrence
for y_n, all at 40 significant digits, checked against mpmath's own Bessel functions; the
coefficients a_n, b_n come from the boundary conditions of the coated sphere in the textbook
form (the coating's field psi(m2 r) - A chi(m2 r)). The script checks that m1 = m2 gives the
homogeneous sphere's coefficients.

The Debye coefficients of each interface (reflections from outside and inside, transmission
in and out) are formed from the outgoing and incoming Riccati-Hankel functions; before writing,
the script checks for every order that 1 - X - T Pe / (1 - R Pe), Pe = P + K / (1 - Q), is
twice the coated sphere's coefficient.

Term count as Arcolux sums: Int(y + 4.315 y^0.3333 + 1.5). Angles: theta_j = (j - 1) step
degrees, converted with pi = 3.14159265358979 as Arcolux does.
"""
import os
import sys
import time

import mpmath as mp

mp.mp.dps = 40
PI_PROGRAM = mp.mpf("3.14159265358979")


def terms(y):
    return int(mp.floor(mp.mpf(y) + mp.mpf("4.315") * mp.power(mp.mpf(y), mp.mpf("0.3333")) + mp.mpf("1.5")))


def bessel_jy(z, nmax):
    """j_n(z), y_n(z) for n = 0..nmax (z > 0)."""
    z = mp.mpf(z)
    start = int(max(nmax, float(z))) + 60 + int(40 * float(z) ** (1.0 / 3.0))
    above, here = mp.mpf(0), mp.mpf("1e-30")
    js = [None] * (start + 1)
    js[start] = here
    for k in range(start, 0, -1):
        below = (2 * k + 1) / z * here - above
        above, here = here, below
        js[k - 1] = below
    norm = 1 / mp.sqrt(mp.fsum((2 * k + 1) * v * v for k, v in enumerate(js)))
    js = [v * norm for v in js[: nmax + 1]]
    ys = [-mp.cos(z) / z, -mp.cos(z) / z**2 - mp.sin(z) / z]
    for n in range(2, nmax + 1):
        ys.append((2 * n - 1) / z * ys[n - 1] - ys[n - 2])
    ys = ys[: nmax + 1]
    orders = {0, 1, nmax // 2, nmax} if z < 2000 else {0, 1, 5}
    for n in sorted(orders):
        want = mp.sqrt(mp.pi / (2 * z)) * mp.besselj(n + mp.mpf(1) / 2, z)
        assert abs(js[n] - want) <= mp.mpf("1e-28") * abs(want), (z, n)
        wy = mp.sqrt(mp.pi / (2 * z)) * mp.bessely(n + mp.mpf(1) / 2, z)
        assert abs(ys[n] - wy) <= mp.mpf("1e-28") * abs(wy), (z, n)
    return js, ys


class Riccati:
    """psi = z j_n, chi = z y_n (negative where y_n is) and their derivatives, n = 1..nmax."""

    def __init__(self, z, nmax):
        self.z = mp.mpf(z)
        j, y = bessel_jy(z, nmax)
        self.psi = [self.z * v for v in j]
        self.chi = [self.z * v for v in y]
        self.dpsi = [None] + [self.psi[n - 1] - n * self.psi[n] / self.z for n in range(1, nmax + 1)]
        self.dchi = [None] + [self.chi[n - 1] - n * self.chi[n] / self.z for n in range(1, nmax + 1)]


def coated_coefficients(x, y, m1, m2, nmax):
    """a_n, b_n (n = 1..nmax) of the coated sphere; no core when x is 0."""
    x, y, m1, m2 = mp.mpf(x), mp.mpf(y), mp.mpf(m1), mp.mpf(m2)
    outer = Riccati(y, nmax)
    coat_y = Riccati(m2 * y, nmax)
    core = None
    if x > 0:
        core = (Riccati(m1 * x, nmax), Riccati(m2 * x, nmax))
    a, b = [None], [None]
    for n in range(1, nmax + 1):
        A = B = mp.mpf(0)
        if core:
            c1, c2 = core
            A = (m2 * c2.psi[n] * c1.dpsi[n] - m1 * c2.dpsi[n] * c1.psi[n]) / (
                m2 * c2.chi[n] * c1.dpsi[n] - m1 * c2.dchi[n] * c1.psi[n])
            B = (m2 * c1.psi[n] * c2.dpsi[n] - m1 * c2.psi[n] * c1.dpsi[n]) / (
                m2 * c2.dchi[n] * c1.psi[n] - m1 * c1.dpsi[n] * c2.chi[n])
        xi = outer.psi[n] + 1j * outer.chi[n]
        dxi = outer.dpsi[n] + 1j * outer.dchi[n]
        fa = coat_y.psi[n] - A * coat_y.chi[n]
        dfa = coat_y.dpsi[n] - A * coat_y.dchi[n]
        fb = coat_y.psi[n] - B * coat_y.chi[n]
        dfb = coat_y.dpsi[n] - B * coat_y.dchi[n]
        a.append((outer.psi[n] * dfa - m2 * outer.dpsi[n] * fa) / (xi * dfa - m2 * dxi * fa))
        b.append((m2 * outer.psi[n] * dfb - outer.dpsi[n] * fb) / (m2 * xi * dfb - dxi * fb))
    return a, b


def homogeneous(y, m, nmax):
    y, m = mp.mpf(y), mp.mpf(m)
    o, i = Riccati(y, nmax), Riccati(m * y, nmax)
    a, b = [None], [None]
    for n in range(1, nmax + 1):
        xi = o.psi[n] + 1j * o.chi[n]
        dxi = o.dpsi[n] + 1j * o.dchi[n]
        a.append((m * i.psi[n] * o.dpsi[n] - o.psi[n] * i.dpsi[n]) / (m * i.psi[n] * dxi - xi * i.dpsi[n]))
        b.append((i.psi[n] * o.dpsi[n] - m * o.psi[n] * i.dpsi[n]) / (i.psi[n] * dxi - m * xi * i.dpsi[n]))
    return a, b


def interface(inner, outer, m_in, m_out, n, chain):
    """Reflection from outside, from inside and the in-out transmission of one interface, from
    the Riccati-Hankel functions zeta1 = psi + i chi (outgoing) and zeta2 = psi - i chi."""
    def h(r, sign):
        return r.psi[n] + sign * 1j * r.chi[n], r.dpsi[n] + sign * 1j * r.dchi[n]

    # The a chain matches m_out f'(z_in) g(z_out) against m_in f(z_in) g'(z_out) crossed as
    # the TM boundary conditions ask; the b chain has the indices the other way round.
    k_in, k_out = (m_out, m_in) if chain == "a" else (m_in, m_out)

    def W(f, g):
        (fv, fd), (gv, gd) = f, g
        return k_in * fd * gv - k_out * fv * gd

    in1, in2 = h(inner, 1), h(inner, -1)
    out1, out2 = h(outer, 1), h(outer, -1)
    D = W(in2, out1)
    P = -W(in2, out2) / D
    Q = -W(in1, out1) / D
    K = -4 * m_in * m_out / D**2
    return P, Q, K


def debye(x, y, m1, m2, nmax):
    y, m2 = mp.mpf(y), mp.mpf(m2)
    x, m1 = mp.mpf(x), mp.mpf(m1)
    c1, c2 = Riccati(m1 * x, nmax), Riccati(m2 * x, nmax)
    o1, o2 = Riccati(m2 * y, nmax), Riccati(y, nmax)
    out = [None]
    for n in range(1, nmax + 1):
        row = {}
        for chain in ("a", "b"):
            P, Q, K = interface(c1, c2, m1, m2, n, chain)
            X, R, T = interface(o1, o2, m2, mp.mpf(1), n, chain)
            row[chain] = (P, Q, K, X, R, T)
        out.append(row)
    return out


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


def fmt(v):
    return mp.nstr(v, 20, min_fixed=-1, max_fixed=-1) if v != 0 else "0"


ANGLES = ("0", "10", "30", "60", "90", "120", "137.5", "150", "170", "179.9", "180")


def extinction_and_angles(f, y, a, b):
    """The lines "q Qext" and theta ReS1 ImS1 ReS2 ImS2 for each of ANGLES."""
    n = len(a) - 1
    qext = 2 / mp.mpf(y) ** 2 * mp.fsum((2 * k + 1) * mp.re(a[k] + b[k]) for k in range(1, n + 1))
    f.write("q %s\n" % fmt(qext))
    for deg in ANGLES:
        mu = mp.cos(mp.mpf(deg) * PI_PROGRAM / 180)
        s1, s2 = amplitudes(a, b, mu)
        f.write("%s %s %s %s %s\n" % (deg, fmt(mp.re(s1)), fmt(mp.im(s1)), fmt(mp.re(s2)), fmt(mp.im(s2))))


def plain_case(f, name, x, y, m1, m2, variants):
    t = time.time()
    n = terms(y)
    a, b = coated_coefficients(x, y, m1, m2, n)
    if mp.mpf(m1) == mp.mpf(m2):
        ha, hb = homogeneous(y, m2, n)
        for k in range(1, n + 1):
            assert abs(ha[k] - a[k]) <= mp.mpf("1e-25"), (name, k)
            assert abs(hb[k] - b[k]) <= mp.mpf("1e-25"), (name, k)
    f.write("case %s %s %s %s %s %d %s\n" % (name, x, y, m1, m2, n, variants))
    extinction_and_angles(f, y, a, b)
    print("%s: %d terms, %.1fs" % (name, n, time.time() - t), flush=True)
    return a, b


def typed_case(f, name, r1, r2, n1, n2, medium, lam):
    """A coated sphere as typed in the window: radii and vacuum wavelength in um, the layers' and
    the medium's indices. The wave in the medium sees the relative indices n / medium and the
    size parameters 2 pi medium r / lambda (2 pi as Arcolux writes it)."""
    t = time.time()
    k = mp.mpf("6.28318530717958") * mp.mpf(medium) / mp.mpf(lam)
    x, y = k * mp.mpf(r1), k * mp.mpf(r2)
    m1, m2 = mp.mpf(n1) / mp.mpf(medium), mp.mpf(n2) / mp.mpf(medium)
    n = terms(y)
    a, b = coated_coefficients(x, y, m1, m2, n)
    f.write("typed %s %s %s %s %s %s %s %d\n" % (name, r1, r2, n1, n2, medium, lam, n))
    f.write("xy %s %s\n" % (fmt(x), fmt(y)))
    extinction_and_angles(f, y, a, b)
    print("%s: %d terms, %.1fs" % (name, n, time.time() - t), flush=True)


def typed_cases(out):
    with open(os.path.join(out, "coated_typed.txt"), "w") as f:
        f.write("# Coated sphere as typed: typed NAME r1_um r2_um n1 n2 n_medium lambda_um TERMS; xy x y;\n")
        f.write("# q Qext; then theta_deg ReS1 ImS1 ReS2 ImS2. Relative indices n / n_medium, size\n")
        f.write("# parameters 2 pi n_medium r / lambda; made by tools/coated_reference.py --typed (mpmath, 40 digits)\n")
        # Our default sphere in water (the medium's index typed as 1.33).
        typed_case(f, "default_in_water", "7.5", "10", "1.5", "1.3333", "1.33", "0.65")
        # Radii and indices that single precision does not hold, at y = 1.9 and y = 121.
        typed_case(f, "small_typed", "0.13", "0.19", "1.57", "1.41", "1", "0.628318530717958")
        typed_case(f, "large_typed", "8.3", "12.1", "1.57", "1.41", "1", "0.628318530717958")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "layered")
    if out == "--typed":
        out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "layered")
        typed_cases(out)
        return
    os.makedirs(out, exist_ok=True)

    # Whole series. The last column names the recursion variants expected to match: 0 the
    # automatic choice (always), 1 the upward one only where m1 x and m2 x lie above the orders
    # summed, 2 the downward one (always).
    two_pi_over_lambda = mp.mpf("6.28318530717958") / mp.mpf("0.65")
    with open(os.path.join(out, "coated_whole.txt"), "w") as f:
        f.write("# Coated sphere, whole series: case NAME x y m1 m2 TERMS VARIANTS; q Qext;\n")
        f.write("# then theta_deg ReS1 ImS1 ReS2 ImS2\n")
        f.write("# made by tools/coated_reference.py (mpmath, 40 digits)\n")
        plain_case(f, "small_equal", "0.5", "1", "1.33", "1.33", "012")
        plain_case(f, "small", "0.5", "1", "1.5", "1.2", "012")
        plain_case(f, "middle", "3", "5", "1.5", "1.3333", "012")
        # Our default sphere, 7.5 and 10 um at 0.65 um.
        plain_case(f, "default", mp.nstr(7.5 * two_pi_over_lambda, 17), mp.nstr(10 * two_pi_over_lambda, 17), "1.5",
                   "1.3333", "012")
        # A thin, dense core: the downward tables must start above m1 x.
        plain_case(f, "thin_dense_core", mp.nstr(4.9 * two_pi_over_lambda, 17), mp.nstr(10 * two_pi_over_lambda, 17),
                   "3", "1.3333", "02")
        # A core of 1e-4 um in a 10 um sphere.
        plain_case(f, "tiny_core", mp.nstr(mp.mpf("1e-4") * two_pi_over_lambda, 17),
                   mp.nstr(10 * two_pi_over_lambda, 17), "1.5", "1.3333", "02")
        plain_case(f, "large_thick_core", "800", "1000", "1.33", "1.5", "012")
        plain_case(f, "large_thin_core", "300", "1000", "1.5", "1.33", "02")
        # Cores whose m1 x and m2 x lie below the orders summed, where the upward recursion of
        # the core's functions loses every digit: an empty core (m1 = 1) of 40 in 50, 80 in
        # 100 and 90 in 100 um at the wavelength 2 pi / 10 um.
        plain_case(f, "empty_core_400_500", "400", "500", "1", "1.5", "02")
        plain_case(f, "empty_core_800_1000", "800", "1000", "1", "1.5", "02")
        plain_case(f, "empty_core_900_1000_water", "900", "1000", "1", "1.33", "02")

    # Debye coefficients of every order of one sphere, both chains; the check ties them to the
    # whole series.
    x, y, m1, m2 = "3", "5", "1.5", "1.3333"
    n = terms(y)
    a, b = coated_coefficients(x, y, m1, m2, n)
    rows = debye(x, y, m1, m2, n)
    with open(os.path.join(out, "coated_debye.txt"), "w") as f:
        f.write("# Coated sphere, Debye coefficients: case x y m1 m2 TERMS; then per order n and chain\n")
        f.write("# (a, b): n chain ReP ImP ReQ ImQ ReK ImK ReX ImX ReR ImR ReT ImT\n")
        f.write("# made by tools/coated_reference.py (mpmath, 40 digits)\n")
        f.write("case %s %s %s %s %d\n" % (x, y, m1, m2, n))
        for k in range(1, n + 1):
            for chain, whole in (("a", a[k]), ("b", b[k])):
                P, Q, K, X, R, T = rows[k][chain]
                Pe = P + K / (1 - Q)
                assert abs((1 - X - T * Pe / (1 - R * Pe)) / 2 - whole) <= mp.mpf("1e-25"), (k, chain)
                f.write("%d %s %s\n" % (k, chain, " ".join("%s %s" % (fmt(mp.re(v)), fmt(mp.im(v)))
                                                          for v in (P, Q, K, X, R, T))))
    print("debye: %d orders" % n)


if __name__ == "__main__":
    main()
