"""arcolux.run of the Debye series compared with the Mie series or with geometrical optics on the
intensity and the scattered power against an x quantity: each point is the reference's amplitude
minus the orders' at the fixed angle, each reached here by the module's own kernel calls
(`amplitudes`, `ray_optics_amplitudes`, `debye_amplitudes`) for the point's drop; every order of
an absorbing sphere summed leaves of the Mie series only rounding, on the power too, and in a
Gaussian beam against the Mie series' own scan in that beam; the graphs of efficiencies refuse the
comparison."""
import numpy as np

import arcolux


def _compared_scan(orders, m_sphere=1.333, scan=None, comparison="mie", graph="Intensity v. radius"):
    request = arcolux.request(graph, method="Debye", wavelength=0.65, m_sphere=m_sphere,
                              scan=scan or arcolux.ScanRange(min=5, max=6, step=0.05, angle=138),
                              ray_orders=orders)
    request.debye_comparison = comparison
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


def test_each_point_is_the_mie_series_less_the_orders():
    for orders in ([2], [0, 1, 2, 3]):
        result = _compared_scan(orders)
        radius = result.curves[0].x
        assert len(radius) == 21
        x = arcolux.size_parameter(radius, 0.65, 1.0)
        theta = np.array([138.0])
        diff = [arcolux.amplitudes(1.333, xi, theta).s1[0] - arcolux.debye_amplitudes(1.333, xi, theta, orders).s1[0]
                for xi in x]
        perp = np.abs(np.array(diff)) ** 2
        assert perp.max() > 0
        assert np.allclose(result.curves[0].y, perp, rtol=1e-9, atol=1e-12 * perp.max())


def test_every_order_summed_leaves_of_the_mie_series_only_rounding():
    scan = arcolux.ScanRange(min=2, max=3, step=0.1, angle=140)
    result = _compared_scan(list(range(121)), m_sphere=1.33 + 0.05j, scan=scan)
    x = arcolux.size_parameter(result.curves[0].x, 0.65, 1.0)
    whole = np.array([abs(arcolux.amplitudes(1.33 + 0.05j, xi, np.array([140.0])).s1[0]) ** 2 for xi in x])
    assert np.all(result.curves[0].y <= 1e-14 * whole.max())


def test_each_point_is_young_mods_ray_sums_less_the_orders():
    for orders in ([2], [1, 2, 3]):
        result = _compared_scan(orders, comparison="geometrical optics")
        x = arcolux.size_parameter(result.curves[0].x, 0.65, 1.0)
        theta = np.array([138.0])
        diff = [arcolux.ray_optics_amplitudes(1.333, xi, theta, orders, method="young_mod").s1[0] -
                arcolux.debye_amplitudes(1.333, xi, theta, orders).s1[0] for xi in x]
        perp = np.abs(np.array(diff)) ** 2
        assert perp.max() > 0
        assert np.allclose(result.curves[0].y, perp, rtol=1e-9, atol=1e-12 * perp.max())


def test_every_order_summed_leaves_of_the_mie_power_only_rounding():
    scan = arcolux.ScanRange(min=2, max=2.3, step=0.1, power=(0, 180, 0.5))
    result = _compared_scan(list(range(121)), m_sphere=1.33 + 0.05j, scan=scan, graph="Scattered power v. radius")
    request = arcolux.request("Scattered power v. radius", wavelength=0.65, m_sphere=1.33 + 0.05j, scan=scan)
    mie = arcolux.run(request)
    assert mie.outcome == "complete", mie.reason
    assert mie.curves[2].y.min() > 0
    assert np.all(result.curves[2].y <= 1e-14 * mie.curves[2].y)


def test_the_graphs_of_efficiencies_refuse_the_comparison():
    for comparison in ("mie", "geometrical optics"):
        request = arcolux.request("Qext/Qsca/Qabs v. radius", method="Debye", wavelength=0.65, m_sphere=1.333,
                                  scan=arcolux.ScanRange(min=5, max=6, step=0.05), ray_orders=[2])
        request.debye_comparison = comparison
        assert arcolux.covers(request)
        result = arcolux.run(request)
        assert result.outcome == "refused"
        assert "untick" in result.reason
        assert result.setting == ("mieDebye" if comparison == "mie" else "goDebye")


def test_in_a_gaussian_beam_every_order_summed_leaves_of_the_mie_series_only_rounding():
    beam = arcolux.Beam(w0=6, y0=-4)
    scan = arcolux.ScanRange(min=2, max=2.5, step=0.1, angle=140)
    mie = arcolux.run(arcolux.request("Intensity v. radius", wavelength=0.65, m_sphere=1.33 + 0.05j, scan=scan,
                                      beam=beam))
    assert mie.outcome == "complete", mie.reason
    rest = {}
    for orders in (list(range(121)), [2]):
        request = arcolux.request("Intensity v. radius", method="Debye", wavelength=0.65, m_sphere=1.33 + 0.05j,
                                  scan=scan, ray_orders=orders, beam=beam)
        request.debye_comparison = "mie"
        assert arcolux.covers(request)
        result = arcolux.run(request)
        assert result.outcome == "complete", result.reason
        assert np.array_equal(result.curves[0].x, mie.curves[0].x)
        rest[len(orders)] = result.curves[0].y
    whole = mie.curves[0].y
    assert whole.max() > 0
    assert np.all(rest[121] <= 1e-8 * whole.max())
    # What the primary bow's order leaves out under the beam is most of the light.
    assert rest[1].max() > 0.1 * whole.max()
