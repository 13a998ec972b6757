"""The coated sphere's Debye terms of ray paths: the kernel-level call (coated_debye_amplitudes)
against the homogeneous sphere's Debye terms (debye_amplitudes, another kernel) where the core has
the coating's index, arcolux.run of a request with its coated_paths against the kernel-level call,
the path list's ranges and the refusals."""
import numpy as np
import pytest

import arcolux

TWO_PI = 6.28318530717958  # the program's 2 pi in the wave number
THETA = np.arange(0.0, 180.5, 2.5)


def close(a, b, tol):
    scale = max(np.abs(b).max(), 1e-300)
    return np.all(np.abs(np.asarray(a) - np.asarray(b)) <= tol * scale)


@pytest.mark.parametrize("p", [1, 2, 3])
def test_a_path_through_a_core_of_the_coatings_index_is_the_homogeneous_spheres_debye_term(p):
    # The path (p - 1, 2p, p) crosses the particle p times: the Debye term p of the sphere.
    s = arcolux.coated_debye_amplitudes(1.4, 1.4, 2.0, 4.3, THETA, [(p - 1, 2 * p, p)])
    d = arcolux.debye_amplitudes(1.4, 4.3, THETA, p)
    assert close(s.s1, d.s1, 1e-9) and close(s.s2, d.s2, 1e-9)


def test_a_range_of_the_path_list_through_one_index_sums_the_debye_terms_0_to_n_plus_1():
    for top in range(3):
        paths = arcolux.coated_path_range(0, top)
        s = arcolux.coated_debye_amplitudes(1.4, 1.4, 2.0, 4.3, THETA, paths)
        d = arcolux.debye_amplitudes(1.4, 4.3, THETA, list(range(top + 2)))
        assert close(s.s1, d.s1, 1e-9) and close(s.s2, d.s2, 1e-9), top


def test_the_path_list_ranges_are_the_lists_paths_in_order():
    assert arcolux.coated_path_range(0, 0) == [(0, 0, 0, 1), (0, 2, 1, 1)]
    assert arcolux.coated_path_range(2, 2) == [(2, 2, 3, 1), (2, 4, 1, 2), (2, 4, 3, 2), (2, 6, 3, 1)]
    assert arcolux.coated_path_range(2, 2, counted=False) == [(2, 2, 3, 1), (2, 4, 1, 1), (2, 4, 3, 1), (2, 6, 3, 1)]
    assert len(arcolux.coated_path_range(0, 12)) == 259


@pytest.mark.parametrize("medium, paths", [
    (1.0, [(1, 2, 2)]),
    (1.33, arcolux.coated_path_range(1, 2)),
])
def test_a_run_with_coated_paths_gives_the_amplitudes_of_the_kernel_call(medium, paths):
    (r1, m1), (r2, m2) = (0.8, 1.6), (1.5, 1.45)
    request = arcolux.request(method="Coated sphere", wavelength=0.6, n_medium=medium, angles=(0, 180, 0.5),
                              layers=([r1, r2], [m1, m2]))
    request.coated_paths = paths
    assert request.coated_paths == [tuple(float(v) for v in (list(p) + [1])[:4]) for p in paths]
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    k = TWO_PI * medium / 0.6
    s = arcolux.coated_debye_amplitudes(m1 / medium, m2 / medium, k * r1, k * r2, theta, paths)
    assert close(result.curves[0].y, np.abs(s.s1) ** 2, 1e-9)
    assert close(result.curves[1].y, np.abs(s.s2) ** 2, 1e-9)
    # None: the whole series again.
    request.coated_paths = None
    assert request.coated_paths is None
    whole = arcolux.run(request)
    w = arcolux.coated_amplitudes(m1 / medium, m2 / medium, k * r1, k * r2, theta)
    assert close(whole.curves[0].y, np.abs(w.s1) ** 2, 1e-9)


def test_paths_chosen_before_the_layers_stay_chosen():
    request = arcolux.request(method="Coated sphere", wavelength=0.6, angles=(0, 180, 1),
                              layers=([0.5, 1.0], [1.5, 1.33]))
    request.coated_paths = [(2, 4, 3, 2)]
    request.layers = ([0.6, 1.2], [1.5, 1.33])
    assert request.coated_paths == [(2.0, 4.0, 3.0, 2.0)]


@pytest.mark.parametrize("call, message", [
    (lambda: arcolux.coated_debye_amplitudes(1.5 + 0.1j, 1.33, 1, 2, THETA, [(1, 2, 2)]), "real indices only"),
    (lambda: arcolux.coated_debye_amplitudes(1.5, 1.33, 3, 2, THETA, [(1, 2, 2)]), "the core lies inside"),
    (lambda: arcolux.coated_debye_amplitudes(1.5, 1.33, 1, 2, THETA, [(1, 2)]), r"paths\[0\] = \(1, 2\)"),
    (lambda: arcolux.coated_debye_amplitudes(1.5, 1.33, 1, 2, THETA, [(1, 2, 2.5)]), "whole numbers"),
    (lambda: arcolux.coated_debye_amplitudes(1.5, 1.33, 1, 2, THETA, []), "at least one path"),
    (lambda: arcolux.coated_debye_amplitudes(1.5, 1.33, [1, 1], [2, 2, 2], THETA, [(1, 2, 2)]), "broadcast"),
    (lambda: arcolux.coated_path_range(0, 13), "last_order = 13"),
    (lambda: arcolux.coated_path_range(3, 1), "below first_order"),
])
def test_wrong_arguments_raise_a_value_error_that_says_what(call, message):
    with pytest.raises(ValueError, match=message):
        call()


def test_a_wrong_path_on_the_request_raises_a_value_error():
    request = arcolux.request(method="Coated sphere", wavelength=0.6, layers=([0.5, 1.0], [1.5, 1.33]))
    for paths, message in (([(1, 2)], r"coated_paths\[0\]"), ([(1, -2, 2)], "whole numbers"),
                           ([(1, 2, 2, 0)], "above 0"), ([], "at least one path")):
        with pytest.raises(ValueError, match=message):
            request.coated_paths = paths
