#!/usr/bin/env python3
"""Counts the writes of visibility, enabled state, place, size, caption and tool tip to the main
window's controls and menu items, file by file, and how many of them stand outside the window's
layout step.

A write is a call of one of the setters below on a member of the main window (`f.txtRadius.
setVisible(...)`, `c.Frame2.place(...)`), or a member named in a brace list handed to the
helpers that show or hide a list of controls (`hide({&f.Label7, &f.txtRadius})`), or a menu item
handed to `hideAndClear`, or a write through a name bound to members (a pointer, a reference, an
array of pointers, the variable of a loop over either; see alias_uses). The writes the drawing makes (DRAWING below) are not counted. The main window is any name a file binds to `Form1` or
`Form1Controls` (`Form1& f`, `Form1* owner`, `f_`), also in the header of the same name (a
dialog's member `Form1& f_` is declared there). The names of the controls and menu items are
read from src/mainwindow/form1_controls.h.

Usage: tools/count_layout_writes.py [--layout GLOB ...] [--files]
  --layout GLOB   a file (glob, relative to the repository) that belongs to the layout step;
                  without any, the layout files before the layout became a function of the
                  choices are taken (see DEFAULT_LAYOUT)
  --files         list the count of every file outside the layout step
"""
import argparse
import fnmatch
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# The layout step: the files the layout's writes belong in.
DEFAULT_LAYOUT = [
    "src/mainwindow/layout_*.cpp", "src/mainwindow/layout_*.h", "src/mainwindow/layout_steps.*",
    "src/mainwindow/start_layout.*", "src/mainwindow/graph_selection.cpp",
    "src/mainwindow/method_selection.cpp", "src/mainwindow/form1_design.cpp",
    "src/mainwindow/apply_layout.*", "src/settings/*",
]

# Writes that belong to the drawing, not to the layout: the logo stands where the graph's frame
# puts it (its corner of the plot rectangle; the logo corner items move it there at once). Only
# these setters of these controls are left out of the count; every other write of them counts.
DRAWING = {"lblLogo": ["setLeft", "setTop"]}

SETTERS = ["setVisible", "setEnabled", "setCaption", "place", "move", "setLeft", "setTop", "setWidth",
           "setHeight", "setToolTipText"]


def member_names():
    text = (ROOT / "src/mainwindow/form1_controls.h").read_text()
    names = set(re.findall(r"^\s*tk::\w+\s+(\w+)\s*[{;]", text, re.M))
    # Names of an X-list, when the controls are declared through one.
    names |= set(re.findall(r"\bX\((\w+)", text))
    # The group headers that declare each control's accessor: X(tk::TextBox, txtRadius).
    for group in sorted((ROOT / "src/mainwindow/controls").glob("*.h")):
        names |= set(re.findall(r"\bX\(\s*[\w:]+\s*,\s*(\w+)\s*\)", group.read_text()))
    ids = ROOT / "src/settings/window_ids.h"
    if ids.exists():
        names |= set(re.findall(r"\bX\((\w+)", ids.read_text()))
    return names


def window_names(text):
    names = set(re.findall(r"\bForm1(?:Controls)?\s*[&*]\s*(\w+)", text))
    if re.search(r"\bForm1(?:Controls)?\s*[&*]\s*f_\b", text):
        names.add("f_")
    return names


def control_pattern(text, members, bound=""):
    """The pattern of a main window's control named in `members`, as a member (f.txtRadius,
    f->txtRadius) or through its accessor (txtRadius(f), txtRadius(*f), txtRadius(*this) in the
    window's own functions); None when the file names no main window."""
    owners = window_names(text) | window_names(bound)
    if re.search(r"\bForm1::\w+\s*\(", text):
        owners.add("this")
    if not owners:
        return None
    owner = "(?:" + "|".join(sorted(map(re.escape, owners))) + ")"
    member = "(?:" + "|".join(sorted(members, key=len, reverse=True)) + ")"
    return r"(?:\b%s\s*(?:\.|->)\s*%s\b|\b%s\(\s*(?:\*\s*)?(?:%s|this)\s*\))" % (owner, member, member, owner[3:-1])


