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
