#!/usr/bin/env python3
"""Counts how the window code reaches its settings through widgets rather than the settings value.

Usage: tools/count_settings_reads.py [source folder, default src]

1. Reads of the text of txtRadius, cboStep and txtLambda (`.text()` or `valueOf(...)`), with the
   number of files that read each.
2. Reads of a dialog's input controls (text, value, list index) from files other than the
   dialog's own: per dialog, and the number of files.
3. Writes of the main window's input boxes and lists (setText, setListIndex) from the files of the
   calculations (control/, the ui/ folders of the kernels, except dialogs and the window's own
   layout and file code).
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
sources = sorted(p for p in root.rglob("*") if p.suffix in (".cpp", ".h"))
text = {p: p.read_text(encoding="utf-8", errors="replace") for p in sources}

# 1. The three boxes.
print("Reads of the main window's boxes (occurrences / files):")
for box in ("txtRadius", "cboStep", "txtLambda"):
    pattern = re.compile(r"\b%s\.text\(\)|valueOf\(\s*[\w.>-]*\b%s\s*\)" % (box, box))
    hits = {p: len(pattern.findall(t)) for p, t in text.items()}
    hits = {p: n for p, n in hits.items() if n}
    print(f"  {box:10s} {sum(hits.values()):4d} in {len(hits)} files")

# 2. Dialogs' controls read from elsewhere.
member = re.compile(r"tk::(TextBox|ComboBox|CheckBox|OptionButton)\b[^;(]*?\b(\w+)\s*(?:\[\w*\])?\s*(?:\{[^}]*\})?\s*;")
dialog_class = re.compile(r"class\s+(\w+)\s*:\s*public\s+tk::Dialog\b")
print("Reads of a dialog's controls from other files (occurrences / files):")
total = 0
all_files = set()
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
        if not controls:
            continue
        own = {h, h.with_suffix(".cpp")}
        names = "|".join(sorted(controls))
        read = re.compile(r"\.(%s)(?:\[[^\]]*\])?\.(text|value|listIndex)\(\)|valueOf\(\s*[\w.>()<-]*\.(%s)\s*\)" % (names, names))
        count = 0
        files = set()
        for p, t in text.items():
            if p in own or name not in t:
                continue
            n = len(read.findall(t))
            if n:
                count += n
                files.add(p)
        if count:
            print(f"  {name:20s} {count:4d} in {len(files)} files")
            total += count
            all_files |= files
print(f"  {'all dialogs':20s} {total:4d} in {len(all_files)} files")

# 3. Calculations writing the main window's inputs.
inputs = ["txtRadius", "txtLambda", "txtXmin", "txtXmax", "cboStep", "txtAngle", "txtRefractReal",
          "txtRefractImag", "txtRefractMedium", "cboWave", "cboPol", "cboYmin", "cboYmax", "txtRmax",
          "txtRstep", "txtF9_min", "txtF9_max", "txtF9_step", "txtF9_fixed", "cboRays", "cboN", "cboSD",
          "cboDistrib", "cboGraph", "cboType", "cboBright", "cboQmin", "cboQmax", "cboLee", "txtSWAmp"]
write = re.compile(r"\b(?:f|f_)\.(%s)\.(?:setText|setListIndex)\(" % "|".join(inputs))
def is_calculation(p):
    rel = p.relative_to(root).as_posix()
    if "/dlog" in rel or rel.split("/")[-1].startswith("dlog"):
        return False
    return rel.startswith("control/") or re.match(r"[\w/]+/ui/", rel) is not None and not rel.startswith("files/")
count = 0
files = {}
for p, t in text.items():
    if not is_calculation(p):
        continue
    n = len(write.findall(t))
    if n:
        count += n
        files[p] = n
print(f"Writes of the main window's inputs by calculation files: {count} in {len(files)} files")
for p, n in sorted(files.items()):
    print(f"  {p.relative_to(root)}: {n}")
