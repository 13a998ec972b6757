#!/usr/bin/env python3
"""Writes tests/fixtures/files/batch-records.mut: the records of a batch result file as the
program must write them, byte for byte, for a set of graphs.

An independent writer: it follows the record layout documented in src/files/batch_record.h,
computes the x values of the graphs against a variable, the smoothing over the sun's disc
(neighbours mirrored at 0 and 180 degrees) with the spectrum weight over k^2, the moduli and
phases of the amplitudes by its own code, and prints numbers with the printer of
tools/make_result_fixtures.py (C's %.15g reshaped). The values are listed here and repeated in
tests/files/batch_record_test.cpp, which builds the same records.

Run: python3 tools/make_batch_fixtures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_result_fixtures import Printer, save  # noqa: E402

TAB = "\t"
DATE = "2024-05-06 07:08:09"
PI = 3.14159265358979
DEGREE = 0.017453292519943278

# Values per point index 0..5.
PERP = [9, 0.5, 1e-7, 123456.789, -0.25, 2]
PARA = [8, 1, 2, 3, 4, 5]
UNPOL = [7, 0.75, 1.0000001, 61729.7695, 1.875, 3.5]
# Amplitudes (re, im) of the points 1..4.
S1 = [(0.5, -0.5), (0, 0), (-1, 1e-3), (2, 0)]
S2 = [(1, 1), (-0.5, 0), (0, -2), (3e-6, 4)]
# The sun's disc: two steps, weights 0.8 and 0.6, 180 degrees at point 5.
WEIGHTS = [0, 0.8, 0.6]
WEIGHT_SUM = 1 + 2 * (0.8 + 0.6)
ANGLE_POINTS = 5
SPECTRUM = 0.9
# Rows of the graphs against a variable: (perp, para, unpol) and relative indices (re, im).
VALUES = [(0.5, 1.5, 1.0), (2e-20, 3e-20, 2.5e-20), (123.456, 654.321, 388.8885), (-1, 0, 7)]
INDICES = [(1.339, 1e-9), (1.331, 0), (1.3289, 2.5e-6), (1.3199, 1.5e-4)]


def round_decimals(x, n):
    return math.floor(x * 10 ** n + 0.5) / 10 ** n


def phase(re, im):
    if re == 0:
        p = 90 if im >= 0 else -90
    else:
        p = math.atan(im / re) / DEGREE
    if re < 0:
        p += 180
    if p < 0:
        p += 360
    return p


def header(p, method, graph_name, block=None):
    p.line("Arcolux v4.4.00").end()
    p.text("Date & Time: ").text(DATE).end().end()
    p.text("Calculation Method: ").zone().text(method).end().end()
    p.text("Sphere: ").text(TAB).text("Water").end()
    p.text("Medium: ").text(TAB).text("a vacuum").end().end()
    if block:
        block(p)
    p.text("Graph type: ").text(TAB).text(graph_name).end().end()


def end(p):
    p.line("*" * 42).end()


def size_line(p, diameter, radius, x):
    if diameter:
        p.text("Diameter: ").text(TAB).double(2 * radius)
    else:
        p.text("Radius: ").text(TAB).double(radius)
    p.text(TAB).text(" um").text(TAB).text("Size parameter x: ").text(TAB).double(round_decimals(x, 4)).end()


def angle_block(diameter):
    def block(p):
        p.text("Refractive index (sphere)\tReal part: \t1.333\tImaginary part: \t0").end().end()
        p.text("Refractive index (medium)\t1").end().end()
        p.text("Wavelength: \t0.65\t um").end().end()
        size_line(p, diameter, 10, 96.66439)
        p.end()
    return block


def variable_block(graph_type, sub):
    def block(p):
        # The graphs against wavelength: the size alone (the records are made with the size given
        # as a diameter, twice the radius of 2.5 um).
        # The medium's index follows the sphere's, or the size of the graphs against wavelength.
        if graph_type in (10, 15) or (graph_type in (16, 17, 18) and sub == 3):
            p.text("Diameter: ").text(TAB).double(2 * 2.5).text(TAB).text(" um").end().end()
            p.text("Refractive index (medium)\t1.33").end().end()
        if graph_type in (11, 14):
            p.text("Refractive index\tReal part: \t1.5\tImaginary part: \t.001").end().end()
            p.text("Refractive index (medium)\t1.33").end().end()
            p.text("Wavelength: \t0.5\t um").end().end()
        if graph_type == 12:
            p.text("Wavelength: \t0.5\t um").end().end()
            size_line(p, False, 2.5, 31.4159)
            p.end()
    return block


def angle_header(p):
    p.line("Angle\tPerpendicular\tParallel\tUnpolarised")
    p.line("theta\t(S1(theta))^2\t(S2(theta))^2\t((S1(theta))^2 + (S2(theta))^2)/2")


def angle_record(p):
    """One wavelength, no solar weighting: values as stored, then the amplitude table."""
    header(p, "Mie scattering", "Intensity v. scattering angle", angle_block(False))
    angle_header(p)
    for n in range(1, 5):
        p.double((n - 1) * 0.1).text(TAB).double(PERP[n]).text(TAB).double(PARA[n]).text(TAB).double(UNPOL[n]).end()
    p.end()
    p.line("Real and imaginary values of S1 (perpendicular polarisation) and S2 (parallel polarisation) ")
    p.end()
    p.line("Angle\tS1 Real\tS1 Imaginary\tS1 Magnitude\tS1 Phase\tS2 Real\tS2 Imaginary\tS2 Magnitude\tS2 Phase")
    for n in range(1, 5):
        p.double((n - 1) * 0.1)
        for re, im in (S1[n - 1], S2[n - 1]):
            p.text(TAB).double(re).text(TAB).double(im).text(TAB).double(math.sqrt(re * re + im * im))
            p.text(TAB).double(phase(re, im))
        p.end()
    end(p)


def smoothed(values, n):
    def at(i):
        if i < 1:
            i = 2 - i
        if i > ANGLE_POINTS:
            i = 2 * ANGLE_POINTS - i
        return values[i]
    total = values[n]
    for k in (1, 2):
        total += WEIGHTS[k] * (at(n + k) + at(n - k))
    return total / WEIGHT_SUM


def weighted_record(p):
    """One wavelength with the solar weighting: no amplitude table."""
    header(p, "Mie scattering", "Intensity v. scattering angle", angle_block(True))
    angle_header(p)
    k = 1 * 6.28318530717958 / (0.65 * 1e-6)
    k2 = k * k
    for n in range(1, 6):
        p.double((n - 1) * 0.25)
        for values in (PERP, PARA, UNPOL):
            p.text(TAB).double(smoothed(values, n) * SPECTRUM / k2)
        p.end()
    end(p)


def wavelengths_record(p):
    header(p, "Mie scattering", "Intensity v. scattering angle", angle_block(False))
    for perp, para in [(1, 2), (0.5, -0.25), (1e-5, 3e15), (4, 5), (6, 7), (8, 9)]:
        p.double(perp).zone().double(para).end()
    end(p)


def variable_record(p, graph_name, graph_type, sub, columns, xs, index, rows=VALUES):
    header(p, "Mie scattering", graph_name, variable_block(graph_type, sub))
    p.text("Scattering angle = 140").end()
    if columns:
        p.line(TAB.join(columns))
    for i, x in enumerate(xs):
        p.double(round_decimals(x, 4)).text(TAB)
        if index:
            re, im = INDICES[i]
            p.double(re).text(TAB).double(im).text(TAB)
        perp, para, unpol = rows[i]
        p.double(perp).text(TAB).double(para).text(TAB).double(unpol).end()
    end(p)


def log_xs(xmin, xmax, last):
    r = (xmax / xmin) ** (1 / (last - 1))
    return [r ** (n - 1) * xmin for n in range(1, last + 1)]


# The intensity columns name their quantity (|S|^2, no unit: these records do not divide by
# the wave number); the powers keep the bare names.
INTENSITIES = ["Perpendicular |S1|^2", "Parallel |S2|^2", "Unpolarised (|S1|^2 + |S2|^2)/2"]
POWERS = ["Perpendicular", "Parallel", "Unpolarised"]
INDEX_NAMES = ["Ref Index (real)", "Ref Index (imaginary)"]
EFFICIENCIES = ["Qext", "Qsca", "Qabs"]
CROSS_SECTIONS = ["Cext m^2", "Csca m^2", "Cabs m^2"]


def main():
    p = Printer()
    angle_record(p)
    weighted_record(p)
    wavelengths_record(p)
    # Wavelength against log steps 400 .. 3200 in 3 steps: 400, 800, 1600, 3200.
    variable_record(p, "Intensity v. wavelength", 10, 1, ["Wavelength"] + INDEX_NAMES + INTENSITIES,
                    log_xs(400, 3200, 4), True)
    # Linear steps from 5 by 2.5.
    variable_record(p, "Intensity v. diameter", 11, 3, ["Diameter"] + INTENSITIES, [5, 7.5, 10], False)
    variable_record(p, "Intensity v. refractive index", 12, 1, ["Refractive index"] + INTENSITIES, [1.1], False)
    variable_record(p, "Extinction cross-section", 14, 2, ["Radius"] + CROSS_SECTIONS, [0.3 * 3], False)
    variable_record(p, "Efficiencies v. size parameter x", 14, 3, ["Size parameter x"] + EFFICIENCIES, [1], False)
    variable_record(p, "Efficiencies v. wavelength", 15, 1, ["Wavelength"] + INDEX_NAMES + EFFICIENCIES, [400], True)
    variable_record(p, "Cross sections v. wavelength", 15, 2, ["Wavelength"] + INDEX_NAMES + CROSS_SECTIONS, [400],
                    True)
    variable_record(p, "Qback v. wavelength", 15, 3, None, [400], True)
    variable_record(p, "Asymmetry v. radius", 16, 1, ["Radius", "Asymmetry g"], [1], False)
    variable_record(p, "Albedo v. wavelength", 17, 3, ["Wavelength", "Albedo"], [1], False)
    variable_record(p, "Power v. diameter", 18, 2, ["Diameter"] + POWERS, [1], False)
    variable_record(p, "Polarisation v. wavelength", 10, 2, None, [1], False)
    variable_record(p, "Impulse response", 19, 1, None, [1], False)
    header(p, "Mie scattering", "Lee diagram: radius")
    end(p)
    save("batch-records.mut", p)


if __name__ == "__main__":
    main()
