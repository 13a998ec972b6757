"""arcolux.run of a size distribution on the graphs against size: at each point the drops are the
samples' radii over the median times the point's radius. Each point is held against the module's
own size averages of those drops (size_average: every drop by its own call, weighted by numpy),
and the request and its run against those the program makes of a result file's settings with no
window (request_of_result_file, the window's request)."""
import numpy as np
import pytest

import arcolux

M_SPHERE, N_MEDIUM, WAVELENGTH = 1.40 + 0.002j, 1.0, 0.6
MEDIAN = 2.0
DROPS = arcolux.size_distribution("Log-normal", radius=MEDIAN, deviation=15.0, samples=10)


def _run(graph, scan, **arguments):
    request = arcolux.request(graph, wavelength=WAVELENGTH, m_sphere=M_SPHERE, n_medium=N_MEDIUM, scan=scan,
                              distribution=DROPS, **arguments)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return request, result


def _average(point_radius, theta=None):
    drops = arcolux.SizeDistribution(DROPS.radius / MEDIAN * point_radius, DROPS.weight)
    return arcolux.size_average(M_SPHERE, WAVELENGTH, drops, N_MEDIUM, theta=theta)


def _size_parameter_to_radius(x):
    return x * WAVELENGTH / (2 * np.pi * N_MEDIUM)


@pytest.mark.parametrize("graph, scan, radius_of, fields", [
    ("Qext/Qsca/Qabs v. radius", arcolux.ScanRange(min=1, max=3, step=0.5), lambda r: r, ("qext", "qsca", "qabs")),
    ("Qext/Qsca/Qabs v. diameter", arcolux.ScanRange(min=2, max=6, step=1), lambda d: d / 2, ("qext", "qsca", "qabs")),
    ("Asymmetry g v. size x", arcolux.ScanRange(min=10, max=30, step=5), _size_parameter_to_radius, ("g",)),
])
def test_each_point_averages_the_drops_about_its_own_size(graph, scan, radius_of, fields):
    request, result = _run(graph, scan, radius=MEDIAN)
    assert np.array_equal(request.distribution_scale, DROPS.radius / MEDIAN)
    for k, field in enumerate(fields):
        curve = result.curves[k]
        assert len(curve.x) == 5
        for x, value in zip(curve.x, curve.y):
            expected = getattr(_average(radius_of(x)), field)
            assert value == pytest.approx(expected, rel=1e-12), (graph, field, x)


def test_the_mean_intensity_at_the_fixed_angle_follows_the_points():
    _, result = _run("Intensity v. radius", arcolux.ScanRange(min=1, max=3, step=0.5, angle=150.0), radius=MEDIAN)
    means = [_average(x, theta=[150.0]) for x in result.curves[0].x]
    assert np.allclose(result.curves[0].y, [a.perpendicular[0] for a in means], rtol=1e-10, atol=0)
    assert np.allclose(result.curves[1].y, [a.parallel[0] for a in means], rtol=1e-10, atol=0)
    # The curve rises with the drops: a fixed set of radii would draw one value at every point.
    assert len(set(result.curves[0].y)) == len(result.curves[0].y)


def test_samples_as_they_stand_average_the_same_drops_at_every_point():
    scan = arcolux.ScanRange(min=1, max=3, step=0.5)
    _, result = _run("Qext/Qsca/Qabs v. radius", scan, distribution_scale=())
    expected = arcolux.size_average(M_SPHERE, WAVELENGTH, DROPS, N_MEDIUM).qext
    assert result.curves[0].y == pytest.approx(np.full(5, expected), rel=1e-12)


def test_factors_given_take_the_place_of_the_median():
    scan = arcolux.ScanRange(min=1, max=3, step=0.5)
    _, by_median = _run("Qext/Qsca/Qabs v. radius", scan, radius=MEDIAN)
    _, by_factors = _run("Qext/Qsca/Qabs v. radius", scan, distribution_scale=DROPS.radius / MEDIAN)
    assert np.array_equal(by_median.curves[0].y, by_factors.curves[0].y)


