#!/usr/bin/env python3
"""Reference values for the colour tests, from the closed forms, with python3-mpmath at 30 digits.

Writes into tests/fixtures/colour/:
  black_body.txt   T (K), wavelength (um), Planck's law over its value at the Wien peak
                   2898 / T um, with the radiation constant 14398.261 um K
  air_mass.txt     elevation (degrees), 1 / (sin h + 0.025 exp(-11 sin h))
  bt709.txt        L (0 .. 1), the BT.709 opto-electronic transfer function
                   V = 4.5 L for L < 0.018, 1.099 L^0.45 - 0.099 otherwise
  *.spe            spectrum files for the reader: a uniform file of 65 pairs (380 to 700 nm in
                   5 nm steps, the value 1 + wavelength / 1000), a non-uniform file of 4 pairs,
                   and a uniform file whose last wavelength is not its stated maximum
"""
import os
from mpmath import mp, mpf, exp, sin, pi

mp.dps = 30
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "fixtures", "colour")
C2 = mpf("14398.261")


def planck(lam, t):
    return 1 / (lam ** 5 * (exp(C2 / (t * lam)) - 1))


def write(name, header, rows):
    with open(os.path.join(OUT, name), "w") as f:
        for line in header:
            f.write("# " + line + "\n")
        for r in rows:
            f.write(" ".join(mp.nstr(v, 20) for v in r) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = []
    for t in ("6000", "3000", "5778", "10000", "1500"):
        T = mpf(t)
        peak = mpf(2898) / T
        for lam in ("0.35", "0.38", "0.4", "0.45", "0.5", "0.55", "0.6", "0.65", "0.7", "0.8", "1"):
            L = mpf(lam)
            rows.append((T, L, planck(L, T) / planck(peak, T)))
    write("black_body.txt",
          ["Planck's law B(l) = 1 / (l^5 (exp(14398.261 / (T l)) - 1)) over B at the Wien peak 2898 / T,",
           "computed with python3-mpmath at 30 digits by tools/make_colour_fixtures.py.",
           "Columns: temperature (K), wavelength (um), weight."], rows)

    rows = []
    for h in ("90", "60", "30", "10", "5", "1", "0"):
        s = sin(mpf(h) * pi / 180)
        rows.append((mpf(h), 1 / (s + mpf("0.025") * exp(-11 * s))))
    write("air_mass.txt",
          ["Air mass 1 / (sin h + 0.025 exp(-11 sin h)) at elevation h, computed with python3-mpmath",
           "by tools/make_colour_fixtures.py. Columns: h (degrees), air mass."], rows)

    rows = []
    for l in ("0", "0.001", "0.01", "0.018", "0.02", "0.05", "0.1", "0.18", "0.3", "0.5", "0.75", "0.9", "1"):
        L = mpf(l)
        v = 4.5 * L if L < mpf("0.018") else mpf("1.099") * L ** mpf("0.45") - mpf("0.099")
        rows.append((L, v))
    write("bt709.txt",
          ["The transfer function of ITU-R BT.709: V = 4.5 L below L = 0.018, 1.099 L^0.45 - 0.099 from it,",
           "computed with python3-mpmath by tools/make_colour_fixtures.py. Columns: L, V."], rows)

    spe("uniform_380_700.spe", ["Arcolux", "Made by tools/make_colour_fixtures.py", "uniform",
                                "\"Relative power, 1 + wavelength / 1000\"", "380", "700", "5",
                                "\"Wavelength (nm), power\"", "-"],
        [(380 + 5 * i, 1 + (380 + 5 * i) / 1000) for i in range(65)])
    spe("non_uniform_4.spe", ["Arcolux", "Made by tools/make_colour_fixtures.py", "non-uniform",
                              "Four samples at any spacing", "400", "650", "4", "-", "-"],
        [(400, 1), (450.5, 2), (600, 3), (650, 4)])
    spe("wrong_maximum.spe", ["Arcolux", "Made by tools/make_colour_fixtures.py", "uniform",
                              "The last wavelength is not the stated maximum", "380", "700", "5", "-", "-"],
        [(380 + 5 * i, 0.5) for i in range(64)] + [(699, 0.5)])


def spe(name, items, pairs):
    with open(os.path.join(OUT, name), "w", newline="\r\n") as f:
        for item in items:
            f.write(item + "\n")
        for w, v in pairs:
            f.write("%s, %s\n" % (repr(float(w)).rstrip("0").rstrip("."), "%.10g" % v))


if __name__ == "__main__":
    main()
