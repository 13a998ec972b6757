#!/usr/bin/env python3
"""Cases of the counting tools (tools/count_kind_literals.py, tools/count_layout_writes.py, the
reads of ticks of tools/count_settings_reads.py): the forms of code each must see, among them
those it once missed (a `switch` over a member such as `s.GraphSubtype`, writes through a
pointer, a reference, an array of pointers or a loop over a brace list of controls, reads of menu
ticks and option buttons), and forms that are no literal, write or read."""

import contextlib
import io
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import count_kind_literals as kl  # noqa: E402
import count_layout_writes as lw  # noqa: E402
import tick_reads as tr  # noqa: E402


def kind_places(source):
    text = kl.strip_comments(source)
    family = kl.expression(kl.aliases(text, kl.FAMILY), kl.FAMILY)
    method = kl.expression(kl.aliases(text, kl.METHOD), kl.METHOD)
    variant = kl.expression(kl.aliases(text, kl.VARIANT), kl.VARIANT)
    kinds = set(kl.literal_places(text, family, kl.FAMILY) + kl.literal_places(text, method, kl.METHOD))
    return len(kinds), len(set(kl.literal_places(text, variant, kl.VARIANT)))


# (what, source, family and method literals, variant literals)
KIND_CASES = [
    ("a comparison of a member", "bool a(Form1& f) { return f.GraphType == 12 || 3 != f.CalcMethod; }", 2, 0),
    ("a switch over a member of a value", "void a(Settings& s) { switch (s.GraphSubtype) { case 3: break; case 4: break; } }",
     0, 2),
    ("a switch over a pointer's member", "void a(Form1* f) { switch (f->CalcMethod) { case 2: break; } }", 1, 0),
    ("a switch over a cast", "void a(Form1& f) { switch (static_cast<int>(f.GraphType)) { case 12: break; } }", 1, 0),
    ("a switch over a nested member", "void a(S& s) { switch (s.window.graphSubtype) { case 1: case 2: break; } }",
     0, 2),
    ("the cases of a nested switch are its own",
     "void a(Form1& f, int k) { switch (f.GraphSubtype) { case 1: switch (k) { case 7: case 8: break; } break; } }",
     0, 1),
    ("cases by name", "void a(Form1& f) { switch (f.CalcMethod) { case Method::Mie: break; } }", 0, 0),
    ("a switch over something else", "void a(int k) { switch (k) { case 3: break; } }", 0, 0),
]

def named(source):
    text = kl.strip_comments(source)
    return len(kl.named_places(text, "method")), len(kl.named_places(text, "graph"))


def named_alone(source):
    # The helpers of src/ that an earlier count() gathered play no part in the cases.
    saved = kl.HELPERS
    kl.HELPERS = {"method": set(), "graph": set()}
    try:
        return named(source)
    finally:
        kl.HELPERS = saved


