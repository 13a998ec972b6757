#!/usr/bin/env python3
"""Prints what the compiler vectorises in the kernels built for several instruction sets
(numeric/isa_targets.h): each such file compiled again as the build compiles it, with GCC's
vectorisation report (-fopt-info-vec-optimized), and the loops of the file itself summed up by
line and vector width. The baseline variant uses 16-byte vectors, AVX2 32 and AVX-512 64 (each
wider loop also leaves a narrower one for its last angles).

  tools/vectorisation_report.py [--build-dir DIR] [--all] [FILE...]

FILE defaults to every source file that includes numeric/isa_targets.h or a header of ours that
does; the loops listed are those of the file and of such headers (--all: of every header).
"""

import argparse
import collections
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def sources(suffix):
    for folder, _, files in os.walk(os.path.join(ROOT, "src")):
        for f in files:
            if f.endswith(suffix):
                path = os.path.join(folder, f)
                with open(path, encoding="utf-8") as text:
                    yield path, text.read()


def kernel_headers():
    """The project's headers whose loops are built for several instruction sets (those that include
    numeric/isa_targets.h), as their include paths."""
    return {os.path.relpath(path, os.path.join(ROOT, "src")) for path, text in sources(".h")
            if '#include "numeric/isa_targets.h"' in text}


def kernel_files(headers):
    wanted = ['#include "%s"' % h for h in {"numeric/isa_targets.h"} | headers]
    return sorted(path for path, text in sources(".cpp") if any(w in text for w in wanted))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build-dir", default=os.path.join(ROOT, "build"))
    ap.add_argument("--all", action="store_true", help="also the loops of included headers")
    ap.add_argument("files", nargs="*")
    a = ap.parse_args()

    database = os.path.join(a.build_dir, "compile_commands.json")
    if not os.path.exists(database):
        sys.exit("%s not found: configure the build first (cmake --preset default)" % database)
    commands = {os.path.realpath(e["file"]): e for e in json.load(open(database))}
    headers = kernel_headers()
    header_paths = {os.path.realpath(os.path.join(ROOT, "src", h)) for h in headers}
    files = [os.path.realpath(f) for f in a.files] or kernel_files(headers)
    for path in files:
        entry = commands.get(path)
        if entry is None:
            print("%s: not in the build" % os.path.relpath(path, ROOT))
            continue
        args = shlex.split(entry["command"])
        # Drop the launcher and the output; compile to nothing with the report.
        if os.path.basename(args[0]) == "ccache":
            args = args[1:]
        cleaned, skip = [], False
        for arg in args:
            if skip:
                skip = False
                continue
            if arg in ("-o", "-MF", "-MT", "-MQ"):
                skip = True
                continue
            if arg in ("-MD", "-MMD"):
                continue
            cleaned.append(arg)
        cleaned += ["-o", os.devnull, "-fopt-info-vec-optimized"]
        p = subprocess.run(cleaned, cwd=entry["directory"], capture_output=True, text=True)
        if p.returncode != 0:
            print(p.stderr)
            sys.exit("%s does not compile" % path)
        counts = collections.Counter()
        for line in p.stderr.splitlines():
            m = re.match(r"(.*?):(\d+):\d+: optimized: (loop vectorized using (\d+) byte vectors|"
                         r"basic block part vectorized using (\d+) byte vectors)", line)
            if not m:
                continue
            source = os.path.realpath(os.path.join(entry["directory"], m.group(1)))
            if source != path and source not in header_paths and not a.all:
                continue
            kind = "loop" if m.group(4) else "block"
            counts[(os.path.relpath(source, ROOT) if source.startswith(ROOT) else source, int(m.group(2)), kind,
                    int(m.group(4) or m.group(5)))] += 1
        print("%s:" % os.path.relpath(path, ROOT))
        for (source, line, kind, width), n in sorted(counts.items()):
            print("  %s:%d: %s vectorised using %d-byte vectors%s" % (source, line, kind, width,
                                                                     " (%d instances)" % n if n > 1 else ""))


if __name__ == "__main__":
    main()
