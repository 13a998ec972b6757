#!/usr/bin/env python3
"""Lists the functions of src/ longer than a limit (120 lines by default), longest first.

A function is counted from the line of its opening brace to the line of its closing brace,
both at the start of a line, as our code writes every function defined outside a class:

    void PlotLee(Form1& f)
    {
        ...
    }

Its name is taken from the signature above the brace. Lambdas and functions defined inside a
class are part of the function or class around them.

Left out by default: generated tables (files written by a script of tools/, marked so in their
first lines) and the numerical kernels (numeric/, and the Qt-free folders of scattering/ and
timedomain/), where a long loop is one formula. `--all` counts them too.

    tools/count_long_functions.py [--limit N] [--all] [--root DIR] [--count]
"""

import argparse
import os
import re
import sys

NUMERICAL = ("numeric/", "scattering/", "timedomain/")


def numerical_kernel(rel):
    return rel.startswith(NUMERICAL) and "/ui/" not in rel


def generated(lines):
    head = "".join(lines[:5]).lower()
    return "generated" in head or "written by tools/" in head


def signature_name(lines, brace):
    """The function's name from the lines above its opening brace."""
    text = ""
    i = brace - 1
    while i >= 0 and len(text) < 400:
        line = lines[i].rstrip()
        if not line or line.startswith(("//", "#", "}")):
            if text:
                break
            i -= 1
            continue
        text = line.strip() + " " + text
        if re.match(r"^[A-Za-z_~].*", lines[i]) and not lines[i].startswith((" ", "\t")):
            break
        i -= 1
    m = re.search(r"([A-Za-z_~][\w:~<>]*)\s*\(", text)
    return m.group(1) if m else text.strip()[:60]


def functions(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    found = []
    i = 0
    while i < len(lines):
        if lines[i].rstrip() == "{":
            j = i + 1
            while j < len(lines) and lines[j].rstrip() != "}" and not lines[j].startswith("};"):
                j += 1
            found.append((signature_name(lines, i), i + 1, j - i + 1))
            i = j
        i += 1
    return lines, found


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--limit", type=int, default=120)
    ap.add_argument("--all", action="store_true", help="count generated tables and numerical kernels too")
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
    ap.add_argument("--count", action="store_true", help="print the number of long functions only")
    args = ap.parse_args()
    root = os.path.normpath(args.root)
    long = []
    for d, _, files in os.walk(root):
        for name in files:
            if not name.endswith(".cpp"):
                continue
            path = os.path.join(d, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            lines, found = functions(path)
            if not args.all and (numerical_kernel(rel) or generated(lines)):
                continue
            for fn, line, length in found:
                if length > args.limit:
                    long.append((length, rel, line, fn))
    long.sort(key=lambda t: (-t[0], t[1]))
    if args.count:
        print(len(long))
        return 0
    for length, rel, line, fn in long:
        print("%5d  %s:%d  %s" % (length, rel, line, fn))
    print("%d functions over %d lines" % (len(long), args.limit))
    return 0


if __name__ == "__main__":
    sys.exit(main())
