"""arcolux.run: the program's engine from a script. Its curves against the module's own kernel
calls (another road to the same series), its refusals, and a request's fields."""
import numpy as np
import pytest

import arcolux


def test_a_mie_run_gives_the_intensities_of_the_kernel_call():
    request = arcolux.request(wavelength=0.5, radius=3, m_sphere=1.5 + 0.01j, n_medium=1.33, angles=(0, 180, 0.25))
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert result.x_axis == ("Scattering angle", "deg")
    assert [c.legend for c in result.curves] == ["Perpendicular", "Parallel", "Unpolarised"]
    x = arcolux.size_parameter(3, 0.5, 1.33)
    m = arcolux.relative_index(1.5 + 0.01j, 1.33)
    assert result.size_parameter == pytest.approx(x, rel=1e-15)
    assert result.relative_index == pytest.approx(m, rel=1e-15)
    theta = result.curves[0].x
    assert theta[0] == 0 and theta[-1] == 180 and len(theta) == 721
    i = arcolux.intensities(m, x, theta)
    assert np.allclose(result.curves[0].y, i.perpendicular, rtol=1e-12, atol=0)
    assert np.allclose(result.curves[1].y, i.parallel, rtol=1e-12, atol=0)
    assert np.allclose(result.curves[2].y, i.unpolarised, rtol=1e-12, atol=0)
    q = arcolux.efficiencies(m, x)
    assert result.efficiencies["qext"] == pytest.approx(q.qext, rel=1e-11)
    assert result.efficiencies["g"] == pytest.approx(q.g, rel=1e-11)


def test_a_debye_run_gives_the_order_of_the_kernel_call():
    request = arcolux.request(method="Debye", wavelength=0.65, radius=20, m_sphere=1.333, angles=(130, 150, 0.1),
                              ray_orders=[2])
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    x, m = result.size_parameter, result.relative_index
    s = arcolux.debye_amplitudes(m, x, theta, 2)
    largest = np.abs(s.s1).max() ** 2
    assert np.all(np.abs(result.curves[0].y - np.abs(s.s1) ** 2) <= 1e-10 * largest)


def test_the_phase_function_integrates_to_four_pi():
    result = arcolux.run(arcolux.request("Phase function", wavelength=0.65, radius=2, m_sphere=1.333,
                                         angles=(0, 180, 0.05)))
    assert result.y_axis[0] == "Phase function"
    p = result.curves[2]
    t = np.radians(p.x)
    assert 2 * np.pi * np.trapz(p.y * np.sin(t), t) == pytest.approx(4 * np.pi, rel=2e-3)


@pytest.mark.parametrize("method", ["Heiligenschein", "Burgeroid", "Coated sphere"])
def test_a_request_the_engine_does_not_compute_is_refused(method):
    request = arcolux.request(method=method, wavelength=0.65, radius=20, m_sphere=1.333)
    assert not arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "refused"
    assert result.setting == "method"
    assert result.curves == []


@pytest.mark.parametrize("arguments, message", [
    (dict(graph="Intensity v. nothing"), "graph"),
    (dict(method="Guesswork"), "method"),
    (dict(radius=-1), "radius"),
    (dict(m_sphere=1.33 - 0.1j), "m_sphere"),
    (dict(angles=(90, 10, 1)), "angles"),
    (dict(ray_orders=[-1]), "ray_orders"),
])
def test_a_wrong_argument_raises_a_value_error_that_names_it(arguments, message):
    base = dict(wavelength=0.65, radius=10, m_sphere=1.333)
    base.update(arguments)
    with pytest.raises(ValueError, match=message):
        arcolux.request(**base)


def test_a_series_too_long_is_refused_with_its_setting():
    result = arcolux.run(arcolux.request(wavelength=0.65, radius=30000, m_sphere=1.333))
    assert result.outcome == "refused"
    assert result.setting == "radius"
    assert "Reduce radius" in result.reason
