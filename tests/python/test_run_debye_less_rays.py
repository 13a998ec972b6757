"""arcolux.run of the Debye series' orders less their rays of geometrical optics (the hidden "Surface
wave subtraction") on the angle graphs in a plane wave: on the bow the curves are those of the
module's own orders (`debye_amplitudes`) less its own ray sums of the same orders
(`ray_optics_amplitudes`, Young's modified rays); and ray optics being the large-size limit of each
order, what is left far from the bow, the edges of an order's rays and the axis is small against
the orders in both polarisations."""
import numpy as np
import pytest

import arcolux


def _less(orders, radius, angles, wavelength=0.65, subtract=True):
    request = arcolux.request(method="Debye", wavelength=wavelength, radius=radius, m_sphere=1.333, angles=angles,
                              ray_orders=orders)
    request.subtract_geometrical_optics = subtract
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


@pytest.mark.parametrize("radius", [20, 50])
def test_on_the_bow_the_curves_are_the_orders_less_the_module_s_ray_sums(radius):
    result = _less([2], radius, (130, 150, 0.1))
    theta = result.curves[0].x
    x, m = result.size_parameter, result.relative_index
    rays = arcolux.ray_optics_amplitudes(m, x, theta, [2], method="young_mod")
    orders = arcolux.debye_amplitudes(m, x, theta, [2])
    perp = np.abs(orders.s1 - rays.s1) ** 2
    para = np.abs(orders.s2 - rays.s2) ** 2
    # Past the bow the rays take most of the orders away; short of it there are none to take.
    assert np.mean(perp[theta > 139]) < 0.5 * np.mean(np.abs(orders.s1[theta > 139]) ** 2)
    assert np.all(perp[theta < 136] == pytest.approx(np.abs(orders.s1[theta < 136]) ** 2, rel=1e-9))
    assert np.all(np.abs(result.curves[0].y - perp) <= 1e-9 * perp.max())
    assert np.all(np.abs(result.curves[1].y - para) <= 1e-9 * para.max())


@pytest.mark.parametrize("order, angles", [(0, (60, 130, 0.1)), (1, (25, 60, 0.1))])
@pytest.mark.parametrize("radius", [50, 100])
def test_what_is_left_is_small_against_the_orders_in_both_polarisations(order, angles, radius):
    less = _less([order], radius, angles, wavelength=0.55)
    orders = _less([order], radius, angles, wavelength=0.55, subtract=False)
    for k in range(2):
        left = np.sqrt(np.sum(less.curves[k].y) / np.sum(orders.curves[k].y))
        # (A ray of the wrong sign leaves about twice the orders.)
        assert left < 0.1, (k, left)


@pytest.mark.parametrize("orders, angle", [([2], 142), ([0, 1, 2, 3], 60)])
def test_against_radius_each_point_is_the_module_s_orders_less_its_ray_sums_at_the_fixed_angle(orders, angle):
    request = arcolux.request("Intensity v. radius", method="Debye", wavelength=0.55, m_sphere=1.333,
                              ray_orders=orders, scan=arcolux.ScanRange(min=10, max=12, step=0.5, angle=angle))
    request.subtract_geometrical_optics = True
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    request.subtract_geometrical_optics = False
    alone = arcolux.run(request)
    assert list(result.curves[0].x) == [10, 10.5, 11, 11.5, 12]
    theta = np.array([float(angle)])
    for k, radius in enumerate(result.curves[0].x):
        x = 2 * np.pi * radius / 0.55
        own = arcolux.debye_amplitudes(1.333, x, theta, orders)
        rays = arcolux.ray_optics_amplitudes(1.333, x, theta, orders, method="young_mod")
        for curve, (o, r) in enumerate(((own.s1, rays.s1), (own.s2, rays.s2))):
            left = abs(o[0] - r[0]) ** 2
            # (The module's ray sums and the subtraction's rays part at about 1e-5 of the orders
            # where the reflection and the transmission are summed, as on the angle graphs.)
            assert result.curves[curve].y[k] == pytest.approx(left, rel=1e-9 if orders == [2] else 1e-4)
            assert result.curves[curve].y[k] != pytest.approx(alone.curves[curve].y[k], rel=1e-3)


