"""arcolux.run of the impulse response by the ray and approximation methods and the Debye series:
Rayleigh's map in time against the dipole's amplitude written here (-i x^3 (m^2 - 1)/(m^2 + 2), no
kernel of the module) under the pulse's band; the ray sums' map against the module's own ray sums (`ray_optics_amplitudes`)
at each sample's wavelength; both through a direct inverse DFT written here (a sum over the band, no
FFT). The Debye series' orders against the module's own orders (`debye_amplitudes`) at each sample's
wavelength likewise; compared with the Mie series or with geometrical optics, against the module's
Mie amplitudes (`amplitudes`) or ray sums less those orders; less their rays, against the orders less
the module's ray sums of the same orders."""
import numpy as np
import pytest

import arcolux
from test_run_impulse import _inverse, _pulse

N_SPHERE, N_MEDIUM = 1.33, 1.2
ANGLES = (130, 150, 1)


def _run(method, radius, **kw):
    request = arcolux.request("Impulse response", method, radius=radius, m_sphere=N_SPHERE, n_medium=N_MEDIUM,
                              angles=ANGLES, impulse=_pulse(), **kw)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


def _expect_transform(result, s1, s2, wavelengths):
    """The map against the direct transform of the pulse's spectrum times k S1 (k S2) by band sample,
    s1 and s2 of shape (band, angles)."""
    r = result.impulse
    first, _, _, re, im = arcolux.impulse_band(_pulse())
    k = 2 * np.pi * N_MEDIUM / (wavelengths * 1e-6)
    p = (re + 1j * im) * k
    # The pulse's centre (sample N/2) at the light's crossing time of the diameter in the medium.
    n = 256
    crossing = 2 * result.request.radius * N_MEDIUM / 0.3
    shift = int(np.rint(n / 2 - crossing / r.sample_interval_fs))
    for got, s in ((r.perpendicular, s1), (r.parallel, s2)):
        expected = _inverse((p[:, None] * s).T, first, n, shift)
        assert np.max(expected) > 0
        assert np.allclose(got, expected, rtol=0, atol=3e-6 * np.max(expected))


def test_rayleigh_is_the_dipoles_response():
    result = _run("Rayleigh", 0.03)
    first, last, wavelengths, _, _ = arcolux.impulse_band(_pulse())
    assert result.impulse.band == (first, last)
    m = N_SPHERE / N_MEDIUM
    x = 2 * np.pi * N_MEDIUM * 0.03 / wavelengths
    s1 = np.repeat((-1j * x ** 3 * (m * m - 1) / (m * m + 2))[:, None], 21, axis=1)
    s2 = s1 * np.cos(np.radians(np.arange(130, 151)))[None, :]
    _expect_transform(result, s1, s2, wavelengths)


@pytest.mark.parametrize("method, key", [("Descartes", "descartes"), ("Young", "young"), ("Young mod", "young_mod")])
def test_the_ray_sums_are_the_response_of_each_samples_rays(method, key):
    result = _run(method, 5.0, ray_orders=[2])
    _, _, wavelengths, _, _ = arcolux.impulse_band(_pulse())
    x = arcolux.size_parameter(5.0, wavelengths, N_MEDIUM)
    rays = arcolux.ray_optics_amplitudes(N_SPHERE / N_MEDIUM, x, result.impulse.angles, [2], method=key)
    _expect_transform(result, rays.s1, rays.s2, wavelengths)


@pytest.mark.parametrize("orders", [[1], [0, 1, 2]])
def test_the_debye_series_orders_are_the_response_of_each_samples_orders(orders):
    result = _run("Debye", 5.0, ray_orders=orders)
    _, _, wavelengths, _, _ = arcolux.impulse_band(_pulse())
    x = arcolux.size_parameter(5.0, wavelengths, N_MEDIUM)
    debye = arcolux.debye_amplitudes(N_SPHERE / N_MEDIUM, x, result.impulse.angles, orders)
    _expect_transform(result, debye.s1, debye.s2, wavelengths)


def test_the_debye_orders_past_the_sphere_warn_once():
    """A strongly absorbing drop's orders up to 10 have no sum (a partial wave reflects inside by more
    than 1): the run warns once, in the words its result keeps, and returns the map as computed."""
    request = arcolux.request("Impulse response", "Debye", radius=1.5, m_sphere=1.33 + 0.3j, n_medium=1.0,
                              angles=ANGLES, impulse=_pulse(), ray_orders=[10])
    with pytest.warns(arcolux.DebyeOrdersWarning) as told:
        result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert len(told) == 1
    assert str(told[0].message).startswith("The ray orders of this drop have no sum: the partial wave n = ")
    assert result.warnings == (str(told[0].message),)


def _run_debye(orders, comparison="none", less_rays=False):
    request = arcolux.request("Impulse response", "Debye", radius=5.0, m_sphere=N_SPHERE, n_medium=N_MEDIUM,
                              angles=ANGLES, impulse=_pulse(), ray_orders=orders)
    request.debye_comparison = comparison
    request.subtract_geometrical_optics = less_rays
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


@pytest.mark.parametrize("comparison, orders", [("mie", [0, 1, 2]), ("geometrical optics", [2])])
def test_the_compared_debye_orders_are_the_response_of_the_reference_less_the_orders(comparison, orders):
    result = _run_debye(orders, comparison)
    _, _, wavelengths, _, _ = arcolux.impulse_band(_pulse())
    x = arcolux.size_parameter(5.0, wavelengths, N_MEDIUM)
    m, angles = N_SPHERE / N_MEDIUM, result.impulse.angles
    if comparison == "mie":
        reference = arcolux.amplitudes(m, x, angles)
    else:
        reference = arcolux.ray_optics_amplitudes(m, x, angles, orders, method="young_mod")
    debye = arcolux.debye_amplitudes(m, x, angles, orders)
    _expect_transform(result, reference.s1 - debye.s1, reference.s2 - debye.s2, wavelengths)


def test_the_debye_orders_less_their_rays_are_the_response_of_the_orders_less_the_ray_sums():
    """The rays taken off are those of the orders (another ray kernel than the module's ray sums, the same
    rays within rounding)."""
    result = _run_debye([2], less_rays=True)
    _, _, wavelengths, _, _ = arcolux.impulse_band(_pulse())
    x = arcolux.size_parameter(5.0, wavelengths, N_MEDIUM)
    m, angles = N_SPHERE / N_MEDIUM, result.impulse.angles
    rays = arcolux.ray_optics_amplitudes(m, x, angles, [2], method="young_mod")
    debye = arcolux.debye_amplitudes(m, x, angles, [2])
    _expect_transform(result, debye.s1 - rays.s1, debye.s2 - rays.s2, wavelengths)
