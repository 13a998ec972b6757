#!/usr/bin/env python3
"""Cases of tools/rewrite_control_access.py: what it rewrites, what it leaves, the includes it adds."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rewrite_control_access  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "rewrite_control_access.py")
# Much used controls, each with a header of its own.
XMAX = '#include "mainwindow/controls/txtXmax.h"'
STEP = '#include "mainwindow/controls/cboStep.h"'
CBON = '#include "mainwindow/controls/cboN.h"'
LAMBDA = '#include "mainwindow/controls/txtLambda.h"'
WHOLE = '#include "mainwindow/form1_controls.h"'

# (what, source, expected source); the sources start with one include, after which the
# groups' includes go.
CASES = [
    ("a reference", "void g(Form1& f) { f.txtXmax.setText(\"1\"); }",
     "void g(Form1& f) { txtXmax(f).setText(\"1\"); }", [XMAX]),
    ("a pointer", "void g(Form1* f) { f->cboStep.setText(\"1\"); }",
     "void g(Form1* f) { cboStep(*f).setText(\"1\"); }", [STEP]),
    ("a member of a fixture", "struct W { Form1 f; };\nvoid g(W& w) { w.f.txtLambda.text(); }",
     "struct W { Form1 f; };\nvoid g(W& w) { txtLambda(w.f).text(); }", [LAMBDA]),
    ("a name declared as the window", "void g(Form1* p) { Form1& w = *p; if (w.txtXmax.text().isEmpty()) {} }",
     "void g(Form1* p) { Form1& w = *p; if (txtXmax(w).text().isEmpty()) {} }", [XMAX]),
    ("a smart pointer", "std::unique_ptr<Form1> win;\nvoid g() { win->cboN.text(); }",
     "std::unique_ptr<Form1> win;\nvoid g() { cboN(*win).text(); }", [CBON]),
    ("a call that gives the window", "Form1& mainForm();\nbool g() { return !mainForm().txtXmax.text().isEmpty(); }",
     "Form1& mainForm();\nbool g() { return !txtXmax(mainForm()).text().isEmpty(); }", [XMAX]),
    ("an address", "auto* p(Form1& f) { return &f.txtXmax; }", "auto* p(Form1& f) { return &txtXmax(f); }", [XMAX]),
    ("this", "void Form1::x() { this->txtXmax.clear(); }", "void Form1::x() { txtXmax(*this).clear(); }", [XMAX]),
    ("a bare member in the window's own function",
     "void Form1::cmdGo_Click()\n{\n    if (txtXmax.text() == \"\")\n        cboStep.setText(\"1\");\n}",
     "void Form1::cmdGo_Click()\n{\n    if (txtXmax(*this).text() == \"\")\n        cboStep(*this).setText(\"1\");\n}",
     [STEP, XMAX]),
    ("a constructor's initialisers before the body",
     "Form1::Form1() : a_{1}, b_(txtXmax) { cboStep.clear(); }",
     "Form1::Form1() : a_{1}, b_(txtXmax) { cboStep(*this).clear(); }", [STEP]),
    ("an accessor already called", "void g(Form1& f) { txtXmax(f).clear(); }",
     "void g(Form1& f) { txtXmax(f).clear(); }", []),
    ("comments and strings",
     "// f.txtXmax is the right end\nconst char* s = \"f.txtXmax\"; /* f->cboStep */",
     None, []),
    ("another object's own control of that name", "void g(Dialog& d) { d.cboN.clear(); c.txtXmax.clear(); }",
     None, []),
    ("the nearest declaration decides what a name is",
     "void a(Form1Controls& f) { f.txtXmax.clear(); }\nvoid b(Form1& f) { f.txtXmax.clear(); }\n"
     "void c(dlogTemp& f) { f.cboN.clear(); }\nvoid d(const Form1& form) { form.cboN.text(); }",
     "void a(Form1Controls& f) { f.txtXmax.clear(); }\nvoid b(Form1& f) { txtXmax(f).clear(); }\n"
     "void c(dlogTemp& f) { f.cboN.clear(); }\nvoid d(const Form1& form) { cboN(form).text(); }",
     [CBON, XMAX]),
    ("the window's own list, whose type it needs", "void g(Form1& f) { f.controls().txtXmax.clear(); }", None,
     [WHOLE]),
    ("a free function does not take bare names", "void g() { txtXmax.clear(); }", None, []),
    ("pointers to members and their uses",
     "struct C { tk::MenuItem Form1::*item; };\nvoid g(Form1& f, Form1* p, C c) { (f.*c.item).click(); ((*p).*c.item).click(); }",
     "struct C { tk::MenuItem Form1Controls::*item; };\n"
     "void g(Form1& f, Form1* p, C c) { (f.controls().*c.item).click(); (p->controls().*c.item).click(); }",
     [WHOLE]),
    ("a macro over every control's name",
     "void g(Form1& f) {\n#define BOX(name) out[#name] = f.name.text();\n}",
     "void g(Form1& f) {\n#define BOX(name) out[#name] = f.controls().name.text();\n}", [WHOLE]),
]


def read(path):
    with open(path) as f:
        return f.read()


def run(args, cwd):
    return subprocess.run([sys.executable, SCRIPT] + args, cwd=cwd, capture_output=True, text=True)


class Rewrite(unittest.TestCase):
    def test_cases(self):
        controls = rewrite_control_access.control_groups()
        head = '#include "mainwindow/form1.h"\n'
        for what, source, expected, includes in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as d:
                path = os.path.join(d, "x.cpp")
                with open(path, "w") as f:
                    f.write(head + source + "\n")
                _, got, _ = rewrite_control_access.rewrite(path, controls, [])
                want = head + "".join(i + "\n" for i in includes) + (source if expected is None else expected) + "\n"
                self.assertEqual(got, want)
                # a second run changes nothing
                with open(path, "w") as f:
                    f.write(got)
                self.assertEqual(rewrite_control_access.rewrite(path, controls, [])[1], want)

    def test_the_list_s_own_functions_are_reached_through_it(self):
        with tempfile.TemporaryDirectory() as d:
            whole = os.path.join(d, "form1_controls.h")
            with open(whole, "w") as f:
                f.write("struct Form1Controls {\n    explicit Form1Controls(QMenuBar* bar);\n"
                        "    tk::Control& control(window_layout::ControlId id);\n};\n"
                        "void layOutForm1(QWidget& client, Form1Controls& c);\n")
            kept = rewrite_control_access.WHOLE_LIST
            rewrite_control_access.WHOLE_LIST = whole
            try:
                path = os.path.join(d, "x.cpp")
                source = '#include "a.h"\nvoid g(Form1& f, Id id) { f.control(id).hide(); layOutForm1(s, c); }\n'
                got = rewrite_control_access.rewrite(path, rewrite_control_access.control_groups(), [], source)[1]
            finally:
                rewrite_control_access.WHOLE_LIST = kept
            self.assertEqual(got, '#include "a.h"\n' + WHOLE +
                             "\nvoid g(Form1& f, Id id) { f.controls().control(id).hide(); layOutForm1(s, c); }\n")

    def test_a_member_of_the_same_name_is_stepped_over(self):
        # A dialog that has its own cboN reaches the window's cboN as ::cboN(f_).
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "dlog.h"), "w") as f:
                f.write("class Dlog {\n    Form1& f_;\n    tk::ComboBox cboN;\n    void ok();\n};\n")
            with open(os.path.join(d, "dlog.cpp"), "w") as f:
                f.write('#include "dlog.h"\nvoid Dlog::ok() { f_.cboN.setText(cboN.text()); }\n')
            run(["dlog.cpp"], d)
            self.assertEqual(read(os.path.join(d, "dlog.cpp")),
                             '#include "dlog.h"\n' + CBON + "\nvoid Dlog::ok() { ::cboN(f_).setText(cboN.text()); }\n")

    def test_check_says_what_would_change_and_changes_nothing(self):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "a.cpp"), "w") as f:
                f.write("void g(Form1& f) { f.txtXmax.clear(); }\n")
            with open(os.path.join(d, "b.cpp"), "w") as f:
                f.write("void g(Form1& f) { txtXmax(f).clear(); }\n")
            r = run(["--check", "a.cpp", "b.cpp"], d)
            self.assertEqual(r.returncode, 1)
            self.assertEqual(r.stdout, "would rewrite a.cpp\n")
            self.assertEqual(read(os.path.join(d, "a.cpp")), "void g(Form1& f) { f.txtXmax.clear(); }\n")
            self.assertEqual(run(["--check", "b.cpp"], d).returncode, 0)

    def test_merge_takes_the_other_side_where_ours_only_rewrote(self):
        # plain.cpp: our side only rewrote its controls, the other side changed the same line;
        # mixed.cpp: our side changed more than that, so it is left to a person;
        # gone.cpp: the other side deleted what our side only rewrote.
        base = {"plain.cpp": "void g(Form1& f)\n{\n    f.txtXmax.setText(\"1\");\n}\n",
                "mixed.cpp": "void g(Form1& f)\n{\n    f.txtXmax.setText(\"1\");\n}\n",
                "new_use.cpp": "#include \"a.h\"\n",
                "gone.cpp": "void k(Form1& f) { f.txtXmax.clear(); }\n"}
        ours = {"plain.cpp": XMAX + "\nvoid g(Form1& f)\n{\n    txtXmax(f).setText(\"1\");\n}\n",
                "mixed.cpp": "void g(Form1& f)\n{\n    txtXmax(f).setText(\"2\");\n}\n",
                "gone.cpp": XMAX + "\nvoid k(Form1& f) { txtXmax(f).clear(); }\n"}
        theirs = {"plain.cpp": "void g(Form1& f)\n{\n    f.txtXmax.setText(\"3\");\n}\n",
                  "mixed.cpp": "void g(Form1& f)\n{\n    f.txtXmax.setText(\"3\");\n}\n",
                  "new_use.cpp": "#include \"a.h\"\nvoid h(Form1* f) { f->cboStep.clear(); }\n"}
        with tempfile.TemporaryDirectory() as d:
            def git(*args):
                return subprocess.run(["git", "-c", "user.name=t", "-c", "user.email=t@t", *args], cwd=d,
                                      capture_output=True, text=True)

            def commit(files, message):
                for name, text in files.items():
                    with open(os.path.join(d, name), "w") as f:
                        f.write(text)
                git("add", "-A")
                git("commit", "-q", "-m", message)

            git("init", "-q", "-b", "ours")
            commit(base, "base")
            git("checkout", "-q", "-b", "theirs")
            git("rm", "-q", "gone.cpp")
            commit(theirs, "theirs")
            git("checkout", "-q", "ours")
            commit(ours, "ours")
            self.assertNotEqual(git("merge", "theirs").returncode, 0)
            r = run(["--merge"], d)
            self.assertEqual(r.returncode, 1)
            self.assertIn("resolve by hand: mixed.cpp", r.stdout)
            self.assertEqual(read(os.path.join(d, "plain.cpp")),
                             XMAX + "\nvoid g(Form1& f)\n{\n    txtXmax(f).setText(\"3\");\n}\n")
            self.assertEqual(read(os.path.join(d, "new_use.cpp")),
                             "#include \"a.h\"\n" + STEP + "\nvoid h(Form1* f) { cboStep(*f).clear(); }\n")
            self.assertIn("<<<<<<<", read(os.path.join(d, "mixed.cpp")))
            self.assertFalse(os.path.exists(os.path.join(d, "gone.cpp")))
            unmerged = git("diff", "--name-only", "--diff-filter=U").stdout.split()
            self.assertEqual(unmerged, ["mixed.cpp"])


if __name__ == "__main__":
    unittest.main()
