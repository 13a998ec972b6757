#!/usr/bin/env python3
"""Writes tests/fixtures/numeric/sincos.txt: sin x and cos x with mpmath at 40 significant digits
for the arguments the vectorised sine and cosine (src/numeric/sincos.h) must hold, each argument the
double written with 17 significant digits: zero and tiny ones, the neighbours of multiples of pi/4
(where the reduction changes quadrant and the values pass through zero), and random ones up to 1,
10, 1e3, 1e5 and 1.5e6 in size (a fixed seed, so that the file is made again the same).

Run from the repository root:  python3 tools/make_sincos_fixture.py
"""
import os
import random

import mpmath as mp

mp.mp.dps = 40
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "numeric", "sincos.txt")


def arguments():
    xs = [0.0, 1e-300, -1e-300, 1e-20, -1e-8, 1e-8]
    for k in list(range(-40, 41)) + [1000, -1000, 123457, -999999]:
        centre = float(k * mp.pi / 4)
        for step in (-2, -1, 0, 1, 2):
            xs.append(centre + step * 2.0 ** -40 * max(1.0, abs(centre)))
    rng = random.Random(20240607)
    for size in (1, 10, 1e3, 1e5, 1.5e6):
        xs += [rng.uniform(-size, size) for _ in range(400)]
    return xs


def main():
    with open(OUT, "w") as f:
        f.write("# Made by tools/make_sincos_fixture.py with python3-mpmath %s at %d digits.\n"
                % (mp.__version__, mp.mp.dps))
        f.write("# x, sin x, cos x\n")
        for x in arguments():
            v = mp.mpf(x)
            f.write("%.17g %.17g %.17g\n" % (x, float(mp.sin(v)), float(mp.cos(v))))


if __name__ == "__main__":
    main()
