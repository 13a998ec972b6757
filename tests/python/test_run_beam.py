"""arcolux.run under a Gaussian beam: a very wide beam against the module's plane-wave intensities,
a narrow off-axis beam against the module's own beam call (another road to the same sums), and
the beam's arguments."""
import math

import numpy as np
import pytest

import arcolux


def test_a_very_wide_beam_gives_the_plane_wave_intensities():
    # A hundred thousand wavelengths wide, centred on the sphere and focused on it: each partial
    # wave's beam factor exp(-s^2 (n + 1/2)^2), s = 1 / (k w0), differs from 1 by less than 1e-8.
    beam = arcolux.Beam(w0=65000.0)
    request = arcolux.request(wavelength=0.65, radius=2, m_sphere=1.5 + 0.01j, angles=(0, 180, 0.25), beam=beam)
    assert request.illumination == "Gaussian beam"
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    assert theta[0] == 0 and theta[-1] == 180 and len(theta) == 721
    i = arcolux.intensities(result.relative_index, result.size_parameter, theta)
    # (Within 10 s radians of 0 degrees the incident beam's own far field is added.)
    beyond = theta > 0.1
    assert np.allclose(result.curves[0].y[beyond], i.perpendicular[beyond], rtol=1e-6, atol=0)
    assert np.allclose(result.curves[1].y[beyond], i.parallel[beyond], rtol=1e-6, atol=0)
    assert result.efficiencies == {}
    assert result.beam["lmax"] >= result.size_parameter


@pytest.mark.parametrize("lock, tilt", [(False, 90.0), (True, 35.0)])
def test_an_off_axis_beam_gives_the_amplitudes_of_the_module_s_beam_call(lock, tilt):
    beam = arcolux.Beam(w0=4.0, x0=1.5, y0=-3.0, z0=2.0, tilt=tilt, lock=lock)
    request = arcolux.request("Intensity v. scattering angle", wavelength=0.55, radius=3, m_sphere=1.33 + 0.001j,
                              angles=(20, 170, 0.5), beam=beam)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    assert theta[0] == 20 and theta[-1] == 170
    # In a vacuum the wavelength in the medium is the vacuum wavelength.
    s = arcolux.gaussian_beam_amplitudes(result.relative_index, result.size_parameter, theta, wavelength=0.55,
                                         w0=4.0, x0=1.5, y0=-3.0, z0=2.0, tilt=tilt, lock=lock)
    assert np.allclose(result.curves[0].y, np.abs(s.s1) ** 2, rtol=1e-10, atol=0)
    assert np.allclose(result.curves[1].y, np.abs(s.s2) ** 2, rtol=1e-10, atol=0)
    assert result.beam["s"] == pytest.approx(0.55 / (2 * math.pi * 4.0), rel=1e-15)


def test_the_beam_is_kept_as_given():
    beam = arcolux.Beam(w0=3.0, x0=1.0, y0=-2.0, z0=0.5, tilt=0.0, lock=True)
    beam.skip_s1 = True
    beam.min_value = 1e-15
    beam.limits = (20, 5, 70, 1000)
    request = arcolux.request(wavelength=0.65, radius=1, m_sphere=1.33, beam=beam)
    assert request.beam == beam
    assert request.beam.limits == (20, 5, 70, 1000)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert (result.beam["lmax"], result.beam["mmax"]) == (20, 5)
    request.illumination = "plane wave"
    assert arcolux.run(request).beam is None


@pytest.mark.parametrize("make, message", [
    (lambda: arcolux.Beam(w0=0.0), "w0"),
    (lambda: arcolux.Beam(w0=float("nan")), "w0"),
    (lambda: arcolux.Beam(w0=2.0, x0=float("inf")), "x0"),
    (lambda: setattr(arcolux.Beam(w0=2.0), "limits", (10, 11, 70, 1000)), "limits"),
    (lambda: setattr(arcolux.RunRequest(), "illumination", "laser"), "illumination"),
    (lambda: arcolux.request(wavelength=0.65, radius=1, m_sphere=1.33, beam=3.0), "beam"),
    (lambda: arcolux.request("Qext/Qsca/Qabs v. radius", m_sphere=1.33, wavelength=0.65,
                             scan=arcolux.ScanRange(min=1, max=2, step=0.1), beam=arcolux.Beam(w0=5.0)), "beam"),
])
def test_a_wrong_beam_argument_raises_a_value_error_that_names_it(make, message):
    with pytest.raises(ValueError, match=message):
        make()


