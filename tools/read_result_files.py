#!/usr/bin/env python3
"""Reads the program's result files (.mie), batch records (.mut) and text exports (.txt) by code
of its own, from the layouts of those files as our file formats describe them, and checks each
file's rows against a table of each graph family's columns typed here: how many numbers a row of
the file holds, which header a text export or a batch record writes over them, how many rows the
file's own indices promise. It shares nothing with the program's writers and readers (src/files);
the window's tests write the files of every graph family and hand them to it
(tests/files/file_families_window_test.cpp).

  tools/read_result_files.py [--json] FILE[=GRAPH] ...

A .mie file and a batch record name their graph themselves; a .txt file is given the text of its
graph after "=". With --json it prints, per file, what it read (the graph, the point indices, the
rows' numbers, a batch file's records) and the problems found; without, only the problems. Exits
with 1 when a file has a problem.
"""
import json
import sys

MICRO = "\u00b5"

# The graph-type list's texts and their codes (family, variant).
GRAPHS = {
    "Intensity v. scattering angle": (1, 1), "Phase function": (1, 2),
    "Watts/sq. m. v. scattering angle": (1, 3), "Differential cross-section v. angle": (1, 4),
    "Contour 2-angle": (1, 5), "Scattering matrix": (1, 6), "CPDF": (1, 7),
    "Intensity v. wavelength": (10, 1), "Scattering matrix: wavelength": (10, 2), "Debye analysis": (10, 10),
    "Intensity v. radius": (11, 1), "Intensity v. size parameter x": (11, 2), "Intensity v. diameter": (11, 3),
    "Intensity v. refractive index": (12, 0), "Convergence": (13, 0),
    "Qext/Qsca/Qabs v. radius": (14, 1), "Cext/Csca/Cabs v. radius": (14, 2),
    "Qext/Qsca/Qabs v. size x": (14, 3), "Cext/Csca/Cabs v. size x": (14, 4),
    "Qext/Qsca/Qabs v. diameter": (14, 5), "Cext/Csca/Cabs v. diameter": (14, 6),
    "Qback v. radius": (14, 7), "Qback v. diameter": (14, 8), "Qback v. size x": (14, 9),
    "Qradar v. radius": (14, 10), "Qradar v. diameter": (14, 11), "Qradar v. size x": (14, 12),
    "Qext/Qsca/Qabs v. wavelength": (15, 1), "Cext/Csca/Cabs v. wavelength": (15, 2),
    "Qback v. wavelength": (15, 9), "Qradar v. wavelength": (15, 12), "Qext/Qsca/Qabs impulse response": (15, 13),
    "Asymmetry g v. radius": (16, 1), "Asymmetry g v. size x": (16, 2), "Asymmetry g v. wavelength": (16, 3),
    "Albedo v. radius": (17, 1), "Albedo v. size x": (17, 2), "Albedo v. wavelength": (17, 3),
    "Scattered power v. radius": (18, 1), "Scattered power v. diameter": (18, 2),
    "Scattered power v. wavelength": (18, 3), "Impulse response": (19, 1),
    "Lee diagram: radius": (20, 1), "Lee diagram: refractive index": (20, 2),
    "Map: angle v. RI of sphere": (22, 1), "Map: angle v. RI of medium": (22, 2),
    "Map: angle v. imaginary RI": (23, 1), "Map: angle v. radius": (24, 1), "Map: angle v. wavelength": (25, 1),
    "Map: Q v. RI & size x": (26, 1), "Map: Q1 v. RI and size x": (26, 2), "Map: RI v. size x": (26, 4),
    "Map: Q v. Imag RI & size x": (27, 1), "Map: Q v. Real RI & Imag RI": (28, 1),
    "Map: real RI v. imag RI": (28, 3),
}

METHODS = {
    "Mie": 1, "Debye": 2, "Rayleigh": 3, "Diffraction": 4, "Diffraction new": 4, "Airy": 5, "Descartes": 6,
    "Young": 7, "Young mod": 8, "Huygens": 9, "Aperture": 10, "Surface wave": 11, "van de Hulst": 12,
    "Coated sphere": 13, "Young + Airy": 14, "Burgeroid": 15, "Heiligenschein": 16,
    "Inhomogeneous sphere": 17,
}

# The boxes of each profile of the inhomogeneous sphere's block.
PROFILE_BOXES = {"Cosine": 4, "Linear": 4, "3Layer": 8, "Exponential": 4, "Luneburg": 2, "ModLuneburg": 1,
                 "Polynomial": 4, "Sinusoidal": 4}
