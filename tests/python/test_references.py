"""The module against independent references: the amplitudes and efficiencies of mpmath at 40 to
50 digits (tests/fixtures, made by the scripts in tools/ that each file names), closed forms and
identities."""
import math

import numpy as np
import pytest

import arcolux


def read_cases(path):
    """The cases of a reference file: 'case' lines open a case, other lines are its rows by their
    first word (a number starts an angle row)."""
    cases = []
    for line in open(path):
        if line.startswith("#") or not line.strip():
            continue
        words = line.split()
        if words[0] == "case":
            cases.append({"case": words[1:], "rows": []})
        elif words[0][0].isdigit() or words[0][0] == "-":
            cases[-1]["rows"].append([float(w) for w in words])
        else:
            cases[-1].setdefault(words[0], []).append(words[1:])
    return cases


def amplitude_error(got, want, peak):
    """|got - want| relative to the reference, or to 1e-12 of the peak below it (a deep minimum)."""
    return np.abs(got - want) / np.maximum(np.abs(want), 1e-12 * peak)


MIE_FILES = ["mie_x0.1_m1.33.txt", "mie_x0.1_m1.5+0.1i.txt", "mie_x0.1_m0.75.txt", "mie_x10_m1.33.txt",
             "mie_x10_m1.5+0.1i.txt", "mie_x10_m0.75.txt", "mie_x1000_m1.33.txt", "mie_x1000_m1.5+0.1i.txt",
             "mie_x1000_m0.75.txt", "mie_x2000_m1.33.txt", "mie_x10000_m1.33.txt"]


@pytest.mark.parametrize("name", MIE_FILES)
def test_mie_against_mpmath(fixtures, name):
    (case,) = read_cases(fixtures / "mie" / name)
    x, mr, mi, nang = (float(v) for v in case["case"])
    m = complex(mr, mi)
    rows = np.array(case["rows"])
    theta, s1, s2 = rows[:, 1], rows[:, 2] + 1j * rows[:, 3], rows[:, 4] + 1j * rows[:, 5]
    qext, qsca, qback, g = (float(v) for v in case["q"][0])
    got = arcolux.amplitudes(m, x, theta)
    # Each amplitude to 1e-9 of itself; near a deep minimum the terms of the size of the forward
    # amplitude leave some 1e-12 of it.
    peak = abs(s1[0])
    assert np.all(np.abs(got.s1 - s1) <= 1e-9 * np.abs(s1) + 1e-12 * peak)
    assert np.all(np.abs(got.s2 - s2) <= 1e-9 * np.abs(s2) + 1e-12 * peak)
    q = arcolux.efficiencies(m, x)
    assert q.qext == pytest.approx(qext, rel=1e-9)
    assert q.qsca == pytest.approx(qsca, rel=1e-9)
    assert q.qabs == pytest.approx(qext - qsca, rel=1e-8, abs=1e-14)
    assert q.qback == pytest.approx(qback, rel=1e-8)
    assert q.g == pytest.approx(g, rel=1e-9)
    # The same spheres through their radius: x = 2 pi r n_medium / lambda, m = m_sphere / n_medium.
    n_medium, lam = 1.25, 0.5
    radius = x * lam / (2 * math.pi * n_medium)
    qr = arcolux.efficiencies_from_radius(radius, lam, m * n_medium, n_medium)
    assert qr.qext == pytest.approx(qext, rel=1e-9)


DEBYE_FILES = [("debye_x10_m1.33_p0.txt", 0), ("debye_x10_m1.33_p1.txt", 1), ("debye_x10_m1.33_p2.txt", 2),
               ("debye_x10_m1.5+0.1i_p0.txt", 0), ("debye_x10_m1.5+0.1i_p1.txt", 1),
               ("debye_x10_m1.5+0.1i_p2.txt", 2), ("debye_x100_m1.33_p0.txt", 0), ("debye_x100_m1.33_p1.txt", 1),
               ("debye_x100_m1.33_p2.txt", 2)]


