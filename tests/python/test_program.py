"""The module against the program: the built program runs a batch (`arcolux --batch`, no window
shown) and the module computes the same graphs; the records' columns (written to 15 digits) and
their tables of S1 and S2, read here line by line without the program's reader, agree with
the module's numbers."""
import numpy as np
import pytest

import arcolux

WAVELENGTH = 0.65
INDEX = 1.5 + 0.01j

# Each run of the batch and the module's call for the same graph.
SCRIPT = """Arcolux 4200 batch file
Mie
Intensity v. scattering angle
Wavelength, 0.65
RIreal, 1.5
RIimag, 0.01
Radius, 2
run
Radius, 10
run
Debye
P, 2
Radius, 3
run
Young mod
P, 2
Radius, 50
run
Airy
P, 2
RIimag, 0
Radius, 50
run
Mie
RIimag, 0.01
Gaussian
Gaussian w0, 6
Gaussian x0, 1
Gaussian y0, 0
Radius, 2
run
Plane
Disperse
Log-normal
SD, 10
N, 20
Radius, 5
run
Stop
"""


def tables(path):
    """The tables of S1 and S2 of every record, parsed from the text: angle, Re S1, Im S1, Re S2,
    Im S2 from the columns angle, S1 real, imaginary, magnitude, phase, S2 ..."""
    out, rows = [], None
    for line in open(path, encoding="cp1252"):
        if line.startswith("Angle\tS1 Real"):
            rows = []
            continue
        if rows is not None:
            if line.startswith("*****") or not line.strip():
                out.append(np.array(rows))
                rows = None
                continue
            v = [float(w) for w in line.split("\t") if w.strip()]
            rows.append([v[0], v[1], v[2], v[5], v[6]])
    return out


@pytest.fixture(scope="module")
def batch(tmp_path_factory, run_batch):
    path = run_batch(tmp_path_factory.mktemp("batch"), "compare", SCRIPT)
    return arcolux.read_batch_records(path), tables(path)


def close(got, want, rel=1e-13):
    """Within the 15 digits the record writes, or 1e-13 of the column's largest value."""
    got, want = np.asarray(got), np.asarray(want)
    return np.all(np.abs(got - want) <= rel * np.maximum(np.abs(want), 1e-3 * np.abs(want).max()))


def module_amplitudes(record):
    theta = record["x"]
    radius = record["radius"]
    x = arcolux.size_parameter(radius, WAVELENGTH)
    m = arcolux.relative_index(complex(float(record["refract_real"]), float(record["refract_imag"])))
    return theta, m, x, radius


def check_intensities(record, s1, s2, rel=1e-13):
    perp, para = np.abs(s1) ** 2, np.abs(s2) ** 2
    assert close(perp, record["perpendicular"], rel)
    assert close(para, record["parallel"], rel)
    assert close((perp + para) / 2, record["unpolarised"], rel)


def check_table(table, theta, s1, s2, rel=1e-13):
    assert np.allclose(table[:, 0], theta, rtol=0, atol=1e-9)
    scale = max(np.abs(s1).max(), np.abs(s2).max())
    for got, column in ((s1.real, 1), (s1.imag, 2), (s2.real, 3), (s2.imag, 4)):
        assert np.all(np.abs(got - table[:, column]) <= rel * np.abs(table[:, column]) + 1e-14 * scale), column


def test_the_batch_wrote_every_run(batch):
    records, amplitude_tables = batch
    assert len(records) == 7
    assert len(amplitude_tables) == 7
    assert all(r["graph"] == "Intensity v. scattering angle" for r in records)


@pytest.mark.parametrize("k", [0, 1])
def test_mie_angle_graphs(batch, k):
    records, amplitude_tables = batch
    theta, m, x, _ = module_amplitudes(records[k])
    assert x == pytest.approx(records[k]["size_parameter"], rel=1e-5)
    s = arcolux.amplitudes(m, x, theta)
    check_intensities(records[k], s.s1, s.s2)
    check_table(amplitude_tables[k], theta, s.s1, s.s2)


