#!/usr/bin/env python3
"""Keeps each file's includes of the main window's control headers exactly those it uses, and
counts what adding a control recompiles.

  tools/control_includes.py                 the table: per control header, the files that
                                            include it, that use it, that recompile when it changes
  tools/control_includes.py --check [--max N]
  tools/control_includes.py --fix [FILE...]
  tools/control_includes.py --recompiles HEADER...

A control is reached by its accessor, txtLambda(f), declared in one header of
src/mainwindow/controls/ (each X(Type, name) line of a header's list). A file uses a control
when it calls its accessor: the name followed by "(", outside comments and strings, not a
member (a dialog's own c.txtX, f.controls().txtX) and not qualified by a class or namespace.
A file includes a header when it names it in an #include line of its own (not through another
header).

--check  exit 1 and list the files that include a control header whose accessors they do not
         call, or call an accessor whose header they do not include; with --max N, also when a
         header that gathers several controls (the ones a new control is added to) or the
         window's list of names (settings/window_ids.h, which every new control adds a line to)
         is compiled into N or more translation units, and when a control of that list has no
         accessor declared, or more than one.
--fix    rewrite the control include lines of FILE... (default: every file) to what they use:
         the needed lines a file has stay, the others go, the missing ones follow its last
         control include (or its last leading #include). A merge conflict whose two sides are only #include lines is
         resolved to both sides' lines first, so that after `git merge` a --fix of the
         conflicted files leaves the includes right.
--recompiles  the translation units that include HEADER, directly or through other headers.
         (tools/build_loop.py --header-all --build DIR asks a real build the same question.)

Translation units are the .cpp files of src/, tests/ and bench/; an include "a/b.h" is looked
up beside the including file, then in src/, tests/, bench/ and the top folder, as the build does.
"""

import argparse
import glob
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rewrite_control_access import code_mask  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def tree():
    """The checkout of the current folder, or the one this script stands in."""
    r = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True)
    top = r.stdout.strip()
    if r.returncode == 0 and os.path.isdir(os.path.join(top, "src", "mainwindow", "controls")):
        return top
    return ROOT


TOP = tree()
CONTROLS_DIR = "mainwindow/controls/"
# The list of the window's controls and menu items: a new control is a line of it.
ID_LIST = "src/settings/window_ids.h"
# The files that see every control: the accessors' definitions and their common declaration.
OWN = {"src/mainwindow/controls/control_access.cpp", "src/mainwindow/controls/control_access.h"}
SOURCE_DIRS = ("src", "tests", "bench")
INCLUDE_DIRS = ("src", "tests", "bench", "")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
CONTROL_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"(' + re.escape(CONTROLS_DIR) + r'[^"]+)"[^\n]*$')
ITEM = re.compile(r"^\s*X\(\s*[\w:<>]+\s*,\s*(\w+)\s*\)", re.M)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def rel(path):
    return os.path.relpath(path, TOP).replace(os.sep, "/")


def control_headers():
    """{include path: [control names]} of the headers of src/mainwindow/controls/."""
    found = {}
    for header in sorted(glob.glob(os.path.join(TOP, "src", CONTROLS_DIR, "*.h"))):
        if rel(header) in OWN:
            continue
        found[CONTROLS_DIR + os.path.basename(header)] = ITEM.findall(read(header))
    return found


def code_only(text):
    """TEXT with comments, string and character literals blanked (lengths and lines kept)."""
    mask = code_mask(text)
    return "".join(c if keep or c == "\n" else " " for c, keep in zip(text, mask))


def accessor_calls(text, names_re):
    """The controls whose accessors TEXT calls."""
    code = code_only(text)
    used = set()
    for m in names_re.finditer(code):
        if not code[m.end():].lstrip(" \t\n").startswith("("):
            continue
        before = code[max(0, m.start() - 200):m.start()].rstrip(" \t\n")
        if before.endswith((".", "->")):
            continue  # a member: c.txtX(...) of another object
        if before.endswith("::"):
            qualifier = re.search(r"(\w*)\s*::$", before).group(1)
            if qualifier:
                continue  # Class::txtX, window_layout::ControlId::txtX
        if re.search(r"#\s*define\s+$", before[-40:]):
            continue
        word = re.search(r"(?<![\w:])([A-Za-z_](?:\w|::)*>?)$", before)
        if word and word.group(1) not in KEYWORDS:
            continue  # a declaration: tk::OptionButton optLinear(parent, "Linear")
        if re.search(r"[A-Za-z_>][&*]+$", before):
            continue  # a declaration: tk::TextBox& txtX(...)
        used.add(m.group(1))
    used |= macro_calls(code, names_re)
    return used