@pytest.mark.parametrize("name,p", DEBYE_FILES)
def test_debye_orders_against_mpmath(fixtures, name, p):
    (case,) = read_cases(fixtures / "mie" / name)
    x, mr, mi, _ = (float(v) for v in case["case"])
    rows = np.array(case["rows"])
    theta, s1, s2 = rows[:, 1], rows[:, 2] + 1j * rows[:, 3], rows[:, 4] + 1j * rows[:, 5]
    got = arcolux.debye_amplitudes(complex(mr, mi), x, theta, p)
    # The program's Debye series sums x + 4 x^(1/3) + 2 partial waves, fewer than the reference:
    # the terms left out stay below 1e-8 of the largest amplitude.
    largest = max(np.abs(s1).max(), np.abs(s2).max())
    assert np.all(np.abs(got.s1 - s1) <= 1e-8 * np.abs(s1) + 2e-8 * largest)
    assert np.all(np.abs(got.s2 - s2) <= 1e-8 * np.abs(s2) + 2e-8 * largest)


def test_coated_absorbing_spheres_against_mpmath(fixtures):
    cases = read_cases(fixtures / "layered" / "coated_absorbing.txt")
    assert len(cases) > 20
    for case in cases:
        x, y, n1, k1, n2, k2 = (float(v) for v in case["case"][1:7])
        qext, qsca, qabs, g = (float(v) for v in case["q"][0])
        rows = np.array(case["rows"])
        theta, s1, s2 = rows[:, 0], rows[:, 1] + 1j * rows[:, 2], rows[:, 3] + 1j * rows[:, 4]
        got = arcolux.coated_amplitudes(complex(n1, k1), complex(n2, k2), x, y, theta)
        peak = abs(s1[0])
        assert np.all(amplitude_error(got.s1, s1, peak) < 1e-8), case["case"][0]
        assert np.all(amplitude_error(got.s2, s2, peak) < 1e-8), case["case"][0]
        q = arcolux.coated_efficiencies(complex(n1, k1), complex(n2, k2), x, y)
        assert q.qext == pytest.approx(qext, rel=1e-8, abs=1e-9), case["case"][0]
        assert q.qsca == pytest.approx(qsca, rel=1e-8, abs=1e-9), case["case"][0]
        assert q.qabs == pytest.approx(qabs, rel=1e-8, abs=1e-9), case["case"][0]
        assert q.g == pytest.approx(g, rel=1e-7, abs=1e-9), case["case"][0]


def test_layered_spheres_against_mpmath(fixtures):
    cases = read_cases(fixtures / "layered" / "inhomogeneous.txt")
    assert cases
    for case in cases:
        _, layers, radius, lam, _ = case["case"]
        m = [float(v) for v in case["m"][0]]
        assert len(m) == int(layers)
        # The reference's grid: 19 angles from 0 to 90 degrees, index j at (j - 1) 5 degrees.
        js = [int(s[0]) for s in case["s"]]
        ref = np.array([[float(v) for v in s[1:]] for s in case["s"]])
        got = arcolux.layered_sphere(m, float(radius), float(lam), [(j - 1) * 5.0 for j in js])
        s1, s2 = ref[:, 0] + 1j * ref[:, 1], ref[:, 2] + 1j * ref[:, 3]
        peak = abs(s1[0])
        assert np.all(amplitude_error(got.s1, s1, peak) < 1e-8), case["case"]
        assert np.all(amplitude_error(got.s2, s2, peak) < 1e-8), case["case"]
        coefficients = np.array([[float(v) for v in c] for c in case["c"]])
        n = coefficients[:, 0].astype(int)
        an = coefficients[:, 1] + 1j * coefficients[:, 2]
        assert np.all(np.abs(got.an[n - 1] - an) < 1e-10 * np.maximum(np.abs(an), 1e-6)), case["case"]


def test_rayleigh_limit():
    """A small sphere: Qsca = 8/3 x^4 |(m^2 - 1)/(m^2 + 2)|^2, Qabs = 4 x Im((m^2 - 1)/(m^2 + 2)),
    S1 = x^3 (m^2 - 1)/(m^2 + 2)... to order x^2 relative."""
    x = np.array([1e-3, 2e-3])
    m = 1.5 + 0.2j
    alpha = (m * m - 1) / (m * m + 2)
    q = arcolux.efficiencies(m, x)
    assert np.allclose(q.qsca, 8 / 3 * x ** 4 * abs(alpha) ** 2, rtol=1e-5)
    assert np.allclose(q.qabs, 4 * x * alpha.imag, rtol=1e-5)
    assert np.allclose(q.g, 0, atol=1e-5)
    s = arcolux.amplitudes(m, 1e-3, [0, 60, 90, 180])
    # S1 = -i x^3 alpha... in the program's convention Re S1(0) = x^2 Qext / 4 > 0.
    assert np.allclose(np.abs(s.s1), 1e-9 * abs(alpha), rtol=1e-5)
    assert np.allclose(np.abs(s.s2), 1e-9 * abs(alpha) * np.abs(np.cos(np.radians([0, 60, 90, 180]))),
                       rtol=1e-5, atol=1e-15)


