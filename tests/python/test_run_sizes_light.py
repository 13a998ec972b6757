"""arcolux.run of size distributions, white light and angle maps: each against the module's own
single-drop calls (`intensities`) combined here by hand, another road to the same series; the
request's new fields, their errors, and the same fields filled from a result file's settings."""
import shutil

import numpy as np
import pytest

import arcolux

WAVELENGTH, N_MEDIUM, M_SPHERE = 0.55, 1.33, 1.5 + 0.01j
ANGLES = (0, 180, 0.5)


def _drop(m_sphere, radius, wavelength=WAVELENGTH, n_medium=N_MEDIUM, theta=None):
    """The intensities of one drop, from its own index and radius."""
    return arcolux.intensities(arcolux.relative_index(m_sphere, n_medium),
                               arcolux.size_parameter(radius, wavelength, n_medium), theta)


DISTRIBUTIONS = {
    "three drops by hand": arcolux.SizeDistribution(np.array([1.5, 2.25, 4.0]), np.array([0.2, 3.0, 0.7])),
    "log-normal samples": arcolux.size_distribution("Log-normal", radius=3.0, deviation=25.0, samples=10),
    "gamma samples": arcolux.size_distribution("Gamma", a=4.0, b=0.5, samples=20),
}


@pytest.mark.parametrize("name", list(DISTRIBUTIONS))
def test_a_distribution_s_curves_are_the_weighted_mean_of_its_drops(name):
    d = DISTRIBUTIONS[name]
    request = arcolux.request(wavelength=WAVELENGTH, m_sphere=M_SPHERE, n_medium=N_MEDIUM, angles=ANGLES,
                              distribution=d)
    assert request.distribution_divisor == pytest.approx(d.weight.sum(), rel=1e-15)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    assert theta[0] == 0 and theta[-1] == 180 and len(theta) == 361
    perp = sum(w * _drop(M_SPHERE, r, theta=theta).perpendicular for r, w in zip(d.radius, d.weight))
    para = sum(w * _drop(M_SPHERE, r, theta=theta).parallel for r, w in zip(d.radius, d.weight))
    total = d.weight.sum()
    for curve, expected in zip(result.curves, (perp / total, para / total, (perp + para) / (2 * total))):
        assert np.allclose(curve.y, expected, rtol=1e-11, atol=0), curve.legend
    # The series the result names is the last sample's.
    assert result.size_parameter == pytest.approx(arcolux.size_parameter(d.radius[-1], WAVELENGTH, N_MEDIUM),
                                                  rel=1e-15)


def test_a_distribution_s_divisor_scales_its_curves():
    d = DISTRIBUTIONS["three drops by hand"]
    request = arcolux.request(wavelength=WAVELENGTH, m_sphere=M_SPHERE, angles=(10, 20, 1), distribution=d)
    mean = arcolux.run(request).curves[2].y
    request.distribution_divisor = 1.0
    assert np.allclose(arcolux.run(request).curves[2].y, mean * d.weight.sum(), rtol=1e-14, atol=0)


MAPS = {
    # graph and the request's other fields; the columns give the rest
    "radius": ("Map: angle v. radius", dict(m_sphere=M_SPHERE)),
    "sphere index": ("Map: angle v. RI of sphere", dict(radius=2.0)),
    "imaginary index": ("Map: angle v. imaginary RI", dict(radius=2.0)),
    "medium index": ("Map: angle v. RI of medium", dict(radius=2.0, m_sphere=M_SPHERE)),
}
MAP_RANGES = {"radius": (0.5, 3.0, 5, 0.0), "sphere index": (1.3, 1.7, 4, 0.02),
              "imaginary index": (0.0, 0.1, 4, 1.45), "medium index": (1.0, 1.4, 4, 0.0)}


