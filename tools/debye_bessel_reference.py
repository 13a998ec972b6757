#!/usr/bin/env python3
"""Spherical Bessel functions of the complex argument m x for the Debye series tests.

Usage: python3 tools/debye_bessel_reference.py [OUT]
(default tests/fixtures/mie/debye_bessel_of_mx.txt)

At 400 significant digits by the recurrences of tools/mie_reference.py (Miller's downward
recurrence for j_n normalised to sin z / z, the upward recurrence for y_n), checked there against
mpmath's own Bessel functions at low orders (mpmath's series give up at the large orders).
The digits are many because for a strongly absorbing sphere y_n falls with n like j_n (both
follow the wave growing into the sphere), and the upward recurrence then magnifies its
rounding by the ratio of the other solution, some 1e120 at x = 2000, m = 1.33 + 0.3i.
Rows: x m_re m_im n Re(j_n) Im(j_n) Re(y_n) Im(y_n), the values unscaled.
"""
import os
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mie_reference import check_against_mpmath, riccati  # noqa: E402

mp.mp.dps = 400

CASES = [
    # x, m, orders (the last one the term count of the Debye series at that x)
    (10000, (1.33, 0.001), [2, 50, 5000, 9000, 10000, 10088]),
    (1000, (0.75, 0.0), [2, 500, 749, 760, 1042]),
    (100, (1.5, 0.5), [2, 60, 100, 121]),
    (2000, (1.33, 0.3), [2, 1000, 2052]),
]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/mie/debye_bessel_of_mx.txt"
    lines = ["# j_n(m x) and y_n(m x) at 50 digits (tools/debye_bessel_reference.py)",
             "# x m_re m_im n Re(j_n) Im(j_n) Re(y_n) Im(y_n)"]
    for x, (mr, mi), orders in CASES:
        # m x as the doubles our code forms
        z = mp.mpc(mp.mpf(float(mr) * x), mp.mpf(float(mi) * x))
        psi, zy = riccati(z, orders[-1])
        check_against_mpmath(z, psi[:6], zy[:6])
        for n in orders:
            j, y = psi[n] / z, zy[n] / z
            lines.append("%r %r %r %d %s %s %s %s" % (x, mr, mi, n, mp.nstr(j.real, 20), mp.nstr(j.imag, 20),
                                                       mp.nstr(y.real, 20), mp.nstr(y.imag, 20)))
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
