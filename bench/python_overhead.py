#!/usr/bin/env python3
"""The Python module's overhead on one large sphere, beside the same kernel call from C++.

  bench/python_overhead.py [--build-dir DIR] [--x 1e4] [--angles 1801] [--rounds 9] [--blocks 3]

Times arcolux.amplitudes(m, x, theta) on one thread for theta = np.linspace(0, 180, ANGLES) (the
program's grid) and for the same angles moved by 1e-9 degree (summed from their cosines), and
runs build/bench/python_overhead_bench for the same kernel calls from C++, in alternating blocks
of ROUNDS calls each; prints the medians and the ratio module / C++ (the goal: at most 1.1).
Build the benchmark first (cmake --build build --target python_overhead_bench arcolux_python).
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
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--blocks", type=int, default=3)
    args = parser.parse_args()
    sys.path.insert(0, os.path.join(args.build_dir, "python"))
    import numpy as np
    import arcolux

    bench = os.path.join(args.build_dir, "bench", "python_overhead_bench")
    grid = np.linspace(0, 180, args.angles)
    moved = grid.copy()
    moved[1:-1] += 1e-9
    module = {"grid": [], "cosines": []}
    native = {"grid": [], "cosines": []}
    for _ in range(args.blocks):
        out = subprocess.run([bench, str(args.x), str(args.m.real), str(args.m.imag), str(args.angles),
                              str(args.rounds)], capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            name, value = line.split()
            if name in native:
                native[name].append(float(value))
        for name, theta in (("grid", grid), ("cosines", moved)):
            times = []
            for _ in range(args.rounds):
                start = time.perf_counter()
                arcolux.amplitudes(args.m, args.x, theta, threads=1)
                times.append(time.perf_counter() - start)
            module[name].append(statistics.median(times))
    print("one sphere, x = %g, m = %s, %d angles, one thread; medians of %d blocks of %d calls"
          % (args.x, args.m, args.angles, args.blocks, args.rounds))
    print("%-8s %12s %12s %8s" % ("angles", "C++ (s)", "module (s)", "ratio"))
    for name in ("grid", "cosines"):
        c, p = statistics.median(native[name]), statistics.median(module[name])
        print("%-8s %12.6f %12.6f %8.3f" % (name, c, p, p / c))
    start = time.perf_counter()
    arcolux.amplitudes(args.m, args.x, grid)
    print("the module on every core (%d), grid: %.6f s" % (os.cpu_count(), time.perf_counter() - start))


if __name__ == "__main__":
    main()
