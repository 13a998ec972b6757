"""arcolux.run of the convergence graph in a Gaussian beam and of the coated sphere: the beam's last
term against the module's own beam call at that angle (another road to the same sums), a beam a
hundred thousand wavelengths wide against the plane wave's terms, and a core coated with its own
index against the homogeneous sphere's terms."""
import numpy as np
import pytest

import arcolux


def convergence(**kwargs):
    angle = kwargs.pop("angle", 30)
    return arcolux.request("Convergence", scan=arcolux.ScanRange(min=1, max=100, step=1, angle=angle), **kwargs)


@pytest.mark.parametrize("angle", [40.0, 145.0])
def test_a_beam_s_last_term_is_the_module_s_beam_call_at_the_angle(angle):
    beam = arcolux.Beam(w0=3.0, x0=0.5, y0=-2.5, z0=1.0)
    request = convergence(wavelength=0.55, radius=2, m_sphere=1.33 + 0.001j, beam=beam, angle=angle)
    assert request.illumination == "Gaussian beam" and arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    perp, para, unpol = result.curves
    assert perp.x[0] == 1 and np.array_equal(perp.x, np.arange(1, len(perp.x) + 1))
    assert len(perp.x) == result.beam["lmax"]
    s = arcolux.gaussian_beam_amplitudes(result.relative_index, result.size_parameter, np.array([angle]),
                                         wavelength=0.55, w0=3.0, x0=0.5, y0=-2.5, z0=1.0)
    assert perp.y[-1] == pytest.approx(abs(s.s1[0]) ** 2, rel=1e-10)
    assert para.y[-1] == pytest.approx(abs(s.s2[0]) ** 2, rel=1e-10)
    assert np.allclose(unpol.y, (perp.y + para.y) / 2, rtol=1e-15, atol=0)


@pytest.mark.parametrize("method", ["Mie", "Debye"])
def test_a_very_wide_beam_gives_the_plane_wave_s_terms(method):
    extra = {"ray_orders": [2]} if method == "Debye" else {}
    plane = convergence(method=method, wavelength=0.65, radius=3, m_sphere=1.333, **extra)
    wide = convergence(method=method, wavelength=0.65, radius=3, m_sphere=1.333, beam=arcolux.Beam(w0=65000.0),
                       **extra)
    p, b = arcolux.run(plane), arcolux.run(wide)
    assert p.outcome == b.outcome == "complete", (p.reason, b.reason)
    for k in range(2):
        n = min(len(p.curves[k].y), len(b.curves[k].y))
        assert n > 30
        scale = np.abs(p.curves[k].y[:n]).max()
        assert np.all(np.abs(b.curves[k].y[:n] - p.curves[k].y[:n]) <= 1e-7 * scale)


@pytest.mark.parametrize("core, coating", [((1.0, 1.5 + 0.01j), (2.0, 1.5 + 0.01j)), ((2.5, 1.333 + 0j), (3.0, 1.333 + 0j))])
def test_a_core_coated_with_its_own_index_gives_the_homogeneous_sphere_s_terms(core, coating):
    (r1, m1), (r2, m2) = core, coating
    coated = convergence(method="Coated sphere", wavelength=0.55, layers=([r1, r2], [m1, m2]), angle=60)
    plain = convergence(wavelength=0.55, radius=r2, m_sphere=m2, angle=60)
    c, h = arcolux.run(coated), arcolux.run(plain)
    assert c.outcome == h.outcome == "complete", (c.reason, h.reason)
    assert c.curves[0].x[0] == 1
    for k in range(3):
        n = min(len(c.curves[k].y), len(h.curves[k].y))
        assert n > 15
        scale = np.abs(h.curves[k].y).max()
        assert np.all(np.abs(c.curves[k].y[:n] - h.curves[k].y[:n]) <= 1e-9 * scale)
        # The longer series adds nothing past the shorter one's end.
        assert c.curves[k].y[-1] == pytest.approx(h.curves[k].y[-1], rel=1e-9)


