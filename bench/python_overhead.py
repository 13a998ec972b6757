#!/usr/bin/env python3
"""The Python module's overhead on one large sphere, beside the same kernel call from C++.

  bench/python_overhead.py [--build-dir DIR] [--x 1e4] [--angles 1801] [--rounds 31] [--streak 1]

Times arcolux.amplitudes(m, x, theta) on one thread for theta = np.linspace(0, 180, ANGLES) (the
program's grid) and for the same angles moved by 1e-9 degree (summed from their cosines), and the
same kernel calls from C++ (build/bench/python_overhead_bench): STREAK calls of one side, then
STREAK of the other, ROUNDS times, both on the core this script runs on (run it under taskset -c
N); prints the medians and the ratio module / C++ (the goal: at most 1.1). Both processes keep
the memory they free (glibc's mmap and trim thresholds at 256 MB, set here before the processes
start), so that neither pays for the system mapping and unmapping its large blocks at every call,
which in alternating calls lands on one side or the other by the allocator's history. Build both
first: cmake --build build --target python_overhead_bench arcolux_python.
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build"))
    parser.add_argument("--x", type=float, default=1e4)
    parser.add_argument("--m", type=complex, default=1.33 + 0j)
    parser.add_argument("--angles", type=int, default=1801)
    parser.add_argument("--rounds", type=int, default=31)
    parser.add_argument("--streak", type=int, default=1)
    args = parser.parse_args()
    tunables = "glibc.malloc.mmap_threshold=268435456:glibc.malloc.trim_threshold=268435456"
    if os.environ.get("GLIBC_TUNABLES") != tunables:
        os.execve(sys.executable, [sys.executable] + sys.argv, dict(os.environ, GLIBC_TUNABLES=tunables))
    sys.path.insert(0, os.path.join(args.build_dir, "python"))
    import numpy as np
    import arcolux

    bench = subprocess.Popen([os.path.join(args.build_dir, "bench", "python_overhead_bench"), str(args.x),
                              str(args.m.real), str(args.m.imag), str(args.angles)],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
    grid = np.linspace(0, 180, args.angles)
    moved = grid.copy()
    moved[1:-1] += 1e-9
    module = {"grid": [], "cosines": []}
    native = {"grid": [], "cosines": []}
    for _ in range(args.rounds):
        for name, theta in (("grid", grid), ("cosines", moved)):
            for _ in range(args.streak):
                bench.stdin.write(name + "\n")
                native[name].append(float(bench.stdout.readline().split()[0]))
            for _ in range(args.streak):
                start = time.perf_counter()
                arcolux.amplitudes(args.m, args.x, theta, threads=1)
                module[name].append(time.perf_counter() - start)
    bench.stdin.write("quit\n")
    bench.wait()
    print("one sphere, x = %g, m = %s, %d angles, one thread; medians of %d calls each, in streaks of %d"
          % (args.x, args.m, args.angles, args.rounds * args.streak, args.streak))
    print("%-8s %12s %12s %8s" % ("angles", "C++ (s)", "module (s)", "ratio"))
    for name in ("grid", "cosines"):
        c, p = statistics.median(native[name]), statistics.median(module[name])
        print("%-8s %12.6f %12.6f %8.3f" % (name, c, p, p / c))
    start = time.perf_counter()
    arcolux.amplitudes(args.m, args.x, grid)
    print("the module on the cores this process may use (%d), grid: %.6f s"
          % (len(os.sched_getaffinity(0)), time.perf_counter() - start))


if __name__ == "__main__":
    main()
