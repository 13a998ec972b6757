#!/usr/bin/env python3
"""Reference values of the convergence graph of the Debye series: the terms of the last ray order
p, 4 |a_n^(p)|^2 (perpendicular) and 4 |b_n^(p)|^2 (parallel) per partial wave n = 1 .. N, for one
sphere, computed with mpmath at 60 digits.

Usage: python3 tools/debye_terms_reference.py [OUTFILE]
       (default tests/fixtures/convergence/debye_terms_x20_m1.333_p2.txt)

The coefficients a_n^(p), b_n^(p) are those of tools/debye_absorbing_reference.py (mpmath's own
Bessel functions of half-integer order, the surface coefficients R11, R22 and T21 T12 of each
partial wave): a_n^(0) = (1 - R22) / 2, a_n^(p >= 1) = -T21 T12 R11^(p-1) / 2. The terms hold no
angle: the rays of geometrical optics, summed over angles, have none to take away.
"""
import os
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import debye_absorbing_reference as debye  # noqa: E402

X, M, P, TERMS = 20, mp.mpf("1.333"), 2, 40


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "tests", "fixtures", "convergence", "debye_terms_x20_m1.333_p2.txt")
    lines = ["# 4 |a_n^(p)|^2 and 4 |b_n^(p)|^2 of the Debye series' order p (tools/debye_terms_reference.py, "
             "mpmath, 60 digits)",
             "# x m_re m_im p", "%s %s 0 %d" % (X, mp.nstr(M, 10), P), "# n perp para"]
    for n in range(1, TERMS + 1):
        a, b = debye.order_terms(n, X, mp.mpc(M), P)
        lines.append("%d %s %s" % (n, debye.fmt(4 * abs(a) ** 2), debye.fmt(4 * abs(b) ** 2)))
    with open(out, "w") as fh:
        fh.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