def test_over_a_size_distribution_the_mean_is_the_weighted_mean_of_each_drop_s_own_graph():
    radii, weights = np.array([9.0, 9.5, 10.0, 10.5]), np.array([0.5, 1.0, 1.5, 0.25])
    less = _less([2], 10.0, (125, 160, 0.1))
    request = arcolux.request(method="Debye", wavelength=0.65, m_sphere=1.333, angles=(125, 160, 0.1), ray_orders=[2],
                              distribution=arcolux.SizeDistribution(radii, weights))
    request.subtract_geometrical_optics = True
    assert arcolux.covers(request)
    mean = arcolux.run(request)
    assert mean.outcome == "complete", mean.reason
    drops = [_less([2], r, (125, 160, 0.1)) for r in radii]
    divisor = request.distribution_divisor
    assert divisor == weights.sum()
    for k in range(2):
        expected = sum(w * d.curves[k].y for w, d in zip(weights, drops)) / divisor
        assert list(mean.curves[k].x) == list(less.curves[k].x)
        assert np.all(np.abs(mean.curves[k].y - expected) <= 1e-12 * expected.max())


def test_on_the_convergence_graph_the_terms_are_the_orders_own():
    request = arcolux.request("Convergence", method="Debye", wavelength=0.55, radius=5, m_sphere=1.333,
                              ray_orders=[2], scan=arcolux.ScanRange(min=1, max=100, step=1, angle=140))
    orders = arcolux.run(request)
    request.subtract_geometrical_optics = True
    assert arcolux.covers(request)
    less = arcolux.run(request)
    assert less.outcome == orders.outcome == "complete", less.reason
    assert len(less.curves) == 3 and len(less.curves[0].y) > 40
    for a, b in zip(less.curves, orders.curves):
        assert list(a.y) == list(b.y)


# In a Gaussian beam the orders less their rays are formed for one drop on the angle graphs; a size
# distribution's drops and a graph against an x quantity would be the orders' whole sums, so the run
# is refused in the window's words, written out here.
BEAM_WORDS = ("In a Gaussian beam the Debye series less geometrical optics (\"Surface wave subtraction\") is "
              "calculated for one drop on the graphs against scattering angle, without the convergence maps: "
              "untick \"Surface wave subtraction\" (Advanced, Special) or choose a plane wave")


@pytest.mark.parametrize("make", [
    lambda: arcolux.request("Intensity v. scattering angle", method="Debye", wavelength=0.65, m_sphere=1.333,
                            angles=(130, 150, 0.5), ray_orders=[2], beam=arcolux.Beam(w0=20.0, y0=-6.0),
                            distribution=([9.0, 10.0], [1.0, 1.0])),
    lambda: arcolux.request("Intensity v. radius", method="Debye", wavelength=0.65, m_sphere=1.333, ray_orders=[2],
                            beam=arcolux.Beam(w0=20.0, y0=-6.0),
                            scan=arcolux.ScanRange(min=9, max=10, step=0.5, angle=140)),
], ids=["a size distribution", "against radius"])
def test_in_a_beam_what_takes_the_orders_alone_is_refused_in_the_window_s_words(make):
    request = make()
    request.subtract_geometrical_optics = True
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting, result.reason) == ("refused", "surfaceWaveSubtraction", BEAM_WORDS)
    request.subtract_geometrical_optics = False
    assert arcolux.run(request).outcome == "complete"


def test_in_a_beam_one_drop_s_angle_graph_is_computed():
    request = arcolux.request(method="Debye", wavelength=0.65, radius=20, m_sphere=1.333, angles=(125, 160, 0.1),
                              ray_orders=[2], beam=arcolux.Beam(w0=15.0, y0=-4.0))
    request.subtract_geometrical_optics = True
    assert arcolux.run(request).outcome == "complete"
