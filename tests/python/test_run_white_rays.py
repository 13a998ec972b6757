"""arcolux.run of white light by the ray methods, against another path of the module: the ray
sums' kernel call (`ray_optics_amplitudes`) for the drop at each wavelength with that wavelength's
index, weighted here by hand."""
import numpy as np
import pytest

import arcolux

WAVELENGTHS, SHARES = [0.45, 0.55, 0.65], np.array([0.9, 1.0, 0.7])
COLOURS = np.array([[0.0, 0.1, 1.0], [0.3, 1.0, 0.0], [1.0, 0.4, 0.0]])


def m_sphere(wavelength):
    return 1.33 + 0.003 / wavelength ** 2


def _rays(radius, wavelength, theta, orders, method):
    x = arcolux.size_parameter(radius, wavelength, 1.0)
    return arcolux.ray_optics_amplitudes(m_sphere(wavelength), x, theta, orders, method=method)


def _white(method, orders, **kw):
    request = arcolux.request("Intensity v. scattering angle", method=method, wavelength=WAVELENGTHS,
                              spectrum=SHARES, colours=COLOURS, m_sphere=m_sphere, angles=(130, 150, 0.1),
                              ray_orders=orders, **kw)
    assert request.white and arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result.white_light


@pytest.mark.parametrize("method, orders", [("Young", [2]), ("Descartes", [1, 2, 3]), ("Young mod", [2, 3])])
def test_white_light_by_a_ray_method_is_each_wavelength_s_rays_times_its_power(method, orders):
    w = _white(method, orders, radius=50.0, components=True)
    kernel = method.lower().replace(" ", "_")
    for row, (v, share) in enumerate(zip(WAVELENGTHS, SHARES)):
        s = _rays(50.0, v, w.angles, orders, kernel)
        for got, amplitude in ((w.perpendicular[row], s.s1), (w.parallel[row], s.s2)):
            expected = share * np.abs(amplitude) ** 2
            assert np.allclose(got, expected, rtol=1e-9, atol=1e-12 * np.max(expected)), (method, v)


def test_white_light_by_a_ray_method_over_a_distribution_is_the_weighted_sum_of_its_drops():
    one, other = _white("Young", [2], radius=40.0), _white("Young", [2], radius=60.0)
    both = _white("Young", [2], distribution=([40.0, 60.0], [1.0, 3.0]))
    for name in ("perpendicular", "parallel", "colour_perpendicular", "colour_parallel"):
        expected = (getattr(one, name) + 3.0 * getattr(other, name)) / 4.0
        assert np.allclose(getattr(both, name), expected, rtol=1e-12, atol=0), name


def test_a_method_of_a_real_index_refuses_white_light_of_a_complex_one():
    request = arcolux.request("Intensity v. scattering angle", method="Airy", wavelength=WAVELENGTHS,
                              spectrum=SHARES, colours=COLOURS, m_sphere=lambda v: m_sphere(v) + 1e-4j,
                              radius=100.0, angles=(130, 150, 0.1), ray_orders=[2])
    result = arcolux.run(request)
    assert result.outcome == "refused" and result.setting == "refractImag", result.reason
