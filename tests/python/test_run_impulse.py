"""arcolux.run of the impulse response: the map in time against the module's own amplitudes at the
band's frequency samples (`amplitudes`, another road to the same series), put through a direct
inverse DFT written here (a sum over the band, no FFT); Parseval; the sample spacing and the
crossing time from their closed forms; the pulse's options and their errors."""
import numpy as np
import pytest

import arcolux

RADIUS, N_SPHERE, N_MEDIUM = 1.0, 1.33 + 0.001j, 1.2
C_UM_PER_FS = 0.3


def _pulse(**kw):
    options = dict(shape="Gaussian", wavelength=0.6, duration_fs=10.0, sampling_factor=1.0, n=256, cut_off_db=-30.0)
    options.update(kw)
    return arcolux.ImpulseOptions(**options)


def _spectra(result, pulse):
    """Each row's scattered spectrum over the band: the pulse's spectrum times k S1 (k S2), k the
    medium's wave number per metre, S1 and S2 from the module's amplitudes at each sample's
    wavelength alone."""
    first, last, wavelengths, re, im = arcolux.impulse_band(pulse)
    theta = result.impulse.angles
    x = arcolux.size_parameter(RADIUS, wavelengths, N_MEDIUM)
    m = arcolux.relative_index(N_SPHERE, N_MEDIUM)
    s1, s2 = arcolux.amplitudes(m, x, theta)  # shape (band, angles)
    k = 2 * np.pi * N_MEDIUM / (wavelengths * 1e-6)
    p = (re + 1j * im) * k
    return first, last, (p[:, None] * s1).T, (p[:, None] * s2).T


def _inverse(spectrum, first, n, shift):
    """out(t) = |x((shift + t) mod N)|^2, x(j) = (1/N) sum_k X(k) e^(-2 pi i k j / N) over the band."""
    k = np.arange(first, first + spectrum.shape[1])
    j = (shift + np.arange(n + 1)) % n
    kernel = np.exp(-2j * np.pi * ((np.outer(k, j)) % n) / n)
    return np.abs(spectrum @ kernel / n) ** 2


@pytest.mark.parametrize("reference_zero", [False, True])
def test_the_response_is_the_direct_transform_of_the_modules_spectrum(reference_zero):
    pulse = _pulse(time_reference_zero=reference_zero)
    request = arcolux.request("Impulse response", radius=RADIUS, m_sphere=N_SPHERE, n_medium=N_MEDIUM,
                              angles=(160, 180, 1), impulse=pulse)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    r = result.impulse
    n = 256
    # A quarter of the carrier's period between samples; the pulse's centre (sample N/2) at the
    # light's crossing time of the diameter in the medium, or at 0.
    dt = 0.6 / C_UM_PER_FS / 4
    assert r.sample_interval_fs == pytest.approx(dt, rel=1e-6)
    assert r.time_window_fs == pytest.approx(n * dt, rel=1e-6)
    assert np.allclose(r.time, np.arange(n + 1) * dt, rtol=1e-6)
    assert np.allclose(r.angles, np.arange(160, 181, 1.0))
    assert r.perpendicular.shape == r.parallel.shape == (21, n + 1)
    crossing = 0.0 if reference_zero else 2 * RADIUS * N_MEDIUM / C_UM_PER_FS
    shift = int(np.rint(n / 2 - crossing / dt))
    first, last, x1, x2 = _spectra(result, pulse)
    assert r.band == (first, last)
    for got, spectrum in ((r.perpendicular, x1), (r.parallel, x2)):
        expected = _inverse(spectrum, first, n, shift)
        assert np.max(expected) > 0
        assert np.allclose(got, expected, rtol=0, atol=3e-6 * np.max(expected))


def test_each_angles_energy_in_time_is_its_spectrums_over_n():
    pulse = _pulse(n=512, shape="Hamming", duration_fs=6.0)
    result = arcolux.run(arcolux.request("Impulse response", radius=RADIUS, m_sphere=N_SPHERE, n_medium=N_MEDIUM,
                                         angles=(0, 180, 5), impulse=pulse))
    assert result.outcome == "complete", result.reason
    _, _, x1, x2 = _spectra(result, pulse)
    for got, spectrum in ((result.impulse.perpendicular, x1), (result.impulse.parallel, x2)):
        in_time = got[:, :-1].sum(axis=1)  # sample N repeats sample 0
        assert np.allclose(in_time, (np.abs(spectrum) ** 2).sum(axis=1) / 512, rtol=2e-5)


