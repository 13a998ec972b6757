#!/usr/bin/env python3
"""Measures the edit-build-test loop a developer meets, in a build folder of its own, and prints
one table.

  tools/build_loop.py [--source DIR] [--build DIR] [--generator G] [--jobs N] [--cores LIST]
                      [--kernel-source FILE] [--kernel-test PROGRAM] [--window-source FILE]
                      [--header FILE] [--time-header] [--unit] [--header-all]

Steps, each after the build is up to date:
  no change          the whole build with nothing changed
  kernel .cpp        touch one kernel source; build its test program, run its tests through ctest
  kernel .cpp, all   touch it again; the whole build
  window .cpp, all   touch one window source; the whole build
  control header     touch the controls header; the files the whole build would recompile
                     (a dry run; --time-header builds them and times it)
  unit tests         ctest -L unit, where the build labels its kernel tests (--unit)

--header-all measures the header step alone for every header of the main window's controls that
gathers several of them (src/mainwindow/controls/: the ones a new control is added to) and for
the window's list of names (src/settings/window_ids.h), which a new control also changes: the
object files a dry run would recompile after touching each, the worst first. The build folder
(--build, e.g. build) is brought up to date first.

The first build (not measured) may use the compiler cache; every measured step runs with
CCACHE_DISABLE=1, so the figures are those of a developer without a warm cache. The touched
files keep their content; the header's time stamp is put back after the dry run. Other
programs running on the machine change the figures: run it once, on a quiet machine if you can.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--source", default=ROOT, help="source folder (default: this checkout)")
    p.add_argument("--build", default=None, help="build folder (default: SOURCE/build-loop)")
    p.add_argument("--generator", default=None,
                   help="CMake generator of a new build folder (default: Ninja where installed)")
    p.add_argument("--jobs", type=int, default=2, help="parallel jobs of builds and ctest (default 2)")
    p.add_argument("--cores", default=None, help="pin every step to these cores (taskset -c LIST)")
    p.add_argument("--kernel-source", default="src/numeric/bessel.cpp")
    p.add_argument("--kernel-test", default="test_numeric", help="the test program of that kernel")
    p.add_argument("--window-source", default="src/graph/axis_titles.cpp")
    p.add_argument("--header", default="src/mainwindow/form1_controls.h")
    p.add_argument("--time-header", action="store_true", help="build after touching the header and time it")
    p.add_argument("--unit", action="store_true", help="also time ctest -L unit")
    p.add_argument("--header-all", action="store_true",
                   help="only the dry-run recompile count of every control header (no timed steps)")
    return p.parse_args()


class Loop:
    def __init__(self, args):
        self.args = args
        self.source = os.path.abspath(args.source)
        self.build = os.path.abspath(args.build or os.path.join(self.source, "build-loop"))
        self.prefix = ["taskset", "-c", args.cores] if args.cores and shutil.which("taskset") else []
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        self.rows = []

    def run(self, cmd, cache=False, cwd=None):
        env = dict(self.env)
        if not cache:
            env["CCACHE_DISABLE"] = "1"
        start = time.monotonic()
        out = subprocess.run(self.prefix + cmd, cwd=cwd or self.build, env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True)
        seconds = time.monotonic() - start
        if out.returncode != 0:
            sys.stderr.write(out.stdout[-4000:])
            sys.exit(f"failed: {' '.join(cmd)}")
        return seconds, out.stdout

    def configure(self):
        if os.path.exists(os.path.join(self.build, "CMakeCache.txt")):
            return
        generator = self.args.generator or ("Ninja" if shutil.which("ninja") else "Unix Makefiles")
        env = dict(self.env, CMAKE_CXX_COMPILER_LAUNCHER="ccache", CMAKE_C_COMPILER_LAUNCHER="ccache")
        subprocess.run(["cmake", "-S", self.source, "-B", self.build, "-G", generator,
                        "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], env=env, check=True, stdout=subprocess.DEVNULL)

    def generator(self):
        with open(os.path.join(self.build, "CMakeCache.txt")) as cache:
            for line in cache:
                if line.startswith("CMAKE_GENERATOR:"):
                    return line.split("=", 1)[1].strip()
        return "?"

    def build_cmd(self, target=None):
        cmd = ["cmake", "--build", self.build, "-j", str(self.args.jobs)]
        return cmd + (["--target", target] if target else [])

    @staticmethod
    def counts(output):
        return (len(re.findall(r"Building CXX object", output)),
                len(re.findall(r"Linking CXX (?:executable|static library)", output)),
                len(re.findall(r"Automatic MOC", output)))

    def add(self, what, seconds, output="", note=""):
        compiled, linked, moc = self.counts(output)
        self.rows.append((what, seconds, compiled, linked, moc, note))
        print(f"  {what}: {seconds:.1f} s", flush=True)

    def touch(self, relative):
        path = os.path.join(self.source, relative)
        os.utime(path, None)
        return path

    def ctest_of(self, program):
        """Runs through ctest the tests whose command is PROGRAM; returns (seconds, count)."""
        _, listing = self.run(["ctest", "--show-only=json-v1"])
        tests = json.loads(listing)["tests"]
        numbers = [str(i + 1) for i, t in enumerate(tests)
                   if t.get("command") and os.path.basename(t["command"][0]) == program]
        if not numbers:
            sys.exit(f"no ctest tests run {program}")
        seconds, _ = self.run(["ctest", "-j", str(self.args.jobs), "--timeout", "600",
                               "-I", "0,0,0," + ",".join(numbers)])
        return seconds, len(numbers)

    def measure(self):
        a = self.args
        self.configure()
        print(f"first build in {self.build} (not measured)", flush=True)
        self.run(["cmake", "--build", self.build, "-j", str(max(self.args.jobs, 3))], cache=True)

        seconds, out = self.run(self.build_cmd())
        self.add("no change, whole build", seconds, out)

        self.touch(a.kernel_source)
        build_s, out = self.run(self.build_cmd(a.kernel_test))
        test_s, n = self.ctest_of(a.kernel_test)
        self.add(f"touch {a.kernel_source}: build {a.kernel_test}", build_s, out)
        self.add(f"  then ctest of {a.kernel_test} ({n} ctest tests)", test_s)
        self.rows.append((f"  kernel loop (build + tests)", build_s + test_s, "", "", "", ""))

        self.touch(a.kernel_source)
        seconds, out = self.run(self.build_cmd())
        self.add(f"touch {a.kernel_source}: whole build", seconds, out)

        self.touch(a.window_source)
        seconds, out = self.run(self.build_cmd())
        self.add(f"touch {a.window_source}: whole build", seconds, out)

        header = os.path.join(self.source, a.header)
        before = os.stat(header)
        os.utime(header, None)
        if a.time_header:
            seconds, out = self.run(self.build_cmd())
            self.add(f"touch {a.header}: whole build", seconds, out)
        else:
            dry = ["ninja", "-n"] if self.generator() == "Ninja" else ["make", "-n"]
            _, out = self.run(dry)
            os.utime(header, ns=(before.st_atime_ns, before.st_mtime_ns))
            compiled, linked, _ = self.counts(out)
            self.rows.append((f"touch {a.header}: would recompile (dry run)", None, compiled, linked, "", ""))

        if a.unit:
            seconds, out = self.run(["ctest", "-j", str(a.jobs), "-L", "unit", "--timeout", "600"])
            m = re.search(r"tests passed, \d+ tests failed out of (\d+)", out)
            self.add("ctest -L unit", seconds, note=f"{m.group(1) if m else '?'} ctest tests")

    def dry_recompiles(self, relative):
        """Object files the whole build would recompile after touching RELATIVE (a dry run; the
        header's time stamp is put back)."""
        header = os.path.join(self.source, relative)
        before = os.stat(header)
        os.utime(header, None)
        try:
            dry = ["ninja", "-n"] if self.generator() == "Ninja" else ["make", "-n"]
            _, out = self.run(dry)
        finally:
            os.utime(header, ns=(before.st_atime_ns, before.st_mtime_ns))
        return self.counts(out)[0]

    def measure_headers(self):
        """The header step for every control header a control is added to, and the list of names."""
        self.configure()
        print(f"bringing {self.build} up to date (not measured)", flush=True)
        # Twice: Makefiles take in the dependencies the compiler wrote for a new object file on
        # the build after the one that compiled it, and a dry run sees only those taken in.
        for _ in range(2):
            self.run(["cmake", "--build", self.build, "-j", str(self.args.jobs)], cache=True)
        folder = os.path.join(self.source, "src", "mainwindow", "controls")
        headers = []
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if name.endswith(".h") and len(re.findall(r"^\s*X\(", open(path).read(), re.M)) > 1:
                headers.append(os.path.join("src", "mainwindow", "controls", name))
        headers.append(os.path.join("src", "settings", "window_ids.h"))
        rows = []
        for h in headers:
            rows.append((self.dry_recompiles(h), h))
            print(f"  {h}: {rows[-1][0]}", flush=True)
        print()
        print(f"Object files a dry run recompiles after touching a header ({self.generator()}, {self.build})")
        print()
        print(f"| {'header':<56} | {'recompiled':>10} |")
        print(f"|{'-' * 58}|{'-' * 12}|")
        for n, h in sorted(rows, reverse=True):
            print(f"| {h:<56} | {n:>10} |")
        worst = max((r for r in rows if not r[1].endswith("window_ids.h")), default=None)
        if worst:
            print()
            print(f"worst control header: {worst[1]}, {worst[0]} object files")

    def table(self):
        load = os.getloadavg()
        print()
        print(f"Build loop of {self.source}")
        print(f"generator {self.generator()}, -j{self.args.jobs}"
              + (f", cores {self.args.cores}" if self.args.cores else "")
              + f", CCACHE_DISABLE=1, load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f}")
        print()
        print(f"| {'step':<62} | {'seconds':>7} | {'compiled':>8} | {'linked':>6} | {'moc':>3} |")
        print(f"|{'-' * 64}|{'-' * 9}|{'-' * 10}|{'-' * 8}|{'-' * 5}|")
        for what, seconds, compiled, linked, moc, note in self.rows:
            s = f"{seconds:.1f}" if seconds is not None else "-"
            label = what + (f" [{note}]" if note else "")
            print(f"| {label:<62} | {s:>7} | {compiled!s:>8} | {linked!s:>6} | {moc!s:>3} |")


def main():
    loop = Loop(parse_args())
    if loop.args.header_all:
        loop.measure_headers()
        return
    loop.measure()
    loop.table()


if __name__ == "__main__":
    main()
