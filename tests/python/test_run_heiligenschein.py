"""arcolux.run of the Heiligenschein (a drop before a sloped mirror): the zone of rays that the
mirror sends past the drop against its closed form worked out here, the curves against the bins,
the identities of its lobes, its model's arguments and refusals."""
import numpy as np
import pytest

import arcolux

TWO_PI = 6.28318530717958  # the program's 2 pi in the wave number


def mirror_request(**model):
    h = arcolux.HeiligenscheinModel()
    for name, value in model.items():
        setattr(h, name, value)
    return arcolux.request(method="Heiligenschein", wavelength=0.6, radius=8, m_sphere=1.34,
                           angles=(0, 180, 0.5), heiligenschein=h)


def reflected_line_meets_the_drop(b, m, gap, slope):
    """Whether the line of ray b after one passage through the drop (the unit circle, light along
    +x at height b) and its reflection at the surface through (gap + 1, 0), sloped by `slope`
    degrees from the vertical, meets the drop. Directions: clockwise angles from +x."""
    i, r = np.arcsin(b), np.arcsin(b / m)
    entry = np.array([-np.cos(i), b])
    inside = i - r
    exit_ = entry + 2 * np.cos(r) * np.array([np.cos(inside), -np.sin(inside)])
    d = np.array([np.cos(2 * inside), -np.sin(2 * inside)])
    alpha = np.radians(slope - 90 if slope > 0 else slope + 90)
    u = np.array([np.cos(alpha), -np.sin(alpha)])
    p = np.array([gap + 1.0, 0.0])
    # exit + t d = p + s u
    t, _ = np.linalg.solve(np.column_stack([d, -u]), p - exit_)
    hit = exit_ + t * d
    back = 2 * np.dot(d, u) * u - d
    h_dot = np.dot(hit, back)
    return h_dot * h_dot - (np.dot(hit, hit) - 1) > 0


def zone_b2(theta_deg, x, m, slope):
    """The closed form of the zone of rays the mirror sends past the drop: the ray of incidence i
    leaves after one passage deviated by 2 (i - r), the mirror turns it to
    theta = 180 + 2 slope - 2 (i - r) degrees; its amplitudes are the Fresnel transmissions in
    and out (1 - R) times x sqrt(|sin 2i / q|), q = 2 sin(theta) |d theta / d i|."""
    target = np.radians(180 + 2 * slope - theta_deg) / 2  # i - r
    lo, hi = 0.0, np.pi / 2
    for _ in range(200):  # i - r rises with i
        mid = (lo + hi) / 2
        if mid - np.arcsin(np.sin(mid) / m) < target:
            lo = mid
        else:
            hi = mid
    i = (lo + hi) / 2
    r = np.arcsin(np.sin(i) / m)
    q = 2 * np.sin(np.radians(theta_deg)) * 2 * abs(1 - np.cos(i) / (m * np.cos(r)))
    amplitude = x * np.sqrt(abs(np.sin(2 * i) / q))
    ci, cr = np.cos(i), np.cos(r)
    r_perp = (ci - m * cr) / (ci + m * cr)
    r_par = (m * ci - cr) / (m * ci + cr)
    return (1 - r_perp ** 2) * amplitude, (1 - r_par ** 2) * amplitude, np.sin(i)


def test_the_rays_the_mirror_sends_past_the_drop_have_their_closed_form():
    m, gap, slope = 1.34, 2.0, 10.0
    x = TWO_PI * 8 / 0.6
    result = arcolux.run(mirror_request(reflection="specular", zones=["B2"], gap=gap, slope=slope))
    assert result.outcome == "complete", result.reason
    bins = result.heiligenschein
    # The zone runs from the edge ray (b = 1) to the last ray whose reflection misses the drop.
    b = np.linspace(0.999, 0.05, 2000)
    meets = [reflected_line_meets_the_drop(v, m, gap, slope) for v in b]
    graze = b[meets.index(True)] if True in meets else 0.05
    edge = 180 + 2 * slope - 2 * np.degrees(np.pi / 2 - np.arcsin(1 / m))
    compared = 0
    for theta, s1, s2 in zip(bins.angles, bins.s1, bins.s2):
        if theta < edge - 0.5:
            assert s1 == 0 and s2 == 0, theta
            continue
        perp, para, sin_i = zone_b2(theta, x, m, slope)
        if not (graze + 0.02 < sin_i < 0.98):
            continue
        assert s1 == pytest.approx(perp, rel=2e-3), theta
        assert s2 == pytest.approx(para, rel=2e-3), theta
        compared += 1
    assert compared > 40


