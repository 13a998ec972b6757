"""A result file of a homogeneous sphere's map against wavelength whose index is a user's table
(written by an independent writer, tools/make_result_fixtures.py) whose cubic goes below 0 at the
fourth column: the map comes back refused there with the columns before it, each the Mie series'
amplitudes of its drop at the table's index there, computed by the module's own series.

The table (0.5, 1.5), (0.75, 0.125), (1, 0.125), (1.25, 1.5) is symmetric about 0.875 um: with
t = (lambda - 0.875) / 0.125 its cubic is 0.171875 t^2 - 0.046875, -0.046875 at 0.875 um and
1.5, 0.640625 and 0.125 at 0.5, 0.625 and 0.75 um, each exact in binary."""
import numpy as np

import arcolux

DIPS = dict(material="Dips", wavelength=[0.5, 0.75, 1.0, 1.25], index=[1.5, 0.125, 0.125, 1.5])


def _columns(count):
    return [dict(rows=[([s, s + 1, s + 2], [s * 0.5, s * 0.25, s * 0.125]) for _ in range(4)], values=[s, s, s])
            for s in range(1, count + 1)]


def test_a_map_whose_index_is_refused_at_a_column_comes_back_with_the_columns_before_it(golden, tmp_path):
    settings = golden.base(sphere_material="Dips", user_sphere=DIPS, sphere_index=["User1"],
                           graph=(25, 1), graph_text="Map: angle v. wavelength", size="2", range=(261, 264),
                           map=dict(boxes=["500", "1000", "4", "0", "1"], columns=_columns(5)))
    path = tmp_path / "dips.mie"
    path.write_bytes(golden.write_result(settings).bytes())
    request = arcolux.request_of_result_file(path)
    result = arcolux.run(request)
    assert result.outcome == "refused"
    assert result.setting == "f9min"
    assert result.reason == (
        "The refractive index of the sphere is negative at the wavelength 0.875 um:\rthe cubic through the four "
        "points of the user-defined table gives n = -0.046875 there.\rChange the table of the dialog \"User "
        "defined\" (the menu Advanced > Refractive index > Sphere), or the map's range of wavelengths (its first "
        "and last value).")
    m = result.map
    assert list(m.parameter) == [500.0, 625.0, 750.0]
    for c, (wavelength, n) in enumerate([(0.5, 1.5), (0.625, 0.640625), (0.75, 0.125)]):
        x = arcolux.size_parameter(request.radius, wavelength)
        a = arcolux.amplitudes(n, x, m.angles)
        assert np.allclose(m.s1[c], a.s1, rtol=1e-9, atol=0), c
        assert np.allclose(m.s2[c], a.s2, rtol=1e-9, atol=0), c
