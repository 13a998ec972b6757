"""arcolux.run of a size distribution on the graphs against wavelength: each point against the
module's own size averages (size_average: the efficiencies of every drop by its own call, weighted
here by numpy), another road to the same series."""
import numpy as np
import pytest

import arcolux

M_SPHERE, N_MEDIUM = 1.45 + 0.004j, 1.0
DROPS = arcolux.SizeDistribution(np.array([0.3, 0.5, 0.8]), np.array([2.0, 1.0, 0.5]))


def _scan(graph, angle=0.0):
    request = arcolux.request(graph, m_sphere=M_SPHERE, n_medium=N_MEDIUM,
                              scan=arcolux.ScanRange(min=400, max=700, step=50, angle=angle), distribution=DROPS)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


def _averages(wavelength_nm, theta=None):
    return arcolux.size_average(M_SPHERE, wavelength_nm / 1000, DROPS, N_MEDIUM, theta=theta)


@pytest.mark.parametrize("graph, fields, scale", [
    ("Qext/Qsca/Qabs v. wavelength", ("qext", "qsca", "qabs"), 1.0),
    ("Asymmetry g v. wavelength", ("g",), 1.0),
    ("Albedo v. wavelength", ("albedo",), 1.0),
    # The mean cross sections: each drop's own, in square metres on the graph.
    ("Cext/Csca/Cabs v. wavelength", ("cext", "csca", "cabs"), 1e-12),
])
def test_each_point_is_the_weighted_mean_of_its_drops(graph, fields, scale):
    result = _scan(graph)
    for k, field in enumerate(fields):
        curve = result.curves[k]
        assert len(curve.x) == 7
        for wavelength, value in zip(curve.x, curve.y):
            expected = getattr(_averages(wavelength), field) * scale
            assert value == pytest.approx(expected, rel=1e-12, abs=1e-300), (graph, field, wavelength)


def test_the_mean_intensity_is_the_weighted_mean_of_each_drop():
    # (Without "Inverse Wavelength" the intensities are |S|^2, not over the wave number squared.)
    result = _scan("Intensity v. wavelength", angle=150.0)
    for wavelength, perp, para in zip(result.curves[0].x, result.curves[0].y, result.curves[1].y):
        a = _averages(wavelength, theta=[150.0])
        assert perp == pytest.approx(a.perpendicular[0], rel=1e-10), wavelength
        assert para == pytest.approx(a.parallel[0], rel=1e-10), wavelength