def count_file(text, members, bound=""):
    control = control_pattern(text, members, bound)
    if control is None:
        return 0
    n = len(re.findall(r"%s\s*\.\s*(?:%s)\s*\(" % (control, "|".join(SETTERS)), text))
    for name, setters in DRAWING.items():
        drawn = control_pattern(text, [name], bound)
        n -= len(re.findall(r"%s\s*\.\s*(?:%s)\s*\(" % (drawn, "|".join(setters)), text))
    # Lists handed to show/hide helpers: every member named in the list.
    for lst in re.findall(r"\b(?:show|hide)\s*\(\s*\{([^}]*)\}", text):
        n += len(re.findall(r"&\s*%s" % control, lst))
    n += len(re.findall(r"\bhideAndClear\s*\(\s*%s" % control, text))
    n += alias_uses(text, control, SETTERS)
    return n


def alias_uses(text, control, calls):
    """Calls of `calls` through a name bound to controls: a pointer or reference to one (`tk::Control*
    c = &f.txtRadius; c->setVisible(false)`, `auto& box = txtLambda(f); box.setCaption(...)`), an
    array of pointers to several (`tk::TextBox* boxes[] = {&f.txtXmin, &f.txtXmax}`, written as
    `boxes[i]->setEnabled(...)`), and the variable of a loop over such an array or over a brace
    list of controls, whose call counts once for every control of the array or list."""
    call = r"\s*(?:\.|->)\s*(?:%s)\s*\(" % "|".join(calls)
    single = set(re.findall(r"[*&]\s*(\w+)\s*(?:=\s*&?\s*|\{\s*&?\s*|\(\s*&?\s*)%s\s*[;)}]" % control, text))
    arrays = {}
    for name, items in re.findall(r"[*&]\s*(?:const\s+)?(\w+)\s*\[\s*\w*\s*\]\s*=?\s*\{([^}]*)\}", text):
        count = len(re.findall(r"&\s*%s" % control, items))
        if count:
            arrays[name] = count
    loops = {}
    if arrays:
        for var, array in re.findall(r"\bfor\s*\([^;:()]*?[*&]?\s*(\w+)\s*:\s*(\w+)\s*\)", text):
            if array in arrays:
                loops[var] = arrays[array]
    n = 0
    for name in single:
        n += len(re.findall(r"\b%s%s" % (re.escape(name), call), text))
    for name, count in arrays.items():
        n += len(re.findall(r"\b%s\s*\[[^\]]*\]%s" % (re.escape(name), call), text))
    for name, count in loops.items():
        n += count * len(re.findall(r"\b%s%s" % (re.escape(name), call), text))
    # Loops over a brace list of controls whose body makes one of the calls.
    for lst, body in re.findall(r"for\s*\([^;{}()]*?(?<!:):(?!:)\s*(?:std::initializer_list<[^>]*>)?\s*\{([^}]*)\}\s*\)\s*([^;]*;)", text):
        if re.search(r"(?:\.|->)(?:%s)\s*\(" % "|".join(calls), body):
            n += len(re.findall(r"&\s*%s" % control, lst))
    return n


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--layout", action="append")
    ap.add_argument("--files", action="store_true")
    args = ap.parse_args()
    layout = args.layout or DEFAULT_LAYOUT
    members = member_names()
    inside = outside = 0
    outside_files = []
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        rel = str(path.relative_to(ROOT))
        text = path.read_text(errors="replace")
        header = path.with_suffix(".h")
        bound = header.read_text(errors="replace") if path.suffix == ".cpp" and header.exists() else ""
        n = count_file(text, members, bound)
        if not n:
            continue
        if any(fnmatch.fnmatch(rel, g) for g in layout):
            inside += n
        else:
            outside += n
            outside_files.append((n, rel))
    print("writes in the layout step: %d" % inside)
    print("writes outside it: %d in %d files" % (outside, len(outside_files)))
    print("all: %d" % (inside + outside))
    if args.files:
        for n, rel in sorted(outside_files, reverse=True):
            print("%5d  %s" % (n, rel))
    return 0


if __name__ == "__main__":
    sys.exit(main())
