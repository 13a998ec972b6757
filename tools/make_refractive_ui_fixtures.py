#!/usr/bin/env python3
"""Writes the fixtures of the refractive-index window tests (tests/fixtures/refractive_ui/):

- kell_density.txt: density of water (g/cm3) by Kell's formula at a few temperatures,
  computed with mpmath at 40 digits;
- materials-*.rxi: the materials file as the Sellmeier dialog must leave it after "Add item",
  "Remove item" and "Restore", starting from the file we ship. Every number of a
  rewritten file is its 32-bit value written to 7 significant digits, trailing zeros
  dropped (a file once rewritten holds 32-bit values).

Run from the top of the repository:

    python3 tools/make_refractive_ui_fixtures.py
"""
import pathlib
import struct
import sys

from mpmath import mp, mpf

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "tests" / "fixtures" / "refractive_ui"
sys.path.insert(0, str(ROOT / "tools"))
from make_dispersion_file import MATERIALS  # noqa: E402  (the shipped list)

mp.dps = 40
HEADER = ["Arcolux: Coefficients for Sellmeier equation", "**** Machine-generated file: do NOT edit", "4000"]


def kell(t):
    t = mpf(t)
    num = (mpf("0.99983952") + mpf("0.016945176") * t - mpf("7.9870401e-6") * t ** 2
           - mpf("4.6170461e-8") * t ** 3 + mpf("1.0556302e-10") * t ** 4 - mpf("2.8054253e-13") * t ** 5)
    return num / (1 + mpf("0.01687985") * t)


def f32(x):
    return struct.unpack("f", struct.pack("f", float(x)))[0]


def single_text(x):
    """Seven significant digits of the 32-bit value, trailing zeros dropped; exponent form
    (as 1E-05) below 1e-4 or from 1e7 on."""
    v = f32(x)
    if v == 0:
        return "0"
    s = "%.6E" % v
    mantissa, exponent = s.split("E")
    e = int(exponent)
    digits = mantissa.replace(".", "").replace("-", "").rstrip("0") or "0"
    sign = "-" if v < 0 else ""
    if e <= -5 or e >= 7:
        m = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
        return "%s%sE%s%02d" % (sign, m, "-" if e < 0 else "+", abs(e))
    if e < 0:
        return sign + "0." + "0" * (-e - 1) + digits
    whole, frac = digits[:e + 1].ljust(e + 1, "0"), digits[e + 1:]
    return sign + whole + ("." + frac if frac else "")


def write(name, materials, number_text):
    lines = HEADER + [str(len(materials)), ""]
    for m_name, *numbers in materials:
        lines.append(m_name)
        lines += [number_text(x) for x in numbers]
        lines.append("")
    (OUT / name).write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    with open(OUT / "kell_density.txt", "w") as out:
        out.write("# Density of water by Kell's formula (tools/make_refractive_ui_fixtures.py, mpmath 40 digits)\n")
        out.write("# t (deg C) : density (g/cm3)\n")
        for t in ["0", "5", "20", "37.5", "100"]:
            out.write("%s : %s\n" % (t, mp.nstr(kell(t), 20)))
    shipped = [tuple(m) for m in MATERIALS]
    added = ("Test glass", 1.5, 0.25, 0.0, 0.0123456789, 0.02, 100.0, 0.4, 1.6)
    write("materials-after-add.rxi", shipped + [added], single_text)
    write("materials-after-remove-third.rxi", shipped[:2] + shipped[3:], single_text)
    write("materials-after-restore.rxi", shipped, single_text)


if __name__ == "__main__":
    main()