# The sphere's and the medium's index entries: their code words and the lines after them.
SPHERE_ENTRIES = {"Segelstein": 1, "KayeLaby": 0, "Air1": 1, "Vacuum1": 0, "User1": 0, "Fixed1": 2, "Gold": 0,
                  "Silver": 0, "Copper": 0, "IAPWS": 3}
MEDIUM_ENTRIES = {"Air2": 1, "Vacuum2": 0, "Water2 IAPWS": 2, "Water2 Segelstein": 0, "User2": 0, "Fixed2": 1}


class Problem(Exception):
    pass


def number(text):
    try:
        return float(text)
    except ValueError:
        raise Problem("not a number: %r" % text)


def numbers(line, count):
    """The numbers of a line of print zones; exactly `count` of them."""
    items = line.split()
    if len(items) != count:
        raise Problem("%d numbers where the layout has %d: %r" % (len(items), count, line))
    return [number(x) for x in items]


def whole(text):
    """A whole number as the program rounds: halves to even."""
    return int(round(number(text)))


class Lines:
    def __init__(self, lines):
        self.lines, self.at = lines, 0

    def next(self, what=""):
        if self.at >= len(self.lines):
            raise Problem("the file ends where %s should stand" % (what or "a line"))
        self.at += 1
        return self.lines[self.at - 1]

    def peek(self):
        return self.lines[self.at] if self.at < len(self.lines) else None

    def skip(self, n, what=""):
        for _ in range(n):
            self.next(what)

    def left(self):
        return len(self.lines) - self.at


def text_lines(path):
    with open(path, "rb") as f:
        data = f.read()
    if data and not data.endswith(b"\r\n"):
        raise Problem("the last line does not end with CR LF")
    return data.decode("cp1252").split("\r\n")[:-1]


def wavelength_count(text):
    """The count of wavelengths of the list's text (the sets of colours named, their counts)."""
    named = {"RGB": 3}
    if text in named:
        return named[text]
    return whole(text) if text[:1].isdigit() else 0


# ---- The result file.

# Values per row of the blocks of rows, by family (and what decides within it).
def mie_row_width(family, variant, disperse):
    if family == 10:
        if variant == 1:
            return 4 if not disperse else 3
        return 4 if variant == 2 else 0
    if 11 <= family <= 18:
        return 3
    return None


