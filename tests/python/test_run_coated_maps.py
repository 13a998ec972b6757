"""arcolux.run of the coated and the inhomogeneous sphere's angle maps against radius and against
wavelength: each column against the module's kernel-level calls of that column's particle
(coated_amplitudes and coated_efficiencies, layered_sphere), the coated layers following the
column's radius as layer_variation says, each layer's index at the column's wavelength."""
import numpy as np
import pytest

import arcolux

TWO_PI = 6.28318530717958  # the program's 2 pi in the wave number


def _close(got, want):
    return np.allclose(got, want, rtol=1e-12, atol=1e-12 * np.max(np.abs(want)))


@pytest.mark.parametrize("variation,radii", [
    ("ratio", lambda R: (0.3 * R / 0.6, R)),
    ("core", lambda R: (0.3, R)),
    ("coating", lambda R: (max(R - 0.3, 0.0), R)),
])
def test_a_coated_map_against_radius_is_each_column_s_particle(variation, radii):
    request = arcolux.request("Map: angle v. radius", method="Coated sphere", wavelength=0.55, angles=(0, 180, 1),
                              map=arcolux.MapRange(min=0.4, max=1.4, steps=5),
                              layers=([0.3, 0.6], [1.6 + 0.02j, 1.33 + 0j]), layer_variation=variation)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    m = result.map
    assert m.s1.shape == (6, 181)
    k = TWO_PI / 0.55
    for c, R in enumerate(m.parameter):
        core, particle = radii(R)
        a = arcolux.coated_amplitudes(1.6 + 0.02j, 1.33, k * core, k * particle, m.angles)
        assert _close(m.s1[c], a.s1), (variation, R)
        assert _close(m.s2[c], a.s2), (variation, R)
        q = arcolux.coated_efficiencies(1.6 + 0.02j, 1.33, k * core, k * particle)
        assert m.efficiencies[c][0] == pytest.approx(q.qext, rel=1e-12)
        assert m.efficiencies[c][1] == pytest.approx(q.qsca, rel=1e-12)


def test_a_coated_map_against_wavelength_reads_each_layer_s_index_at_every_column():
    wavelengths = np.linspace(0.4, 0.7, 7)
    # A core whose index falls with the wavelength in a clear coating, in a medium of 1.2.
    core = 1.7 - 0.2 * wavelengths + 0.01j
    coating = np.full(7, 1.4 + 0j)
    request = arcolux.request("Map: angle v. wavelength", method="Coated sphere", angles=(90, 180, 0.5),
                              n_medium=1.2, map=arcolux.MapRange(min=400, max=700, steps=6),
                              layers=([0.4, 0.8], np.array([core, coating])))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    m = result.map
    for c, lam in enumerate(wavelengths):
        k = TWO_PI * 1.2 / lam
        a = arcolux.coated_amplitudes(core[c] / 1.2, 1.4 / 1.2, k * 0.4, k * 0.8, m.angles)
        assert _close(m.s1[c], a.s1), lam
        assert _close(m.s2[c], a.s2), lam


@pytest.mark.parametrize("graph", ["Map: angle v. radius", "Map: angle v. wavelength"])
def test_an_inhomogeneous_map_is_each_column_s_layered_sphere(graph):
    layers = [1.6, 1.55, 1.5, 1.45, 1.42, 1.4, 1.38, 1.36]
    against_radius = graph == "Map: angle v. radius"
    radii = [0.125 * j for j in range(1, 9)]  # a particle of 1 um (against radius the columns give it)
    steps = arcolux.MapRange(min=0.5, max=2, steps=3) if against_radius else arcolux.MapRange(min=400, max=700, steps=3)
    request = arcolux.request(graph, method="Inhomogeneous sphere", angles=(0, 180, 2), map=steps,
                              wavelength=0.6 if against_radius else None, layers=(radii, layers))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    m = result.map
    for c, p in enumerate(m.parameter):
        radius, lam = (p, 0.6) if against_radius else (1.0, p / 1000)
        s = arcolux.layered_sphere(layers, radius, lam, m.angles)
        assert _close(m.s1[c], s.s1), p
        assert _close(m.s2[c], s.s2), p


def test_a_map_refused_at_a_column_comes_back_with_the_columns_before_it():
    # Against radius from 1 um to 1 m in 2 steps: the middle column's particle is past the series'
    # limit, so the map is refused there with its first column, the particle of 1 um, kept.
    request = arcolux.request("Map: angle v. radius", method="Coated sphere", wavelength=0.55, angles=(0, 180, 1),
                              map=arcolux.MapRange(min=1, max=1e6, steps=2),
                              layers=([0.5, 1.0], [1.5 + 0j, 1.333 + 0j]))
    result = arcolux.run(request)
    assert result.outcome == "refused"
    assert result.reason == "Reduce radius or increase wavelength"
    m = result.map
    assert list(m.parameter) == [1.0]
    k = TWO_PI / 0.55
    a = arcolux.coated_amplitudes(1.5, 1.333, k * 0.5, k * 1.0, m.angles)
    assert _close(m.s1[0], a.s1)
    assert _close(m.s2[0], a.s2)
