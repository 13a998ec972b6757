#!/usr/bin/env python3
"""Writes the golden files of tests/fixtures/export/: text exports as Arcolux must write
them, byte for byte.

An independent writer: it follows the text-export layout (print lines of 14-column zones,
TABs written as text items, numbers with a blank or "-" before and a blank after, 15
significant digits for a double and 7 for a single) with its own code, from the same states
that tests/files/export_fixtures.h builds. Keep the two in step. Also the spherical Bessel
functions j_n and y_n of x = 100 (mpmath) against which the series listings of a run are checked.

Run: python3 tools/make_export_fixtures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_result_fixtures import Printer, single  # noqa: E402  (the print-line rules)

OUT = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "export")
TAB = "\t"
MICRO = "\u00b5"


def value(ident, n):
    return (ident + 1) * 0.1 + n / 7.0


def value2(ident, i, j):
    return (ident + 1) * 0.1 + i / 7.0 - j / 3.0


def column(ident, last):
    return [value(ident, n) for n in range(last + 1)]


def grid(ident, rows, cols):
    return [[value2(ident, i, j) for j in range(cols)] for i in range(rows)]


def round_decimals(x, n):
    scale = math.pow(10.0, n)
    return math.floor(x * scale + 0.5) / scale


def phase(re, im):
    if re == 0:
        p = 90.0 if im >= 0 else -90.0
    else:
        p = math.atan(im / re) / 0.017453292519943278
    if re < 0:
        p += 180
    if p < 0:
        p += 360
    return p


def whole(x):
    return int(round(x))  # Python rounds halves to even


def fields(p, items):
    p.text(TAB.join(items)).end()


# ---- The states ------------------------------------------------------------------------------


def base():
    return dict(
        type=1, sub=1, method=1, count=1,
        date="2024-05-06 07:08:09", method_caption="Mie scattering", graph="Intensity v. angle",
        spectrum="Sun (Lee)", sphere="Water", medium="a vacuum",
        radius_text="10", lambda_text="0.5", real_text="1.3325704", imag_text="1.67E-08", medium_text="1",
        angle_text="175", dist="Normal", sd_text="10", samples_text="5",
        coated=("5", "10", "1.5", "1.33", "1"),
        mono=True, disp=False, sun=False, point=True, by_radius=True, by_diameter=False, by_x=False,
        plane=True, amplitude=False, listings=False, xlog=False,
        radius=10.0, x=2 * 3.14159265358979 * 10 / 0.5, lmin=0.38, lmax=0.7, refract_medium=1.0,
        xmin=0.0, xmax=180.0, step=0.5, log=False, first=1, last=0, first_calc=0,
        m=(1.33, 0.001),
        samples=0, sample_radii=[], sample_radius=[], sample_weight=[], modes=[], mode2=False, mode3=False,
        uniform=0, file=None,
        arrays={}, wavelengths=[], disc=None,
        n1=0, n2=0, map=None, param=(0, 0, 0), last_row=-1, fixed_text="", fixed=0.0,
    )


def angle_points(s, first, last):
    s["first"], s["last"] = first, last
    names = ["iperp", "ipara", "iunpol", "pperp", "ppara", "punpol", "s11", "s12", "s33", "s34"]
    for ident, name in enumerate(names):
        s["arrays"][name] = column(ident, last)


def amplitudes(s):
    re = [0.5, 3, 1, -1, 0, 0]
    im = [0.25, 4, -1, 0, -2, 0]
    s["s1"] = (re, im)
    s["s2"] = tuple([value2(k, n, 0) * (-1 if n % 2 == 0 else 1) for n in range(6)] for k in range(2))


def golden(name):
    s = base()
    if name == "header-diameter":
        s.update(by_radius=False, by_diameter=True, count=3)
    elif name == "header-x":
        s.update(type=13, graph="Convergence", by_radius=False, by_x=True)
    elif name == "header-coated":
        s.update(method=13, method_caption="Coated sphere")
    elif name == "header-normal":
        s.update(type=11, graph="Intensity v. radius", mono=False, disp=True, samples=5,
                 sample_radii=[0, 8.25, 9.5, 10, 10.5, 11.75])
    elif name == "header-multimodal":
        s.update(type=12, graph="Intensity v. refractive index", mono=False, disp=True, dist="Multimodal",
                 samples_text="3", samples=3, modes=[(1.5, 20, 100), (5, 10, 10), (20.25, 5, 0.5)],
                 mode2=False, mode3=True, sample_radius=column(0, 3), sample_weight=column(1, 3))
    elif name == "header-gamma":
        s.update(type=14, graph="Qext/Qsca/Qabs v. radius", mono=False, disp=True, dist="Gamma", samples_text="2",
                 samples=2, sample_radius=column(2, 2), sample_weight=column(3, 2))
    elif name == "header-file":
        s.update(type=16, sub=3, graph="Asymmetry g v. wavelength", mono=False, disp=True, dist="Special",
                 samples=3, uniform=0, file=[column(k, 3) for k in range(4)])
    elif name == "header-white-light":
        s.update(count=8, sun=True, point=False, sphere="Sphere of fixed RI")
    elif name == "header-minimal":
        s.update(type=10, graph="Intensity v. wavelength")
    elif name == "header-type15-x":
        s.update(type=15, graph="Qext/Qsca/Qabs v. wavelength", by_radius=False, by_x=True)
    elif name == "angle-one-wavelength":
        angle_points(s, 1, 5)
        amplitudes(s)
    elif name == "angle-sun":
        angle_points(s, 1, 4)
        s.update(step=0.1, sun=True, point=False, disc=dict(steps=2, weights=[0, 0.9165, 0.6], sum=4.033, top=4))
    elif name == "angle-matrix-beam":
        angle_points(s, 2, 4)
        s.update(sub=6, graph="Scattering matrix", plane=False, xmin=30.0)
    elif name == "angle-wavelengths":
        s.update(count=3, first=1, last=2, wavelengths=[0, 0.65, 0.55, 0.45])
        s["arrays"].update(wperp=grid(0, 4, 3), wpara=grid(1, 4, 3))
    elif name in ("angle-colour-point", "angle-colour-sun"):
        angle_points(s, 1, 2)
        s["count"] = 8
        s["arrays"].update(wperp=grid(0, 4, 3), wpara=grid(1, 4, 3))
        if name == "angle-colour-sun":
            s.update(sun=True, point=False)
    elif name.startswith("map-"):
        s.update(graph="Map", fixed_text="0.001", fixed=0.001, param=(1.3, 1.4, 0), xmin=1.0, xmax=100.0, step=3.0,
                 angle_text="10")
        kind = name[4:]
        if kind in ("23", "24", "25", "22-3"):
            s.update(type=int(kind[:2]), sub=3 if kind == "22-3" else 1, xmin=140.0, step=0.5, first=281, last=283,
                     first_calc=280, map=(grid(0, 5, 5), grid(1, 5, 5)))
            s["param"] = {"25": (400, 700, 4), "24": (5, 25, 4)}.get(kind, (1.3, 1.4, 4))
        elif kind == "27":
            s.update(type=27, map=(grid(0, 4, 3), grid(1, 4, 3)), param=(1.3, 1.4, 2))
        elif kind in ("26-1", "26-3"):
            s.update(type=26, sub=int(kind[3]), map=(grid(0, 4, 3), grid(1, 4, 3)), param=(1.3, 1.4, 2),
                     refract_medium=1.000277)
            if kind == "26-3":
                s.update(xmin=5.0, xmax=20.0, last_row=3, ranges=[grid(k, 3, 4) for k in (2, 3, 4, 5)])
        elif kind == "26-4":
            s.update(type=26, sub=4, xlog=True, map=(grid(0, 4, 3), grid(1, 4, 3)), param=(1.3, 1.4, 2))
        else:
            s.update(type=28, sub=int(kind[3]), xmin=0.001, xmax=1.0, map=(grid(0, 4, 2), grid(1, 4, 2)),
                     param=(1.3, 1.4, 1))
    elif name == "scan-10-1":
        s.update(type=10, graph="Intensity v. wavelength", xmin=400.0, xmax=440.0, step=10.0)
        angle_points(s, 1, 5)
        amplitudes(s)
    elif name == "scan-14-3-log":
        s.update(type=14, sub=3, graph="Qext/Qsca/Qabs v. size x", xmin=0.1, xmax=10.0, step=4.0, log=True)
        angle_points(s, 1, 5)
    elif name == "scan-debye":
        s.update(type=10, sub=10, graph="Debye analysis", n1=2, n2=4, partial=(grid(0, 2, 7), grid(1, 2, 7)),
                 listings=True, method=2)
    elif name == "scan-13":
        s.update(type=13, graph="Convergence", xmin=1.0, xmax=4.0, step=1.0)
        angle_points(s, 1, 4)
        amplitudes(s)
    elif name == "series-listings":
        s.update(method=2, method_caption="Debye series", listings=True, xp=(166.5, 0.25), jnx=column(0, 2),
                 ynx=column(1, 3), functions=[grid(k, 3, 3) for k in range(20)])
    return s


# ---- The writer ------------------------------------------------------------------------------


def ri_pair(p, s):
    fields(p, ["Refractive index (sphere) ", "Real part: ", s["real_text"], "Imaginary part: ", s["imag_text"]])
    p.text("Refractive index (medium)" + TAB + "Real part: " + TAB + s["medium_text"] + TAB).end()


def size_line(p, s, caption, size, decimals, tab_before_unit):
    p.text(caption + TAB).double(size)
    if tab_before_unit:
        p.text(TAB)
    p.text(" um" + TAB + "Size parameter x: " + TAB).double(round_decimals(s["x"], decimals)).end()


def header(p, s):
    t, sub = s["type"], s["sub"]
    p.line("Arcolux v4.4.00").end()
    p.text("Date & Time: " + s["date"]).end().end()
    p.text("Calculation Method: ").zone().text(s["method_caption"]).end().end()
    c = s["coated"]
    if t in (1, 12, 13, 22, 23, 28):  # item 7
        if s["method"] == 13:
            p.line("Radius of core: " + c[0] + TAB + " um")
            p.line("Total radius: " + c[1] + TAB + " um")
            p.text("Size parameter x: " + TAB).double(round_decimals(s["x"], 4)).end()
            p.line("Refractive index of core: " + c[2])
            p.line("Refractive index of coating: " + c[3])
            p.line("Refractive index of medium: " + c[4])
        elif s["mono"]:
            one = s["count"] == 1
            if s["by_radius"]:
                size_line(p, s, "Radius: ", s["radius"], 6, one)
            if s["by_diameter"]:
                size_line(p, s, "Diameter: ", 2 * s["radius"], 6, one)
            if s["by_x"]:
                p.text("Size parameter x: " + TAB).double(s["x"]).text(TAB + "Radius: " + TAB)
                p.double(round_decimals(s["radius"], 6)).text(" um").end()
        p.end()
    if s["disp"]:  # item 8
        d = s["dist"]
        if d in ("Normal", "Log-normal"):
            fields(p, ["Radius: ", s["radius_text"], "Distribution: ", d])
            fields(p, ["Standard deviation (%)", s["sd_text"]])
            fields(p, ["Number of samples", s["samples_text"]])
            p.end()
            for i in range(1, s["samples"] + 1):
                p.integer(i).zone().double(s["sample_radii"][i]).end()
            p.end()
        elif d in ("Multimodal", "Gamma", "Haze", "Cumulus cloud"):
            fields(p, ["Distribution: ", d])
            fields(p, ["Number of samples:", s["samples_text"]])
            p.end()
            if d == "Multimodal":
                for k, used in ((0, True), (1, s["mode2"]), (2, s["mode3"])):
                    if not used:
                        continue
                    r, sd, n = s["modes"][k]
                    p.line("Mode %d" % (k + 1))
                    p.text("Nominal radius (um):" + TAB).double(r).end()
                    p.text("Standard deviation (%)" + TAB).double(sd).end()
                    p.text("Particle concentration:" + TAB).double(n).end()
                    p.end()
            for i in range(1, s["samples"] + 1):
                p.integer(i).text(TAB).double(s["sample_radius"][i]).text(TAB).double(s["sample_weight"][i]).end()
        elif d == "Special":
            radius, upper, mid, number = s["file"]
            p.line("Uniform steps" if s["uniform"] == 1 else "Non-uniform steps")
            for i in range(1, s["samples"] + 1):
                p.integer(i).text(TAB).single(radius[i]).text(TAB).single(upper[i]).text(TAB)
                if s["uniform"] != 1:
                    p.single(mid[i]).text(TAB)
                p.single(number[i]).end()
        p.end()
    if t <= 20 and s["method"] != 13:  # item 9
        p.text("Sphere: " + TAB + s["sphere"] + TAB)
        if s["sphere"] == "Sphere of fixed RI":
            p.text("Real part: " + TAB + s["real_text"] + TAB + "Imaginary part: " + TAB + s["imag_text"]).end()
        p.text("Medium: " + TAB + s["medium"]).end().end()
    wavelength_line = "Wavelength: " + TAB + s["lambda_text"] + TAB + " um"
    if t == 1:  # item 10
        if s["method"] == 13:
            p.line("Refractive index of core: " + c[2])
            p.line("Refractive index of coating: " + c[3])
            p.line("Refractive index of medium: " + c[4])
            p.line("Radius of core: " + c[0] + " um")
            p.line("Total radius of particle: " + c[1] + " um")
        else:
            ri_pair(p, s)
        p.end()
        p.line("Sun" if s["sun"] else "Point").end()
        if 1 <= s["count"] <= 7:
            p.line(wavelength_line)
        elif s["count"] >= 8:
            p.line(s["spectrum"])
            p.text("Spectrum: " + TAB).single(s["lmin"]).text("-").single(s["lmax"]).text(" um").end()
            p.text("Number of wavelengths: ").integer(s["count"]).end()
        p.end()
    if t == 11 or t == 14 or (t in (16, 17, 18) and sub != 3):  # items 11, 13, 15
        ri_pair(p, s)
        p.end().line(wavelength_line).end()
    if t == 12:
        p.line(wavelength_line).end()
        if s["by_radius"] or s["by_x"]:
            size_line(p, s, "Radius: ", s["radius"], 4, True)
        if s["by_diameter"]:
            size_line(p, s, "Diameter: ", 2 * s["radius"], 4, True)
        p.end()
    if t in (10, 15):
        if s["by_radius"]:
            p.line("Radius: " + TAB + s["radius_text"] + TAB + " um")
        if s["by_diameter"]:
            p.line("Diameter: " + TAB + s["radius_text"] + TAB + " um")
        p.end()
    if t in (16, 17, 18) and sub == 3:
        p.line("Radius: " + TAB + s["radius_text"] + TAB + " um").end()
    p.line("Graph type: " + TAB + s["graph"]).end()


# -- Maps


def col_values(lo, hi, steps):
    return [(hi - lo) * j / steps + lo for j in range(steps + 1)]


def panels_head(p, captions, param, label, cols):
    n = len(cols) - 1
    for line in ([captions] if captions else []) + [[param] * 3]:
        p.text(TAB + line[0] + TAB * (n + 1) + TAB + line[1] + TAB * (n + 1) + TAB + line[2]).end()
    for _ in range(3):
        p.text(label + TAB)
        for c in cols:
            p.double(c).text(TAB)
    p.end()


def panel_row(p, label, perp, para, third):
    p.double(label).text(TAB)
    for v in perp:
        p.single(v).text(TAB)
    p.double(label).text(TAB)
    for v in para:
        p.single(v).text(TAB)
    p.double(label).text(TAB)
    if third:
        for a, b in zip(perp, para):
            a, b = single(a), single(b)
            p.single(a - b if third == "diff" else (a + b) / 2).text(TAB)
    p.text(TAB).end()


INTENSITY = ["Intensity: perpendicular polarisation", "Intensity: parallel polarisation", "Intensity: unpolarised"]


def angle_maps(p, s):
    t = s["type"]
    p.line("Light source: Sun" if s["sun"] else "Light source: Point source")
    if t != 25:
        p.end()
    if t in (22, 23):
        p.line("Radius of sphere = " + s["angle_text"] + " um")
        p.line("Wavelength = " + s["lambda_text"] + " um")
        p.text("Refractive index of sphere (imaginary part) = " if t == 22 else
               "Refractive index of sphere (real part) = ").double(s["fixed"]).end()
        p.text("Refractive index (medium) = ").double(float(s["medium_text"])).end()
    elif t == 24:
        p.line("Sphere: refractive index (real part) = " + s["real_text"])
        p.line("Sphere: refractive index (imaginary part) = " + s["imag_text"])
        p.line("Medium: refractive index = " + s["medium_text"])
        p.line("Wavelength = " + s["lambda_text"] + " um")
    else:
        p.line("Radius of sphere = " + s["angle_text"] + " um")
        p.line("Sphere: " + TAB + s["sphere"])
        p.line("Medium: " + TAB + s["medium"])
    p.end()
    lo, hi, steps = s["param"]
    cols = col_values(lo, hi, steps)
    perp, para = s["map"]
    name = {22: "RI real", 23: "RI imag", 24: "Radius", 25: "Wavelength"}[t]
    rows = []
    for n in range(s["first"], s["last"] + 1):
        a = n - s["first_calc"]
        rows.append(((n - s["first"]) * s["step"] + s["xmin"], perp[a], para[a]))
    if t == 25:
        p.line(TAB + INTENSITY[2]).line(TAB + name)
        p.text("Angle" + TAB)
        for c in cols:
            p.double(c).text(TAB)
        p.end()
        for r, pp, qq in rows:
            p.double(r).text(TAB)
            for a, b in zip(pp, qq):
                p.single((single(a) + single(b)) / 2).text(TAB)
            p.end()
    else:
        panels_head(p, INTENSITY, name, "Angle", cols)
        third = None if (t == 22 and s["sub"] not in (1, 2)) else "mean"
        for r, pp, qq in rows:
            panel_row(p, r, pp, qq, third)
    p.end()


def parameter_map_header(p, s):
    t, sub = s["type"], s["sub"]
    if t == 26:
        if sub == 1:
            p.line("RI of sphere (imaginary part) = " + s["fixed_text"])
            p.line("Refractive index (medium) = " + s["medium_text"])
        p.end()
    if t == 27:
        p.line("RI of sphere (real part) = " + s["fixed_text"])
        p.line("Refractive index (medium) = " + s["medium_text"]).end()
    if t == 28:
        if sub in (1, 3):
            p.line("Size parameter x = " + s["fixed_text"])
            p.line("Wavelength = " + s["lambda_text"] + " um")
            if sub == 3:
                p.line("Scattering angle = " + s["angle_text"])
            p.line("Refractive index (medium) = " + s["medium_text"])
        p.end()


def parameter_map_tables(p, s):
    t, sub = s["type"], s["sub"]
    lo, hi = s["xmin"], s["xmax"]
    steps = s["step"]
    factor = math.pow(hi / lo, 1 / steps)
    perp, para = s["map"]
    lo_p, hi_p, n = s["param"]
    cols = col_values(lo_p, hi_p, n)

    def table(captions, param, label, third, labels):
        panels_head(p, captions, param, label, cols)
        for i, r in enumerate(labels):
            panel_row(p, r, perp[i][: n + 1], para[i][: n + 1], third)

    s_rows = whole(steps)
    descending = [hi / math.pow(factor, i) for i in range(s_rows + 1)]
    if (t == 26 and sub <= 3) or t == 27:
        if t == 26 and sub == 3:
            last = len(perp) - 1  # the rows of the stored map, in equal steps
            labels = [lo + (hi - lo) * i / last for i in range(last + 1)]
        else:
            labels = descending
        table(["Qext", "Qsca", "Qabs"], "RI imag" if t == 27 else "RI real", "x", "diff", labels)
        if t == 26:
            p.text("Refractive index (medium) =").double(s["refract_medium"]).end().end()
            p.line("Ref Ind\tRadius\tPerpendicular\tPerpendicular\tParallel\tParallel")
            p.line("\t\tRange 1\tRange 2\tRange 1\tRange 2")
            m = s["last_row"]
            for j in range(n + 1):
                ref = lo_p + (hi_p - lo_p) * j / n
                for v in range(m + 1):
                    radius = lo + (hi - lo) * v / m
                    p.double(ref).text(TAB).double(radius)
                    for g in s["ranges"]:
                        p.text(TAB).double(g[j][v])
                    p.end()
                p.end()
    elif t == 26 and sub == 4:
        if s["xlog"]:
            labels = [math.pow(factor, i) * lo for i in range(s_rows + 1)]
        else:
            labels = [lo + (hi - lo) * i / steps for i in range(s_rows + 1)]
        table(INTENSITY, "RI real", "Size x", "mean", labels)
    elif t == 28:
        captions = {1: ["Qext", "Qsca", "Qabs"], 3: INTENSITY}.get(sub)
        third = {1: "diff", 3: "mean"}.get(sub)
        table(captions, "RI real", "RI imag", third, descending)
        p.end()


# -- Angle graphs

# The intensity columns name their quantity: |S|^2, without a unit (the states here never divide
# by the wave number).
INTENSITY_HEADINGS = ["Perpendicular |S1|^2", "Parallel |S2|^2", "Unpolarised (|S1|^2 + |S2|^2)/2"]


def angle_of(s, n):
    a = (n - 1) * s["step"]
    return a if s["plane"] else s["xmin"] + a


def angle_tables(p, s):
    arr = s["arrays"]
    rows = range(s["first"], s["last"] + 1)
    count = s["count"]
    if count == 1:
        sub = s["sub"]
        if sub in (1, 2, 3):
            fields(p, ["Angle", "Perpendicular", "Parallel", "Unpolarised"])
            second = {1: ["theta", "[S1(theta)]^2", "[S2(theta)]^2", "[[S1(theta)]^2 + [S2(theta)]^2]/2"],
                      2: ["theta", "S1 phase function", "S2 phase function", "Unpolarised phase function"],
                      3: ["theta", "S1 Watts/sq. m.", "S2 Watts/sq. m.", "Unpolarised Watts/sq. m."]}[sub]
            fields(p, second)
        elif sub == 6:
            fields(p, ["Angle", "S11", "S12/S11", "S33/S11", "S34/S11"])
        for n in rows:
            if sub == 6:
                values = [arr[k][n] for k in ("s11", "s12", "s33", "s34")]
            elif sub == 1 and s["plane"] and s["sun"]:
                d = s["disc"]
                values = []
                for k in ("iperp", "ipara", "iunpol"):
                    a = arr[k]
                    total = a[n]
                    for o in range(1, d["steps"] + 1):
                        up = n + o
                        if up > d["top"]:
                            up = 2 * d["top"] - up
                        down = n - o
                        if down < 1:
                            down = 2 - down
                        total += d["weights"][o] * (a[up] + a[down])
                    values.append(total / d["sum"])
            elif sub == 1:
                values = [arr[k][n] for k in ("iperp", "ipara", "iunpol")]
            else:
                values = [arr[k][n] for k in ("pperp", "ppara", "punpol")]
            p.double(angle_of(s, n))
            for v in values:
                p.text(TAB).double(v)
            p.end()
    elif count > 7:
        if s["point"]:
            fields(p, ["Angle", "Red: Perpendicular", "Red: Parallel", "Green: Perpendicular", "Green: Parallel",
                       "Blue: Perpendicular", "Blue: Parallel", "R+G+B: Perpendicular", "R+G+B: Parallel"])
            wp, wq = arr["wperp"], arr["wpara"]
            for n in rows:
                p.double(angle_of(s, n))
                for v in (wp[1][n], wq[1][n], wp[2][n], wq[2][n], wp[3][n], wq[3][n],
                          wp[1][n] + wp[2][n] + wp[3][n], wq[1][n] + wq[2][n] + wq[3][n]):
                    p.text(TAB).double(v)
                p.end()
        else:
            fields(p, ["Angle", "R+G+B: Perpendicular", "R+G+B: Parallel", "R+G+B: Unpolarised"])
            for n in rows:
                p.double(angle_of(s, n))
                for k in ("iperp", "ipara", "iunpol"):
                    p.text(TAB).double(arr[k][n])
                p.end()
    else:
        fields(p, ["Angle", "Wavelength"] + INTENSITY_HEADINGS[:2])
        for n in rows:
            for j in range(1, count + 1):
                p.double(angle_of(s, n)).text(TAB).single(s["wavelengths"][j]).text(TAB)
                p.double(arr["wperp"][j][n]).text(TAB).double(arr["wpara"][j][n]).end()


# -- Scans


def amplitude_fields(p, re, im, decimals=None):
    ph = phase(re, im)
    p.text(TAB).double(re).text(TAB).double(im).text(TAB).double(math.sqrt(im * im + re * re)).text(TAB)
    p.double(ph if decimals is None else round_decimals(ph, decimals))


def scan_x(s, first, last, n):
    if s["log"]:
        q = math.pow(s["xmax"] / s["xmin"], 1 / (last - first))
        return math.pow(q, n - first) * s["xmin"]
    return (n - first) * s["step"] + s["xmin"]


SCAN_CAPTIONS = {10: "Wavelength (nm)", 11: "Radius (" + MICRO + "m)", 12: "Refractive index", 13: "n",
                 14: {1: "Radius (" + MICRO + "m)", 3: "Size parameter x"}, 15: "Wavelength (nm)",
                 16: {3: "Wavelength (nm)"}}


def scan_tables(p, s):
    t, sub = s["type"], s["sub"]
    if (t == 10 and sub == 1) or t in (11, 12, 13):
        p.line("Scattering angle = " + s["angle_text"]).end()
    caption = SCAN_CAPTIONS.get(t)
    if isinstance(caption, dict):
        caption = caption.get(sub)
    s["caption"] = caption
    if t == 10 and sub == 10:
        p.end()
        fields(p, ["N", "S1 real", "S1 imag", "S1 Magnitude", "S1 Phase", "S2 real", "S2 imag", "S2 Magnitude",
                   "S2 Phase"])
        a, b = s["partial"]
        p.text("Mie")
        amplitude_fields(p, a[0][0], a[1][0])
        amplitude_fields(p, b[0][0], b[1][0])
        p.end()
        k = float(s["n1"])
        while k <= s["n2"]:
            j = whole(k + 1)
            p.double(k)
            amplitude_fields(p, a[0][j], a[1][j], 2)
            amplitude_fields(p, b[0][j], b[1][j], 2)
            p.end()
            k += 1
        return False
    ri = (t == 10 and sub in (1, 2)) or t == 15 or (t in (16, 17, 18) and sub == 3)
    names = {10: INTENSITY_HEADINGS, 11: INTENSITY_HEADINGS,
             12: INTENSITY_HEADINGS, 13: ["Perpendicular", "Parallel", "Unpolarised"],
             14: ["Qext", "Qsca", "Qabs"], 15: ["Qext", "Qsca", "Qabs"], 16: ["Asymmetry parameter g"]}[t]
    if ri:
        p.text("Ref Index: the sphere's refractive index relative to the medium's, n(sphere) / n(medium)")
        p.end()
    p.text(caption)
    if ri:
        p.text(TAB + "Ref Index (real)" + TAB + "Ref Index (imaginary)")
    for name in names:
        p.text(TAB + name)
    p.end()
    arr = s["arrays"]
    if not arr:
        return True
    first = 1
    last = whole(s["step"] + 1) if s["log"] else whole((s["xmax"] - s["xmin"]) / s["step"] + 1)
    s["scan_range"] = (first, last)
    for n in range(first, last + 1):
        x = scan_x(s, first, last, n)
        if t == 13:
            p.integer(n)
        else:
            p.double(round_decimals(x, 8 if t in (11, 12, 14) else 4))
        if ri:
            p.text(TAB).double(s["m"][0]).text(TAB).double(s["m"][1])
        for k in ("iperp", "ipara", "iunpol"):
            p.text(TAB).double(arr[k][n])
        p.end()
    return True


def amplitude_listing(p, s):
    t = s["type"]
    angles = t == 1 and s["count"] == 1
    if not angles and not (10 <= t <= 13):
        return
    p.end().line("Real and imaginary values of S1 (perpendicular polarisation) and S2 (parallel polarisation) ").end()
    fields(p, ["Angle" if angles else s["caption"], "S1 Real", "S1 Imaginary", "S1 Magnitude", "S1 Phase", "S2 Real",
               "S2 Imaginary", "S2 Magnitude", "S2 Phase"])
    if "s1" not in s:
        return
    if angles:
        rows = range(s["first"], s["last"] + 1)
    else:
        first, last = s["scan_range"]
        rows = range(first, last + 1)
    for n in rows:
        p.double(angle_of(s, n) if angles else scan_x(s, first, last, n))
        for re, im in (s["s1"], s["s2"]):
            amplitude_fields(p, re[n], im[n])
        p.end()


def series_listings(p, s):
    if not s["listings"] or s["method"] != 2:
        return
    p.end().text("x = ").zone().double(s["x"]).end().end()
    captions = ["jnx  & ynx", "zeta1x  & Dzeta1x", "zeta2x  & Dzeta2x", "jnnx  & ynnx", "zeta1nx  & Dzeta1nx",
                "zeta2nx  & Dzeta2nx", "r11e  & r22e", "r11m  & r22m", "t12e  & t21e", "t12m  & t21m", "an2  & bn2"]
    jnx, ynx = s["jnx"], s["ynx"]
    f = dict(zip(["jnnx", "ynnx", "zeta1x", "dzeta1x", "zeta2x", "dzeta2x", "zeta1nx", "dzeta1nx", "zeta2nx",
                  "dzeta2nx", "r11e", "r22e", "r11m", "r22m", "t12e", "t21e", "t12m", "t21m", "an2", "bn2"],
                 s["functions"]))
    for listing, caption in enumerate(captions):
        if listing == 3:
            p.end().text("xp1 = ").zone().double(s["xp"][0]).zone().text("xp2 = ").zone().double(s["xp"][1]).end()
            p.end()
        elif listing > 0:
            p.end()
        p.line(caption)
        if listing == 0:
            for n in range(min(len(jnx), len(ynx))):
                p.integer(n).zone().double(jnx[n]).zone().double(ynx[n]).end()
        else:
            first, second = caption.lower().replace("  &", "").split()
            a, b = f[first], f[second]
            for n in range(min(len(a), len(b))):
                p.integer(n).zone().double(a[n][0]).zone().double(a[n][1]).zone().double(b[n][0])
                p.zone().double(b[n][1]).end()


def write(name):
    s = golden(name)
    p = Printer()
    header(p, s)
    t = s["type"]
    if 26 <= t <= 28:
        parameter_map_header(p, s)
    if 22 <= t <= 25:
        angle_maps(p, s)
    if 26 <= t <= 28:
        parameter_map_tables(p, s)
    if t == 1:
        angle_tables(p, s)
    if 10 <= t <= 18 and not scan_tables(p, s):
        return p
    amplitude_listing(p, s)
    series_listings(p, s)
    return p


NAMES = [
    "header-radius", "header-diameter", "header-x", "header-coated", "header-normal", "header-multimodal",
    "header-gamma", "header-file", "header-white-light", "header-minimal", "header-type15-x", "angle-one-wavelength",
    "angle-sun", "angle-matrix-beam", "angle-wavelengths", "angle-colour-point", "angle-colour-sun", "map-23",
    "map-24", "map-25", "map-22-3", "map-27", "map-26-1", "map-26-3", "map-26-4", "map-28-1", "map-28-3", "map-28-2",
    "scan-10-1", "scan-14-3-log", "scan-debye", "scan-13", "series-listings",
]


def spherical_bessel(x, last):
    """j_n(x) and y_n(x), n = 0 .. last, from mpmath's Bessel functions of half-integer order."""
    import mpmath
    mpmath.mp.dps = 40
    x = mpmath.mpf(x)
    factor = mpmath.sqrt(mpmath.pi / (2 * x))
    lines = ["# j_n(x) and y_n(x) at x = %s, mpmath 40 digits (tools/make_export_fixtures.py)" % mpmath.nstr(x, 20),
             "# n j_n y_n"]
    for n in range(last + 1):
        j = factor * mpmath.besselj(n + mpmath.mpf(1) / 2, x)
        y = factor * mpmath.bessely(n + mpmath.mpf(1) / 2, x)
        lines.append("%d %s %s" % (n, mpmath.nstr(j, 25), mpmath.nstr(y, 25)))
    return "\n".join(lines) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in NAMES:
        with open(os.path.join(OUT, name + ".txt"), "wb") as f:
            f.write(write(name).bytes())
    with open(os.path.join(OUT, "spherical_bessel_x100.txt"), "w") as f:
        f.write(spherical_bessel(100, 117))


if __name__ == "__main__":
    main()
