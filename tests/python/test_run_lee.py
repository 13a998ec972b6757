"""arcolux.run of Lee diagrams: each column against the module's white-light run of its drop alone
and against the module's own single-drop calls (`intensities`) weighted and coloured here by hand;
the request's steps; its errors as a table."""
import numpy as np
import pytest

import arcolux

WAVELENGTHS = [0.45, 0.55, 0.65]
SHARES = np.array([0.9, 1.0, 0.7])
COLOURS = np.array([[0.0, 0.1, 1.0], [0.3, 1.0, 0.0], [1.0, 0.4, 0.0]])
LIGHT = dict(wavelength=WAVELENGTHS, spectrum=SHARES, colours=COLOURS)
ANGLES = (135, 145, 0.25)


def _lee(graph="Lee diagram: radius", **kw):
    args = dict(LIGHT, steps=(2.0, 8.0, 4), m_sphere=1.33 + 0.001j, angles=ANGLES, over_k_squared=False)
    args.update(kw)
    return arcolux.lee_request(graph, **args)


@pytest.mark.parametrize("graph", ["Lee diagram: radius", "Lee diagram: refractive index"])
def test_each_column_is_its_drop_s_white_light(graph):
    against_index = graph.endswith("index")
    kw = dict(steps=(1.31, 1.35, 4), radius=3.0) if against_index else {}
    request = _lee(graph, **kw)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    lee = result.lee
    assert lee.lee_diagram == ("refractive index" if against_index else "radius")
    assert lee.perpendicular.shape == (5, len(lee.angles), 3)
    assert np.allclose(lee.angles, np.arange(135, 145.001, 0.25))
    for c, value in enumerate(lee.values):
        m = complex(value, 0.001) if against_index else 1.33 + 0.001j
        radius = 3.0 if against_index else value
        white = arcolux.run(arcolux.request(radius=radius, m_sphere=m, angles=ANGLES, **LIGHT)).white_light
        # The module's white light of the column's drop, in the diagram's single precision (against
        # index the diagram divides each part of the index by the medium's on its own: the last
        # bits of the double sums may differ).
        assert np.allclose(lee.perpendicular[c], white.colour_perpendicular.astype(np.float32), rtol=1e-6, atol=0)
        if not against_index:
            assert np.array_equal(lee.perpendicular[c], white.colour_perpendicular.astype(np.float32))
            assert np.array_equal(lee.parallel[c], white.colour_parallel.astype(np.float32))
        # The drop's intensities at each wavelength, weighted and coloured by hand.
        each = np.array([s * arcolux.intensities(arcolux.relative_index(m, 1.0),
                                                 arcolux.size_parameter(radius, v, 1.0), lee.angles).parallel
                         for v, s in zip(WAVELENGTHS, SHARES)])
        assert np.allclose(lee.parallel[c], (COLOURS.T @ each).T, rtol=2e-6, atol=0)


@pytest.mark.parametrize("graph", ["Lee diagram: radius", "Lee diagram: refractive index"])
@pytest.mark.parametrize("orders", [[2], [0, 1, 3]])
def test_by_the_debye_series_each_column_is_its_drop_s_orders(graph, orders):
    against_index = graph.endswith("index")
    kw = dict(steps=(1.31, 1.35, 4), radius=3.0) if against_index else {}
    request = _lee(graph, **kw)
    request.method = "Debye"
    request.ray_orders = orders
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    lee = result.lee
    for c, value in enumerate(lee.values):
        m = complex(value, 0.001) if against_index else 1.33 + 0.001j
        radius = 3.0 if against_index else value
        # The drop's orders at each wavelength, weighted and coloured by hand.
        perp, para = [], []
        for v, s in zip(WAVELENGTHS, SHARES):
            a = arcolux.debye_amplitudes(arcolux.relative_index(m, 1.0), arcolux.size_parameter(radius, v, 1.0),
                                         lee.angles, orders)
            perp.append(s * np.abs(a.s1) ** 2)
            para.append(s * np.abs(a.s2) ** 2)
        for got, each in ((lee.perpendicular[c], np.array(perp)), (lee.parallel[c], np.array(para))):
            expected = (COLOURS.T @ each).T
            assert expected.max() > 0
            assert np.allclose(got, expected, rtol=2e-6, atol=1e-6 * expected.max()), (c, orders)


def test_the_steps_are_radii_by_equal_factors_or_indices_evenly():
    radii = arcolux.run(_lee(steps=(1.0, 16.0, 4))).lee.values
    assert np.allclose(radii, [1, 2, 4, 8, 16], rtol=1e-6)
    indices = arcolux.run(_lee("Lee diagram: refractive index", steps=(1.3, 1.4, 4), radius=2.0)).lee.values
    assert np.allclose(indices, [1.3, 1.325, 1.35, 1.375, 1.4], rtol=1e-6)
    assert arcolux.LeeSteps(1.3, 1.4, 4).min == np.float32(1.3)


