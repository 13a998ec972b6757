#!/usr/bin/env python3
"""Writes the golden files of tests/fixtures/files/: result files (.mie) and volume files
(.txt) as Arcolux must write them, byte for byte.

This is an independent writer: it follows the file layouts as documented in
src/files/result_file.h and src/files/volume_file.h and prints numbers by its own rule
(C's %.7g for single precision and %.15g for double, reshaped: no 0 before the point, E and
a sign before at least two exponent digits, a blank before a number that is not negative and
one after every number), so that the C++ writer is checked against something it does not
share code with. The values put into each file are listed here and repeated in
tests/files/result_fixtures.h, from which the tests build the same files.

Run: python3 tools/make_result_fixtures.py
"""
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "files")
ZONE = 14


def single(x):
    """The value as a 32-bit float holds it."""
    return struct.unpack("f", struct.pack("f", x))[0]


def shortest(x, digits):
    s = "%.*g" % (digits, x)
    mantissa, e, exponent = s.partition("e")
    if mantissa.startswith("0."):
        mantissa = mantissa[1:]
    elif mantissa.startswith("-0."):
        mantissa = "-" + mantissa[2:]
    if e:
        sign = exponent[0]
        digits_ = exponent[1:].lstrip("0").rjust(2, "0")
        return mantissa + "E" + sign + digits_
    return mantissa


def signed(text):
    return text if text.startswith("-") else " " + text


