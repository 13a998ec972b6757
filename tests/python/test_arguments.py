"""Shapes and wrong arguments: what broadcasts gives arrays of the broadcast shape (and the angles'
axes after them); every wrong argument raises a ValueError that names it and its place, never
a crash, a silent guess or a NaN."""
import numpy as np
import pytest

import arcolux

F = arcolux


@pytest.mark.parametrize("m,x,shape", [
    (1.5, 10.0, ()),
    (1.5 + 0.1j, [1.0, 2.0, 3.0], (3,)),
    ([1.33, 1.5], [[1.0], [2.0], [3.0]], (3, 2)),
    (np.full((2, 1, 4), 1.4 + 0.01j), np.ones((3, 1)), (2, 3, 4)),
    (np.array([]), 1.0, (0,)),
])
def test_efficiencies_take_the_broadcast_shape(m, x, shape):
    q = F.efficiencies(m, x)
    for v in q:
        assert np.shape(v) == shape
    if shape == ():
        assert isinstance(q.qext, float)
    # Each element is the value of its own sphere.
    mb, xb = np.broadcast_arrays(np.asarray(m, dtype=complex), np.asarray(x, dtype=float))
    for i in np.ndindex(shape):
        assert np.asarray(q.qext)[i] == F.efficiencies(mb[i], xb[i]).qext


@pytest.mark.parametrize("m,x,theta,shape", [
    (1.5, 10.0, 30.0, ()),
    (1.5, 10.0, [0, 90, 180], (3,)),
    ([1.33, 1.5], 10.0, [0, 90, 180], (2, 3)),
    ([1.33, 1.5], [[1.0], [2.0]], np.zeros((4, 5)), (2, 2, 4, 5)),
])
def test_angle_functions_add_the_angles_axes(m, x, theta, shape):
    for call in (F.amplitudes, F.intensities, F.scattering_matrix):
        for v in call(m, x, theta):
            assert np.shape(v) == shape, call.__name__
    assert np.shape(F.phase_function(m, x, theta)) == shape


def test_the_grid_and_any_angles_agree():
    """Angles of the program's grid take its mirror symmetry; the same angles shifted by a hair
    take the cosines; both agree to rounding, and a grid given in pieces is the whole grid's."""
    grid = np.linspace(0, 180, 1801)
    a = F.amplitudes(1.33 + 1e-3j, 500, grid)
    shifted = grid.copy()
    shifted[1:-1] += 1e-12
    b = F.amplitudes(1.33 + 1e-3j, 500, shifted)
    peak = abs(a.s1[0])
    assert np.max(np.abs(a.s1 - b.s1)) < 1e-9 * peak
    c = F.amplitudes(1.33 + 1e-3j, 500, grid[[0, 17, 1800, 900]])
    assert np.max(np.abs(c.s1 - a.s1[[0, 17, 1800, 900]])) < 1e-9 * peak


def message(call):
    with pytest.raises(ValueError) as e:
        call()
    return str(e.value)