# (what, source, method comparisons, graph and family comparisons)
NAMED_CASES = [
    ("either side, qualified or not",
     "bool a(S& s) { return s.CalcMethod == Method::Mie || kinds::Method::Debye != m || g == kinds::Graph::Cpdf; }",
     2, 1),
    ("the set of isOneOf, over lines",
     "bool a(S& s) { return isOneOf(s.GraphType, {GraphFamily::Angle,\n GraphFamily::LeeDiagram}) || "
     "kinds::isOneOf(s.graphKind(), {Graph::Cpdf}); }", 0, 3),
    ("case labels", "int a(Method m) { switch (m) { case Method::Mie: return 1; case kinds::Method::Airy: return 2; "
     "default: return 0; } }", 2, 0),
    ("the order of the codes", "bool a(int t) { return t >= kinds::codeOf(GraphFamily::LeeDiagram) && "
     "codeOf(GraphFamily::VolumeX) > t; }", 0, 2),
    ("a code is no comparison", "void a(W& w) { w << codeOf(Method::Mie); w.type = kinds::codeOf(GraphFamily::Angle); }",
     0, 0),
    ("no comparison: an argument, an assignment, a row",
     "void a(S& s) { s.CalcMethod = Method::Mie; use(Graph::Cpdf); Row r{GraphFamily::Angle}; }", 0, 0),
    ("a trait of the row is no comparison", "bool a(S& s) { return kinds::rowOf(s.CalcMethod).realIndexOnly; }", 0, 0),
    ("a kind handed to a helper that compares it, free, qualified or a member",
     "inline bool is(const Choices& c, GraphFamily f) { return c.family() == f; }\n"
     "struct T { bool uses(kinds::Method m) const { return m == now.method; } };\n"
     "bool a(const Choices& c, T& t) { return is(c, GraphFamily::Radius) || layout::is(c, kinds::GraphFamily::Angle) ||\n"
     "    t.uses(Method::Mie); }", 1, 2),
    ("a function that compares with kinds of its own is no helper",
     "bool wavy(GraphFamily f) { return f == GraphFamily::Wavelength; }\n"
     "bool both(GraphFamily f, Graph g) { return f == family && g == graph; }\n"
     "bool a() { return wavy(GraphFamily::Angle) || both(GraphFamily::Angle, Graph::Cpdf); }", 0, 1),
    ("a trait's own value is no kind",
     "bool a(S& s) { return kinds::dropQuantityOf(s.GraphType) == kinds::DropQuantity::Albedo || "
     "kinds::xAxisOf(s.graphKind()) != XTitle::Radius || particleCellsOf(t, v) == ParticleCells::Reduced; }", 0, 0),
    ("a switch over a trait's value", "int a(Graph g) { switch (kinds::particleCellsOf(g)) { "
     "case kinds::ParticleCells::FixedAngle: return 1; default: return 0; } }", 0, 0),
]

# (what, source, comparisons counted, comparisons excepted) with one exception: function `own` of
# a.cpp, for both methods and graphs.
EXCEPTION_CASES = [
    ("inside the excepted function", "bool own(S& s)\n{\n    return s.CalcMethod == Method::Mie;\n}\n", 0, 1),
    ("in another function", "bool other(S& s)\n{\n    return s.CalcMethod == Method::Mie;\n}\n", 1, 0),
    ("after the excepted function ends",
     "bool own(S& s) { return s.CalcMethod == Method::Mie; }\nint n = 0;\nbool later(S& s)\n{\n"
     "    return s.GraphType == GraphFamily::Angle || s.CalcMethod == Method::Airy;\n}\n", 2, 1),
    ("a qualified definition and a return type on its line",
     "std::optional<int> Form::own(S& s) const\n{\n    switch (s.m) {\n    case Method::Mie: return 1;\n"
     "    case Method::Debye: return 2;\n    default: return {};\n    }\n}\n", 0, 2),
    ("a member function of a class",
     "bool before(S& s) { return s.ok; }\nstruct Checks {\n    bool own(S& s)\n    {\n        return s.CalcMethod == Method::Mie;\n"
     "    }\n    bool other(S& s) { return s.CalcMethod == Method::Airy; }\n};\n", 1, 1),
    ("a name that only begins alike", "bool ownMore(S& s) { return s.CalcMethod == Method::Mie; }\n", 1, 0),
    ("another file", "bool own(S& s) { return s.CalcMethod == Method::Mie; }\n", 1, 0),
]


MEMBERS = {"lblLogo", "txtRadius", "txtXmin", "txtXmax", "Label7", "txtLambda", "Picture1", "Picture2", "mnuRecent"}


def writes(source):
    return lw.count_file(source, MEMBERS)