@pytest.mark.parametrize("name", list(MAPS))
def test_a_map_s_columns_are_the_intensities_of_their_drops(name):
    graph, fields = MAPS[name]
    lo, hi, steps, fixed = MAP_RANGES[name]
    request = arcolux.request(graph, wavelength=WAVELENGTH, n_medium=None if name == "medium index" else N_MEDIUM,
                              angles=(20, 170, 0.5), map=arcolux.MapRange(min=lo, max=hi, steps=steps, fixed=fixed),
                              **fields)
    assert request.mapped == name
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert result.y_axis == ("Scattering angle", "deg")
    m = result.map
    assert np.allclose(m.parameter, np.linspace(lo, hi, steps + 1), rtol=1e-12, atol=1e-15)
    assert np.allclose(m.angles, np.arange(20, 170.25, 0.5), rtol=0, atol=1e-12)
    assert m.perpendicular.shape == m.s1.shape == (steps + 1, len(m.angles))
    assert m.efficiencies.shape == (steps + 1, 5)
    for c, p in enumerate(m.parameter):
        expected = _map_column(name, p, m.angles)
        assert np.allclose(m.perpendicular[c], expected.perpendicular, rtol=1e-11, atol=0), (name, p)
        assert np.allclose(m.parallel[c], expected.parallel, rtol=1e-11, atol=0), (name, p)
        assert np.allclose(m.unpolarised[c], expected.unpolarised, rtol=1e-11, atol=0), (name, p)
        assert np.allclose(np.abs(m.s1[c]) ** 2, expected.perpendicular, rtol=1e-11, atol=0), (name, p)


def _water_like(wavelength):
    """An index that changes with the wavelength (um), as the program's models do."""
    return complex(1.32 + 0.004 / wavelength ** 2, 1e-3 * wavelength)


def _medium_like(wavelength):
    return 1.0 + 0.003 / wavelength


def test_a_wavelength_map_s_columns_are_the_drops_at_their_wavelengths():
    # The columns give the wavelengths (nm), each with the indices there; the drop is the radius's.
    request = arcolux.request("Map: angle v. wavelength", radius=2.0, m_sphere=_water_like, n_medium=_medium_like,
                              angles=(30, 150, 1), map=arcolux.MapRange(min=400, max=700, steps=6))
    assert request.mapped == "wavelength"
    assert np.allclose(request.wavelengths, np.linspace(0.4, 0.7, 7), rtol=1e-15, atol=0)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    m = result.map
    assert np.allclose(m.parameter, np.linspace(400, 700, 7), rtol=1e-15, atol=0)
    for c, nm in enumerate(m.parameter):
        w = nm / 1000
        expected = _drop(_water_like(w), 2.0, wavelength=w, n_medium=_medium_like(w), theta=m.angles)
        assert np.allclose(m.perpendicular[c], expected.perpendicular, rtol=1e-11, atol=0), nm
        assert np.allclose(m.parallel[c], expected.parallel, rtol=1e-11, atol=0), nm
    with pytest.raises(ValueError, match="takes its wavelengths from map"):
        arcolux.request("Map: angle v. wavelength", wavelength=0.5, radius=2.0, m_sphere=1.33,
                        map=arcolux.MapRange(min=400, max=700, steps=6))


def _map_column(name, p, theta):
    """The drop of a map's column of value p, from the module's single-drop call."""
    if name == "radius":
        return _drop(M_SPHERE, p, theta=theta)
    if name == "sphere index":
        return _drop(complex(p, 0.02), 2.0, theta=theta)
    if name == "imaginary index":
        return _drop(complex(1.45, p), 2.0, theta=theta)
    return _drop(M_SPHERE, 2.0, n_medium=p, theta=theta)


@pytest.mark.parametrize("over_k_squared", [False, True])
def test_white_light_of_one_wavelength_is_the_single_drop_times_its_power(over_k_squared):
    share = 0.8
    request = arcolux.request(wavelength=[0.6], spectrum=[share], colours=[[0.3, 0.5, 0.2]], radius=3,
                              m_sphere=M_SPHERE, n_medium=N_MEDIUM, angles=ANGLES, over_k_squared=over_k_squared)
    assert request.white and request.components
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    w = result.white_light
    single = _drop(M_SPHERE, 3, wavelength=0.6, theta=w.angles)
    # k: the medium's wave number in 1/m.
    k2 = (2 * np.pi * N_MEDIUM / 0.6e-6) ** 2 if over_k_squared else 1.0
    assert np.array_equal(result.curves[0].x, w.angles)
    for curve, expected in zip(result.curves, (single.perpendicular, single.parallel, single.unpolarised)):
        assert np.allclose(curve.y, share * expected / k2, rtol=1e-12, atol=0), curve.legend
    assert np.allclose(w.perpendicular[0], share * single.perpendicular / k2, rtol=1e-12, atol=0)
    # One wavelength's colour is grey: its intensity on every channel.
    assert np.allclose(w.colour_perpendicular, (share * single.perpendicular / k2)[:, None], rtol=1e-12, atol=0)


