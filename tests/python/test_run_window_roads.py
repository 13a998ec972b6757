"""arcolux.run of what the window computes on roads of its own, which the engine does not take (a
ValueError naming the graph and saying so), and of what the window refuses (a refused result in
the window's words, written out here by hand)."""
import numpy as np
import pytest

import arcolux

WAVELENGTHS, SHARES = [0.45, 0.55, 0.65], np.array([0.9, 1.0, 0.7])
COLOURS = np.array([[0.0, 0.1, 1.0], [0.3, 1.0, 0.0], [1.0, 0.4, 0.0]])
WHITE = dict(wavelength=WAVELENGTHS, spectrum=SHARES, colours=COLOURS)


def _later(request, **fields):
    for name, value in fields.items():
        setattr(request, name, value)
    return request


# Each case: the request of a road the window computes alone, and the words the ValueError holds
# beyond the graph's name.
# (White light of the Heiligenschein runs now: tests/python/test_run_heiligenschein.py.)
# (Young mod's rays under the sun's disc in a Gaussian beam runs now: tests/python/test_run_beam.py.)
# (The Debye series' orders less their rays in a plane wave on the angle graphs, against an x
# quantity, on the convergence graph and over a size distribution run now:
# tests/python/test_run_debye_less_rays.py.)
# (The Debye series' orders compared with another method on a map over two parameters at one angle
# run now, and on a map of efficiencies they are refused in the words of the graphs of
# efficiencies: tests/python/test_run_cell_maps.py.)
# (The ray and approximation methods on the maps over two parameters run now:
# tests/python/test_run_cell_maps.py.)
# (The Debye series' orders compared in a Gaussian beam with the beam's convergence maps run now,
# but "GO-Debye" with "L v M": tests/python/test_run_beam_debye_comparison.py.)


def _orders_less_rays_under_l_v_m():
    # Geometrical optics lays its rays along the graph's axis, "L v M" sums one angle on the grid
    # from 0 degrees: a difference of the two would mix two angles.
    beam = arcolux.Beam(w0=5.0, y0=-4.0)
    beam.map = "L v M"
    beam.map_angle = 140.0
    request = arcolux.request(method="Debye", wavelength=0.65, radius=8, m_sphere=1.333, n_medium=1.0,
                              angles=(125, 165, 0.1), ray_orders=[1, 2], beam=beam)
    request.debye_comparison = "geometrical optics"
    return request


WINDOW_ROADS = [
    ("GO-Debye in a Gaussian beam with L v M", _orders_less_rays_under_l_v_m, "Gaussian beam"),
]


@pytest.mark.parametrize("what, make, words", WINDOW_ROADS, ids=[c[0] for c in WINDOW_ROADS])
def test_a_road_of_the_window_alone_raises_a_value_error_that_says_so(what, make, words):
    request = make()
    assert not arcolux.covers(request), what
    with pytest.raises(ValueError) as raised:
        arcolux.run(request)
    message = str(raised.value)
    assert "the graph '%s'" % request.graph in message, message
    assert words in message, message
    assert message.endswith("is computed only in the window (on New plot's own road); the engine this module runs "
                            "does not compute it"), message


def test_a_method_that_draws_no_graph_is_refused_not_sent_to_the_window():
    request = arcolux.request(method="Burgeroid", wavelength=0.65, radius=20, m_sphere=1.333)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "method")
    assert result.reason == ("Burgeroid computes only the outline of a drop, for the radius in the size box and the "
                             "shape of its dialog; no graph is drawn from it. Choose another method to draw a graph.")


@pytest.mark.parametrize("method", ["Aperture", "van de Hulst"])
@pytest.mark.parametrize("lee", [False, True])
def test_a_method_outside_the_wavelength_loop_is_refused_in_the_window_s_words(method, lee):
    if lee:
        request = _later(arcolux.lee_request(steps=(2.0, 8.0, 4), m_sphere=1.33, angles=(135, 145, 0.5), wavelength=0.6),
                         method=method)
    else:
        request = arcolux.request(method=method, radius=10, m_sphere=1.33, angles=(130, 150, 0.5), **WHITE)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "method")
    assert result.reason == method + " calculations are not available for white light or Lee diagrams."
    assert result.curves == []


# Graphs the window has no routine for with the method (its maps take a column from the method,
# its graphs against an x quantity a point of a scan): the window refuses them, so they are no road
# of the window's alone, and run answers in the window's words (the window's own New plot says the
# same: tests/engine/engine_front_white_light_method_refusal_test.cpp) instead of pointing at the window.
@pytest.mark.parametrize("method, make", [
    ("Huygens", lambda m: arcolux.request("Map: angle v. radius", method=m, wavelength=0.65, m_sphere=1.333,
                                          angles=(130, 150, 1), map=arcolux.MapRange(min=5, max=6, steps=2))),
    ("van de Hulst", lambda m: arcolux.request("Map: angle v. radius", method=m, wavelength=0.65, m_sphere=1.333,
                                               angles=(170, 180, 1), map=arcolux.MapRange(min=5, max=6, steps=2))),
    ("van de Hulst", lambda m: arcolux.request("Intensity v. radius", method=m, wavelength=0.65, m_sphere=1.333,
                                               scan=arcolux.ScanRange(min=5, max=6, step=0.5, angle=175))),
    ("Aperture", lambda m: arcolux.request("Intensity v. radius", method=m, wavelength=0.65, m_sphere=1.333,
                                           scan=arcolux.ScanRange(min=5, max=6, step=0.5, angle=140))),
])
def test_a_graph_the_window_has_no_routine_for_is_refused_not_sent_to_the_window(method, make):
    request = make(method)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "method")
    assert result.reason == method + " calculations are not available for this graph type."
    assert result.curves == []


