"""arcolux.run on the maps over two parameters: each cell's sphere laid out as the rows and columns
say (closed forms of the steps), and each cell's two values against the module's own calls for that
sphere alone (efficiencies, amplitudes), which share no code with the map's layout; the request's
checks name what is wrong."""
import math

import numpy as np
import pytest

import arcolux

N_MEDIUM = 1.33


def cell_map(graph, columns, rows, n_medium=N_MEDIUM):
    result = arcolux.run(arcolux.request(graph, map=columns, cells=rows, n_medium=n_medium))
    assert result.outcome == "complete", result.reason
    return result.cell_map


@pytest.mark.parametrize("graph,columns,rows", [
    ("Map: Q v. RI & size x", arcolux.MapRange(min=1.3, max=1.6, steps=3, fixed=0.02), arcolux.CellRange(1, 30, 12)),
    ("Map: Q1 v. RI and size x", arcolux.MapRange(min=1.4, max=2.0, steps=2, fixed=0.001), arcolux.CellRange(0.5, 8, 6)),
    ("Map: Q v. Imag RI & size x", arcolux.MapRange(min=0.0, max=0.5, steps=5, fixed=1.5), arcolux.CellRange(2, 40, 9)),
    ("Map: Q v. Real RI & Imag RI", arcolux.MapRange(min=1.2, max=1.8, steps=3, fixed=7.5),
     arcolux.CellRange(0.001, 1, 7)),
])
def test_the_efficiency_maps_cells_are_their_spheres_efficiencies(graph, columns, rows):
    c = cell_map(graph, columns, rows)
    mapped = arcolux.request(graph, map=columns, cells=rows).cell_mapped
    assert c.parameter == pytest.approx(np.linspace(columns.min, columns.max, columns.steps + 1), rel=1e-15)
    cells = math.floor(rows.steps) + 1
    assert c.values.shape == (columns.steps + 1, cells, 2)
    # The rows fall from max by equal factors.
    falling = rows.max / (rows.max / rows.min) ** (np.arange(cells) / rows.steps)
    m = c.relative_index * N_MEDIUM
    if mapped[1] == "size parameter":
        assert c.size_parameter == pytest.approx(np.broadcast_to(falling, c.size_parameter.shape), rel=1e-13)
        held = m.imag if mapped[2] == "imaginary index" else m.real
        stepped = m.real if mapped[0] == "sphere index" else m.imag
        assert stepped == pytest.approx(np.broadcast_to(c.parameter[:, None], stepped.shape), rel=1e-15, abs=1e-300)
    else:
        assert m.imag == pytest.approx(np.broadcast_to(falling, m.imag.shape), rel=1e-6)  # the factor in 32 bits
        held = c.size_parameter
        assert m.real == pytest.approx(np.broadcast_to(c.parameter[:, None], m.real.shape), rel=1e-15)
    assert held == pytest.approx(np.full(held.shape, columns.fixed), rel=1e-15)
    e = arcolux.efficiencies(c.relative_index, c.size_parameter)
    if c.value_names == ("qext", "qsca"):
        expected = (e.qext, e.qsca)
    else:
        assert c.value_names == ("qext/x", "(1-g) qsca")
        expected = (e.qext / c.size_parameter, (1 - e.g) * e.qsca)
    for k in range(2):
        assert c.values[..., k] == pytest.approx(expected[k], rel=1e-10, abs=1e-14)
    assert c.efficiencies[..., 0] == pytest.approx(e.qext, rel=1e-10)
    assert c.efficiencies[..., 4] == pytest.approx(e.g, rel=1e-9, abs=1e-13)
    assert c.angle is None


def test_the_map_at_one_angle_holds_each_spheres_intensities_there():
    columns = arcolux.MapRange(min=1.33, max=1.5, steps=4, fixed=0.0)
    rows = arcolux.CellRange(min=2, max=20, steps=9, angle=140)
    c = cell_map("Map: RI v. size x", columns, rows, n_medium=1.0)
    assert c.angle == pytest.approx(140)
    assert c.value_names == ("perpendicular", "parallel")
    # The sizes rise from min in equal steps on a linear scale.
    assert c.size_parameter[0] == pytest.approx(np.linspace(2, 20, 10), rel=1e-14)
    for i, m in enumerate(c.relative_index[:, 0]):
        a = arcolux.amplitudes(m, c.size_parameter[i], [140.0])
        assert c.values[i, :, 0] == pytest.approx(np.abs(a.s1[:, 0]) ** 2, rel=1e-9)
        assert c.values[i, :, 1] == pytest.approx(np.abs(a.s2[:, 0]) ** 2, rel=1e-9)
        assert c.s1[i] == pytest.approx(a.s1[:, 0], rel=1e-9)