@pytest.mark.parametrize("components", [True, False])
def test_white_light_sums_its_wavelengths_with_their_powers_and_colours(components):
    wavelengths, shares = [0.45, 0.55, 0.65], np.array([0.9, 1.0, 0.7])
    colours = np.array([[0.0, 0.1, 1.0], [0.3, 1.0, 0.0], [1.0, 0.4, 0.0]])

    def m_sphere(wavelength):
        return 1.33 + 0.003 / wavelength ** 2

    request = arcolux.request(wavelength=wavelengths, spectrum=shares, colours=colours, components=components,
                              radius=4, m_sphere=m_sphere, angles=(130, 150, 0.25))
    assert np.allclose(request.index, [m_sphere(v) for v in wavelengths], rtol=1e-15, atol=0)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    w = result.white_light
    assert w.per_wavelength == components
    each = np.array([s * _drop(m_sphere(v), 4, wavelength=v, n_medium=1.0, theta=w.angles).perpendicular
                     for v, s in zip(wavelengths, shares)])
    colour = colours.T @ each
    if components:
        assert np.allclose(w.perpendicular, each, rtol=1e-12, atol=0)
        assert np.allclose(result.curves[0].y, each.sum(axis=0), rtol=1e-12, atol=0)
    else:
        colour /= len(wavelengths)
        assert np.allclose(w.perpendicular, colour, rtol=1e-12, atol=0)
    assert np.allclose(w.colour_perpendicular, colour.T, rtol=1e-12, atol=0)


BASE = dict(wavelength=0.65, radius=10, m_sphere=1.333)
TWO = dict(wavelength=[0.5, 0.6], spectrum=[1, 1])


@pytest.mark.parametrize("arguments, message", [
    (dict(distribution=([1, 2], [1])), "distribution: radius and weight must hold one value per sample"),
    (dict(distribution=([1, -2], [1, 1])), r"distribution.radius\[1\] = -2.0"),
    (dict(distribution=([1, 2], [1, np.nan])), r"distribution.weight\[1\] = nan"),
    (dict(distribution=([1, 2], [0, 0])), "distribution.weight: the weights add up to 0"),
    (dict(distribution=[1, 2, 3]), "distribution: a SizeDistribution or"),
    (dict(distribution=([[1, 2]], [[1, 1]])), "distribution.radius: a one-dimensional sequence"),
    (dict(graph="Albedo v. size x", radius=None, scan=arcolux.ScanRange(min=1, max=5, step=1),
          distribution=([1], [1])), "radius: on the graph 'Albedo v. size x' a size distribution's drops follow"),
    (dict(map=arcolux.MapRange(min=1, max=2, steps=1)), "map: the graph .* is no angle map"),
    (dict(graph="Map: angle v. radius", radius=None), r"map: .* give map=arcolux.MapRange"),
    (dict(graph="Map: angle v. radius", radius=None, map=(1, 2, 3)), "map: an arcolux.MapRange"),
    (dict(graph="Map: angle v. radius", radius=None, map=arcolux.MapRange(min=2, max=1, steps=1)), "map: min <= max"),
    (dict(graph="Map: angle v. radius", radius=None, map=arcolux.MapRange(min=1, max=2, steps=0)), "steps >= 1"),
    (dict(graph="Map: angle v. radius", radius=None, map=arcolux.MapRange(min=0, max=2, steps=2)), "map.min = 0"),
    (dict(graph="Map: angle v. radius", map=arcolux.MapRange(min=1, max=2, steps=2)), "radius: the columns"),
    (dict(graph="Map: angle v. RI of sphere", map=arcolux.MapRange(min=1.3, max=1.5, steps=2)),
     "m_sphere: the columns .* give no m_sphere"),
    (dict(graph="Map: angle v. RI of medium", n_medium=1.33, map=arcolux.MapRange(min=1, max=1.5, steps=2)),
     "n_medium: the columns"),
    (dict(graph="Map: angle v. RI of sphere", m_sphere=None, map=arcolux.MapRange(min=1.3, max=1.5, steps=2,
                                                                                 fixed=-0.1)), "map.fixed = -0.1"),
    (dict(graph="Map: angle v. imaginary RI", m_sphere=None, map=arcolux.MapRange(min=0, max=float("inf"), steps=2,
                                                                                 fixed=1.33)), "map.max = inf"),
    (dict(wavelength=[0.5, 0.6]), "wavelength: several wavelengths are white light"),
    (dict(TWO, colours=None), r"colours: white light needs .* shape \(2, 3\)"),
    (dict(TWO, colours=np.ones((3, 3))), r"colours: .* shape \(2, 3\), not \(3, 3\)"),
    (dict(TWO, spectrum=[1, 1, 1], colours=np.ones((2, 3))), "spectrum: one share of the power per wavelength"),
    (dict(TWO, spectrum=[1, -1], colours=np.ones((2, 3))), r"spectrum_weights\[1\] = -1.0"),
    (dict(TWO, colours=[[1, 1, np.nan], [1, 1, 1]]), r"colour_weights\[2\] = nan"),
    (dict(TWO, wavelength=[0.5, -0.6], colours=np.ones((2, 3))), r"wavelength\[1\]"),
    (dict(wavelength=np.linspace(0.4, 0.7, 8), spectrum=np.ones(8), colours=np.ones((8, 3)), components=True),
     "components: one row per wavelength holds at most 7"),
    (dict(colours=np.ones((1, 3))), "colours: serves white light alone"),
    (dict(TWO, colours=np.ones((2, 3)), graph="Albedo v. size x", radius=None,
          scan=arcolux.ScanRange(min=1, max=5, step=1)), "spectrum: white light falls on the angle graphs"),
])
def test_a_wrong_distribution_map_or_light_raises_a_value_error_that_names_it(arguments, message):
    base = dict(BASE)
    base.update(arguments)
    with pytest.raises(ValueError, match=message):
        arcolux.request(**base)


