#!/usr/bin/env python3
"""Writes data/Dispersion.rxi and data/DispersionBackup.rxi: the materials we ship
with, each a published three-term Sellmeier fit
    n^2 = 1 + sum_j B_j lambda^2 / (lambda^2 - C_j),  lambda in micrometres, C_j in um^2,
with the wavelength range over which the fit was made.

Sources: Schott optical glass data sheets (N-BK7, N-SF11, N-F2); I. H. Malitson, J. Opt. Soc.
Am. 55, 1205 (1965) (fused silica); I. H. Malitson, Appl. Opt. 2, 1103 (1963) (calcium
fluoride); I. H. Malitson and M. J. Dodge, J. Opt. Soc. Am. 62, 1405 (1972) (sapphire,
ordinary ray); M. J. Dodge, Appl. Opt. 23, 1980 (1984) (magnesium fluoride, ordinary ray).
Malitson and Dodge give the resonance wavelengths; their squares are the C terms.
"""
import pathlib

MATERIALS = [
    ("Schott BK7", 1.03961212, 0.231792344, 1.01046945, 0.00600069867, 0.0200179144, 103.560653, 0.3, 2.5),
    ("Fused silica", 0.6961663, 0.4079426, 0.8974794, 0.0684043**2, 0.1162414**2, 9.896161**2, 0.21, 3.71),
    ("Schott SF11", 1.73759695, 0.313747346, 1.89878101, 0.013188707, 0.0623068142, 155.23629, 0.37, 2.5),
    ("Schott F2", 1.39757037, 0.159201403, 1.2686543, 0.00995906143, 0.0546931752, 119.248346, 0.32, 2.5),
    ("Sapphire (ordinary ray)", 1.4313493, 0.65054713, 5.3414021, 0.0726631**2, 0.1193242**2, 18.028251**2, 0.2, 5.0),
    ("Calcium fluoride", 0.5675888, 0.4710914, 3.8484723, 0.050263605**2, 0.1003909**2, 34.649040**2, 0.23, 9.7),
    ("Magnesium fluoride (ordinary ray)", 0.48755108, 0.39875031, 2.3120353,
     0.04338408**2, 0.09461442**2, 23.793604**2, 0.2, 7.0),
]


def main():
    lines = ["Arcolux: Coefficients for Sellmeier equation", "**** Machine-generated file: do NOT edit",
             "4000", str(len(MATERIALS)), ""]
    for name, *numbers in MATERIALS:
        lines.append(name)
        lines += ["%.9G" % x for x in numbers]
        lines.append("")
    text = "\r\n".join(lines) + "\r\n"
    data = pathlib.Path(__file__).resolve().parent.parent / "data"
    for fname in ("Dispersion.rxi", "DispersionBackup.rxi"):
        (data / fname).write_bytes(text.encode("cp1252"))


if __name__ == "__main__":
    main()
