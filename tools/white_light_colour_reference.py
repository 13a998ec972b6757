#!/usr/bin/env python3
"""Reference colours of white light scattered by one sphere, with mpmath at 50 digits.

Usage: python3 tools/white_light_colour_reference.py [OUTDIR]   (default tests/fixtures/colour)

Writes white_light.txt: for a sphere of radius 3 um, index 1.33 in vacuum, two lights of a
flat spectrum (each wavelength the same power):
  rgb   the three wavelengths 0.65, 0.51, 0.44 um (single precision, as the program holds
        them), one row per wavelength: row k = |S(lambda_k)|^2
  band  12 wavelengths, the centres of 12 equal parts of 380 .. 700 nm, the red, green and
        blue sums divided by the count and by the wave number squared (k = 2 pi / lambda in
        inverse metres):
        sum_k c(lambda_k) |S(lambda_k)|^2 / (k^2 12)
The colour of an angle is then sum_k c(lambda_k) row_k (rgb) or the three sums (band), with
c(lambda) the colour weights of the program's hue rule (red, green, blue from 0 to 1):
  490 < nm < 510:  (0, 1, 0.05 (510 - nm))
  440 < nm <= 490: (0, 0.02 (nm - 440), 1)
  nm <= 440:       (1.25 0.016666 (440 - nm), 0, 1)
  510 <= nm < 580: (0.0142857 (nm - 510), 1, 0)
  580 <= nm < 645: (1, 0.015384 (645 - nm), 0)
  otherwise:       (1, 0, 0)
The Mie amplitudes come from tools/mie_reference.py (its own Riccati-Bessel recurrences,
checked against mpmath's Bessel functions), on the program's grid of 91 angles a quadrant.
Each line: light, angle index J, angle (degrees), then red, green, blue of the perpendicular
(S1) and of the parallel (S2) polarisation. The wavelengths are listed as "lambda" lines.
"""
import os
import struct
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mie_reference as ref  # noqa: E402

mp.mp.dps = 50
RADIUS = mp.mpf(3)
INDEX = mp.mpf("1.33")
NANG = 91
ANGLES = (1, 10, 31, 46, 91, 120, 139, 150, 181)
TWO_PI = 6.28318530717958  # the program's 2 pi in the size parameter


def single(v):
    """v rounded to single precision, as a double."""
    return struct.unpack("f", struct.pack("f", v))[0]


def weights(lam):
    nm = 1000 * mp.mpf(lam)
    if 490 < nm < 510:
        return (0, 1, mp.mpf("0.05") * (510 - nm))
    if 440 < nm <= 490:
        return (0, mp.mpf("0.02") * (nm - 440), 1)
    if nm <= 440:
        return (mp.mpf("1.25") * mp.mpf("0.016666") * (440 - nm), 0, 1)
    if 510 <= nm < 580:
        return (mp.mpf("0.0142857") * (nm - 510), 1, 0)
    if 580 <= nm < 645:
        return (1, mp.mpf("0.015384") * (645 - nm), 0)
    return (1, 0, 0)


def intensities(lam):
    """|S1|^2 and |S2|^2 at the angles, for the wavelength lam (um)."""
    x = TWO_PI * RADIUS / mp.mpf(lam)
    a, b, _ = ref.coefficients(x, mp.mpc(INDEX, 0), ref.nterms(float(x)))
    out = {}
    for j in ANGLES:
        mu, deg = ref.mu_of(j, NANG)
        s1, s2 = ref.amplitudes(a, b, mu)
        out[j] = (abs(s1) ** 2, abs(s2) ** 2, deg)
    return out


def colours(lams, divide_by_k2):
    n = len(lams)
    sums = {j: [mp.mpf(0)] * 6 for j in ANGLES}
    for lam in lams:
        c = weights(lam)
        scale = mp.mpf(1)
        if divide_by_k2:
            k = 2 * mp.pi / (mp.mpf(lam) * mp.mpf("1e-6"))
            scale = 1 / (k * k * n)
        for j, (p, q, _) in intensities(lam).items():
            for i in range(3):
                sums[j][i] += c[i] * p * scale
                sums[j][3 + i] += c[i] * q * scale
    return sums


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "colour")
    rgb = [single(v) for v in (0.65, 0.51, 0.44)]
    band = [single(single(0.38) + (k + 0.5) * (single(0.70) - single(0.38)) / 12) for k in range(12)]
    with open(os.path.join(out, "white_light.txt"), "w") as f:
        f.write("# white light of a sphere of radius 3 um, index 1.33, in vacuum, flat spectrum\n")
        f.write("# made by tools/white_light_colour_reference.py (mpmath, 50 digits)\n")
        f.write("# light J degrees red green blue (perpendicular) red green blue (parallel)\n")
        for name, lams, k2 in (("rgb", rgb, False), ("band", band, True)):
            for lam in lams:
                f.write("lambda %s %r\n" % (name, lam))
            sums = colours(lams, k2)
            deg = {j: ref.mu_of(j, NANG)[1] for j in ANGLES}
            for j in ANGLES:
                f.write("%s %d %r %s\n" % (name, j, deg[j], " ".join(ref.fmt(v) for v in sums[j])))


if __name__ == "__main__":
    main()