@pytest.mark.parametrize("kind", ["L v M", "Angle v M"])
def test_a_beam_on_the_axis_maps_the_order_one_alone(kind):
    # The beam-shape coefficients of a beam centred on the sphere vanish but for m = +1 and -1: every
    # other column of the maps holds nothing, off the axis they do.
    step = 10 if kind == "L v M" else 0.5
    found = []
    for x0, y0 in ((0.0, 0.0), (1.0, -2.0)):
        beam = arcolux.Beam(w0=3.0, x0=x0, y0=y0)
        beam.map = kind
        beam.map_angle = 40.0
        request = arcolux.request(wavelength=0.65, radius=2, m_sphere=1.33 + 0.001j, angles=(0, 180, step),
                                  beam=beam)
        assert request.beam.map == kind
        result = arcolux.run(request)
        assert result.outcome == "complete", result.reason
        maps = result.beam["maps"]
        assert maps.shape[0] == 3 and maps.shape[2] == result.beam["mmax"] + 1
        if kind == "L v M":
            assert maps.shape[1] == result.beam["lmax"] + 1
        one = np.abs(maps[1:, :, 1]).max()
        rest = np.abs(np.concatenate([maps[0].ravel(), maps[1:, :, 0].ravel(), maps[1:, :, 2:].ravel()])).max()
        found.append((one, rest))
    (one, rest), (one_off, rest_off) = found
    assert one > 0 and rest <= 1e-12 * one
    assert rest_off > 1e-3 * one_off


def test_a_beam_map_needs_a_map_s_name():
    beam = arcolux.Beam(w0=3.0)
    with pytest.raises(ValueError):
        beam.map = "M v L"


def maps_of(method, **kwargs):
    beam = arcolux.Beam(w0=3.0, x0=1.0, y0=-2.0)
    beam.map = "L v M"
    beam.map_angle = 40.0
    request = arcolux.request(method=method, wavelength=0.65, radius=2, m_sphere=1.33 + 0.001j, angles=(0, 180, 10),
                              beam=beam, **kwargs)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result.beam["maps"]


@pytest.mark.parametrize("orders", [[2], [0, 1, 2, 3]])
def test_a_debye_order_s_terms_are_the_mie_terms_times_one_ratio_per_term(orders):
    # The Mie series' map of the same beam and angle, another road of the module: a ray order's
    # terms hold its coefficients where the Mie terms hold a_n and b_n, the beam's and the angle's
    # factors alike, so at each n one ratio fits every column m (m = 0 and the b_n terms one, the
    # a_n terms another). Of several orders the map holds the last order's terms.
    mie, debye = maps_of("Mie"), maps_of("Debye", ray_orders=orders)
    rows, columns = min(mie.shape[1], debye.shape[1]), min(mie.shape[2], debye.shape[2])
    mie, debye = mie[:, :rows, :columns], debye[:, :rows, :columns]
    kept = mie > 1e-6 * mie.max()
    compared = 0
    for n in range(1, rows):
        for passes in ([1], [0, 2]):
            m, d, k = mie[passes, n], debye[passes, n], kept[passes, n]
            if k.sum() < 2:
                continue
            ratio = d[k] / m[k]
            assert np.allclose(ratio, ratio[0], rtol=1e-9, atol=0), (n, passes)
            compared += k.sum()
    assert compared > 100
    if len(orders) > 1:
        assert np.array_equal(debye, maps_of("Debye", ray_orders=orders[-1:])[:, :rows, :columns])


# A method without a series has no terms to show: refused in the window's words, the method named.
@pytest.mark.parametrize("method,orders", [("Rayleigh", None), ("Diffraction", None), ("Airy", [2]),
                                           ("Descartes", [2]), ("Young", [2]), ("Young mod", [2])])
def test_the_rays_and_approximations_have_no_terms_and_are_refused(method, orders):
    extra = {} if orders is None else {"ray_orders": orders}
    request = convergence(method=method, wavelength=0.65, radius=3, m_sphere=1.333, **extra)
    result = arcolux.run(request)
    assert (result.outcome, result.reason, result.setting) == (
        "refused", f"{method} calculations are not available for this graph type.", "method")
    assert result.curves == []
