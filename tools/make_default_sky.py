#!/usr/bin/python3
"""Makes the simulation window's default photograph, data/sky/default_sky.jpg: a 576 x 432 (4:3)
JPEG of a storm sky over a field. Run once; the result is kept in the repository.

Source: nature/Storm.jpg (1920 x 1280) of the Debian package mate-backgrounds 1.26.0-1,
copyright 2008 Sergey Nazarov, licence GPL-2+ (see data/sky/COPYRIGHT). The picture is cut to
4:3 about its centre and scaled down; nothing else is changed.

    apt-get download mate-backgrounds && dpkg-deb -x mate-backgrounds_*.deb pkg
    tools/make_default_sky.py pkg/usr/share/backgrounds/mate/nature/Storm.jpg data/sky/default_sky.jpg

Needs python3-pil (only for this script; the build and the tests do not run it).
"""
import sys

from PIL import Image


def main(source, target):
    im = Image.open(source).convert("RGB")
    w, h = im.size
    cw = min(w, h * 4 // 3)
    ch = cw * 3 // 4
    left, top = (w - cw) // 2, (h - ch) // 2
    im = im.crop((left, top, left + cw, top + ch)).resize((576, 432), Image.LANCZOS)
    im.save(target, "JPEG", quality=85, optimize=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