def test_a_divisor_that_is_no_positive_number_is_refused():
    request = arcolux.request(**BASE)
    with pytest.raises(ValueError, match="distribution_divisor = 0.0"):
        request.distribution_divisor = 0


WHITE = dict(wavelength=[0.45, 0.55, 0.65], spectrum=[0.9, 1.0, 0.7],
             colours=[[0.0, 0.1, 1.0], [0.3, 1.0, 0.0], [1.0, 0.4, 0.0]], m_sphere=1.333 + 0.0005j,
             angles=(120, 160, 0.25))


@pytest.mark.parametrize("components", [True, False])
def test_white_light_over_a_distribution_is_the_weighted_sum_of_its_drops_white_light(components):
    def white(**kw):
        result = arcolux.run(arcolux.request(components=components, **WHITE, **kw))
        assert result.outcome == "complete", result.reason
        return result.white_light

    one, other = white(radius=3.0), white(radius=4.5)
    # A distribution of one drop is that drop.
    alone = white(distribution=([3.0], [1.0]))
    assert np.allclose(alone.perpendicular, one.perpendicular, rtol=1e-12, atol=0)
    assert np.allclose(alone.colour_parallel, one.colour_parallel, rtol=1e-12, atol=0)
    # Two drops: the weights over their sum (request.distribution_divisor).
    both = white(distribution=([3.0, 4.5], [1.0, 3.0]))
    for name in ("perpendicular", "parallel", "colour_perpendicular", "colour_parallel"):
        expected = (getattr(one, name) + 3.0 * getattr(other, name)) / 4.0
        assert np.allclose(getattr(both, name), expected, rtol=1e-12, atol=0), name


def test_white_light_by_every_debye_order_is_the_mie_series_white_light():
    # An absorbing drop: the orders past 120 carry nothing the doubles hold.
    absorbing = dict(WHITE, m_sphere=1.33 + 0.05j)
    mie = arcolux.run(arcolux.request(radius=2.0, **absorbing))
    debye = arcolux.run(arcolux.request(method="Debye", radius=2.0, ray_orders=list(range(121)), **absorbing))
    assert debye.outcome == "complete", debye.reason
    # The two series part at some 1e-5 of the intensity at backward angles.
    for name in ("perpendicular", "parallel", "colour_perpendicular", "colour_parallel"):
        assert np.allclose(getattr(debye.white_light, name), getattr(mie.white_light, name), rtol=2e-5, atol=0), name
    # One order over a distribution of one drop is that drop's white light by that order.
    primary = dict(method="Debye", ray_orders=[2], **WHITE)
    drop = arcolux.run(arcolux.request(radius=2.0, **primary)).white_light
    alone = arcolux.run(arcolux.request(distribution=([2.0], [1.0]), **primary)).white_light
    assert np.allclose(alone.perpendicular, drop.perpendicular, rtol=1e-12, atol=0)
    assert not np.allclose(drop.perpendicular, mie.white_light.perpendicular, rtol=1e-2)