@pytest.mark.parametrize("arguments, message", [
    (dict(), "radius: .* the median the samples were made from"),
    (dict(radius=MEDIAN, distribution_scale=[1.0, 2.0]), "distribution_scale: one factor per sample"),
    (dict(radius=MEDIAN, distribution_scale=[0.0] * 10), r"distribution_scale\[0\]"),
])
def test_a_scale_that_cannot_pair_with_the_samples_raises_a_value_error(arguments, message):
    with pytest.raises(ValueError, match=message):
        arcolux.request("Qext/Qsca/Qabs v. radius", wavelength=WAVELENGTH, m_sphere=M_SPHERE,
                        scan=arcolux.ScanRange(min=1, max=3, step=0.5), distribution=DROPS, **arguments)


def test_an_angle_graph_takes_no_scale():
    with pytest.raises(ValueError, match="distribution_scale: serves .* against an x quantity"):
        arcolux.request(wavelength=WAVELENGTH, m_sphere=M_SPHERE, distribution=DROPS, distribution_scale=[1.0] * 10)


def test_a_new_distribution_drops_the_old_factors():
    request, _ = _run("Qext/Qsca/Qabs v. radius", arcolux.ScanRange(min=1, max=3, step=0.5), radius=MEDIAN)
    request.distribution = (np.array([1.0, 2.0]), np.array([1.0, 1.0]))
    assert request.distribution_scale == []


def test_the_window_s_request_of_the_same_settings_and_its_run(golden, tmp_path):
    # A result file of "Intensity v. radius" over 1 .. 3 um at 140 degrees, "Log-normal" of 15 per
    # cent in 10 samples about the size box's 2 um, water (IAPWS) in a vacuum at 0.6 um.
    path = tmp_path / "radius-distribution.mie"
    path.write_bytes(golden.write_result(golden.base(
        graph=(11, 1), graph_text="Intensity v. radius", size="2", xmin=1.0, xmax=3.0, step="0.5", range=(1, 5),
        xlog=False, fixed_angle="140", log=False, **{"lambda": "0.6"},
        rows=[[1, 2, 3, 4]] * 5, distribution=dict(name="Log-normal", sd="15", n="10"))).bytes())
    window = arcolux.request_of_result_file(path)
    assert window.scanned == "radius"
    # The window's samples follow each point: the samples about a median of 1.
    unit = arcolux.size_distribution("Log-normal", radius=1.0, deviation=15.0, samples=10)
    assert np.array_equal(window.distribution_scale, unit.radius)

    # (Against size the window's request reads no size box: its samples' own radii are 0, and only
    # the factors reach the drops.)
    assert np.array_equal(window.distribution[1], np.ones(10)) and window.distribution_divisor == 10

    mine = arcolux.request("Intensity v. radius", wavelength=0.6, m_sphere=window.index[0], n_medium=window.medium[0],
                           scan=window.scan, radius=2.0,
                           distribution=arcolux.size_distribution("Log-normal", radius=2.0, deviation=15.0, samples=10))
    assert np.allclose(mine.distribution_scale, window.distribution_scale, rtol=1e-15, atol=0)
    ours, theirs = arcolux.run(mine), arcolux.run(window)
    assert ours.outcome == theirs.outcome == "complete", (ours.reason, theirs.reason)
    for a, b in zip(ours.curves, theirs.curves):
        assert np.array_equal(a.x, b.x)
        assert np.allclose(a.y, b.y, rtol=1e-12, atol=0), a.legend
    # With the window's weights, divisor and factors: the same bits.
    mine.distribution = (mine.distribution[0], window.distribution[1])
    mine.distribution_scale = window.distribution_scale
    assert mine.distribution_divisor == window.distribution_divisor
    same = arcolux.run(mine)
    for a, b in zip(same.curves, theirs.curves):
        assert np.array_equal(a.y, b.y), a.legend
