"""arcolux.run of the coated sphere on the graphs against an x quantity: each point against the
module's kernel-level call of that point's particle (coated_efficiencies), the layers scaled with
the particle's radius against size, each layer's index at every point's wavelength against
wavelength."""
import numpy as np
import pytest

import arcolux

TWO_PI = 6.28318530717958  # the program's 2 pi in the wave number


def test_efficiencies_against_radius_are_those_of_each_points_particle():
    # A core of 0.3 um in a particle of 0.6 um: both radii follow the point's radius R.
    request = arcolux.request("Qext/Qsca/Qabs v. radius", method="Coated sphere", wavelength=0.55,
                              scan=arcolux.ScanRange(min=0.1, max=1.5, step=0.1),
                              layers=([0.3, 0.6], [1.6 + 0.02j, 1.33 + 0j]))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    radii = result.curves[0].x
    assert len(radii) == 15
    k = TWO_PI / 0.55
    for j, R in enumerate(radii):
        q = arcolux.coated_efficiencies(1.6 + 0.02j, 1.33, k * 0.3 * R / 0.6, k * R)
        assert result.curves[0].y[j] == pytest.approx(q.qext, rel=1e-12)
        assert result.curves[1].y[j] == pytest.approx(q.qsca, rel=1e-12)


def test_asymmetry_against_wavelength_reads_each_layers_index_at_every_point():
    scan = arcolux.ScanRange(min=400, max=700, step=50)
    wavelengths = np.linspace(0.4, 0.7, 7)
    # A core whose index falls with the wavelength, a clear coating.
    core = 1.7 - 0.2 * wavelengths + 0.01j
    coating = np.full(7, 1.4 + 0j)
    request = arcolux.request("Asymmetry g v. wavelength", method="Coated sphere", scan=scan,
                              layers=([0.4, 0.8], np.array([core, coating])))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    g = result.curves[0].y
    assert len(g) == 7
    for j, lam in enumerate(wavelengths):
        k = TWO_PI / lam
        q = arcolux.coated_efficiencies(core[j], coating[j], k * 0.4, k * 0.8)
        assert g[j] == pytest.approx(q.g, rel=1e-12, abs=1e-14)


@pytest.mark.parametrize("variation,radii", [
    ("ratio", lambda R: (0.3 * R / 0.6, R)),
    # (A core larger than the particle fills it.)
    ("core", lambda R: (min(0.3, R), R)),
    # The coating 0.3 um thick round what is left; a particle thinner than it is all coating.
    ("coating", lambda R: (max(R - 0.3, 0.0), R)),
])
def test_the_layers_follow_the_particle_as_layer_variation_says(variation, radii):
    request = arcolux.request("Qext/Qsca/Qabs v. radius", method="Coated sphere", wavelength=0.55,
                              scan=arcolux.ScanRange(min=0.1, max=1.5, step=0.1),
                              layers=([0.3, 0.6], [1.6 + 0.02j, 1.33 + 0j]), layer_variation=variation)
    assert request.layer_variation == variation
    # Layers set again keep the rule.
    request.layers = ([0.3, 0.6], [1.6 + 0.02j, 1.33 + 0j])
    assert request.layer_variation == variation
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    k = TWO_PI / 0.55
    for j, R in enumerate(result.curves[0].x):
        core, particle = radii(R)
        q = arcolux.coated_efficiencies(1.6 + 0.02j, 1.33, k * core, k * particle)
        assert result.curves[0].y[j] == pytest.approx(q.qext, rel=1e-12), (variation, R)


SCAN = {"scan": arcolux.ScanRange(min=0.1, max=1.5, step=0.1)}


@pytest.mark.parametrize("graph,method,kwargs,words", [
    ("Qext/Qsca/Qabs v. radius", "Coated sphere",
     dict(SCAN, layer_variation="shell", layers=([0.3, 0.6], [1.6, 1.33])), '"ratio", "core" or "coating"'),
    ("Intensity v. scattering angle", "Mie", {"layer_variation": "core", "radius": 1.0, "m_sphere": 1.33},
     "layer_variation: serves the layers"),
])
def test_a_wrong_layer_variation_raises_a_value_error(graph, method, kwargs, words):
    with pytest.raises(ValueError) as e:
        arcolux.request(graph, method=method, wavelength=0.55, **kwargs)
    assert words in str(e.value)
