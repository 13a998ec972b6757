#!/usr/bin/env python3
"""Checks that the walks run apart from their program are all there.

  tools/walks_apart.py PROGRAM WALK_PROGRAM FILTER

Where the main window's tests run under the sanitizers in ./test, its walks (FILTER, the gtest
filter of window_walks_mainwindow in tests/CMakeLists.txt) run uninstrumented in WALK_PROGRAM,
built from the files that hold them, and PROGRAM leaves them out. A walk whose file is missing
from that list, or a test of another file renamed into the filter, would then run nowhere. Both
programs list the tests FILTER picks; every test PROGRAM lists must be in WALK_PROGRAM's list.
Each one missing is printed; the exit status is 1 if there is one.
"""

import os
import subprocess
import sys


def listed(program, gtest_filter):
    """The full names of PROGRAM's tests that GTEST_FILTER picks."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    # The listing starts no test: the leak check at exit has nothing to say about it.
    environment["ASAN_OPTIONS"] = ":".join(filter(None, [environment.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    out = subprocess.run([program, "--gtest_list_tests", "--gtest_filter=" + gtest_filter],
                         env=environment, capture_output=True, text=True, check=True).stdout
    names, suite = set(), ""
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split()[0]
        else:
            names.add(suite + line.split()[0])
    return names


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    program, walk_program, gtest_filter = sys.argv[1:]
    walks = listed(program, gtest_filter)
    missing = sorted(walks - listed(walk_program, gtest_filter))
    for name in missing:
        print(f"{name}: a walk of {os.path.basename(program)} that {os.path.basename(walk_program)} does not hold")
    print(f"{len(walks)} walks, {len(missing)} missing")
    return 1 if missing or not walks else 0


if __name__ == "__main__":
    sys.exit(main())