# (what, source, writes)
WRITE_CASES = [
    ("a member and an accessor", "void a(Form1& f) { f.txtRadius.setVisible(false); txtLambda(f).setCaption(\"\"); }", 2),
    ("a pointer", "void a(Form1& f) { tk::Control* c = &f.txtRadius; c->setVisible(false); }", 1),
    ("a reference to an accessor", "void a(Form1& f) { auto& box = txtLambda(f); box.setEnabled(false); }", 1),
    ("an array of pointers, indexed",
     "void a(Form1& f) { tk::TextBox* boxes[] = {&f.txtXmin, &f.txtXmax}; boxes[1]->setVisible(true); }", 1),
    ("a loop over an array of pointers",
     "void a(Form1& f) { tk::TextBox* boxes[] = {&f.txtXmin, &f.txtXmax}; for (auto* b : boxes) b->setEnabled(false); }",
     2),
    ("a loop over a brace list, its type qualified",
     "void a(Form1& f) { for (tk::PictureBox* p : {&Picture1(f), &Picture2(f)}) p->setVisible(false); }", 2),
    ("a list handed to hide", "void a(Form1& f) { hide({&f.Label7, &f.txtRadius}); }", 2),
    ("a read is no write", "bool a(Form1& f) { tk::Control* c = &f.txtRadius; return c->visible(); }", 0),
    ("a pointer to something else", "void a(Form1& f, Dialog& d) { tk::Control* c = &d.txtRadius; c->setVisible(false); }",
     0),
    ("the logo's place is the drawing's", "void a(Form1& f) { f.lblLogo.setLeft(1); f.lblLogo.setTop(2); }", 0),
]


class KindLiterals(unittest.TestCase):
    def test_cases(self):
        for what, source, kinds, variants in KIND_CASES:
            with self.subTest(what):
                self.assertEqual(kind_places(source), (kinds, variants))


class NamedComparisons(unittest.TestCase):
    def test_cases(self):
        for what, source, methods, graphs in NAMED_CASES:
            with self.subTest(what):
                self.assertEqual(named_alone(source), (methods, graphs))


    def test_a_helper_defined_in_another_file(self):
        # count() gathers the helpers of every file first: a call counts though its file does not
        # define the helper.
        saved = kl.HELPERS
        kl.HELPERS = {"method": set(), "graph": {"is"}}
        try:
            self.assertEqual(named("bool a(Step& s) { return s.is(GraphFamily::Angle) && !is(c, Graph::Cpdf); }"),
                             (0, 2))
        finally:
            kl.HELPERS = saved


class Exceptions(unittest.TestCase):
    def test_cases(self):
        saved = kl.EXCEPTIONS
        kl.EXCEPTIONS = [("a.cpp", "own", "its own routine")]
        try:
            for what, source, counted, excepted in EXCEPTION_CASES:
                with self.subTest(what):
                    rel = "b.cpp" if what == "another file" else "a.cpp"
                    text = kl.strip_comments(source)
                    found = [kl.split_named(text, rel, k) for k in ("method", "graph")]
                    self.assertEqual((sum(len(c) for c, _ in found), sum(len(e) for _, e in found)),
                                     (counted, excepted))
        finally:
            kl.EXCEPTIONS = saved

    def test_every_exception_names_a_place_of_the_sources(self):
        # An exception whose function no longer compares a kind (or was renamed) is stale.
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
        with contextlib.redirect_stdout(io.StringIO()) as out:
            fresh = kl.count(root, False)
        self.assertTrue(fresh, out.getvalue())
        for path, functions, why in kl.EXCEPTIONS:
            with self.subTest(path):
                self.assertTrue(why)
                self.assertTrue(os.path.isfile(os.path.join(root, path)), path)


class LayoutWrites(unittest.TestCase):
    def test_cases(self):
        for what, source, expected in WRITE_CASES:
            with self.subTest(what):
                self.assertEqual(writes(source), expected)


TICKS = {"mnuXStepLog", "mnuRedLine", "mnuBlueLine", "optMono", "optDisp"}

