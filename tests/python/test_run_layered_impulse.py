"""arcolux.run of the impulse response of the coated and the inhomogeneous sphere: the map in time
against the module's own amplitudes of each band sample's particle (coated_amplitudes with the
layers' indices at that sample's wavelength, layered_sphere), put through the direct inverse DFT
of test_run_impulse; and the coated sphere whose coating has the core's index against the plain
sphere."""
import numpy as np
import pytest

import arcolux
from test_run_impulse import C_UM_PER_FS, _inverse, _pulse

ANGLES = (160, 180, 1)


def _map_against(result, pulse, radius, s1_of):
    """The perpendicular rows against the direct transform of the pulse's spectrum times k S1,
    S1 of each sample's wavelength from s1_of(wavelengths, k) (shape band x angles), in a vacuum;
    the pulse's centre at the light's crossing time of the particle's diameter."""
    first, _, wavelengths, re, im = arcolux.impulse_band(pulse)
    r = result.impulse
    assert r.band[0] == first
    dt = 0.6 / C_UM_PER_FS / 4
    shift = int(np.rint(256 / 2 - 2 * radius / C_UM_PER_FS / dt))
    k = 2 * np.pi / (wavelengths * 1e-6)
    spectrum = ((re + 1j * im) * k)[:, None] * s1_of(wavelengths, 2 * np.pi / wavelengths)
    expected = _inverse(spectrum.T, first, 256, shift)
    assert expected.max() > 0
    assert np.allclose(r.perpendicular, expected, rtol=0, atol=2e-6 * expected.max())


def test_a_coated_sphere_takes_its_layers_at_every_sample():
    pulse = _pulse()
    wavelengths = arcolux.impulse_band(pulse)[2]
    core = 1.7 - 0.2 * wavelengths + 0.01j
    coating = np.full(len(wavelengths), 1.4 + 0j)
    request = arcolux.request("Impulse response", method="Coated sphere", angles=ANGLES, impulse=pulse,
                              layers=([0.4, 0.8], np.array([core, coating])))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.impulse.angles

    def s1(lam, k):
        return np.array([arcolux.coated_amplitudes(core[b], coating[b], k[b] * 0.4, k[b] * 0.8, theta).s1
                         for b in range(len(lam))])
    _map_against(result, pulse, 0.8, s1)


def test_an_inhomogeneous_sphere_takes_its_layers_at_every_sample():
    pulse = _pulse()
    m = [1.6, 1.5, 1.45, 1.3]
    request = arcolux.request("Impulse response", method="Inhomogeneous sphere", angles=ANGLES, impulse=pulse,
                              layers=([0.25, 0.5, 0.75, 1.0], m))
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.impulse.angles

    def s1(lam, _):
        return np.array([arcolux.layered_sphere(m, 1.0, w, theta).s1 for w in lam])
    _map_against(result, pulse, 1.0, s1)


def test_a_coating_of_the_cores_index_is_the_plain_sphere():
    pulse = _pulse()
    coated = arcolux.run(arcolux.request("Impulse response", method="Coated sphere", angles=ANGLES, impulse=pulse,
                                         layers=([0.5, 1.0], [1.33 + 0.001j, 1.33 + 0.001j])))
    plain = arcolux.run(arcolux.request("Impulse response", radius=1.0, m_sphere=1.33 + 0.001j, angles=ANGLES,
                                        impulse=pulse))
    assert coated.outcome == plain.outcome == "complete"
    largest = plain.impulse.perpendicular.max()
    assert np.allclose(coated.impulse.perpendicular, plain.impulse.perpendicular, rtol=0, atol=1e-5 * largest)
    assert np.allclose(coated.impulse.parallel, plain.impulse.parallel, rtol=0, atol=1e-5 * largest)
