#!/usr/bin/env python3
"""Reference values of the convergence graph: |S1|^2 and |S2|^2 of the Mie series summed to term n,
n = 1 .. N, at one angle of our grid, for one sphere, computed with mpmath at 50 digits.

Usage: python3 tools/convergence_reference.py [OUTFILE]
       (default tests/fixtures/convergence/mie_x10_m1.5+0.01i_30deg.txt)

The Mie coefficients come from tools/mie_reference.py (Riccati-Bessel functions by Miller's
downward recurrence and the upward recurrence for y_n, checked there against mpmath's Bessel
functions); the angular functions pi_n, tau_n by their upward recurrence at mu = cos(theta), theta
formed as our grid forms it in double precision: (J - 1) * 1.570796326794895 / (NANG - 1). The
partial sums S1_n = sum_k (2k + 1) / (k (k + 1)) (a_k pi_k + b_k tau_k), S2_n likewise with pi and
tau exchanged, are the amplitudes of tools/mie_reference.py of the first n coefficients. Absorbing spheres have a positive imaginary index.
"""
import os
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mie_reference  # noqa: E402

mp.mp.dps = 50

X, M, NANG, J, TERMS = 10, mp.mpc("1.5", "0.01"), 4, 2, 40


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "tests", "fixtures", "convergence", "mie_x10_m1.5+0.01i_30deg.txt")
    a, b, _ = mie_reference.coefficients(X, M, TERMS)
    theta = (J - 1) * (mie_reference.HALF_PI / (NANG - 1))
    mu = mp.cos(mp.mpf(theta))
    lines = ["# |S1|^2 and |S2|^2 of the Mie series summed to term n (tools/convergence_reference.py, mpmath, "
             "50 digits)",
             "# x m_re m_im nang j", "%s %s %s %d %d" % (X, mp.nstr(M.real, 10), mp.nstr(M.imag, 10), NANG, J),
             "# n perp para"]
    for n in range(1, TERMS + 1):
        s1, s2 = mie_reference.amplitudes(a[:n + 1], b[:n + 1], mu)
        lines.append("%d %s %s" % (n, mie_reference.fmt(abs(s1) ** 2), mie_reference.fmt(abs(s2) ** 2)))
    with open(out, "w") as fh:
        fh.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