class Printer:
    """Print statements: items joined with nothing between, zones of 14 columns, CR LF."""

    def __init__(self):
        self.lines = []
        self.cur = ""

    def text(self, s):
        self.cur += s
        return self

    def single(self, x):
        return self.text(signed(shortest(single(x), 7)) + " ")

    def double(self, x):
        return self.text(signed(shortest(float(x), 15)) + " ")

    def integer(self, i):
        return self.text(signed(str(int(i))) + " ")

    def zone(self):
        nxt = (len(self.cur) // ZONE + 1) * ZONE
        self.cur += " " * (nxt - len(self.cur))
        return self

    def end(self):
        self.lines.append(self.cur)
        self.cur = ""
        return self

    def line(self, s):
        return self.text(s).end()

    def bytes(self):
        assert self.cur == ""
        return "".join(l + "\r\n" for l in self.lines).encode("cp1252")


def save(name, printer):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(printer.bytes())


# ---- Volume files ---------------------------------------------------------------------------

VOLUME_HEADER = dict(
    date="2024-05-06 07:08:09",
    method="Mie scattering",
    sphere="Water",
    medium="a vacuum",
    real="1.333",
    imag="0",
    wavelength="0.65",
)

# (x, d1, d2, theta, e1, e2, e3) per row
VOLUME_ROWS = [
    (-0.9995, 0.0005, 1.98, 9.5, 1.25e-3, 0.5, 2.5),
    (0.125, 1.1309, 0.9996, 10.0625, 3.0, -0.25, 1e-7),
    (1.0, 2.0, 0.0, 170.0, 123456.789, 0.0, 42.0),
]


def volume_file(graph_type, one_wavelength=True):
    p = Printer()
    h = VOLUME_HEADER
    p.line("Arcolux Volume").end()
    p.text("Date & Time: ").text(h["date"]).end().end()
    p.text("Calculation Method: ").zone().text(h["method"]).end().end()
    p.text("Sphere: ").text("\t").text(h["sphere"]).end()
    p.text("Medium: ").text("\t").text(h["medium"]).end().end()
    p.text("Refractive index\tReal part: \t" + h["real"] + "\tImaginary part: \t" + h["imag"]).end().end()
    if one_wavelength:
        p.text("Wavelength: \t" + h["wavelength"] + "\t um").end()
    p.end()
    if graph_type in (30, 32):
        p.line("xPart\td1\td2\td1 + d2\ttheta\te1\te2\te3")
        for x, d1, d2, th, e1, e2, e3 in VOLUME_ROWS:
            total = single(single(d1) + single(d2))
            p.single(x).text("\t").single(d1).text("\t").single(d2).text("\t").single(total).text("\t")
            p.single(th).text("\t").double(e1).text("\t").double(e2).text("\t").double(e3).end()
    if graph_type == 31:
        p.line("NPart \te1\te2\te3")
        for x, _, _, _, e1, e2, e3 in VOLUME_ROWS:
            p.single(x).text("\t").double(e1).text("\t").double(e2).text("\t").double(e3).end()
    if graph_type == 33:
        p.line("Angle \te1")
        for x, _, _, _, e1, _, _ in VOLUME_ROWS:
            p.single(x).text("\t").double(e1).end()
    return p


# ---- Result files ----------------------------------------------------------------------------
#
# Each fixture is a dict; the writer below follows the result-file layout block by block.
# A text holding a comma is written in double quotes;
# the coated sphere's captions are written as whole lines.


def item(p, t):
    if "," in t:
        t = '"' + t + '"'
    p.line(t)


def numbers(p, kind, values):
    for k, v in enumerate(values):
        if k:
            p.zone()
        getattr(p, kind)(v)
    p.end()


def write_result(f):
    p = Printer()
    method = f["method"]
    gtype = f["graph"][0]
    item(p, "Arcolux v4.4.00")
    item(p, "Intensity v. scattering angle" if gtype == 1 else f["graph_text"])
    item(p, f["sphere_material"])
    item(p, f["medium_name"])
    for key, yes, no in (("user_sphere", "User1", "Defined1"), ("user_medium", "User2", "Defined2")):
        table = f.get(key)
        if table is None:
            item(p, no)
            continue
        item(p, yes)
        item(p, table["material"])
        for lam, n in zip(table["wavelength"], table["index"]):
            numbers(p, "single", [lam, n])
    item(p, f["method_text"])
    item(p, f["rays"])
    if (method == 2 or method >= 5) and f["rays"] == "Multiple":
        b = f["ray_orders"]
        if b.get("step"):
            for t in ["Step"] + b["step"]:
                item(p, t)
        else:
            p.integer(len(b["orders"])).end()
            for o in b["orders"]:
                p.integer(o).end()
    if method == 13:
        c = f["coated"]
        for t in c["boxes"]:
            item(p, t)
        if c.get("rab") is not None:
            item(p, "Debye")
            item(p, c["rab"])
        for t in c["captions"]:
            p.line(t)
    elif method == 17:
        e = f["inhomogeneous"]
        item(p, e["layers"])
        item(p, e["profile"])
        for t in e["boxes"]:
            item(p, t)
    else:
        if method == 16:
            item(p, f["heiligenschein"][0])
            item(p, f["heiligenschein"][1])
        d = f.get("distribution")
        if d is not None:
            item(p, "Disperse")
            item(p, d["name"])
            if d["name"] in ("Normal", "Log-normal", "Gamma"):
                item(p, d["sd"])
                item(p, d["n"])
            if d["name"] == "Multimodal":
                m = d["multimodal"]
                for t in [m["kind"], m["min"], m["max"], m["n"], m["bins"]] + m["mode1"]:
                    item(p, t)
                for key, yes, no in (("mode2", "Mode 2", "No Mode 2"), ("mode3", "Mode 3", "No Mode 3")):
                    if m.get(key) is None:
                        item(p, no)
                    else:
                        item(p, yes)
                        for t in m[key]:
                            item(p, t)
        for entry in (f["sphere_index"], f["medium_index"]):
            for t in entry:
                if isinstance(t, int):
                    p.integer(t).end()
                else:
                    item(p, t)
    item(p, f["count"])
    item(p, f["lambda"])
    item(p, f["size_word"])
    item(p, f["size"])
    item(p, f["real"])
    item(p, f["imag"])
    p.double(f["xmin"]).end()
    p.double(f["xmax"]).end()
    item(p, f["step"])
    if gtype == 19:
        h = f["impulse"]
        item(p, f["lambda"])
        p.double(h["duration"]).end()
        item(p, h["shape"])
        p.integer(h["fft"]).end()
        p.single(h["window"]).end()
        p.integer(h["cutoff"]).end()
        for t in h["texts"]:
            item(p, t)
        p.integer(h["first"]).end()
        p.integer(h["last"]).end()
        for s in range(h["fft"]):
            for i in range(h["last"] - h["first"] + 1):
                numbers(p, "single", [h["perp"][i][s], h["para"][i][s]])
            numbers(p, "single", h["step_values"][s])
        return p
    for t in f["spectrum"]:
        item(p, t)
    for limit in (f["ymin"], f["ymax"]):
        if limit == "Automatic":
            item(p, limit)
        else:
            p.double(limit).end()
    p.double(f["data_min"]).end()
    p.double(f["data_max"]).end()
    item(p, "Log" if f["log"] else "Linear")
    if 10 <= gtype <= 18:
        item(p, "xLog" if f["xlog"] else "xLin")
    first, last = f["range"]
    numbers(p, "integer", [first, last])
    if gtype == 1:
        k = f["illumination"]
        if k["kind"] == "plane":
            p.double(k["qsca"]).end()
        else:
            item(p, "Gaussian beam" if k["kind"] == "gaussian" else "Top hat")
            for t in k["boxes"]:
                item(p, t)
            item(p, "Multiple beams" if k["multiple"] else "Single beam")
            item(p, "Central beam" if k["central"] else "No central beam")
            item(p, "Lock" if k["lock"] else "Not Lock")
        for row in f["rows"]:
            if len(row) == 3 and not isinstance(row[0], tuple):
                numbers(p, "double", row)
            else:
                for pair in row:
                    numbers(p, "double", pair)
    elif 10 <= gtype <= 18:
        item(p, f["fixed_angle"])
        for row in f["rows"]:
            numbers(p, "double", row)
    elif gtype >= 20:
        mp = f["map"]
        if gtype == 20:
            p.single(mp["steps"]).end()
            p.single(mp["max"]).end()
        else:
            for t in mp["boxes"]:
                item(p, t)
        for s, column in enumerate(mp["columns"]):
            for perp, para in column["rows"]:
                numbers(p, "single", perp)
                numbers(p, "single", para)
            numbers(p, "single", column["values"])
    if f.get("amplitudes") is not None:
        p.end()
        item(p, "Real and imaginary values of S1 and S2")
        step = float(f["step"])
        for n, (a, b, c, d) in zip(range(first, last + 1), f["amplitudes"]):
            numbers(p, "double", [(n - 1) * step, a, b, c, d])
    return p


def base(**changes):
    f = dict(
        graph=(1, 1), graph_text="Intensity v. scattering angle", sphere_material="Water",
        medium_name="a vacuum", method=1, method_text="Mie", rays="1",
        sphere_index=["IAPWS", "5", "1", 0], medium_index=["Vacuum2"],
        count="1", size_word="Radius", size="10", real="1.333", imag="0", **{"lambda": "0.65"},
        xmin=130.0, xmax=131.5, step="0.5",
        spectrum=["Sun (Lee)", "380", "700"], ymin="Automatic", ymax="Automatic",
        data_min=1.5e-3, data_max=123.456, log=True, range=(261, 264),
        illumination=dict(kind="plane", qsca=2.0123456789012345),
        rows=[[1.25, 0.5, 0.875], [-2.5e-6, 3.0, 1.4999985], [1e20, 1e-20, 5e19], [0.1, 0.2, 0.15000000000000002]],
    )
    f.update(changes)
    return f


def as_read(v):
    """A Double as the file gives it back: 15 significant digits."""
    return float("%.15g" % v)


def pairs(n, w, start):
    return [[(as_read(start + i + 0.25 * j), as_read(-(start + i) * 1e-3 - j)) for j in range(w)] for i in range(n)]


def several(count, rows, **changes):
    """An angle graph of several wavelengths on a linear axis from 0, with the data limits a
    redraw works out from its rows: over every stored wavelength for up to 7, over the sums
    of the first three for more."""
    if count <= 7:
        perp = [p for row in rows for p, _ in row]
        para = [q for row in rows for _, q in row]
    else:
        perp = [row[0][0] + row[1][0] + row[2][0] for row in rows]
        para = [row[0][1] + row[1][1] + row[2][1] for row in rows]
    return base(count=str(count), rows=rows, data_min=min(min(perp), min(para)),
                data_max=max(max(perp), max(para)), log=False, ymin=0.0, **changes)


COATED = dict(
    boxes=["5", "1.5", "10", "1.33", "Fixed", "Water", "1", "Vacuum"],
    rab="R1 A2 B0",
    captions=["Coated sphere, p = 0, 1, 2", "Shell: r2 = 10 \u00b5m, n2 =  1.33", "Core: r1 = 5 \u00b5m, n1 =  1.5"],
)

RESULT_FIXTURES = {
    "angle-plane-wave.mie": base(),
    "angle-gaussian-beam.mie": base(
        method=2, method_text="Debye", rays="Multiple", ray_orders=dict(orders=[0, 2, 5]),
        sphere_material="Glass, BK7",
        user_sphere=dict(material="Glass, BK7", wavelength=[0.4, 0.5, 0.6, 0.7], index=[1.53, 1.52, 1.515, 1.5125]),
        sphere_index=["User1"], medium_index=["Air2", "15"], medium_name="air",
        ymin=1e-3, ymax=1000.0, log=False, xmax=131.0, range=(1, 3),
        rows=[[1.25, 0.5, 0.875], [-2.5e-6, 3.0, 1.4999985], [1e20, 1e-20, 5e19]],
        illumination=dict(kind="gaussian", boxes=["0", "0", "-2.5", "5", "0"], multiple=True, central=False,
                          lock=True)),
    "angle-3-wavelengths.mie": several(
        3, pairs(4, 3, 1), spectrum=["Black body", "6000", "400", "650"],
        distribution=dict(name="Log-normal", sd="10", n="20")),
    "angle-30-wavelengths.mie": several(
        30, pairs(4, 3, 10), spectrum=["Sun (Wernand)", "380", "700"],
        sphere_material="Sphere of fixed RI", sphere_index=["Fixed1", "1.333", "0"],
        medium_index=["Water2 IAPWS", "20", "0.998"], medium_name="water"),
    "multimodal.mie": several(
        7, pairs(4, 7, 2),
        distribution=dict(name="Multimodal", multimodal=dict(
            kind="Log-normal", min="1", max="100", n="50", bins="BinLog", mode1=["10", "20", "1"],
            mode2=["30", "10", "0.5"], mode3=None)),
        sphere_index=["Segelstein", 1], medium_index=["User2"], medium_name="Brine",
        user_medium=dict(material="Brine", wavelength=[0.4, 0.5, 0.6, 0.7], index=[1.34, 1.339, 1.338, 1.337])),
    "coated-sphere.mie": base(
        method=13, method_text="Coated sphere", rays="Multiple", ray_orders=dict(step=["0", "1", "5"]),
        coated=COATED),
    "inhomogeneous-sphere.mie": base(
        method=17, method_text="Inhomogeneous sphere",
        inhomogeneous=dict(layers="100", profile="3Layer",
                           boxes=["1.33", "1.34", "1.35", "1.36", "2", "4", "6", "8"])),
    "impulse.mie": base(
        graph=(19, 0), graph_text="Impulse response", xmax=131.0,
        impulse=dict(duration=1e-14, shape="Gaussian", fft=4, window=512.5, cutoff=-40,
                     texts=["-100", "400", "130", "131", "0.5"], first=261, last=263,
                     perp=[[0.5, -1.25, 3e-7, 12345.67], [1, 2, 3, 4], [0, 0.125, 7e8, -9]],
                     para=[[0.25, 1.5, 2e-6, 1], [4, 3, 2, 1], [0.5, 0.5, 0.5, 0.5]],
                     step_values=[[1, 2, 3], [0.1, 0.2, 0.3], [7, 8, 9], [1e-9, 2e9, 3]])),
    "lee-diagram.mie": base(
        graph=(20, 1), graph_text="Lee diagram: radius", size_word="Radius", size="138", range=(261, 264),
        map=dict(steps=2.0, max=100.0, columns=[
            dict(rows=[([1, 2, 3], [4, 5, 6]), ([0.5, 0.25, 0.125], [1e-6, 2e-6, 3e-6]), ([9, 8, 7], [6, 5, 4]),
                       ([-1, 0, 1], [2, 3, 4])],
                 values=[3, 6, 4.5]),
            dict(rows=[([10, 20, 30], [40, 50, 60]), ([1, 1, 1], [2, 2, 2]), ([0, 0, 0], [0, 0, 0]),
                       ([5, 5, 5], [6, 6, 6])],
                 values=[30, 60, 45]),
            dict(rows=[([7.25, 6.5, 5.75], [1, 2, 3]), ([1234567, 2, 3], [4, 5, 6]), ([1, 2, 3], [3, 2, 1]),
                       ([0.5, 0.5, 0.5], [0.25, 0.25, 0.25])],
                 values=[1234567, 6, 617285]),
        ])),
    "map.mie": base(
        graph=(24, 0), graph_text="Map: angle v. radius", size="140", range=(261, 264),
        map=dict(boxes=["1", "10", "3", "0", "1.33"], columns=[
            dict(rows=[([s, s + 1, s + 2], [s * 0.5, s * 0.25, s * 0.125]) for _ in range(4)], values=[s, s, s])
            for s in (1.0, 2.0, 3.0, 4.0)]),
        amplitudes=[(0.5, -0.5, 1e-3, 2e-3), (1.5, -1.5, 1e3, 2e3), (0, 0, 0, 0), (1, 2, 3, 4)]),
    "angle-s1s2.mie": base(amplitudes=[(0.5, -0.5, 1e-3, 2e-3), (1.5, -1.5, 1e3, 2e3), (0, 0, 0, 0),
                                       (-7.25, 8.5, 1e-12, -3e12)]),
    "intensity-v-wavelength.mie": base(
        graph=(10, 1), graph_text="Intensity v. wavelength", xmin=0.4, xmax=0.7, step="0.1", range=(1, 4),
        xlog=False, fixed_angle="140",
        rows=[[1, 2, 3, 4], [0.5, 0.25, 0.375, 0.5], [1e-5, 2e-5, 1.5e-5, 1e-5], [9, 8, 8.5, 9]]),
}


def main():
    for name, fixture in RESULT_FIXTURES.items():
        save(name, write_result(fixture))
    save("volume-30.txt", volume_file(30))
    save("volume-31.txt", volume_file(31))
    save("volume-33-several-wavelengths.txt", volume_file(33, one_wavelength=False))


if __name__ == "__main__":
    main()
