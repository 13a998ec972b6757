"""arcolux.run's warnings of a Gaussian beam: the beam dialog's half-width and spreading-length
warnings the window shows before its sums (and the batch runner says), each given with
warnings.warn as an arcolux.BeamWarning and kept on the result, the run computed all the same.
The texts are written out here as the window's dialog words them, the numbers worked by hand:
the wavelength in the medium L = wavelength / n_medium, s = L / (2 pi w0), the recommended
half-widths 5 L / pi and 7.5 L / pi, and sqrt(L a / pi) against the Rayleigh range pi w0^2 / L."""
import warnings

import numpy as np
import pytest

import arcolux

MICRO = "\u00b5"


def half_width(low, high):
    return "Recommended values of beam half-width w0 >%s -%s %sm" % (low, high, MICRO)


def spreading(w0, centre_too=False):
    return "Set w0 >%s %sm%s to increase the spreading length of the Gaussian beam" % (
        w0, MICRO, " and/or set z0 = 0" if centre_too else "")


def angle_graph(beam, radius=10.0, n_medium=1.0, **more):
    return arcolux.request(wavelength=0.6328, radius=radius, m_sphere=1.33, n_medium=n_medium,
                           angles=(20, 170, 1), beam=beam, **more)


CASES = [
    # w0 = 1000 um: s = 1e-4, a Rayleigh range of some 5e6 um.
    ("a wide beam", lambda: angle_graph(arcolux.Beam(w0=1000.0)), ()),
    # w0 = 0.5: s = 0.2014 > 0.1, 5 L / pi = 1.0071, 7.5 L / pi = 1.5107; the Rayleigh range
    # 1.241 um < a = 10, sqrt(L a / pi) = 1.4193.
    ("a narrow beam", lambda: angle_graph(arcolux.Beam(w0=0.5)), (half_width(" 1.01", " 1.51"), spreading(" 1.42"))),
    # w0 = 3: s = 0.0336; the Rayleigh range 44.68 um reaches past the sphere about the focus, but
    # not with the focus 50 um along the beam (50 - 44.68 > -10).
    ("the focus off the sphere", lambda: angle_graph(arcolux.Beam(w0=3.0, z0=50.0)), (spreading(" 1.42", True),)),
    ("the focus on the sphere", lambda: angle_graph(arcolux.Beam(w0=3.0)), ()),
    # In water L = 0.47579: s = 0.1514, 5 L / pi = 0.7572 (no 0 before the point), 7.5 L / pi =
    # 1.1359; the Rayleigh range 1.651 < 10, sqrt(L a / pi) = 1.2307.
    ("a narrow beam in water",
     lambda: angle_graph(arcolux.Beam(w0=0.5), n_medium=1.33), (half_width(" .76", " 1.14"), spreading(" 1.23"))),
    # The Debye series' orders take the beam dialog's steps too.
    ("the Debye series' orders",
     lambda: arcolux.request(method="Debye", ray_orders=[2], wavelength=0.6328, radius=10.0, m_sphere=1.33,
                             angles=(130, 150, 1), beam=arcolux.Beam(w0=0.5)),
     (half_width(" 1.01", " 1.51"), spreading(" 1.42"))),
    # A size distribution: the dialog's steps judge the request's drop, as the runner's do.
    ("a size distribution",
     lambda: angle_graph(arcolux.Beam(w0=0.5), distribution=([9.0, 10.0, 11.0], [1.0, 2.0, 1.0])),
     (half_width(" 1.01", " 1.51"), spreading(" 1.42"))),
    # An angle map takes the steps at every column's drop, before any column is summed: w0 = 1.5
    # (s = 0.0672, a Rayleigh range of 11.17 um) warns of the drop of 20 um alone, sqrt(L 20 / pi)
    # = 2.0072.
    ("an angle map",
     lambda: arcolux.request("Map: angle v. radius", wavelength=0.6328, m_sphere=1.33, angles=(20, 170, 5),
                             map=arcolux.MapRange(min=1, max=20, steps=1), beam=arcolux.Beam(w0=1.5)),
     ("column 2: " + spreading(" 2.01"),)),
    # A scan takes them at every point's drop: against radius (w0 = 2: a Rayleigh range of 19.86 um)
    # the drops of 20, 25 and 30 um outgrow it, sqrt(L a / pi) = 2.007, 2.244, 2.458, each point named
    # as the points' warnings differ.
    ("a scan against radius",
     lambda: arcolux.request("Intensity v. radius", wavelength=0.6328, m_sphere=1.33,
                             scan=arcolux.ScanRange(min=10, max=30, step=5, angle=140), beam=arcolux.Beam(w0=2.0)),
     ("point 3: " + spreading(" 2.01"), "point 4: " + spreading(" 2.24"), "point 5: " + spreading(" 2.46"))),
    # Every point warns alike (w0 = 0.5: the half-width's at every drop, each drop within the
    # Rayleigh range of 1.241 um): said once, as the first point's.
    ("a scan whose points warn alike",
     lambda: arcolux.request("Intensity v. radius", wavelength=0.6328, m_sphere=1.33,
                             scan=arcolux.ScanRange(min=0.5, max=1, step=0.25, angle=140), beam=arcolux.Beam(w0=0.5)),
     (half_width(" 1.01", " 1.51"),)),
]


@pytest.mark.parametrize("make, texts", [c[1:] for c in CASES], ids=[c[0] for c in CASES])
def test_the_beam_dialog_s_warnings_are_given_and_the_run_computed(make, texts):
    request = make()
    with warnings.catch_warnings(record=True) as given:
        warnings.simplefilter("always")
        result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert result.warnings == texts
    assert [(w.category, str(w.message)) for w in given] == [(arcolux.BeamWarning, t) for t in texts]
    # Computed all the same: the curves, or the map's columns.
    computed = [c.y for c in result.curves] or [result.map.perpendicular]
    assert all(len(y) and np.isfinite(y).all() for y in computed)


def test_a_beam_warning_is_a_user_warning_that_points_at_the_caller():
    with pytest.warns(arcolux.BeamWarning) as given:
        arcolux.run(angle_graph(arcolux.Beam(w0=0.5)))
    assert issubclass(arcolux.BeamWarning, UserWarning)
    assert all(w.filename == __file__ for w in given)


def test_young_mod_under_the_beam_s_profile_takes_none_of_the_dialog_s_steps():
    request = arcolux.request(method="Young mod", ray_orders=[1, 2], wavelength=0.6328, radius=10.0, m_sphere=1.33,
                              angles=(10, 170, 1), beam=arcolux.Beam(w0=0.5))
    request.illumination = "top-hat beam"
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert result.warnings == ()


def test_a_refused_run_reaches_no_sums_and_gives_no_warnings():
    # White light in a narrow beam: built by request, refused by run in the window's words before
    # the beam dialog's steps.
    request = arcolux.request(wavelength=[0.45, 0.55, 0.65], spectrum=[1.0, 1.0, 1.0],
                              colours=[[0, 0, 1], [0, 1, 0], [1, 0, 0]], radius=10, m_sphere=1.33,
                              angles=(130, 150, 0.5), beam=arcolux.Beam(w0=0.5))
    assert request.illumination == "Gaussian beam"
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "illumination")
    assert result.reason == ("White light and the Lee diagrams are computed in a plane wave alone: turn the "
                             "illumination back to a plane wave, or choose one wavelength (\"1\") for a graph "
                             "against scattering angle in the Gaussian beam")
    assert result.warnings == ()
