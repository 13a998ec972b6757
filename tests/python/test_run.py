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


@pytest.mark.parametrize("graph, method, orders, title", [
    ("Intensity v. scattering angle", "Mie", None, "Mie scattering"),
    ("Phase function", "Rayleigh", None, "Rayleigh scattering"),
    ("Intensity v. scattering angle", "Debye", [2], "Debye series (p = 2)"),
    ("Intensity v. scattering angle", "Descartes", [1, 2], "Descartes (p =  1,  2)"),
    ("Intensity v. scattering angle", "Coated sphere", None, "Coated sphere"),
])
def test_the_result_names_its_graph_as_the_windows_title_bar_does(graph, method, orders, title):
    request = arcolux.request(graph, method=method, wavelength=0.65, radius=2, m_sphere=1.333,
                              angles=(0, 180, 1), ray_orders=orders)
    # (The coated sphere without its layers is refused: the title names the graph all the same.)
    assert arcolux.run(request).title == title


# (The Burgeroid, which draws no graph, the engine refuses in the window's words:
# test_run_window_roads.py.)
@pytest.mark.parametrize("method", ["Inhomogeneous sphere", "Coated sphere"])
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


def _q_scan(graph, **arguments):
    result = arcolux.run(arcolux.request(graph, **arguments))
    assert result.outcome == "complete", result.reason
    return result


def test_a_scan_over_size_parameter_gives_the_efficiencies_of_the_batch_kernel():
    m_sphere, n_medium = 1.5 + 0.02j, 1.33
    result = _q_scan("Qext/Qsca/Qabs v. size x", wavelength=0.6, m_sphere=m_sphere, n_medium=n_medium,
                     scan=arcolux.ScanRange(min=0.5, max=30, step=0.5))
    assert [c.legend for c in result.curves] == ["Qext", "Qsca", "Qabs"]
    assert result.x_axis[0] == "Size parameter x"
    x = result.curves[0].x
    assert x[0] == 0.5 and x[-1] == 30 and len(x) == 60
    q = arcolux.efficiencies(arcolux.relative_index(m_sphere, n_medium), x)
    for curve, expected in zip(result.curves, (q.qext, q.qsca, q.qabs)):
        assert np.allclose(curve.y, expected, rtol=1e-10, atol=0), curve.legend


def test_the_albedo_scan_is_qsca_over_qext():
    arguments = dict(wavelength=0.6, m_sphere=1.5 + 0.05j, scan=arcolux.ScanRange(min=0.2, max=25, step=0.2))
    q = _q_scan("Qext/Qsca/Qabs v. size x", **arguments)
    albedo = _q_scan("Albedo v. size x", **arguments)
    assert np.array_equal(albedo.curves[0].x, q.curves[0].x)
    assert np.allclose(albedo.curves[0].y, q.curves[1].y / q.curves[0].y, rtol=1e-12, atol=0)


def test_a_scan_over_wavelength_takes_the_index_at_each_point():
    radius, n_medium = 0.8, 1.33

    def m_sphere(wavelength):  # a dispersive, absorbing sphere
        return 1.45 + 0.004 / wavelength ** 2 + 0.01j * wavelength

    request = arcolux.request("Qext/Qsca/Qabs v. wavelength", radius=radius, m_sphere=m_sphere, n_medium=n_medium,
                              scan=arcolux.ScanRange(min=400, max=800, step=25))
    lam = np.arange(400, 801, 25) / 1000
    assert np.allclose(request.wavelengths, lam, rtol=1e-15, atol=0)
    assert np.allclose(request.index, m_sphere(lam), rtol=1e-15, atol=0)
    assert request.medium == [n_medium] * len(lam)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    q = arcolux.efficiencies(arcolux.relative_index(m_sphere(lam), n_medium),
                             arcolux.size_parameter(radius, lam, n_medium))
    assert np.allclose(result.curves[0].y, q.qext, rtol=1e-10, atol=0)


def test_rayleigh_scattering_follows_its_closed_form():
    # |S1|^2 = x^6 |(m^2 - 1) / (m^2 + 2)|^2 at every angle, |S2|^2 = |S1|^2 cos^2 theta.
    m, radius, wavelength = 1.5, 0.01, 0.5
    result = arcolux.run(arcolux.request(method="Rayleigh", wavelength=wavelength, radius=radius, m_sphere=m,
                                         angles=(0, 180, 1)))
    assert result.outcome == "complete", result.reason
    theta = np.radians(result.curves[0].x)
    x = 2 * np.pi * radius / wavelength
    s1 = x ** 6 * abs((m * m - 1) / (m * m + 2)) ** 2
    unpolarised = result.curves[2].y
    assert np.allclose(result.curves[0].y, s1, rtol=1e-12, atol=0)
    assert np.allclose(result.curves[1].y, s1 * np.cos(theta) ** 2, rtol=1e-12, atol=1e-12 * s1)
    assert np.allclose(unpolarised / unpolarised[0], (1 + np.cos(theta) ** 2) / 2, rtol=1e-12, atol=0)


