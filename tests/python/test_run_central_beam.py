"""arcolux.run under the central beam: the Debye series' reflection in a Gaussian beam adds the
rays' intensities to the beam's (against the module's own ray-optics call), also at the fixed angle
of each point of a scan, and the surface waves are added to Young mod's ray sums with their
conjugates (against two other runs of the module)."""
import numpy as np
import pytest

import arcolux


def test_the_central_beam_adds_the_reflected_rays_intensities_to_the_beam_s():
    beam, lit = arcolux.Beam(w0=20.0, y0=-3.0), arcolux.Beam(w0=20.0, y0=-3.0)
    lit.central = True
    alone = arcolux.request(method="Debye", wavelength=0.65, radius=4, m_sphere=1.33, angles=(10, 170, 0.5),
                            ray_orders=[0], beam=beam)
    central = arcolux.request(method="Debye", wavelength=0.65, radius=4, m_sphere=1.33, angles=(10, 170, 0.5),
                              ray_orders=[0], beam=lit)
    assert arcolux.covers(central)
    both, beams = arcolux.run(central), arcolux.run(alone)
    assert both.outcome == "complete", both.reason
    theta = both.curves[0].x
    assert np.array_equal(theta, beams.curves[0].x) and theta[0] == 10 and theta[-1] == 170
    # Descartes' rays have no phases: their intensities add to the beam's.
    s = arcolux.ray_optics_amplitudes(both.relative_index, both.size_parameter, theta, [0], method="descartes")
    for curve, rays in ((0, s.s1), (1, s.s2)):
        expected = beams.curves[curve].y + np.abs(rays) ** 2
        assert np.allclose(both.curves[curve].y, expected, rtol=1e-10, atol=0)
    assert np.all(np.abs(s.s1) > 0)
    assert both.efficiencies == {}


def test_each_point_of_a_scan_under_the_central_beam_adds_its_drop_s_rays_at_the_fixed_angle():
    # Drops 10 to 40 um across in a beam 5 um wide through their centres: each point less the
    # beam's alone is the module's Descartes |S|^2 of the drop at 140 degrees, and each point is the
    # drop's own angle run there.
    lit = arcolux.Beam(w0=5.0)
    lit.central = True
    scan = arcolux.ScanRange(min=10, max=40, step=15, angle=140)
    central = arcolux.request("Intensity v. radius", "Debye", wavelength=0.55, m_sphere=1.333, scan=scan,
                              ray_orders=[2], beam=lit)
    alone = arcolux.request("Intensity v. radius", "Debye", wavelength=0.55, m_sphere=1.333, scan=scan,
                            ray_orders=[2], beam=arcolux.Beam(w0=5.0))
    assert arcolux.covers(central)
    both, beams = arcolux.run(central), arcolux.run(alone)
    assert both.outcome == "complete", both.reason
    assert beams.outcome == "complete", beams.reason
    assert list(both.curves[0].x) == [10, 25, 40]
    for k, radius in enumerate(both.curves[0].x):
        x = 2 * np.pi * radius / 0.55
        rays = arcolux.ray_optics_amplitudes(1.333, x, np.array([140.0]), [2], method="descartes")
        for curve, s in ((0, rays.s1), (1, rays.s2)):
            assert abs(s[0]) ** 2 > beams.curves[curve].y[k]
            assert both.curves[curve].y[k] == pytest.approx(beams.curves[curve].y[k] + abs(s[0]) ** 2, rel=1e-10)
        drop = arcolux.run(arcolux.request(method="Debye", wavelength=0.55, radius=radius, m_sphere=1.333,
                                           angles=(140, 140.5, 0.5), ray_orders=[2], beam=lit))
        assert drop.outcome == "complete", drop.reason
        assert both.curves[0].y[k] == pytest.approx(drop.curves[0].y[0], rel=1e-9)


