#!/usr/bin/env python3
"""Reference values for the inhomogeneous-sphere tests, computed with mpmath at high precision.

Usage: python3 tools/inhomogeneous_reference.py [OUTDIR]   (default tests/fixtures/layered)

A sphere of radius a cut into N layers of equal thickness, layer j (1 = centre) of the real
index of the profile at its middle relative radius (j - 1/2)/N, in a medium of index 1, at the
vacuum wavelength lambda. Independent of our logarithmic derivatives, layer ratios and
pairwise reduction: the field inside layer j is psi_n(m_j k r) + A_j chi_n(m_j k r), started with
A_1 = 0 at the centre and carried outwards interface by interface with the boundary conditions
(a chain: m_out f'(z_in) g(z_out) = m_in f(z_in) g'(z_out); b chain with the indices the other
way round), from Riccati-Bessel functions at 40 digits (tools/coated_reference.py, checked there
against mpmath's own Bessel functions). The outside field psi - a xi, xi = psi + i chi, gives
a_n and b_n. The script checks that one index everywhere gives the homogeneous sphere.

Profiles with the dialog's first values: "linear" (1.5 inside 0.4, 1.3333 beyond 0.7, linear
between) and "three" (the points (0.25, 1.7), (0.4166, 1.416), (0.5, 1.416), (0.8333, 1.132)
joined by cosine steps, pi = 3.14159265358979 as Arcolux takes it). k = 6.28318530717958 /
lambda. Orders as "New code" sums them: the larger of nA = x + 4.315 x^0.3333 + 2 (rounded
half to even) and the integer part of the largest argument of any interface. Angles: index j of
a grid of 19 angles up to 90 degrees lies at (j - 1) 1.570796326794895 / 18 radians.
"""
import os
import sys
import time

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from coated_reference import Riccati, amplitudes, fmt, homogeneous  # noqa: E402

mp.mp.dps = 40
PI_PROGRAM = mp.mpf("3.14159265358979")
TWO_PI_PROGRAM = mp.mpf("6.28318530717958")
NANG = 19
STEP = mp.mpf("1.570796326794895") / (NANG - 1)
INDICES = (1, 2, 5, 10, 19, 28, 33, 36, 37)


def linear(r):
    r1, n1, r2, n2 = mp.mpf("0.4"), mp.mpf("1.5"), mp.mpf("0.7"), mp.mpf("1.3333")
    if r < r1:
        return n1
    if r < r2:
        return n1 + (n2 - n1) * (r - r1) / (r2 - r1)
    return n2


def cosine_step(p, q, s, t, r):
    return (p + q) / 2 + (p - q) / 2 * mp.cos(PI_PROGRAM * (r - s) / (t - s))


def three(r):
    R = [mp.mpf(v) for v in ("0.25", "0.4166", "0.5", "0.8333")]
    N = [mp.mpf(v) for v in ("1.7", "1.416", "1.416", "1.132")]
    if r < R[0]:
        return N[0]
    for k in range(1, 4):
        if r < R[k]:
            return cosine_step(N[k - 1], N[k], R[k - 1], R[k], r)
    return N[3]


def constant(value):
    return lambda r: mp.mpf(value)


def length(x, zmax):
    t = x + mp.mpf("4.315") * mp.power(x, mp.mpf("0.3333")) + 2
    nA = int(mp.nint(t))  # halves to even
    return max(nA, int(mp.floor(zmax))) if zmax >= nA else nA


