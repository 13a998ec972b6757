"""arcolux.run of white light on the graphs against angle other than the intensity (refused in the
window's words) and of the Debye series' orders less their rays over a size distribution under
white light: the rows against the module's own kernel calls (`debye_amplitudes`,
`ray_optics_amplitudes`) of each drop at each wavelength alone, weighted and summed here by hand.
(Lee diagrams of the same differences: tests/python/test_run_lee.py.)"""
import numpy as np
import pytest

import arcolux

WAVELENGTHS, SHARES = [0.45, 0.55, 0.65], np.array([0.9, 1.0, 0.7])
COLOURS = np.array([[0.0, 0.1, 1.0], [0.3, 1.0, 0.0], [1.0, 0.4, 0.0]])
WHITE = dict(wavelength=WAVELENGTHS, spectrum=SHARES, colours=COLOURS)


@pytest.mark.parametrize("graph", ["Phase function", "Watts/sq. m. v. scattering angle",
                                   "Differential cross-section v. angle", "Scattering matrix", "CPDF"])
def test_white_light_on_a_graph_other_than_the_intensity_is_refused_in_the_window_s_words(graph):
    request = arcolux.request(graph, method="Mie", radius=10, m_sphere=1.333, angles=(130, 150, 0.5), **WHITE)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "wavelengths")
    assert result.reason == "This graph type is available only for single wavelength calculations"
    assert result.curves == []
    # At one wavelength the graph is computed.
    one = arcolux.request(graph, method="Mie", radius=10, m_sphere=1.333, angles=(130, 150, 0.5), wavelength=0.55)
    assert arcolux.run(one).outcome == "complete"


def _orders_less_rays(m, x, theta, orders):
    summed = arcolux.debye_amplitudes(m, x, theta, orders)
    rays = arcolux.ray_optics_amplitudes(m, x, theta, orders, method="young_mod")
    return summed.s1 - rays.s1, summed.s2 - rays.s2


def test_the_orders_less_their_rays_over_a_size_distribution_are_each_drop_s_at_each_wavelength():
    radii, weights = np.array([18.0, 20.0, 23.0]), np.array([1.0, 1.5, 0.5])
    request = arcolux.request("Intensity v. scattering angle", method="Debye", m_sphere=1.333, angles=(130, 150, 0.1),
                              ray_orders=[2], components=True,
                              distribution=arcolux.SizeDistribution(radii, weights), **WHITE)
    request.subtract_geometrical_optics = True
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    w = result.white_light
    divisor = request.distribution_divisor
    for row, (v, share) in enumerate(zip(WAVELENGTHS, SHARES)):
        perp = np.zeros(len(w.angles))
        para = np.zeros(len(w.angles))
        for radius, weight in zip(radii, weights):
            s1, s2 = _orders_less_rays(1.333, arcolux.size_parameter(radius, v, 1.0), w.angles, [2])
            perp += weight / divisor * share * np.abs(s1) ** 2
            para += weight / divisor * share * np.abs(s2) ** 2
        for got, expected in ((w.perpendicular[row], perp), (w.parallel[row], para)):
            assert expected.max() > 0
            assert np.allclose(got, expected, rtol=1e-9, atol=1e-12 * expected.max()), v
