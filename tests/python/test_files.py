"""Result files (.mie) and batch result files (.mut) through the module: the golden files of an
independent writer (tools/make_result_fixtures.py) read back with the values it put in, the
module's result file byte for byte that writer's for the same values, and batch records
written by the module read back by a parser of the text that shares nothing with the program."""
import numpy as np
import pytest

import arcolux


@pytest.mark.parametrize("name", ["angle-plane-wave.mie", "angle-s1s2.mie", "coated-sphere.mie",
                                  "intensity-v-wavelength.mie", "angle-gaussian-beam.mie"])
def test_golden_result_files_read_back_with_their_values(golden, fixtures, name):
    want = golden.RESULT_FIXTURES[name]
    got = arcolux.read_result_file(fixtures / "files" / name)
    assert got["version"] == 4400
    assert got["sphere"] == want["sphere_material"]
    assert got["method"] == want["method_text"]
    assert got["wavelength"] == want["lambda"]
    assert got["size"] == want["size"]
    assert got["step"] == want["step"]
    assert (got["first_index"], got["last_index"]) == want["range"]
    rows = np.array(want["rows"], dtype=float)
    if want["graph"][0] == 1:
        assert got["perpendicular"] == pytest.approx(rows[:, 0], rel=1e-14)
        assert got["parallel"] == pytest.approx(rows[:, 1], rel=1e-14)
        assert got["unpolarised"] == pytest.approx(rows[:, 2], rel=1e-14)
        first = want["range"][0]
        assert got["angles"] == pytest.approx((np.arange(first, first + len(rows)) - 1) * float(want["step"]))
    else:
        assert got["fixed_angle"] == want["fixed_angle"]
        assert got["x_scan_rows"] == pytest.approx(rows, rel=1e-14)
    if want.get("amplitudes"):
        a = np.array(want["amplitudes"])
        assert got["s1"] == pytest.approx(a[:, 0] + 1j * a[:, 1], rel=1e-14)
        assert got["s2"] == pytest.approx(a[:, 2] + 1j * a[:, 3], rel=1e-14)
    else:
        assert got["s1"] is None


def squared(z):
    """|z|^2 as the program forms it, the real part squared plus the imaginary part squared."""
    return z.real * z.real + z.imag * z.imag


def test_a_result_file_written_by_the_module_is_the_independent_writers(golden, tmp_path):
    theta = np.array([130.0, 130.5, 131.0, 131.5])
    s = arcolux.amplitudes(1.333, arcolux.size_parameter(10, 0.65), theta)
    q = arcolux.efficiencies_from_radius(10, 0.65, 1.333)
    path = tmp_path / "written.mie"
    arcolux.write_result_file(path, theta, s.s1, s.s2, radius=10, wavelength=0.65, m_sphere=1.333, qsca=q.qsca)
    perp, para = squared(s.s1), squared(s.s2)
    rows = [[a, b, (a + b) / 2] for a, b in zip(perp, para)]
    want = golden.write_result(golden.base(
        sphere_material="Sphere of fixed RI", sphere_index=["Fixed1", "1.333", "0"], medium_index=["Fixed2", "1"],
        rows=rows, data_min=min(perp.min(), para.min()), data_max=max(perp.max(), para.max()),
        illumination=dict(kind="plane", qsca=q.qsca),
        amplitudes=[(a.real, a.imag, b.real, b.imag) for a, b in zip(s.s1, s.s2)])).bytes()
    assert path.read_bytes() == want
    back = arcolux.read_result_file(path)
    assert back["angles"] == pytest.approx(theta)
    assert back["s1"] == pytest.approx(s.s1, rel=1e-14)


def parse_records(path):
    """Each record's rows of intensities and its table of S1 and S2, from the text alone."""
    records, current, table = [], None, False
    for line in open(path, encoding="cp1252"):
        cells = [c.strip() for c in line.rstrip("\r\n").split("\t")]
        if line.startswith("Graph type:"):
            current = {"rows": [], "table": [], "radius": None}
            records.append(current)
            table = False
        elif line.startswith("Radius:"):
            radius = float(cells[1])
        elif line.startswith("Angle\tS1 Real"):
            table = True
        elif current is not None and cells[0] and cells[0][0] in " -.0123456789" and len(cells) >= 4:
            try:
                values = [float(c) for c in cells if c]
            except ValueError:
                continue
            (current["table"] if table else current["rows"]).append(values)
            current["radius"] = radius
    return records


def test_batch_records_written_by_the_module_read_back(tmp_path):
    path = tmp_path / "records.mut"
    theta = np.linspace(0, 180, 7)
    spheres = [(2.0, 1.5 + 0.01j), (7.5, 1.33)]
    records = []
    for radius, m in spheres:
        s = arcolux.amplitudes(m, arcolux.size_parameter(radius, 0.65), theta)
        records.append(dict(theta=theta, s1=s.s1, s2=s.s2, radius=radius, wavelength=0.65, m_sphere=m,
                            date_time="2024-05-06 07:08:09"))
    arcolux.write_batch_records(path, records)
    parsed = parse_records(path)
    read = arcolux.read_batch_records(path)
    assert len(parsed) == len(read) == 2
    for rec, text, back in zip(records, parsed, read):
        rows, table = np.array(text["rows"]), np.array(text["table"])
        assert text["radius"] == rec["radius"] == back["radius"]
        assert rows[:, 0] == pytest.approx(theta)
        assert rows[:, 1] == pytest.approx(squared(rec["s1"]), rel=1e-14)
        assert rows[:, 2] == pytest.approx(squared(rec["s2"]), rel=1e-14)
        # angle, S1 real, imaginary, magnitude, phase, S2 real, imaginary, magnitude, phase
        assert table[:, 1] + 1j * table[:, 2] == pytest.approx(rec["s1"], rel=1e-14)
        assert table[:, 5] + 1j * table[:, 6] == pytest.approx(rec["s2"], rel=1e-14)
        assert back["x"] == pytest.approx(theta)
        assert back["perpendicular"] == pytest.approx(rows[:, 1], rel=1e-15)
        assert back["amplitude_rows"] == len(theta)
        assert back["date_time"] == "2024-05-06 07:08:09"


