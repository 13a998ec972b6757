#!/usr/bin/env python3
"""What `cmake --install` and `cpack -G DEB` put on a machine.

  install_test.py install --build BUILD --source SOURCE
      installs the build into a scratch DESTDIR under /usr and checks the installed files: the
      program, every shipped data and help file where the program looks for them (bin/../share/
      arcolux), the desktop entry (desktop-file-validate), the icon, and the MIME types (the XML
      well formed, and update-mime-database maps each of our extensions to a type the desktop
      entry opens), the manual page (man renders it without a warning, and it names every
      environment variable --help names) and the bash completion (it completes the options and
      the files they take); then runs the installed program headless: --version, and a batch
      whose records must equal the built program's; and imports the installed Python module
      arcolux from its dist-packages, whose numbers must equal the built module's.
  install_test.py deb --build BUILD --source SOURCE
      makes the .deb with cpack into a scratch folder and checks its contents (dpkg-deb -c) and
      its control fields (the Python module inside, numpy recommended).

Both need the program built (ctest runs after the build).
"""
import argparse
import configparser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

EXTENSIONS = ["mie", "min", "mut", "rix", "dis", "spe"]
ENTRY = "usr/share/applications/arcolux.desktop"
ICON = "usr/share/icons/hicolor/scalable/apps/arcolux.svg"
MIME = "usr/share/mime/packages/arcolux.xml"
BINARY = "usr/bin/arcolux"
MAN = "usr/share/man/man1/arcolux.1"
COMPLETION = "usr/share/bash-completion/completions/arcolux"
SHARE = "usr/share/arcolux"
PYTHON = "usr/lib/python3/dist-packages/arcolux"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def shipped_files(source):
    """Every file of data/, as the build copies it beside the binary."""
    data = os.path.join(source, "data")
    found = set()
    for folder, _, names in os.walk(data):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), data))
    return found


def module_files(build):
    """The files of the Python module as the build makes them (none when it is not built)."""
    folder = os.path.join(build, "python", "arcolux")
    if not os.path.isdir(folder):
        return set()
    return {f for f in os.listdir(folder) if f.endswith(".py") or f.endswith(".so")}


def expected_paths(source, build):
    paths = {BINARY, ENTRY, ICON, MIME, MAN, COMPLETION}
    paths |= {SHARE + "/" + f for f in shipped_files(source)}
    paths |= {PYTHON + "/" + f for f in module_files(build)}
    return paths


def check_listing(paths, source, build, where):
    """The installed files: everything expected and nothing of ours missing."""
    check(any(p.endswith(".so") for p in module_files(build)), f"{where}: the build holds no Python module")
    for p in sorted(expected_paths(source, build)):
        check(p in paths, f"{where}: {p} is not installed")
    # The help pages and the materials file are what start-up and Help read.
    for p in (SHARE + "/Dispersion.rxi", SHARE + "/help/index.html"):
        check(p in paths, f"{where}: {p} is missing")
    unexpected = [p for p in paths if not p.startswith("usr/")]
    check(not unexpected, f"{where}: files outside /usr: {unexpected[:5]}")


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def check_entry(root):
    path = os.path.join(root, ENTRY)
    if shutil.which("desktop-file-validate"):
        r = run(["desktop-file-validate", path])
        check(r.returncode == 0 and not r.stdout.strip(),
              f"desktop-file-validate: {r.returncode} {r.stdout.strip()} {r.stderr.strip()}")
    else:
        check(False, "desktop-file-validate is not installed (tools/setup.sh installs it)")
    entry = desktop_entry(path)
    check(entry.get("Exec", "").split()[0] == os.path.basename(BINARY), f"Exec does not start the program: {entry.get('Exec')}")
    check("%F" in entry.get("Exec", "").split() or "%f" in entry.get("Exec", "").split(),
          "Exec passes no file to the program")
    check(entry.get("Icon") == os.path.splitext(os.path.basename(ICON))[0], f"Icon names another icon: {entry.get('Icon')}")
    return [t for t in entry.get("MimeType", "").split(";") if t]


def check_xml(path, what):
    if shutil.which("xmllint"):
        r = run(["xmllint", "--noout", path])
        check(r.returncode == 0, f"xmllint {what}: {r.stderr.strip()}")
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as e:
        check(False, f"{what} is not well-formed XML: {e}")
        return None


