#!/usr/bin/env python3
"""Writes tests/fixtures/refractive/index_models.txt: reference values of the index models,
computed with mpmath at 40 digits from the published formulas and tables.

Each model is evaluated twice where we keep an input as a 32-bit value: once with
that input rounded to 32 bits as our code rounds it ("f32"), once with the exact input
("exact"). The tests match the first to the last digits and show that the second differs.
Run from the top of the repository:

    python3 tools/gen_refractive_fixtures.py
"""
import pathlib
import struct

from mpmath import mp, mpf, sqrt

mp.dps = 40
ROOT = pathlib.Path(__file__).resolve().parent.parent
FIX = ROOT / "tests" / "fixtures" / "refractive"


def f32(x):
    return mpf(struct.unpack("f", struct.pack("f", float(x)))[0])


def iapws(wavelength, T, r):
    L = (mpf(wavelength) / mpf("0.589")) ** 2
    A = (mpf("0.244257733") + mpf("0.00974634476") * r - mpf("0.00373234996") * T
         + mpf("0.000268678472") * L * T + mpf("0.0015892057") / L
         + mpf("0.00245934259") / (L - mpf("0.052533557"))
         + mpf("0.90070492") / (L - mpf("29.51680445")) - mpf("0.0166626219") * r ** 2)
    B = r * A
    return sqrt((2 * B + 1) / (1 - B))


def kaye_laby(L):
    return (mpf("1.4933565") - mpf("0.0008604994") * L + mpf("1.8281655e-6") * L ** 2
            - mpf("1.8160727e-9") * L ** 3 + mpf("6.9245792e-13") * L ** 4)


def sellmeier(w, B, C):
    L = mpf(w) ** 2
    return sqrt(1 + sum(mpf(b) * L / (L - mpf(c)) for b, c in zip(B, C)))


def air(w, t):
    t = mpf(t)
    s = 1 / mpf(w) ** 2
    A = (mpf("0.0278") * t - mpf("10.366")) * t + mpf("2875.7")
    B = (mpf("0.0024") * t - mpf("0.1114")) * t + mpf("13.412")
    C = (mpf("-0.000164") * t + mpf("0.0009")) * t + mpf("0.3777")
    return 1 + (A + B * s + C * s ** 2) / 10000000


def read_table(name):
    rows = []
    for line in (FIX / name).read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            rows.append([f32(v) for v in line.split()])
    return rows


def linear(rows, w):
    for i in range(len(rows) - 1):
        if rows[i][0] <= w <= rows[i + 1][0]:
            f = (w - rows[i][0]) / (rows[i + 1][0] - rows[i][0])
            return [(rows[i + 1][c] - rows[i][c]) * f + rows[i][c] for c in (1, 2)]
    raise ValueError(w)


def lagrange(pts, col, x):
    total = mpf(0)
    for i, p in enumerate(pts):
        term = p[col]
        for j, q in enumerate(pts):
            if j != i:
                term *= (x - q[0]) / (p[0] - q[0])
        total += term
    return total


def line(out, *fields):
    out.append(" ".join(str(f) if not isinstance(f, mpf) else mp.nstr(f, 20) for f in fields))