@pytest.mark.parametrize("method, kernel", [("Descartes", "descartes"), ("Young", "young")])
def test_a_ray_method_sums_the_orders_it_is_given(method, kernel):
    request = arcolux.request(method=method, wavelength=0.55, radius=200, m_sphere=1.333, angles=(120, 160, 0.1),
                              ray_orders=[2, 3])
    assert request.rays.orders == [2, 3] and request.rays.highest_order == 3
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    s = arcolux.ray_optics_amplitudes(result.relative_index, result.size_parameter, result.curves[0].x, [2, 3],
                                      method=kernel)
    largest = np.abs(s.s1).max() ** 2
    assert np.all(np.abs(result.curves[0].y - np.abs(s.s1) ** 2) <= 1e-12 * largest)


def test_the_scan_and_ray_options_are_kept_as_given():
    scan = arcolux.ScanRange(min=1, max=50, step=40, logarithmic=True, angle=180, constant_volume=True)
    request = arcolux.request("Intensity v. size parameter x", wavelength=0.5, m_sphere=1.33, scan=scan)
    assert request.scan == scan and request.scan.logarithmic and request.scan.angle == 180
    rays = arcolux.RayOptions()
    rays.orders, rays.diffraction, rays.variant, rays.glory_min = [0, 1, 2], True, "partial waves", 2.5
    rays.surface.form = "Lock"
    request = arcolux.request(method="Young", wavelength=0.5, radius=50, m_sphere=1.33, rays=rays)
    assert request.rays == rays and request.rays.surface.form == "Lock" and request.rays.glory_min == 2.5
    assert "scan = 1 .. 50 steps 40" in repr(arcolux.request("Intensity v. size parameter x", wavelength=0.5, m_sphere=1.33,
                                                             scan=scan))


@pytest.mark.parametrize("arguments, message", [
    (dict(graph="Qext/Qsca/Qabs v. size x"), "scan: .* against the size parameter"),
    (dict(scan=arcolux.ScanRange(min=1, max=2, step=1)), "scan: .* scattering angle"),
    (dict(graph="Albedo v. size x", scan=arcolux.ScanRange(min=5, max=1, step=1)), "scan: min <= max"),
    (dict(graph="Albedo v. size x", scan=arcolux.ScanRange(min=1, max=5, step=0)), "scan: min <= max"),
    (dict(graph="Albedo v. size x", scan=(1, 5, 1)), "scan: an arcolux.ScanRange"),
    (dict(graph="Albedo v. size x", scan=arcolux.ScanRange(min=1, max=5, step=1, angle=200)), "scan.angle"),
    (dict(graph="Qext/Qsca/Qabs v. wavelength", scan=arcolux.ScanRange(min=400, max=700, step=10)), "wavelength: .* give no wavelength"),
    (dict(graph="Qext/Qsca/Qabs v. wavelength", wavelength=None, scan=arcolux.ScanRange(min=0, max=700, step=10)), "scan.min"),
    (dict(graph="Qext/Qsca/Qabs v. wavelength", wavelength=None, m_sphere=lambda w: 1.33 - 0.1j,
          scan=arcolux.ScanRange(min=400, max=700, step=10)), r"m_sphere\(0.4\)"),
    (dict(m_sphere=lambda w: 1.33), "m_sphere: a function of the wavelength"),
    (dict(graph="Albedo v. size x", scan=arcolux.ScanRange(min=1, max=5, step=1), radius=3), "radius: .* give no radius"),
    (dict(radius=None), "radius: the radius in micrometres is needed"),
    (dict(wavelength=None), "wavelength: the vacuum wavelength"),
    (dict(rays=arcolux.RayOptions()), "rays: the method 'Mie'"),
    (dict(method="Descartes", ray_orders=[-2]), "ray_orders: -2 lies outside"),
    (dict(method="Descartes", rays="Young"), "rays: an arcolux.RayOptions"),
])
def test_a_wrong_scan_or_ray_argument_raises_a_value_error_that_names_it(arguments, message):
    base = dict(wavelength=0.65, radius=10, m_sphere=1.333)
    base.update(arguments)
    with pytest.raises(ValueError, match=message):
        arcolux.request(**base)


@pytest.mark.parametrize("make, message", [
    (lambda o: setattr(o, "variant", "ring"), "variant: 'ring' is none of 'disc', 'partial waves'"),
    (lambda o: setattr(o, "count", -1), "count: -1 lies outside"),
    (lambda o: setattr(o.surface, "paths", "middle"), "paths: 'middle'"),
])
def test_a_wrong_ray_option_raises_a_value_error_that_names_it(make, message):
    with pytest.raises(ValueError, match=message):
        make(arcolux.RayOptions())


def test_a_request_s_scan_and_rays_change_in_place():
    request = arcolux.request(method="Descartes", wavelength=0.5, radius=50, m_sphere=1.33)
    request.rays.orders = [1, 4]
    request.rays.surface.q_max = 7
    assert request.rays.orders == [1, 4] and request.rays.highest_order == 4 and request.rays.surface.q_max == 7
    request = arcolux.request("Albedo v. size x", wavelength=0.5, m_sphere=1.33, scan=arcolux.ScanRange(max=9, step=1))
    request.scan.min = 2
    assert request.scan == arcolux.ScanRange(min=2, max=9, step=1)
