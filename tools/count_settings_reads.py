#!/usr/bin/env python3
"""Counts how the window code reaches its settings through widgets rather than the settings value.

Usage: tools/count_settings_reads.py [-v] [source folder, default src]   (-v: the files of each count)

1. Reads of the text of txtRadius, cboStep and txtLambda (`.text()` or `valueOf(...)`), with the
   number of files that read each.
2. Reads of a dialog's input controls (text, value, list index) from files other than the
   dialog's own: per dialog, and the number of files; beside them, the dialogs' controls handed
   over whole (to a helper or in a table) in other files, which may hide reads.
3. Writes of the main window's input boxes and lists (setText, setListIndex) from the files of the
   calculations (control/, the ui/ folders of the kernels, except dialogs and the window's own
   layout and file code).
"""
import pathlib
import re
import sys

args = [a for a in sys.argv[1:] if a != "-v"]
root = pathlib.Path(args[0] if args else "src")
sources = sorted(p for p in root.rglob("*") if p.suffix in (".cpp", ".h"))
text = {p: p.read_text(encoding="utf-8", errors="replace") for p in sources}

# 1. The three boxes.
print("Reads of the main window's boxes (occurrences / files):")
for box in ("txtRadius", "cboStep", "txtLambda"):
    pattern = re.compile(r"\b%s\.text\(\)|valueOf\(\s*[\w.>-]*\b%s\s*\)" % (box, box))
    hits = {p: len(pattern.findall(t)) for p, t in text.items()}
    hits = {p: n for p, n in hits.items() if n}
    print(f"  {box:10s} {sum(hits.values()):4d} in {len(hits)} files")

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