def check_mime(root, opened_types):
    path = os.path.join(root, MIME)
    xml = check_xml(path, "the MIME types")
    ns = "{http://www.freedesktop.org/standards/shared-mime-info}"
    declared = {}
    if xml is not None:
        check(xml.tag == ns + "mime-info", f"the MIME file's root is {xml.tag}")
        for t in xml.findall(ns + "mime-type"):
            for g in t.findall(ns + "glob"):
                declared[g.get("pattern")] = t.get("type")
    for ext in EXTENSIONS:
        t = declared.get("*." + ext)
        if check(t is not None, f"no MIME type for *.{ext}"):
            check(t in opened_types, f"the desktop entry does not open {t} (*.{ext})")
    # The database that a file manager reads, built from our file alone: it must take every type.
    if shutil.which("update-mime-database"):
        with tempfile.TemporaryDirectory() as db:
            os.makedirs(os.path.join(db, "packages"))
            shutil.copy(path, os.path.join(db, "packages", "arcolux.xml"))
            r = run(["update-mime-database", db])
            check(r.returncode == 0 and "Error" not in r.stderr, f"update-mime-database: {r.stderr.strip()}")
            globs = open(os.path.join(db, "globs2"), encoding="utf-8").read() if os.path.exists(os.path.join(db, "globs2")) else ""
            for ext in EXTENSIONS:
                check(re.search(r":application/x-arcolux-[a-z-]+:\*\." + ext + "$", globs, re.M),
                      f"the MIME database has no type for *.{ext}")
    else:
        check(False, "update-mime-database is not installed (tools/setup.sh installs shared-mime-info)")


def check_icon(root):
    svg = check_xml(os.path.join(root, ICON), "the icon")
    if svg is not None:
        check(svg.tag == "{http://www.w3.org/2000/svg}svg", f"the icon is not an SVG drawing: {svg.tag}")


def check_man(root, binary):
    path = os.path.join(root, MAN)
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
    r = run(["man", "--warnings", "-l", path], env=env)
    check(r.returncode == 0 and not r.stderr.strip(), f"man -l {MAN}: status {r.returncode}, {r.stderr.strip()!r}")
    check("--dry-run" in r.stdout and "EXIT STATUS" in r.stdout, "the manual page lacks the options or the exit status")
    usage = run([binary, "--help"], env=headless(), timeout=120).stdout
    named = re.findall(r"^  ([A-Z][A-Z_]+[A-Z])  ", usage.split("Environment:")[-1], re.M)
    check(len(named) >= 4, f"--help names no environment variables: {usage[-300:]!r}")
    for variable in named:
        check(variable in r.stdout, f"the manual page does not name {variable}, which --help names")


def check_completion(root):
    """The completion, sourced in a plain bash, in a folder of one file of each kind."""
    script = os.path.join(root, COMPLETION)
    with tempfile.TemporaryDirectory() as folder:
        for name in ("radii.min", "radii.mut", "results.mie", "notes.txt"):
            open(os.path.join(folder, name), "w").close()
        os.makedirs(os.path.join(folder, "out"))
        cases = [(["--ba"], "--batch"), (["--batch", ""], "out radii.min"), (["--batch", "radii.min", "--f"], "--force"),
                 (["--batch", "radii.min", "--output", ""], "out"), (["--join", ""], "out radii.mut"),
                 (["--join", "all.mut", "p.mut", "--s"], "--script"), ([""], "out radii.min radii.mut results.mie")]
        for words, expected in cases:
            line = " ".join("'" + w + "'" for w in ["arcolux"] + words)
            r = run(["bash", "--norc", "-c", f'source "{script}"; COMP_WORDS=({line}); COMP_CWORD={len(words)}; _arcolux; '
                     'printf "%s\\n" "${COMPREPLY[@]}"'], cwd=folder)
            got = " ".join(sorted(w for w in r.stdout.split("\n") if w))
            check(r.returncode == 0 and got == expected, f"completion of {words}: {got!r}, not {expected!r} {r.stderr.strip()}")


def installed_tree(root):
    paths = set()
    for folder, _, names in os.walk(root):
        for name in names:
            paths.add(os.path.relpath(os.path.join(folder, name), root))
    return paths


def test_install(build, source):
    with tempfile.TemporaryDirectory() as destdir:
        env = dict(os.environ, DESTDIR=destdir)
        r = run(["cmake", "--install", build, "--prefix", "/usr"], env=env)
        if not check(r.returncode == 0, f"cmake --install: {r.stdout}{r.stderr}"):
            return
        check_listing(installed_tree(destdir), source, build, "install")
        binary = os.path.join(destdir, BINARY)
        check(os.access(binary, os.X_OK), "the installed program cannot be run")
        # The program looks for its files beside its binary, then in ../share/arcolux
        # (tk::programFolder): a DESTDIR or a moved prefix keeps that relation.
        beside = os.path.join(os.path.dirname(binary), "Dispersion.rxi")
        check(not os.path.exists(beside), "the materials file was installed beside the binary")
        shared = os.path.normpath(os.path.join(os.path.dirname(binary), "..", "share", "arcolux"))
        check(os.path.isfile(os.path.join(shared, "Dispersion.rxi")), "no materials file in bin/../share/arcolux")
        opened = check_entry(destdir)
        check_mime(destdir, opened)
        check_icon(destdir)
        check_man(destdir, binary)
        check_completion(destdir)
        check_installed_program(binary, build, source)
        check_installed_module(os.path.join(destdir, os.path.dirname(PYTHON)), build)


