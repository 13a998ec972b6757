"""arcolux.run of a size distribution on the graphs against wavelength: each point against the
module's own size averages (size_average: the efficiencies of every drop by its own call, weighted
here by numpy), another road to the same series."""
import numpy as np
import pytest

import arcolux

M_SPHERE, N_MEDIUM = 1.45 + 0.004j, 1.0
DROPS = arcolux.SizeDistribution(np.array([0.3, 0.5, 0.8]), np.array([2.0, 1.0, 0.5]))


def _scan(graph, angle=0.0):
    request = arcolux.request(graph, m_sphere=M_SPHERE, n_medium=N_MEDIUM,
                              scan=arcolux.ScanRange(min=400, max=700, step=50, angle=angle), distribution=DROPS)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


def _averages(wavelength_nm, theta=None):
    return arcolux.size_average(M_SPHERE, wavelength_nm / 1000, DROPS, N_MEDIUM, theta=theta)


@pytest.mark.parametrize("graph, fields, scale", [
    ("Qext/Qsca/Qabs v. wavelength", ("qext", "qsca", "qabs"), 1.0),
    ("Asymmetry g v. wavelength", ("g",), 1.0),
    ("Albedo v. wavelength", ("albedo",), 1.0),
    # The mean cross sections: each drop's own, in square metres on the graph.
    ("Cext/Csca/Cabs v. wavelength", ("cext", "csca", "cabs"), 1e-12),
])
def test_each_point_is_the_weighted_mean_of_its_drops(graph, fields, scale):
    result = _scan(graph)
    for k, field in enumerate(fields):
        curve = result.curves[k]
        assert len(curve.x) == 7
        for wavelength, value in zip(curve.x, curve.y):
            expected = getattr(_averages(wavelength), field) * scale
            assert value == pytest.approx(expected, rel=1e-12, abs=1e-300), (graph, field, wavelength)


def test_the_mean_intensity_is_the_weighted_mean_of_each_drop():
    # (Without "Inverse Wavelength" the intensities are |S|^2, not over the wave number squared.)
    result = _scan("Intensity v. wavelength", angle=150.0)
    for wavelength, perp, para in zip(result.curves[0].x, result.curves[0].y, result.curves[1].y):
        a = _averages(wavelength, theta=[150.0])
        assert perp == pytest.approx(a.perpendicular[0], rel=1e-10), wavelength
        assert para == pytest.approx(a.parallel[0], rel=1e-10), wavelength


# ---- The Debye series' ray orders, the coated sphere and the ray methods over the drops, each
# against the module's own call of every drop, weighted here.

CLEAR = 1.333
ORDER_DROPS = arcolux.SizeDistribution(np.array([3.0, 3.5, 4.0]), np.array([1.0, 2.0, 0.5]))


def _method_scan(graph, method, m_sphere, drops, angle=0.0, **options):
    if m_sphere is not None:
        options["m_sphere"] = m_sphere
    request = arcolux.request(graph, method=method, n_medium=1.0,
                              scan=arcolux.ScanRange(min=400, max=700, step=50, angle=angle), distribution=drops,
                              **options)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


def _weighted(drops, each):
    return sum(w * each(r) for r, w in zip(drops.radius, drops.weight)) / drops.weight.sum()


def test_the_debye_orders_mean_intensity_is_the_weighted_mean_of_each_drops_order():
    result = _method_scan("Intensity v. wavelength", "Debye", CLEAR, ORDER_DROPS, angle=140.0, ray_orders=[2])
    for wavelength, perp, para in zip(result.curves[0].x, result.curves[0].y, result.curves[1].y):
        lam = wavelength / 1000

        def drop(r):
            return arcolux.debye_amplitudes(CLEAR, arcolux.size_parameter(r, lam, 1.0), np.array([140.0]), 2)

        assert perp == pytest.approx(_weighted(ORDER_DROPS, lambda r: abs(drop(r).s1[0]) ** 2), rel=1e-9), wavelength
        assert para == pytest.approx(_weighted(ORDER_DROPS, lambda r: abs(drop(r).s2[0]) ** 2), rel=1e-9), wavelength


