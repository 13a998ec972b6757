#!/usr/bin/env python3
"""Writes tests/fixtures/graph/mie_water_x30.txt: scattered intensities of a sphere of
relative index 1.333 and size parameter 30 in a plane wave, from 0 to 180 degrees in steps of
0.5 degrees, computed with mpmath at 30 significant digits from the Mie series
(S1 = sum (2n+1)/(n(n+1)) (a_n pi_n + b_n tau_n), S2 likewise with pi and tau swapped).

Each data line: angle, |S1|^2, |S2|^2, (|S1|^2 + |S2|^2) / 2.
Beside it, mie_water_x30_amplitudes.txt holds the amplitudes themselves at the same angles:
angle, Re S1, Im S1, Re S2, Im S2.
Run: python3 tools/make_graph_fixtures.py (takes a few seconds).
"""
import os
import mpmath as mp

mp.mp.dps = 30

M = mp.mpf("1.333")
X = mp.mpf(30)
STEP = mp.mpf("0.5")


def coefficients(m, x):
    nmax = int(x + 4 * x ** (mp.mpf(1) / 3) + 2) + 10
    mx = m * x
    # Logarithmic derivative D_n(mx) by downward recurrence from well above nmax.
    nstart = int(max(nmax, abs(mx))) + 30
    d = [mp.mpf(0)] * (nstart + 1)
    for n in range(nstart, 0, -1):
        d[n - 1] = n / mx - 1 / (d[n] + n / mx)
    a, b = [], []
    for n in range(1, nmax + 1):
        psi = mp.sqrt(mp.pi * x / 2) * mp.besselj(n + mp.mpf(1) / 2, x)
        psi1 = mp.sqrt(mp.pi * x / 2) * mp.besselj(n - mp.mpf(1) / 2, x)
        chi = -mp.sqrt(mp.pi * x / 2) * mp.bessely(n + mp.mpf(1) / 2, x)
        chi1 = -mp.sqrt(mp.pi * x / 2) * mp.bessely(n - mp.mpf(1) / 2, x)
        xi = psi - 1j * chi
        xi1 = psi1 - 1j * chi1
        da = d[n] / m + n / x
        db = d[n] * m + n / x
        a.append((da * psi - psi1) / (da * xi - xi1))
        b.append((db * psi - psi1) / (db * xi - xi1))
    return a, b


def amplitudes(a, b, theta):
    mu = mp.cos(theta)
    pi_prev, pi_n = mp.mpf(0), mp.mpf(1)
    s1 = s2 = mp.mpc(0)
    for n in range(1, len(a) + 1):
        tau = n * mu * pi_n - (n + 1) * pi_prev
        f = mp.mpf(2 * n + 1) / (n * (n + 1))
        s1 += f * (a[n - 1] * pi_n + b[n - 1] * tau)
        s2 += f * (a[n - 1] * tau + b[n - 1] * pi_n)
        pi_prev, pi_n = pi_n, ((2 * n + 1) * mu * pi_n - (n + 1) * pi_prev) / n
    return s1, s2


def main():
    a, b = coefficients(M, X)
    out = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "graph",
                       "mie_water_x30.txt")
    amp = open(out.replace(".txt", "_amplitudes.txt"), "w")
    amp.write("# Mie amplitudes, m = 1.333, x = 30; made by tools/make_graph_fixtures.py (mpmath)\n")
    amp.write("# angle_deg Re_S1 Im_S1 Re_S2 Im_S2\n")
    with open(out, "w") as f:
        f.write("# Mie intensities, m = 1.333, x = 30; made by tools/make_graph_fixtures.py (mpmath)\n")
        f.write("# angle_deg |S1|^2 |S2|^2 unpolarised\n")
        k = 0
        while k * STEP <= 180:
            deg = k * STEP
            s1, s2 = amplitudes(a, b, deg * mp.pi / 180)
            i1, i2 = abs(s1) ** 2, abs(s2) ** 2
            amp.write("%s %s %s %s %s\n" % (mp.nstr(deg, 6), mp.nstr(s1.real, 17), mp.nstr(s1.imag, 17),
                                           mp.nstr(s2.real, 17), mp.nstr(s2.imag, 17)))
            f.write("%s %s %s %s\n" % (mp.nstr(deg, 6), mp.nstr(i1, 17), mp.nstr(i2, 17),
                                       mp.nstr((i1 + i2) / 2, 17)))
            k += 1
    amp.close()


if __name__ == "__main__":
    main()
