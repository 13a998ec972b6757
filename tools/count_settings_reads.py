#!/usr/bin/env python3
"""Counts how the window code reaches its settings through widgets rather than the settings value.

Usage: tools/count_settings_reads.py [-v] [source folder, default src]   (-v: the files of each count)

1. Reads of the text of txtRadius, cboStep and txtLambda (`.text()` or `valueOf(...)`, as a
   member `f.txtRadius` or through the accessor `txtRadius(f)`), in all files and in the files
   outside the window's input layer (listed below), with the number of files that read each;
   then the reads of the window's other input boxes and lists outside the input layer.
2. Reads of a dialog's input controls (text, value, list index) from files other than the
   dialog's own: per dialog, and the number of files; beside them, the dialogs' controls handed
   over whole (to a helper or in a table) in other files, which may hide reads.
3. Writes of the main window's input boxes and lists (setText, setListIndex) from the files
   outside the input layer.
4. Reads of the main window's menu ticks, option buttons and check boxes (`checked()`,
   `value()`; directly, through a pointer, a reference, an array of pointers or a loop over
   either or over a brace list: tools/tick_reads.py), in all files but the binding and outside
   the input layer, with those the value holds apart; the reads a named exception covers
   (tick_reads.EXCEPTIONS) are listed with their reason and not counted.
"""
import os
import pathlib
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tick_reads  # noqa: E402

args = [a for a in sys.argv[1:] if a != "-v"]
root = pathlib.Path(args[0] if args else "src")
sources = sorted(p for p in root.rglob("*") if p.suffix in (".cpp", ".h"))
text = {p: p.read_text(encoding="utf-8", errors="replace") for p in sources}

# Which files are the window's input layer: the files that bind the window's inputs to its settings
# value, write its defaults and its layout, read and write the settings in result files, apply a
# batch script's keywords (the script stands for the user typing), check the typed input, and the
# handlers that answer a typed box. Every other file is a routine of a run (drivers, replot, the
# scattering and series routines, colour, graph windows, Lee diagram and simulation, Fourier and
# impulse, text export, batch results) or a handler outside a run: it reads the run's value
# (Form1::run(), mainwindow/run_numbers.h) or the settings value the window holds (Form1::values()),
# never a box, and writes no input.
INPUT_LAYER = [
    r"mainwindow/controls/.*",              # the accessors and the list of controls
    r"mainwindow/window_values\.cpp",      # binding of the boxes to the settings value
    r"mainwindow/startup\.cpp",            # the window's first values and lists
    r"mainwindow/graph_defaults\.cpp",     # the defaults a graph type writes
    r"mainwindow/graph_selection\.cpp",    # the graph choice: its defaults
    r"mainwindow/method_selection\.cpp",   # the method choice: its defaults
    r"mainwindow/commands\.cpp",           # Restore defaults
    r"mainwindow/number_entries\.cpp",     # the handlers of typed boxes
    r"mainwindow/check_input\.cpp",        # the check of the typed input
    r"mainwindow/layout_.*",                # the layout
    r"mainwindow/apply_layout\.cpp",
    r"files/ui/result_file_read\.cpp",     # the settings read from a result file
    r"files/ui/result_file_save\.cpp",     # and written to one
    r"files/ui/batch_run\.cpp",            # a batch script's keywords
    r"graph/display_connections\.cpp",     # the handlers tied to the controls
    r"mainwindow/window_lock\.cpp",        # the lock of the inputs during a run
]
# Handlers of the window's own choices outside the files above (menus, dialogs' OK): they change
# settings, as the user does, and are not counted with the calculations below.
HANDLERS = [
    r".*/dlog\w*\.cpp", r".*/dlog\w*\.h",
    r"graph/display_options\.cpp", r"graph/plot_style_menus\.cpp",
    r"distributions/ui/distribution_controls\.cpp",
    r"refractive/ui/refractive_menus\.cpp", r"refractive/ui/index_side\.cpp",
    r"mainwindow/keyboard_mouse\.cpp",      # a click on the graph that chooses an angle
]
def handler(p):
    rel = p.relative_to(root).as_posix()
    return any(re.fullmatch(pattern, rel) for pattern in HANDLERS)
def input_layer(p):
    rel = p.relative_to(root).as_posix()
    return any(re.fullmatch(pattern, rel) for pattern in INPUT_LAYER)

# 1. The three boxes, read as `f.txtX.text()`, `txtX(f).text()`, `valueOf(f.txtX)` or
#    `valueOf(txtX(f))`.
def box(name):
    return r"(?:\b(?:f|f_)(?:\.|->)%s\b(?!\()|\b%s\(\s*[\w*]+\s*\))" % (name, name)