def test_a_ray_methods_mean_intensity_is_the_weighted_mean_of_each_drops_rays():
    result = _method_scan("Intensity v. wavelength", "Young", CLEAR, ORDER_DROPS, angle=139.0, ray_orders=[2])
    for wavelength, perp in zip(result.curves[0].x, result.curves[0].y):
        lam = wavelength / 1000

        def drop(r):
            x = arcolux.size_parameter(r, lam, 1.0)
            return abs(arcolux.ray_optics_amplitudes(CLEAR, x, np.array([139.0]), [2], method="young").s1[0]) ** 2

        assert perp == pytest.approx(_weighted(ORDER_DROPS, drop), rel=1e-9), wavelength


def test_a_ray_methods_mean_efficiencies_are_the_weighted_mean_of_each_drops_forward_rays():
    # A clear drop's extinction by the ray sums: 4 / x^2 Re S1(0), all of it scattered.
    result = _method_scan("Qext/Qsca/Qabs v. wavelength", "Young mod", CLEAR, ORDER_DROPS, angle=140.0,
                          ray_orders=[0, 1, 2])
    for j, wavelength in enumerate(result.curves[0].x):
        lam = wavelength / 1000

        def qext(r):
            x = arcolux.size_parameter(r, lam, 1.0)
            s1 = arcolux.ray_optics_amplitudes(CLEAR, x, np.array([0.0]), [0, 1, 2], method="young_mod").s1[0]
            return 4 / x ** 2 * s1.real

        expected = _weighted(ORDER_DROPS, qext)
        assert result.curves[0].y[j] == pytest.approx(expected, rel=1e-9), wavelength
        assert result.curves[1].y[j] == pytest.approx(expected, rel=1e-9), wavelength


@pytest.mark.parametrize("graph, m_sphere, words", [
    ("Qback v. wavelength", CLEAR, "give no backscattering efficiency"),
    ("Asymmetry g v. wavelength", CLEAR, "give no asymmetry parameter g"),
    ("Qext/Qsca/Qabs v. wavelength", CLEAR + 0.001j, "give no efficiencies for this sphere"),
])
def test_what_a_ray_method_forms_none_of_over_the_drops_is_refused(graph, m_sphere, words):
    request = arcolux.request(graph, method="Young mod", m_sphere=m_sphere, n_medium=1.0, ray_orders=[0, 2],
                              scan=arcolux.ScanRange(min=400, max=700, step=100), distribution=ORDER_DROPS)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "method")
    assert result.reason == "Young mod calculations " + words + ": select Mie or Debye for this graph"
    assert result.curves == []


# Which efficiencies a ray method forms, by hand: (method, the drops' index, graph) -> the words of
# the refusal, or None where it computes. A drop is absorbing where the light crossing its diameter
# loses 1 % of its power or more: 1.333 + 1e-4i drops of 4 um at 400 nm lose about 2.5 %.
@pytest.mark.parametrize("method, m_sphere, graph, words", [
    ("Young mod", CLEAR + 1e-9j, "Qext/Qsca/Qabs v. wavelength", None),
    ("Young mod", CLEAR + 1e-4j, "Qext/Qsca/Qabs v. wavelength", "give no efficiencies for this sphere"),
    ("Descartes", CLEAR + 1e-6j, "Cext/Csca/Cabs v. wavelength", None),
    ("Diffraction", 1.5 + 0.01j, "Albedo v. wavelength", "give no efficiencies for this sphere"),
    ("Airy", CLEAR, "Qext/Qsca/Qabs v. wavelength", "give no efficiencies for this sphere"),
    ("Huygens", CLEAR, "Cext/Csca/Cabs v. wavelength", "give no efficiencies for this sphere"),
    ("Rayleigh", CLEAR, "Qradar v. wavelength", "give no backscattering efficiency"),
    ("Young", CLEAR, "Asymmetry g v. wavelength", "give no asymmetry parameter g"),
])
def test_which_efficiencies_a_ray_method_forms_is_decided_before_the_run(method, m_sphere, graph, words):
    orders = {} if method in ("Diffraction", "Rayleigh") else {"ray_orders": [0, 1, 2]}
    request = arcolux.request(graph, method=method, m_sphere=m_sphere, n_medium=1.0,
                              scan=arcolux.ScanRange(min=400, max=700, step=100), distribution=ORDER_DROPS, **orders)
    result = arcolux.run(request)
    if words is None:
        assert result.outcome == "complete", result.reason
        return
    assert (result.outcome, result.setting) == ("refused", "method")
    assert result.reason == method + " calculations " + words + ": select Mie or Debye for this graph"
    assert result.curves == []