def test_the_debye_series_map_at_one_angle_holds_each_spheres_orders_there():
    # The first rainbow's order alone at 138 degrees: each cell's intensities those of the module's
    # amplitudes of that order for its sphere alone.
    columns = arcolux.MapRange(min=1.32, max=1.34, steps=2, fixed=0.0)
    rows = arcolux.CellRange(min=10, max=40, steps=6, angle=138)
    result = arcolux.run(arcolux.request("Map: RI v. size x", method="Debye", ray_orders=[2], map=columns, cells=rows,
                                         n_medium=1.0))
    assert result.outcome == "complete", result.reason
    c = result.cell_map
    a = arcolux.debye_amplitudes(c.relative_index, c.size_parameter, [138.0], 2)
    assert c.values[..., 0] == pytest.approx(np.abs(a.s1[..., 0]) ** 2, rel=1e-9)
    assert c.values[..., 1] == pytest.approx(np.abs(a.s2[..., 0]) ** 2, rel=1e-9)


def test_every_order_of_the_debye_series_is_the_mie_series_map_of_efficiencies():
    # Absorbing spheres, whose orders past 120 carry nothing: each cell the module's Mie efficiencies.
    columns = arcolux.MapRange(min=1.3, max=1.6, steps=3, fixed=0.05)
    rows = arcolux.CellRange(min=10, max=30, steps=5)
    result = arcolux.run(arcolux.request("Map: Q v. RI & size x", method="Debye", ray_orders=list(range(121)),
                                         map=columns, cells=rows))
    assert result.outcome == "complete", result.reason
    c = result.cell_map
    e = arcolux.efficiencies(c.relative_index, c.size_parameter)
    assert c.values[..., 0] == pytest.approx(e.qext, rel=2e-6)
    assert c.values[..., 1] == pytest.approx(e.qsca, rel=2e-6)


def test_cell_mapped_says_what_the_map_steps_and_nothing_for_other_graphs():
    r = arcolux.RunRequest()
    r.graph = "Map: Q v. Real RI & Imag RI"
    assert r.cell_mapped == ("sphere index", "imaginary index", "size parameter")
    r.graph = "Map: angle v. radius"
    assert r.cell_mapped is None


COLUMNS = arcolux.MapRange(min=1.3, max=1.5, steps=2, fixed=0.01)
ROWS = arcolux.CellRange(min=1, max=10, steps=5)


@pytest.mark.parametrize("kwargs,words", [
    ({"graph": "Map: Q v. RI & size x", "map": COLUMNS}, "cells: the graph"),
    ({"graph": "Map: Q v. RI & size x", "cells": ROWS}, "map: the graph"),
    ({"graph": "Map: Q v. RI & size x", "map": COLUMNS, "cells": ROWS, "radius": 5}, "give no radius"),
    ({"graph": "Map: Q v. RI & size x", "map": COLUMNS, "cells": ROWS, "m_sphere": 1.5}, "give no radius"),
    ({"graph": "Map: Q v. RI & size x", "map": COLUMNS, "cells": arcolux.CellRange(10, 1, 5)}, "0 < min < max"),
    ({"graph": "Map: Q v. RI & size x", "map": COLUMNS, "cells": arcolux.CellRange(1, 10, 0)}, "steps > 0"),
    ({"graph": "Map: Q v. RI & size x", "map": arcolux.MapRange(min=0, max=1.5, steps=2), "cells": ROWS},
     "0 < min <= max"),
    ({"graph": "Map: Q v. Imag RI & size x", "map": arcolux.MapRange(min=0, max=1, steps=2, fixed=0), "cells": ROWS},
     "map.fixed = 0"),
    ({"graph": "Map: RI v. size x", "map": COLUMNS, "cells": arcolux.CellRange(1, 10, 5, angle=181)}, "cells.angle"),
    ({"graph": "Map: Q v. RI & size x", "map": COLUMNS, "cells": arcolux.CellRange(1, math.nan, 5)}, "not a finite"),
    ({"graph": "Intensity v. scattering angle", "cells": ROWS, "radius": 5, "m_sphere": 1.33}, "is none"),
    ({"graph": "Map: Q v. RI & size x", "map": COLUMNS, "cells": ROWS, "distribution": ([1.0], [1.0])}, "a map"),
])
def test_a_wrong_request_raises_a_value_error_that_names_it(kwargs, words):
    with pytest.raises(ValueError) as e:
        arcolux.request(**kwargs)
    assert words in str(e.value)