@pytest.mark.parametrize("x,m", [(0.5, 1.33), (10, 1.5 + 0.01j), (120, 1.33 + 1e-4j), (30, 0.8 + 2j)])
def test_optical_theorem_and_sums_over_the_sphere(x, m):
    """Qext = 4 Re S(0) / x^2; the phase function integrates to its normalisation; Qsca and g are
    the integrals of the intensity and of its cosine moment over the sphere."""
    theta = np.linspace(0, 180, 20001)
    s = arcolux.amplitudes(m, x, theta)
    q = arcolux.efficiencies(m, x)
    assert 4 * s.s1[0].real / x ** 2 == pytest.approx(q.qext, rel=1e-12)
    mu = np.radians(theta)
    weight = np.sin(mu) * 2 * np.pi
    for norm, total in (("4pi", 4 * np.pi), ("unity", 1.0), ("albedo", q.qsca / q.qext), ("qsca", q.qsca),
                        ("qext", q.qext)):
        p = arcolux.phase_function(m, x, theta, norm=norm)
        assert np.trapz(p * weight, mu) == pytest.approx(total, rel=2e-5), norm
    p = arcolux.phase_function(m, x, theta, norm="unity")
    assert np.trapz(p * np.cos(mu) * weight, mu) == pytest.approx(q.g, rel=1e-4, abs=1e-6)


def test_scattering_matrix_identities():
    """S11^2 = S12^2 + S33^2 + S34^2 for a single sphere; S12 = S33 = 0 and S11 = |S|^2 forward."""
    e = arcolux.scattering_matrix([1.33, 1.5 + 0.1j], [[5.0], [50.0]], np.linspace(0, 180, 181))
    assert np.allclose(e.s11 ** 2, e.s12 ** 2 + e.s33 ** 2 + e.s34 ** 2, rtol=1e-10)
    n = arcolux.scattering_matrix(1.33, 5.0, [0, 37.5, 180], normalised=True)
    i = arcolux.intensities(1.33, 5.0, [0, 37.5, 180])
    assert n.s11 == pytest.approx(i.unpolarised, rel=1e-14)
    assert n.s12 == pytest.approx((i.parallel - i.perpendicular) / 2 / i.unpolarised, rel=1e-12, abs=1e-15)
    assert n.s12[0] == pytest.approx(0, abs=1e-12) and n.s34[0] == pytest.approx(0, abs=1e-12)


def test_debye_orders_sum_to_the_mie_series():
    theta = np.linspace(0, 180, 37)
    m, x = 1.5 + 0.02j, 20
    mie = arcolux.amplitudes(m, x, theta)
    all_orders = arcolux.debye_amplitudes(m, x, theta, range(0, 60))
    peak = abs(mie.s1[0])
    assert np.all(np.abs(all_orders.s1 - mie.s1) < 1e-7 * peak)
    split = arcolux.debye_amplitudes(m, x, theta, [0, 2]).s1
    assert np.allclose(split, arcolux.debye_amplitudes(m, x, theta, 0).s1 + arcolux.debye_amplitudes(m, x, theta, 2).s1,
                       rtol=0, atol=1e-12 * peak)


def test_coated_sphere_of_one_material_is_the_homogeneous_sphere():
    theta = np.linspace(0, 180, 19)
    for m, x_core, x in ((1.5 + 0.01j, 3.0, 10.0), (1.33, 0.0, 25.0), (2 + 1j, 4.0, 4.0)):
        c = arcolux.coated_amplitudes(m, m, x_core, x, theta)
        h = arcolux.amplitudes(m, x, theta)
        assert np.allclose(c.s1, h.s1, rtol=1e-8, atol=1e-10 * abs(h.s1[0]))
        qc, qh = arcolux.coated_efficiencies(m, m, x_core, x), arcolux.efficiencies(m, x)
        assert qc.qext == pytest.approx(qh.qext, rel=1e-9)


