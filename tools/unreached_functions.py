#!/usr/bin/env python3
"""Lists the window's functions the program itself never reaches.

The program is built apart (default folder build-gc) with every function in a section of its
own, and linked with the unused sections dropped and named (--gc-sections,
--print-gc-sections). A function taking the window (Form1) whose section the link of `arcolux`
drops has no caller on any road, menu, dialog, batch or file reader: what still calls it is a
test at most. A function reached only through a table of routines (control::services()) is
kept by the link, so the list holds what no code names, not what no run takes.

The controls' accessors (one per name of settings/window_ids.h) are left out: the window's list
of names makes every one, used or not.

  python3 tools/unreached_functions.py               # configure and build build-gc, then list
  python3 tools/unreached_functions.py --log FILE    # list from the output of such a link
"""
import argparse
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DROPPED = re.compile(r"^removing unused section '?\.text\.([^' ]+)'? in file '([^']+)'$|"
                     r"^removing unused section (\S+?):\(\.text\.(\S+)\)$")


def link_output(folder):
    """Configures and builds `arcolux` in `folder`, returning the build's output."""
    flags = "-O0 -g0 -ffunction-sections -fdata-sections"
    subprocess.run(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=None",
                    f"-DCMAKE_CXX_FLAGS={flags}",
                    "-DCMAKE_EXE_LINKER_FLAGS=-Wl,--gc-sections -Wl,--print-gc-sections",
                    "-DARCOLUX_UNITY_BUILD=ON", "-DARCOLUX_PYTHON=OFF", "-DARCOLUX_FUZZ=OFF",
                    "-DARCOLUX_BENCHMARKS_IN_ALL=OFF"], check=True, stdout=subprocess.DEVNULL)
    # Relinked every time: the dropped sections are named only by a link.
    program = os.path.join(folder, "src", "app", "arcolux")
    if os.path.exists(program):
        os.remove(program)
    done = subprocess.run(["cmake", "--build", folder, "-j4", "--target", "arcolux"],
                          capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(done.stdout[-4000:] + done.stderr[-4000:])
    return done.stdout + done.stderr


def program_link(text):
    """The part of a build's output that the link of `arcolux` printed."""
    start = text.rfind("Linking CXX executable src/app/arcolux\n")
    return text[start:] if start >= 0 else text


def dropped_symbols(text):
    out = []
    for line in program_link(text).splitlines():
        m = DROPPED.match(line.strip())
        if not m:
            continue
        symbol, where = (m.group(1), m.group(2)) if m.group(1) else (m.group(4), m.group(3))
        if not where.startswith("/usr/"):
            out.append(symbol)
    return out


def accessor_names():
    text = open(os.path.join(ROOT, "src", "settings", "window_ids.h"), encoding="utf-8").read()
    return set(re.findall(r"\b\w+\b", text))


def unreached(text):
    symbols = dropped_symbols(text)
    names = subprocess.run(["c++filt"], input="\n".join(symbols), capture_output=True,
                           text=True, check=True).stdout.splitlines()
    accessors = accessor_names()
    found = set()
    for name in names:
        if "Form1" not in name or "lambda" in name or "std::function" in name or "::~" in name:
            continue
        bare = re.sub(r"\(.*", "", name).split("::")[-1].split(" ")[-1]
        if bare not in accessors:
            found.add(name)
    return sorted(found)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build-gc"), help="the folder of the apart build")
    parser.add_argument("--log", help="the output of a link with --print-gc-sections, instead of building")
    args = parser.parse_args()
    text = open(args.log, encoding="utf-8", errors="replace").read() if args.log else link_output(args.build)
    for name in unreached(text):
        print(name)


if __name__ == "__main__":
    main()
