"""arcolux.run's warnings of the index models: what the window's message boxes say as a request's
indices are looked up (here a typed sphere index whose imaginary part is below 0 in a vacuum, so
that the relative index's is below 0 at every wavelength), each given with warnings.warn as an
arcolux.IndexWarning and kept on the result, the run computed all the same. Result files of an
independent writer (tools/make_result_fixtures.py) hold the settings; the counts follow from them:
one at the wavelength box's wavelength, and on the map against wavelength one more at each column,
under white light and on a Lee diagram in white light one more at each wavelength of the light."""
import warnings

import numpy as np
import pytest

import arcolux

NEGATIVE = "Imaginary part of refractive index must not be negative"


def _map_columns():
    return [dict(rows=[([s, s + 1, s + 2], [s * 0.5, s * 0.25, s * 0.125]) for _ in range(4)], values=[s, s, s])
            for s in (1.0, 2.0, 3.0, 4.0)]


def _white_rows():
    return [[(1.0 + i + 0.25 * j, -(1.0 + i) * 1e-3 - j) for j in range(3)] for i in range(4)]


# A Lee diagram over radius: 3 steps from 10 to 100 um, its columns as the fixtures write them.
_LEE = dict(graph=(20, 1), graph_text="Lee diagram: radius", size_word="Radius", size="10", range=(261, 264),
            map=dict(steps=2.0, max=100.0, columns=[dict(rows=[([1, 2, 3], [4, 5, 6])] * 4, values=[3, 6, 4.5])] * 3))


def _settings(golden, imag, **changes):
    return golden.base(sphere_material="Sphere of fixed RI", sphere_index=["Fixed1", "1.333", imag], imag=imag,
                       **changes)


CASES = [
    # The angle graph at the box's wavelength alone.
    ("an angle graph", "-0.01", {}, 1),
    ("an angle graph of an absorbing drop", "0.01", {}, 0),
    # The map from 400 to 700 nm in 3 steps: the box's wavelength, then the 4 columns'.
    ("the map against wavelength", "-0.01",
     dict(graph=(25, 1), graph_text="Map: angle v. wavelength", size="2", range=(261, 264),
          map=dict(boxes=["400", "700", "3", "0", "1"], columns=_map_columns())), 5),
    ("the map of an absorbing drop", "0.01",
     dict(graph=(25, 1), graph_text="Map: angle v. wavelength", size="2", range=(261, 264),
          map=dict(boxes=["400", "700", "3", "0", "1"], columns=_map_columns())), 0),
    # White light of 3 wavelengths (as the several-wavelength fixtures write it): the box's, then
    # each wavelength's.
    ("white light", "-0.01", dict(count="3", rows=_white_rows(), log=False, ymin=0.0), 4),
    ("white light of an absorbing drop", "0.01", dict(count="3", rows=_white_rows(), log=False, ymin=0.0), 0),
    # A Lee diagram in white light of 3 wavelengths and in the light of the box alone.
    ("a Lee diagram", "-0.01", dict(count="3", **_LEE), 4),
    ("a Lee diagram of one wavelength", "-0.01", dict(_LEE), 1),
    ("a Lee diagram of an absorbing drop", "0.01", dict(count="3", **_LEE), 0),
]


@pytest.mark.parametrize("imag, changes, count", [c[1:] for c in CASES], ids=[c[0] for c in CASES])
def test_the_index_models_warnings_are_given_and_the_run_computed(golden, tmp_path, imag, changes, count):
    path = tmp_path / "warned.mie"
    path.write_bytes(golden.write_result(_settings(golden, imag, **changes)).bytes())
    request = arcolux.request_of_result_file(path)
    with warnings.catch_warnings(record=True) as given:
        warnings.simplefilter("always")
        result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert result.warnings == (NEGATIVE,) * count
    assert [(w.category, str(w.message)) for w in given] == [(arcolux.IndexWarning, NEGATIVE)] * count
    # Computed all the same, with the index as found.
    computed = ([c.y for c in result.curves] or [result.map.perpendicular] if result.lee is None
                else [result.lee.perpendicular])
    assert all(len(y) and np.isfinite(y).all() for y in computed)
    assert all(m == complex(1.333, float(imag)) for m in request.index)


def test_an_index_warning_is_a_user_warning_that_points_at_the_caller(golden, tmp_path):
    path = tmp_path / "warned.mie"
    path.write_bytes(golden.write_result(_settings(golden, "-0.01")).bytes())
    request = arcolux.request_of_result_file(path)
    with pytest.warns(arcolux.IndexWarning) as given:
        arcolux.run(request)
    assert issubclass(arcolux.IndexWarning, UserWarning)
    assert not issubclass(arcolux.IndexWarning, arcolux.BeamWarning)
    assert all(w.filename == __file__ for w in given)


def test_the_index_warnings_come_before_the_beam_s(golden, tmp_path):
    path = tmp_path / "warned.mie"
    path.write_bytes(golden.write_result(_settings(golden, "-0.01")).bytes())
    request = arcolux.request_of_result_file(path)
    # A narrow beam (w0 = 0.5 um at 0.65 um: s = 0.207 above 0.1) of the same drop.
    request.illumination = "Gaussian beam"
    request.beam = arcolux.Beam(w0=0.5)
    with warnings.catch_warnings(record=True) as given:
        warnings.simplefilter("always")
        result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    categories = [w.category for w in given]
    assert categories[0] == arcolux.IndexWarning and categories.count(arcolux.IndexWarning) == 1
    assert categories[1:] and all(c == arcolux.BeamWarning for c in categories[1:])
    assert result.warnings[0] == NEGATIVE