def test_the_surface_waves_under_a_beam_s_central_beam_are_refused_as_the_window_refuses_them():
    # The Gaussian beam takes no sums of the surface waves, under its central beam too: the window's
    # New plot refuses them, and so does the engine, in the same words.
    beam = arcolux.Beam(w0=10.0)
    beam.central = True
    request = arcolux.request(method="Surface wave", wavelength=0.65, radius=5, m_sphere=1.33, ray_orders=[2],
                              beam=beam)
    request.rays.conjugate = True
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "illumination")
    assert result.reason == "Gaussian beam calculations are available only for Mie, Debye and Young mod calculation " \
                            "methods"


@pytest.mark.parametrize("orders", [[0], [1], [2], [0, 1, 2, 3]])
def test_the_debye_series_in_a_very_wide_beam_gives_the_plane_wave_debye_terms(orders):
    beam = arcolux.Beam(w0=65000.0)
    request = arcolux.request(method="Debye", wavelength=0.65, radius=2, m_sphere=1.33, angles=(0, 180, 0.25),
                              ray_orders=orders, beam=beam)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    s = arcolux.debye_amplitudes(result.relative_index, result.size_parameter, theta, orders)
    perp = np.abs(s.s1) ** 2
    assert np.allclose(result.curves[0].y, perp, rtol=1e-6, atol=1e-12 * perp.max())
    assert np.allclose(result.curves[1].y, np.abs(s.s2) ** 2, rtol=1e-6, atol=1e-12 * perp.max())
    assert result.efficiencies == {}


def test_a_beam_in_a_medium_travels_at_the_medium_s_wavelength():
    # The sphere of index 1.6 in a medium of 1.2 at 0.55 um is the sphere of index 1.6/1.2 in
    # vacuum at 0.55/1.2 um: the module's beam call takes the wavelength in the medium.
    beam = arcolux.Beam(w0=2.0, x0=0.8, y0=-0.5, z0=0.3, tilt=35.0)
    request = arcolux.request(wavelength=0.55, radius=1.5, m_sphere=1.6 + 0.001j, n_medium=1.2,
                              angles=(20, 170, 0.5), beam=beam)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    s = arcolux.gaussian_beam_amplitudes(result.relative_index, result.size_parameter, theta, wavelength=0.55 / 1.2,
                                         w0=2.0, x0=0.8, y0=-0.5, z0=0.3, tilt=35.0)
    assert np.allclose(result.curves[0].y, np.abs(s.s1) ** 2, rtol=1e-9, atol=0)
    assert np.allclose(result.curves[1].y, np.abs(s.s2) ** 2, rtol=1e-9, atol=0)
    assert result.beam["s"] == pytest.approx(0.55 / (2 * math.pi * 1.2 * 2.0), rel=1e-14)


def test_a_top_hat_wider_than_the_sphere_gives_the_module_s_ray_sums():
    # (The transmitted orders: the reflected ray's correction above 60 degrees is the plane wave's.)
    request = arcolux.request(method="Young mod", wavelength=0.65, radius=20, m_sphere=1.333, angles=(10, 170, 0.5),
                              ray_orders=[1, 2], beam=arcolux.Beam(w0=100.0))
    request.illumination = "top-hat beam"
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    assert theta[0] == 10 and theta[-1] == 170
    s = arcolux.ray_optics_amplitudes(result.relative_index, result.size_parameter, theta, [1, 2])
    perp = np.abs(s.s1) ** 2
    assert np.allclose(result.curves[0].y, perp, rtol=1e-9, atol=1e-12 * perp.max())
    assert np.allclose(result.curves[1].y, np.abs(s.s2) ** 2, rtol=1e-9, atol=1e-12 * perp.max())
    # A narrow hat lets through the rays of its band alone.
    request.beam = arcolux.Beam(w0=4.0, y0=-6.0)
    narrow = arcolux.run(request)
    assert narrow.outcome == "complete", narrow.reason
    assert not np.allclose(narrow.curves[0].y, perp, rtol=1e-3, atol=0)