# A call of the module whose numbers (bytes) the installed and the built module must share.
MODULE_CALL = """
import sys, numpy as np, arcolux
assert arcolux.__file__.startswith(sys.argv[1]), arcolux.__file__
s = arcolux.amplitudes(1.5 + 0.01j, [3.0, 300.0], np.linspace(0, 180, 37))
q = arcolux.efficiencies(1.33, np.geomspace(0.1, 1000, 20))
sys.stdout.write((s.s1.tobytes() + s.s2.tobytes() + q.qext.tobytes()).hex())
"""


def check_installed_module(packages, build):
    """The module imports from the installed dist-packages and gives the built module's numbers."""
    out = {}
    for name, path in (("installed", packages), ("built", os.path.join(build, "python"))):
        env = dict(os.environ, PYTHONPATH=path, PYTHONDONTWRITEBYTECODE="1")
        r = run([sys.executable, "-c", MODULE_CALL, path], env=env, timeout=300)
        if check(r.returncode == 0, f"{name} module: status {r.returncode}, {r.stderr.strip()[-400:]!r}"):
            out[name] = r.stdout
    if len(out) == 2:
        check(out["installed"] and out["installed"] == out["built"], "the installed module's numbers differ from the built one's")


def headless():
    """The environment of a machine without a display, where nobody chose a Qt platform."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["SOURCE_DATE_EPOCH"] = "946684800"
    return env


def check_installed_program(binary, build, source):
    """The installed program runs from its install place: its version, and a batch, which needs
    the materials file and the water tables it finds in bin/../share/arcolux. Its records must be
    the build's program's, byte for byte (the command line's tests hold those to the window's)."""
    r = run([binary, "--version"], env=headless(), timeout=120)
    check(r.returncode == 0 and r.stdout.strip() == "Arcolux v" + program_version(source),
          f"installed --version: status {r.returncode}, {r.stdout.strip()!r} {r.stderr.strip()!r}")
    built = os.path.join(build, "src", "app", "arcolux")
    with tempfile.TemporaryDirectory() as work:
        script = os.path.join(work, "radii.min")
        with open(script, "w", newline="") as f:
            f.write("Arcolux 4200 batch file\r\nMie\r\nIntensity v. scattering angle\r\n"
                    "Wavelength, 0.65\r\nStep, Radius, 1, 3, 1\r\nrun\r\nStop\r\n")
        written = {}
        for name, program in (("installed", binary), ("built", built)):
            out = os.path.join(work, name)
            os.makedirs(out)
            r = run([program, "--batch", script, "--output", out], env=headless(), timeout=600)
            check(r.returncode == 0, f"{name} --batch: status {r.returncode}, {r.stderr.strip()[-400:]!r}")
            records = os.path.join(out, "radii.mut")
            if check(os.path.isfile(records), f"{name} --batch wrote no record file"):
                written[name] = open(records, "rb").read()
        if len(written) == 2:
            check(len(written["built"]) > 0 and written["installed"] == written["built"],
                  "the installed program's batch records differ from the built program's")


def program_version(source):
    text = open(os.path.join(source, "src/platform/core/program_version.h"), encoding="utf-8").read()
    return re.search(r'"Arcolux v([0-9.]+)"', text).group(1)


def test_deb(build, source):
    with tempfile.TemporaryDirectory() as out:
        r = run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out])
        if not check(r.returncode == 0, f"cpack: {r.stdout}{r.stderr}"):
            return
        debs = [f for f in os.listdir(out) if f.endswith(".deb")]
        if not check(len(debs) == 1, f"cpack made {debs}"):
            return
        deb = os.path.join(out, debs[0])
        listing = run(["dpkg-deb", "-c", deb])
        check(listing.returncode == 0, f"dpkg-deb -c: {listing.stderr}")
        paths = set()
        for line in listing.stdout.splitlines():
            name = line.split()[-1]
            if not line.startswith("d"):
                paths.add(name[2:] if name.startswith("./") else name)
        check_listing(paths, source, build, "the .deb")
        fields = run(["dpkg-deb", "-f", deb, "Package", "Version", "Depends", "Recommends", "Architecture"]).stdout
        check(re.search(r"^Package: arcolux$", fields, re.M), f"package name: {fields}")
        check(re.search(r"^Version: " + re.escape(program_version(source)) + "$", fields, re.M),
              f"package version is not the program's {program_version(source)}: {fields}")
        check(re.search(r"^Depends:.*libqt6widgets6", fields, re.M), f"the package does not depend on Qt: {fields}")
        check(re.search(r"^Recommends:.*python3-numpy", fields, re.M), f"the package does not recommend numpy: {fields}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("what", choices=["install", "deb"])
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.build, "src", "app", "arcolux")):
        print("the program is not built: build the target arcolux first")
        return 1
    (test_install if args.what == "install" else test_deb)(args.build, args.source)
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
