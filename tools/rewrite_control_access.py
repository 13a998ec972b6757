#!/usr/bin/env python3
"""Rewrites uses of the main window's controls as members into their accessors.

  tools/rewrite_control_access.py [--check] [--objects a,b] FILE...
  tools/rewrite_control_access.py --merge
  git diff main...other --name-only -- '*.cpp' '*.h' | xargs tools/rewrite_control_access.py

The controls are the X(Type, name) entries of the group headers in src/mainwindow/controls/.
In each FILE (outside comments and string literals):
  f.txtXmax        -> txtXmax(f)           w.f.cboStep   -> cboStep(w.f)
  f->txtXmax       -> txtXmax(*f)          this->txtXmax -> txtXmax(*this)
  txtXmax          -> txtXmax(*this)       (bare, inside the body of a Form1:: member function)
  &Form1::mnuFFT   -> &Form1Controls::mnuFFT   (pointer to member; its uses f.*p, (*f).*p
                      become f.controls().*p, f->controls().*p, and form1_controls.h is included)
  #define BOX(name) f.name.text()  -> f.controls().name.text()  (a macro over every control)
and the group header of every control used is included after the file's last leading #include.

Which objects are the window: an expression ending in `this`, in `f`, `f_`, `form`, `form1`,
`window`, `mainForm` or in any name the file declares with the type Form1 (`Form1& w = *f;`,
`Form1 f;`, `std::unique_ptr<Form1> form;`, `Form1* owner_`, a function returning Form1&), or
named with --objects. Other objects (a dialog's own `cboN`, Form1Controls `c.txtX`) are left.
Where the file or its header declares a member of the control's name (a dialog's own cboN), the
accessor is called as ::cboN(f) so that the member does not hide it.

--check rewrites nothing and exits 1 when some FILE would change (for a merge check).
--merge, in a merge that stopped on conflicts (git merge other): each conflicted file whose
change on our side is this rewrite alone (our text is the rewritten merge base, but for the
group includes) takes the other side's text, rewritten; every other file the other side changed
is rewritten too; the files left are listed to resolve by hand. Then build: the compiler finds
what the patterns missed; the script says which lines it could not decide.
"""

import argparse
import glob
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def tree():
    """The checkout the files are in (the current folder's), or the one this script stands in:
    its lists of controls are those of the code being rewritten."""
    r = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True)
    top = r.stdout.strip()
    if r.returncode == 0 and os.path.isdir(os.path.join(top, "src", "mainwindow", "controls")):
        return top
    return ROOT


GROUPS = os.path.join(tree(), "src", "mainwindow", "controls")
WHOLE_LIST = os.path.join(tree(), "src", "mainwindow", "form1_controls.h")

SOURCE = re.compile(r"\.(cpp|h|hpp|cc)$")
# Files that see the controls as members on purpose.
OWN_FILES = {"form1_controls.h", "form1_design.cpp", "control_access.cpp", "control_access.h"}
WINDOW_NAMES = {"this", "f", "f_", "form", "form1", "window", "mainForm", "form1_", "owner_"}


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def control_groups():
    """name -> include path of its group header."""
    found = {}
    for header in sorted(glob.glob(os.path.join(GROUPS, "*.h"))):
        text = read(header)
        include = "mainwindow/controls/" + os.path.basename(header)
        # the lines of the group's list: X(Type, name) after a #define FORM1_..._(X)
        for m in re.finditer(r"^\s*X\(\s*[\w:<>]+\s*,\s*(\w+)\s*\)", text, re.M):
            found[m.group(1)] = include
    return found