def test_a_cell_past_the_term_limit_refuses_the_map_naming_the_rows_range():
    columns = arcolux.MapRange(min=1.3, max=1.5, steps=2, fixed=0.0)
    big = arcolux.run(arcolux.request("Map: Q v. RI & size x", map=columns, cells=arcolux.CellRange(1, 3e5, 3)))
    assert big.outcome == "refused"
    assert big.setting == "xmax"
    assert big.cell_map is None


BEAM = dict(w0=6.0, x0=0.5, y0=-2.0, z0=0.5)


def _beam(limits=None):
    beam = arcolux.Beam(**BEAM)
    beam.limits = limits
    return beam


def _beam_cell_map(method, columns, rows, limits=None, **options):
    request = arcolux.request("Map: RI v. size x", method=method, wavelength=0.65, map=columns, cells=rows,
                              n_medium=1.0, beam=_beam(limits), **options)
    assert request.illumination == "Gaussian beam" and arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result.cell_map


def test_the_debye_orders_map_in_a_beam_holds_each_cell_s_drop_in_the_beam():
    # Each cell against the run of its drop alone on an angle graph in the same beam by the same
    # orders (its radius from its size parameter), read at the map's angle on the grid from 0 degrees.
    c = _beam_cell_map("Debye", arcolux.MapRange(min=1.3, max=1.4, steps=2, fixed=0.001),
                       arcolux.CellRange(min=4, max=10, steps=3, angle=140), ray_orders=[1, 2])
    assert c.angle == pytest.approx(140)
    for i in range(c.values.shape[0]):
        for j in range(c.values.shape[1]):
            x, m = c.size_parameter[i, j], c.relative_index[i, j]
            drop = arcolux.run(arcolux.request(method="Debye", wavelength=0.65, m_sphere=m, ray_orders=[1, 2],
                                               radius=x * 0.65 / (2 * math.pi), angles=(0, 180, 10),
                                               beam=arcolux.Beam(**BEAM)))
            assert drop.outcome == "complete", drop.reason
            at = int(np.searchsorted(drop.curves[0].x, 140.0))
            assert drop.curves[0].x[at] == pytest.approx(140)
            assert c.values[i, j, 0] == pytest.approx(drop.curves[0].y[at], rel=1e-9), (i, j)
            assert c.values[i, j, 1] == pytest.approx(drop.curves[1].y[at], rel=1e-9), (i, j)


def test_every_debye_order_summed_in_a_beam_is_the_mie_series_map():
    # Drops of x = 15 .. 30 absorbing enough (k = 0.1) that the orders 0 .. 80 are the whole series,
    # the series' limits typed so that both sum the same terms of the beam: within 5e-6, the plane
    # wave's own agreement of the two series at these drops being about 1e-6.
    columns = arcolux.MapRange(min=1.3, max=1.5, steps=2, fixed=0.1)
    rows = arcolux.CellRange(min=15, max=30, steps=3, angle=137.5)
    mie = _beam_cell_map("Mie", columns, rows, limits=(60, 12, 70, 1000))
    debye = _beam_cell_map("Debye", columns, rows, limits=(60, 12, 70, 1000), ray_orders=list(range(81)))
    assert debye.values == pytest.approx(mie.values, rel=5e-6)


@pytest.mark.parametrize("method,kind", [("Mie", "Angle v M"), ("Mie", "L v M"), ("Debye", "Angle v M"),
                                         ("Debye", "L v M")])
