#!/usr/bin/env python3
"""Lists the test files of the window test programs that need neither Qt nor the window.

  tools/qt_free_tests.py KERNEL_TEST_FILE...

KERNEL_TEST_FILE... are the sources of the kernel test programs (tests/CMakeLists.txt passes
them). Every other .cpp of tests/ (the test support aside) lands in a window test program, which
links the whole window library and starts a QApplication for each test: a file there whose
includes, followed through our own headers, reach neither a Qt header nor a header of a ui/
folder (the window's side of a subsystem, built on Qt) belongs in the kernel test program of the
code it tests, where a change of that kernel reruns it in seconds. Each such file is printed; the
exit status is 1 if there is one.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from control_includes import TOP, Project, code_or_includes, rel  # noqa: E402

QT_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*<(Q|qt)\w*', re.M)


def reaches_qt(project, f):
    """Whether F or a header it includes, directly or through others, includes a Qt header or is
    a header of the window's side."""
    seen, todo = {f}, [f]
    while todo:
        g = todo.pop()
        if "/ui/" in g or QT_INCLUDE.search(code_or_includes(project.texts[g])):
            return True
        for inc in project.includes(g):
            if inc not in seen:
                seen.add(inc)
                todo.append(inc)
    return False


def misplaced(project, kernel_files):
    return [f for f in project.files
            if f.startswith("tests/") and not f.startswith("tests/support/") and f.endswith(".cpp")
            and f not in kernel_files and not reaches_qt(project, f)]


def main(argv):
    kernel_files = {rel(os.path.abspath(p)) if os.path.isabs(p) else p for p in argv}
    found = misplaced(Project(), kernel_files)
    for f in found:
        print(f"{f}: needs neither Qt nor the window; name it in the kernel test list of its folder "
              f"(tests/CMakeLists.txt)")
    return 1 if found else 0


if __name__ == "__main__":
    os.chdir(TOP)
    sys.exit(main(sys.argv[1:]))