def read_mie(path):
    out = {"kind": "mie", "rows": [], "problems": []}
    lines = text_lines(path)
    # Our files end with the curves on show when the file was saved, after every block.
    if lines and lines[-1].startswith("Polarisation = "):
        out["polarisation"] = lines.pop()[len("Polarisation = "):]
    s = Lines(lines)
    try:
        if s.next("the version") != "Arcolux v4.4.00":
            raise Problem("the first line is not the version")
        graph = s.next("the graph").strip()
        if graph not in GRAPHS:
            raise Problem("no graph of the lists: %r" % graph)
        family, variant = GRAPHS[graph]
        out["graph"], out["family"], out["variant"] = graph, family, variant
        s.skip(2, "the materials")
        if s.next("the sphere's table") == "User1":
            s.skip(5)
        if s.next("the medium's table") == "User2":
            s.skip(5)
        method_text = s.next("the method").strip()
        if method_text not in METHODS:
            raise Problem("no method of the lists: %r" % method_text)
        method = METHODS[method_text]
        out["method"] = method_text
        rays = s.next("the ray orders").strip()
        if (method == 2 or method >= 5) and rays == "Multiple":
            first = s.next("the ray orders' block")
            s.skip(3 if first == "Step" else whole(first))
        disperse = False
        if method == 13:
            s.skip(8, "the coated sphere")
            if s.peek() == "Debye":
                s.skip(2)
            s.skip(3, "the coated sphere's captions")
        else:
            if method == 16:
                s.skip(2, "the Heiligenschein block")
            if method == 17:
                s.skip(1, "the layers")
                word = s.next("the profile")
                if word not in PROFILE_BOXES:
                    raise Problem("no profile: %r" % word)
                s.skip(PROFILE_BOXES[word])
            else:
                if s.peek() == "Disperse":
                    disperse = True
                    s.next()
                    dist = s.next("the distribution")
                    if dist in ("Normal", "Log-normal", "Gamma"):
                        s.skip(2)
                    elif dist == "Multimodal":
                        s.skip(1 + 2 + 1 + 1 + 3)
                        for mode in ("Mode 2", "Mode 3"):
                            if s.next() == mode:
                                s.skip(3)
                entry = s.next("the sphere's index")
                s.skip(SPHERE_ENTRIES.get(entry, 0))
                entry = s.next("the medium's index")
                s.skip(MEDIUM_ENTRIES.get(entry, 0))
        out["disperse"] = disperse
        waves = s.next("the count of wavelengths").strip()
        s.skip(5, "the wavelength, size and index")
        out["xmin"], out["xmax"] = number(s.next()), number(s.next())
        out["step"] = s.next("the step").strip()
        if family == 19:
            s.skip(1)
            s.skip(2)
            points = whole(s.next("the FFT's points"))
            s.skip(2 + 5)
            first, last = whole(s.next()), whole(s.next())
            out["first"], out["last"] = first, last
            for _ in range(points):
                for _ in range(first, last + 1):
                    out["rows"].append(numbers(s.next("a pulse's row"), 2))
                numbers(s.next("a step's values"), 3)
            if s.left():
                raise Problem("%d lines after the impulse response's rows" % s.left())
            return out
        entry = s.next("the spectrum")
        if entry == "Black body":
            s.skip(1)
        s.skip(2, "the band")
        s.skip(4, "the vertical axis")
        if s.next("the scale") not in ("Log", "Linear"):
            raise Problem("the vertical scale is neither Log nor Linear")
        steps_kind = None
        if 10 <= family <= 18:
            steps_kind = s.next("the kind of x steps")
            if steps_kind not in ("xLog", "xLin"):
                raise Problem("the kind of x steps is neither xLog nor xLin")
        first, last = (whole(x) for x in s.next("the point indices").split())
        out["first"], out["last"] = first, last
        # The points of a curve against a variable are those its range and step give: the
        # step box holds their number with logarithmic steps, their width otherwise.
        if steps_kind:
            step = number(out["step"])
            promised = whole(out["step"]) + 1 if steps_kind == "xLog" else int(round((out["xmax"] - out["xmin"]) / step + 1))
            if (first, last) != (1, promised):
                raise Problem("the points %d to %d where the range and step give 1 to %d" % (first, last, promised))
        count = last - first + 1
        if family == 1:
            light = s.next("the illumination")
            if light in ("Gaussian beam", "Top hat"):
                s.skip(8, "the beam")
            else:
                number(light)
            w = wavelength_count(waves)
            if w <= 1:
                out["rows"] = [numbers(s.next("an angle's row"), 3) for _ in range(count)]
            else:
                per = w if w <= 7 else 3
                out["rows"] = [numbers(s.next("a wavelength's row"), 2) for _ in range(count * per)]
        elif 10 <= family <= 18:
            s.next("the fixed angle")
            width = mie_row_width(family, variant, disperse)
            out["rows"] = [numbers(s.next("a point's row"), width) for _ in range(count)] if width else []
        elif family == 20 or 22 <= family <= 28:
            if family == 20:
                steps = whole(s.next("the steps"))
                number(s.next("the parameter's end"))
            else:
                s.skip(5, "the second parameter's boxes")
                steps = None
            per_step = 2 * count + 1
            available = s.left()
            if steps is None:
                if available % per_step:
                    raise Problem("%d lines of colour rows are no whole number of steps of %d" % (available, per_step))
                steps = available // per_step - 1
            for _ in range(steps + 1):
                for _ in range(per_step):
                    out["rows"].append(numbers(s.next("a colour row"), 3))
        if s.peek() == "":
            s.next()
            if s.next("the amplitude table's title") != "Real and imaginary values of S1 and S2":
                raise Problem("an empty line after the rows that opens no amplitude table")
            while s.left():
                numbers(s.next(), 5)
        if s.left():
            raise Problem("lines after the rows that are no amplitude table: %r" % s.peek())
    except Problem as p:
        out["problems"].append("line %d: %s" % (s.at, p))
    return out


# ---- The text export: the header over the rows of each graph, and the width of its rows.

def radius_caption():
    return "Radius (" + MICRO + "m)"


def diameter_caption():
    return "Diameter (" + MICRO + "m)"


RI = ["Ref Index (real)", "Ref Index (imaginary)"]
INTENSITIES = ["Perpendicular", "Parallel", "Unpolarised"]