def test_the_beam_s_convergence_maps_of_a_map_are_its_last_cell_s_drop_s(method, kind):
    # The map keeps the records of its last cell: those of that drop alone on an angle graph in the
    # same beam with the same map ticked (its radius from its size parameter), at the map's angle,
    # the row of 140 degrees on its grid of 10 for "Angle v M" (and the last cell there its drop's).
    options = {"ray_orders": [1, 2]} if method == "Debye" else {}

    def beam():
        b = arcolux.Beam(**BEAM)
        b.map = kind
        b.map_angle = 140.0
        return b

    request = arcolux.request("Map: RI v. size x", method=method, wavelength=0.65, n_medium=1.0, beam=beam(),
                              map=arcolux.MapRange(min=1.3, max=1.4, steps=2, fixed=0.001),
                              cells=arcolux.CellRange(min=4, max=10, steps=3, angle=140), **options)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    c, maps = result.cell_map, result.beam["maps"]
    x, m = c.size_parameter[-1, -1], c.relative_index[-1, -1]
    drop = arcolux.run(arcolux.request(method=method, wavelength=0.65, m_sphere=m, radius=x * 0.65 / (2 * math.pi),
                                       angles=(0, 180, 10), beam=beam(), **options))
    assert drop.outcome == "complete", drop.reason
    alone = drop.beam["maps"]
    assert maps.shape[2] == alone.shape[2] == result.beam["mmax"] + 1
    scale = np.abs(alone).max()
    assert scale > 0
    if kind == "L v M":
        assert maps.shape == alone.shape
        assert np.all(np.abs(maps - alone) <= 1e-9 * scale)
    else:
        assert maps.shape[1] == (3 if method == "Mie" else 2)
        assert np.all(np.abs(maps[:, 0, :] - alone[:, 14, :]) <= 1e-9 * scale)
        assert not maps[:, 1:, :].any()
        at = int(np.searchsorted(drop.curves[0].x, 140.0))
        assert c.values[-1, -1, 0] == pytest.approx(drop.curves[0].y[at], rel=1e-9)


@pytest.mark.parametrize("comparison", ["mie", "geometrical optics", "less the rays"])
def test_a_compared_map_at_one_angle_is_the_reference_less_the_orders_of_each_sphere(comparison):
    # The first rainbow's order at 150 degrees compared with the Mie series or with Young's modified
    # ray sums of the same order, or less its rays (within the two ray kernels' rounding): each cell
    # from the module's own calls for its sphere alone.
    columns = arcolux.MapRange(min=1.33, max=1.36, steps=3, fixed=0.0)
    rows = arcolux.CellRange(min=30, max=90, steps=3, angle=150)
    request = arcolux.request("Map: RI v. size x", method="Debye", ray_orders=[2], map=columns, cells=rows,
                              n_medium=1.0)
    if comparison == "less the rays":
        request.subtract_geometrical_optics = True
    else:
        request.debye_comparison = comparison
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    c = result.cell_map
    orders = arcolux.debye_amplitudes(c.relative_index, c.size_parameter, [150.0], [2])
    if comparison == "mie":
        reference = arcolux.amplitudes(c.relative_index, c.size_parameter, [150.0])
    else:
        reference = arcolux.ray_optics_amplitudes(c.relative_index, c.size_parameter, [150.0], [2],
                                                  method="young_mod")
    sign = -1 if comparison == "less the rays" else 1
    want = sign * (reference.s1[..., 0] - orders.s1[..., 0])
    scale = np.abs(reference.s1[..., 0]) + np.abs(orders.s1[..., 0])
    tolerance = 1e-5 if comparison == "less the rays" else 1e-9
    assert np.all(np.abs(c.s1 - want) <= tolerance * scale)
    assert c.values[..., 0] == pytest.approx(np.abs(c.s1) ** 2, rel=1e-12)


def _simpson_over_the_sphere(theta_deg, f):
    """Simpson's rule of f(theta) sin(theta) over 0 .. 180 degrees on an even grid of an odd count."""
    t = np.radians(theta_deg)
    h = t[1] - t[0]
    w = np.ones_like(t)
    w[1:-1:2] = 4
    w[2:-1:2] = 2
    return h / 3 * np.sum(w * f * np.sin(t), axis=-1)


