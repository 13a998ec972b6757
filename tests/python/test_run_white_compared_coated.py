"""arcolux.run of white light by the Debye series compared with the Mie series or geometrical optics,
or less its rays, and of a coated sphere: each wavelength's row against the module's kernel calls of
that wavelength alone (`amplitudes`, `debye_amplitudes`, `ray_optics_amplitudes`,
`coated_amplitudes`), the reference less the orders, the orders less their rays or the layers'
amplitudes, weighted here by hand."""
import numpy as np
import pytest

import arcolux

WAVELENGTHS, SHARES = [0.45, 0.55, 0.65], np.array([0.9, 1.0, 0.7])
COLOURS = np.array([[0.0, 0.1, 1.0], [0.3, 1.0, 0.0], [1.0, 0.4, 0.0]])
TWO_PI = 6.28318530717958  # the program's 2 pi in the wave number


def m_sphere(wavelength):
    return 1.33 + 0.003 / wavelength ** 2


def _run(request):
    assert request.white and arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result.white_light


def _expect_rows(w, amplitudes):
    for row, (v, share) in enumerate(zip(WAVELENGTHS, SHARES)):
        s1, s2 = amplitudes(v, w.angles)
        for got, amplitude in ((w.perpendicular[row], s1), (w.parallel[row], s2)):
            expected = share * np.abs(amplitude) ** 2
            assert expected.max() > 0
            assert np.allclose(got, expected, rtol=1e-9, atol=1e-12 * np.max(expected)), v


@pytest.mark.parametrize("comparison, orders", [("mie", [2]), ("mie", [1, 2, 3]), ("geometrical optics", [2])])
def test_white_light_of_a_comparison_is_each_wavelength_s_reference_less_its_orders(comparison, orders):
    request = arcolux.request("Intensity v. scattering angle", method="Debye", wavelength=WAVELENGTHS,
                              spectrum=SHARES, colours=COLOURS, m_sphere=m_sphere, radius=20.0,
                              angles=(130, 150, 0.1), ray_orders=orders, components=True)
    request.debye_comparison = comparison
    w = _run(request)

    def amplitudes(v, theta):
        m, x = m_sphere(v), arcolux.size_parameter(20.0, v, 1.0)
        reference = (arcolux.amplitudes(m, x, theta) if comparison == "mie" else
                     arcolux.ray_optics_amplitudes(m, x, theta, orders, method="young_mod"))
        summed = arcolux.debye_amplitudes(m, x, theta, orders)
        return reference.s1 - summed.s1, reference.s2 - summed.s2

    _expect_rows(w, amplitudes)


def test_white_light_of_the_orders_less_their_rays_is_each_wavelength_s_orders_less_its_ray_sums():
    request = arcolux.request("Intensity v. scattering angle", method="Debye", wavelength=WAVELENGTHS,
                              spectrum=SHARES, colours=COLOURS, m_sphere=m_sphere, radius=20.0,
                              angles=(130, 150, 0.1), ray_orders=[2], components=True)
    request.subtract_geometrical_optics = True
    w = _run(request)

    def amplitudes(v, theta):
        m, x = m_sphere(v), arcolux.size_parameter(20.0, v, 1.0)
        rays = arcolux.ray_optics_amplitudes(m, x, theta, [2], method="young_mod")
        summed = arcolux.debye_amplitudes(m, x, theta, [2])
        return summed.s1 - rays.s1, summed.s2 - rays.s2

    _expect_rows(w, amplitudes)


def test_white_light_of_a_coated_sphere_is_each_wavelength_s_layers():
    m1, m2 = 1.6 + 0.05j, [1.337, 1.334, 1.331]
    request = arcolux.request("Intensity v. scattering angle", method="Coated sphere", wavelength=WAVELENGTHS,
                              spectrum=SHARES, colours=COLOURS, angles=(0, 180, 0.5), components=True,
                              layers=([0.4, 1.0], [[m1] * 3, m2]))
    w = _run(request)

    def amplitudes(v, theta):
        k = TWO_PI / v
        s = arcolux.coated_amplitudes(m1, m2[WAVELENGTHS.index(v)], k * 0.4, k * 1.0, theta)
        return s.s1, s.s2

    _expect_rows(w, amplitudes)


def test_white_light_of_the_surface_waves_under_the_central_beam_is_each_wavelength_s_run():
    def surface(wavelength, **kw):
        m = m_sphere if np.ndim(wavelength) else m_sphere(wavelength)
        request = arcolux.request("Intensity v. scattering angle", method="Surface wave", wavelength=wavelength,
                                  m_sphere=m, radius=10.0, angles=(150, 180, 0.5), ray_orders=[2], **kw)
        request.rays.conjugate = True
        request.rays.surface.p = 2
        return request

    w = _run(surface(WAVELENGTHS, spectrum=SHARES, colours=COLOURS, components=True))

    def amplitudes(v, theta):
        one = arcolux.run(surface(v))
        assert one.outcome == "complete", one.reason
        assert np.array_equal(one.curves[0].x, theta)
        # (the run's curves are intensities: their square roots stand for the moduli)
        return np.sqrt(one.curves[0].y), np.sqrt(one.curves[1].y)

    _expect_rows(w, amplitudes)