def test_wide_gaussian_beam_tends_to_the_plane_wave():
    theta = np.linspace(0, 180, 37)
    plane = arcolux.amplitudes(1.33 + 1e-3j, 15, theta)
    beam = arcolux.gaussian_beam_amplitudes(1.33 + 1e-3j, 15, theta, wavelength=0.6, w0=500.0, incident=False)
    peak = abs(plane.s1[0])
    assert np.all(np.abs(beam.s1 - plane.s1) < 1e-4 * peak)
    assert np.all(np.abs(beam.s2 - plane.s2) < 1e-4 * peak)
    # The beam's own far field is what the default adds near 0 degrees: |F| = 1 / (2 s^2) on axis.
    with_beam = arcolux.gaussian_beam_amplitudes(1.33 + 1e-3j, 15, [0.0], wavelength=0.6, w0=500.0)
    s = 1 / (2 * np.pi / 0.6 * 500.0)
    assert abs(with_beam.s1[0] - beam.s1[0]) == pytest.approx(1 / (2 * s * s), rel=1e-6)


def test_ray_optics_approach_the_mie_series_of_a_large_sphere():
    """Away from the forward peak and the rainbows, the rays' intensities follow the Mie series'
    smoothed intensity (both averaged over a few degrees)."""
    theta = np.linspace(60, 120, 601)
    m, x = 1.333, 3000
    mie = arcolux.intensities(m, x, theta).unpolarised
    rays = arcolux.ray_optics_amplitudes(m, x, theta, range(0, 6), method="descartes")
    geo = (np.abs(rays.s1) ** 2 + np.abs(rays.s2) ** 2) / 2
    assert np.mean(geo) == pytest.approx(np.mean(mie), rel=0.05)


def test_airy_rainbow_peaks_on_the_bright_side_of_the_rainbow_angle():
    m, x = 1.333, 2000.0
    descartes = 180 - math.degrees(4 * math.asin(math.sqrt((4 - m * m) / 3) / m)
                                   - 2 * math.asin(math.sqrt((4 - m * m) / 3)))
    theta = np.linspace(descartes - 5, descartes + 2, 7001)
    s1 = arcolux.airy_rainbow_amplitudes(m, x, theta, 2).s1
    peak = theta[np.argmax(np.abs(s1))]
    # The Airy maximum lies on the illuminated side, beyond the geometrical rainbow angle, by
    # some 1.09 (x / 2)^(-2/3) h^(1/3) radians.
    assert descartes < peak < descartes + 1.0


def test_distribution_samples_have_the_densities_moments(fixtures):
    """The weighted means of r .. r^4 of the sampled shapes against mpmath's quadrature."""
    checked = 0
    for line in open(fixtures / "distributions" / "moments.txt"):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "gamma":
            a, b = float(words[1]), float(words[2])
            d = arcolux.size_distribution("Gamma", a=a, b=b, samples=4000)
            moments = [float(v) for v in words[3:]]
        elif words[0] in ("cloud", "haze"):
            d = arcolux.size_distribution("Cumulus cloud" if words[0] == "cloud" else "Haze", samples=8000)
            moments = [float(v) for v in words[3:]]
        else:
            continue
        w = d.weight / d.weight.sum()
        for k, want in enumerate(moments[:2], start=1):
            assert np.dot(w, d.radius ** k) == pytest.approx(want, rel=2e-2), (words[0], k)
        checked += 1
    assert checked >= 3


@pytest.mark.parametrize("on_grid", [True, False], ids=["grid", "any angles"])
def test_a_lone_sphere_s_amplitudes_outlive_the_call(fixtures, on_grid):
    # One sphere on one thread: the arrays are the series' own, and stay whole after the call
    # while the calls after it take and free memory of their size.
    (case,) = read_cases(fixtures / "mie" / "mie_x1000_m1.33.txt")
    x, mr, mi, _ = (float(v) for v in case["case"])
    rows = np.array(case["rows"])
    want_theta, want1, want2 = rows[:, 1], rows[:, 2] + 1j * rows[:, 3], rows[:, 4] + 1j * rows[:, 5]
    if on_grid:
        theta = np.linspace(0, 180, 1801)
        at = np.rint(want_theta * 10).astype(int)
    else:
        theta = want_theta[::-1].copy()
        at = np.arange(len(theta))[::-1]
    s1, s2 = arcolux.amplitudes(complex(mr, mi), x, theta, threads=1)
    for k in range(8):
        arcolux.amplitudes(1.5 + 0.1j * k, x / 2, theta, threads=1)
        np.full(2 * len(theta) + 4, -7.0 - 7j)
    peak = abs(want1[0])
    assert np.all(np.abs(s1[at] - want1) <= 1e-9 * np.abs(want1) + 1e-12 * peak)
    assert np.all(np.abs(s2[at] - want2) <= 1e-9 * np.abs(want2) + 1e-12 * peak)
