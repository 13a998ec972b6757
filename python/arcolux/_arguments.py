"""Checks of the arguments of the arcolux functions: each wrong argument raises a ValueError
that names the argument, the position in its array and what is wrong, before any work begins."""

import math
import operator

import numpy as np

SIGN_CONVENTION = (
    "Arcolux takes the refractive index of an absorbing sphere as m = n + ik with k > 0 "
    "(time factor exp(-i omega t)); an index given as n - ik is its complex conjugate, np.conj(m)")


def _where(name, array, index):
    """'x' for a scalar, 'x[2, 0]' for an element of an array."""
    if np.ndim(array) == 0:
        return name
    return "%s[%s]" % (name, ", ".join(str(int(i)) for i in index))


def _first(mask):
    return tuple(np.argwhere(mask)[0]) if np.ndim(mask) else ()


def _number_array(name, value, dtype):
    if dtype is np.float64 and np.iscomplexobj(np.asarray(value)) and np.any(np.imag(value) != 0):
        raise ValueError("%s must be real, not %r" % (name, value))
    try:
        array = np.asarray(value, dtype=dtype)
    except (TypeError, ValueError, OverflowError):
        kind = "complex numbers" if dtype is np.complex128 else "real numbers"
        raise ValueError("%s must be a number or an array of %s, not %r" % (name, kind, value)) from None
    return array


def _refuse_non_finite(name, array):
    bad = ~np.isfinite(array)
    if np.any(bad):
        i = _first(bad)
        raise ValueError("%s = %s is not a finite number" % (_where(name, array, i), array[i]))


def index(name, value):
    """A relative refractive index (or an array of them): finite, Re m > 0, Im m >= 0."""
    m = _number_array(name, value, np.complex128)
    _refuse_non_finite(name, m)
    bad = m.imag < 0
    if np.any(bad):
        i = _first(bad)
        raise ValueError("%s = %s has a negative imaginary part. %s."
                         % (_where(name, m, i), m[i], SIGN_CONVENTION))
    bad = m.real <= 0
    if np.any(bad):
        i = _first(bad)
        raise ValueError("%s = %s: the real part of a refractive index must be above 0" % (_where(name, m, i), m[i]))
    return m


_REALS = (float, int)
_NUMBERS = (float, int, complex)


def one_sphere(m, x):
    """One sphere given as two plain numbers that pass the checks of index and size_parameter:
    its m and x as arrays of one element, formed without the arrays of the checks (a call on one
    sphere is often short); None for anything else, which then takes the full checks."""
    if type(m) not in _NUMBERS or type(x) not in _REALS:
        return None
    try:
        mc, xf = complex(m), float(x)
    except OverflowError:
        return None
    if not (math.isfinite(mc.real) and math.isfinite(mc.imag) and mc.real > 0 and mc.imag >= 0
            and math.isfinite(xf) and xf >= 0):
        return None
    return np.array([mc]), np.array([xf])


def positive_real(name, value, what, zero_allowed=False):
    """A real quantity (or an array of them): finite and above 0 (or 0 and above)."""
    a = _number_array(name, value, np.float64)
    _refuse_non_finite(name, a)
    bad = a < 0 if zero_allowed else a <= 0
    if np.any(bad):
        i = _first(bad)
        raise ValueError("%s = %s: %s must be %s" % (_where(name, a, i), a[i], what,
                                                    "0 or above" if zero_allowed else "above 0"))
    return a


def size_parameter(name, value):
    return positive_real(name, value, "the size parameter 2 pi r n_medium / lambda", zero_allowed=True)


def angles(name, value):
    """Scattering angles in degrees, 0 to 180."""
    theta = _number_array(name, value, np.float64)
    # Two passes where all is well (a NaN fails both comparisons); the place of a fault otherwise.
    if theta.size and theta.min() >= 0 and theta.max() <= 180:
        return theta
    _refuse_non_finite(name, theta)
    bad = (theta < 0) | (theta > 180)
    if np.any(bad):
        i = _first(bad)
        raise ValueError("%s = %s: scattering angles are given in degrees from 0 to 180"
                         % (_where(name, theta, i), theta[i]))
    return theta


def broadcast(**arrays):
    """The arrays broadcast to one shape, or a ValueError that names them and their shapes."""
    try:
        shape = np.broadcast_shapes(*(a.shape for a in arrays.values()))
    except ValueError:
        shapes = ", ".join("%s of shape %s" % (n, a.shape) for n, a in arrays.items())
        raise ValueError("the arguments do not broadcast to one shape: " + shapes) from None
    return shape, [np.ascontiguousarray(np.broadcast_to(a, shape)).ravel() for a in arrays.values()]


def threads(value):
    """None (every core the process may use, or ARCOLUX_THREADS) or a whole number from 1."""
    if value is None:
        return 0
    try:
        count = operator.index(value)
    except TypeError:
        raise ValueError("threads must be None or a whole number from 1, not %r" % (value,)) from None
    if count < 1:
        raise ValueError("threads must be None or a whole number from 1, not %d" % count)
    return count


def whole(name, value, least=0):
    try:
        n = operator.index(value)
    except TypeError:
        raise ValueError("%s must be a whole number, not %r" % (name, value)) from None
    if n < least:
        raise ValueError("%s = %d: must be %d or above" % (name, n, least))
    return n


def choice(name, value, choices):
    if value not in choices:
        raise ValueError("%s = %r: must be one of %s" % (name, value, ", ".join(repr(c) for c in choices)))
    return value


def shaped(values, shape):
    """A flat result as an array of the broadcast shape; a number for the shape ()."""
    out = np.asarray(values).reshape(shape)
    return out[()] if out.ndim == 0 else out


def is_finite_number(v):
    return isinstance(v, (int, float)) and math.isfinite(v)
