"""arcolux.run of the series over many drops and terms: the Debye series' ray orders over the x
scans and the size distributions, each against the module's own kernel call of the same order
(`debye_amplitudes`) for each drop, combined here by hand; the convergence graph against the
module's intensities of the whole series."""
import numpy as np
import pytest

import arcolux


def test_a_debye_scan_is_the_kernel_s_order_at_each_point():
    scan = arcolux.ScanRange(min=4, max=6, step=0.05, angle=138)
    request = arcolux.request("Intensity v. radius", method="Debye", wavelength=0.65, m_sphere=1.333,
                              scan=scan, ray_orders=[2])
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    radius = result.curves[0].x
    assert len(radius) == 41
    x = arcolux.size_parameter(radius, 0.65, 1.0)
    s = [arcolux.debye_amplitudes(1.333, xi, np.array([138.0]), 2) for xi in x]
    perp = np.array([abs(a.s1[0]) ** 2 for a in s])
    para = np.array([abs(a.s2[0]) ** 2 for a in s])
    assert np.allclose(result.curves[0].y, perp, rtol=1e-9, atol=0)
    assert np.allclose(result.curves[1].y, para, rtol=1e-9, atol=0)


def test_a_debye_distribution_is_the_weighted_mean_of_its_drops_orders():
    drops = arcolux.SizeDistribution(np.array([3.0, 3.5, 4.0]), np.array([1.0, 2.0, 0.5]))
    request = arcolux.request(method="Debye", wavelength=0.55, m_sphere=1.333, angles=(130, 150, 0.1),
                              distribution=drops, ray_orders=[2])
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    perp = sum(w * np.abs(arcolux.debye_amplitudes(1.333, arcolux.size_parameter(r, 0.55, 1.0), theta, 2).s1) ** 2
               for r, w in zip(drops.radius, drops.weight))
    mean = perp / drops.weight.sum()
    assert np.all(np.abs(result.curves[0].y - mean) <= 1e-10 * mean.max())


def test_the_convergence_graph_ends_at_the_intensity_of_the_whole_series():
    request = arcolux.request("Convergence", wavelength=0.55, radius=1.5, m_sphere=1.5 + 0.01j,
                              scan=arcolux.ScanRange(min=1, max=100, step=1, angle=30))
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    perp, para, unpol = result.curves
    assert perp.x[0] == 1 and np.array_equal(perp.x, np.arange(1, len(perp.x) + 1))
    whole = arcolux.intensities(result.relative_index, result.size_parameter, np.array([30.0]))
    assert perp.y[-1] == pytest.approx(whole.perpendicular[0], rel=1e-12)
    assert para.y[-1] == pytest.approx(whole.parallel[0], rel=1e-12)
    assert np.allclose(unpol.y, (perp.y + para.y) / 2, rtol=1e-15, atol=0)