ERRORS = [
    (lambda: F.efficiencies(1.5 - 0.1j, 1.0), ["m", "negative imaginary part", "n - ik", "np.conj"]),
    (lambda: F.efficiencies([1.5, 1.5 - 1e-9j], 1.0), ["m[1]", "negative imaginary part"]),
    (lambda: F.efficiencies(1.5, [1.0, -2.0]), ["x[1] = -2.0", "0 or above"]),
    (lambda: F.efficiencies(1.5, [[1.0, np.nan]]), ["x[0, 1] = nan", "not a finite number"]),
    (lambda: F.efficiencies(np.inf, 1.0), ["m = ", "not a finite number"]),
    (lambda: F.efficiencies(-1.5, 1.0), ["m = ", "real part"]),
    (lambda: F.efficiencies([1.5, 1.3], [1.0, 2.0, 3.0]), ["do not broadcast", "m of shape (2,)", "x of shape (3,)"]),
    (lambda: F.efficiencies("glass", 1.0), ["m must be a number"]),
    (lambda: F.efficiencies(1.5, 1e6), ["x = 1000000.0", "200000 terms", "largest size parameter"]),
    (lambda: F.efficiencies([1.5, 2.0], [[1.0], [2e5]]), ["x = 200000.0", "at [1, 0]", "200000 terms"]),
    (lambda: F.efficiencies(1.5, 1.0, threads=0), ["threads", "from 1"]),
    (lambda: F.efficiencies(1.5, 1.0, threads=2.5), ["threads", "whole number"]),
    (lambda: F.amplitudes(1.5, 1.0, [10, 190]), ["theta[1] = 190.0", "degrees from 0 to 180"]),
    (lambda: F.amplitudes(1.5, 1.0, -1), ["theta = -1.0"]),
    (lambda: F.amplitudes(1.5, 1.0, [0.0, np.nan, 200.0]), ["theta[1] = nan", "not a finite number"]),
    (lambda: F.amplitudes(1.5, 1.0, [0.0, np.inf]), ["theta[1] = inf", "not a finite number"]),
    (lambda: F.amplitudes(1.5 - 0.1j, 1.0, 90.0), ["m = ", "negative imaginary part", "n - ik"]),
    (lambda: F.amplitudes(1.5, -1, 90.0), ["x = -1.0", "0 or above"]),
    (lambda: F.amplitudes(1.5, float("nan"), 90.0), ["x = nan", "not a finite number"]),
    (lambda: F.amplitudes(0, 1.0, 90.0), ["m = 0j", "real part"]),
    (lambda: F.amplitudes(1.5, 10 ** 400, 90.0), ["x must be a number", "real numbers"]),
    (lambda: F.phase_function(1.5, 1.0, 10, norm="sphere"), ["norm", "'4pi'", "'unity'", "'albedo'"]),
    (lambda: F.efficiencies_from_radius(-1, 0.5, 1.33), ["radius = -1.0", "micrometres"]),
    (lambda: F.efficiencies_from_radius(1, 0, 1.33), ["wavelength = 0.0", "above 0"]),
    (lambda: F.efficiencies_from_radius(1, 0.5, 1.33, n_medium=1 + 0.1j), ["n_medium must be real"]),
    (lambda: F.efficiencies_from_radius(1, 0.5, 1.33 - 0.01j), ["m_sphere", "negative imaginary part"]),
    (lambda: F.debye_amplitudes(1.5, 10, 0, -1), ["p = -1", "ray orders"]),
    (lambda: F.debye_amplitudes(1.5, 10, 0, 1.5), ["p = 1.5", "whole numbers"]),
    (lambda: F.debye_amplitudes(1.5 + 10j, 100, 0, 2), ["x Im m is above 700"]),
    (lambda: F.coated_efficiencies(1.5, 1.33, 5, 3), ["x_core = 5.0 is larger than x = 3.0"]),
    (lambda: F.coated_efficiencies(1.5, 1.33 - 0.1j, 1, 3), ["m_coating", "negative imaginary part"]),
    (lambda: F.layered_sphere([1.5, 1.4, 1.3], 1, 0.5, 0), ["3 indices", "power of two"]),
    (lambda: F.layered_sphere([1.5, 1.4 + 0.1j], 1, 0.5, 0), ["real indices", "coated_amplitudes"]),
    (lambda: F.layered_sphere([1.5, 0.0], 1, 0.5, 0), ["layers[1] = 0.0"]),
    (lambda: F.gaussian_beam_amplitudes(1.33, 10, 0, wavelength=0.5, w0=0), ["w0 = 0.0", "above 0"]),
    (lambda: F.gaussian_beam_amplitudes(1.33, 10, 0, wavelength=0.5, w0=5, x0=[1, 2]), ["x0", "one finite number"]),
    (lambda: F.ray_optics_amplitudes(1.33, 100, 0, 1, method="snell"), ["method", "'young_mod'"]),
    (lambda: F.airy_rainbow_amplitudes(1.33, 100, 0, 2.0), ["p = 2.0", "whole numbers"]),
    (lambda: F.airy_rainbow_amplitudes(1.6 + 0j, 100, 140, 1), ["m = 1.6", "1 < m < 1"]),
    (lambda: F.airy_rainbow_amplitudes(1.33 + 0.01j, 100, 140), ["real index"]),
    (lambda: F.size_distribution("Lognormal", radius=1, deviation=10), ["shape", "'Log-normal'"]),
    (lambda: F.size_distribution("Normal", radius=1, deviation=10, samples=7), ["samples = 7", "5, 10, 20 or 50"]),
    (lambda: F.size_distribution("Gamma", a=2, b=-1), ["b = -1.0"]),
    (lambda: F.size_distribution("Normal", radius=1, deviation=200, samples=5), ["deviation = 200", "reduce"]),
    (lambda: F.size_distribution("Log-normal", radius=1, deviation=0, samples=5), ["deviation = 0.0", "above 0"]),
    (lambda: F.size_distribution("Gamma", a=2, b=1, samples=100000), ["32767"]),
    (lambda: F.read_size_distribution(__file__), ["Error in radius distribution file", "Line 1"]),
    (lambda: F.size_distribution("Multimodal", modes=[(1, 10, 1)], radius_range=(5, 1), samples=10), ["minimum"]),
    (lambda: F.size_average(1.33, 0.5, ([1.0, 2.0], [1.0])), ["two arrays of one length"]),
    (lambda: F.size_average(1.33, 0.5, ([1.0, 2.0], [0.0, 0.0])), ["weights add up to 0"]),
    (lambda: F.size_average(1.33, [0.5, 0.6], ([1.0], [1.0])), ["wavelength: one value"]),
    (lambda: F.read_result_file("/nonexistent/file.mie"), ["cannot read /nonexistent/file.mie"]),
    (lambda: F.write_result_file("/tmp/x.mie", [0, 1, 3], [1, 1, 1], [1, 1, 1], radius=1, wavelength=0.5,
                                 m_sphere=1.33, qsca=1), ["equal steps"]),
    (lambda: F.write_batch_records("/tmp/x.mut", [dict(theta=[0, 1], s1=[1, 2], s2=[1, 2], radius=1)]),
     ["records[0]", "no 'wavelength'"]),
    (lambda: F.write_batch_records("/tmp/x.mut", [dict(theta=[0, 1], s1=[1], s2=[1, 2], radius=1, wavelength=0.5,
                                                      m_sphere=1.33)]), ["records[0]", "one value per angle"]),
]