def test_the_surface_waves_under_the_central_beam_are_added_to_the_conjugate_ray_sums():
    def run(method, conjugate):
        request = arcolux.request(method=method, wavelength=0.65, radius=10, m_sphere=1.333, angles=(0, 180, 0.5),
                                  ray_orders=[2])
        request.rays.conjugate = conjugate
        request.rays.surface.p = 2
        result = arcolux.run(request)
        assert result.outcome == "complete", result.reason
        return result

    both = run("Surface wave", True)
    rays, waves = run("Young mod", True), run("Surface wave", False)
    inner = slice(2, -2)  # (the ends take their neighbours)
    b, r, w = (x.curves[0].y[inner] for x in (both, rays, waves))
    # Where the rays of two chords do not reach, the waves alone are the sum.
    no_rays = r == 0
    assert no_rays.sum() > 100 and np.all(w[no_rays] > 0)
    assert np.allclose(b[no_rays], w[no_rays], rtol=1e-12, atol=0)
    # Elsewhere the sum's modulus lies between the difference of the two moduli and their sum, and
    # the rays do change it.
    amplitude, low, high = np.sqrt(b), np.abs(np.sqrt(r) - np.sqrt(w)), np.sqrt(r) + np.sqrt(w)
    assert np.all(amplitude >= low * (1 - 1e-12)) and np.all(amplitude <= high * (1 + 1e-12))
    assert np.all(np.abs(b[~no_rays] - w[~no_rays]) > 1e-9 * w[~no_rays])
    assert both.efficiencies["qext"] == rays.efficiencies["qext"]


def _central_orders(diffraction, variant="disc"):
    """Debye's orders 0 and 1 under the central beam, 20 to 170 degrees, with or without the
    diffraction term of the variant given."""
    beam = arcolux.Beam(w0=20.0, y0=-3.0)
    beam.central = True
    request = arcolux.request(method="Debye", wavelength=0.65, radius=4, m_sphere=1.33, angles=(20, 170, 0.5),
                              ray_orders=[0, 1], beam=beam)
    request.rays.diffraction = diffraction
    request.rays.variant = variant
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


def test_the_central_beam_s_diffraction_term_is_added_onto_the_beam_s_sums():
    # Against the module's plane-wave diffraction over the same angles: the run's intensities less
    # the same run without the term are the disc's |S|^2, from 20 degrees on (the axis' own angles).
    with_term, without = _central_orders(True), _central_orders(False)
    disc = arcolux.run(arcolux.request(method="Diffraction", wavelength=0.65, radius=4, m_sphere=1.33,
                                       angles=(20, 170, 0.5)))
    assert disc.outcome == "complete", disc.reason
    assert np.array_equal(with_term.curves[0].x, disc.curves[0].x)
    for curve in (0, 1):
        added = with_term.curves[curve].y - without.curves[curve].y
        assert np.allclose(added, disc.curves[curve].y, rtol=1e-9, atol=1e-12 * with_term.curves[0].y.max())
    # The beam's own sums stay: without the term the run is far from the diffraction alone.
    assert np.all(without.curves[0].y > 1e-3 * with_term.curves[0].y)


def test_surface_waves_under_the_central_beam_over_a_scan_and_a_distribution():
    # Each scan point and each drop adds its waves to its own conjugate ray sums: a scan point is the
    # angle run of its drop at the fixed angle; two drops' mean is their runs' weighted mean.
    def surface(graph="Intensity v. scattering angle", **kwargs):
        request = arcolux.request(graph, "Surface wave", wavelength=0.65, m_sphere=1.333, ray_orders=[2], **kwargs)
        request.rays.conjugate = True
        request.rays.surface.p = 2
        assert arcolux.covers(request)
        result = arcolux.run(request)
        assert result.outcome == "complete", result.reason
        return result

    scan = surface("Intensity v. radius", scan=arcolux.ScanRange(min=10, max=11, step=0.5, angle=165))
    assert list(scan.curves[0].x) == [10, 10.5, 11]
    for radius, value in zip(scan.curves[0].x, scan.curves[0].y):
        drop = surface(radius=radius, angles=(160, 170, 0.5))
        j = list(drop.curves[0].x).index(165)
        assert np.isclose(value, drop.curves[0].y[j], rtol=1e-9, atol=0)

    angles = (150, 180, 0.5)
    mean = surface(radius=10, angles=angles, distribution=([10, 12], [0.25, 0.75]))
    drops = [surface(radius=r, angles=angles) for r in (10, 12)]
    for curve in (0, 1):
        expected = (0.25 * drops[0].curves[curve].y + 0.75 * drops[1].curves[curve].y) / (0.25 + 0.75)
        assert np.allclose(mean.curves[curve].y, expected, rtol=1e-12, atol=0)