def test_the_band_lies_about_the_carrier_and_the_request_holds_its_wavelengths():
    pulse = _pulse()
    first, last, wavelengths, re, im = arcolux.impulse_band(pulse)
    # Frequency sample k of N at sampling factor s lies at the wavelength (N / 4) / k / s times the carrier.
    k = np.arange(first, last + 1)
    assert np.allclose(wavelengths, 256 / 4 / k * 0.6, rtol=1e-14)
    assert wavelengths.min() < 0.6 < wavelengths.max()
    request = arcolux.request("Impulse response", radius=RADIUS, m_sphere=lambda w: 1.3 + 0.01 * w,
                              n_medium=N_MEDIUM, impulse=pulse)
    assert request.wavelengths == pytest.approx(list(wavelengths), rel=1e-15)
    assert [i.real for i in request.index] == pytest.approx(list(1.3 + 0.01 * wavelengths), rel=1e-15)
    assert request.impulse == pulse


@pytest.mark.parametrize("kwargs, message", [
    (dict(shape="Square"), "shape: 'Square' is none of"),
    (dict(n=1000), "n = 1000: the samples of the time window must be a power of two"),
    (dict(duration_fs=-1.0), "duration_fs = -1.0"),
    (dict(wavelength=float("nan")), "wavelength = nan"),
    (dict(cut_off_db=3.0), "cut_off_db = 3.0"),
])
def test_a_wrong_pulse_is_a_value_error_that_says_what(kwargs, message):
    with pytest.raises(ValueError, match=message):
        _pulse(**kwargs)


@pytest.mark.parametrize("kwargs, message", [
    (dict(graph="Intensity v. scattering angle"), "impulse: the graph 'Impulse response' takes"),
    (dict(impulse=None), "impulse: the graph 'Impulse response' takes"),
    (dict(wavelength=0.6), "wavelength: the impulse response takes its wavelengths from the pulse's band"),
    (dict(impulse="Gaussian"), "impulse: an arcolux.ImpulseOptions"),
])
def test_a_wrong_impulse_request_is_a_value_error(kwargs, message):
    arguments = dict(graph="Impulse response", radius=RADIUS, m_sphere=N_SPHERE, impulse=_pulse())
    arguments.update(kwargs)
    with pytest.raises(ValueError, match=message):
        arcolux.request(**arguments)


def test_a_result_files_pulse_fills_the_request(fixtures, tmp_path):
    # The file's block of the impulse response with a pulse of 3 fs in a window of N = 16 samples
    # (its sampling factor 1: the window is 16 quarter periods of the 0.65 um carrier) and the
    # samples of three angles.
    lines = (fixtures / "files" / "impulse.mie").read_bytes().split(b"\r\n")[:35]
    swap = {b" 1E-14 ": b" 3E-15 ", b" 4 ": b" 16 ", b" 512.5 ": b" 8.6666667 "}
    lines = [swap.get(line, line) for line in lines]
    for _ in range(16):
        lines += [b" 1             2"] * 3 + [b" 1             2             3"]
    path = tmp_path / "pulse.mie"
    path.write_bytes(b"\r\n".join(lines) + b"\r\n")
    request = arcolux.request_of_result_file(path)
    expected = arcolux.ImpulseOptions(shape="Gaussian", wavelength=0.65, duration_fs=3.0, sampling_factor=1.0, n=16,
                                      cut_off_db=-40.0)
    assert request.impulse == expected
    first, last, wavelengths, _, _ = arcolux.impulse_band(expected)
    assert request.wavelengths == pytest.approx(list(wavelengths), rel=1e-15)
    assert request.angles == (130.0, 131.0, 0.5)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert np.allclose(result.impulse.angles, [130.0, 130.5, 131.0])
    assert result.impulse.band == (first, last)
    assert result.impulse.perpendicular.shape == (3, 17)
