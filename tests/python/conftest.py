"""The tests of the Python module arcolux, run by ctest (`python_module`) as
`python3 -m pytest tests/python` with PYTHONPATH at the build's python folder. ARCOLUX_PROGRAM
names the built program for the tests that compare the module with it."""
import importlib.util
import os
import pathlib
import subprocess

import pytest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
FIXTURES = SOURCE / "tests" / "fixtures"


@pytest.fixture
def fixtures():
    return FIXTURES


@pytest.fixture
def source():
    return SOURCE


@pytest.fixture
def program():
    path = os.environ.get("ARCOLUX_PROGRAM")
    if not path or not os.path.exists(path):
        pytest.skip("ARCOLUX_PROGRAM names no built program")
    return path


@pytest.fixture(scope="module")
def golden():
    """The independent writer of result files (tools/make_result_fixtures.py) as a module."""
    path = SOURCE / "tools" / "make_result_fixtures.py"
    spec = importlib.util.spec_from_file_location("make_result_fixtures", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


@pytest.fixture(scope="session")
def run_batch():
    """Runs a batch script with the built program (`arcolux --batch`, no window shown) in a folder
    of its own and gives the path of the result file it wrote."""
    def run(folder, name, script):
        program = os.environ.get("ARCOLUX_PROGRAM")
        if not program or not os.path.exists(program):
            pytest.skip("ARCOLUX_PROGRAM names no built program")
        path = folder / (name + ".min")
        path.write_text(script.replace("\n", "\r\n"), encoding="cp1252")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=str(folder), XDG_CONFIG_HOME=str(folder / "config"),
                   SOURCE_DATE_EPOCH="1700000000")
        done = subprocess.run([program, "--batch", str(path)], env=env, capture_output=True, text=True, timeout=600)
        assert done.returncode == 0, done.stderr
        return folder / (name + ".mut")
    return run


@pytest.fixture(scope="session")
def reference_less_orders():
    """The Debye orders compared with another method as the module's own kernel calls give it at a
    result's angles: the perpendicular and parallel intensities of the reference's amplitudes (the
    Mie series', or Young mod's rays of the same orders) less the orders' summed amplitudes, and
    the orders' intensities alone, for a scale."""
    import arcolux
    import numpy as np

    def difference(result, comparison, orders):
        theta = result.curves[0].x
        x, m = result.size_parameter, result.relative_index
        if comparison == "mie":
            reference = arcolux.amplitudes(m, x, theta)
        else:
            reference = arcolux.ray_optics_amplitudes(m, x, theta, orders, method="young_mod")
        summed = arcolux.debye_amplitudes(m, x, theta, orders)
        return (np.abs(reference.s1 - summed.s1) ** 2, np.abs(reference.s2 - summed.s2) ** 2,
                np.abs(summed.s1) ** 2)
    return difference
