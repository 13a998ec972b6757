"""arcolux.run of the layered spheres (a core in its coating, an inhomogeneous sphere of N layers):
against the module's kernel-level calls of the same spheres (coated_amplitudes, layered_sphere),
against the homogeneous sphere where every layer has one index, the layers' checks and refusals."""
import numpy as np
import pytest

import arcolux

TWO_PI = 6.28318530717958  # the program's 2 pi in the wave number


def largest(*curves):
    return max(np.abs(c).max() for c in curves)


@pytest.mark.parametrize("core, coating, medium", [
    ((0.6, 1.8 + 0.6j), (1.0, 1.33 + 0j), 1.0),
    ((2.0, 1.5 + 0j), (3.5, 1.3333 + 0.002j), 1.33),
])
def test_a_coated_run_gives_the_amplitudes_of_the_kernel_call(core, coating, medium):
    (r1, m1), (r2, m2) = core, coating
    request = arcolux.request(method="Coated sphere", wavelength=0.55, n_medium=medium, angles=(0, 180, 0.5),
                              layers=([r1, r2], [m1, m2]))
    assert request.radius == r2 and request.index == [m2]
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    k = TWO_PI * medium / 0.55
    s = arcolux.coated_amplitudes(m1 / medium, m2 / medium, k * r1, k * r2, theta)
    scale = largest(np.abs(s.s1) ** 2)
    assert np.all(np.abs(result.curves[0].y - np.abs(s.s1) ** 2) <= 1e-9 * scale)
    assert np.all(np.abs(result.curves[1].y - np.abs(s.s2) ** 2) <= 1e-9 * scale)
    q = arcolux.coated_efficiencies(m1 / medium, m2 / medium, k * r1, k * r2)
    assert result.efficiencies["qext"] == pytest.approx(q.qext, rel=1e-9)


@pytest.mark.parametrize("layers, radius, series", [
    ([1.5, 1.5, 1.5, 1.48, 1.41, 1.34, 1.3333, 1.3333], 2.2, "new"),
    (list(np.linspace(1.7, 1.1, 64)), 7.3, "old"),
])
def test_an_inhomogeneous_run_gives_the_amplitudes_of_the_kernel_call(layers, radius, series):
    n = len(layers)
    radii = [radius * (j + 1) / n for j in range(n)]
    request = arcolux.request(method="Inhomogeneous sphere", wavelength=0.6, angles=(0, 180, 0.25),
                              layers=(radii, layers), layer_series=series)
    assert request.layer_series == series
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    s = arcolux.layered_sphere(layers, radius, 0.6, theta, code=series)
    scale = largest(np.abs(s.s1) ** 2)
    assert np.all(np.abs(result.curves[0].y - np.abs(s.s1) ** 2) <= 1e-12 * scale)
    assert np.all(np.abs(result.curves[1].y - np.abs(s.s2) ** 2) <= 1e-12 * scale)
    # The efficiencies from the kernel's coefficients, summed here.
    order = np.arange(1, len(s.an) + 1)
    qext = 2 / s.x ** 2 * np.sum((2 * order + 1) * (s.an + s.bn).real)
    qsca = 2 / s.x ** 2 * np.sum((2 * order + 1) * (np.abs(s.an) ** 2 + np.abs(s.bn) ** 2))
    assert result.efficiencies["qext"] == pytest.approx(qext, rel=1e-12)
    assert result.efficiencies["qsca"] == pytest.approx(qsca, rel=1e-9)
    assert result.efficiencies["qabs"] == 0


def test_layers_of_one_index_are_the_homogeneous_sphere():
    radius, m = 3.1, 1.45
    for method, n in (("Inhomogeneous sphere", 16), ("Coated sphere", 2)):
        radii = [radius * (j + 1) / n for j in range(n)]
        result = arcolux.run(arcolux.request(method=method, wavelength=0.5, angles=(0, 180, 0.5),
                                             layers=(radii, [m] * n)))
        assert result.outcome == "complete", result.reason
        theta = result.curves[0].x
        i = arcolux.intensities(m, arcolux.size_parameter(radius, 0.5, 1.0), theta)
        scale = largest(i.perpendicular)
        assert np.all(np.abs(result.curves[0].y - i.perpendicular) <= 1e-9 * scale), method
        assert np.all(np.abs(result.curves[2].y - i.unpolarised) <= 1e-9 * scale), method
        q = arcolux.efficiencies(m, arcolux.size_parameter(radius, 0.5, 1.0))
        assert result.efficiencies["qext"] == pytest.approx(q.qext, rel=1e-10), method
        assert result.efficiencies["g"] == pytest.approx(q.g, rel=1e-10), method


def test_the_layers_read_back_by_layer_and_wavelength():
    request = arcolux.request(method="Coated sphere", wavelength=0.65, layers=((0.5, 1.0), (1.6 + 0.1j, 1.4)))
    radii, m = request.layers
    assert list(radii) == [0.5, 1.0]
    assert m.shape == (2, 1)
    assert m[0, 0] == 1.6 + 0.1j and m[1, 0] == 1.4
    request.layers = None
    assert request.layers is None


@pytest.mark.parametrize("arguments, message", [
    (dict(method="Mie", layers=((0.5, 1.0), (1.5, 1.4))), "computes a sphere of one index"),
    (dict(method="Coated sphere", radius=1.0, layers=((0.5, 1.0), (1.5, 1.4))), "give no radius"),
    (dict(method="Coated sphere", layers=((1.0, 0.5), (1.5, 1.4))), "radii[1] = 0.5"),
    (dict(method="Coated sphere", layers=((0.5,), (1.5,))), "at least two radii"),
    (dict(method="Coated sphere", layers=((0.5, 1.0), (1.5, 1.4, 1.3))), "one index a layer"),
    (dict(method="Coated sphere", layers=((0.5, 1.0), (1.5 - 0.1j, 1.4))), "other sign convention"),
    (dict(method="Coated sphere", layers=((0.5, 1.0), (1.5, float("nan")))), "layers: m[1]"),
    (dict(method="Inhomogeneous sphere", layers=((0.5, 1.0), (1.5, 1.4)), layer_series="short"), "layer_series"),
])
def test_wrong_layers_raise_a_value_error_that_says_where(arguments, message):
    with pytest.raises(ValueError) as e:
        arcolux.request(wavelength=0.65, **arguments)
    assert message in str(e.value)


@pytest.mark.parametrize("layers, setting, reason", [
    (((1, 2, 3), (1.5, 1.4, 1.3)), "inhomogeneous.layers", "power of 2"),
    (((1, 3, 4), (1.5, 1.4, 1.3, 1.2)), None, None),
    (((1, 2), (1.5 + 0.01j, 1.4)), "layers", "real refractive indices"),
    (((1, 1.5, 3, 4), (1.5, 1.4, 1.3, 1.2)), "layers", "same thickness"),
])
def test_layers_the_inhomogeneous_series_cannot_take_are_refused(layers, setting, reason):
    radii, m = layers
    if setting is None:  # four radii, three indices: a ValueError before any run
        with pytest.raises(ValueError):
            arcolux.request(method="Inhomogeneous sphere", wavelength=0.65, layers=layers)
        return
    result = arcolux.run(arcolux.request(method="Inhomogeneous sphere", wavelength=0.65, layers=layers))
    assert result.outcome == "refused"
    assert result.setting == setting
    assert reason in result.reason
    assert result.curves == []