def txt_header(family, variant):
    """The header line's fields of a graph's table (the angle graphs' second caption line)."""
    if family == 1:
        return {1: ["theta", "[S1(theta)]^2", "[S2(theta)]^2", "[[S1(theta)]^2 + [S2(theta)]^2]/2"],
                2: ["theta", "S1 phase function", "S2 phase function", "Unpolarised phase function"],
                3: ["theta", "S1 Watts/sq. m.", "S2 Watts/sq. m.", "Unpolarised Watts/sq. m."],
                6: ["Angle", "S11", "S12/S11", "S33/S11", "S34/S11"]}.get(variant)
    wavelength = "Wavelength (nm)"
    caption = {
        10: wavelength, 15: wavelength, 12: "Refractive index", 13: "n",
        11: {1: radius_caption(), 2: "Size parameter x", 3: diameter_caption()}.get(variant),
        14: radius_caption() if variant in (1, 2, 7, 10) else "Size parameter x" if variant in (3, 4, 9, 12)
        else diameter_caption(),
        16: {1: radius_caption(), 2: "Size parameter x", 3: wavelength}.get(variant),
        17: {1: radius_caption(), 2: "Size parameter x", 3: wavelength}.get(variant),
        18: {1: radius_caption(), 2: diameter_caption(), 3: wavelength}.get(variant),
    }.get(family)
    q = ["Qext", "Qsca", "Qabs"]
    c = ["Cext m^2", "Csca m^2", "Cabs m^2"]
    if family == 10:
        return [caption] + RI + (INTENSITIES if variant == 1 else ["S11", "S12", "S33", "S34"])
    if family in (11, 12, 13):
        return [caption] + INTENSITIES
    if family == 14:
        if variant in (1, 3, 5):
            return [caption] + q
        if variant in (2, 4, 6):
            return [caption] + c
        return [caption, "Qback" if variant in (7, 8, 9) else "Qradar"]
    if family == 15:
        return [caption] + RI + {1: q, 2: c, 9: ["Qback"], 12: ["Qradar"]}[variant]
    if family in (16, 17):
        name = "Asymmetry parameter g" if family == 16 else "Albedo"
        return [caption] + (RI if variant == 3 else []) + [name]
    if family == 18:
        return [caption] + (RI if variant == 3 else []) + INTENSITIES
    return None


def fields_name(fields, names):
    """Whether a header line's fields carry the names (each followed, where the program names
    the quantity, by a blank and its unit: "Perpendicular |S1|^2/k^2 (m^2)")."""
    return len(fields) == len(names) and all(f == n or f.startswith(n + " ") for f, n in zip(fields, names))


def read_txt(path, graph):
    out = {"kind": "txt", "graph": graph, "rows": [], "problems": []}
    try:
        family, variant = GRAPHS[graph]
        header = txt_header(family, variant)
        if header is None:
            raise Problem("no table of rows is described for %s" % graph)
        lines = text_lines(path)
        at = next((i for i, l in enumerate(lines) if fields_name(l.split("\t"), header)), None)
        if at is None:
            raise Problem("no header line %r" % "\t".join(header))
        out["header"] = header
        for line in lines[at + 1:]:
            if not line.strip():
                break
            fields = line.split("\t")
            if len(fields) != len(header):
                raise Problem("a row of %d fields under a header of %d: %r" % (len(fields), len(header), line))
            out["rows"].append([number(x) for x in fields])
        if not out["rows"]:
            raise Problem("no rows under the header")
    except Problem as p:
        out["problems"].append(str(p))
    return out


# ---- The batch result file: one record per run, the columns of its graph after its header.

MUT_X = {
    (10, 1): "Wavelength", (11, 1): "Radius", (11, 2): "Size parameter x", (11, 3): "Diameter",
    (12, 0): "Refractive index", (15, 1): "Wavelength", (15, 2): "Wavelength",
    (16, 1): "Radius", (16, 2): "Size parameter x", (16, 3): "Wavelength",
    (17, 1): "Radius", (17, 2): "Size parameter x", (17, 3): "Wavelength",
    (18, 1): "Radius", (18, 2): "Diameter", (18, 3): "Wavelength",
}