def test_geometrical_optics_compared_with_the_debye_orders_under_the_central_beam_takes_the_conjugate_rays():
    # Against the module's own kernels: the plane wave's Young mod sums conjugated, less the orders.
    request = arcolux.request(method="Debye", wavelength=0.65, radius=20, m_sphere=1.333, angles=(120, 170, 0.1),
                              ray_orders=[2, 3])
    request.debye_comparison = "geometrical optics"
    request.rays.conjugate = True
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta, x, m = result.curves[0].x, result.size_parameter, result.relative_index
    rays = arcolux.ray_optics_amplitudes(m, x, theta, [2, 3], method="young_mod")
    orders = arcolux.debye_amplitudes(m, x, theta, [2, 3])
    for curve, (r, o) in ((0, (rays.s1, orders.s1)), (1, (rays.s2, orders.s2))):
        expected = np.abs(np.conj(r) - o) ** 2
        assert np.all(np.abs(result.curves[curve].y - expected) <= 1e-9 * expected.max())
    # The conjugates do change the difference.
    plain = np.abs(rays.s1 - orders.s1) ** 2
    assert np.abs(result.curves[0].y - plain).max() > 1e-3 * plain.max()


def test_after_diffraction_new_the_central_beam_adds_the_partial_waves_term():
    # The term of the diffraction chosen last: against the module's "Diffraction new" over the same
    # angles, and apart from the disc's.
    with_term, without = _central_orders(True, "partial waves"), _central_orders(False, "partial waves")
    waves = arcolux.request(method="Diffraction", wavelength=0.65, radius=4, m_sphere=1.33, angles=(20, 170, 0.5))
    waves.rays.variant = "partial waves"
    own = arcolux.run(waves)
    assert own.outcome == "complete", own.reason
    for curve in (0, 1):
        added = with_term.curves[curve].y - without.curves[curve].y
        assert np.allclose(added, own.curves[curve].y, rtol=1e-9, atol=1e-12 * with_term.curves[0].y.max())
    disc = _central_orders(True)
    assert not np.allclose(disc.curves[0].y, with_term.curves[0].y, rtol=1e-6)


@pytest.mark.parametrize("kind", ["L v M", "Angle v M"])
def test_the_debye_series_maps_under_the_central_beam_are_the_beam_s_own(kind):
    # The maps record the beam's sums before the central beam's rays are added: the records of the
    # run without it.
    def run(central):
        beam = arcolux.Beam(w0=4.0, x0=1.0, y0=-2.0)
        beam.central = central
        beam.map = kind
        beam.map_angle = 30.0
        request = arcolux.request(method="Debye", wavelength=0.65, radius=3, m_sphere=1.33,
                                  angles=(0, 180, 10 if kind == "L v M" else 2), ray_orders=[0, 1, 2], beam=beam)
        request.rays.diffraction = central
        assert arcolux.covers(request)
        result = arcolux.run(request)
        assert result.outcome == "complete", result.reason
        return result

    under, alone = run(True), run(False)
    assert np.array_equal(under.beam["maps"], alone.beam["maps"])
    assert np.abs(alone.beam["maps"]).max() > 0
