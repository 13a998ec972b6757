#!/usr/bin/env python3
"""Counts the window files that reach one another, and reports the largest strongly connected set:
by their includes (the sources alone, the same in every build: the figure the map gives), or by
their direct calls (from the objects of a window library built file by file).

  tools/window_cycles.py --includes [--pairs] [--all]
  tools/window_cycles.py [--build DIR] [--target arcolux_window] [--pairs] [--all] [--why]

By includes: a window unit is a .cpp of the window library with the header of its name; unit A
depends on unit B when A's .cpp or header includes B's header. What the units include is what a
change to B's header recompiles and what A must read to be understood; the figure depends on the
sources only.

How it counts: a window file A depends on a window file B when A's object file leaves a symbol
undefined that B's object file defines strongly (a function or a variable of B that A calls or
uses; nm types T, D, B, R). Inline functions and template instances, which every user compiles
for itself (weak symbols), make no edge; nor do headers without a .cpp. Two files are in one
strongly connected set when each reaches the other along such edges. The largest set is what a
change to one of its files may ripple through; a file outside every cycle can be understood,
tested and replaced on its own.

--pairs lists the two-way pairs (A calls B and B calls A); --all prints every set of two or more;
--why prints, for each edge inside the largest set, the functions it stands for (demangled).
"""

import argparse
import json
import os
import re
import subprocess
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def objects(build, target):
    """The object files of TARGET's current sources (compile_commands.json), by source path."""
    marker = os.sep + target + ".dir" + os.sep
    try:
        with open(os.path.join(build, "compile_commands.json")) as f:
            commands = json.load(f)
    except OSError:
        sys.exit(f"no compile_commands.json in {build}: configure and build it first")
    found = {}
    for c in commands:
        out = c.get("output") or re.search(r"-o (\S+)", c["command"]).group(1)
        path = os.path.normpath(os.path.join(c["directory"], out))
        if marker in path and "autogen" not in path and os.path.exists(path):
            if os.sep + "Unity" + os.sep in path:
                sys.exit(f"{build} compiles {target} in batches of files (ARCOLUX_UNITY_BUILD, as ./test's "
                         "builds do): give --build a build made file by file (cmake --preset default)")
            found[os.path.relpath(c["file"], os.path.join(ROOT, "src"))] = path
    if not found:
        sys.exit(f"no objects of {target} in {build}: build it first")
    return found


def symbols(path):
    out = subprocess.run(["nm", "--format=posix", path], stdout=subprocess.PIPE, text=True, check=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) < 2:
            continue
        name, kind = parts[0], parts[1]
        if kind in "TDBR":
            defined.add(name)
        elif kind == "U":
            undefined.add(name)
    return defined, undefined


def graph(objs, why=None):
    """The edges between window files; WHY, when given, collects the symbols of each edge."""
    owner = {}
    needs = {}
    for f, path in objs.items():
        d, u = symbols(path)
        needs[f] = u
        for s in d:
            owner[s] = f
    edges = defaultdict(set)
    for f, u in needs.items():
        for s in u:
            g = owner.get(s)
            if g and g != f:
                edges[f].add(g)
                if why is not None:
                    why[(f, g)].add(s)
    return edges


def demangled(names):
    out = subprocess.run(["c++filt"], input="\n".join(names), stdout=subprocess.PIPE, text=True).stdout
    return sorted(re.sub(r"\(.*", "", n) for n in out.splitlines())


def components(nodes, edges):
    """Tarjan's strongly connected components, without recursion."""
    index, low, on, stack, out = {}, {}, set(), [], []
    counter = 0
    for root in nodes:
        if root in index:
            continue
        work = [(root, iter(sorted(edges[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on.add(root)
        while work:
            v, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter
                    counter += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(edges[w]))))
                    advanced = True
                    break
                if w in on:
                    low[v] = min(low[v], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                comp = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    comp.append(w)
                    if w == v:
                        break
                out.append(sorted(comp))
    return out


WINDOW_FOLDERS = ("mainwindow", "control", "graph")


def window_units():
    """The window library's units (src-relative paths without suffix): the .cpp files of mainwindow/,
    control/, graph/ and the ui/ folders, less the Qt-free cores src/CMakeLists.txt lists."""
    src = os.path.join(ROOT, "src")
    cmake = open(os.path.join(src, "CMakeLists.txt")).read()
    cores = set(re.findall(r"((?:control|graph|mainwindow|parallel)/[\w/]+)\.cpp", cmake))
    units = set()
    for dirpath, _, files in os.walk(src):
        rel = os.path.relpath(dirpath, src)
        parts = rel.split(os.sep)
        window = (parts[0] in WINDOW_FOLDERS and "state" not in parts) or "ui" in parts
        if not window:
            continue
        for f in files:
            if f.endswith(".cpp"):
                unit = os.path.join(rel, f[:-4]).replace(os.sep, "/")
                if unit not in cores:
                    units.add(unit)
    return units


def include_graph(units):
    src = os.path.join(ROOT, "src")
    edges = defaultdict(set)
    for u in units:
        for suffix in (".cpp", ".h"):
            path = os.path.join(src, u + suffix)
            if not os.path.exists(path):
                continue
            for m in re.finditer(r'^#include "([^"]+)\.h"', open(path, encoding="utf-8").read(), re.M):
                v = m.group(1)
                if v in units and v != u:
                    edges[u].add(v)
    return edges


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(ROOT, "build"))
    p.add_argument("--target", default="arcolux_window")
    p.add_argument("--pairs", action="store_true")
    p.add_argument("--all", action="store_true")
    p.add_argument("--why", action="store_true")
    p.add_argument("--includes", action="store_true")
    a = p.parse_args()
    if a.includes:
        units = window_units()
        edges = include_graph(units)
        nodes = sorted(units)
        why = None
        a.why = False
        kind = "includes"
    else:
        objs = objects(a.build, a.target)
        why = defaultdict(set) if a.why else None
        edges = graph(objs, why)
        nodes = sorted(objs)
        kind = "direct calls"
    comps = sorted(components(nodes, edges), key=len, reverse=True)
    cyclic = [c for c in comps if len(c) > 1]
    pairs = sorted({tuple(sorted((f, g))) for f in edges for g in edges[f] if f in edges[g]})
    print(f"{len(nodes)} window files, {sum(len(e) for e in edges.values())} edges of {kind}")
    print(f"{sum(len(c) for c in cyclic)} files in {len(cyclic)} cycles; two-way pairs: {len(pairs)}")
    print(f"largest strongly connected set: {len(comps[0]) if comps else 0} files")
    for c in (cyclic if a.all else cyclic[:1]):
        print(f"\n{len(c)} files:")
        for f in c:
            inside = sorted(g for g in edges[f] if g in c)
            print(f"  {f} -> {', '.join(inside)}")
            if a.why and c is cyclic[0]:
                for g in inside:
                    print(f"      {g}: {', '.join(demangled(why[(f, g)]))}")
    if a.pairs:
        print("\ntwo-way pairs:")
        for f, g in pairs:
            print(f"  {f} <-> {g}")


if __name__ == "__main__":
    main()