def mut_header(family, variant):
    """The header row of a record's columns: the x name and the column names (none for the graphs
    that have no header)."""
    if (family, variant) in MUT_X:
        x = MUT_X[(family, variant)]
        if family == 10 or (family == 15 and variant == 1):
            return [x] + RI + (INTENSITIES if family == 10 else ["Qext", "Qsca", "Qabs"])
        if family == 15:
            return [x] + RI + ["Cext m^2", "Csca m^2", "Cabs m^2"]
        if family in (11, 12, 18):
            return [x] + INTENSITIES
        return [x, "Asymmetry g" if family == 16 else "Albedo"]
    if family == 14:
        x = {1: "Radius", 2: "Radius", 3: "Size parameter x", 4: "Size parameter x", 5: "Diameter", 6: "Diameter",
             7: "Radius", 8: "Diameter", 9: "Size parameter x", 10: "Radius", 11: "Diameter",
             12: "Size parameter x"}[variant]
        return [x] + (["Qext", "Qsca", "Qabs"] if variant in (1, 3) else ["Cext m^2", "Csca m^2", "Cabs m^2"])
    return None


def read_mut(path):
    """The records of a batch result file: per record its graph, and the rows of its columns
    (the x value first), each row's width held to its graph's."""
    out = {"kind": "mut", "records": [], "problems": []}
    try:
        lines = text_lines(path)
        record = []
        for line in lines:
            if line == "*" * 42:
                out["records"].append(read_record(record))
                record = []
            else:
                record.append(line)
        if [l for l in record if l]:
            raise Problem("lines after the last record's end")
        for r in out["records"]:
            out["problems"] += r.pop("problems")
    except Problem as p:
        out["problems"].append(str(p))
    return out


def read_record(lines):
    r = {"rows": [], "problems": []}
    try:
        # The version line: "Arcolux v4.1" in the records of the first batch files, our
        # program's version in ours.
        if not lines or not lines[0].startswith("Arcolux v4."):
            raise Problem("a record that does not start with the version: %r" % lines[:2])
        graph = next((l.split("\t", 1)[1] for l in lines if l.startswith("Graph type: \t")), None)
        if graph not in GRAPHS:
            raise Problem("a record of no graph of the lists: %r" % graph)
        family, variant = GRAPHS[graph]
        r["graph"] = graph
        at = lines.index("Graph type: \t" + graph) + 2
        body = lines[at:]
        if family == 1:
            # The second line names |S1|^2, |S2|^2 and their sum (our records name it as the
            # mean it is, "((S1(theta))^2 + (S2(theta))^2)/2", and the unit where the values are
            # divided by k^2).
            second = body[1].split("\t") if len(body) > 1 else []
            if (body[:1] != ["Angle\tPerpendicular\tParallel\tUnpolarised"] or len(second) != 4 or
                    not fields_name(second[:3], ["theta", "(S1(theta))^2", "(S2(theta))^2"]) and
                    not all(f.startswith(n) for f, n in zip(second[:3], ["theta", "(S1(theta))^2", "(S2(theta))^2"])) or
                    "(S1(theta))^2 + (S2(theta))^2" not in second[3]):
                raise Problem("the angle graph's two header lines are not there: %r" % body[:2])
            for line in body[2:]:
                if not line:
                    break
                r["rows"].append(tab_numbers(line, 4))
        elif 10 <= family <= 19:
            if not body or not body[0].startswith("Scattering angle = "):
                raise Problem("no line of the scattering angle")
            header = mut_header(family, variant)
            rows = body[1:]
            if header is not None:
                if not rows or not fields_name(rows[0].split("\t")[1:] if rows[0].startswith("\t") else rows[0].split("\t"), header):
                    raise Problem("no header %r" % "\t".join(header))
                rows = rows[1:]
            width = 6 if family == 10 and variant == 1 or family == 15 else 4
            for line in rows:
                if not line:
                    break
                r["rows"].append(tab_numbers(line, width))
        if family <= 19 and not r["rows"]:
            raise Problem("no rows")
    except Problem as p:
        r["problems"].append(str(p))
    return r


def tab_numbers(line, count):
    items = line.split("\t")
    if len(items) != count:
        raise Problem("a row of %d items where the graph's rows have %d: %r" % (len(items), count, line))
    return [number(x) for x in items]


def main(argv):
    as_json = "--json" in argv
    results = []
    for arg in (a for a in argv if a != "--json"):
        path, _, graph = arg.partition("=")
        try:
            r = (read_mie(path) if path.endswith(".mie") else read_mut(path) if path.endswith(".mut")
                 else read_txt(path, graph))
        except (OSError, Problem) as e:
            r = {"problems": [str(e)], "rows": []}
        r["file"] = path
        results.append(r)
    if as_json:
        json.dump(results, sys.stdout)
        sys.stdout.write("\n")
    else:
        for r in results:
            for p in r["problems"]:
                print("%s: %s" % (r["file"], p))
    return 1 if any(r["problems"] for r in results) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
