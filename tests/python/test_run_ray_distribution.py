"""arcolux.run of the ray methods over a size distribution, against another path of the module:
the ray sums' kernel call (`ray_optics_amplitudes`) for each drop, weighted here by hand."""
import numpy as np
import pytest

import arcolux

WAVELENGTH, M_SPHERE = 0.65, 1.333


def _rays(radius, theta, orders, method):
    x = arcolux.size_parameter(radius, WAVELENGTH, 1.0)
    return arcolux.ray_optics_amplitudes(M_SPHERE, x, theta, orders, method=method)


@pytest.mark.parametrize("drops", [([50.0], [1.0]), ([40.0, 55.0, 70.0], [0.2, 3.0, 0.7])],
                         ids=["one drop", "three drops"])
@pytest.mark.parametrize("method, orders", [("Young", [2]), ("Descartes", [1, 2, 3])])
def test_a_distribution_by_a_ray_method_is_the_weighted_mean_of_its_drops_rays(drops, method, orders):
    radius, weight = drops
    request = arcolux.request("Intensity v. scattering angle", method=method, wavelength=WAVELENGTH,
                              m_sphere=M_SPHERE, angles=(130, 150, 0.1), ray_orders=orders,
                              distribution=(radius, weight))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    assert theta[0] == 130 and theta[-1] == 150
    perp = para = 0
    for r, w in zip(radius, weight):
        s = _rays(r, theta, orders, method.lower())
        perp = perp + w * np.abs(s.s1) ** 2
        para = para + w * np.abs(s.s2) ** 2
    total = sum(weight)
    for curve, expected in zip(result.curves, (perp / total, para / total, (perp + para) / (2 * total))):
        assert np.allclose(curve.y, expected, rtol=1e-9, atol=1e-12 * np.max(expected)), curve.legend


def _approximation(method, **sizes):
    rays = arcolux.RayOptions()
    if method == "Aperture":
        rays.count = 300
        angles = (0, 60, 0.5)
    else:
        rays.glory_min, rays.glory_max = -0.3, 1.0
        angles = (160, 180, 0.25)
    return arcolux.request("Intensity v. scattering angle", method=method, wavelength=WAVELENGTH, m_sphere=M_SPHERE,
                           angles=angles, rays=rays, **sizes)


# The aperture's strips and van de Hulst's glory are each drop's sums: over a size distribution the
# window, the engine and the module average them as any ray method's (the single drops' own runs,
# weighted here by hand).
@pytest.mark.parametrize("method", ["Aperture", "van de Hulst"])
def test_the_aperture_and_the_glory_over_a_distribution_are_the_weighted_mean_of_their_drops(method):
    radius, weight = [15.0, 20.0, 30.0], [0.5, 2.0, 1.0]
    result = arcolux.run(_approximation(method, distribution=(radius, weight)))
    assert result.outcome == "complete", result.reason
    perp = para = 0
    for r, w in zip(radius, weight):
        drop = arcolux.run(_approximation(method, radius=r))
        assert drop.outcome == "complete", drop.reason
        assert np.array_equal(drop.curves[0].x, result.curves[0].x)
        perp = perp + w * drop.curves[0].y
        para = para + w * drop.curves[1].y
    assert np.max(perp) > 0
    total = sum(weight)
    for curve, expected in zip(result.curves, (perp / total, para / total, (perp + para) / (2 * total))):
        assert np.allclose(curve.y, expected, rtol=1e-12, atol=1e-14 * np.max(expected)), curve.legend
