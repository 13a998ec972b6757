"""arcolux.run of a size distribution under a Gaussian beam, against another path of the module:
the beam sums' own call (`gaussian_beam_amplitudes`) for each drop, weighted here by hand."""
import numpy as np
import pytest

import arcolux

WAVELENGTH, M_SPHERE = 0.55, 1.33 + 0.001j
BEAM = dict(w0=4.0, x0=1.5, y0=-3.0, z0=2.0, tilt=35.0, lock=True)


def _run_from_20_to_170(request):
    """The run the engine computes, and its angles, from 20 to 170 degrees."""
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    assert theta[0] == 20 and theta[-1] == 170
    return result, theta


@pytest.mark.parametrize("drops", [([3.0], [1.0]), ([2.5, 3.0, 3.5], [0.2, 3.0, 0.7])],
                         ids=["one drop", "three drops"])
def test_a_distribution_under_a_beam_is_the_weighted_mean_of_its_drops_beam_sums(drops):
    radius, weight = drops
    request = arcolux.request("Intensity v. scattering angle", wavelength=WAVELENGTH, m_sphere=M_SPHERE,
                              angles=(20, 170, 0.5), beam=arcolux.Beam(**BEAM), distribution=(radius, weight))
    result, theta = _run_from_20_to_170(request)
    perp = para = 0
    for r, w in zip(radius, weight):
        x = arcolux.size_parameter(r, WAVELENGTH, 1.0)
        s = arcolux.gaussian_beam_amplitudes(result.relative_index, x, theta, wavelength=WAVELENGTH, **BEAM)
        perp = perp + w * np.abs(s.s1) ** 2
        para = para + w * np.abs(s.s2) ** 2
    total = sum(weight)
    for curve, expected in zip(result.curves, (perp / total, para / total, (perp + para) / (2 * total))):
        assert np.allclose(curve.y, expected, rtol=1e-10, atol=0), curve.legend


@pytest.mark.parametrize("light", ["top-hat beam", "Gaussian beam"])
def test_young_mod_s_diffraction_term_under_a_wide_beam_is_the_plane_wave_s_over_the_drops(light):
    # A beam far wider than the drops, on the axis, lights every ray alike: each drop's ray sums with
    # the diffraction term are the plane wave's, the term at the rays' own angles from 20 degrees
    # (the plane wave's grid begins at 0; the angles compared by value). The distribution's mean is
    # the weighted mean of each drop's plane-wave run, weighted here by hand.
    radius, weight = [18.0, 20.0, 23.0], [0.5, 1.0, 0.25]
    rays = arcolux.RayOptions()
    rays.orders = [1, 2]
    rays.diffraction = True

    def young(**kwargs):
        request = arcolux.request(method="Young mod", wavelength=0.65, m_sphere=1.333, angles=(20, 170, 0.5),
                                  rays=rays, **kwargs)
        return request

    request = young(distribution=(radius, weight))
    # (The Gaussian profile weighs a ray at a drop's edge by exp(-(a / w0)^2), 1 less about 4e-12.)
    request.beam = arcolux.Beam(w0=1.0e7)
    request.illumination = light
    result, theta = _run_from_20_to_170(request)
    perp = para = 0
    for r, w in zip(radius, weight):
        drop = arcolux.run(young(radius=r))
        assert drop.outcome == "complete", drop.reason
        at = np.searchsorted(drop.curves[0].x, theta)
        assert np.array_equal(drop.curves[0].x[at], theta)
        perp = perp + w * drop.curves[0].y[at]
        para = para + w * drop.curves[1].y[at]
    total = sum(weight)
    for curve, expected in zip(result.curves, (perp / total, para / total)):
        assert np.allclose(curve.y, expected, rtol=1e-9, atol=1e-12 * expected.max()), curve.legend


@pytest.mark.parametrize("light", ["top-hat beam", "Gaussian beam"])
def test_young_mod_under_the_sun_s_disc_over_drops_is_the_weighted_mean_of_each_drop_s_run(light):
    # With the sun's disc as the light source the run is computed, not left to the window; its curves
    # are the means of the drops' own runs under the same beam and sun, weighted here by hand (the
    # disc smooths the curves drawn from them, the same sum at every drop).
    radius, weight = [18.0, 20.0, 23.0], [0.5, 1.0, 0.25]

    def young(**kwargs):
        request = arcolux.request(method="Young mod", wavelength=0.65, m_sphere=1.333, angles=(20, 170, 0.5),
                                  ray_orders=[1, 2], sun_disc=True, **kwargs)
        request.beam = arcolux.Beam(w0=12.0, y0=5.0)
        request.illumination = light
        return request

    result, theta = _run_from_20_to_170(young(distribution=(radius, weight)))
    assert result.request.sun_disc
    perp = para = 0
    for r, w in zip(radius, weight):
        drop = arcolux.run(young(radius=r))
        assert drop.outcome == "complete", drop.reason
        assert np.array_equal(drop.curves[0].x, theta)
        perp = perp + w * drop.curves[0].y
        para = para + w * drop.curves[1].y
    total = sum(weight)
    assert max(perp) > 0
    for curve, expected in zip(result.curves, (perp / total, para / total, (perp + para) / (2 * total))):
        assert np.allclose(curve.y, expected, rtol=1e-12, atol=0), curve.legend
