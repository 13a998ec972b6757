#!/usr/bin/env python3
"""Writes the golden files of tests/fixtures/files/: result files (.mie) and volume files
(.txt) as the program must write them, byte for byte.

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


def main():
    save("volume-30.txt", volume_file(30))
    save("volume-31.txt", volume_file(31))
    save("volume-33-several-wavelengths.txt", volume_file(33, one_wavelength=False))


if __name__ == "__main__":
    main()
