"""The batch's Debye analysis record read back by the module: the program's batch (`arcolux
--batch`, no window shown) writes the orders of one absorbing drop at one angle, and the entries
`read_batch_records` gives agree with the module's own Mie amplitudes and with each other (the
orders add up to the whole series)."""
import html
import pathlib
import re

import numpy as np
import pytest

import arcolux

X, INDEX, ANGLE, HIGHEST = 20.0, 1.33 + 0.05j, 140.0, 1000

HELP = pathlib.Path(__file__).resolve().parents[2] / "data" / "help" / "batch-runs.html"


def help_example():
    """The help's example script of the analysis, as its page shows it."""
    page = HELP.read_text(encoding="utf-8")
    found = re.search(r'<pre class="example" id="debyeanalysis">\n(.*?)</pre>', page, re.S)
    assert found, "the help's batch page has no Debye analysis example"
    return html.unescape(found.group(1))


@pytest.fixture(scope="module")
def record(tmp_path_factory, run_batch):
    path = run_batch(tmp_path_factory.mktemp("debye_batch"), "orders", help_example())
    records = arcolux.read_batch_records(path)
    assert len(records) == 1
    return records[0]


def test_the_record_holds_the_whole_series_then_every_order(record):
    entries = record["debye_entries"]
    assert [e["order"] for e in entries] == [None] + list(range(HIGHEST + 1))
    assert all(isinstance(e["s1"], complex) and isinstance(e["s2"], complex) for e in entries)


def test_the_mie_entry_is_the_modules_amplitude_for_that_drop_and_angle(record):
    mie = record["debye_entries"][0]
    want = arcolux.amplitudes(INDEX, X, np.array([ANGLE]))
    # The record writes its numbers to 15 digits.
    for got, expected in ((mie["s1"], want.s1[0]), (mie["s2"], want.s2[0])):
        assert abs(got - expected) <= 1e-12 * abs(expected), (got, expected)


@pytest.mark.parametrize("key", ["s1", "s2"])
def test_the_orders_add_up_to_the_mie_entry(record, key):
    mie, orders = record["debye_entries"][0], record["debye_entries"][1:]
    total = sum(e[key] for e in orders)
    assert abs(total - mie[key]) <= 1e-9 * abs(mie[key]), (total, mie[key])


def test_other_records_have_no_entries(tmp_path):
    theta = np.linspace(0, 180, 5)
    s = arcolux.amplitudes(1.333, 10.0, theta)
    path = tmp_path / "drop.mut"
    arcolux.write_batch_records(path, [dict(theta=theta, s1=s.s1, s2=s.s2, radius=1.0, wavelength=0.65,
                                            m_sphere=1.333)])
    assert arcolux.read_batch_records(path)[0]["debye_entries"] == []
