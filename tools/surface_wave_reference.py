#!/usr/bin/env python3
"""Reference values of the surface-wave amplitudes, for tests/fixtures/rays/surface_waves.txt.

Computed with mpmath at 30 digits straight from the formulas of the four formulations (Khare's
with and without its phase correction, Lock's, Nussenzveig's and the exponential fit), one
angle each, and the zeros of Ai with Ai' there from mpmath's own root finder. Two details follow
our own code on purpose: pi is our 15-digit constant 3.14159265358979 (the angle grid
and every phase use it), and Khare's chord phase, 2x and their sum are rounded to single
precision as Arcolux holds them.

Lines:
  zero N |a_N| Ai'(a_N)
  case NAME FORM P QMIN QMAX PATHS PHASECORR X M WAVELENGTH NANG J  S1RE S1IM S2RE S2IM
FORM: khare, lock, nussenzveig, exponential; PATHS: short, long, both. The radius is
a = x lambda / (2 pi) (a drop in a vacuum), the Khare factor 1.

Run: python3 tools/surface_wave_reference.py > tests/fixtures/rays/surface_waves.txt
"""
import struct

from mpmath import mp, mpf, mpc, sqrt, cbrt, exp, cos, sin, asin, airyai, airyaizero, factorial, binomial, fabs, floor

mp.dps = 30
PI = mpf("3.14159265358979")


def single(v):
    return mpf(struct.unpack("f", struct.pack("f", float(v)))[0])


ZEROS = [None] + [(-airyaizero(n), airyai(airyaizero(n), derivative=1)) for n in range(1, 26)]


def e(phase):
    return mpc(cos(phase), sin(phase))


def amplitudes(form, p, qmin, qmax, paths, corr, x, m, lam, nang, j):
    x, m, lam = mpf(x), mpf(m), mpf(lam)
    a = x * lam / (2 * PI)
    theta = (j - 1) * (PI / 2) / (nang - 1)
    root = sqrt(m * m - 1)
    psi = p * (PI - 2 * asin(1 / m))
    if psi > 2 * PI:
        psi -= 2 * PI * floor(psi / (2 * PI))
    cube = cbrt(x / 2)
    if form == "exponential":
        cp = {1: mpf("0.4"), 2: mpf(250)}.get(p, 0)
        u = PI - theta
        amp = mpf("0.00022") * cp * x / sqrt(fabs(sin(theta)))
        near = exp(mpf("0.05") * x * u) * e(2 * PI / 3 - x * u / mpf("1.03")) if paths != "long" else 0
        far = exp(-mpf("0.05") * x * u) * e(2 * PI / 3 + x * u / mpf("1.03")) if paths != "short" else 0
        return (mpf("0.25") * amp * (near * e(5 * PI / 6) + far * e(-5 * PI / 6)), amp * (near + far))
    chosen = {"short": [1], "long": [2], "both": [1, 2]}[paths]
    s1 = s2 = mpc(0)
    for path in chosen:
        big = theta if path == 1 else 2 * PI - theta
        if path == 1 and theta < psi:
            continue
        arc = big - psi
        if arc < 0:
            continue
        sine = fabs(sin(big))
        tp = tq = mpc(0)
        if form == "khare":
            w = single(single(2 * x) + single(4 * PI * p * a * root / lam))
            sp = sum(binomial(p - 1, k - 1) * arc**k / factorial(k) * (2 / root) ** k for k in range(1, p + 1))
            sq = sum(binomial(p - 1, k - 1) * arc**k / factorial(k) * (2 * m * m / root) ** k for k in range(1, p + 1))
            for q in range(qmin, qmax + 1):
                aq, dq = ZEROS[q]
                amp = x * (2 / x) ** (mpf(1) / 6) / (2 * sqrt(PI) * dq**2 * sqrt(sine))
                prop = (2 * PI / lam + aq * cube / (2 * a)) * a * arc
                gamma = sqrt(3) * aq * cube / (2 * a)
                dp = (gamma - root / a) * a * arc
                dl = (gamma - m * m * root / a) * a * arc
                phi = prop + w + PI / 12
                tp -= amp * sp * exp(-dp) * e(phi)
                tq -= amp * sq * exp(-dl) * e(phi - (PI / 2 if big > PI else 0))
            if corr:
                phase = e(mpf("171.7444388") - 95 * (PI - big))
                tp, tq = fabs(tp) * phase, fabs(tq) * phase
        else:
            g = mpc(0)
            for q in range(qmin, qmax + 1):
                aq, dq = ZEROS[q]
                g += dq**-2 * exp(-(sqrt(3) / 2) * aq * cube * arc) * e(aq / 2 * cube * arc)
            if form == "lock":
                amp = 2 ** (mpf(1) / 6) * x ** (mpf(5) / 6) / sqrt(PI * (m * m - 1) * sine)
                offset = -(PI / 2) * p - PI if path == 1 else -(PI / 2) * (p + 1) - PI
                phi = 2 * p * x * root + x * arc + PI / 12 + offset
            else:
                amp = 2 * x * sqrt((2 / x) ** (mpf(1) / 3) / (2 * PI * sine))
                phi = x * arc - 5 * PI / 12
            tp = amp * e(phi) * arc * g
            tq = m * m * tp
        s1 += tp
        s2 += tq
    return s1, s2


CASES = [
    ("khare_p1", "khare", 1, 1, 10, "both", 0, 100, "1.333", "0.65", 91, 101),
    ("khare_p2_long", "khare", 2, 1, 5, "long", 0, 250, "1.5", "0.5", 91, 61),
    ("khare_p4_short", "khare", 4, 2, 4, "short", 0, 50, "1.8", "0.65", 181, 300),
    ("khare_corrected", "khare", 1, 1, 10, "both", 1, 100, "1.333", "0.65", 91, 101),
    ("lock_p1", "lock", 1, 1, 10, "both", 0, 100, "1.333", "0.65", 91, 101),
    ("lock_p2_short", "lock", 2, 1, 25, "short", 0, 300, "1.333", "0.65", 91, 170),
    ("nussenzveig_p1", "nussenzveig", 1, 1, 10, "both", 0, 100, "1.333", "0.65", 91, 101),
    ("nussenzveig_p2_long", "nussenzveig", 2, 3, 3, "long", 0, 80, "1.6", "0.4", 91, 100),
    ("exponential_p1", "exponential", 1, 1, 10, "both", 0, 100, "1.333", "0.65", 91, 150),
    ("exponential_p2_short", "exponential", 2, 1, 10, "short", 0, 60, "1.333", "0.65", 91, 120),
]


def main():
    for n in range(1, 26):
        aq, dq = ZEROS[n]
        print("zero", n, mp.nstr(aq, 20), mp.nstr(dq, 20))
    for c in CASES:
        name, form, p, qmin, qmax, paths, corr, x, m, lam, nang, j = c
        s1, s2 = amplitudes(form, p, qmin, qmax, paths, corr, x, m, lam, nang, j)
        s1, s2 = mpc(s1), mpc(s2)
        vals = [mp.nstr(v, 20) for v in (s1.real, s1.imag, s2.real, s2.imag)]
        print("case", name, form, p, qmin, qmax, paths, corr, x, m, lam, nang, j, *vals)


main()
