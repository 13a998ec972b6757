"""arcolux.run of the scattering matrix against wavelength and of a ray or approximation method's
efficiencies, albedo and scattered power against an x quantity, each against another path of the
module or a closed form: the matrix of each point's drop by `scattering_matrix` (the Mie series'
kernel call); the matrix against angle formed here from the sphere's `amplitudes` (by the Debye
series and the ray sums from `debye_amplitudes` and `ray_optics_amplitudes`), a sphere's identity in
a Gaussian beam, the refusal of Descartes and the Heiligenschein (against angle, and Descartes'
against wavelength) in words written out here, and a
small sphere's against Rayleigh's S12/S11 = -sin^2 / (1 + cos^2); the disc's extinction of 2 and Rayleigh's Q = 8/3 x^4 K^2 and power over the sphere;
the ray sums' Qext against the angle graph's run of each point's drop alone; the refusals of what
a ray method forms no value of, in the window's words written out here."""
import numpy as np
import pytest

import arcolux


def test_the_matrix_against_wavelength_is_the_matrix_of_each_point_s_drop():
    m, radius, angle = 1.5 + 0.01j, 2.0, 60.0
    request = arcolux.request("Scattering matrix: wavelength", radius=radius, m_sphere=m,
                              scan=arcolux.ScanRange(min=400, max=700, step=20, angle=angle))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert [c.legend for c in result.curves] == ["S11", "S12/S11", "S33/S11", "S34/S11"]
    wavelengths = result.curves[0].x / 1000
    assert len(wavelengths) == 16
    x = arcolux.size_parameter(radius, wavelengths, 1.0)
    matrix = arcolux.scattering_matrix(m, x, np.array([angle]), normalised=True)
    for curve, element in zip(result.curves, matrix):
        assert np.allclose(curve.y, element[:, 0], rtol=1e-9, atol=1e-12), curve.legend


@pytest.mark.parametrize("radius, m, angles", [(5.0, 1.333, (0, 180, 0.5)), (2.0, 1.5 + 0.02j, (30, 150, 0.25))])
def test_the_matrix_against_angle_is_formed_from_the_sphere_s_amplitudes(radius, m, angles):
    request = arcolux.request("Scattering matrix", radius=radius, m_sphere=m, wavelength=0.6, angles=angles)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert [c.legend for c in result.curves] == ["S11", "S12/S11", "S33/S11", "S34/S11"]
    theta = result.curves[0].x
    assert theta[0] == angles[0] and theta[-1] == angles[1]
    x = arcolux.size_parameter(radius, 0.6, 1.0)
    a = arcolux.amplitudes(m, x, np.linspace(0, 180, int(round(180 / angles[2])) + 1))
    first = int(round(angles[0] / angles[2]))
    s1, s2 = a.s1[first:first + len(theta)], a.s2[first:first + len(theta)]
    s11 = (abs(s1) ** 2 + abs(s2) ** 2) / 2
    elements = [s11, (abs(s2) ** 2 - abs(s1) ** 2) / 2 / s11, (s1 * np.conj(s2)).real / s11,
                (s2 * np.conj(s1)).imag / s11]
    for curve, element in zip(result.curves, elements):
        assert np.allclose(curve.y, element, rtol=1e-12, atol=1e-12), curve.legend
    s12, s33, s34 = (c.y for c in result.curves[1:])
    assert np.allclose(s12 ** 2 + s33 ** 2 + s34 ** 2, 1, rtol=0, atol=1e-12)


def _elements(s1, s2):
    s11 = (abs(s1) ** 2 + abs(s2) ** 2) / 2
    return [s11, (abs(s2) ** 2 - abs(s1) ** 2) / 2 / s11, (s1 * np.conj(s2)).real / s11, (s2 * np.conj(s1)).imag / s11]


