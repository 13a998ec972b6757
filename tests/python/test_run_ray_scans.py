"""arcolux.run of the ray methods over the x scans and of the Debye series' graphs of efficiencies,
each against another path of the module: the ray sums' kernel call (`ray_optics_amplitudes`) for
each point's drop; every Debye order of an absorbing sphere against the Mie series' efficiencies
(`efficiencies`); one order's Qext, Qsca and g against its amplitudes (`debye_amplitudes`) at 0
degrees and integrated over the sphere by numpy's Gauss-Legendre nodes."""
import numpy as np
import pytest

import arcolux


def test_a_ray_sum_scan_is_the_kernel_s_rays_at_each_point():
    request = arcolux.request("Intensity v. radius", method="Young", wavelength=0.65, m_sphere=1.333,
                              scan=arcolux.ScanRange(min=50, max=60, step=0.5, angle=139), ray_orders=[2])
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    radius = result.curves[0].x
    assert len(radius) == 21
    x = arcolux.size_parameter(radius, 0.65, 1.0)
    s = [arcolux.ray_optics_amplitudes(1.333, xi, np.array([139.0]), [2], method="young") for xi in x]
    perp = np.array([abs(a.s1[0]) ** 2 for a in s])
    para = np.array([abs(a.s2[0]) ** 2 for a in s])
    assert np.allclose(result.curves[0].y, perp, rtol=1e-9, atol=0)
    assert np.allclose(result.curves[1].y, para, rtol=1e-9, atol=0)


def test_every_debye_order_summed_gives_the_mie_efficiencies():
    m = 1.33 + 0.05j
    request = arcolux.request("Qext/Qsca/Qabs v. size x", method="Debye", wavelength=0.55, m_sphere=m,
                              scan=arcolux.ScanRange(min=10, max=30, step=1), ray_orders=list(range(121)))
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    qext, qsca, qabs = result.curves
    mie = arcolux.efficiencies(m, qext.x)
    assert np.allclose(qext.y, mie.qext, rtol=2e-6, atol=0)
    assert np.allclose(qsca.y, mie.qsca, rtol=2e-6, atol=0)
    assert np.allclose(qabs.y, mie.qext - mie.qsca, rtol=1e-5, atol=0)


@pytest.mark.parametrize("p", [0, 2])
def test_one_debye_order_s_efficiencies_are_its_amplitudes_over_the_sphere(p):
    m = 1.333
    scan = arcolux.ScanRange(min=6, max=9, step=1)
    q = arcolux.run(arcolux.request("Qext/Qsca/Qabs v. size x", method="Debye", wavelength=0.55, m_sphere=m,
                                    scan=scan, ray_orders=[p]))
    g = arcolux.run(arcolux.request("Asymmetry g v. size x", method="Debye", wavelength=0.55, m_sphere=m,
                                    scan=scan, ray_orders=[p]))
    assert q.outcome == "complete" and g.outcome == "complete", q.reason + g.reason
    mu, w = np.polynomial.legendre.leggauss(120)
    for k, x in enumerate(q.curves[0].x):
        s = arcolux.debye_amplitudes(m, x, np.degrees(np.arccos(mu)), p)
        intensity = np.abs(s.s1) ** 2 + np.abs(s.s2) ** 2
        qsca = np.sum(w * intensity) / x ** 2
        forward = arcolux.debye_amplitudes(m, x, np.array([0.0]), p).s1[0]
        assert q.curves[0].y[k] == pytest.approx(4 / x ** 2 * forward.real, rel=1e-9, abs=1e-12)
        assert q.curves[1].y[k] == pytest.approx(qsca, rel=1e-9)
        assert g.curves[0].y[k] == pytest.approx(np.sum(w * mu * intensity) / x ** 2 / qsca, rel=1e-9, abs=1e-12)


def test_the_debye_convergence_graph_of_an_invisible_sphere_s_reflection_is_one_at_every_term():
    # A sphere of the medium's index: its order 0 is the half of the incident wave the series
    # splits off, a_n = b_n = 1/2, so 4 |a_n|^2 = 4 |b_n|^2 = 1 at every term.
    request = arcolux.request("Convergence", method="Debye", wavelength=0.55, radius=2, m_sphere=1.0,
                              scan=arcolux.ScanRange(min=1, max=100, step=1, angle=30), ray_orders=[0])
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    perp, para, unpol = result.curves
    assert len(perp.x) > 12
    assert np.allclose(perp.y, 1, rtol=0, atol=1e-12) and np.allclose(para.y, 1, rtol=0, atol=1e-12)


@pytest.mark.parametrize("method, angle", [("Young", 180), ("Descartes", 180), ("Surface wave", 0)])
def test_a_ray_sum_scan_on_the_axis_is_refused_and_just_inside_it_is_the_kernel_s_rays(method, angle):
    def scan(at):
        return arcolux.request("Intensity v. radius", method=method, wavelength=0.65, m_sphere=1.333,
                               scan=arcolux.ScanRange(min=50, max=51, step=0.5, angle=at), ray_orders=[0, 1, 2])
    refused = arcolux.run(scan(angle))
    assert refused.outcome == "refused" and refused.setting == "angle"
    assert "in the box Scattering angle, such as " + ("179.9" if angle else "0.1") in refused.reason
    inside = 179.9 if angle else 0.1
    result = arcolux.run(scan(inside))
    assert result.outcome == "complete", result.reason
    if method == "Young":
        x = arcolux.size_parameter(result.curves[0].x, 0.65, 1.0)
        s = [arcolux.ray_optics_amplitudes(1.333, xi, np.array([inside]), [0, 1, 2], method="young") for xi in x]
        assert np.allclose(result.curves[0].y, [abs(a.s1[0]) ** 2 for a in s], rtol=1e-9, atol=0)