@pytest.mark.parametrize("lee, given", [(False, "afterwards"), (False, "to request"), (True, "afterwards")])
def test_white_light_in_a_beam_is_refused_in_the_window_s_words(lee, given):
    # The beam's sums stand on a grid from the least angle shown, white light's rows and colours on
    # the plane wave's: the window drew no light there, and refuses the run now, as run does.
    # (arcolux.request builds white light in a beam as asked; the fields may be set after it too.)
    beam = arcolux.Beam(w0=1000.0)
    if lee:
        request = arcolux.lee_request(steps=(2.0, 8.0, 4), m_sphere=1.33, angles=(135, 145, 0.5), wavelength=0.6)
    else:
        request = arcolux.request(wavelength=[0.45, 0.55, 0.65], spectrum=[1.0, 1.0, 1.0],
                                  colours=[[0, 0, 1], [0, 1, 0], [1, 0, 0]], radius=10, m_sphere=1.33,
                                  angles=(130, 150, 0.5), **({"beam": beam} if given == "to request" else {}))
    if given == "afterwards":
        request.illumination, request.beam = "Gaussian beam", beam
    assert (request.illumination, request.beam.w0) == ("Gaussian beam", 1000.0)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "illumination")
    assert result.reason == ("White light and the Lee diagrams are computed in a plane wave alone: turn the "
                             "illumination back to a plane wave, or choose one wavelength (\"1\") for a graph "
                             "against scattering angle in the Gaussian beam")


# ---- Young mod's rays with the sun's disc as the light source, and the Debye series' orders less
# their rays, under a Gaussian beam.

def _young_mod(beam, sun_disc):
    return arcolux.request(method="Young mod", wavelength=0.55, radius=50, m_sphere=1.333, angles=(130, 150, 0.05),
                           ray_orders=[2], sun_disc=sun_disc, **({"beam": beam} if beam else {}))


def test_young_mod_under_the_sun_s_disc_in_a_beam_is_run():
    request = _young_mod(arcolux.Beam(w0=20.0, y0=-10.0), True)
    assert request.illumination == "Gaussian beam" and request.sun_disc
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    # The disc smooths the curves the window draws: the run's curves are the point source's.
    point = arcolux.run(_young_mod(arcolux.Beam(w0=20.0, y0=-10.0), False))
    for got, expected in zip(result.curves, point.curves):
        assert np.array_equal(got.y, expected.y)
    # A beam 40000 drops wide, on the axis, lights each ray as the plane wave does: its profile
    # exp(-(b / w0)^2) at an impact parameter b below the radius departs from 1 by less than 1e-9,
    # an intensity near a minimum of the rays' interference by some 1e-8 of itself.
    wide = arcolux.run(_young_mod(arcolux.Beam(w0=2e6), True))
    plane = arcolux.run(_young_mod(None, True))
    assert wide.outcome == plane.outcome == "complete"
    for got, expected in zip(wide.curves[:3], plane.curves[:3]):
        assert np.allclose(got.x, expected.x, rtol=0, atol=1e-9)
        assert np.allclose(got.y, expected.y, rtol=2e-8, atol=0)
    assert max(plane.curves[0].y) > 1


def _orders(beam, less, comparison="none"):
    request = arcolux.request(method="Debye", wavelength=0.55, radius=20, m_sphere=1.333, angles=(125, 160, 0.1),
                              ray_orders=[2], **({"beam": beam} if beam else {}))
    request.subtract_geometrical_optics = less
    request.debye_comparison = comparison
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


def test_the_orders_less_their_rays_in_a_beam_are_the_beam_s_sums_less_the_rays():
    beam = arcolux.Beam(w0=15.0, y0=4.0)
    less, alone = _orders(beam, True), _orders(beam, False)
    theta = less.curves[0].x
    # The primary bow's rays leave past its rainbow angle (about 137.6 degrees): below it nothing is
    # taken away; past it the waves beyond the rays are far weaker than the orders' whole sums.
    dark = theta < 136
    for k in range(3):
        assert np.array_equal(less.curves[k].y[dark], alone.curves[k].y[dark])
    lit = theta > 139
    assert np.median(less.curves[2].y[lit] / alone.curves[2].y[lit]) < 0.2
    # A beam 10^4 drops wide is a plane wave to the drop: the orders less their rays there are the
    # plane wave's rays less the orders (the comparison with geometrical optics) with the sign turned.
    wide = _orders(arcolux.Beam(w0=200000.0), True)
    compared = _orders(None, False, "geometrical optics")
    for k in range(3):
        assert np.allclose(wide.curves[k].y, compared.curves[k].y, rtol=2e-6, atol=1e-9)
