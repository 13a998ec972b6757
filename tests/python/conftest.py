"""The tests of the Python module arcolux, run by ctest (`python_module`) as
`python3 -m pytest tests/python` with PYTHONPATH at the build's python folder. ARCOLUX_PROGRAM
names the built program for the tests that compare the module with it."""
import os
import pathlib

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
