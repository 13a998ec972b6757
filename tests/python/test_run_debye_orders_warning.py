"""The Debye series' orders of a drop whose partial wave reflects inside by more than 1: run warns
with arcolux.DebyeOrdersWarning, in the words the window's message box gives, and returns the
orders as computed; a clear drop, and a low order of the same drop, warn of nothing.

The oracle is the mpmath reference of tests/fixtures/mie/debye_absorbing.txt
(tools/debye_absorbing_reference.py): for x = 15, m = 1.33 + 0.3i the partial wave n = 23 (TE)
has R11 and T21 T12 there, and its coefficient in the order p is |T21 T12| |R11|^(p - 1) / 2."""
import math
import warnings

import numpy as np
import pytest

import arcolux

X, M, WAVELENGTH = 15.0, 1.33 + 0.3j, 0.65
RADIUS = X * WAVELENGTH / (2 * math.pi)


def reference_wave(fixtures, n=23, kind="e"):
    """R11 and T21 T12 of the partial wave n of x = 15, m = 1.33 + 0.3i, from the mpmath fixture."""
    for line in (fixtures / "mie" / "debye_absorbing.txt").read_text().splitlines():
        f = line.split()
        if f[:6] == ["coefficient", "15", "1.33", "0.3", str(n), kind]:
            v = [float(t) for t in f[6:]]
            return complex(v[0], v[1]), complex(v[4], v[5])
    raise AssertionError("the fixture holds no wave n = %d" % n)


def expected_text(n, r11, tt, p):
    """The warning written out: the wave, |R11| to two decimals, the coefficient to three digits."""
    coefficient = abs(tt) * abs(r11) ** (p - 1) / 2
    return ("The ray orders of this drop have no sum: the partial wave n = %d reflects inside by |R11| = %.2f, more "
            "than 1, so its orders grow without bound: in the order p = %d its coefficient is %.2E, where a whole "
            "sphere's is at most 1. The orders from p = 2 on show this growth, not the light of a ray."
            % (n, abs(r11), p, coefficient))


def debye_request(m, p):
    return arcolux.request(method="Debye", wavelength=WAVELENGTH, radius=RADIUS, m_sphere=m, n_medium=1.0,
                           angles=(130, 150, 1), ray_orders=[p])


@pytest.mark.parametrize("p", [9, 10])
def test_orders_that_grow_without_bound_warn_once_and_are_returned_as_computed(fixtures, p):
    r11, tt = reference_wave(fixtures)
    assert abs(r11) > 6
    with pytest.warns(arcolux.DebyeOrdersWarning) as caught:
        result = arcolux.run(debye_request(M, p))
    told = [w for w in caught if issubclass(w.category, arcolux.DebyeOrdersWarning)]
    assert len(told) == 1
    assert str(told[0].message) == expected_text(23, r11, tt, p)
    assert told[0].filename == __file__, "the warning points at the caller's line"
    assert issubclass(arcolux.DebyeOrdersWarning, RuntimeWarning)
    # The orders are drawn as they are: the module's own kernel call of the same drop and order.
    assert result.outcome == "complete", result.reason
    theta = result.curves[0].x
    s = arcolux.debye_amplitudes(result.relative_index, result.size_parameter, theta, p)
    largest = np.abs(s.s1).max() ** 2
    assert np.all(np.abs(result.curves[0].y - np.abs(s.s1) ** 2) <= 1e-10 * largest)


@pytest.mark.parametrize("m, p", [(1.33, 10), (M, 2)])
def test_a_clear_drop_and_a_low_order_warn_of_nothing(m, p):
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        result = arcolux.run(debye_request(m, p))
    assert result.outcome == "complete", result.reason


def test_a_scan_warns_of_its_last_drop_as_the_window_does(fixtures):
    # The window's routine takes in the scan's last drop, x = 15 here, and tells of it.
    r11, tt = reference_wave(fixtures)
    request = arcolux.request("Intensity v. size parameter x", method="Debye", wavelength=WAVELENGTH, m_sphere=M,
                              n_medium=1.0, scan=arcolux.ScanRange(min=14, max=15, step=0.5, angle=140),
                              ray_orders=[10])
    with pytest.warns(arcolux.DebyeOrdersWarning) as caught:
        result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    assert [str(w.message) for w in caught] == [expected_text(23, r11, tt, 10)]
    assert result.curves[0].x[-1] == 15