@pytest.mark.parametrize("kw, message", [
    (dict(graph="Intensity v. scattering angle"), "is no Lee diagram"),
    (dict(steps=(2.0, 8.0)), r"steps: \(first, last, count\)"),
    (dict(steps=(0.0, 8.0, 4)), "steps: first > 0"),
    (dict(steps=(2.0, 8.0, 2.5)), "a whole count"),
    (dict(radius=3.0), "radius: the steps give the radius"),
    (dict(graph="Lee diagram: refractive index", steps=(1.3, 1.4, 2)), "radius: the drop's radius"),
    (dict(wavelength=[0.5], spectrum=[1.0], colours=[[1, 1, 1]]), "two wavelengths or more"),
    (dict(wavelength=0.5, spectrum=None, colours=[[1, 1, 1]]), "colours: serves white light alone"),
    (dict(wavelength=-0.5, spectrum=None, colours=None), "wavelength"),
    (dict(m_sphere=1.33 - 0.01j), "m_sphere = .* negative imaginary part"),
])
def test_wrong_arguments_say_what_and_where(kw, message):
    graph = kw.pop("graph", "Lee diagram: radius")
    with pytest.raises(ValueError, match=message):
        _lee(graph, **kw)


@pytest.mark.parametrize("graph", ["Lee diagram: radius", "Lee diagram: refractive index"])
def test_one_wavelength_columns_are_their_drop_s_intensities_in_its_colour(graph):
    against_index = graph.endswith("index")
    kw = dict(steps=(1.31, 1.35, 4), radius=3.0) if against_index else {}
    request = _lee(graph, wavelength=0.6, spectrum=None, colours=None, **kw)
    assert not request.white and arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    lee = result.lee
    # 600 nm in the hue table: red 1, green (645 - 600) 0.015384, blue 0.
    hue = np.array([1.0, 45 * 0.015384, 0.0])
    for c, value in enumerate(lee.values):
        m = complex(value, 0.001) if against_index else 1.33 + 0.001j
        radius = 3.0 if against_index else value
        drop = arcolux.intensities(arcolux.relative_index(m, 1.0), arcolux.size_parameter(radius, 0.6, 1.0),
                                   lee.angles)
        for cells, intensity in ((lee.perpendicular[c], drop.perpendicular), (lee.parallel[c], drop.parallel)):
            assert np.allclose(cells, np.outer(intensity, hue), rtol=2e-6, atol=0)


def _lee_file(golden, path, columns):
    """A Lee diagram's result file of the independent writer: radii 5 .. 20 um in 2 steps in the
    map's rows, four wavelengths of the sun, angles 130 .. 131.5 degrees."""
    rows = [dict(rows=[(list(p), list(q)) for p, q in zip(perp, para)], values=[0, 0, 0]) for perp, para in columns]
    path.write_bytes(golden.write_result(golden.base(
        graph=(20, 1), graph_text="Lee diagram: radius", count="4", size="5", range=(261, 264),
        map=dict(steps=2.0, max=20.0, columns=rows))).bytes())
    return path


def test_a_lee_diagram_s_file_runs_to_its_columns(golden, tmp_path):
    blank = [(np.zeros((4, 3)), np.zeros((4, 3)))] * 3
    light = arcolux.request_of_result_file(_lee_file(golden, tmp_path / "blank.mie", blank))
    # The diagram's columns by hand: each radius's intensities at the file's wavelengths, weighted
    # by its light and coloured, as the program stores them (single precision).
    weights, colours = np.array(light.spectrum_weights), np.array(light.colour_weights)
    angles = np.array([130, 130.5, 131, 131.5])

    def column(radius, part):
        each = np.array([w * getattr(arcolux.intensities(arcolux.relative_index(m, n),
                                                         arcolux.size_parameter(radius, v, n), angles), part)
                         for v, w, m, n in zip(light.wavelengths, weights, light.index, light.medium)])
        return (colours.T @ each).T.astype(np.float32)

    columns = [(column(a, "perpendicular"), column(a, "parallel")) for a in (5.0, 10.0, 20.0)]
    request = arcolux.request_of_result_file(_lee_file(golden, tmp_path / "lee.mie", columns))
    # The last radius and the step count come from the file's map rows.
    assert request.lee == arcolux.LeeSteps(5, 20, 2) and request.radius == 5
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    lee = result.lee
    assert np.allclose(lee.values, [5, 10, 20], rtol=1e-6) and np.array_equal(lee.angles, angles)
    for c, (perp, para) in enumerate(columns):
        assert np.allclose(lee.perpendicular[c], perp, rtol=2e-6, atol=0)
        assert np.allclose(lee.parallel[c], para, rtol=2e-6, atol=0)


