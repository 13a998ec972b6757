"""arcolux.run of the impulse response in a Gaussian beam: the map in time against the module's own
beam sums (`gaussian_beam_amplitudes`, another road to the same series) of the drop at each of
the band's frequency samples, put through a direct inverse DFT written here (a sum over the band,
no FFT); by the Debye series' orders against each sample's drop as an angle map's column in the
same beam; under the central beam against the map columns with its rays; the beam's convergence
maps refused."""
import numpy as np
import pytest

import arcolux
from test_run_impulse import _inverse, _pulse

RADIUS, N_SPHERE, N_MEDIUM = 1.5, 1.33 + 0.001j, 1.2
BEAM = dict(w0=4.0, x0=0.5, y0=-1.0, z0=0.0)


def _run(method="Mie", **options):
    pulse = _pulse()
    request = arcolux.request("Impulse response", method=method, radius=RADIUS, m_sphere=N_SPHERE,
                              n_medium=N_MEDIUM, angles=(100, 140, 1), impulse=pulse, beam=arcolux.Beam(**BEAM),
                              **options)
    assert request.illumination == "Gaussian beam" and arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return pulse, result


def _expect_the_transform(result, pulse, s1, s2):
    """Each row against the direct transform of the pulse's spectrum times k S1 (k S2) by sample."""
    first, last, wavelengths, re, im = arcolux.impulse_band(pulse)
    r = result.impulse
    assert r.band == (first, last)
    k = 2 * np.pi * N_MEDIUM / (wavelengths * 1e-6)
    p = (re + 1j * im) * k
    dt = r.sample_interval_fs
    shift = int(np.rint(256 / 2 - 2 * RADIUS * N_MEDIUM / 0.3 / dt))
    for got, s in ((r.perpendicular, s1), (r.parallel, s2)):
        expected = _inverse((p[:, None] * s).T, first, 256, shift)
        assert np.max(expected) > 0
        assert np.allclose(got, expected, rtol=0, atol=3e-6 * np.max(expected))


def test_each_row_is_the_transform_of_the_module_s_beam_sums_at_the_samples():
    pulse, result = _run()
    _, _, wavelengths, _, _ = arcolux.impulse_band(pulse)
    theta = result.impulse.angles
    assert theta[0] == 100 and theta[-1] == 140
    m = N_SPHERE / N_MEDIUM
    s1, s2 = [], []
    for lam in wavelengths:
        x = arcolux.size_parameter(RADIUS, lam, N_MEDIUM)
        s = arcolux.gaussian_beam_amplitudes(m, x, theta, wavelength=lam / N_MEDIUM, **BEAM)
        s1.append(s.s1)
        s2.append(s.s2)
    _expect_the_transform(result, pulse, np.array(s1), np.array(s2))


def test_the_debye_orders_are_the_transform_of_each_sample_s_map_column_in_the_beam():
    pulse, result = _run("Debye", ray_orders=[0, 2])
    _, _, wavelengths, _, _ = arcolux.impulse_band(pulse)
    s1, s2 = [], []
    for lam in wavelengths:
        # The drop alone at the sample's wavelength as the first column of an angle map in the
        # same beam (on the grid from 0 degrees, as the samples are summed).
        column = arcolux.run(arcolux.request("Map: angle v. radius", method="Debye", wavelength=lam,
                                             m_sphere=N_SPHERE, n_medium=N_MEDIUM, ray_orders=[0, 2],
                                             angles=(100, 140, 1), map=arcolux.MapRange(min=RADIUS, max=2 * RADIUS,
                                                                                        steps=1),
                                             beam=arcolux.Beam(**BEAM)))
        assert column.outcome == "complete", column.reason
        s1.append(column.map.s1[0])
        s2.append(column.map.s2[0])
    _expect_the_transform(result, pulse, np.array(s1), np.array(s2))


@pytest.mark.parametrize("angles", [(0, 40, 1), (120, 160, 1)])
def test_under_the_central_beam_each_sample_is_its_map_column_with_the_rays(angles):
    # Each sample's drop as the first column of an angle map in the same beam under the central
    # beam (its rays added on the map's grid from 0 degrees, where its beam's sums are), from 0
    # degrees and about the rainbow; the rays change the response.
    beam = arcolux.Beam(**BEAM)
    beam.central = True
    pulse = _pulse()
    request = arcolux.request("Impulse response", method="Debye", radius=RADIUS, m_sphere=N_SPHERE.real,
                              n_medium=N_MEDIUM, angles=angles, impulse=pulse, ray_orders=[0, 2], beam=beam)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    plain = arcolux.run(arcolux.request("Impulse response", method="Debye", radius=RADIUS, m_sphere=N_SPHERE.real,
                                        n_medium=N_MEDIUM, angles=angles, impulse=pulse, ray_orders=[0, 2],
                                        beam=arcolux.Beam(**BEAM)))
    assert plain.outcome == "complete", plain.reason
    assert not np.allclose(plain.impulse.perpendicular, result.impulse.perpendicular), "no rays added"
    _, _, wavelengths, _, _ = arcolux.impulse_band(pulse)
    s1, s2 = [], []
    for lam in wavelengths:
        column = arcolux.run(arcolux.request("Map: angle v. radius", method="Debye", wavelength=lam,
                                             m_sphere=N_SPHERE.real, n_medium=N_MEDIUM, ray_orders=[0, 2],
                                             angles=angles, map=arcolux.MapRange(min=RADIUS, max=2 * RADIUS, steps=1),
                                             beam=beam))
        assert column.outcome == "complete", column.reason
        s1.append(column.map.s1[0])
        s2.append(column.map.s2[0])
    _expect_the_transform(result, pulse, np.array(s1), np.array(s2))


@pytest.mark.parametrize("method", ["Mie", "Debye"])
@pytest.mark.parametrize("maps", ["L v M", "Angle v M"])
def test_the_beam_s_convergence_maps_are_refused(method, maps):
    beam = arcolux.Beam(**BEAM)
    beam.map = maps
    request = arcolux.request("Impulse response", method=method, radius=RADIUS, m_sphere=N_SPHERE,
                              n_medium=N_MEDIUM, angles=(100, 140, 1), impulse=_pulse(), beam=beam)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "refused"
    assert result.setting == "map"
    assert 'untick "L v M" and "Angle v M"' in result.reason