def test_the_curves_are_the_squares_of_the_bins():
    for reflection in ("specular", "semi-isotropic"):
        result = arcolux.run(mirror_request(reflection=reflection, intervals=300, slope=40, gap=2.5))
        assert result.outcome == "complete", result.reason
        bins = result.heiligenschein
        perp, para, unpol = result.curves
        assert np.array_equal(perp.x, bins.angles)
        assert np.array_equal(perp.y, bins.s1 ** 2)
        assert np.array_equal(para.y, bins.s2 ** 2)
        assert np.abs(bins.s1).max() > 0
    # The diffuse reflections fill S1 alone.
    assert not result.heiligenschein.s2.any()


def test_a_lobe_of_unbounded_width_is_the_semi_isotropic_reflection():
    isotropic = arcolux.run(mirror_request(reflection="semi-isotropic", intervals=240)).heiligenschein
    for lobe in ("Gaussian", "backscattering"):
        wide = arcolux.run(mirror_request(reflection=lobe, intervals=240, beam_width=1e300)).heiligenschein
        assert np.array_equal(wide.s1, isotropic.s1)


def test_the_model_holds_the_dialogs_defaults_and_reaches_360_degrees():
    h = arcolux.HeiligenscheinModel()
    assert (h.gap, h.slope, h.reflection, h.intervals, h.beam_width) == (2, 60, "semi-isotropic", 2000, 20)
    assert h.zones == ["A", "B1", "C1", "C2", "C3", "B2"]
    request = arcolux.request(method="Heiligenschein", wavelength=0.6, radius=8, m_sphere=1.34, angles=(0, 360, 1))
    assert request.heiligenschein == h
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert result.heiligenschein.angles[-1] == 360


@pytest.mark.parametrize("model, message", [
    (dict(reflection="mirror"), "reflection"),
    (dict(zones=["A", "D"]), "zones"),
    (dict(gap=float("nan")), "gap"),
])
def test_a_wrong_model_raises_a_value_error_that_names_it(model, message):
    with pytest.raises(ValueError, match=message):
        mirror_request(**model)


def test_the_model_serves_its_method_alone():
    with pytest.raises(ValueError, match="heiligenschein"):
        arcolux.request(method="Mie", wavelength=0.6, radius=8, m_sphere=1.34,
                        heiligenschein=arcolux.HeiligenscheinModel())


@pytest.mark.parametrize("model", [dict(intervals=3), dict(reflection="Gaussian", beam_width=0)])
def test_diffuse_settings_without_a_fan_are_refused(model):
    result = arcolux.run(mirror_request(**model))
    assert result.outcome == "refused"
    assert result.setting == "heiligenschein"
    assert result.curves == [] and result.heiligenschein is None


WAVELENGTHS, SHARES = [0.45, 0.55, 0.65], [0.4, 1.0, 0.7]
COLOURS = [[0.0, 0.1, 1.0], [0.3, 1.0, 0.0], [1.0, 0.4, 0.0]]


def m_of(wavelength):
    return 1.33 + 0.003 / wavelength ** 2


@pytest.mark.parametrize("reflection", ["specular", "semi-isotropic", "Gaussian"])
def test_white_light_of_the_model_is_each_wavelength_s_curves_times_its_power(reflection):
    h = arcolux.HeiligenscheinModel()
    h.reflection, h.intervals, h.slope, h.gap, h.beam_width = reflection, 240, 40, 2.5, 15
    request = arcolux.request(method="Heiligenschein", wavelength=WAVELENGTHS, spectrum=SHARES, colours=COLOURS,
                              components=True, m_sphere=m_of, radius=8, angles=(0, 180, 0.5), heiligenschein=h)
    assert request.white and arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    w = result.white_light
    for row, (v, share) in enumerate(zip(WAVELENGTHS, SHARES)):
        one = arcolux.run(arcolux.request(method="Heiligenschein", wavelength=v, m_sphere=m_of(v), radius=8,
                                          angles=(0, 180, 0.5), heiligenschein=h))
        assert one.outcome == "complete", one.reason
        perp, para, _ = one.curves
        assert np.array_equal(perp.x, w.angles)
        assert np.abs(perp.y).max() > 0, v
        for got, expected in ((w.perpendicular[row], share * perp.y), (w.parallel[row], share * para.y)):
            assert np.allclose(got, expected, rtol=1e-12, atol=0), (reflection, v)
    # The last wavelength's model is the result's.
    assert np.array_equal(result.heiligenschein.s1, one.heiligenschein.s1)