print("Reads of the main window's boxes, all files / outside the input layer (occurrences / files):")
for name in ("txtRadius", "cboStep", "txtLambda"):
    b = box(name)
    pattern = re.compile(r"%s\s*\.\s*text\(\)|valueOf\(\s*%s\s*\)" % (b, b))
    hits = {p: len(pattern.findall(t)) for p, t in text.items()}
    hits = {p: n for p, n in hits.items() if n}
    outside = {p: n for p, n in hits.items() if not input_layer(p)}
    print(f"  {name:10s} {sum(hits.values()):4d} in {len(hits):2d} files / {sum(outside.values()):4d} in {len(outside):2d} files")
    for p, n in sorted(outside.items()):
        print(f"      {p.relative_to(root)}: {n}")

# 1b. The other boxes and lists of the window's inputs (those bound to the settings value), read
#     the same ways outside the input layer: a run reads Form1::run(), a handler Form1::values().
OTHER_BOXES = ["txtXmin", "txtXmax", "txtAngle", "txtRefractReal", "txtRefractImag", "txtRefractMedium", "cboWave",
               "cboPol", "cboYmin", "cboYmax", "txtRmax", "txtRstep", "txtF9_min", "txtF9_max", "txtF9_step",
               "txtF9_fixed", "cboRays", "cboN", "cboSD", "cboDistrib", "cboGraph", "cboType", "cboBright", "cboQmin",
               "cboQmax", "cboLee", "txtSWAmp"]
other_reads = {}
for name in OTHER_BOXES:
    b = box(name)
    pattern = re.compile(r"%s\s*\.\s*text\(\)|valueOf\(\s*%s\s*\)" % (b, b))
    for p, t in text.items():
        n = len(pattern.findall(t))
        if n and not input_layer(p):
            other_reads.setdefault(p, {})[name] = n
count = sum(sum(v.values()) for v in other_reads.values())
print(f"Reads of the other input boxes and lists outside the input layer: {count} in {len(other_reads)} files")
if "-v" in sys.argv:
    for p, names in sorted(other_reads.items()):
        print(f"      {p.relative_to(root)}: " + ", ".join(f"{n} {k}" for n, k in sorted(names.items())))

# 2. Dialogs' controls read from elsewhere. A read is `<object>.control.text()` (or value(),
# listIndex()), `<object>->control...` or valueOf(<object>.control); a control's name may be shared
# by several dialogs (cboN, txtAngle, optLinear), so each read is counted once, for the dialog
# whose class the file names last before it (the first named after it when none is before). The
# main window's controls (name(f), or f.name where the window is f) are not counted here.
dialog_class = re.compile(r"class\s+(\w+)\s*:\s*public\s+tk::Dialog\b")
dialogs = {}  # name -> (controls, own files)
for h in sources:
    if h.suffix != ".h":
        continue
    body = text[h]
    for m in dialog_class.finditer(body):
        name = m.group(1)
        end = body.find("\n};", m.end())
        block = body[m.end():end]
        controls = set()
        for line in block.splitlines():
            if re.search(r"tk::(TextBox|ComboBox|CheckBox|OptionButton)\b", line):
                for c in re.findall(r"\b((?:txt|cbo|chk|opt|Opt)\w*)", line):
                    controls.add(c)
        if controls:
            dialogs[name] = (controls, {h, h.with_suffix(".cpp")})
reads = {}  # dialog -> {file: count}
# A control handed over whole (its address in a table, or the control as an argument) may be read
# by the code it is handed to (a helper that takes its text, a loop over option buttons): these
# are counted beside the reads, for a look by hand.
handed_over = {}
def handed(names):
    return re.compile(r"[({,]\s*&?\s*(?!f\.|f_\.)[\w.]*\w(?:\.|->)(?:%s)\b(?:\[[^\]]*\])?\s*(?=[,)}])" % names)
for p, t in text.items():
    named = {n: [m.start() for m in re.finditer(r"\b%s\b" % n, t)] for n in dialogs}
    named = {n: at for n, at in named.items() if at and p not in dialogs[n][1]}
    if not named:
        continue
    hits = {}  # offset -> dialogs whose control it reads
    handed_hits = {}  # offset -> dialogs whose control it hands over
    for n in named:
        names = "|".join(sorted(dialogs[n][0]))
        read = re.compile(r"(?:(?<!\bf)(?<!\bf_)\.|->)(%s)(?:\[[^\]]*\])?\.(?:text|value|listIndex)\(\)|"
                          r"valueOf\(\s*(?!f\.|f_\.)[\w.>()<-]*(?:\.|->)(%s)\s*\)" % (names, names))
        for m in read.finditer(t):
            hits.setdefault(m.start(), []).append(n)
        for m in handed(names).finditer(t):
            if t[:m.start() + 1].endswith("valueOf("):
                continue  # counted as a read above
            handed_hits.setdefault(m.start(), []).append(n)
    for table, found in ((reads, hits), (handed_over, handed_hits)):
        for at, candidates in found.items():
            before = [(max(x for x in named[n] if x < at), n) for n in candidates if min(named[n]) < at]
            owner = max(before)[1] if before else min((min(named[n]), n) for n in candidates)[1]
            table.setdefault(owner, {}).setdefault(p, 0)
            table[owner][p] += 1
