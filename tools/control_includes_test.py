#!/usr/bin/env python3
"""Cases of tools/control_includes.py: which names are accessor calls, how --fix rewrites the
include lines (also inside a merge conflict), what a header recompiles, and the reach of the
window's list of names, which every new control adds a line to."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import control_includes as ci  # noqa: E402

NAMES = re.compile(r"\b(txtXmax|cboStep|txtLambda|mnuFFT|optLinear|cmdStop)\b")

# (what, source, the accessors it calls)
CALLS = [
    ("a call", "void g(Form1& f) { txtXmax(f).setText(\"1\"); }", {"txtXmax"}),
    ("a call on a pointer and the const twin", "bool g(const Form1* f) { return mnuFFT(*f).checked(); }", {"mnuFFT"}),
    ("a call after return, case and else",
     "int g(Form1& f, int k) { switch (k) { case 1: cboStep(f).clear(); } if (k) return txtXmax(f).x();"
     " else txtLambda(f).clear(); }", {"cboStep", "txtXmax", "txtLambda"}),
    ("the global qualifier of a dialog that has a member of the name", "void D::ok() { ::cboStep(f_).clear(); }",
     {"cboStep"}),
    ("a member of another object", "void g(D& d, C& c) { d.cboStep(1); c->txtXmax(2); f.controls().mnuFFT; }",
     set()),
    ("a qualified name", "auto a = window_layout::ControlId::txtXmax; void X::cboStep(int) {}", set()),
    ("a declaration of a local control", "void t() { tk::OptionButton optLinear(frame, \"Linear\"); "
     "tk::CommandButton& cmdStop(make()); std::unique_ptr<T> txtLambda(new T); }", set()),
    ("a name not called", "void t() { hide({&Label7, &c.txtXmax}); label(mnuFFT, 1); }", set()),
    ("comments and strings", "// txtXmax(f)\nconst char* s = \"cboStep(f)\"; /* mnuFFT(f) */", set()),
    ("a macro that calls its parameter",
     "#define BOX(name) texts[#name] = name(f).text();\nBOX(txtXmax) BOX(cboStep)\n#define NAME(name) #name\nNAME(mnuFFT)",
     {"txtXmax", "cboStep"}),
    ("a multiplication and a comparison", "double a = 2 * txtXmax(f).value(); bool b = x > cboStep(f).v();",
     {"txtXmax", "cboStep"}),
]

G = "mainwindow/controls/"


def inc(h):
    return f'#include "{G}{h}"'


# (what, source, needed headers, expected source)
FIXES = [
    ("an unused include goes, a needed one stays where it stands",
     ["#include <QString>", inc("range_controls.h"), '#include "a.h"', inc("light_controls.h"), "", "int x;"],
     [G + "light_controls.h"],
     ["#include <QString>", '#include "a.h"', inc("light_controls.h"), "", "int x;"]),
    ("a missing include follows the last control include",
     [inc("light_controls.h"), '#include "a.h"', "", "int x;"],
     [G + "light_controls.h", G + "cboStep.h"],
     [inc("light_controls.h"), inc("cboStep.h"), '#include "a.h"', "", "int x;"]),
    ("without control includes, after the last leading include",
     ["#pragma once", "// A comment.", '#include "a.h"', "#include <vector>", "", "int x;", '#include "late.h"'],
     [G + "txtXmax.h", G + "cboStep.h"],
     ["#pragma once", "// A comment.", '#include "a.h"', "#include <vector>", inc("txtXmax.h"), inc("cboStep.h"), "",
      "int x;", '#include "late.h"']),
    ("where all go, the others stay", [inc("cboStep.h"), inc("cboStep.h"), '#include "a.h"'], [], ['#include "a.h"']),
    ("a repeated needed include once", [inc("cboStep.h"), '#include "a.h"', inc("cboStep.h")], [G + "cboStep.h"],
     [inc("cboStep.h"), '#include "a.h"']),
    ("the common declaration is not a control header",
     [inc("control_access.h"), '#include "a.h"'], [], [inc("control_access.h"), '#include "a.h"']),
]


class Calls(unittest.TestCase):
    def test_accessor_calls(self):
        for what, source, want in CALLS:
            with self.subTest(what):
                self.assertEqual(ci.accessor_calls(source, NAMES), want)


class Fix(unittest.TestCase):
    def test_with_includes(self):
        for what, lines, need, want in FIXES:
            with self.subTest(what):
                self.assertEqual(ci.with_includes("\n".join(lines), need), "\n".join(want))

    def test_a_conflict_of_include_lines_becomes_both_sides(self):
        text = "\n".join(['#include "a.h"', "<<<<<<< HEAD", inc("txtXmax.h"), '#include "ours.h"', "||||||| base",
                          inc("range_controls.h"), "=======", inc("range_controls.h"), '#include "ours.h"',
                          '#include "theirs.h"', ">>>>>>> other", "", "int x;", ""])
        self.assertEqual(ci.resolve_include_conflicts(text),
                         "\n".join(['#include "a.h"', inc("txtXmax.h"), '#include "ours.h"', inc("range_controls.h"),
                                    '#include "theirs.h"', "", "int x;", ""]))

    def test_a_conflict_in_code_stays(self):
        text = "\n".join(["<<<<<<< HEAD", "int a = 1;", "=======", "int a = 2;", ">>>>>>> other", ""])
        self.assertEqual(ci.resolve_include_conflicts(text), text)


def list_tree(units, through):
    """A tree of UNITS .cpp files that reach the id list through THROUGH (a header that includes
    it) and one that reaches a kernel header only."""
    texts = {ci.ID_LIST: "#pragma once\n", "src/numeric/kernel.h": "#pragma once\n",
             "src/numeric/kernel.cpp": '#include "numeric/kernel.h"\n'}
    if through != ci.ID_LIST:
        texts[through] = '#pragma once\n#include "settings/window_ids.h"\n'
    for k in range(units):
        texts[f"src/mainwindow/handler{k}.cpp"] = f'#include "{through[4:]}"\n// #include "{ci.ID_LIST[4:]}"\n'
    return texts


class ListReach(unittest.TestCase):
    # (what, units reaching the list, through, limit, problems)
    CASES = [
        ("directly, one under the limit", 39, ci.ID_LIST, 40, 0),
        ("directly, at the limit", 40, ci.ID_LIST, 40, 1),
        ("through another header, at the limit", 40, "src/mainwindow/apply_layout.h", 40, 1),
        ("through another header, well under", 3, "src/mainwindow/apply_layout.h", 40, 0),
    ]

    def test_the_list_fails_at_the_limit(self):
        for what, units, through, limit, want in self.CASES:
            with self.subTest(what):
                problems = ci.list_reach_problems(ci.Project(list_tree(units, through)), limit)
                self.assertEqual(len(problems), want, problems)
                if want:
                    self.assertIn(f"compiled into {units} translation units", problems[0])
                    self.assertIn(f"{through} ({units})", problems[0])

    def test_the_list_of_this_checkout_reaches_fewer_than_40_units(self):
        # Every new control is a line of the list: what includes it recompiles with each one.
        self.assertEqual(ci.list_reach_problems(ci.Project(), 40), [])


class Tree(unittest.TestCase):
    """The include graph of the checkout itself."""

    @classmethod
    def setUpClass(cls):
        cls.project = ci.Project()

    def test_a_header_recompiles_the_units_that_reach_it(self):
        p = self.project
        # A kernel header reaches no window file; the window's own header reaches the window.
        self.assertNotIn("src/mainwindow/form1.cpp", p.units_including("src/numeric/bessel.h"))
        self.assertIn("src/mainwindow/form1.cpp", p.units_including("src/mainwindow/form1.h"))
        self.assertIn("src/mainwindow/controls/control_access.cpp",
                      p.units_including("src/" + G + "txtLambda.h"))


if __name__ == "__main__":
    unittest.main()
