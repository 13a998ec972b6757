#!/usr/bin/env python3
"""Writes tests/fixtures/cp1252.txt: for every byte 0x80..0xFF the Unicode code point that
Python's own cp1252 codec gives it. The five bytes the code page leaves undefined are listed
as standing for the control character of the same number."""
import os

out = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "cp1252.txt")
with open(out, "w") as f:
    f.write("# byte code-point (made by tools/make_cp1252_fixture.py from Python's cp1252 codec)\n")
    for b in range(0x80, 0x100):
        try:
            c = bytes([b]).decode("cp1252")
        except UnicodeDecodeError:
            c = chr(b)
        f.write("%02X %04X\n" % (b, ord(c)))
