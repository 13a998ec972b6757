"""arcolux.run of a size distribution under a Gaussian beam, against another path of the module:
the beam sums' own call (`gaussian_beam_amplitudes`) for each drop, weighted here by hand."""
import numpy as np
import pytest

import arcolux

WAVELENGTH, M_SPHERE = 0.55, 1.33 + 0.001j
BEAM = dict(w0=4.0, x0=1.5, y0=-3.0, z0=2.0, tilt=35.0, lock=True)


@pytest.mark.parametrize("drops", [([3.0], [1.0]), ([2.5, 3.0, 3.5], [0.2, 3.0, 0.7])],
                         ids=["one drop", "three drops"])
def test_a_distribution_under_a_beam_is_the_weighted_mean_of_its_drops_beam_sums(drops):
    radius, weight = drops
    request = arcolux.request("Intensity v. scattering angle", wavelength=WAVELENGTH, m_sphere=M_SPHERE,
                              angles=(20, 170, 0.5), beam=arcolux.Beam(**BEAM), distribution=(radius, weight))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    assert theta[0] == 20 and theta[-1] == 170
    perp = para = 0
    for r, w in zip(radius, weight):
        x = arcolux.size_parameter(r, WAVELENGTH, 1.0)
        s = arcolux.gaussian_beam_amplitudes(result.relative_index, x, theta, wavelength=WAVELENGTH, **BEAM)
        perp = perp + w * np.abs(s.s1) ** 2
        para = para + w * np.abs(s.s2) ** 2
    total = sum(weight)
    for curve, expected in zip(result.curves, (perp / total, para / total, (perp + para) / (2 * total))):
        assert np.allclose(curve.y, expected, rtol=1e-10, atol=0), curve.legend
