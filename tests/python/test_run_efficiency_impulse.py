"""arcolux.run of the efficiencies' impulse response ("Qext/Qsca/Qabs impulse response") against the
module's own efficiencies at the band's frequency samples (`efficiencies`, another road to the same
series), the spectra built here and put through a direct inverse DFT written here (a sum over the
band, no FFT); the request's wavelengths from their closed form; its errors."""
import numpy as np
import pytest

import arcolux

RADIUS, N_SPHERE, N_MEDIUM = 1.0, 1.33 + 0.05j, 1.2
C_UM_PER_FS = 0.3
GRAPH = "Qext/Qsca/Qabs impulse response"


def _pulse(**kw):
    options = dict(shape="Gaussian", wavelength=0.6, duration_fs=10.0, sampling_factor=2.0, n=256, cut_off_db=-30.0)
    options.update(kw)
    return arcolux.ImpulseOptions(**options)


@pytest.mark.parametrize("shape, n", [("Gaussian", 256), ("Hamming", 512)])
def test_the_responses_are_the_direct_transform_of_the_modules_efficiencies(shape, n):
    pulse = _pulse(shape=shape, n=n)
    request = arcolux.request(GRAPH, radius=RADIUS, m_sphere=N_SPHERE, n_medium=N_MEDIUM, impulse=pulse)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    e = result.efficiency_impulse
    first, last, _, re, im = arcolux.impulse_band(pulse)
    assert e.band == (first, last)
    wavelengths = np.array(request.wavelengths)
    q = arcolux.efficiencies(arcolux.relative_index(N_SPHERE, N_MEDIUM),
                             arcolux.size_parameter(RADIUS, wavelengths, N_MEDIUM))
    # The spectra: the pulse's spectrum times k Q, k the medium's wave number per metre.
    p = (re + 1j * im) * 2 * np.pi * N_MEDIUM / (wavelengths * 1e-6)
    assert e.extinction_spectrum.shape == (n,)
    assert np.allclose(e.extinction_spectrum[first:last + 1], p * q.qext, rtol=2e-6, atol=0)
    assert np.allclose(e.scattering_spectrum[first:last + 1], p * q.qsca, rtol=2e-6, atol=0)
    assert not np.any(e.extinction_spectrum[:first]) and not np.any(e.extinction_spectrum[last + 1:])
    # Response t: |x((t + N/2) mod N)|, x(j) = (1/N) sum_k X(k) e^(-2 pi i k j / N) over the band.
    k = np.arange(first, last + 1)
    j = (np.arange(n) + n // 2) % n
    kernel = np.exp(-2j * np.pi * (np.outer(k, j) % n) / n)
    for got, efficiency in ((e.extinction, q.qext), (e.scattering, q.qsca), (e.absorption, q.qext - q.qsca)):
        expected = np.abs((p * efficiency) @ kernel / n)
        assert got.shape == (n,)
        assert np.max(expected) > 0
        assert np.allclose(got, expected, rtol=0, atol=3e-6 * np.max(expected))
    # Time 0, the pulse's centre, at sample N/2; a quarter of the carrier's period over s apart.
    dt = 0.6 / C_UM_PER_FS / 4 / 2
    assert e.sample_interval_fs == pytest.approx(dt, rel=1e-6)
    assert np.allclose(e.time, (np.arange(n) - n // 2) * dt, rtol=1e-6)
    assert [c.legend for c in result.curves] == ["Qext", "Qsca", "Qabs"]
    assert np.array_equal(result.curves[1].y, e.scattering)


def test_the_request_holds_the_wavelengths_the_response_steps_through():
    pulse = _pulse()
    request = arcolux.request(GRAPH, radius=RADIUS, m_sphere=lambda w: 1.3 + 0.01j * w, n_medium=N_MEDIUM,
                              impulse=pulse)
    first, last, _, _, _ = arcolux.impulse_band(pulse)
    # Frequency sample k of N at sampling factor s lies at the wavelength (N / 4) / k / s times the carrier.
    k = np.arange(first, last + 1)
    assert request.wavelengths == pytest.approx(list(256 / 4 / k / 2 * 0.6), rel=1e-15)
    assert [i.imag for i in request.index] == pytest.approx(list(0.01 * 256 / 4 / k / 2 * 0.6), rel=1e-14)
    assert request.impulse == pulse
    assert arcolux.covers(request)
    # Another graph's result has no such response, nor has this one's a map in time.
    result = arcolux.run(request)
    assert result.impulse is None
    assert arcolux.run(arcolux.request(radius=1.0, m_sphere=1.33, wavelength=0.6)).efficiency_impulse is None


@pytest.mark.parametrize("kwargs, message", [
    (dict(impulse=None), "impulse: the graph 'Impulse response' takes"),
    (dict(wavelength=0.6), "wavelength: the impulse response takes its wavelengths from the pulse's band"),
    (dict(radius=None), "radius: the radius in micrometres is needed"),
])
def test_a_wrong_request_is_a_value_error(kwargs, message):
    arguments = dict(graph=GRAPH, radius=RADIUS, m_sphere=N_SPHERE, impulse=_pulse())
    arguments.update(kwargs)
    with pytest.raises(ValueError, match=message):
        arcolux.request(**arguments)


def test_by_the_debye_series_every_order_summed_is_the_mie_series_response():
    """The Debye series' orders 0 .. 120 of an absorbing drop in a vacuum (whose orders fade within
    them): the efficiencies of the light they scatter at each sample are the Mie series', and so are
    the responses, to a part in 10^5 of their peak; the primary bow's order alone misses them."""
    pulse = _pulse()
    mie = arcolux.run(arcolux.request(GRAPH, radius=RADIUS, m_sphere=N_SPHERE, n_medium=1.0, impulse=pulse))
    assert mie.outcome == "complete", mie.reason
    responses = {}
    for orders in (list(range(121)), [2]):
        request = arcolux.request(GRAPH, method="Debye", ray_orders=orders, radius=RADIUS, m_sphere=N_SPHERE,
                                  n_medium=1.0, impulse=pulse)
        assert arcolux.covers(request)
        result = arcolux.run(request)
        assert result.outcome == "complete", result.reason
        responses[len(orders)] = result.efficiency_impulse
    for name in ("extinction", "scattering", "absorption"):
        whole = getattr(mie.efficiency_impulse, name)
        peak = np.max(whole)
        assert peak > 0
        assert np.max(np.abs(getattr(responses[121], name) - whole)) < 1e-5 * peak
        assert np.max(np.abs(getattr(responses[1], name) - whole)) > 0.05 * peak


@pytest.mark.parametrize("comparison, setting", [("mie", "mieDebye"), ("geometrical optics", "goDebye")])
def test_the_debye_series_compared_with_another_method_is_refused(comparison, setting):
    request = arcolux.request(GRAPH, method="Debye", ray_orders=[2], radius=RADIUS, m_sphere=N_SPHERE,
                              n_medium=N_MEDIUM, impulse=_pulse())
    request.debye_comparison = comparison
    result = arcolux.run(request)
    assert result.outcome == "refused"
    assert result.setting == setting
    assert "untick" in result.reason
