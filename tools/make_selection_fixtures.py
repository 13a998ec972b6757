#!/usr/bin/env python3
"""Reference values of the physical scaling of the angle graphs, with python3-mpmath.

For radius r and vacuum wavelength lam (micrometres) and the medium's index n:
  size parameter x = 2 pi r n / lam
  wave number in the medium k = 2 pi n / (lam * 1e-6)  (per metre), and k^2.
Writes tests/fixtures/mainwindow/physical_scaling.txt; run from the repository root.
"""
from mpmath import mp, mpf, pi, nstr

mp.dps = 40
cases = [  # radius, wavelength, medium index
    ("10", "0.65", "1"),
    ("10", "0.65", "1.33"),
    ("0.25", "0.4", "1.000293"),
    ("1000", "10.6", "1.5"),
]
with open("tests/fixtures/mainwindow/physical_scaling.txt", "w") as out:
    out.write("# radius_um wavelength_um medium_index size_parameter wave_number_per_m wave_number_sq\n")
    out.write("# made by tools/make_selection_fixtures.py (mpmath, 40 digits, exact pi)\n")
    for r, lam, n in cases:
        r, lam, n = mpf(r), mpf(lam), mpf(n)
        x = 2 * pi * r * n / lam
        k = 2 * pi * n / (lam * mpf("1e-6"))
        out.write(" ".join(nstr(v, 25) for v in (r, lam, n, x, k, k * k)) + "\n")