# Water's imaginary index over the visible, roughly as the tables give it: 2e-9 at 400 nm rising
# to 3.4e-8 at 700 nm (geometrically between).
def _water(wavelength_um):
    return 1.333 + 1j * 2e-9 * (3.4e-8 / 2e-9) ** ((wavelength_um - 0.4) / 0.3)


@pytest.mark.parametrize("method, kernel", [
    ("Descartes", "descartes"), ("Young", "young"), ("Young mod", "young_mod"), ("Young + Airy", "young_airy"),
    ("Diffraction", None),
])
def test_water_drops_mean_efficiencies_by_each_ray_method_are_the_weighted_mean_of_each_drops_own(method, kernel):
    orders = {} if kernel is None else {"ray_orders": [0, 1, 2]}
    result = _method_scan("Qext/Qsca/Qabs v. wavelength", method, _water, ORDER_DROPS, **orders)
    for j, wavelength in enumerate(result.curves[0].x):
        lam = wavelength / 1000

        def qext(r):
            if kernel is None:
                return 2.0  # an opaque disc's extinction, twice its outline
            x = arcolux.size_parameter(r, lam, 1.0)
            s1 = arcolux.ray_optics_amplitudes(_water(lam), x, np.array([0.0]), [0, 1, 2], method=kernel).s1[0]
            return 4 / x ** 2 * s1.real

        expected = _weighted(ORDER_DROPS, qext)
        assert result.curves[0].y[j] == pytest.approx(expected, rel=1e-9, abs=1e-12), wavelength
        assert result.curves[1].y[j] == pytest.approx(expected, rel=1e-9, abs=1e-12), wavelength


def test_the_coated_spheres_mean_efficiencies_follow_each_drops_radius():
    # A core of 0.3 um in a particle of 0.6 um, both following each drop's radius R.
    drops = arcolux.SizeDistribution(np.array([0.4, 0.6, 0.9]), np.array([1.0, 3.0, 1.0]))
    result = _method_scan("Qext/Qsca/Qabs v. wavelength", "Coated sphere", None, drops,
                          layers=([0.3, 0.6], [1.6 + 0.02j, 1.33 + 0j]))
    for j, wavelength in enumerate(result.curves[0].x):
        k = TWO_PI / (wavelength / 1000)

        def q(r):
            return arcolux.coated_efficiencies(1.6 + 0.02j, 1.33, k * 0.3 * r / 0.6, k * r)

        assert result.curves[0].y[j] == pytest.approx(_weighted(drops, lambda r: q(r).qext), rel=1e-12), wavelength
        assert result.curves[1].y[j] == pytest.approx(_weighted(drops, lambda r: q(r).qsca), rel=1e-12), wavelength


TWO_PI = 6.28318530717958  # the program's 2 pi in the wave number


# ---- The Debye series' orders less geometrical optics over the drops.

def _subtraction_scan(angle, subtract):
    request = arcolux.request("Intensity v. wavelength", method="Debye", m_sphere=CLEAR, n_medium=1.0,
                              ray_orders=[2], scan=arcolux.ScanRange(min=400, max=700, step=50, angle=angle),
                              distribution=ORDER_DROPS)
    request.subtract_geometrical_optics = subtract
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


def test_the_orders_less_geometrical_optics_where_no_ray_of_the_order_goes_are_the_orders_alone():
    # The primary bow's rays of a drop of index 1.333 leave between its rainbow angle (about 137.6
    # degrees) and 180 degrees: at 30 degrees there is none to take away, at 150 degrees there are two.
    for k in range(2):
        assert np.array_equal(_subtraction_scan(30.0, True).curves[k].y, _subtraction_scan(30.0, False).curves[k].y)
    less = _subtraction_scan(150.0, True).curves[0].y
    alone = _subtraction_scan(150.0, False).curves[0].y
    # The orders' waves beyond geometrical optics are far weaker than the rays themselves.
    assert all(a < 0.2 * b for a, b in zip(less, alone)), (less, alone)
