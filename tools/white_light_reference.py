#!/usr/bin/env python3
"""Reference values for the white-light tests: |S1|^2 and |S2|^2 of single drops at the
wavelengths of "RGB", computed with mpmath at high precision (the Mie coefficients and
amplitudes of tools/mie_reference.py, which checks its Bessel functions against mpmath's own).

Usage: python3 tools/white_light_reference.py [OUTDIR]   (default tests/fixtures/control)

The size parameter is formed as Arcolux forms it: radius x 2 x 3.14159265358979 /
wavelength x medium index, the wavelength held at single precision (the wavelength table is
single precision). Angle index J on the grid of NANG angles over 0..90 degrees.
"""
import os
import struct
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(__file__))
from mie_reference import amplitudes, coefficients, mu_of, nterms  # noqa: E402

PI = 3.14159265358979


def single(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures",
                                                               "control")
    os.makedirs(out, exist_ok=True)
    radius, m, nang = 2.0, mp.mpc(1.333, 0), 181  # 0.5-degree grid
    indices = list(range(261, 292))               # 130 .. 145 degrees
    name = os.path.join(out, "white_light_r2_m1.333.txt")
    with open(name, "w") as f:
        f.write("# |S1|^2 and |S2|^2 of a drop of radius 2 um, m = 1.333, medium 1, 0.5-degree grid\n")
        f.write("# (lambda_um J |S1|^2 |S2|^2); made by tools/white_light_reference.py (mpmath, 50 digits)\n")
        for lam in (0.65, 0.51, 0.44):
            wl = single(lam)
            x = radius * 2 * PI / wl * 1.0
            a, b, _ = coefficients(x, m, nterms(x))
            for j in indices:
                mu, _ = mu_of(j, nang)
                s1, s2 = amplitudes(a, b, mu)
                f.write("%s %d %s %s\n" % (repr(lam), j, mp.nstr(abs(s1) ** 2, 20), mp.nstr(abs(s2) ** 2, 20)))
    print("wrote", name)


if __name__ == "__main__":
    main()