@pytest.mark.parametrize("call,parts", ERRORS)
def test_wrong_arguments_raise_a_value_error_that_says_what_and_where(call, parts):
    text = message(call)
    for part in parts:
        assert part in text, (part, text)


def test_every_docstring_gives_the_sign_convention_and_the_units():
    for name in F.__all__:
        f = getattr(F, name)
        if not callable(f) or isinstance(f, type) or name in ("run", "read_size_distribution", "size_distribution",
                                                               "read_result_file", "read_batch_records"):
            continue
        doc = f.__doc__ or ""
        if "m" in f.__code__.co_varnames[:f.__code__.co_argcount] or "m_sphere" in f.__code__.co_varnames:
            assert "Im m > 0" in doc or "k > 0" in doc, name
        if "theta" in f.__code__.co_varnames[:f.__code__.co_argcount]:
            assert "degrees" in doc, name


def test_run_takes_a_run_request_alone():
    with pytest.raises(TypeError, match="RunRequest"):
        F.run(None)
    with pytest.raises(TypeError, match="RunRequest"):
        F.run({"graph": "Intensity v. scattering angle"})


EDGES = [
    ("no angles", lambda: F.amplitudes(1.5, [1.0, 2.0], []).s1, (2, 0)),
    ("no angles, two axes", lambda: F.amplitudes(1.5, [1.0, 2.0], np.zeros((0, 3))).s1, (2, 0, 3)),
    ("debye, no angles", lambda: F.debye_amplitudes(1.5, [1.0, 2.0], [], 2).s1, (2, 0)),
    ("coated, no angles", lambda: F.coated_amplitudes(1.5, 1.4, 1, 2, []).s1, (0,)),
    ("layered, no angles", lambda: F.layered_sphere([1.5, 1.4], 1, 0.5, []).s1, (0,)),
    ("beam, no angles", lambda: F.gaussian_beam_amplitudes(1.5, 3, [], wavelength=0.5, w0=3).s1, (0,)),
    ("rays, no angles", lambda: F.ray_optics_amplitudes(1.5, 3, [], 1).s1, (0,)),
    ("airy, no angles", lambda: F.airy_rainbow_amplitudes(1.5, [1.0, 10], [], 2).s1, (2, 0)),
    ("no sphere", lambda: F.amplitudes(1.5, 0.0, [0, 90]).s1, (2,)),
    ("no sphere's phase function", lambda: F.phase_function(1.5, 0.0, [0, 90]), (2,)),
    ("no coated sphere", lambda: F.coated_amplitudes(1.5, 1.4, 0, 0, [0, 90]).s1, (2,)),
    ("no sphere, debye", lambda: F.debye_amplitudes(1.5, 0, [0], 1).s1, (1,)),
    ("no sphere in a beam", lambda: F.gaussian_beam_amplitudes(1.5, 0, [0], wavelength=0.5, w0=3).s1, (1,)),
    ("no sphere, rays", lambda: F.ray_optics_amplitudes(1.5, 0, [10], 1).s1, (1,)),
    ("no sphere, airy", lambda: F.airy_rainbow_amplitudes(1.5, 0.0, [10], 2).s1, (1,)),
    ("no spheres", lambda: F.amplitudes(np.zeros(0) + 1.5, 1.0, [0, 90]).s1, (0, 2)),
]


@pytest.mark.parametrize("name,call,shape", EDGES, ids=[e[0] for e in EDGES])
def test_no_angles_and_no_sphere_give_empty_or_zero_results(name, call, shape):
    v = call()
    assert np.shape(v) == shape
    assert np.all(np.isfinite(v))
    if "no sphere" in name:
        assert np.all(v == 0)