@pytest.mark.parametrize("method, kernel", [
    ("Debye", lambda m, x, theta: arcolux.debye_amplitudes(m, x, theta, [0, 1, 2])),
    ("Young mod", lambda m, x, theta: arcolux.ray_optics_amplitudes(m, x, theta, [0, 1, 2], method="young_mod")),
    ("Young", lambda m, x, theta: arcolux.ray_optics_amplitudes(m, x, theta, [0, 1, 2], method="young")),
])
def test_the_matrix_against_angle_by_another_method_is_formed_from_its_amplitudes(method, kernel):
    request = arcolux.request("Scattering matrix", method=method, radius=20.0, m_sphere=1.333, wavelength=0.6,
                              angles=(100, 170, 0.5), ray_orders=[0, 1, 2])
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    a = kernel(result.relative_index, result.size_parameter, theta)
    for curve, element in zip(result.curves, _elements(a.s1, a.s2)):
        assert np.allclose(curve.y, element, rtol=1e-9, atol=1e-9), curve.legend


def test_the_matrix_against_angle_in_a_gaussian_beam_is_a_sphere_s():
    request = arcolux.request("Scattering matrix", method="Mie", radius=3.0, m_sphere=1.333, wavelength=0.6,
                              angles=(20, 160, 0.5), beam=arcolux.Beam(w0=6, y0=-4))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    s12, s33, s34 = (c.y for c in result.curves[1:])
    assert np.allclose(s12 ** 2 + s33 ** 2 + s34 ** 2, 1, rtol=0, atol=1e-12)
    # Off the axis the beam's matrix is not the plane wave's.
    plane = arcolux.run(arcolux.request("Scattering matrix", method="Mie", radius=3.0, m_sphere=1.333,
                                        wavelength=0.6, angles=(20, 160, 0.5)))
    assert not np.allclose(plane.curves[2].y, s33, atol=1e-3)


@pytest.mark.parametrize("method", ["Descartes", "Heiligenschein"])
def test_the_matrix_against_angle_of_intensities_without_phases_is_refused(method):
    result = arcolux.run(arcolux.request("Scattering matrix", method=method, radius=20.0, m_sphere=1.333,
                                         wavelength=0.6, angles=(100, 170, 0.5)))
    assert (result.outcome, result.setting) == ("refused", "method")
    assert result.reason == method + " forms intensities without phases, and the scattering matrix's S33 and S34 " \
                                     "need the phase between S1 and S2: choose a method that forms amplitudes (Mie, " \
                                     "Debye, Young, Young mod ...) for this graph"
    assert result.curves == []


def test_the_matrix_against_wavelength_by_descartes_is_refused_and_young_s_drawn():
    words = "Descartes forms intensities without phases, and the scattering matrix's S33 and S34 need the phase " \
            "between S1 and S2: choose a method that forms amplitudes (Mie, Debye, Young, Young mod ...) for this graph"
    for method in ("Descartes", "Young"):
        request = arcolux.request("Scattering matrix: wavelength", method=method, radius=50.0, m_sphere=1.333,
                                  scan=arcolux.ScanRange(min=400, max=700, step=50, angle=139), ray_orders=[0, 1, 2])
        assert arcolux.covers(request)
        result = arcolux.run(request)
        if method == "Young":
            assert result.outcome == "complete", result.reason
            continue
        assert (result.outcome, result.setting, result.reason) == ("refused", "method", words)
        assert result.curves == []


def test_a_small_sphere_s_matrix_is_rayleigh_s():
    result = arcolux.run(arcolux.request("Scattering matrix", radius=1e-4, m_sphere=1.5, wavelength=0.6,
                                         angles=(0, 180, 1)))
    assert result.outcome == "complete", result.reason
    theta = np.radians(result.curves[1].x)
    assert np.allclose(result.curves[1].y, -np.sin(theta) ** 2 / (1 + np.cos(theta) ** 2), rtol=0, atol=1e-6)
    assert np.allclose(result.curves[2].y, 2 * np.cos(theta) / (1 + np.cos(theta) ** 2), rtol=0, atol=1e-6)


