#!/usr/bin/env python3
"""Reference values for the size-distribution angle graphs: Mie intensities averaged over a few
drops, computed with mpmath at 50 digits.

Usage: python3 tools/size_average_reference.py [OUTDIR]   (default tests/fixtures/distributions)

Each case is a wavelength (um, in a medium of index 1), a sphere index, an angle grid of NANG
angles from 0 to 90 degrees (the program's grid, tools/mie_reference.py) and a list of drops
(radius in um, weight) with the divisor of their weighted sum. For every angle index J it gives
sum_i w_i |S1_i|^2 / divisor and the same of |S2|^2, S1_i and S2_i the Mie amplitudes of drop i
(the coefficients and amplitudes of tools/mie_reference.py: Riccati-Bessel functions by their
own recurrences, checked against mpmath's Bessel functions).
"""
import os
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mie_reference import amplitudes, coefficients, fmt, mu_of, nterms  # noqa: E402

mp.mp.dps = 50

CASES = [
    # name, wavelength (um), index, NANG, divisor, [(radius um, weight)]
    ("three_drops_m1.33.txt", "0.6328", mp.mpc("1.33", 0), 19, "1",
     [("0.25", "0.2"), ("0.5", "0.5"), ("0.75", "0.3")]),
    ("four_drops_m1.5+0.1i.txt", "0.55", mp.mpc("1.5", "0.1"), 19, "4",
     [("0.1", "1"), ("0.4", "1"), ("0.9", "1"), ("1.3", "1")]),
]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "tests", "fixtures", "distributions")
    os.makedirs(out, exist_ok=True)
    for name, lam, m, nang, divisor, drops in CASES:
        lam_mp = mp.mpf(lam)
        sums = {}
        for radius, weight in drops:
            x = 2 * mp.pi * mp.mpf(radius) / lam_mp
            a, b, _ = coefficients(x, m, nterms(float(x)))
            for j in range(1, 2 * nang):
                mu, _ = mu_of(j, nang)
                s1, s2 = amplitudes(a, b, mu)
                p, q = sums.get(j, (mp.mpf(0), mp.mpf(0)))
                sums[j] = (p + mp.mpf(weight) * abs(s1) ** 2, q + mp.mpf(weight) * abs(s2) ** 2)
        with open(os.path.join(out, name), "w") as f:
            f.write("# Mie intensities averaged over drops (J theta_deg <|S1|^2> <|S2|^2>)\n")
            f.write("# made by tools/size_average_reference.py (mpmath, 50 digits)\n")
            f.write("case %s %s %s %d %s\n" % (lam, fmt(mp.re(m)), fmt(mp.im(m)), nang, divisor))
            for radius, weight in drops:
                f.write("drop %s %s\n" % (radius, weight))
            for j in range(1, 2 * nang):
                _, deg = mu_of(j, nang)
                p, q = sums[j]
                f.write("%d %s %s %s\n" % (j, repr(deg), fmt(p / mp.mpf(divisor)), fmt(q / mp.mpf(divisor))))
        print(name, flush=True)


if __name__ == "__main__":
    main()