def layered(radius, lam, m, nmax):
    """a_n, b_n (n = 1..nmax) of the layers m[0] (centre) .. m[N-1]."""
    N = len(m)
    k = TWO_PI_PROGRAM / mp.mpf(lam)
    R = [mp.mpf(radius) * j / N for j in range(N + 1)]
    mo = list(m) + [mp.mpf(1)]
    inner = [Riccati(m[j - 1] * k * R[j], nmax) for j in range(1, N + 1)]
    outer = [Riccati(mo[j] * k * R[j], nmax) for j in range(1, N + 1)]
    a, b = [None], [None]
    for n in range(1, nmax + 1):
        for chain, out in (("a", a), ("b", b)):
            A = mp.mpf(0)
            for j in range(1, N + 1):
                f_in, f_out = inner[j - 1], outer[j - 1]
                m_in, m_out = mo[j - 1], mo[j]
                k_in, k_out = (m_out, m_in) if chain == "a" else (m_in, m_out)
                F = f_in.psi[n] + A * f_in.chi[n]
                dF = f_in.dpsi[n] + A * f_in.dchi[n]
                if j < N:
                    A = -(k_in * dF * f_out.psi[n] - k_out * F * f_out.dpsi[n]) / (
                        k_in * dF * f_out.chi[n] - k_out * F * f_out.dchi[n])
                else:
                    xi = f_out.psi[n] + 1j * f_out.chi[n]
                    dxi = f_out.dpsi[n] + 1j * f_out.dchi[n]
                    out.append((k_in * dF * f_out.psi[n] - k_out * F * f_out.dpsi[n]) /
                               (k_in * dF * xi - k_out * F * dxi))
    return a, b


def case(f, name, profile, N, radius, lam):
    t = time.time()
    m = [profile(mp.mpf(2 * j - 1) / (2 * N)) for j in range(1, N + 1)]
    k = TWO_PI_PROGRAM / mp.mpf(lam)
    x = k * mp.mpf(radius)
    mo = list(m) + [mp.mpf(1)]
    zmax = max(max(mo[j - 1], mo[j]) * k * (mp.mpf(radius) * j / N) for j in range(1, N + 1))
    nmax = length(x, zmax)
    a, b = layered(radius, lam, m, nmax)
    f.write("case %s %d %s %s %d\n" % (name, N, radius, lam, nmax))
    f.write("m %s\n" % " ".join(fmt(v) for v in m))
    for n in range(1, nmax + 1):
        f.write("c %d %s %s %s %s\n" % (n, fmt(mp.re(a[n])), fmt(mp.im(a[n])), fmt(mp.re(b[n])), fmt(mp.im(b[n]))))
    for j in INDICES:
        s1, s2 = amplitudes(a, b, mp.cos((j - 1) * STEP))
        f.write("s %d %s %s %s %s\n" % (j, fmt(mp.re(s1)), fmt(mp.im(s1)), fmt(mp.re(s2)), fmt(mp.im(s2))))
    print("%s: %d layers, %d orders, %.1fs" % (name, N, nmax, time.time() - t), flush=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "layered")
    os.makedirs(out, exist_ok=True)

    # One index everywhere is the homogeneous sphere.
    lam = mp.mpf("0.65")
    m = [mp.mpf("1.33")] * 4
    nmax = 20
    a, b = layered(2, lam, m, nmax)
    ha, hb = homogeneous(TWO_PI_PROGRAM / lam * 2, "1.33", nmax)
    for n in range(1, nmax + 1):
        assert abs(a[n] - ha[n]) < mp.mpf("1e-25") and abs(b[n] - hb[n]) < mp.mpf("1e-25"), n

    with open(os.path.join(out, "inhomogeneous.txt"), "w") as f:
        f.write("# Inhomogeneous sphere: case NAME LAYERS RADIUS_UM LAMBDA_UM ORDERS; m the layer indices;\n")
        f.write("# c n Re a_n Im a_n Re b_n Im b_n; s j ReS1 ImS1 ReS2 ImS2 at index j of a grid of 19 angles\n")
        f.write("# made by tools/inhomogeneous_reference.py (mpmath, 40 digits)\n")
        for N in (8, 32):
            case(f, "linear", linear, N, "1", "0.65")
            case(f, "three", three, N, "1", "0.65")
        # The default sphere of the main window: 10 um at 0.65 um.
        case(f, "linear", linear, 8, "10", "0.65")
        case(f, "three", three, 32, "10", "0.65")


if __name__ == "__main__":
    main()
