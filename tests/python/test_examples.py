"""The examples of docs/python.md run as they stand, each in a fresh namespace in a scratch
folder; the one that draws writes its PNG there."""
import os
import re

import pytest

PAGE = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "python.md")


def examples():
    text = open(PAGE, encoding="utf-8").read()
    return re.findall(r"```python\n(.*?)```", text, flags=re.S)


def test_the_page_has_examples():
    assert len(examples()) >= 6
    assert any("savefig" in code for code in examples())


@pytest.mark.parametrize("index", range(len(examples())))
def test_example_runs_as_written(index, tmp_path, monkeypatch, capsys):
    code = examples()[index]
    monkeypatch.chdir(tmp_path)
    exec(compile(code, "docs/python.md example %d" % (index + 1), "exec"), {"__name__": "__main__"})
    assert capsys.readouterr().out.strip() or "savefig" in code
    for name in re.findall(r'savefig\("([^"]+)"', code):
        png = tmp_path / name
        assert png.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"
        assert png.stat().st_size > 20000
        keep = os.environ.get("ARCOLUX_EXAMPLE_FIGURES")
        if keep:
            os.replace(png, os.path.join(keep, name))
