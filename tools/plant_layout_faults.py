#!/usr/bin/env python3
"""Plants, one at a time, faults that leave the window's layout wrong whatever road led to it,
and shows that the layout table catches each: the step is taken out of the layout function, the
table's test program is built and run, and the source is put back.

The faults: the boxes of a fixed index on the graphs against wavelength, the coated sphere's
hiding of the boxes its dialog stands in for, the method's illumination menus, and the
controls of the number of wavelengths.

Usage: tools/plant_layout_faults.py [build folder]   (default: build; needs a configured build)
Prints, per fault, the number of failed checks of the layout table (0 would mean the table
misses the fault) and exits with 1 if any fault went unseen.
"""
import os
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BUILD = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build"

# (name, file, [(text, replacement), ...]): every replacement must find its text once.
FAULTS = [
    ("the boxes of a fixed index left out", "src/settings/layout_of.cpp",
     [("    fixedIndexBoxes(l, c);\n", "")]),
    ("the coated sphere's hide left out", "src/settings/layout_choices.cpp",
     [("    if (m == Method::CoatedSphere)\n        l.hide(", "    if (false)\n        l.hide(")]),
    ("the coated sphere's hide left out (both places)", "src/settings/layout_of.cpp",
     [("    if (c.method == Method::CoatedSphere)\n        l.hide(", "    if (false)\n        l.hide(")]),
    ("the illumination menus left out", "src/settings/layout_choices.cpp",
     [("    l[mnuIllumination].visible = kinds::takesBeams(m);\n", ""),
      ("    l[mnuTopHat].visible = kinds::rowOf(m).beams == kinds::Beams::RaySums;\n", "")]),
    ("the wavelength controls left out", "src/settings/layout_of.cpp",
     [("    wavelengthControls(l, c);\n    angleGraphs(l, c);", "    angleGraphs(l, c);"),
      ("    if (!graphLaysOutTheCount(c))\n        wavelengthControls(l, c);\n", "")]),
]

# The second coated-sphere entry plants its fault together with the first.
COMBINED = {"the coated sphere's hide left out (both places)": "the coated sphere's hide left out"}


PROGRAM = "test_settings"


def build_and_run():
    subprocess.run(["cmake", "--build", str(BUILD), "-j3", "--target", PROGRAM], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    run = subprocess.run([str(BUILD / "tests" / PROGRAM), "--gtest_filter=LayoutTable.*"],
                         capture_output=True, text=True, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
    if not re.search(r"^\[==========\] [1-9]\d* tests? from", run.stdout, flags=re.M):
        raise SystemExit("the layout table's tests did not run")
    failures = len(re.findall(r"^.*: Failure$", run.stdout, flags=re.M))
    failed_tests = re.findall(r"^\[  FAILED  \] (LayoutTable\.\w+) \(", run.stdout, flags=re.M)
    return failures, sorted(set(failed_tests))


def plant(entries):
    saved = {}
    for file, edits in entries:
        path = ROOT / file
        text = saved.setdefault(path, path.read_text())
        text = path.read_text()
        for old, new in edits:
            if text.count(old) != 1:
                raise SystemExit(f"{file}: the text to change is not there once: {old!r}")
            text = text.replace(old, new)
        path.write_text(text)
    return saved


def main():
    unseen = 0
    baseline, _ = build_and_run()
    print(f"no fault planted: {baseline} failed checks")
    groups = []
    for name, file, edits in FAULTS:
        if name in COMBINED:
            groups[-1][1].append((file, edits))
        else:
            groups.append((name, [(file, edits)]))
    for name, entries in groups:
        saved = plant(entries)
        try:
            failures, tests = build_and_run()
        finally:
            for path, text in saved.items():
                path.write_text(text)
        print(f"{name}: {failures} failed checks in {', '.join(tests) if tests else 'no test'}")
        unseen += failures == 0
    build_and_run()
    return 1 if unseen or baseline else 0


if __name__ == "__main__":
    sys.exit(main())
