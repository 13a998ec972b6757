"""arcolux.run of a size distribution under the Debye series' central beam, on an angle graph and on
the intensity at the fixed angle against wavelength: each drop's rays add their intensities to the
beam's sums, so the mean less the beam's mean alone is the weighted mean of each drop's rays (the
module's own ray-optics call, another road to them), and the beam's mean alone is the weighted mean
of each drop's run."""
import numpy as np
import pytest

import arcolux

DROPS = arcolux.SizeDistribution(np.array([3.0, 4.0]), np.array([1.0, 1.5]))


def _beams(central):
    beam = arcolux.Beam(w0=20.0)
    beam.central = central
    return beam


def _run(request):
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


@pytest.mark.parametrize("orders", [[0], [2], [0, 1, 2]], ids=["reflection", "first rainbow", "orders 0 to 2"])
def test_each_drop_s_rays_add_their_intensities_to_the_mean_over_angles(orders):
    def request(central, distribution=DROPS, radius=None):
        sizes = dict(distribution=distribution) if radius is None else dict(radius=radius)
        return arcolux.request(method="Debye", wavelength=0.65, m_sphere=1.33, ray_orders=orders,
                               angles=(130, 150, 1), beam=_beams(central), **sizes)

    both, alone = _run(request(True)), _run(request(False))
    theta = both.curves[0].x
    assert theta[0] == 130 and theta[-1] == 150 and np.array_equal(theta, alone.curves[0].x)
    total = DROPS.weight.sum()
    rays_perp = rays_para = beams_perp = 0
    for radius, weight in zip(DROPS.radius, DROPS.weight):
        x = arcolux.size_parameter(radius, 0.65, 1.0)
        s = arcolux.ray_optics_amplitudes(1.33, x, theta, orders, method="descartes")
        rays_perp = rays_perp + weight * np.abs(s.s1) ** 2 / total
        rays_para = rays_para + weight * np.abs(s.s2) ** 2 / total
        beams_perp = beams_perp + weight * _run(request(False, radius=radius)).curves[0].y / total
    assert np.sum(rays_perp > 0) > 10  # (the first rainbow's rays reach only beyond its angle)
    assert np.allclose(both.curves[0].y - alone.curves[0].y, rays_perp, rtol=1e-9, atol=0)
    assert np.allclose(both.curves[1].y - alone.curves[1].y, rays_para, rtol=1e-9, atol=1e-12 * rays_perp.max())
    assert np.allclose(alone.curves[0].y, beams_perp, rtol=1e-12, atol=0)


def test_each_point_against_wavelength_adds_each_drop_s_rays_at_the_fixed_angle():
    scan = arcolux.ScanRange(min=500, max=600, step=50, angle=140)

    def request(central):
        return arcolux.request("Intensity v. wavelength", method="Debye", m_sphere=1.33, ray_orders=[2], scan=scan,
                               distribution=DROPS, beam=_beams(central))

    both, alone = _run(request(True)), _run(request(False))
    assert list(both.curves[0].x) == [500, 550, 600]
    total = DROPS.weight.sum()
    for k, wavelength in enumerate(both.curves[0].x):
        perp = para = 0
        for radius, weight in zip(DROPS.radius, DROPS.weight):
            x = arcolux.size_parameter(radius, wavelength / 1000, 1.0)
            s = arcolux.ray_optics_amplitudes(1.33, x, np.array([140.0]), [2], method="descartes")
            perp += weight * abs(s.s1[0]) ** 2 / total
            para += weight * abs(s.s2[0]) ** 2 / total
        assert perp > alone.curves[0].y[k]
        assert both.curves[0].y[k] - alone.curves[0].y[k] == pytest.approx(perp, rel=1e-9)
        assert both.curves[1].y[k] - alone.curves[1].y[k] == pytest.approx(para, rel=1e-9, abs=1e-12 * perp)
