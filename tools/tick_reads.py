"""Reads of the main window's ticks and option buttons: the menu items' `checked()`, the option
buttons' and check boxes' `value()`, as a member (`f.mnuXStepLog.checked()`), through the
accessor (`mnuXStepLog(f).checked()`, `optMono(*f).value()`), through a pointer, a reference, an
array of pointers or a loop over either or over a brace list of them
(`for (const tk::MenuItem* m : {&mnuRed(f), &mnuBlue(f)}) any = any || m->checked();`).

The ticks the settings value holds are those bound in mainwindow/window_values.cpp (`b.tick`,
`b.ticked`, `b.option`): a reader outside their view reads the value (`f.values().logSteps`)
instead. A read that stands for a reason of its own is named in EXCEPTIONS, by file and the
function it is in, with that reason. Used by tools/count_settings_reads.py and its cases in
tools/count_tools_test.py.
"""
import os
import pathlib
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import count_kind_literals as kl  # noqa: E402
import count_layout_writes as lw  # noqa: E402

READS = ["checked", "value"]

# (file under src/, function names (a regular expression), why the read stands).
EXCEPTIONS = [
    # The batch command's tick is its mark: a batch runs under it and the user takes it off to end
    # the batch. It is a command's state, which no settings value holds.
    ("files/ui/batch_run.cpp", "mnuBatchFile_Click|runBatchFile", "the batch command's own mark"),
    ("control/calculation_setup.cpp", "Duration", "a run under the batch command's mark is not estimated"),
]


def controls(root):
    """The main window's menu items, option buttons and check boxes, by name."""
    names = set()
    for group in sorted(pathlib.Path(root, "mainwindow/controls").glob("*.h")):
        names |= set(re.findall(r"\bX\(\s*tk::(?:MenuItem|OptionButton|CheckBox)\s*,\s*(\w+)\s*\)",
                                group.read_text(encoding="utf-8")))
    return names


def bound(root):
    """The ticks and option buttons the settings value holds: the controls named in the binding's
    tick, ticked and option lines of mainwindow/window_values.cpp."""
    text = pathlib.Path(root, "mainwindow/window_values.cpp").read_text(encoding="utf-8")
    names = set()
    for statement in re.findall(r"\bb\.(?:tick|ticked|option)\s*\(([^;]*);", text):
        names |= set(re.findall(r"\b(\w+)\(\s*f\s*\)", statement))
    return names


def count(text, rel, names, bound_text=""):
    """(counted, excepted, handed over) in one file's text: the reads of the named controls not in
    an excepted function (direct ones and those through a name bound to the controls), the direct
    reads in an excepted function, and the controls handed over whole to a call (an argument, not
    an element of a brace list). `rel` is the file under src/, for the exceptions."""
    text = kl.strip_comments(text)
    control = lw.control_pattern(text, names, bound_text)
    if control is None:
        return 0, 0, 0
    read = r"\s*(?:\.|->)\s*(?:%s)\s*\(\s*\)" % "|".join(READS)
    functions = kl.enclosing_functions(text)
    counted = excepted = 0
    for m in re.finditer(control + read, text):
        if exception_of(rel, kl.function_at(functions, m.start())) is None:
            counted += 1
        else:
            excepted += 1
    counted += lw.alias_uses(text, control, READS)
    unlisted = re.sub(r"\{\s*&[^{};]*\}", "{}", text)
    handed = len(re.findall(r"[(,]\s*&?\s*%s\s*(?=[,)])" % control, unlisted))
    return counted, excepted, handed


def exception_of(rel, function):
    for i, (path, functions, _) in enumerate(EXCEPTIONS):
        if path == rel.replace(os.sep, "/") and function and re.fullmatch(functions, function):
            return i
    return None
