"""arcolux.run of the angle maps by the Debye series' ray orders and by the ray methods, each column
against another path of the module: the Debye series' kernel call (`debye_amplitudes`) and the ray
sums' kernel call (`ray_optics_amplitudes`) for the column's drop."""
import numpy as np
import pytest

import arcolux


def _map_over_radius(method, angles, radii):
    """The map against radius (um) of a water drop at 0.65 um by the method's order 2, run on the
    engine: its columns and their size parameters."""
    request = arcolux.request("Map: angle v. radius", method=method, wavelength=0.65, m_sphere=1.333,
                              angles=angles, map=arcolux.MapRange(min=radii[0], max=radii[1], steps=radii[2]),
                              ray_orders=[2])
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert result.map.s1.shape == (radii[2] + 1, len(result.map.angles))
    return result.map, arcolux.size_parameter(result.map.parameter, 0.65, 1.0)


def test_a_debye_map_against_radius_is_the_orders_of_each_column_s_drop():
    m, sizes = _map_over_radius("Debye", (130, 150, 0.25), (5, 15, 4))
    for c, x in enumerate(sizes):
        d = arcolux.debye_amplitudes(1.333, x, m.angles, [2])
        assert np.allclose(m.s1[c], d.s1, rtol=1e-9, atol=1e-12 * np.max(np.abs(d.s1))), c
        assert np.allclose(m.s2[c], d.s2, rtol=1e-9, atol=1e-12 * np.max(np.abs(d.s2))), c


@pytest.mark.parametrize("method, key", [("Young", "young"), ("Descartes", "descartes")])
def test_a_ray_map_against_radius_is_the_kernel_s_rays_of_each_column_s_drop(method, key):
    m, sizes = _map_over_radius(method, (120, 170, 0.5), (50, 60, 5))
    for c, x in enumerate(sizes):
        r = arcolux.ray_optics_amplitudes(1.333, x, m.angles, [2], method=key)
        assert np.allclose(m.perpendicular[c], np.abs(r.s1) ** 2, rtol=1e-9, atol=0), c
        assert np.allclose(m.parallel[c], np.abs(r.s2) ** 2, rtol=1e-9, atol=0), c


def test_a_method_of_a_real_index_refuses_a_map_with_a_complex_column():
    request = arcolux.request("Map: angle v. imaginary RI", method="Airy", wavelength=0.65, radius=100,
                              angles=(130, 150, 0.25), map=arcolux.MapRange(min=0, max=0.01, steps=2, fixed=1.333),
                              ray_orders=[2])
    result = arcolux.run(request)
    assert result.outcome == "refused"
    assert result.reason == "Airy theory takes a real refractive index."