print("Reads of a dialog's controls from other files (occurrences / files):")
total = 0
all_files = set()
for name in sorted(reads, key=lambda n: list(dialogs).index(n)):
    count = sum(reads[name].values())
    print(f"  {name:20s} {count:4d} in {len(reads[name])} files")
    total += count
    all_files |= set(reads[name])
print(f"  {'all dialogs':20s} {total:4d} in {len(all_files)} files")
if "-v" in sys.argv:
    for name in sorted(reads):
        for p, n in sorted(reads[name].items()):
            print(f"    {name}: {p.relative_to(root)} {n}")
print("Dialogs' controls handed over whole to code in other files (occurrences / files):")
for name in sorted(handed_over, key=lambda n: list(dialogs).index(n)):
    print(f"  {name:20s} {sum(handed_over[name].values()):4d} in {len(handed_over[name])} files")
    if "-v" in sys.argv:
        for p, n in sorted(handed_over[name].items()):
            print(f"    {p.relative_to(root)} {n}")

# 3. Files outside the input layer writing the main window's inputs: the calculations (every file
#    neither of the input layer nor a handler), then the handlers.
inputs = ["txtRadius", "txtLambda", "txtXmin", "txtXmax", "cboStep", "txtAngle", "txtRefractReal",
          "txtRefractImag", "txtRefractMedium", "cboWave", "cboPol", "cboYmin", "cboYmax", "txtRmax",
          "txtRstep", "txtF9_min", "txtF9_max", "txtF9_step", "txtF9_fixed", "cboRays", "cboN", "cboSD",
          "cboDistrib", "cboGraph", "cboType", "cboBright", "cboQmin", "cboQmax", "cboLee", "txtSWAmp"]
names = "|".join(inputs)
write = re.compile(r"\b(?:f|f_)\.(?:%s)\.(?:setText|setListIndex)\("          # f.txtX.setText(
                   r"|\b(?:%s)\(\s*\w+\s*\)\s*\.\s*(?:setText|setListIndex)\("  # txtX(f).setText(
                   r"|\bsetText\(\s*(?:%s)\(\s*\w+\s*\)\s*," % (names, names, names))  # setText(txtX(f), ...)
for title, chosen in (("calculation files", lambda p: not input_layer(p) and not handler(p)),
                      ("handlers outside the input layer", lambda p: handler(p) and not input_layer(p))):
    count = 0
    files = {}
    for p, t in text.items():
        if not chosen(p):
            continue
        n = len(write.findall(t))
        if n:
            count += n
            files[p] = n
    print(f"Writes of the main window's inputs by {title}: {count} in {len(files)} files")
    for p, n in sorted(files.items()):
        print(f"  {p.relative_to(root)}: {n}")

# 4. The ticks and option buttons, read outside the binding (window_values.cpp and the accessors)
#    and outside the input layer; the value holds the bound ones (Form1::values()).
ticks, bound_ticks = tick_reads.controls(root), tick_reads.bound(root)
tick_counts = {}  # file -> (bound read, other read, excepted)
for p, t in text.items():
    rel = p.relative_to(root).as_posix()
    if rel == "mainwindow/window_values.cpp" or rel.startswith("mainwindow/controls/"):
        continue
    header = p.with_suffix(".h")
    header_text = text.get(header, "") if p.suffix == ".cpp" else ""
    held = tick_reads.count(t, rel, bound_ticks, header_text)
    other = tick_reads.count(t, rel, ticks - bound_ticks, header_text)
    if held[0] or other[0] or held[1] or other[1]:
        tick_counts[p] = (held[0], other[0], held[1] + other[1])
for title, chosen in (("all files but the binding", lambda p: True), ("outside the input layer", lambda p: not input_layer(p))):
    files = {p: c for p, c in tick_counts.items() if chosen(p) and (c[0] or c[1])}
    held = sum(c[0] for c in files.values())
    other = sum(c[1] for c in files.values())
    print(f"Reads of the window's ticks and option buttons, {title}: {held + other} in {len(files)} files "
          f"({held} the value holds, {other} other)")
    if "-v" in sys.argv:
        for p, c in sorted(files.items()):
            print(f"      {p.relative_to(root)}: {c[0]} held, {c[1]} other")
excepted = sum(c[2] for c in tick_counts.values())
print(f"Reads of ticks under named exceptions: {excepted} in {sum(1 for c in tick_counts.values() if c[2])} files")
for path, functions, why in tick_reads.EXCEPTIONS:
    print(f"  {path} ({functions}): {why}")
