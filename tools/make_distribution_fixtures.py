#!/usr/bin/env python3
"""Writes the reference values of the size-distribution tests into tests/fixtures/distributions/.

normal_offsets.txt: for N = 5, 10, 20 and 50, the quantiles of the unit normal distribution at
the probabilities (k - 0.5) / N, k = 1..N, scaled by one common factor so that the mean of their
squares is 1, computed with mpmath (erfinv) at 40 digits, in increasing order. Each line holds
N and the N offsets.

Run from the repository root:  python3 tools/make_distribution_fixtures.py
"""
import os
import mpmath as mp

mp.mp.dps = 40
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "distributions")


def offsets(n):
    q = [mp.sqrt(2) * mp.erfinv(2 * (mp.mpf(k) - mp.mpf("0.5")) / n - 1) for k in range(1, n + 1)]
    scale = mp.sqrt(sum(v * v for v in q) / n)
    return [v / scale for v in q]


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "normal_offsets.txt"), "w") as f:
        f.write("# Made by tools/make_distribution_fixtures.py with python3-mpmath %s at %d digits.\n"
                % (mp.__version__, mp.mp.dps))
        f.write("# N, then the unit-normal quantiles at (k - 0.5)/N scaled to a mean square of 1.\n")
        for n in (5, 10, 20, 50):
            f.write(str(n) + " " + " ".join("%.17g" % float(v) for v in offsets(n)) + "\n")


if __name__ == "__main__":
    main()