def list_functions():
    """The member functions of the window's list of controls (Form1Controls), other than its
    constructor: f.control(id) becomes f.controls().control(id)."""
    if not os.path.exists(WHOLE_LIST):
        return set()
    text = read(WHOLE_LIST)
    m = re.search(r"struct\s+Form1Controls\s*\{", text)
    if not m:
        return set()
    end = skip_balanced(text, code_mask(text), m.end() - 1)
    body = text[m.end():end]
    found = set()
    for d in re.finditer(r"^\s*(?:[\w:<>]+[\s&*]+)+(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?;", body, re.M):
        if d.group(1) != "Form1Controls":
            found.add(d.group(1))
    return found


def code_mask(text):
    """A list of booleans: True where text[i] is code (not a comment, string or char literal)."""
    mask = [True] * len(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
        else:
            i += 1
            continue
        for k in range(i, j):
            mask[k] = False
        i = j
    return mask


def window_names(text, extra):
    """Identifiers the file uses for the window."""
    names = set(WINDOW_NAMES) | set(extra)
    for m in re.finditer(r"\bForm1\s*(?:const\s*)?[&*]*\s*(?:const\s+)?(\w+)\s*(?:[;=,)({\[]|$)", text):
        if m.group(1) not in {"const", "operator"}:
            names.add(m.group(1))
    for m in re.finditer(r"<\s*Form1\s*>\s*[&*]*\s*(\w+)\s*[;=({]", text):
        names.add(m.group(1))
    for m in re.finditer(r"\b(\w+)\s*=\s*(?:std::)?make_unique<Form1>", text):
        names.add(m.group(1))
    names.discard("Form1")
    return names


NOT_TYPES = {"return", "else", "case", "delete", "new", "throw", "co_return", "auto", "decltype", "sizeof",
             "const", "constexpr", "static", "inline", "typename", "using", "goto", "operator", "struct", "class"}


class Scopes:
    """Where each declaration of a file is seen: a variable to the end of its block, a
    parameter within the body that follows its parameter list."""

    def __init__(self, text, mask):
        self.text, self.mask = text, mask
        self.block = [None] * (len(text) + 1)  # innermost open '{' at each position
        self.paren = [0] * (len(text) + 1)     # depth of parentheses within that block
        self.close = {}                        # '{' -> its '}'
        stack, parens = [], [0]
        for i, ch in enumerate(text):
            self.block[i] = stack[-1] if stack else None
            self.paren[i] = parens[-1]
            if not mask[i]:
                continue
            if ch == "{":
                stack.append(i)
                parens.append(0)
            elif ch == "}" and stack:
                self.close[stack.pop()] = i
                parens.pop()
            elif ch == "(":
                parens[-1] += 1
            elif ch == ")" and parens[-1] > 0:
                parens[-1] -= 1
        for b in stack:
            self.close[b] = len(text)
        self.block[len(text)] = stack[-1] if stack else None

    def span(self, d):
        """(start, end) where a declaration at D is seen."""
        if self.paren[d] > 0:  # a parameter: the next block opened after it
            b = self.text.find("{", d)
            while b >= 0 and not self.mask[b]:
                b = self.text.find("{", b + 1)
            if b < 0:
                return d, d
            return b, self.close.get(b, len(self.text))
        b = self.block[d]
        return d, (len(self.text) if b is None else self.close.get(b, len(self.text)))


def declarations(text, mask, name):
    """(position, 'window' or 'other') of each declaration of NAME."""
    found = []
    pattern = r"\b([\w:]+)\s*(<[^<>;()]*>)?\s*(?:const\s*)?([&*]*)\s*(?:const\s+)?\b" + re.escape(name) + r"\s*[,)=;{\[(]"
    for m in re.finditer(pattern, text):
        if not mask[m.start()]:
            continue
        word, template = m.group(1), m.group(2) or ""
        if word in NOT_TYPES or (not m.group(3) and not template and not re.match(r"[\w:]+\s+\w", m.group(0))):
            continue
        window = word == "Form1" or bool(template and re.fullmatch(r"<\s*Form1\s*>", template))
        found.append((m.end() - 1 - len(name), "window" if window else "other"))
    return found


def declared_kind(text, mask, scopes, name, pos, member):
    """'window' or 'other' by the declaration of NAME that is seen at POS (for a MEMBER, the
    declaration of a member of that name anywhere in the file), or None where none is."""
    kinds = declarations(text, mask, name)
    if member:
        if any(k == "window" for _, k in kinds):
            return "window"
        return "other" if kinds else None
    seen = None
    for d, k in kinds:
        start, end = scopes.span(d)
        if d < pos and start <= pos <= end:
            seen = k
    return seen


def object_before(text, mask, end):
    """Start of the postfix expression that ends just before END (its '.' or '->'): a chain of
    names joined by '.', '->' and '::', with calls and subscripts, or a parenthesised primary."""
    i = end
    while True:
        while i > 0 and text[i - 1] in " \t":
            i -= 1
        if i > 0 and text[i - 1] in ")]":
            close = text[i - 1]
            open_ = "(" if close == ")" else "["
            depth, k = 0, i - 1
            while k >= 0:
                if mask[k]:
                    if text[k] == close:
                        depth += 1
                    elif text[k] == open_:
                        depth -= 1
                        if depth == 0:
                            break
                k -= 1
            if k < 0:
                return None
            p = k
            while p > 0 and text[p - 1] in " \t":
                p -= 1
            if p > 0 and (text[p - 1].isalnum() or text[p - 1] in "_)]"):
                i = p  # the callee or the subscripted object
                continue
            return k  # (*f).txtX
        m = re.search(r"[A-Za-z_]\w*$", text[:i])
        if not m:
            return None
        i = m.start()
        p = i
        while p > 0 and text[p - 1] in " \t":
            p -= 1
        if p >= 2 and text[p - 2:p] in ("->", "::"):
            i = p - 2
            continue
        if p >= 1 and text[p - 1] == "." and not (p >= 2 and text[p - 2] == "."):
            i = p - 1
            continue
        return i


def last_name(expr):
    """The name an object expression ends in: f, w.f, form1(), (*f), items[i] -> items."""
    expr = expr.strip()
    m = re.fullmatch(r"\(\s*\*\s*(\w+)\s*\)", expr)
    if m:
        return m.group(1)
    while expr.endswith((")", "]")):
        close = expr[-1]
        open_ = "(" if close == ")" else "["
        depth = 0
        for k in range(len(expr) - 1, -1, -1):
            if expr[k] == close:
                depth += 1
            elif expr[k] == open_:
                depth -= 1
                if depth == 0:
                    break
        expr = expr[:k].rstrip()
    m = re.search(r"(\w+)$", expr)
    return m.group(1) if m else None


def skip_balanced(text, mask, k):
    """Index just past the bracket that closes the one opening at K."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    open_, close = text[k], pairs[text[k]]
    depth = 0
    while k < len(text):
        if mask[k]:
            if text[k] == open_:
                depth += 1
            elif text[k] == close:
                depth -= 1
                if depth == 0:
                    return k + 1
        k += 1
    return len(text)


def member_bodies(text, mask):
    """(start, end) of the bodies of Form1's member functions and constructors defined here."""
    bodies = []
    for m in re.finditer(r"\bForm1::~?\w+\s*\(", text):
        if not mask[m.start()]:
            continue
        k = skip_balanced(text, mask, m.end() - 1)
        while k < len(text):
            if not mask[k]:
                k += 1
                continue
            ch = text[k]
            if ch == ";":
                break
            if ch in "([":
                k = skip_balanced(text, mask, k)
                continue
            if ch == "{":
                prev = re.search(r"(\w*)\s*$", text[:k]).group(1)
                if prev and prev not in ("const", "noexcept", "override", "final"):
                    k = skip_balanced(text, mask, k)  # a member initialiser: b{y}
                    continue
                bodies.append((k, skip_balanced(text, mask, k)))
                break
            k += 1
    return bodies


def own_members(path, controls, text=None):
    """Control names the file (or its header beside it) declares as members of another class."""
    texts = [read(path) if text is None else text]
    stem = os.path.splitext(path)[0]
    for ext in (".h", ".cpp"):
        if os.path.exists(stem + ext) and stem + ext != path:
            texts.append(read(stem + ext))
    found = set()
    for t in texts:
        for m in re.finditer(r"^\s*(?:tk::)?\w+(?:<[^;>]*>)?\s+(\w+)\s*[;{=]", t, re.M):
            if m.group(1) in controls:
                found.add(m.group(1))
    return found


def rewrite(path, controls, extra_objects, text=None):
    """(old text, new text, doubts) of the file at PATH, or of TEXT as if it stood there."""
    if text is None:
        text = read(path)
    mask = code_mask(text)
    names = window_names(text, extra_objects)
    hidden = own_members(path, controls, text)
    control_re = re.compile(r"\b(" + "|".join(sorted(controls, key=len, reverse=True)) + r")\b")
    edits = []  # (start, end, replacement)
    pointers = False  # the file needs the whole list of controls (form1_controls.h)
    used = set()
    doubts = []
    taken = []

    scopes = Scopes(text, mask)

    def is_window(name, pos, member=False):
        """Whether NAME at POS is the window: by the declaration of NAME seen there (a parameter
        or variable of type Form1, or of another type such as Form1Controls; for a member, w.f,
        any member of that name), or, where none is seen, by the names the file uses for the
        window."""
        if name is None:
            return False
        if name == "this":
            return True
        kind = declared_kind(text, mask, scopes, name, pos, member)
        return kind == "window" if kind else name in names

    def chained(obj):
        """Whether an object expression is a member of something (w.f, fixture->form)."""
        return bool(re.search(r"(\.|->)\s*\w+\s*(\([^()]*\))?\s*$", obj.strip()))

    def line_of(pos):
        return text.count("\n", 0, pos) + 1

    for m in control_re.finditer(text):
        s, name = m.start(), m.group(1)
        if not mask[s]:
            continue
        p = s
        while p > 0 and text[p - 1] in " \t":
            p -= 1
        op = None
        if text.startswith("->", p - 2) and p >= 2:
            op, opstart = "->", p - 2
        elif p > 0 and text[p - 1] == "." and not (p > 1 and text[p - 2] == "."):
            op, opstart = ".", p - 1
        if op is None:
            continue
        if p >= 2 and text[p - 2:p] == "::":
            continue
        start = object_before(text, mask, opstart)
        if start is None:
            doubts.append(f"{path}:{line_of(s)}: {name}: object not understood")
            continue
        obj = text[start:opstart].strip()
        last = last_name(obj)
        if last == "controls":  # f.controls().txtX: the window's own wiring
            continue
        if not is_window(last, s, chained(obj)):
            continue
        qual = "::" if name in hidden else ""
        inner = re.fullmatch(r"\(\s*(\*\s*\w+)\s*\)", obj)
        if inner:
            obj = inner.group(1)
        arg = obj if op == "." else "*" + obj
        edits.append((start, m.end(), f"{qual}{name}({arg})"))
        taken.append((start, m.end()))
        used.add(name)

    # the list's own functions: f.control(id) -> f.controls().control(id)
    functions = list_functions()
    if functions:
        for m in re.finditer(r"(\.|->)\s*(" + "|".join(sorted(functions)) + r")\s*\(", text):
            if not mask[m.start()]:
                continue
            start = object_before(text, mask, m.start())
            if start is None or not is_window(last_name(text[start:m.start()]), m.start(),
                                              chained(text[start:m.start()])):
                continue
            edits.append((m.start(), m.start() + len(m.group(1)), m.group(1) + "controls()."))
            pointers = True

    # a macro that names each control as its parameter: #define BOX(name) f.name.text()
    for d in re.finditer(r"^[ \t]*#[ \t]*define[ \t]+\w+\(([^)]*)\)((?:[^\n]*\\\n)*[^\n]*)", text, re.M):
        params = {x.strip() for x in d.group(1).split(",") if x.strip()}
        body_start = d.start(2)
        for m in re.finditer(r"(\.|->)\s*(\w+)\b", d.group(2)):
            if m.group(2) not in params:
                continue
            at = body_start + m.start()
            if any(a <= at < z for a, z, _ in edits):
                continue
            start = object_before(text, mask, at)
            if start is None or not is_window(last_name(text[start:at]), at, chained(text[start:at])):
                continue
            edits.append((at, at + len(m.group(1)), m.group(1) + "controls()."))
            pointers = True  # needs the whole list of controls

    # bare uses inside Form1's own member functions
    for b0, b1 in member_bodies(text, mask):
        for m in control_re.finditer(text, b0, b1):
            s, name = m.start(), m.group(1)
            if not mask[s] or any(a <= s < z for a, z in taken):
                continue
            before = text[:s].rstrip(" \t")
            if before.endswith(".") or before.endswith("->") or before.endswith("::"):
                continue
            after = text[m.end():].lstrip(" \t")
            if after.startswith("("):  # already an accessor call
                continue
            edits.append((s, m.end(), f"{name}(*this)"))
            used.add(name)

    # pointers to members of the window's controls
    for m in re.finditer(r"\bForm1::(\*|\w+)", text):
        if (m.group(1) == "*" or m.group(1) in controls) and mask[m.start()]:
            edits.append((m.start(), m.start() + len("Form1"), "Form1Controls"))
            pointers = True
    if re.search(r"\bForm1Controls::(\*|\w+)", text):
        pointers = True
    if pointers:
        # their uses: f.*p, f->*p, (*f).*p -> f.controls().*p, f->controls().*p
        for m in re.finditer(r"(\.|->)\*", text):
            if not mask[m.start()] or any(a <= m.start() < z for a, z, _ in edits):
                continue
            start = object_before(text, mask, m.start())
            if start is None:
                continue
            obj = text[start:m.start()].strip()
            inner = re.fullmatch(r"\(\s*\*\s*(\w+(?:(?:\.|->)\w+)*)\s*\)", obj)
            if last_name(obj) == "controls":
                continue
            if inner and is_window(re.split(r"\.|->", inner.group(1))[-1], m.start(), chained(inner.group(1))):
                edits.append((start, m.end(), inner.group(1) + "->controls().*"))
            elif is_window(last_name(obj), m.start(), chained(obj)):
                edits.append((start, m.end(), obj + m.group(1) + "controls().*"))
            else:
                doubts.append(f"{path}:{line_of(m.start())}: a pointer to member used on {obj}")

    # accessor calls already present also need their group
    for m in control_re.finditer(text):
        if mask[m.start()] and text[m.end():].lstrip(" \t").startswith("(") \
                and not text[:m.start()].rstrip().endswith((".", "->")):
            used.add(m.group(1))

    # the window's own list of controls, used whole: f.controls().txtX needs its complete type
    for m in re.finditer(r"(?:\.|->)\s*controls\s*\(\s*\)", text):
        if mask[m.start()]:
            pointers = True
            break

    edits.sort()
    out, last_end = [], 0
    for s, e, r in edits:
        if s < last_end:
            continue
        out.append(text[last_end:s])
        out.append(r)
        last_end = e
    out.append(text[last_end:])
    new = "".join(out)
    if edits or pointers:
        new = add_includes(new, sorted({controls[n] for n in used}
                                       | ({"mainwindow/form1_controls.h"} if pointers else set())))
    return text, new, doubts


def add_includes(text, includes):
    lines = text.split("\n")
    have = {m.group(1) for m in re.finditer(r'#include\s+"([^"]+)"', text)}
    missing = [i for i in includes if i not in have]
    if not missing:
        return text
    last = None
    for k, line in enumerate(lines):
        s = line.strip()
        if s.startswith("#include"):
            last = k
        elif s and not s.startswith(("#", "//", "/*", "*")):
            break
    at = 0 if last is None else last + 1
    lines[at:at] = [f'#include "{i}"' for i in missing]
    return "\n".join(lines)


def git(*args, check=True):
    r = subprocess.run(["git", *args], capture_output=True, text=True)
    if check and r.returncode != 0:
        sys.exit(f"git {' '.join(args)}: {r.stderr.strip()}")
    return r.stdout


def without_group_includes(text):
    return "\n".join(l for l in text.split("\n")
                     if not l.startswith(('#include "mainwindow/controls/', '#include "mainwindow/form1_controls.h"')))


def resolve_merge(controls, extra):
    """In a merge that stopped on conflicts: each conflicted file whose change on our side is only
    this rewrite takes the other side's text, rewritten; then every file the other side changed
    is rewritten. Prints the files left to resolve by hand; returns their number."""
    if not git("rev-parse", "-q", "--verify", "MERGE_HEAD", check=False).strip():
        sys.exit("no merge in progress (git merge <branch> first)")
    base = git("merge-base", "HEAD", "MERGE_HEAD").strip()
    by_hand = []
    for path in git("diff", "--name-only", "--diff-filter=U").split():
        if not SOURCE.search(path) or os.path.basename(path) in OWN_FILES:
            by_hand.append(path)
            continue
        stage = {}
        for line in git("ls-files", "-u", "--", path).splitlines():
            _, _, n, _ = re.split(r"\s+", line, 3)
            stage[int(n)] = git("show", f":{n}:{path}")
        if set(stage) not in ({1, 2, 3}, {1, 2}):
            by_hand.append(path)
            continue
        ours_would = rewrite(path, controls, extra, stage[1])[1]
        if without_group_includes(ours_would) != without_group_includes(stage[2]):
            by_hand.append(path)
            continue
        if 3 not in stage:  # the other side deleted it, ours only rewrote it
            git("rm", "-q", "--", path)
            print("deleted as the other side did: " + path)
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(rewrite(path, controls, extra, stage[3])[1])
        git("add", "--", path)
        print("took theirs, rewritten: " + path)
    left = set(by_hand)
    for path in git("diff", "--name-only", base, "MERGE_HEAD").split():
        if path in left or not SOURCE.search(path) or not os.path.exists(path) \
                or os.path.basename(path) in OWN_FILES:
            continue
        old, new, doubts = rewrite(path, controls, extra)
        for d in doubts:
            print(d, file=sys.stderr)
        if new != old:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
            git("add", "--", path)
            print("rewritten: " + path)
    for path in by_hand:
        print("resolve by hand: " + path)
    return len(by_hand)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("files", nargs="*")
    ap.add_argument("--check", action="store_true", help="change nothing; exit 1 when a file would change")
    ap.add_argument("--merge", action="store_true",
                    help="resolve the conflicts of a stopped merge where our side only rewrote controls")
    ap.add_argument("--objects", default="", help="more names of the window, comma separated")
    args = ap.parse_args()
    controls = control_groups()
    if not controls:
        sys.exit(f"no controls found in {GROUPS}")
    extra = [o for o in args.objects.split(",") if o]
    if args.merge:
        sys.exit(1 if resolve_merge(controls, extra) else 0)
    changed = 0
    for path in args.files:
        if not SOURCE.search(path) or not os.path.exists(path):
            continue
        if os.path.basename(path) in OWN_FILES:
            continue
        old, new, doubts = rewrite(path, controls, extra)
        for d in doubts:
            print(d, file=sys.stderr)
        if new != old:
            changed += 1
            print(("would rewrite " if args.check else "rewrote ") + path)
            if not args.check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(new)
    if args.check and changed:
        sys.exit(1)


if __name__ == "__main__":
    main()