@pytest.mark.parametrize("graph", ["Lee diagram: radius", "Lee diagram: refractive index"])
def test_by_young_mod_each_column_is_its_drop_s_ray_sums(graph):
    against_index = graph.endswith("index")
    kw = dict(steps=(1.31, 1.35, 4), radius=30.0) if against_index else dict(steps=(20.0, 60.0, 4))
    request = _lee(graph, m_sphere=1.333, angles=(130, 145, 0.25), **kw)
    request.method = "Young mod"
    request.rays.orders = [2]
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason

    def ray_sums(m, x, theta):
        a = arcolux.ray_optics_amplitudes(m, x, theta, [2], method="young_mod")
        return a.s1, a.s2

    _expect_columns_by_hand(result.lee, against_index, 30.0, ray_sums)


def _expect_columns_by_hand(lee, against_index, drop_radius, amplitudes):
    """Each column of a diagram of a clear drop of index 1.333 (against index of `drop_radius`)
    against `amplitudes(m, x, angles)` (S1, S2) of the column's drop at each wavelength, weighted
    and coloured by hand."""
    for c, value in enumerate(lee.values):
        m = value if against_index else 1.333
        radius = drop_radius if against_index else value
        perp, para = [], []
        for v, s in zip(WAVELENGTHS, SHARES):
            s1, s2 = amplitudes(m, arcolux.size_parameter(radius, v, 1.0), lee.angles)
            perp.append(s * np.abs(s1) ** 2)
            para.append(s * np.abs(s2) ** 2)
        for got, each in ((lee.perpendicular[c], np.array(perp)), (lee.parallel[c], np.array(para))):
            expected = (COLOURS.T @ each).T
            assert expected.max() > 0
            assert np.allclose(got, expected, rtol=2e-6, atol=1e-6 * expected.max()), c


# By the Debye series compared with the Mie series or geometrical optics (Young's modified ray sums),
# or its orders less their rays: each column is its drop's difference at each wavelength, the
# module's kernel calls of it (`amplitudes`, `debye_amplitudes`, `ray_optics_amplitudes`).
@pytest.mark.parametrize("graph", ["Lee diagram: radius", "Lee diagram: refractive index"])
@pytest.mark.parametrize("difference", ["mie", "geometrical optics", "less rays"])
def test_by_a_difference_of_the_debye_series_each_column_is_its_drop_s(graph, difference):
    against_index = graph.endswith("index")
    kw = dict(steps=(1.31, 1.35, 2), radius=20.0) if against_index else dict(steps=(10.0, 30.0, 2))
    request = _lee(graph, m_sphere=1.333, angles=(130, 145, 0.25), **kw)
    request.method = "Debye"
    request.ray_orders = [2]
    if difference == "less rays":
        request.subtract_geometrical_optics = True
    else:
        request.debye_comparison = difference
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason

    def differences(m, x, theta):
        summed = arcolux.debye_amplitudes(m, x, theta, [2])
        rays = arcolux.ray_optics_amplitudes(m, x, theta, [2], method="young_mod")
        if difference == "less rays":
            return summed.s1 - rays.s1, summed.s2 - rays.s2
        reference = arcolux.amplitudes(m, x, theta) if difference == "mie" else rays
        return reference.s1 - summed.s1, reference.s2 - summed.s2

    _expect_columns_by_hand(result.lee, against_index, 20.0, differences)


@pytest.mark.parametrize("graph", ["Lee diagram: radius", "Lee diagram: refractive index"])
def test_a_spectrum_of_one_row_is_the_light_of_its_wavelength_alone(graph):
    # Only a script can ask for it: the window's "1" is the wavelength box's light. The row's share of
    # the power and its colour weights have nothing to mix with; the diagram is the one wavelength's.
    against_index = graph.endswith("index")
    kw = dict(steps=(1.31, 1.35, 4), radius=3.0) if against_index else {}
    alone = _lee(graph, wavelength=0.6, spectrum=None, colours=None, **kw)
    row = _lee(graph, wavelength=0.6, spectrum=None, colours=None, **kw)
    row.spectrum_weights = np.array([0.3])
    row.colour_weights = np.array([[0.2, 0.9, 0.05]])
    row.components = False
    assert row.white and arcolux.covers(row)
    own, one_row = arcolux.run(alone), arcolux.run(row)
    assert own.outcome == one_row.outcome == "complete", one_row.reason
    assert np.array_equal(one_row.lee.perpendicular, own.lee.perpendicular)
    assert np.array_equal(one_row.lee.parallel, own.lee.parallel)
    assert own.lee.perpendicular.max() > 0