def test_debye_order(batch):
    records, amplitude_tables = batch
    theta, m, x, _ = module_amplitudes(records[2])
    s = arcolux.debye_amplitudes(m, x, theta, 2)
    check_intensities(records[2], s.s1, s.s2)
    check_table(amplitude_tables[2], theta, s.s1, s.s2)


def test_ray_optics(batch):
    records, amplitude_tables = batch
    theta, m, x, _ = module_amplitudes(records[3])
    s = arcolux.ray_optics_amplitudes(m, x, theta, 2, method="young_mod")
    # At 180 degrees, where the rays' divergence has no limit, the program's graph repeats the
    # value of the angle before it; the module gives the sum at the angle itself.
    record = {k: (v[:-1] if k in ("perpendicular", "parallel", "unpolarised") else v) for k, v in records[3].items()}
    check_intensities(record, s.s1[:-1], s.s2[:-1])
    check_table(amplitude_tables[3][:-1], theta[:-1], s.s1[:-1], s.s2[:-1])
    assert records[3]["perpendicular"][-1] == records[3]["perpendicular"][-2]


def test_airy_rainbow(batch):
    records, amplitude_tables = batch
    theta, m, x, _ = module_amplitudes(records[4])
    s = arcolux.airy_rainbow_amplitudes(m.real, x, theta, 2)
    s1 = np.where(np.isnan(s.s1), 0, s.s1)
    s2 = np.where(np.isnan(s.s2), 0, s.s2)
    check_intensities(records[4], s1, s2)
    check_table(amplitude_tables[4], theta, s1, s2)


def test_gaussian_beam(batch):
    records, amplitude_tables = batch
    theta, m, x, _ = module_amplitudes(records[5])
    s = arcolux.gaussian_beam_amplitudes(m, x, theta, wavelength=WAVELENGTH, w0=6.0, x0=1.0, y0=0.0)
    check_intensities(records[5], s.s1, s.s2, rel=1e-12)
    check_table(amplitude_tables[5], theta, s.s1, s.s2, rel=1e-12)


def test_size_distribution(batch):
    records, _ = batch
    record = records[6]
    d = arcolux.size_distribution("Log-normal", radius=5.0, deviation=10.0, samples=20)
    avg = arcolux.size_average(INDEX, WAVELENGTH, d, theta=record["x"])
    assert close(avg.perpendicular, record["perpendicular"], 1e-12)
    assert close(avg.parallel, record["parallel"], 1e-12)
    assert close(avg.unpolarised, record["unpolarised"], 1e-12)


@pytest.mark.parametrize("k", [0, 1])
def test_the_engines_run_of_a_request_made_here_is_the_programs_graph(batch, k):
    """A run request built in Python from the record's own numbers (radius, wavelength, index,
    the angle range) asks the engine for the graph the program's batch wrote."""
    records, _ = batch
    record = records[k]
    theta = np.asarray(record["x"])
    step = float(np.round(theta[1] - theta[0], 10))
    request = arcolux.request(wavelength=WAVELENGTH, radius=record["radius"],
                              m_sphere=complex(float(record["refract_real"]), float(record["refract_imag"])),
                              angles=(float(theta[0]), float(theta[-1]), step))
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert result.size_parameter == pytest.approx(record["size_parameter"], rel=1e-5)
    curves = {c.legend: c for c in result.curves}
    assert np.allclose(curves["Perpendicular"].x, theta, rtol=0, atol=1e-9)
    for legend, column in (("Perpendicular", "perpendicular"), ("Parallel", "parallel"), ("Unpolarised", "unpolarised")):
        assert close(curves[legend].y, record[column]), legend


def test_the_debye_run_of_a_request_made_here_is_the_programs_graph(batch):
    records, _ = batch
    record = records[2]
    theta = np.asarray(record["x"])
    step = float(np.round(theta[1] - theta[0], 10))
    request = arcolux.request(method="Debye", wavelength=WAVELENGTH, radius=record["radius"],
                              m_sphere=complex(float(record["refract_real"]), float(record["refract_imag"])),
                              angles=(float(theta[0]), float(theta[-1]), step), ray_orders=[2])
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert close(result.curves[0].y, record["perpendicular"])
    assert close(result.curves[1].y, record["parallel"])
