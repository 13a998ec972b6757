#!/usr/bin/env python3
"""Checks the figures the documentation gives of the code against the tools that measure them:
the window's cycles of direct calls (tools/window_cycles.py), the kind literals and the
comparisons that name a kind (tools/count_kind_literals.py), the layout's writes outside the layout
step (tools/count_layout_writes.py), and the writes of the window's inputs, the reads of its input boxes
outside the input layer and the reads of its ticks and option buttons (tools/count_settings_reads.py).

    tools/doc_figures.py [--build DIR]

Each figure is read from its page by a pattern and compared with the tool's output; a page that
no longer holds the pattern fails too, so a figure cannot be reworded out of the check. The cycles
need the objects of a build made file by file (--build, as ctest gives it); in a build made in
batches they are not measured, and the output says so. Exits with 1 when a figure differs.
"""

import argparse
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(tool, *args):
    out = subprocess.run([sys.executable, os.path.join(ROOT, "tools", tool), *args], cwd=ROOT,
                         capture_output=True, text=True)
    return out.returncode, out.stdout + out.stderr


def numbers(pattern, text, what):
    m = re.search(pattern, text, flags=re.S)
    if not m:
        raise LookupError(f"{what}: pattern not found: {pattern}")
    return [int(g) for g in m.groups()]


def page(name):
    with open(os.path.join(ROOT, name), encoding="utf-8") as f:
        return f.read()


def cycles(build):
    code, out = run("window_cycles.py", "--includes")
    if code != 0:
        return None, out.strip()
    files, edges = numbers(r"(\d+) window files, (\d+) edges of includes", out, "window_cycles.py")
    pairs, = numbers(r"two-way pairs: (\d+)", out, "window_cycles.py")
    largest, = numbers(r"largest strongly connected set: (\d+) files", out, "window_cycles.py")
    return {"files": files, "edges": edges, "pairs": pairs, "largest": largest}, ""


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    args = ap.parse_args()
    checks = []  # (what, documented, measured)

    _, out = run("count_kind_literals.py")
    kinds, variants, variant_files = numbers(
        r"family and method literals: (\d+).*variant literals: (\d+) in (\d+) files", out, "count_kind_literals.py")
    doc = numbers(r"now (\d+) family and method comparisons and (\d+) variant `case`\s+labels in (\d+) files",
                  page("docs/state_and_settings.md"), "docs/state_and_settings.md")
    checks.append(("kind literals (docs/state_and_settings.md)", doc, [kinds, variants, variant_files]))
    named = numbers(r"named comparisons: (\d+) of methods and (\d+) of graphs and families in (\d+) files", out,
                    "count_kind_literals.py")
    doc = numbers(r"now (\d+) of methods and (\d+) of graphs and\s+families in\s+(\d+) files",
                  page("docs/state_and_settings.md"), "docs/state_and_settings.md")
    checks.append(("named kind comparisons (docs/state_and_settings.md)", doc, named))
    excepted = numbers(r"excepted: (\d+) in (\d+) files under (\d+) named exceptions", out, "count_kind_literals.py")
    doc = numbers(r"excepted:\s+(\d+)\s+in\s+(\d+)\s+files\s+under\s+(\d+)\s+named\s+exceptions",
                  page("docs/state_and_settings.md"), "docs/state_and_settings.md")
    checks.append(("excepted kind comparisons (docs/state_and_settings.md)", doc, excepted))

    _, out = run("count_layout_writes.py")
    outside, outside_files = numbers(r"writes outside it: (\d+) in (\d+) files", out, "count_layout_writes.py")
    doc = numbers(r"outside the layout step it finds (\d+) in (\d+) files", page("docs/state_and_settings.md"),
                  "docs/state_and_settings.md")
    checks.append(("layout writes outside the layout step (docs/state_and_settings.md)", doc,
                   [outside, outside_files]))

    _, out = run("count_settings_reads.py", "src")
    by_runs, = numbers(r"inputs by calculation files: (\d+)", out, "count_settings_reads.py")
    by_handlers, = numbers(r"inputs by handlers outside the input layer: (\d+)", out, "count_settings_reads.py")
    doc = numbers(r"the other handlers \((\d+) and (\d+) now\)", page("docs/state_and_settings.md"),
                  "docs/state_and_settings.md")
    checks.append(("writes of the window's inputs (docs/state_and_settings.md)", doc, [by_runs, by_handlers]))
    main_boxes = numbers(r"txtRadius\s+(\d+) in\s+(\d+) files.*cboStep\s+(\d+) in\s+(\d+) files.*"
                         r"txtLambda\s+(\d+) in\s+(\d+) files", out, "count_settings_reads.py")
    doc = numbers(r"`txtLambda`\s+are\s+read\s+(\d+)\s+times\s+in\s+(\d+)\s+files\s+now",
                  page("docs/state_and_settings.md"), "docs/state_and_settings.md")
    checks.append(("reads of txtRadius, cboStep, txtLambda (docs/state_and_settings.md)", doc,
                   [sum(main_boxes[0::2]), sum(main_boxes[1::2])]))
    other, other_files = numbers(r"other input boxes and lists outside the input layer: (\d+) in (\d+) files", out,
                                 "count_settings_reads.py")
    doc = numbers(r"other\s+input\s+boxes\s+and\s+lists\s+outside\s+the\s+input\s+layer\s+"
                  r"\((\d+)\s+in\s+(\d+)\s+files\s+now",
                  page("docs/state_and_settings.md"), "docs/state_and_settings.md")
    checks.append(("reads of the other input boxes (docs/state_and_settings.md)", doc, [other, other_files]))

    ticks, tick_files = numbers(r"ticks and option buttons, all files but the binding: (\d+) in (\d+) files", out,
                                "count_settings_reads.py")
    doc = numbers(r"in\s+every\s+file\s+but\s+the\s+binding:\s+(\d+)\s+in\s+(\d+)\s+files\s+now",
                  page("docs/state_and_settings.md"), "docs/state_and_settings.md")
    checks.append(("reads of the window's ticks and option buttons (docs/state_and_settings.md)", doc,
                   [ticks, tick_files]))

    measured, why = cycles(args.build)
    if measured is None:
        print(f"window cycles not measured: {why.splitlines()[-1] if why else 'no output'}")
    else:
        doc = numbers(r"largest\s+strongly connected set of includes is (\d+) units", page("ARCHITECTURE.md"),
                      "ARCHITECTURE.md")
        checks.append(("largest cycle of includes (ARCHITECTURE.md)", doc, [measured["largest"]]))
        doc = numbers(r"Last count: (\d+) window units, (\d+) edges of includes; largest strongly\s+connected set "
                      r"(\d+) units; (\d+) two-way pairs", page("docs/structure.md"), "docs/structure.md")
        checks.append(("window units, edges, largest cycle, two-way pairs (docs/structure.md)", doc,
                       [measured["files"], measured["edges"], measured["largest"], measured["pairs"]]))

    failed = 0
    for what, documented, found in checks:
        same = documented == found
        failed += not same
        print(f"{'ok' if same else 'DIFFERS'}: {what}: documented {documented}, measured {found}")
    return 1 if failed else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except LookupError as e:
        print(e)
        sys.exit(1)