# Words after which a name followed by "(" is a call, not the name being declared.
KEYWORDS = {"return", "case", "else", "do", "throw", "co_return", "co_yield", "co_await", "delete", "new",
            "sizeof", "decltype", "noexcept", "and", "or", "not"}


def macro_calls(code, names_re):
    """The controls passed to a function-like macro of CODE that calls its parameter as an
    accessor: #define BOX(name) texts[#name] = name(f).text(); ... BOX(txtRadius)."""
    used = set()
    for d in re.finditer(r"^[ \t]*#[ \t]*define[ \t]+(\w+)\(([^)]*)\)((?:[^\n]*\\\n)*[^\n]*)", code, re.M):
        params = [x.strip() for x in d.group(2).split(",")]
        calling = [k for k, p in enumerate(params)
                   if p and re.search(r"(?<![\w.>#])" + re.escape(p) + r"\s*\(", d.group(3))]
        if not calling:
            continue
        for m in re.finditer(r"\b" + re.escape(d.group(1)) + r"\s*\(", code):
            if d.start() <= m.start() < d.end():
                continue
            args = macro_arguments(code, m.end() - 1)
            for k in calling:
                if k < len(args) and names_re.fullmatch(args[k].strip()):
                    used.add(args[k].strip())
    return used


def macro_arguments(code, k):
    """The arguments of the call whose "(" is at K."""
    depth, start, args = 0, k + 1, []
    for i in range(k, len(code)):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(code[start:i])
                return args
        elif c == "," and depth == 1:
            args.append(code[start:i])
            start = i + 1
    return args


def control_includes(text):
    return [m.group(1) for line in text.split("\n") for m in [CONTROL_INCLUDE.match(line)] if m]


def source_files():
    files = []
    for d in SOURCE_DIRS:
        for path in glob.glob(os.path.join(TOP, d, "**", "*"), recursive=True):
            if re.search(r"\.(cpp|h|hpp|cc)$", path) and os.path.isfile(path):
                files.append(rel(path))
    return sorted(files)


class Project:
    def __init__(self, texts=None):
        """The checkout's files, or TEXTS ({path: text}) in their place."""
        self.headers = control_headers() if texts is None else {
            f[4:]: ITEM.findall(t) for f, t in texts.items()
            if f.startswith("src/" + CONTROLS_DIR) and f.endswith(".h") and f not in OWN}
        self.group_of = {n: h for h, names in self.headers.items() for n in names}
        self.names_re = re.compile(r"\b(" + "|".join(sorted(self.group_of, key=len, reverse=True)) + r")\b") \
            if self.group_of else None
        self.files = source_files() if texts is None else sorted(texts)
        self.texts = {f: read(os.path.join(TOP, f)) for f in self.files} if texts is None else dict(texts)
        self._includes = {}
        self._calls = {}
        self._included_by = None

    def checked(self, f):
        """Whether F's control includes are ours to keep exact (every file but the group headers
        and the accessors' definitions)."""
        return f not in OWN and not (f.startswith("src/" + CONTROLS_DIR) and f[4:] in self.headers)

    def calls(self, f, text=None):
        if text is not None:
            return accessor_calls(text, self.names_re)
        if f not in self._calls:
            self._calls[f] = accessor_calls(self.texts[f], self.names_re)
        return self._calls[f]

    def needed(self, f, text=None):
        return sorted({self.group_of[n] for n in self.calls(f, text)})

    def problems(self, f):
        have = control_includes(self.texts[f])
        need = self.needed(f)
        missing = [h for h in need if h not in have]
        unused = [h for h in have if h not in need and h in self.headers]
        return missing, unused

    # ---- the include graph
    def resolve(self, f, inc):
        here = os.path.dirname(f)
        for base in (here,) + INCLUDE_DIRS:
            cand = os.path.normpath(os.path.join(base, inc)).replace(os.sep, "/")
            if cand in self.texts:
                return cand
        return None

    def includes(self, f):
        if f not in self._includes:
            found = [self.resolve(f, m.group(1)) for m in INCLUDE.finditer(code_or_includes(self.texts[f]))]
            self._includes[f] = [x for x in found if x]
        return self._includes[f]

    def reaching(self, header):
        """HEADER and every file that includes it, directly or through other headers."""
        if self._included_by is None:
            self._included_by = {}
            for f in self.files:
                for inc in self.includes(f):
                    self._included_by.setdefault(inc, set()).add(f)
        users = self._included_by
        seen, todo = {header}, [header]
        while todo:
            h = todo.pop()
            for u in users.get(h, ()):
                if u not in seen:
                    seen.add(u)
                    todo.append(u)
        return seen

    def units_including(self, header):
        """The .cpp files that include HEADER directly or through other headers."""
        return sorted(u for u in self.reaching(header) if u.endswith((".cpp", ".cc")))

    def direct_includers(self, header):
        return [f for f in self.files if any(inc == header for inc in self.includes(f))]

    def users(self, header):
        names = set(self.headers.get(header[4:] if header.startswith("src/") else header, []))
        return [f for f in self.files if self.checked(f)
                and names & self.calls(f)]