# Result files of an independent writer (tools/make_result_fixtures.py) with these settings.
def test_a_result_file_s_map_is_its_boxes(fixtures):
    request = arcolux.request_of_result_file(fixtures / "files" / "map.mie")
    # The writer's boxes: "1", "10", "3", "0".
    assert request.mapped == "radius"
    assert request.map == arcolux.MapRange(min=1, max=10, steps=3, fixed=0)
    assert request.radius == 0


def test_a_result_file_s_distribution_and_white_light(fixtures):
    request = arcolux.request_of_result_file(fixtures / "files" / "angle-3-wavelengths.mie")
    # "Log-normal", deviation "10", "20" samples about the size box's 10 um: the program's samples,
    # each of weight 1 over a divisor of 20.
    samples = arcolux.size_distribution("Log-normal", radius=10.0, deviation=10.0, samples=20)
    radius, weight = request.distribution
    assert np.array_equal(radius, samples.radius)
    assert np.array_equal(weight, np.ones(20)) and request.distribution_divisor == 20
    # Three wavelengths across the band 400 .. 650 nm of a black body of 6000 K: each one's power
    # in the proportions of Planck's law (the program keeps the temperature and the wavelengths
    # in single precision).
    lam = np.array(request.wavelengths)
    assert len(lam) == 3 and np.all((0.4 < lam) & (lam < 0.65))
    planck = 1 / (lam ** 5 * np.expm1(14387.77 / (lam * 6000)))
    assert np.allclose(np.array(request.spectrum_weights) / request.spectrum_weights[0], planck / planck[0],
                       rtol=2e-3, atol=0)
    assert request.colour_weights.shape == (3, 3) and request.components


def _result_file(golden, tmp_path, name, fixture):
    path = tmp_path / name
    path.write_bytes(golden.write_result(fixture).bytes())
    return path


DIS = "Arcolux 301\n" + "".join("Line %d: free text\n" % k for k in range(2, 14)) + \
      "radius\num\nUniform\n3\n2, 1\n3, 4\n5, 2.5\n"


def test_a_result_file_s_distribution_file_is_read_when_given(golden, tmp_path):
    path = _result_file(golden, tmp_path, "special.mie", golden.base(distribution=dict(name="Special")))
    with pytest.raises(ValueError, match="distribution_file"):
        arcolux.request_of_result_file(path)
    (tmp_path / "drops.dis").write_text(DIS)
    request = arcolux.request_of_result_file(path, distribution_file=tmp_path / "drops.dis")
    radius, weight = request.distribution
    assert np.array_equal(radius, [2, 3, 5])
    # The numbers as the file's settings take them (normalised: divided by their sum).
    assert np.allclose(weight / weight.sum(), np.array([1, 4, 2.5]) / 7.5, rtol=1e-7, atol=0)
    with pytest.raises(ValueError, match="distribution_file"):
        arcolux.request_of_result_file(path, distribution_file=tmp_path / "none.dis")


def test_a_result_file_s_spectrum_file_is_read_when_given(golden, tmp_path, fixtures):
    path = _result_file(golden, tmp_path, "file-light.mie",
                        golden.several(3, golden.pairs(4, 3, 1), spectrum=["Spectrum from file", "380", "700"]))
    with pytest.raises(ValueError, match="spectrum_file"):
        arcolux.request_of_result_file(path)
    spectrum = tmp_path / "light.spe"
    shutil.copy(fixtures / "colour" / "uniform_380_700.spe", spectrum)
    request = arcolux.request_of_result_file(path, spectrum_file=spectrum)
    # The file's power is 1 + wavelength (nm) / 1000.
    lam = np.array(request.wavelengths) * 1000
    assert len(lam) == 3
    power = 1 + lam / 1000
    assert np.allclose(np.array(request.spectrum_weights) / request.spectrum_weights[0], power / power[0],
                       rtol=1e-5, atol=0)
    with pytest.raises(ValueError, match="spectrum_file = "):
        arcolux.request_of_result_file(path, spectrum_file=tmp_path / "file-light.mie")


