#!/usr/bin/env python3
"""Writes the golden files of the impulse-response and method listings of the text export
(tests/fixtures/export/impulse-*.txt, huygens.txt, heiligenschein-*.txt), byte for byte.

An independent writer beside tools/make_export_fixtures.py (whose header and print-line rules
it uses): the pulse header, the spectrum listing with its band found afresh, the two
angle-time maps, the local maxima with their cubic refinement (two passes, or the coated
sphere's single pass with its time scan), the Huygens wavefront table and the Heiligenschein
tables, each from the states that tests/files/listing_fixtures.h builds. Keep the two in step.

Run: python3 tools/make_listing_fixtures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_export_fixtures import (MICRO, OUT, TAB, amplitude_listing, angle_tables, base, header,  # noqa: E402
                                  round_decimals, value, value2, whole)
from make_result_fixtures import Printer, single  # noqa: E402

# ---- The states ------------------------------------------------------------------------------

N = 16  # samples of the maps' period
DT = 0.25  # fs


def map_value(pol, r, k):
    """Intensity of polarisation pol (0 perpendicular, 1 parallel) at map row r, sample k: two
    peaks whose places move with the row; sample N repeats sample 0."""
    if k == N:
        k = 0
    c1 = 3.5 + r * 0.5 + pol * 0.25
    c2 = 11.0 - r * 0.25
    return single(1.0 / (1.0 + (k - c1) * (k - c1) / 2.0) + 0.5 / (1.0 + (k - c2) * (k - c2) / 3.0))


def spectrum_value(part, k):
    """Pulse spectrum of bin k: a peak at bin 16 of a 64-point transform."""
    g = 1.0 / (1.0 + (k - 16.0) * (k - 16.0) / 9.0)
    return g * (0.6 if part == 0 else 0.8)


def impulse(s, name):
    s.update(type=19, graph="Impulse response", method=2, method_caption="Debye series", lambda_text="0.5",
             radius_text="10", lmin=0.5368, lmax=0.8238,
             shape="Gaussian", duration="10", cut_text="-20", sampling_text="1", lam=0.5, cut=-20.0, sf=1.0,
             save_all=False, fft=64, band=(10, 20), refract=(1.25, 0.5),
             first=3, last=5, first_calc=1, last_calc=7, step=0.5, rows=8,
             tmin=-1.0, tmax=3.5, order=2.0)
    if name == "impulse-band":
        s["save_all"] = True
    elif name == "impulse-coated":
        s.update(method=13, method_caption="Coated sphere", tmin=0.0, tmax=3.75)


def golden(name):
    s = base()
    if name.startswith("impulse"):
        impulse(s, name)
    elif name == "huygens":
        s.update(method=9, method_caption="Ray tracing: Huygens (p = 2) Water in a vacuum",
                 huygens=[[value(c, n) for n in range(5)] for c in range(9)])
    elif name.startswith("heiligenschein"):
        s.update(method=16, method_caption="Heiligenschein", expert=True,
                 isotropic=name == "heiligenschein-isotropic", hn=10.0, first_calc=1, last_calc=3, step=0.5,
                 aux=[[0.0] * 102 for _ in range(3)],
                 ray_table=[[value2(0, n, k) for k in range(361)] for n in range(11)],
                 angle_table=[[value2(1, n, j) for j in range(4)] for n in range(11)])
    return s


# ---- The writer ------------------------------------------------------------------------------


def pulse_header(p, s):
    p.line("Nominal wavelength = " + s["lambda_text"] + " " + MICRO + "m")
    p.line("Pulse shape = " + s["shape"])
    p.line("Pulse duration = " + s["duration"] + " femtoseconds")
    p.line("Spectrum truncated at " + s["cut_text"] + " dB")
    p.text("Wavelength limits: ").single(s["lmin"]).text("-").single(s["lmax"]).text(" " + MICRO + "m").end()
    p.text("Number of samples = ").integer(s["fft"]).text(" Sampling factor = " + s["sampling_text"]).end()
    p.line("Radius = " + s["radius_text"] + " " + MICRO + "m")


def spectrum_listing(p, s):
    n, sf, lam = s["fft"], s["sf"], s["lam"]
    mag = [math.sqrt(spectrum_value(0, k) * spectrum_value(0, k) + spectrum_value(1, k) * spectrum_value(1, k))
           for k in range(n + 1)]
    top = max(mag[: n // 2 + 1])
    f = math.pow(10.0, s["cut"] / 20)
    found = next((k for k in range(n // 2 + 1) if mag[k] > f * top), 0)
    first, last = found, whole(n / (2 * sf) - found)
    lmax = lam * (n / (4 * sf)) / first
    lmin = lam * (n / (4 * sf)) / last
    p.line("Limit = " + s["cut_text"] + " dB")
    p.text("Maximum wavelength = ").single(lmax).end()
    p.text("Minimum wavelength = ").single(lmin).end()
    p.end().end()
    re, im = s["m"]
    for k in range(first, last + 1):
        wl = lam * n / (4 * sf * k)
        p.double(wl).text(TAB).double(0.3 / wl).text(TAB).double(mag[k]).text(TAB).double(re).text(TAB).double(im)
        p.end()
    p.end()


def cubic_extremum(y1, y2, y3, y4):
    a = -y1 / 2 + 1.5 * y2 - 1.5 * y3 + y4 / 2
    b = y1 - 2 * y2 + y3
    c = -y1 / 3 - y2 / 2 + y3 - y4 / 6
    if a == 0:
        t = -c / b
    else:
        d = math.sqrt(b * b - 4 * a * c)
        t = (-b - d) / (2 * a)
        if t < -1 or t > 3:
            t = (-b + d) / (2 * a)
    v = (-y1 * t * (t - 1) * (t - 2) / 6 + y2 * (t * t - 1) * (t - 2) / 2 - y3 * t * (t + 1) * (t - 2) / 2
         + y4 * t * (t * t - 1) / 6)
    return t, v


def block(p, y, s0, s1, last):
    best, m = 0.0, 0
    for k in range(max(s0, 1), s1 + 1):
        if y[k] > best and y[k] > y[k - 1] and y[k] > y[k + 1]:
            best, m = y[k], k
    if m == 0:
        p.text(TAB * 3)
        if last:
            p.end()
        else:
            p.text(TAB)
        return
    w = m - 2 if (m >= 2 and y[m - 1] > y[m + 1]) else m - 1
    pos, val = cubic_extremum(*y[w: w + 4])
    p.double(m * DT).text(TAB).double(y[m]).text(TAB).double((w + 1 + pos) * DT).text(TAB).double(val)
    if last:
        p.end()
    else:
        p.text(TAB)


def time_maps_and_maxima(p, s):
    rows = [[[map_value(pol, r, k) for k in range(N + 1)] for r in range(s["rows"])] for pol in (0, 1)]
    angles = range(s["first"], s["last"] + 1)
    theta = {a: (a - 1) * s["step"] for a in angles}
    row = {a: a - s["first_calc"] for a in angles}
    k0 = math.floor(s["tmin"] / DT + 0.5)
    k1 = math.floor(s["tmax"] / DT + 0.5)
    p.end()
    captions = ["Perpendicular polarisation: intensity as a function of scattering angle and time",
                "Parallel polarisation: intensity as a function of scattering angle and time"]
    for pol in (0, 1):
        p.line(captions[pol])
        p.line(TAB + "Scattering angle (degrees)")
        p.text("Time (fs)")
        for a in angles:
            p.text(TAB).double(theta[a])
        p.end()
        for k in range(k0, k1 + 1):
            p.double(round_decimals(k * DT, 3))
            for a in angles:
                p.text(TAB).single(rows[pol][row[a]][k % N])
            p.end()
        p.end()
    p.line("Local maxima")
    p.line(TAB + "Unprocessed values" + TAB * 2 + "Cubic interpolation" + TAB * 2 + "Unprocessed values" + TAB * 2
           + "Cubic interpolation")
    p.line(TAB.join(["Angle", "t1", "I1 max", "t1", "I1 max", "t2", "I2 max", "t2", "I2 max"]))
    if s["method"] == 13:
        for a in angles:
            perp, para = rows[0][row[a]], rows[1][row[a]]
            p.double(theta[a]).text(TAB)
            for k in range(k0 + 5, k1 - 4):
                p.double(round_decimals(k * DT, 3))
                if all(perp[(k - d) % N] < perp[(k - d + 1) % N] and perp[(k + d) % N] < perp[(k + d - 1) % N]
                       for d in range(1, 6)):
                    break
            s0, s1 = max(k0, 1), min(k1, N - 2)
            block(p, perp, s0, s1, False)
            block(p, para, s0, s1, True)
        return
    kmax = min(math.floor(s["tmax"] / DT), N - 2)
    p_order = whole(s["order"])
    ref_angle = s["last"] if p_order in (1, 2, 5) else s["first"]
    refs = []
    for pol in (0, 1):
        y = rows[pol][row[ref_angle]]
        best, ref = 0.0, 0
        for k in range(kmax + 1):
            if y[k] > best:
                best, ref = y[k], k
        refs.append(ref)
    for a in angles:
        p.double(theta[a]).text(TAB)
        block(p, rows[0][row[a]], 0, refs[0], False)
        block(p, rows[1][row[a]], 0, refs[1], True)
    for a in reversed(range(s["first"], s["last"])):
        p.double(theta[a]).text(TAB)
        block(p, rows[0][row[a]], refs[0], kmax, False)
        block(p, rows[1][row[a]], refs[1], kmax, True)


HUYGENS_HEADINGS = ["Position", "Amplitude (perp.)", "Phase (perp., rad)", "Amplitude (para.)", "Phase (para., rad)",
                    "Exit x (um)", "Exit y (um)", "Wavefront x (um)", "Wavefront y (um)", "Deviation (rad)"]


def huygens(p, s):
    cols = s["huygens"]
    last = len(cols[0]) - 1
    p.line(TAB.join(HUYGENS_HEADINGS))
    for n in range(last + 1):
        p.double(n / last)
        for c in cols:
            p.text(TAB).double(c[n])
        p.end()


def heiligenschein(p, s):
    aux1, aux2, aux3 = s["aux"]
    for n in range(101):
        p.double(aux3[n]).text(TAB).double(aux1[n]).text(TAB).double(aux2[n]).end()
    if not s["isotropic"]:
        return
    hn = s["hn"]
    m = whole(hn)
    p.text(TAB * 2)
    for k in range(120, 241):
        p.integer(k).text(TAB)
    p.end()
    for n in range(m + 1):
        p.integer(n).text(TAB).double((2 * n - hn) / hn).text(TAB)
        for k in range(120, 241):
            p.double(s["ray_table"][n][k]).text(TAB)
        p.end()
    p.end()
    p.text(TAB * 2)
    for j in range(s["first_calc"], s["last_calc"] + 1):
        p.double(j * s["step"]).text(TAB)
    p.end()
    for n in range(m + 1):
        p.integer(n).text(TAB).double((2 * n - hn) / hn).text(TAB)
        for j in range(s["first_calc"], s["last_calc"] + 1):
            p.double(s["angle_table"][n][j]).text(TAB)
        p.end()


def write(name):
    s = golden(name)
    p = Printer()
    header(p, s)
    if s["type"] == 1:
        angle_tables(p, s)
        amplitude_listing(p, s)
    if s["type"] == 19:
        pulse_header(p, s)
        if s["save_all"]:
            spectrum_listing(p, s)
        else:
            time_maps_and_maxima(p, s)
    if s["method"] == 9:
        huygens(p, s)
    if s["method"] == 16 and s.get("expert"):
        heiligenschein(p, s)
    return p


NAMES = ["impulse-maps", "impulse-band", "impulse-coated", "huygens", "heiligenschein-isotropic",
         "heiligenschein-mirror"]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in NAMES:
        with open(os.path.join(OUT, name + ".txt"), "wb") as f:
            f.write(write(name).bytes())


if __name__ == "__main__":
    main()