# (what, source, reads counted, controls handed over)
TICK_CASES = [
    ("a menu tick through its accessor", "bool a(Form1& f) { return mnuXStepLog(f).checked(); }", 1, 0),
    ("a member of a window pointer, an option button through *w",
     "bool a(Form1* w) { return w->mnuXStepLog.checked() || optMono(*w).value(); }", 2, 0),
    ("a pointer", "bool a(Form1& f) { tk::MenuItem* m = &mnuXStepLog(f); return m->checked(); }", 1, 0),
    ("a reference", "bool a(Form1& f) { auto& o = optDisp(f); return o.value(); }", 1, 0),
    ("a loop over a brace list",
     "bool a(Form1& f) { bool any = false; for (const tk::MenuItem* m : {&mnuRedLine(f), &mnuBlueLine(f)}) "
     "any = any || m->checked(); return any; }", 2, 0),
    ("an array of pointers, indexed",
     "bool a(Form1& f) { tk::OptionButton* o[] = {&optMono(f), &optDisp(f)}; return o[1]->value(); }", 1, 0),
    ("a control handed to a helper", "void a(Form1& f) { pick(f, mnuRedLine(f)); use(&optMono(f)); }", 0, 2),
    ("a write is no read", "void a(Form1& f) { mnuXStepLog(f).setChecked(true); optMono(f).setValue(true); }", 0, 0),
    ("the value is no read", "bool a(Form1& f) { return f.values().logSteps; }", 0, 0),
    ("a dialog's own button of the same name", "bool a(Form1& f, Dialog& d) { return d.optMono.value(); }", 0, 0),
    ("an item not named", "bool a(Form1& f) { return mnuOther(f).checked(); }", 0, 0),
    ("a comment", "// mnuXStepLog(f).checked()\nint a(Form1& f);", 0, 0),
]

# (what, source, counted, excepted) with one exception: function `own` of a.cpp.
TICK_EXCEPTION_CASES = [
    ("inside the excepted function", "bool own(Form1& f)\n{\n    return mnuXStepLog(f).checked();\n}\n", 0, 1),
    ("in another function", "bool other(Form1& f)\n{\n    return mnuXStepLog(f).checked();\n}\n", 1, 0),
]


class TickReads(unittest.TestCase):
    def test_cases(self):
        for what, source, reads, handed in TICK_CASES:
            with self.subTest(what):
                counted, excepted, handed_over = tr.count(source, "b.cpp", TICKS)
                self.assertEqual((counted, excepted, handed_over), (reads, 0, handed))

    def test_exceptions(self):
        saved = tr.EXCEPTIONS
        tr.EXCEPTIONS = [("a.cpp", "own", "its own mark")]
        try:
            for what, source, counted, excepted in TICK_EXCEPTION_CASES:
                with self.subTest(what):
                    self.assertEqual(tr.count(source, "a.cpp", TICKS)[:2], (counted, excepted))
        finally:
            tr.EXCEPTIONS = saved

    def test_the_binding_is_read(self):
        # The ticks the value holds are read from the binding: a tick, a one-of menu, an option
        # pair; a command's item that no value holds is not among them.
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
        held, all_ticks = tr.bound(root), tr.controls(root)
        for name in ("mnuXStepLog", "mnuGaussian", "mnuFalseColours", "optDisp", "OptLog", "chkComponents"):
            with self.subTest(name):
                self.assertIn(name, held)
        self.assertNotIn("mnuBatchFile", held)
        self.assertIn("mnuBatchFile", all_ticks)
        self.assertLessEqual(held, all_ticks)

    def test_every_exception_covers_a_read(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
        ticks = tr.controls(root)
        for path, functions, why in tr.EXCEPTIONS:
            with self.subTest(path):
                self.assertTrue(why)
                with open(os.path.join(root, path), encoding="utf-8") as f:
                    self.assertGreater(tr.count(f.read(), path, ticks)[1], 0, functions)


if __name__ == "__main__":
    unittest.main()