def test_a_contour_s_powers_are_its_drops_sums_over_the_bands():
    # The two-angle contour: each sphere's power into a band is I pi / k^2 times |S|^2 sin(theta)
    # dtheta summed over the band's angles every 0.1 degree, here from the module's single drops.
    request = arcolux.request("Contour 2-angle", wavelength=0.6, radius=1.0, m_sphere=1.33, n_medium=1.2,
                              incident=(1.0, 2.0))
    request.contour = [130, 132, 140, 142.5, 1.3, 1.4, 0.05, 2, 3, 0.5]
    assert request.contour["band2"] == (140.0, 142.5)
    assert request.contour["index"][3] == 2 and request.contour["radius"][3] == 2
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    c = result.contour
    assert c.constant_index["band1_perpendicular"].shape == (3, 21)
    assert c.constant_radius["band2_parallel"].shape == (21, 3)
    k = 2 * np.pi * 1.2 / 0.6e-6
    step = np.pi / 1800

    def band(index, radius, first, last):
        theta = np.arange(first, last + 0.05, 0.1)
        drop = arcolux.intensities(index / 1.2, arcolux.size_parameter(radius, 0.6, 1.2), theta)
        w = 2.0 * np.pi / k ** 2 * np.sin(np.radians(theta)) * step
        return (drop.perpendicular * w).sum(), (drop.parallel * w).sum()

    # Row i of the curves of constant index is index 1.3 + 0.05 i, column j radius 2 + 0.05 j; row
    # i of those of constant radius is index 1.3 + 0.005 i, column j radius 2 + 0.5 j.
    for table, index, radius, at in ((c.constant_index, 1.35, 2.35, (1, 7)), (c.constant_radius, 1.385, 3.0, (17, 2))):
        perp1, para1 = band(index, radius, 130, 132)
        perp2, para2 = band(index, radius, 140, 142.5)
        for name, expected in (("band1_perpendicular", perp1), ("band1_parallel", para1),
                               ("band2_perpendicular", perp2), ("band2_parallel", para2)):
            assert table[name][at] == pytest.approx(expected, rel=1e-9, abs=0), name
    assert c.largest == max(table[name].max() for table in (c.constant_index, c.constant_radius)
                            for name in table)


@pytest.mark.parametrize("boxes, message", [([130, 132, 140], "the ten boxes"),
                                            ([130, 132, 140, 190, 1.3, 1.4, 0.05, 2, 3, 0.5], "Angles must lie")])
def test_a_contour_the_dialog_refuses_raises_a_value_error(boxes, message):
    request = arcolux.request("Contour 2-angle", wavelength=0.6, radius=1.0, m_sphere=1.33)
    with pytest.raises(ValueError, match=message):
        request.contour = boxes


BOXES = [130, 132, 140, 142.5, 1.3, 1.4, 0.05, 2, 3, 0.5]


def test_a_contour_is_requested_by_its_boxes_without_a_radius_or_index():
    # The boxes give the spheres: the keyword's request runs to the powers of the request whose
    # boxes are set afterwards (whose radius and index the contour does not read).
    request = arcolux.request("Contour 2-angle", wavelength=0.6, n_medium=1.2, incident=(1.0, 2.0), contour=BOXES)
    assert request.contour["band1"] == (130.0, 132.0) and request.contour["radius"] == (2.0, 3.0, 0.5, 2)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    other = arcolux.request("Contour 2-angle", wavelength=0.6, radius=7.0, m_sphere=1.5, n_medium=1.2,
                            incident=(1.0, 2.0))
    other.contour = BOXES
    expected = arcolux.run(other).contour
    for got, want in ((result.contour.constant_index, expected.constant_index),
                      (result.contour.constant_radius, expected.constant_radius)):
        for name in want:
            assert np.array_equal(got[name], want[name]), name
    assert result.contour.largest == expected.largest


@pytest.mark.parametrize("graph, kw, message", [
    ("Contour 2-angle", dict(contour=BOXES[:3]), "contour: the ten boxes"),
    ("Contour 2-angle", dict(contour="ten boxes"), "contour: the ten boxes"),
    ("Contour 2-angle", dict(contour=[None] * 10), "contour: the ten boxes"),
    ("Contour 2-angle", dict(contour=BOXES[:3] + [190] + BOXES[4:]), "contour: Angles must lie"),
    ("Contour 2-angle", dict(contour=BOXES, radius=1.0), "contour: its boxes give"),
    ("Contour 2-angle", dict(contour=BOXES, m_sphere=1.33), "contour: its boxes give"),
    ("Intensity v. scattering angle", dict(contour=BOXES, radius=1.0, m_sphere=1.33), "contour: .*alone"),
])
def test_a_wrong_contour_keyword_is_a_value_error_naming_it(graph, kw, message):
    with pytest.raises(ValueError, match=message):
        arcolux.request(graph, wavelength=0.6, **kw)
