"""arcolux.run of the angle maps in a Gaussian beam, each column against another path of the module:
the beam sums' own call (`gaussian_beam_amplitudes`) for the column's drop by the Mie series, and
the run of the column's drop alone on an angle graph in the same beam by the Debye series' orders."""
import numpy as np
import pytest

import arcolux

BEAM = dict(w0=6.0, x0=1.0, y0=-2.5, z0=0.5)


def _beam_map(graph, method, mapped, **options):
    request = arcolux.request(graph, method=method, wavelength=0.65, angles=(120, 170, 0.5), map=mapped,
                              beam=arcolux.Beam(**BEAM), **options)
    assert request.illumination == "Gaussian beam" and arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert result.map.s1.shape == (mapped.steps + 1, len(result.map.angles))
    return result.map


def test_each_column_against_radius_is_the_module_s_beam_call_for_its_drop():
    m = _beam_map("Map: angle v. radius", "Mie", arcolux.MapRange(min=2, max=3, steps=4), m_sphere=1.333)
    assert m.angles[0] == 120 and m.angles[-1] == 170
    for c, radius in enumerate(m.parameter):
        x = arcolux.size_parameter(radius, 0.65, 1.0)
        s = arcolux.gaussian_beam_amplitudes(1.333, x, m.angles, wavelength=0.65, **BEAM)
        assert np.allclose(m.perpendicular[c], np.abs(s.s1) ** 2, rtol=1e-9, atol=0), c
        assert np.allclose(m.parallel[c], np.abs(s.s2) ** 2, rtol=1e-9, atol=1e-12 * np.max(np.abs(s.s2) ** 2)), c


def test_each_debye_column_against_the_sphere_s_index_is_its_drop_s_angle_graph_in_the_beam():
    m = _beam_map("Map: angle v. RI of sphere", "Debye", arcolux.MapRange(min=1.3, max=1.4, steps=2), radius=3,
                  ray_orders=[1, 2])
    for c, n in enumerate(m.parameter):
        drop = arcolux.run(arcolux.request(method="Debye", wavelength=0.65, radius=3, m_sphere=n, ray_orders=[1, 2],
                                           angles=(120, 170, 0.5), beam=arcolux.Beam(**BEAM)))
        assert drop.outcome == "complete", drop.reason
        assert np.array_equal(drop.curves[0].x, m.angles)
        assert np.allclose(m.perpendicular[c], drop.curves[0].y, rtol=1e-9, atol=0), c
        assert np.allclose(m.parallel[c], drop.curves[1].y, rtol=1e-9, atol=1e-12 * np.max(drop.curves[1].y)), c


def test_each_column_under_the_central_beam_is_its_drop_s_angle_graph_from_0_degrees():
    # (The rays are added where the beam's sums are, on the map's grid from 0 degrees, as an angle
    # graph from 0 degrees lays them.)
    beam = arcolux.Beam(**BEAM)
    beam.central = True
    m = _beam_map("Map: angle v. radius", "Debye", arcolux.MapRange(min=2, max=3, steps=2), m_sphere=1.333,
                  ray_orders=[2])
    request = arcolux.request("Map: angle v. radius", method="Debye", wavelength=0.65, m_sphere=1.333,
                              angles=(120, 170, 0.5), map=arcolux.MapRange(min=2, max=3, steps=2), ray_orders=[2],
                              beam=beam)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    m_central = result.map
    assert not np.array_equal(m_central.perpendicular, m.perpendicular), "no rays added"
    for c, radius in enumerate(m_central.parameter):
        drop = arcolux.run(arcolux.request(method="Debye", wavelength=0.65, radius=radius, m_sphere=1.333,
                                           ray_orders=[2], angles=(0, 180, 0.5), beam=beam))
        assert drop.outcome == "complete", drop.reason
        at = np.searchsorted(drop.curves[0].x, m_central.angles)
        assert np.array_equal(drop.curves[0].x[at], m_central.angles)
        assert np.allclose(m_central.perpendicular[c], drop.curves[0].y[at], rtol=1e-12, atol=0), c
        assert np.array_equal(drop.curves[1].x[at], m_central.angles)
        assert np.allclose(m_central.parallel[c], drop.curves[1].y[at], rtol=1e-12, atol=0), c


def test_a_column_refused_refuses_the_map_and_l_v_m_is_refused_on_a_map():
    request = arcolux.request("Map: angle v. radius", method="Mie", wavelength=0.65, m_sphere=1.333,
                              angles=(120, 170, 0.5), map=arcolux.MapRange(min=2, max=1e6, steps=1),
                              beam=arcolux.Beam(**BEAM))
    result = arcolux.run(request)
    assert result.outcome == "refused" and result.reason == "Reduce radius or increase wavelength"
    beam = arcolux.Beam(**BEAM)
    beam.map = "L v M"
    request = arcolux.request("Map: angle v. radius", method="Mie", wavelength=0.65, m_sphere=1.333,
                              angles=(120, 170, 0.5), map=arcolux.MapRange(min=2, max=3, steps=2), beam=beam)
    result = arcolux.run(request)
    assert result.outcome == "refused"
    assert result.reason.startswith('The convergence map "L v M" sums one angle of one drop')