def main():
    out = ["# Reference values of the index models (tools/gen_refractive_fixtures.py, mpmath 40 digits).",
           "# model inputs... : expected values"]
    # Water, IAPWS: temperature ratio and density, which we keep as 32-bit values.
    for t, rho, w in [("20", "0.9982", "0.589"), ("5", "0.9999638", "0.55"), ("5", "0.99996382125", "0.65"),
                      ("0", "0.99984", "0.2265"), ("25", "0.99705", "1.5"), ("20", "0.9982", "0.5"),
                      ("5", "0.99996382125", "0.5")]:
        Tf = f32((f32(t) + mpf("273.15")) / mpf("273.15"))
        Te = (mpf(t) + mpf("273.15")) / mpf("273.15")
        line(out, "iapws_f32", t, rho, w, ":", iapws(w, Tf, f32(rho)))
        line(out, "iapws_exact", t, rho, w, ":", iapws(w, Te, mpf(rho)))
    # Water, Kaye + Laby: the wavelength in nanometres kept as a 32-bit value.
    for w in ["0.589", "0.4", "0.7", "0.5876"]:
        line(out, "kaye_laby_f32", w, ":", kaye_laby(f32(mpf(w) * 1000)))
        line(out, "kaye_laby_exact", w, ":", kaye_laby(mpf(w) * 1000))
    # BK7 glass by the Sellmeier equation (d, F and C lines).
    B = ["1.03961212", "0.231792344", "1.01046945"]
    C = ["0.00600069867", "0.0200179144", "103.560653"]
    for w in ["0.5876", "0.58756", "0.48613", "0.65627"]:
        line(out, "sellmeier_bk7", w, ":", sellmeier(w, B, C))
    # Air; the temperature is a 32-bit value (whole degrees here, so exact).
    for t, w in [("15", "0.55"), ("0", "0.5"), ("5", "0.65"), ("15", "0.589")]:
        line(out, "air", t, w, ":", air(w, t))
    # n and k from a dielectric function.
    for e1, e2 in [("-10", "1"), ("1.775744", "4.6906E-08"), ("2.25", "0"), ("-4", "0.5")]:
        e1m, e2m = mpf(e1), mpf(e2)
        m = sqrt(e1m ** 2 + e2m ** 2)
        line(out, "dielectric", e1, e2, ":", sqrt((m + e1m) / 2), sqrt((m - e1m) / 2))
    # Water tables between rows and at rows, from the 32-bit table values.
    for name, model in [("water-segelstein.txt", "segelstein"), ("water-ray.txt", "ray")]:
        rows = read_table(name)
        for w in ["0.5", "0.4999", "0.65", "0.589", "1.0", "3.1", "10.0", "2.999"]:
            wf = f32(w)
            if rows[0][0] <= wf <= rows[-1][0]:
                n, k = linear(rows, wf)
                line(out, model, w, ":", n, k)
    # Metals from rows of the published noble-metal table (wavelength um, n, k), 32-bit values.
    gold = {34: ("0.495999", "1.04", "1.833"), 35: ("0.521007", "0.62", "2.081")}
    silver = {46: ("1.21568", "0.09", "8.828"), 47: ("1.39325", "0.13", "10.1"),
              48: ("1.61039", "0.15", "11.85"), 49: ("1.93749", "0.24", "14.08")}
    copper = {38: ("0.616914", "0.3", "3.205"), 39: ("0.659573", "0.22", "3.747"),
              40: ("0.704544", "0.21", "4.205"), 41: ("0.756096", "0.24", "4.665")}

    def rows_of(table, keys):
        return [[f32(v) for v in table[key]] for key in keys]

    w = f32("0.5")
    (l0, n0, k0), (l1, n1, k1) = rows_of(gold, (34, 35))
    f = (w - l0) / (l1 - l0)
    line(out, "gold_linear", "0.5", ":", (n1 - n0) * f + n0, (k1 - k0) * f + k0)
    for wl in ["1.8", "1.5"]:
        pts = rows_of(silver, (46, 47, 48, 49))
        line(out, "silver_cubic", wl, ":", lagrange(pts, 1, f32(wl)), lagrange(pts, 2, f32(wl)))
    pts = rows_of(copper, (38, 39, 40, 41))
    line(out, "copper_cubic", "0.68", ":", lagrange(pts, 1, f32("0.68")), lagrange(pts, 2, f32("0.68")))
    (FIX / "index_models.txt").write_text("\n".join(out) + "\n")
    print("wrote", (FIX / "index_models.txt").relative_to(ROOT))


if __name__ == "__main__":
    main()