def test_a_file_that_cannot_be_written_leaves_nothing(tmp_path):
    folder = tmp_path / "missing"
    with pytest.raises(ValueError, match="cannot write"):
        arcolux.write_batch_records(folder / "x.mut", [dict(theta=[0, 90], s1=[1, 1], s2=[1, 1], radius=1,
                                                            wavelength=0.5, m_sphere=1.33)])
    assert not folder.exists()


def test_damaged_files_are_refused_with_their_line(tmp_path, fixtures):
    text = (fixtures / "files" / "angle-s1s2.mie").read_bytes().replace(b" 261           264", b" 261           999")
    bad = tmp_path / "bad.mie"
    bad.write_bytes(text)
    with pytest.raises(ValueError, match="line"):
        arcolux.read_result_file(bad)
    mut = tmp_path / "bad.mut"
    mut.write_bytes((fixtures / "files" / "batch-records.mut").read_bytes().replace(b" .5 \t 1 \t .75", b" x \t 1 \t .75"))
    with pytest.raises(ValueError, match="line"):
        arcolux.read_batch_records(mut)


# A glass of three rows, in the program's data file layout; its index at 0.6 um is a row's.
GLASS_RIX = ("Arcolux 300\n" + "".join("comment %d\n" % k for k in range(2, 13)) +
             "Glass\num\nComplex\n3\n0.5, 1.52, 0.001\n0.6, 1.51, 0.002\n0.7, 1.50, 0.003\n")
USER_TABLE = dict(material="Glass, BK7", wavelength=[0.4, 0.5, 0.6, 0.7], index=[1.53, 1.52, 1.515, 1.5125])
BRINE_TABLE = dict(material="Brine", wavelength=[0.4, 0.5, 0.6, 0.7], index=[1.34, 1.339, 1.338, 1.337])
# A sphere of 2 um at 0.6 um with the index boxes at 1.333 and 1, which a tabulated index
# replaces: the file's settings, and the sphere's and the medium's index at 0.6 um (the
# medium's as its 32-bit table holds it; the program's quotient m / n_medium then differs from
# the one formed here in the eighth digit, which moves these intensities by some 1e-5).
TABULATED = {
    "user's table": (dict(sphere_material="Glass, BK7", user_sphere=USER_TABLE, sphere_index=["User1"],
                          medium_index=["Vacuum2"]), 1.515, 1.0),
    "data file": (dict(sphere_material="Glass", sphere_index=["File: Glass"], medium_index=["Vacuum2"]),
                  1.51 + 0.002j, 1.0),
    "medium's table": (dict(sphere_material="Sphere of fixed RI", sphere_index=["Fixed1", "1.333", "0"],
                            medium_name="Brine", user_medium=BRINE_TABLE, medium_index=["User2"]), 1.333, float(np.float32(1.338))),
}


@pytest.mark.parametrize("name", list(TABULATED))
def test_a_result_file_with_a_tabulated_index_runs_with_the_table_s_index(golden, tmp_path, name):
    changes, index, medium = TABULATED[name]
    (tmp_path / "glass.rix").write_text(GLASS_RIX)
    theta = np.array([130.0, 130.5, 131.0, 131.5])
    # The file's curve: the series at the tables' indices (the file keeps it in single precision).
    curve = arcolux.intensities(index / medium, arcolux.size_parameter(2, 0.6, medium), theta)
    rows = [[float(p), float(q), float(u)] for p, q, u in zip(*curve)]
    fixture = golden.base(method=1, method_text="Mie", real="1.333", imag="0", size="2", rows=rows,
                          **{"lambda": "0.6"}, **changes)
    path = tmp_path / "glass.mie"
    path.write_bytes(golden.write_result(fixture).bytes())
    request = arcolux.request_of_result_file(path, sphere_file=tmp_path / "glass.rix")
    assert request.index == [pytest.approx(index, rel=1e-7)]
    assert request.medium == [pytest.approx(medium, rel=1e-7)]
    result = arcolux.run(request)
    assert result.outcome == "complete"
    stored = arcolux.read_result_file(path)
    for curve, key in zip(result.curves, ("perpendicular", "parallel", "unpolarised")):
        assert np.allclose(curve.x, theta, rtol=0, atol=1e-12)
        assert np.allclose(curve.y, stored[key], rtol=1e-6 if medium == 1 else 1e-4, atol=0), key


@pytest.mark.parametrize("sphere_file, parts", [
    (None, ["glass.mie", "data file of \"Glass\"", "sphere_file"]),
    ("nothere.rix", ["sphere_file = ", "nothere.rix", "no such index data file"]),
    ("glass.mie", ["sphere_file: Error in refractive index data file", "\"Arcolux 300\""]),
])
def test_a_data_file_not_given_or_unreadable_is_a_value_error(golden, tmp_path, sphere_file, parts):
    path = tmp_path / "glass.mie"
    path.write_bytes(golden.write_result(golden.base(sphere_material="Glass", sphere_index=["File: Glass"])).bytes())
    with pytest.raises(ValueError) as e:
        arcolux.request_of_result_file(path, sphere_file=None if sphere_file is None else tmp_path / sphere_file)
    for part in parts:
        assert part in str(e.value)
