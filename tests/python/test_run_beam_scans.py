"""arcolux.run of the intensity at the fixed angle against radius and wavelength in a Gaussian beam:
each point against the module's own beam call for the point's drop at that angle (another road to
the same sums), and which scans the run takes under a beam."""
import numpy as np
import pytest

import arcolux

BEAM = dict(w0=5.0, x0=0.5, y0=-3.0, z0=0.5)


def _beam_scan(graph, scan, **options):
    """The run of drops 1.5 + 0.001i in water in the beam: its perpendicular and parallel curves."""
    request = arcolux.request(graph, m_sphere=1.5 + 0.001j, n_medium=1.333, scan=scan, beam=arcolux.Beam(**BEAM),
                              **options)
    assert request.illumination == "Gaussian beam" and arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result.curves[0], result.curves[1]


def test_each_radius_is_the_module_s_beam_call_for_its_drop():
    perp, para = _beam_scan("Intensity v. radius", arcolux.ScanRange(min=2, max=3, step=0.1, angle=140),
                            wavelength=0.55)
    assert len(perp.x) == 11
    m = (1.5 + 0.001j) / 1.333
    # The beam's wavelength is the one in the medium, as the size parameter's.
    in_medium = 0.55 / 1.333
    for k, radius in enumerate(perp.x):
        x = 2 * np.pi * radius / in_medium
        s = arcolux.gaussian_beam_amplitudes(m, x, np.array([140.0]), wavelength=in_medium, **BEAM)
        assert perp.y[k] == pytest.approx(abs(s.s1[0]) ** 2, rel=1e-9)
        assert para.y[k] == pytest.approx(abs(s.s2[0]) ** 2, rel=1e-9)


@pytest.mark.parametrize("graph", ["Intensity v. size parameter x", "Intensity v. wavelength",
                                   "Intensity v. refractive index"])
def test_the_run_takes_the_intensity_at_the_fixed_angle_under_a_beam(graph):
    scan = arcolux.ScanRange(min=1.3, max=1.35, step=0.05, angle=30) if "index" in graph else \
        arcolux.ScanRange(min=500, max=550, step=50, angle=30) if "wavelength" in graph else \
        arcolux.ScanRange(min=20, max=21, step=1, angle=30)
    sphere = {"radius": 2} if "size" not in graph else {}
    light = {"wavelength": 0.55} if "wavelength" not in graph else {}
    request = arcolux.request(graph, m_sphere=1.333, beam=arcolux.Beam(**BEAM), scan=scan, **sphere, **light)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert len(result.curves[0].x) == 2


def test_the_graphs_the_beam_s_sums_form_nothing_for_take_no_beam():
    with pytest.raises(ValueError, match="beam"):
        arcolux.request("Asymmetry g v. radius", wavelength=0.55, m_sphere=1.333, beam=arcolux.Beam(**BEAM),
                        scan=arcolux.ScanRange(min=2, max=3, step=0.5))


def test_a_distribution_s_mean_in_the_beam_is_the_weighted_mean_of_each_drop_s_beam_call():
    drops = arcolux.SizeDistribution(np.array([2.0, 2.5, 3.0]), np.array([1.0, 2.0, 0.5]))
    perp, para = _beam_scan("Intensity v. wavelength", arcolux.ScanRange(min=500, max=700, step=50, angle=140),
                            distribution=drops)
    assert len(perp.x) == 5
    m = (1.5 + 0.001j) / 1.333
    for k, wavelength in enumerate(perp.x):
        # The beam's wavelength is the one in the medium, as the size parameter's.
        in_medium = wavelength / 1000 / 1.333

        def drop(radius):
            x = 2 * np.pi * radius / in_medium
            return arcolux.gaussian_beam_amplitudes(m, x, np.array([140.0]), wavelength=in_medium, **BEAM)

        squares = [drop(r) for r in drops.radius]
        want_perp = sum(w * abs(s.s1[0]) ** 2 for s, w in zip(squares, drops.weight)) / drops.weight.sum()
        want_para = sum(w * abs(s.s2[0]) ** 2 for s, w in zip(squares, drops.weight)) / drops.weight.sum()
        assert perp.y[k] == pytest.approx(want_perp, rel=1e-9), wavelength
        assert para.y[k] == pytest.approx(want_para, rel=1e-9), wavelength