# A size distribution on the scattered power, which no run averages over the drops (each point's
# power sums one drop's amplitudes over a range of angles): the window refuses it before a run, so
# it is no road of the window's alone, and run answers in the window's words, written out here, in
# a plane wave and in a Gaussian beam (a request of a result file holds the beam; `request` itself
# takes a beam on this graph for one sphere alone and says so).
@pytest.mark.parametrize("beam", [False, True], ids=["plane wave", "Gaussian beam"])
@pytest.mark.parametrize("graph", ["Scattered power v. radius", "Scattered power v. diameter",
                                   "Scattered power v. wavelength"])
def test_a_distribution_on_the_scattered_power_is_refused_in_the_window_s_words(graph, beam):
    def power(**sizes):
        if "wavelength" in graph:
            scan, light = arcolux.ScanRange(min=500, max=600, step=50, power=(20, 160, 1)), {}
        else:
            scan, light = arcolux.ScanRange(min=2, max=3, step=0.5, power=(20, 160, 1)), dict(wavelength=0.65)
        # (Against size the points give the drop of one size; the drops of a distribution follow
        # each point's size about the median, which is the radius then.)
        if "wavelength" in graph or sizes:
            sizes["radius"] = 3.0
        request = arcolux.request(graph, m_sphere=1.333, scan=scan, **sizes, **light)
        if beam:
            request.beam = arcolux.Beam(w0=10.0, y0=-3.0)
            request.illumination = "Gaussian beam"
        return request

    request = power(distribution=arcolux.SizeDistribution(np.array([2.8, 3.2]), np.array([1.0, 1.0])))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "distribution")
    assert result.reason == "This graph type is not available for size distributions."
    assert result.curves == []
    # The same request of one drop is computed.
    assert arcolux.run(power()).outcome == "complete"


# What the window refuses over a size distribution at one wavelength (the Heiligenschein, which forms
# no drop of it; the scattering matrix, one drop's elements): run answers in the window's words,
# written out here (the window's own New plot says the same:
# tests/engine/engine_front_distribution_test.cpp), and each of one drop is computed.
@pytest.mark.parametrize("graph, method, words, setting", [
    ("Intensity v. scattering angle", "Heiligenschein",
     "Heiligenschein calculations are not available for size distributions.", "method"),
    ("Scattering matrix", "Mie", "This graph type is available only for monodisperse calculations", "distribution"),
])
def test_what_the_window_refuses_over_a_distribution_is_refused_in_its_words(graph, method, words, setting):
    def drops(**sizes):
        return arcolux.request(graph, method=method, wavelength=0.65, m_sphere=1.333, angles=(170, 180, 0.5),
                               **sizes)

    request = drops(distribution=arcolux.SizeDistribution(np.array([4.8, 5.2]), np.array([1.0, 1.0])))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", setting)
    assert result.reason == words
    assert result.curves == []
    # The same request of one drop is computed.
    assert arcolux.run(drops(radius=5.0)).outcome == "complete"


# A Gaussian beam with a method it takes no sums of (the surface waves, the other ray methods), and
# Young mod's ray sums off the graphs against scattering angle: the window refuses them before a
# run, so they are no road of the window's alone, and run answers in the window's words, written
# out here (the window's own New plot says the same:
# tests/engine/engine_front_white_light_method_refusal_test.cpp).
BEAM_REFUSALS = [
    ("surface waves in the beam",
     lambda: arcolux.request(method="Surface wave", wavelength=0.55, radius=50, m_sphere=1.333, angles=(130, 150, 0.5),
                             beam=arcolux.Beam(w0=20.0)),
     "Gaussian beam calculations are available only for Mie, Debye and Young mod calculation methods"),
    ("Young mod's ray sums against radius in the beam",
     lambda: arcolux.request("Intensity v. radius", method="Young mod", wavelength=0.55, m_sphere=1.333,
                             scan=arcolux.ScanRange(min=50, max=60, step=5, angle=140), beam=arcolux.Beam(w0=200.0)),
     "Gaussian beam calculations by the Young mod method are available only for graphs against scattering angle"),
]


@pytest.mark.parametrize("what, make, words", BEAM_REFUSALS, ids=[c[0] for c in BEAM_REFUSALS])
def test_a_method_the_gaussian_beam_takes_no_sums_of_is_refused_in_the_window_s_words(what, make, words):
    request = make()
    assert request.illumination == "Gaussian beam", what
    assert arcolux.covers(request), what
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "illumination"), what
    assert result.reason == words, what
    assert result.curves == [], what