def code_or_includes(text):
    """TEXT without comments (an include inside a comment is no include)."""
    return re.sub(r"//[^\n]*|/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)


# ---- rewriting include lines

CONFLICT = re.compile(r"^<<<<<<< [^\n]*\n(.*?)^(?:\|\|\|\|\|\|\| [^\n]*\n.*?)?^=======\n(.*?)^>>>>>>> [^\n]*\n",
                      re.M | re.S)


def only_includes(block):
    return all(not l.strip() or re.match(r"\s*#\s*include\b", l) for l in block.split("\n"))


def resolve_include_conflicts(text):
    """Each conflict whose two sides are only #include lines becomes both sides' lines, ours
    first, each once."""
    def union(m):
        ours, theirs = m.group(1), m.group(2)
        if not (only_includes(ours) and only_includes(theirs)):
            return m.group(0)
        lines, seen = [], set()
        for l in ours.split("\n") + theirs.split("\n"):
            if l.strip() and l.strip() not in seen:
                seen.add(l.strip())
                lines.append(l)
        return "".join(l + "\n" for l in lines)
    return CONFLICT.sub(union, text)


def with_includes(text, need):
    """TEXT with the control include lines NEED: the needed lines it has stay where they stand,
    the others go, the missing ones (sorted) follow its last control include (or its last
    leading #include)."""
    lines = text.split("\n")
    kept, have, at = [], set(), None
    for line in lines:
        m = CONTROL_INCLUDE.match(line)
        if m and not m.group(1).endswith("/control_access.h"):
            if m.group(1) not in need or m.group(1) in have:
                if at is None:
                    at = len(kept)
                continue
            have.add(m.group(1))
            kept.append(line)
            at = len(kept)
            continue
        kept.append(line)
    missing = [h for h in need if h not in have]
    if not missing:
        return "\n".join(kept)
    if at is None:
        last = None
        for k, line in enumerate(kept):
            s = line.strip()
            if re.match(r"#\s*include\b", s):
                last = k
            elif s and not s.startswith(("#", "//", "/*", "*")):
                break
        at = 0 if last is None else last + 1
    kept[at:at] = [f'#include "{h}"' for h in missing]
    return "\n".join(kept)


def fix(project, files):
    changed = []
    for f in files:
        if f not in project.texts or not project.checked(f):
            continue
        old = project.texts[f]
        text = resolve_include_conflicts(old)
        if "\n<<<<<<< " in "\n" + text:
            print(f"{f}: a conflict beyond include lines is left to resolve by hand", file=sys.stderr)
            if text != old:
                write(f, text)
                changed.append(f)
            continue
        new = with_includes(text, project.needed(f, text))
        if new != old:
            write(f, new)
            project.texts[f] = new
            changed.append(f)
    return changed


def write(f, text):
    with open(os.path.join(TOP, f), "w", encoding="utf-8") as out:
        out.write(text)


# ---- checks and the table

def window_list_names():
    path = os.path.join(TOP, "src", "settings", "window_ids.h")
    if not os.path.exists(path):
        return []
    text = read(path)
    names = []
    for block in re.findall(r"#define ARCOLUX_FORM1_(?:CONTROLS|MENU_ITEMS)\(X\)((?:[^\n]*\\\n)*[^\n]*)", text):
        names += re.findall(r"X\(\s*(\w+)\s*,", block)
    return names


def list_reach_problems(project, limit):
    """The id list, which every new control adds a line to, compiled into LIMIT or more
    translation units: the files that reach it through other headers are named with the first
    header of theirs on the way, the ones that widen its reach most first."""
    units = project.units_including(ID_LIST)
    if ID_LIST not in project.texts or len(units) < limit:
        return []
    reaching = project.reaching(ID_LIST)
    via = {}
    for u in units:
        first = next((i for i in project.includes(u) if i in reaching), ID_LIST)
        via.setdefault(first, []).append(u)
    ways = ", ".join(f"{h} ({len(us)})" for h, us in sorted(via.items(), key=lambda kv: (-len(kv[1]), kv[0])))
    return [f"{ID_LIST[4:]}: compiled into {len(units)} translation units (at most {limit - 1}: every new control "
            f"adds a line to it); they reach it through {ways}"]


def check(project, limit):
    bad = 0
    for f in project.files:
        if not project.checked(f):
            continue
        missing, unused = project.problems(f)
        for h in missing:
            print(f"{f}: calls accessors of {h} without including it")
            bad += 1
        for h in unused:
            print(f"{f}: includes {h} but calls none of its accessors")
            bad += 1
    if limit is not None:
        for h, names in project.headers.items():
            if len(names) < 2:
                continue  # one control's own header: no control is ever added to it
            n = len(project.units_including("src/" + h))
            if n >= limit:
                print(f"{h}: compiled into {n} translation units (at most {limit - 1} for a header a control is added to)")
                bad += 1
        for problem in list_reach_problems(project, limit):
            print(problem)
            bad += 1
        declared = {}
        for h, names in project.headers.items():
            for n in names:
                declared.setdefault(n, []).append(h)
        listed = window_list_names()
        for n in sorted(set(declared) - set(listed)):
            print(f"{n}: declared in {declared[n][0]} but not in the window's list (settings/window_ids.h)")
            bad += 1
        for n in listed:
            if n not in declared:
                print(f"{n}: in the window's list but no control header declares its accessor")
                bad += 1
        for n, hs in declared.items():
            if len(hs) > 1:
                print(f"{n}: declared in {', '.join(hs)}")
                bad += 1
    return bad


def table(project):
    print(f"| {'control header':<44} | {'controls':>8} | {'include it':>10} | {'use it':>6} | {'recompile':>9} |")
    print(f"|{'-' * 46}|{'-' * 10}|{'-' * 12}|{'-' * 8}|{'-' * 11}|")
    worst = (0, None)
    for h, names in sorted(project.headers.items(), key=lambda kv: -len(project.units_including("src/" + kv[0]))):
        units = len(project.units_including("src/" + h))
        inc = len([f for f in project.direct_includers("src/" + h) if project.checked(f)])
        use = len(project.users("src/" + h))
        if len(names) > 1 and units > worst[0]:
            worst = (units, h)
        print(f"| {h:<44} | {len(names):>8} | {inc:>10} | {use:>6} | {units:>9} |")
    print()
    if worst[1]:
        print(f"worst header of several controls: {worst[1]}, {worst[0]} translation units")
    for h in ("src/settings/window_ids.h", "src/mainwindow/form1_controls.h", "src/settings/settings.h",
              "src/mainwindow/form1.h"):
        if h in project.texts:
            print(f"{h}: {len(project.units_including(h))} translation units")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("files", nargs="*")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--max", type=int, default=None, help="with --check: fewest translation units that fail")
    ap.add_argument("--fix", action="store_true")
    ap.add_argument("--recompiles", action="store_true", help="list the translation units of each FILE (a header)")
    args = ap.parse_args()
    project = Project()
    if not project.headers:
        sys.exit(f"no control headers in {os.path.join(TOP, 'src', CONTROLS_DIR)}")
    if args.recompiles:
        for h in args.files:
            h = rel(os.path.abspath(h)) if os.path.exists(h) else h
            units = project.units_including(h)
            print(f"{h}: {len(units)} translation units")
            for u in units:
                print("  " + u)
        return
    if args.fix:
        files = [rel(os.path.abspath(f)) for f in args.files] if args.files else project.files
        for f in fix(project, files):
            print("rewrote " + f)
        return
    if args.check:
        bad = check(project, args.max)
        if bad:
            sys.exit(f"{bad} problem(s); tools/control_includes.py --fix rewrites the include lines")
        print("the control includes are exact" + (f"; every group header and the list of names under {args.max} translation units"
                                                   if args.max is not None else ""))
        return
    table(project)


if __name__ == "__main__":
    main()