def test_the_orders_less_their_rays_on_a_map_of_efficiencies_hold_the_orders_efficiencies():
    # The rays form no efficiencies to take away: each cell's Qext is the optical theorem's of the
    # module's orders 0 .. 2 of its sphere alone, its Qsca their light summed over the sphere.
    columns = arcolux.MapRange(min=1.33, max=1.5, steps=2, fixed=0.01)
    rows = arcolux.CellRange(min=2, max=8, steps=3)
    request = arcolux.request("Map: Q v. RI & size x", method="Debye", ray_orders=[0, 1, 2], map=columns,
                              cells=rows, n_medium=1.0)
    request.subtract_geometrical_optics = True
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    c = result.cell_map
    theta = np.linspace(0.0, 180.0, 3601)
    a = arcolux.debye_amplitudes(c.relative_index, c.size_parameter, theta, [0, 1, 2])
    x = c.size_parameter
    qext = 4 / x ** 2 * a.s1[..., 0].real
    qsca = _simpson_over_the_sphere(theta, np.abs(a.s1) ** 2 + np.abs(a.s2) ** 2) / x ** 2
    assert c.values[..., 0] == pytest.approx(qext, rel=1e-9)
    assert c.values[..., 1] == pytest.approx(qsca, rel=1e-7)


@pytest.mark.parametrize("graph", ["Map: Q v. RI & size x", "Map: Q1 v. RI and size x", "Map: Q v. Imag RI & size x",
                                   "Map: Q v. Real RI & Imag RI"])
@pytest.mark.parametrize("comparison", ["mie", "geometrical optics"])
def test_a_map_of_efficiencies_refuses_the_comparison_in_the_words_of_the_graphs_of_efficiencies(graph, comparison):
    # A cell of efficiencies has no amplitude to take the orders from.
    request = arcolux.request(graph, method="Debye", ray_orders=[2], map=arcolux.MapRange(min=1.3, max=1.5, steps=2, fixed=0.01),
                              cells=arcolux.CellRange(0.01, 8, 3))
    request.debye_comparison = comparison
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "refused"
    assert result.reason == ("The Debye series is compared with the Mie series or with geometrical optics on the "
                             "intensity and the scattered power: untick \"Mie - Debye\" and \"GO-Debye\" for this graph")
    assert result.setting == ("mieDebye" if comparison == "mie" else "goDebye")


def test_rayleigh_s_map_of_efficiencies_and_at_one_angle_are_its_closed_forms():
    # Q = 8/3 x^4 |K|^2, |S1|^2 = x^6 |K|^2 and |S2|^2 = |S1|^2 cos^2(angle), K = (m^2 - 1) / (m^2 + 2).
    columns = arcolux.MapRange(min=1.2, max=1.8, steps=3, fixed=0.0)
    q = arcolux.run(arcolux.request("Map: Q v. RI & size x", method="Rayleigh", map=columns,
                                    cells=arcolux.CellRange(0.01, 0.5, 4), n_medium=1.0))
    assert q.outcome == "complete", q.reason
    c = q.cell_map
    m2 = c.relative_index ** 2
    k2 = np.abs((m2 - 1) / (m2 + 2)) ** 2
    assert c.values[..., 0] == pytest.approx(8 / 3 * c.size_parameter ** 4 * k2, rel=1e-12)
    assert c.values[..., 1] == pytest.approx(8 / 3 * c.size_parameter ** 4 * k2, rel=1e-12)
    a = arcolux.run(arcolux.request("Map: RI v. size x", method="Rayleigh", map=columns,
                                    cells=arcolux.CellRange(0.01, 0.5, 4, angle=60), n_medium=1.0))
    assert a.outcome == "complete", a.reason
    c = a.cell_map
    m2 = c.relative_index ** 2
    s1 = c.size_parameter ** 6 * np.abs((m2 - 1) / (m2 + 2)) ** 2
    assert c.values[..., 0] == pytest.approx(s1, rel=1e-12)
    assert c.values[..., 1] == pytest.approx(s1 * 0.25, rel=1e-12)


@pytest.mark.parametrize("graph,method,words", [
    ("Map: Q v. RI & size x", "Airy", "Airy calculations give no efficiencies for this sphere"),
    ("Map: Q1 v. RI and size x", "Descartes", "Descartes calculations give no asymmetry parameter g"),
])
def test_a_ray_method_s_map_of_efficiencies_it_does_not_form_is_refused(graph, method, words):
    request = arcolux.request(graph, method=method, ray_orders=[2],
                              map=arcolux.MapRange(min=1.3, max=1.5, steps=2, fixed=0.0),
                              cells=arcolux.CellRange(20, 80, 3))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "refused"
    assert result.reason == words + ": select Mie or Debye for this graph"
    assert result.setting == "method"