def test_the_disc_s_extinction_is_two_and_rayleigh_s_its_closed_form():
    disc = arcolux.run(arcolux.request("Qext/Qsca/Qabs v. size x", method="Diffraction", wavelength=0.65,
                                       m_sphere=1.333, scan=arcolux.ScanRange(min=5, max=100, step=5)))
    assert disc.outcome == "complete", disc.reason
    qext, qsca, qabs = disc.curves
    assert np.all(qext.y == 2) and np.all(qsca.y == 2) and np.all(qabs.y == 0)
    rayleigh = arcolux.run(arcolux.request("Qext/Qsca/Qabs v. size x", method="Rayleigh", wavelength=0.65,
                                           m_sphere=1.5, scan=arcolux.ScanRange(min=0.01, max=0.3, step=0.01)))
    assert rayleigh.outcome == "complete", rayleigh.reason
    k = (1.5 ** 2 - 1) / (1.5 ** 2 + 2)
    x = rayleigh.curves[0].x
    assert np.allclose(rayleigh.curves[0].y, 8 / 3 * x ** 4 * k ** 2, rtol=1e-12, atol=0)


def test_rayleigh_s_power_is_its_integral_over_the_sphere():
    request = arcolux.request("Scattered power v. radius", method="Rayleigh", wavelength=1.0, m_sphere=1.5,
                              scan=arcolux.ScanRange(min=0.005, max=0.02, step=0.005, power=(0, 180, 0.5)))
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    perp, para = result.curves[0], result.curves[1]
    k = (1.5 ** 2 - 1) / (1.5 ** 2 + 2)
    x = arcolux.size_parameter(perp.x, 1.0, 1.0)
    wave_number = 2 * np.pi / 1e-6
    irradiance = request.incident[1]
    expected = irradiance / wave_number ** 2 * 4 * np.pi * x ** 6 * k ** 2
    assert np.allclose(perp.y, expected, rtol=1e-4, atol=0)
    assert np.allclose(para.y, expected / 3, rtol=1e-4, atol=0)


@pytest.mark.parametrize("method", ["Young", "Young mod", "Descartes"])
def test_the_ray_sums_extinction_at_each_point_is_that_of_the_point_s_drop_alone(method):
    request = arcolux.request("Qext/Qsca/Qabs v. radius", method=method, wavelength=0.65, m_sphere=1.333,
                              scan=arcolux.ScanRange(min=20, max=24, step=1), ray_orders=[0, 1, 2])
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    qext = result.curves[0]
    for radius, q in zip(qext.x, qext.y):
        one = arcolux.run(arcolux.request(method=method, wavelength=0.65, radius=float(radius), m_sphere=1.333,
                                          angles=(0, 180, 0.5), ray_orders=[0, 1, 2]))
        assert one.outcome == "complete", one.reason
        assert q == pytest.approx(one.efficiencies["qext"], rel=1e-12)
    albedo = arcolux.run(arcolux.request("Albedo v. radius", method=method, wavelength=0.65, m_sphere=1.333,
                                         scan=arcolux.ScanRange(min=20, max=24, step=1), ray_orders=[0, 1, 2]))
    assert albedo.outcome == "complete", albedo.reason
    assert np.all(albedo.curves[0].y == 1)


@pytest.mark.parametrize("graph, method, words", [
    ("Asymmetry g v. radius", "Young", "Young calculations give no asymmetry parameter g"),
    ("Qback v. radius", "Descartes", "Descartes calculations give no backscattering efficiency"),
    ("Qext/Qsca/Qabs v. radius", "Airy", "Airy calculations give no efficiencies for this sphere"),
])
def test_what_a_ray_method_forms_no_value_of_is_refused_in_the_window_s_words(graph, method, words):
    request = arcolux.request(graph, method=method, wavelength=0.65, m_sphere=1.333,
                              scan=arcolux.ScanRange(min=20, max=24, step=1), ray_orders=[2])
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "method")
    assert result.reason == words + ": select Mie or Debye for this graph"
    assert result.curves == []
