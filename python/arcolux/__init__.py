"""Arcolux from Python: light scattering by spheres with the program's own kernels.

Every function takes numpy arrays or numbers and gives numpy arrays; the sphere's arguments
broadcast against each other, and the scattering angles (where a function takes them) add their
own axes after those of the spheres. The work runs without the interpreter's lock on every core
the process may use (or `threads`), and gives the same numbers, bit for bit, for any thread count.

Conventions (docs/python.md compares them with those of other codes):
- Refractive index: m = n + ik of an absorbing sphere has k > 0 (time factor exp(-i omega t)).
  An index with a negative imaginary part is refused with a ValueError; an index written in the
  other convention, n - ik, is the complex conjugate of ours.
- m is the sphere's index relative to the medium's; x = 2 pi r n_medium / lambda, with the
  radius r (not the diameter) and the vacuum wavelength lambda.
- Lengths in micrometres, scattering angles in degrees (0 forward, 180 backward).
- S1 is the amplitude of the perpendicular polarisation, S2 of the parallel one, normalised so
  that Re S1(0) = x^2 Qext / 4; intensities are |S1|^2, |S2|^2 and their mean.

A wrong argument (an array shape that does not broadcast, a negative size, a NaN, an index of the
other sign convention, a sphere too large for the series) raises a ValueError that names it and
its place, before any work is done.
"""

import collections
import math
import warnings

import numpy as np

from . import _arguments as _a
from . import _kernels

__all__ = [
    "Efficiencies", "Amplitudes", "Intensities", "ScatteringMatrix", "size_parameter", "relative_index",
    "efficiencies", "efficiencies_from_radius", "amplitudes", "intensities", "phase_function",
    "scattering_matrix", "PHASE_FUNCTION_NORMALISATIONS", "debye_amplitudes",
    "coated_efficiencies", "coated_amplitudes", "LayeredSphere", "layered_sphere", "gaussian_beam_amplitudes",
    "RAY_METHODS", "ray_optics_amplitudes", "airy_rainbow_amplitudes", "SizeDistribution", "size_distribution",
    "read_size_distribution", "SizeAverage", "size_average", "read_result_file", "write_result_file",
    "read_batch_records", "write_batch_records", "RunRequest", "ScanRange", "RayOptions", "SurfaceWaves",
    "RunResult", "Curve", "AngleMap", "WhiteLight", "MapRange", "request", "CellRange", "CellMap",
    "request_of_result_file", "covers", "run", "DebyeOrdersWarning", "BeamWarning", "IndexWarning", "Beam",
    "LeeDiagram", "LeeSteps", "lee_request",
    "coated_path_range", "coated_debye_amplitudes",
]

_CONVENTION = """
    Sign convention: an absorbing sphere has Im m > 0 (m = n + ik, time factor exp(-i omega t));
    an index with Im m < 0 raises a ValueError. Units: x = 2 pi r n_medium / lambda with the
    radius r, angles in degrees."""


def _with_convention(function):
    """Adds the sign convention and the units to a function's docstring."""
    function.__doc__ = function.__doc__.rstrip() + "\n" + _CONVENTION
    return function


Efficiencies = collections.namedtuple("Efficiencies", "qext qsca qabs qback g")
Efficiencies.__doc__ = """Extinction, scattering, absorption and backscattering efficiencies and the
asymmetry parameter g = <cos theta>. Qback = |S1(180)|^2 / (pi x^2), the radar (monostatic)
cross section over 4 pi times the geometrical one."""
Amplitudes = collections.namedtuple("Amplitudes", "s1 s2")
Amplitudes.__doc__ = "The complex scattering amplitudes S1 (perpendicular) and S2 (parallel)."
Intensities = collections.namedtuple("Intensities", "perpendicular parallel unpolarised")
Intensities.__doc__ = "|S1|^2, |S2|^2 and their mean (|S1|^2 + |S2|^2) / 2, dimensionless."
ScatteringMatrix = collections.namedtuple("ScatteringMatrix", "s11 s12 s33 s34")
ScatteringMatrix.__doc__ = """The independent elements of a sphere's scattering matrix:
S11 = (|S1|^2 + |S2|^2)/2, S12 = (|S2|^2 - |S1|^2)/2, S33 = Re(S1 conj S2),
S34 = Im(S2 conj S1); with normalised=True the last three divided by S11."""


def _at(i, shape):
    """Where the flat index i lies in the broadcast shape: '' for one sphere, ' at [2, 1]'."""
    return "" if not shape else " at [%s]" % ", ".join(str(int(k)) for k in np.unravel_index(i, shape))


def _check_series(m, x, shape, debye=False):
    fits = _kernels.series_fit(m, x, debye)
    if not np.all(fits):
        i = int(np.argmin(fits))
        largest = _kernels.largest_size_parameter(abs(m[i]), debye)
        raise ValueError("x = %s with m = %s%s: the series would sum more than 200000 terms; at |m| = %.6g "
                         "the largest size parameter is %.6g" % (x[i], m[i], _at(i, shape), abs(m[i]), largest))


def _sphere(m, x):
    one = _a.one_sphere(m, x)
    if one is not None:
        return (), one[0], one[1]
    m = _a.index("m", m)
    x = _a.size_parameter("x", x)
    shape, (mf, xf) = _a.broadcast(m=m, x=x)
    return shape, mf, xf


@_with_convention
def efficiencies(m, x, *, threads=None):
    """Efficiencies of homogeneous spheres in a plane wave: Efficiencies(qext, qsca, qabs, qback, g).

    m: relative refractive index (sphere over medium), a number or array; x: size parameter
    2 pi r n_medium / lambda (0 or above), a number or array broadcasting with m. Each result
    has the broadcast shape (numbers for numbers). threads: None for every core (or the
    variable ARCOLUX_THREADS), or at most that many (small spheres take fewer); the numbers do
    not depend on it.
    """
    shape, mf, xf = _sphere(m, x)
    _check_series(mf, xf, shape)
    q = _kernels.efficiencies(mf, xf, _a.threads(threads))
    return Efficiencies(*(_a.shaped(q[:, k], shape) for k in range(5)))


def _from_radius(radius, wavelength, m_sphere, n_medium):
    r = _a.positive_real("radius", radius, "the radius in micrometres", zero_allowed=True)
    lam = _a.positive_real("wavelength", wavelength, "the vacuum wavelength in micrometres")
    m = _a.index("m_sphere", m_sphere)
    n = _a.positive_real("n_medium", n_medium, "the (real) refractive index of the medium")
    shape, (rf, lf, mf, nf) = _a.broadcast(radius=r, wavelength=lam, m_sphere=m, n_medium=n)
    x, mr = _kernels.size_and_index(rf, lf, mf, nf)
    return shape, mr, x


def size_parameter(radius, wavelength, n_medium=1.0):
    """x = 2 pi radius n_medium / wavelength, as the program forms it (radius, not diameter, and the
    vacuum wavelength in one unit, micrometres in the program). Broadcasts; numbers for numbers."""
    shape, mf, xf = _from_radius(radius, wavelength, 1.0, n_medium)
    return _a.shaped(xf, shape)


@_with_convention
def relative_index(m_sphere, n_medium=1.0):
    """m = m_sphere / n_medium, the sphere's index relative to the (real, non-absorbing) medium's,
    as the program forms it. Broadcasts; numbers for numbers."""
    shape, mf, xf = _from_radius(1.0, 1.0, m_sphere, n_medium)
    return _a.shaped(mf, shape)


@_with_convention
def efficiencies_from_radius(radius, wavelength, m_sphere, n_medium=1.0, *, threads=None):
    """Efficiencies of spheres of the given radius: Efficiencies(qext, qsca, qabs, qback, g).

    radius: the sphere's radius in micrometres (not its diameter); wavelength: the vacuum
    wavelength in micrometres; m_sphere: the sphere's own complex index n + ik; n_medium: the
    real index of the medium around it. As the program forms them, x = 2 pi radius n_medium /
    wavelength and m = m_sphere / n_medium. All four broadcast together. Cross sections follow
    as Q pi radius^2 (square micrometres).
    """
    shape, mf, xf = _from_radius(radius, wavelength, m_sphere, n_medium)
    _check_series(mf, xf, shape)
    q = _kernels.efficiencies(mf, xf, _a.threads(threads))
    return Efficiencies(*(_a.shaped(q[:, k], shape) for k in range(5)))


def _angle_call(m, x, theta):
    shape, mf, xf = _sphere(m, x)
    t = _a.angles("theta", theta)
    return shape, mf, xf, t


def _angle_shaped(values, shape, theta):
    return _a.shaped(values, shape + np.shape(theta))


def _mie(m, x, theta, threads):
    shape, mf, xf, t = _angle_call(m, x, theta)
    _check_series(mf, xf, shape)
    s1, s2, q = _kernels.mie_amplitudes(mf, xf, np.ascontiguousarray(t, dtype=np.float64).ravel(),
                                        _a.threads(threads))
    return shape, t, s1, s2, q


@_with_convention
def amplitudes(m, x, theta, *, threads=None):
    """Complex amplitudes S1, S2 of homogeneous spheres at the scattering angles theta (degrees).

    Amplitudes(s1, s2), each of shape broadcast(m, x).shape + theta.shape. Normalisation: the
    scattered field is E0 exp(ikr) / (-ikr) S, so that Re S1(0) = Re S2(0) = x^2 Qext / 4.
    Angles of the program's grid (0 to 180 degrees in equal steps, an odd count, as
    np.linspace(0, 180, 1801)) are summed as the program sums them, the supplementary half
    from the forward one; any other angles each from their own cosine.
    """
    shape, t, s1, s2, _ = _mie(m, x, theta, threads)
    return Amplitudes(_angle_shaped(s1, shape, t), _angle_shaped(s2, shape, t))


@_with_convention
def intensities(m, x, theta, *, threads=None):
    """Intensities |S1|^2 (perpendicular), |S2|^2 (parallel) and their mean (unpolarised).

    Intensities(perpendicular, parallel, unpolarised), each of shape broadcast(m, x).shape +
    theta.shape, theta in degrees; dimensionless (divide by k^2 r^2 for the intensity at
    distance r of a unit incident irradiance).
    """
    shape, t, s1, s2, _ = _mie(m, x, theta, threads)
    perp, para = np.abs(s1) ** 2, np.abs(s2) ** 2
    return Intensities(*(_angle_shaped(v, shape, t) for v in (perp, para, (perp + para) / 2)))


PHASE_FUNCTION_NORMALISATIONS = {
    "4pi": "integral over all directions 4 pi (the mean over the sphere is 1)",
    "unity": "integral over all directions 1",
    "albedo": "integral over all directions the single-scattering albedo Qsca / Qext",
    "qsca": "integral over all directions Qsca",
    "qext": "integral over all directions Qext",
}


@_with_convention
def phase_function(m, x, theta, *, norm="4pi", threads=None):
    """The phase function of unpolarised light, p(theta) = (|S1|^2 + |S2|^2) / 2 scaled by norm.

    norm names what p integrates to over all directions (dOmega = sin theta dtheta dphi):
    "4pi" (the default: an isotropic scatterer has p = 1), "unity" (1), "albedo"
    (Qsca / Qext), "qsca" (Qsca) or "qext" (Qext). Shape broadcast(m, x).shape + theta.shape,
    theta in degrees. A sphere of x = 0 scatters nothing: its p is 0.
    """
    _a.choice("norm", norm, tuple(PHASE_FUNCTION_NORMALISATIONS))
    shape, t, s1, s2, q = _mie(m, x, theta, threads)
    xf = np.broadcast_to(np.asarray(x, dtype=np.float64), shape).ravel()
    qext, qsca = q[:, 0], q[:, 1]
    # The integral of (|S1|^2 + |S2|^2)/2 over all directions is pi x^2 Qsca.
    total = {"4pi": 4 * np.pi, "unity": 1.0, "albedo": qsca / np.where(qext > 0, qext, 1),
             "qsca": qsca, "qext": qext}[norm]
    integral = np.pi * xf ** 2 * qsca
    with np.errstate(divide="ignore", invalid="ignore"):
        scale = np.where(integral > 0, total / np.where(integral > 0, integral, 1), 0.0)
    p = (np.abs(s1) ** 2 + np.abs(s2) ** 2) / 2 * scale[:, None]
    return _angle_shaped(p, shape, t)


@_with_convention
def scattering_matrix(m, x, theta, *, normalised=False, threads=None):
    """The scattering matrix of homogeneous spheres: ScatteringMatrix(s11, s12, s33, s34).

    S11 = (|S1|^2 + |S2|^2)/2, S12 = (|S2|^2 - |S1|^2)/2, S33 = Re(S1 conj S2) and
    S34 = Im(S2 conj S1) (S22 = S11, S44 = S33 for a sphere); with normalised=True the last
    three divided by S11 (0 where S11 is 0), as the program's graph of the matrix shows them.
    -S12/S11 is the degree of linear polarisation. Shape broadcast(m, x).shape + theta.shape,
    theta in degrees.
    """
    shape, t, s1, s2, _ = _mie(m, x, theta, threads)
    s11, r12, r33, r34 = _kernels.matrix_elements(s1, s2)
    parts = (s11, r12, r33, r34) if normalised else (s11, r12 * s11, r33 * s11, r34 * s11)
    return ScatteringMatrix(*(_angle_shaped(v, shape, t) for v in parts))


RAY_ORDER_LIMIT = 100000


@_with_convention
def debye_amplitudes(m, x, theta, p, *, threads=None):
    """Amplitudes S1, S2 of ray orders of the Debye series of homogeneous spheres.

    p: a ray order (0: reflection at the surface; p >= 1: the light that crosses the sphere
    with p - 1 internal reflections, so p = 2 is the primary rainbow's), or a sequence of
    orders, whose amplitudes are summed. The orders 0 .. infinity sum to the Mie amplitudes.
    Amplitudes(s1, s2) of shape broadcast(m, x).shape + theta.shape, theta in degrees; same
    normalisation as amplitudes(). A sphere with x Im m above 700 is refused (its transmitted
    orders are far below rounding there).
    """
    orders = _orders(p)
    shape, mf, xf, t = _angle_call(m, x, theta)
    _check_series(mf, xf, shape, debye=True)
    s1, s2, refused = _kernels.debye_amplitudes(mf, xf, np.ascontiguousarray(t, dtype=np.float64).ravel(),
                                                orders, _a.threads(threads))
    if np.any(refused):
        i = int(np.argmax(refused))
        raise ValueError("x = %s with m = %s%s: x Im m is above 700, beyond the Debye series' range"
                         % (xf[i], mf[i], _at(i, shape)))
    return Amplitudes(_angle_shaped(s1, shape, t), _angle_shaped(s2, shape, t))


def _coated_spheres(mc, ms, x_core, x):
    """The coated spheres' indices and sizes broadcast together, each core inside its particle."""
    xc = _a.size_parameter("x_core", x_core)
    xp = _a.size_parameter("x", x)
    shape, (mcf, msf, xcf, xf) = _a.broadcast(m_core=mc, m_coating=ms, x_core=xc, x=xp)
    bad = xcf > xf
    if np.any(bad):
        i = int(np.argmax(bad))
        raise ValueError("x_core = %s is larger than x = %s%s: the core lies inside the particle"
                         % (xcf[i], xf[i], _at(i, shape)))
    return shape, mcf, msf, xcf, xf


def _coated(m_core, m_coating, x_core, x, theta, threads):
    shape, mcf, msf, xcf, xf = _coated_spheres(_a.index("m_core", m_core), _a.index("m_coating", m_coating),
                                               x_core, x)
    t = _a.angles("theta", theta)
    s1, s2, q, status = _kernels.coated(mcf, msf, xcf, xf, np.ascontiguousarray(t, dtype=np.float64).ravel(),
                                        _a.threads(threads))
    if np.any(status != 0):
        i = int(np.argmax(status != 0))
        why = ("the series would sum more terms than it can (200000)" if status[i] == 1
               else "the series refuses these indices")
        raise ValueError("coated sphere x_core = %s, x = %s, m_core = %s, m_coating = %s%s: %s"
                         % (xcf[i], xf[i], mcf[i], msf[i], _at(i, shape), why))
    return shape, t, s1, s2, q


@_with_convention
def coated_efficiencies(m_core, m_coating, x_core, x, *, threads=None):
    """Efficiencies of coated spheres (a core inside one concentric coating): Efficiencies(...).

    m_core, m_coating: the indices of core and coating relative to the medium, complex (an
    absorbing layer has Im m > 0); x_core = 2 pi r_core n_medium / lambda, x the same of the
    whole particle (x_core <= x). All four broadcast together. Qext from the series' forward
    term, Qsca and Qabs from its coefficients, Qback and g from the amplitudes' series.
    """
    shape, _, _, _, q = _coated(m_core, m_coating, x_core, x, (), threads)
    return Efficiencies(*(_a.shaped(q[:, k], shape) for k in range(5)))


@_with_convention
def coated_amplitudes(m_core, m_coating, x_core, x, theta, *, threads=None):
    """Amplitudes S1, S2 of coated spheres at the scattering angles theta (degrees).

    Arguments as coated_efficiencies; Amplitudes(s1, s2) of shape broadcast shape + theta.shape,
    normalised as amplitudes() (a core of x_core = 0, or one of the coating's index, gives the
    homogeneous sphere's amplitudes).
    """
    shape, t, s1, s2, _ = _coated(m_core, m_coating, x_core, x, theta, threads)
    return Amplitudes(_angle_shaped(s1, shape, t), _angle_shaped(s2, shape, t))


def coated_path_range(first_order, last_order, *, counted=True):
    """The ray paths of a range of the program's path list of the coated sphere: from the first
    path of order N = first_order to the last of order N = last_order (whole numbers 0 to 12), in
    list order, as tuples (N, A, B, count). A path N-A-B crosses the coating and meets the core as
    its numbers say ("0-0-0" is the reflection off the particle); count is the number of distinct
    ray paths of its class where counted, else 1. For coated_debye_amplitudes and for the
    coated_paths of a run request (RunRequest.coated_paths).
    """
    orders = []
    for name, value in (("first_order", first_order), ("last_order", last_order)):
        if isinstance(value, bool) or not isinstance(value, (int, np.integer)) or not 0 <= value <= 12:
            raise ValueError("%s = %r: the path list holds the orders N = 0 to 12 (a whole number)" % (name, value))
        orders.append(int(value))
    if orders[1] < orders[0]:
        raise ValueError("last_order = %d is below first_order = %d" % (orders[1], orders[0]))
    return _kernels.coated_path_range(orders[0], orders[1], bool(counted))


@_with_convention
def coated_debye_amplitudes(m_core, m_coating, x_core, x, theta, paths, *, threads=None):
    """Amplitudes S1, S2 of Debye terms of a coated sphere (a core inside one coating): the terms
    of the ray paths `paths` (a sequence of (N, A, B) or (N, A, B, count), as coated_path_range
    gives them), each times its count, summed in their order.

    m_core, m_coating: the real indices of core and coating relative to the medium (the ray paths
    are formed for real indices only: an absorbing layer, Im m > 0, raises a ValueError); x_core,
    x the size parameters of the core and the whole particle (x_core <= x). All four broadcast
    together. Amplitudes(s1, s2) of shape broadcast shape + theta.shape, theta in degrees,
    normalised as amplitudes(). A core of the coating's index turns the path (p - 1, 2p, p) into
    the homogeneous sphere's Debye term p (debye_amplitudes).
    """
    rows = []
    for i, path in enumerate(paths):
        row = [float(v) for v in path]
        if len(row) not in (3, 4) or not all(np.isfinite(row)):
            raise ValueError("paths[%d] = %r: a path is (N, A, B) or (N, A, B, count), finite" % (i, path))
        if any(v < 0 or v != int(v) for v in row[:3]):
            raise ValueError("paths[%d] = %r: N, A and B are whole numbers from 0" % (i, path))
        if len(row) == 4 and not row[3] > 0:
            raise ValueError("paths[%d] = %r: the count of distinct ray paths must be above 0" % (i, path))
        rows.append(row if len(row) == 4 else row + [1.0])
    if not rows:
        raise ValueError("paths: at least one path (N, A, B)")
    for name, value in (("m_core", m_core), ("m_coating", m_coating)):
        if np.any(np.imag(np.asarray(value)) != 0):
            raise ValueError("%s: the ray paths of a coated sphere are formed for real indices only; an absorbing "
                             "layer (Im m > 0) takes coated_amplitudes, the whole series" % name)
    mc = _a.positive_real("m_core", np.real(np.asarray(m_core, dtype=complex)), "the core's refractive index")
    ms = _a.positive_real("m_coating", np.real(np.asarray(m_coating, dtype=complex)), "the coating's refractive index")
    shape, mcf, msf, xcf, xf = _coated_spheres(mc, ms, x_core, x)
    t = _a.angles("theta", theta)
    s1, s2, _, status = _kernels.coated(mcf.astype(complex), msf.astype(complex), xcf, xf,
                                        np.ascontiguousarray(t, dtype=np.float64).ravel(), _a.threads(threads),
                                        np.asarray(rows, dtype=np.float64).ravel())
    if np.any(status != 0):
        i = int(np.argmax(status != 0))
        why = {1: "the series would sum more terms than it can (200000)", 2: "the series refuses these indices",
               3: "a path has no finite term for this sphere"}[int(status[i])]
        raise ValueError("coated sphere x_core = %s, x = %s, m_core = %s, m_coating = %s%s: %s"
                         % (xcf[i], xf[i], mcf[i], msf[i], _at(i, shape), why))
    return Amplitudes(_angle_shaped(s1, shape, t), _angle_shaped(s2, shape, t))


LayeredSphere = collections.namedtuple("LayeredSphere", "s1 s2 x an bn")
LayeredSphere.__doc__ = """A radially inhomogeneous sphere: S1 and S2 at the angles, its size parameter
x = 2 pi radius / wavelength, and its coefficients a_n, b_n (n = 1 .. nmax, entry n - 1)."""


@_with_convention
def layered_sphere(layers, radius, wavelength, theta, *, code="new", threads=None):
    """A radially inhomogeneous sphere: N concentric layers of equal thickness, in a vacuum.

    layers: the real indices m_1 (the centre) .. m_N (the surface), N a power of two from 2 to
    8192 (an index profile n(r) gives them at the middle radii (j - 1/2) / N); radius and the
    vacuum wavelength in micrometres; theta in degrees. code: "new" sums as many orders as the
    largest argument of any interface needs, "old" x + 4.315 x^(1/3) + 2. The series of this
    sphere takes real indices: an absorbing layer is refused (coated_amplitudes takes two
    absorbing layers). LayeredSphere(s1, s2, x, an, bn); S1, S2 of shape theta.shape, normalised
    as amplitudes().
    """
    _a.choice("code", code, ("new", "old"))
    raw = np.asarray(layers)
    if np.iscomplexobj(raw) and np.any(raw.imag != 0):
        raise ValueError("layers: the layered sphere's series takes real indices; an absorbing layer has no "
                         "series here (coated_amplitudes takes a core and a coating with Im m > 0)")
    lay = _a.positive_real("layers", np.real(raw), "a layer's refractive index")
    if lay.ndim != 1 or lay.size < 2 or lay.size > 8192 or lay.size & (lay.size - 1):
        raise ValueError("layers: %d indices; the series joins the layers pairwise and takes a power of two "
                         "from 2 to 8192 of them" % lay.size)
    r = float(_a.positive_real("radius", radius, "the radius in micrometres"))
    lam = float(_a.positive_real("wavelength", wavelength, "the vacuum wavelength in micrometres"))
    t = _a.angles("theta", theta)
    s1, s2, x, an, bn, status = _kernels.inhomogeneous(np.ascontiguousarray(lay), r, lam, code == "old",
                                                       np.ascontiguousarray(t, dtype=np.float64).ravel(),
                                                       _a.threads(threads))
    if status != 0:
        raise ValueError({1: "layers: the layer count must be a power of two from 2 to 8192",
                          2: "layers: every index must be above 0",
                          3: "radius %s at wavelength %s: the series would sum more orders than it can" % (r, lam)}
                         [status])
    return LayeredSphere(_a.shaped(s1[0], np.shape(t)), _a.shaped(s2[0], np.shape(t)), x, an, bn)


@_with_convention
def gaussian_beam_amplitudes(m, x, theta, *, wavelength, w0, x0=0.0, y0=0.0, z0=0.0, tilt=90.0, lock=False,
                             incident=True, threads=None):
    """Amplitudes S1, S2 of homogeneous spheres in a focused Gaussian beam (localized approximation).

    The beam: wavelength in the medium around the sphere (micrometres; x = 2 pi r / wavelength
    with it), half-width w0 of its waist, the waist's centre (x0, y0, z0) seen from the sphere's
    centre (micrometres; z along the beam), tilt: the azimuth of the plane of observation in
    degrees (the program's default 90 makes S1 and S2 the perpendicular and parallel amplitudes
    of the plane-wave limit; at 0 the terms of S1 with m >= 1 and the beam of S1 vanish), lock:
    S2 under Lock's definition of the polarisations, otherwise S1 with a_n and b_n exchanged. The partial waves and azimuthal orders are those the program chooses for the
    sphere and the beam. Near the forward direction (within some 10 / (k w0) radians) the
    amplitudes include the incident beam's own far field, the light a detector in the beam
    receives, as the program shows them; incident=False leaves it out. Amplitudes(s1, s2) of
    shape broadcast(m, x).shape + theta.shape, theta in degrees; for a beam much wider than the
    sphere they tend to the plane wave's.
    """
    shape, mf, xf, t = _angle_call(m, x, theta)
    _check_series(mf, xf, shape)
    beam = _kernels.BeamArguments()
    beam.wavelength = float(_a.positive_real("wavelength", wavelength, "the wavelength in the medium, micrometres"))
    beam.w0 = float(_a.positive_real("w0", w0, "the beam's half-width at its waist, micrometres"))
    for name, value in (("x0", x0), ("y0", y0), ("z0", z0), ("tilt", tilt)):
        v = np.asarray(value, dtype=np.float64)
        if v.ndim != 0 or not np.isfinite(v):
            raise ValueError("%s = %r: the beam's %s must be one finite number" % (name, value, name))
        setattr(beam, name, float(v))
    beam.lock = bool(lock)
    beam.incident = bool(incident)
    s1, s2, status = _kernels.gaussian_beam(mf, xf, np.ascontiguousarray(t, dtype=np.float64).ravel(), beam,
                                            _a.threads(threads))
    if np.any(status != 0):
        i = int(np.argmax(status != 0))
        raise ValueError("x = %s%s: the beam-shape coefficients leave the range of numbers; a wider beam (w0) or "
                         "one nearer the sphere keeps them within it" % (xf[i], _at(i, shape)))
    return Amplitudes(_angle_shaped(s1, shape, t), _angle_shaped(s2, shape, t))


RAY_METHODS = {"descartes": 6, "young": 7, "young_mod": 8, "young_airy": 14}


def _orders(p):
    orders = sorted(set(np.atleast_1d(np.asarray(p)).tolist()))
    if not orders or not all(isinstance(o, int) and 0 <= o <= RAY_ORDER_LIMIT for o in orders):
        raise ValueError("p = %r: ray orders are whole numbers from 0 to %d" % (p, RAY_ORDER_LIMIT))
    return orders


@_with_convention
def ray_optics_amplitudes(m, x, theta, p, *, method="young_mod", threads=None):
    """Amplitudes S1, S2 of ray optics (geometrical optics with interference) over ray orders p.

    p: a ray order or a sequence of them (0 the reflected ray, p >= 1 the rays that cross the
    sphere with p - 1 internal reflections), summed. method: "descartes" (intensities add, no
    phases: S real, |S|^2 the sum of the rays'), "young" (amplitudes with the optical path and
    the phase shifts at the surface), "young_mod" (also the focal-line phases, and the reflected
    ray above 60 degrees corrected to order 1/x) or "young_airy" (as young_mod without that
    correction; near and beyond the rainbow of each order p >= 2 its Airy term replaces its
    rays). Absorption enters through Im m along each ray. Normalised as amplitudes(): for large
    spheres they approach the Mie amplitudes away from the forward direction (diffraction is not
    included). Shape broadcast(m, x).shape + theta.shape, theta in degrees.
    """
    _a.choice("method", method, tuple(RAY_METHODS))
    orders = _orders(p)
    shape, mf, xf, t = _angle_call(m, x, theta)
    s1, s2 = _kernels.ray_sums(mf, xf, 1.0, np.ascontiguousarray(t, dtype=np.float64).ravel(), orders,
                               RAY_METHODS[method], _a.threads(threads))
    return Amplitudes(_angle_shaped(s1, shape, t), _angle_shaped(s2, shape, t))


@_with_convention
def airy_rainbow_amplitudes(m, x, theta, p=2, *, threads=None):
    """Airy's theory of the rainbow of ray order p (p = 2 the primary bow, 3 the secondary).

    Near the rainbow angle the amplitude follows the Airy function of the distance to it. m is
    a real index (the theory here takes no absorption) with 1 < m < p, as only such orders have
    a rainbow. S1 real; S2 with the slope of the parallel amplitude, up to 90 degrees a fixed
    one, beyond it the order's Brewster slope, as the program takes them. Amplitudes(s1, s2) of
    shape broadcast(m, x).shape + theta.shape, theta in degrees.
    """
    order = _orders(p)
    if len(order) != 1:
        raise ValueError("p = %r: Airy's theory takes one ray order" % (p,))
    raw = np.asarray(m)
    if np.iscomplexobj(raw) and np.any(raw.imag != 0):
        raise ValueError("m: Airy's theory of the rainbow here takes a real index")
    mr = _a.positive_real("m", np.real(raw), "the relative refractive index")
    bad = (mr <= 1) | (mr >= order[0])
    if np.any(bad):
        i = tuple(np.argwhere(bad)[0]) if bad.ndim else ()
        raise ValueError("m = %s: the ray order %d has a rainbow only for 1 < m < %d"
                         % (mr[i], order[0], order[0]))
    xs = _a.size_parameter("x", x)
    shape, (mf, xf) = _a.broadcast(m=mr, x=xs)
    t = _a.angles("theta", theta)
    s1, s2 = _kernels.airy_rainbow(mf, xf, 1.0, np.ascontiguousarray(t, dtype=np.float64).ravel(), order[0],
                                   _a.threads(threads))
    return Amplitudes(_angle_shaped(s1, shape, t), _angle_shaped(s2, shape, t))


SizeDistribution = collections.namedtuple("SizeDistribution", "radius weight")
SizeDistribution.__doc__ = """Sample radii (micrometres) and their weights, as the program samples a
size distribution; size_average() averages over them."""

_SHAPES = ("Normal", "Log-normal", "Gamma", "Cumulus cloud", "Haze", "Multimodal")


def size_distribution(shape, *, radius=None, deviation=None, a=None, b=None, samples=None, modes=None,
                      mode_shape="Log-normal", radius_range=None, log_steps=True):
    """The sample radii and weights of one of the program's size distributions: SizeDistribution.

    shape, as the program's list names it, and what each takes (radii in micrometres):
    - "Normal", "Log-normal": radius (the median), deviation (the relative standard deviation
      in per cent), samples = 5, 10, 20 or 50 radii of equal weight, at fixed quantiles
      (r = (1 + t s) R and r = (1 + s)^t R);
    - "Gamma": the density (r / b)^(a - 1) exp(-r / b): shape a, scale b (um), samples radii;
    - "Cumulus cloud" (r^6 exp(-1.5 r) over 0.5 to 20 um) and "Haze" (r exp(-8.944 sqrt r)
      over 0.0001 to 10 um): samples radii;
    - "Multimodal": modes, up to three (radius, deviation in per cent, concentration);
      mode_shape "Log-normal" or "Normal"; radius_range (min, max); log_steps; samples.
    The weights of the sampled shapes are the density times the width of each step, divided by
    their sum.
    """
    _a.choice("shape", shape, _SHAPES)
    n = _a.whole("samples", samples if samples is not None else 20, least=1)
    if shape in ("Normal", "Log-normal"):
        r = float(_a.positive_real("radius", radius, "the median radius in micrometres"))
        d = float(_a.positive_real("deviation", deviation, "the relative standard deviation in per cent"))
        out = _kernels.normal_samples(shape == "Log-normal", r, d, n)
        if np.any(out[0] <= 0):
            raise ValueError("deviation = %s: the %s distribution's samples reach a radius of %.6g um; reduce the "
                             "standard deviation" % (deviation, shape.lower(), np.min(out[0])))
    elif shape == "Gamma":
        out = _kernels.gamma_samples(float(_a.positive_real("a", a, "the gamma shape")),
                                     float(_a.positive_real("b", b, "the gamma scale in micrometres")), n)
    elif shape == "Cumulus cloud":
        out = _kernels.cumulus_samples(n)
    elif shape == "Haze":
        out = _kernels.haze_samples(n)
    else:
        _a.choice("mode_shape", mode_shape, ("Log-normal", "Normal"))
        if modes is None or radius_range is None:
            raise ValueError("the multimodal distribution needs modes and radius_range")
        rows = [tuple(float(v) for v in mode) for mode in modes]
        if not 1 <= len(rows) <= 3 or any(len(row) != 3 for row in rows):
            raise ValueError("modes: one to three modes, each (radius, deviation in per cent, concentration)")
        lo, hi = (float(v) for v in radius_range)
        out = _kernels.multimodal_samples(rows, mode_shape == "Normal", lo, hi, bool(log_steps), n)
    return SizeDistribution(*out)


def read_size_distribution(path, *, per_micrometre=False, normalise=True):
    """A measured size distribution from a .dis file: SizeDistribution(radius, weight).

    The file's sizes as radii in micrometres (the centres of the classes of a "Non uniform"
    file) and its numbers: per micrometre of class width when per_micrometre, divided by their
    sum when normalise. A file the program refuses raises a ValueError with its message.
    """
    return SizeDistribution(*_kernels.read_distribution_file(str(path), bool(per_micrometre), bool(normalise)))


SizeAverage = collections.namedtuple(
    "SizeAverage", "qext qsca qabs qback g albedo cext csca cabs cback perpendicular parallel unpolarised")
SizeAverage.__doc__ = """Averages over a size distribution. qext .. g and albedo: the weighted means of the
samples' own values, as the program's graphs of a distribution show them (albedo the mean of
the samples' Qsca / Qext); cext, csca, cabs, cback: the mean cross sections in square
micrometres (cext / mean(pi r^2) is the ensemble's efficiency); perpendicular, parallel,
unpolarised: the mean |S1|^2, |S2|^2 and their mean at the angles asked for (None without)."""


@_with_convention
def size_average(m_sphere, wavelength, distribution, n_medium=1.0, *, theta=None, threads=None):
    """Averages of homogeneous spheres over a size distribution: SizeAverage.

    m_sphere: the spheres' complex index (Im > 0 absorbs), wavelength: vacuum wavelength in
    micrometres, n_medium: the medium's real index, distribution: a SizeDistribution (of
    size_distribution, read_size_distribution, or your own radii and weights). The weights need
    not add up to 1. theta: angles in degrees for the mean intensities, or None.
    """
    radius = _a.positive_real("distribution.radius", distribution[0], "a sample radius in micrometres",
                              zero_allowed=True)
    weight = _a.positive_real("distribution.weight", distribution[1], "a sample weight", zero_allowed=True)
    if radius.ndim != 1 or radius.shape != weight.shape or radius.size == 0:
        raise ValueError("distribution: radius and weight must be two arrays of one length, not of shapes %s and %s"
                         % (radius.shape, weight.shape))
    total = weight.sum()
    if not total > 0:
        raise ValueError("distribution: the weights add up to 0")
    for name, v in (("m_sphere", m_sphere), ("wavelength", wavelength), ("n_medium", n_medium)):
        if np.ndim(v) != 0:
            raise ValueError("%s: one value for the whole distribution" % name)
    shape, mf, xf = _from_radius(radius, wavelength, m_sphere, n_medium)
    _check_series(mf, xf, shape)
    th = _a.threads(threads)
    if theta is None:
        q = _kernels.efficiencies(mf, xf, th)
        perp = para = unpol = None
    else:
        t = _a.angles("theta", theta)
        s1, s2, q = _kernels.mie_amplitudes(mf, xf, np.ascontiguousarray(t, dtype=np.float64).ravel(), th)
        w = weight[:, None] / total
        perp = (w * np.abs(s1) ** 2).sum(axis=0).reshape(np.shape(t))
        para = (w * np.abs(s2) ** 2).sum(axis=0).reshape(np.shape(t))
        unpol = (perp + para) / 2
    w = weight / total
    mean = [float(np.dot(w, q[:, k])) for k in range(5)]
    albedo = float(np.dot(w, np.where(q[:, 0] > 0, q[:, 1] / np.where(q[:, 0] > 0, q[:, 0], 1), 0)))
    area = np.pi * radius ** 2
    cross = [float(np.dot(w, area * q[:, k])) for k in range(4)]
    return SizeAverage(*mean, albedo, *cross, perp, para, unpol)


def _text(v):
    """A number as the program's boxes hold it: its shortest form of up to 15 digits."""
    return "%.15g" % v


def read_result_file(path):
    """A result file (.mie) of the program, as a dict.

    Keys: "version" (the layout's code, 4400 for the current one), "graph", "method", "rays",
    "sphere", "medium", "wavelength", "size_word", "size", "refract_real", "refract_imag" (the
    texts of the window's boxes), "x_min", "x_max", "step", "first_index", "last_index" (the
    range of the graph), "qsca" (of a plane-wave angle graph), "perpendicular", "parallel",
    "unpolarised" (the angle graph's rows of one wavelength, index first_index ..
    last_index), "angles" (their angles in degrees, (index - 1) step, for an angle graph),
    "fixed_angle" and "x_scan_rows" (a graph against another variable), "amplitude_indices",
    "s1", "s2" (the table of S1 and S2, when the file holds one) and "polarisation". Files of
    the 27 earlier layouts are read too. A file the program would refuse raises a ValueError
    that names the line at fault.
    """
    d = _kernels.read_result_file(str(path))
    d["angles"] = None
    if d["graph"] == "Intensity v. scattering angle" and len(d["perpendicular"]):
        step = float(d["step"])
        d["angles"] = (np.arange(d["first_index"], d["first_index"] + len(d["perpendicular"])) - 1) * step
    return d


def _grid_of(theta):
    """First and last index and the step of angles on the program's grid of an angle graph."""
    t = _a.angles("theta", theta)
    if t.ndim != 1 or t.size < 2:
        raise ValueError("theta: an angle graph is written from a one-dimensional array of at least two angles")
    step = (t[-1] - t[0]) / (t.size - 1)
    first = int(round(t[0] / step)) + 1 if step > 0 else 0
    if not step > 0 or np.max(np.abs(t - (np.arange(first, first + t.size) - 1) * step)) > 1e-9 * max(1.0, t[-1]):
        raise ValueError("theta: an angle graph's angles are equal steps from a whole number of steps, "
                         "(first - 1 + k) step for k = 0, 1, ...")
    return t, first, first + t.size - 1, step


def _sphere_texts(radius, wavelength, m_sphere, n_medium):
    r = float(_a.positive_real("radius", radius, "the radius in micrometres"))
    lam = float(_a.positive_real("wavelength", wavelength, "the vacuum wavelength in micrometres"))
    m = _a.index("m_sphere", m_sphere)
    n = float(_a.positive_real("n_medium", n_medium, "the medium's real index"))
    if m.ndim != 0:
        raise ValueError("m_sphere: one index for the record")
    return r, lam, complex(m), n


def _amplitude_pair(name, s1, s2, count):
    a = np.ascontiguousarray(s1, dtype=np.complex128).ravel()
    b = np.ascontiguousarray(s2, dtype=np.complex128).ravel()
    if a.size != count or b.size != count:
        raise ValueError("%s: s1 and s2 must hold one value per angle (%d), not %d and %d"
                         % (name, count, a.size, b.size))
    return a, b


def write_result_file(path, theta, s1, s2, *, radius, wavelength, m_sphere, n_medium=1.0, qsca,
                      sphere="Sphere of fixed RI", medium="a vacuum", diameter=False, method="Mie"):
    """Writes an angle graph of one sphere as a result file (.mie) the program opens.

    theta: the graph's angles in degrees, equal steps from a whole number of steps (as
    np.linspace(0, 180, 361)); s1, s2: the amplitudes there (the rows |S1|^2, |S2|^2 and their
    mean are formed from them, the table of S1 and S2 is written too); radius and the vacuum
    wavelength in micrometres (diameter=True shows the size as a diameter), m_sphere the
    sphere's own index n + ik (k > 0 absorbs), n_medium the medium's; qsca the scattering
    efficiency the file records; sphere and medium the names the window shows. The file is
    written whole or not at all.
    """
    t, first, last, step = _grid_of(theta)
    r, lam, m, n = _sphere_texts(radius, wavelength, m_sphere, n_medium)
    a, b = _amplitude_pair("write_result_file", s1, s2, t.size)
    texts = _kernels.AngleGraphTexts()
    texts.method, texts.sphere, texts.medium = method, sphere, medium
    texts.wavelength = _text(lam)
    texts.size = _text(2 * r if diameter else r)
    texts.diameter = bool(diameter)
    texts.refract_real, texts.refract_imag = _text(m.real), _text(m.imag)
    texts.medium_index = _text(n)
    texts.step = _text(step)
    texts.qsca = float(qsca)
    texts.first_index, texts.last_index = first, last
    texts.x_min, texts.x_max = float(t[0]), float(t[-1])
    _kernels.write_result_file(str(path), texts, a, b)


def read_batch_records(path):
    """The records of a batch result file (.mut) of the program, a list of dicts.

    Keys: "first_line", "date_time", "method", "sphere", "medium", "graph", "refract_real",
    "refract_imag", "refract_medium", "wavelength" (texts as the record gives them), "radius"
    (micrometres; half the diameter a record may give), "diameter", "size_parameter",
    "fixed_angle", "x_name", "columns" (the names of the three value columns), "x" (angles in
    degrees, or the variable), "perpendicular", "parallel", "unpolarised" (the columns) and
    "amplitude_rows" (how many rows the record's table of S1 and S2 has). A damaged file raises
    a ValueError that names its line.

    "debye_entries" lists the entries of a Debye analysis record (empty for every other record):
    dicts with "order" (None for the whole Mie series, else the Debye order p), "s1" and "s2"
    (complex amplitudes, perpendicular and parallel, normalised as `amplitudes` gives them). The
    record's index follows the module's convention, an absorbing drop with Im m > 0 (time factor
    exp(-i omega t)), and its amplitudes are those of that convention: the same S1 and S2 that
    `amplitudes` returns for the record's m, x and angle.
    """
    return _kernels.read_batch_records(str(path))


def write_batch_records(path, records):
    """Writes records of angle graphs as a batch result file (.mut), as the program's batch does.

    records: a sequence of dicts, each with "theta" (degrees), "s1", "s2" (the amplitudes
    there), "radius", "wavelength" (vacuum, micrometres), "m_sphere" (n + ik, k > 0 absorbs),
    and optionally "n_medium" (1), "diameter" (False), "sphere", "medium" (the names shown),
    "method" (the calculation caption, "Mie scattering") and "date_time" (now). Each record
    holds the intensities and the table of S1 and S2 at its angles. The file is written whole
    or not at all.
    """
    texts, degrees, first, second = [], [], [], []
    for k, rec in enumerate(records):
        unknown = set(rec) - {"theta", "s1", "s2", "radius", "wavelength", "m_sphere", "n_medium", "diameter",
                              "sphere", "medium", "method", "date_time"}
        if unknown:
            raise ValueError("records[%d]: unknown keys %s" % (k, ", ".join(sorted(unknown))))
        try:
            t = _a.angles("records[%d].theta" % k, rec["theta"]).ravel()
            r, lam, m, n = _sphere_texts(rec["radius"], rec["wavelength"], rec["m_sphere"], rec.get("n_medium", 1.0))
        except KeyError as e:
            raise ValueError("records[%d]: no %s" % (k, e)) from None
        a, b = _amplitude_pair("records[%d]" % k, rec.get("s1"), rec.get("s2"), t.size)
        x, _ = _kernels.size_and_index(np.array([r]), np.array([lam]), np.array([m]), np.array([n]))
        bt = _kernels.BatchTexts()
        bt.date_time = rec.get("date_time", "")
        bt.method = rec.get("method", "Mie scattering")
        bt.sphere = rec.get("sphere", "Sphere of fixed RI")
        bt.medium = rec.get("medium", "a vacuum")
        bt.refract_real, bt.refract_imag, bt.refract_medium = _text(m.real), _text(m.imag), _text(n)
        bt.wavelength = _text(lam)
        bt.radius, bt.size_parameter, bt.diameter = r, float(x[0]), bool(rec.get("diameter", False))
        texts.append(bt)
        degrees.append(np.ascontiguousarray(t, dtype=np.float64))
        first.append(a)
        second.append(b)
    _kernels.write_batch_records(str(path), texts, degrees, first, second)


RunRequest = _kernels.RunRequest


class Curve(collections.namedtuple("Curve", "legend x y")):
    """One curve of a graph: its legend as the window shows it and its points (numpy arrays)."""


class RunResult(collections.namedtuple("RunResult", "outcome reason setting x_axis y_axis curves efficiencies "
                                        "size_parameter relative_index request map white_light beam lee impulse contour "
                                        "efficiency_impulse heiligenschein debye_analysis cell_map title warnings",
                                        defaults=(None, None, None, None, None, None, None, None, None, None,
                                                  None, ()))):
    """What the program's engine gives for a run request.

    outcome: "complete", "stopped" or "refused" (then reason says why and setting names the
    setting concerned, as "radius" or "rays"); x_axis and y_axis: (title, unit); curves: the
    graph's curves (Curve); efficiencies: a dict of qext, qsca, qabs, qback, g where the run
    formed them; size_parameter and relative_index of the sphere (absorbing: Im m > 0); request:
    the request it came from; map: an angle map's columns (AngleMap), None for other graphs;
    white_light: white light's rows and colours (WhiteLight), None for monochromatic light;
    lee: a Lee diagram's colour map (LeeDiagram), None for other graphs.
    impulse: the impulse response's map in time (ImpulseResponse), None for other graphs.
    contour: the two-angle contour's powers (Contour), None for other graphs.
    efficiency_impulse: the efficiencies' impulse response (EfficiencyImpulse), None for other
    graphs.
    heiligenschein: the Heiligenschein's bins (HeiligenscheinBins), None for other methods.
    debye_analysis: the Debye analysis' entries (DebyeAnalysis), None for other graphs.
    cell_map: a map over two parameters' cells (CellMap), None for other graphs.
    title: the graph's title as the window's title bar names it ("Mie scattering", "Debye series
    (p = 1)"), without the materials' names the window adds after it; whatever the outcome.
    A size distribution's curves are the weighted means over its samples; size_parameter,
    relative_index and efficiencies are then those of the last sample. beam: under a Gaussian
    beam the series' limits the run took (a dict of lmax, mmax, mmax1, jmax1, jmax and
    s = 1 / (k w0)), None under a plane wave.
    warnings: the texts of the warnings the run gave (a tuple, empty where it gave none), each also
    given by warnings.warn: the index models' (IndexWarning), the beam dialog's (BeamWarning), then
    the Debye orders' (DebyeOrdersWarning).
    """


class AngleMap(collections.namedtuple("AngleMap", "parameter angles perpendicular parallel unpolarised s1 s2 "
                                      "efficiencies")):
    """An angle map as the engine computes it, column by column.

    parameter: each column's value of the quantity stepped (RunResult.x_axis gives its title and
    unit: the sphere's or the medium's real index, the imaginary index with k > 0 absorbing, the
    radius in um); angles: the scattering angles in degrees of the range shown; perpendicular,
    parallel, unpolarised: |S1|^2, |S2|^2 and their mean, and s1, s2 the amplitudes, each of shape
    (len(parameter), len(angles)): row c is the sphere of column c. efficiencies: shape
    (len(parameter), 5), each column's qext, qsca, qabs, qback, g. A stopped run holds the columns
    complete before the stop.
    """


class CellMap(collections.namedtuple("CellMap", "parameter size_parameter relative_index values value_names "
                                     "efficiencies s1 s2 angle")):
    """A map over two parameters (the graphs "Map: Q v. ..." and "Map: RI v. size x"): every cell a
    sphere of its own, computed by the Mie series in a plane wave.

    parameter: each column's value of the quantity it steps (RunResult.x_axis: the sphere's real
    index or its imaginary index); size_parameter and relative_index: each cell's sphere, shape
    (len(parameter), cells), its index relative to the medium (absorbing: Im m > 0); values: shape
    (len(parameter), cells, 2), the two values the map draws of each cell, named by value_names
    ("qext", "qsca"; "qext/x", "(1-g) qsca"; or at one angle "perpendicular", "parallel", |S1|^2
    and |S2|^2); efficiencies: shape (len(parameter), cells, 5), each cell's qext, qsca, qabs,
    qback, g; s1, s2: the amplitudes at the map's angle (the maps at one angle; 0 degrees for the
    others); angle: the maps at one angle's scattering angle in degrees (on the program's angle
    grid), None for the others. A stopped run holds the columns complete before the stop.
    """


class WhiteLight(collections.namedtuple("WhiteLight", "angles per_wavelength perpendicular parallel "
                                        "colour_perpendicular colour_parallel")):
    """White light on an angle graph: the wavelengths' sums and each angle's colour.

    angles: the scattering angles in degrees of the range shown (those of the curves);
    per_wavelength: whether the rows are one per wavelength (components) or the red, green and
    blue sums; perpendicular, parallel: shape (rows, len(angles)), row j the intensity of
    wavelength j times its share of the power (over k^2 where over_k_squared), or rows 0, 1, 2 the
    red, green and blue sums over every wavelength divided by their count (the curves are the
    totals over the rows); colour_perpendicular, colour_parallel: shape (len(angles), 3), the
    red, green and blue sums of each angle (smoothed over the sun's disc where it is the light
    source), before any brightness scale, gamma or saturation of the drawing.
    """


class ImpulseResponse(collections.namedtuple("ImpulseResponse", "time angles perpendicular parallel "
                                             "sample_interval_fs time_window_fs band")):
    """The impulse response of one sphere: the scattered intensity in time at each angle.

    time: the N + 1 sample times in femtoseconds (0 .. the time window; the last sample repeats
    the first), with the pulse's centre arriving at the crossing time of the drop's diameter in
    the medium, or at 0 with ImpulseOptions.time_reference_zero; angles: the scattering angles in
    degrees of the rows; perpendicular, parallel: shape (len(angles), N + 1), the intensity in
    time of the inverse transform of the pulse's spectrum times k S1 (k S2) over the band, k the
    wave number in the medium (S1, S2 for a sphere whose index has Im > 0 when it absorbs);
    sample_interval_fs, time_window_fs: the sample spacing and N times it; band: the first and
    last frequency sample summed (those of impulse_band(options)).
    """


class EfficiencyImpulse(collections.namedtuple("EfficiencyImpulse", "time extinction scattering absorption "
                                               "extinction_spectrum scattering_spectrum sample_interval_fs band")):
    """The efficiencies' impulse response of one sphere ("Qext/Qsca/Qabs impulse response").

    time: the N sample times in femtoseconds, time 0 (the pulse's centre) at sample N / 2;
    extinction, scattering, absorption: at each time the modulus of the inverse transform of the
    pulse's spectrum times k Qext, k Qsca and k (Qext - Qsca) over the band, k the wave number in
    the medium in 1/m (Qext and Qsca of a sphere whose index has Im > 0 when it absorbs);
    extinction_spectrum, scattering_spectrum: those spectra at the N frequency samples (complex, 0
    outside the band; the program keeps them in single precision); sample_interval_fs: the sample
    spacing; band: the first and last frequency sample computed.
    """


ImpulseOptions = _kernels.ImpulseOptions
ImpulseOptions.__doc__ = """The pulse of the impulse response (keyword arguments, each also an attribute).

shape: "Gaussian", "Rectangular", "Raised cosine" or "Hamming"; wavelength: the carrier's vacuum
wavelength in micrometres; duration_fs: the pulse's duration in femtoseconds; sampling_factor:
the samples per quarter period of the carrier (the sample spacing is wavelength / (4 c s));
n: N, the samples of the time window (a power of two); cut_off_db: the band is the frequency
samples whose spectrum stands above this level (dB, below 0); time_reference_zero: time 0 at
the pulse's centre instead of the pulse's centre arriving at the crossing time of the drop.
sample_interval_fs (read only): the sample spacing in femtoseconds.
"""


def impulse_band(options):
    """The band of a pulse the impulse response sums: (first, last, wavelengths, re, im), the first
    and last frequency sample k of the N-point transform, the vacuum wavelength in micrometres of
    each sample first to last, and the pulse's spectrum there (real and imaginary parts of the
    forward transform of the pulse's samples, the program's sign convention); None where the
    cut-off leaves no band."""
    if not isinstance(options, ImpulseOptions):
        raise ValueError("options: an arcolux.ImpulseOptions, not %s" % type(options).__name__)
    return _kernels.impulse_band(options)


ScanRange = _kernels.ScanRange
ScanRange.__doc__ = """The points of a graph against an x quantity (keyword arguments, each also an attribute).

min, max, step: the range of the x quantity in its unit (the wavelength in nm, the radius and
the diameter in micrometres, the size parameter, the sphere's real index); point i (1 = min)
lies at min + (i - 1) step, or with logarithmic=True at min r^(i - 1), r = (max / min)^(1 / step),
step then being the number of steps. angle: the fixed scattering angle (degrees) of the graphs
of intensity. power: (minimum, maximum, step) of the scattering angles (degrees) the graphs of
scattered power sum over. constant_volume: values per cubic centimetre of sphere material.
"""
RayOptions = _kernels.RayOptions
RayOptions.__doc__ = """The options of the ray and approximation methods (each an attribute).

orders: the ray orders p summed (a list; p = 0 the reflection, p = 1 the transmission, p the
rays with p - 1 internal reflections); highest_order: the highest order the sums visit (set
with orders, -1 for none); diffraction: the diffraction term added to the ray sums; variant:
"disc" (the pattern of a disc) or "partial waves" (the sum over partial waves); conjugate: the
central beam, each ray with its complex conjugate; count: Huygens' rays or the aperture's
strips (0: none given); glory_min, glory_max: the two coefficients of the van de Hulst glory
(None: not given); surface: the surface waves (SurfaceWaves).
"""
HeiligenscheinModel = _kernels.HeiligenscheinModel
HeiligenscheinModel.__doc__ = """The Heiligenschein's model: a drop hanging before a flat, sloped reflecting surface (each an
attribute; the defaults are its dialog's).

gap: from the drop to the surface along the light, in drop radii; slope: the surface's slope in
degrees from the plane perpendicular to the light; reflection: "specular", "semi-isotropic",
"Gaussian" (a lobe about the mirrored direction), "backscattering" (a lobe back towards the
light) or "none"; zones: the zones of the specular reflection summed, a list of "A", "B1", "C1",
"C2", "C3", "B2"; intervals: N, the intervals of the fan of rays of the diffuse types (at least
4); beam_width: the lobe's width in degrees (above 0). The drop's index is m_sphere's real part.
"""
DebyeAnalysisRange = _kernels.DebyeAnalysisRange
DebyeAnalysisRange.__doc__ = """The Debye analysis' sphere, angle and orders (keyword arguments, each also an attribute).

size_parameter: the sphere's size parameter x; angle: the scattering angle in degrees (on a grid of
90/N degrees, N up to 18001, as the program computes it); lowest, highest: the orders of the
analysis' dialog (the run computes the orders 0 .. highest).
"""
MapRange = _kernels.MapRange
MapRange.__doc__ = """The second axis of an angle map (the request's map; keyword arguments, each also an attribute).

min, max: the first and last column's value of the quantity the columns step (request.mapped
says which: the sphere's or the medium's real index, the imaginary index k with k > 0
absorbing, the radius in micrometres); steps: the number of intervals (steps + 1 columns);
fixed: the other part of the sphere's index where the columns step one part of it (the
imaginary part for the map against the sphere's real index, the real part for the map against
the imaginary index).
"""
Beam = _kernels.Beam
Beam.__doc__ = """A Gaussian beam falling on the sphere (the request's beam; keyword arguments, each also an attribute).

w0: the half-width of its waist, x0, y0, z0: the waist's centre seen from the sphere's centre
(micrometres; z along the beam), tilt: the azimuth of the plane of observation in degrees (90,
the default, makes S1 and S2 the perpendicular and parallel amplitudes of the plane-wave
limit), lock: S2 under Lock's definition of the polarisations (otherwise S1 with a_n and b_n
exchanged). The wave number is that of the vacuum wavelength, as the program's window takes it.
skip_s1, skip_s2: leave the terms m >= 1 of S1 (S2) out, as the window does under Lock's
definition where the tilt was typed as 0, 180, -180 (90, -90, 270), at which they vanish;
min_value: the threshold at which the beam-shape coefficients' series stop (1e-20);
limits: (lmax, mmax, mmax1, jmax1) typed, or None for the program's choice from the size and
the beam. The sphere's index is n + ik with k > 0 absorbing, as everywhere in the module.
"""
SurfaceWaves = _kernels.SurfaceWaves
SurfaceWaves.__doc__ = """The options of the surface waves (each an attribute).

p: the chord crossings (0 for multiple); q_min, q_max: the mode orders (those outside 1 .. 25
are left out); factor: Khare's factor; form: "Khare", "Lock", "Nussenzveig" or "exponential";
paths: "short", "long" or "both"; phase_correction: the phase correction applied.
"""


def _scan_checked(r, graph, scan):
    """The scan of a graph against an x quantity, or a ValueError that names what is wrong."""
    if not r.scanned:
        if scan is not None:
            raise ValueError("scan: the graph %r is drawn against the scattering angle; give angles, not scan"
                             % (graph,))
        return
    if scan is None:
        raise ValueError("scan: the graph %r is drawn against the %s; give scan=arcolux.ScanRange(min=, max=, step=)"
                         % (graph, r.scanned))
    if not isinstance(scan, ScanRange):
        raise ValueError("scan: an arcolux.ScanRange, not %s" % type(scan).__name__)
    for name in ("min", "max", "step", "angle"):
        if not math.isfinite(getattr(scan, name)):
            raise ValueError("scan.%s = %r is not a finite number" % (name, getattr(scan, name)))
    if not (scan.step > 0 and scan.min <= scan.max):
        raise ValueError("scan: min <= max and step > 0 are needed, not min=%r, max=%r, step=%r"
                         % (scan.min, scan.max, scan.step))
    if r.scanned == "wavelength" and not scan.min > 0:
        raise ValueError("scan.min = %r: the wavelengths (nm) must be above 0" % (scan.min,))
    if r.integrates_over_angles:
        lo, hi, step = scan.power
        if not (0 <= lo < hi <= 180 and step > 0):
            raise ValueError("scan.power: (minimum, maximum, step) in degrees with 0 <= minimum < maximum <= 180 "
                             "and step > 0, not %r" % (scan.power,))
    elif not 0 <= scan.angle <= 180:
        raise ValueError("scan.angle = %r: the scattering angle is given in degrees from 0 to 180" % (scan.angle,))
    r.scan = scan


CellRange = _kernels.CellRange
CellRange.__doc__ = """The rows of a map over two parameters (the request's cells; keyword arguments, each also an attribute).

min, max, steps: the rows' range, the size parameter (the maps against index and size) or the
imaginary index (k > 0 absorbs; the map against the real and imaginary index), from max down by equal
factors, or, on the maps at one angle, from min up in equal steps (by equal factors where
logarithmic); steps need not be a whole number (the cells are j = 0, 1, ... while j <= steps).
angle: the scattering angle in degrees of the maps at one angle ("Map: RI v. size x").
"""


def _cells_checked(r, graph, map, cells):
    """Whether the request is a map over two parameters, its columns (map) and rows (cells) set; a
    ValueError that names what is wrong, or cells given to another graph."""
    if r.cell_mapped is None:
        if cells is not None:
            raise ValueError("cells: the rows of a map over two parameters; the graph %r is none" % (graph,))
        return False
    columns, rows, fixed = r.cell_mapped
    if not isinstance(map, MapRange):
        raise ValueError("map: the graph %r steps the %s along its columns; give map=arcolux.MapRange(min=, max=, "
                         "steps=, fixed=) with fixed the %s" % (graph, columns, fixed))
    if not isinstance(cells, CellRange):
        raise ValueError("cells: the graph %r steps the %s along its rows; give cells=arcolux.CellRange(min=, max=, "
                         "steps=)" % (graph, rows))
    for name, value in (("map.min", map.min), ("map.max", map.max), ("map.fixed", map.fixed),
                        ("cells.min", cells.min), ("cells.max", cells.max), ("cells.steps", cells.steps),
                        ("cells.angle", cells.angle)):
        if not math.isfinite(value):
            raise ValueError("%s = %r is not a finite number" % (name, value))
    real = columns == "sphere index"
    if not (map.steps >= 1 and (0 < map.min if real else 0 <= map.min) and map.min <= map.max):
        raise ValueError("map: %s and steps >= 1 are needed for the %s, not min=%r, max=%r, steps=%r"
                         % ("0 < min <= max" if real else "0 <= min <= max", columns, map.min, map.max, map.steps))
    if not (map.fixed > 0 if fixed != "imaginary index" else map.fixed >= 0):
        raise ValueError("map.fixed = %r: the %s must be %s" % (map.fixed, fixed,
                                                                "0 or above" if fixed == "imaginary index" else "above 0"))
    if not (0 < cells.min < cells.max and cells.steps > 0):
        raise ValueError("cells: 0 < min < max and steps > 0 are needed for the %s, not min=%r, max=%r, steps=%r"
                         % (rows, cells.min, cells.max, cells.steps))
    if not 0 <= cells.angle <= 180:
        raise ValueError("cells.angle = %r: the scattering angle must lie in 0 .. 180 degrees" % (cells.angle,))
    r.map = map
    r.cells = cells
    return True


def _map_checked(r, graph, map):
    """The second axis of an angle map, or a ValueError that names what is wrong."""
    if not r.mapped:
        if map is not None:
            raise ValueError("map: the graph %r is no angle map; give no map" % (graph,))
        return
    if map is None:
        raise ValueError("map: the graph %r steps the %s along its columns; give map=arcolux.MapRange(min=, max=, "
                         "steps=)" % (graph, r.mapped))
    if not isinstance(map, MapRange):
        raise ValueError("map: an arcolux.MapRange, not %s" % type(map).__name__)
    for name in ("min", "max", "fixed"):
        if not math.isfinite(getattr(map, name)):
            raise ValueError("map.%s = %r is not a finite number" % (name, getattr(map, name)))
    if not (map.steps >= 1 and map.min <= map.max):
        raise ValueError("map: min <= max and steps >= 1 are needed, not min=%r, max=%r, steps=%r"
                         % (map.min, map.max, map.steps))
    lowest = 0.0 if r.mapped == "imaginary index" else None
    if not (map.min > 0 or (lowest is not None and map.min >= lowest)):
        raise ValueError("map.min = %r: the %s must be %s" % (map.min, r.mapped, "0 or above" if lowest is not None
                                                              else "above 0"))
    if r.mapped == "sphere index" and not map.fixed >= 0:
        raise ValueError("map.fixed = %r: the imaginary part of the sphere's index (k > 0 absorbs) must be 0 or above"
                         % (map.fixed,))
    if r.mapped == "imaginary index" and not map.fixed > 0:
        raise ValueError("map.fixed = %r: the real part of the sphere's index must be above 0" % (map.fixed,))
    r.map = map


def _white_light(r, wavelength, spectrum, colours, components):
    """The wavelengths of white light with their shares of the power and their colour weights."""
    lam = _a.positive_real("wavelength", wavelength, "a vacuum wavelength in micrometres")
    if lam.ndim > 1 or lam.size == 0:
        raise ValueError("wavelength: white light takes one or more vacuum wavelengths (um) in a row, not shape %s"
                         % (lam.shape,))
    lam = np.atleast_1d(lam).astype(np.float64)
    n = lam.size
    weights = np.atleast_1d(np.asarray(spectrum, dtype=np.float64))
    if weights.shape != (n,):
        raise ValueError("spectrum: one share of the power per wavelength, %d, not shape %s" % (n, weights.shape))
    if colours is None:
        raise ValueError("colours: white light needs the red, green and blue weights of each wavelength, shape (%d, 3)"
                         % n)
    colours = np.asarray(colours, dtype=np.float64)
    if colours.shape != (n, 3):
        raise ValueError("colours: the red, green and blue weights of each wavelength, shape (%d, 3), not %s"
                         % (n, colours.shape))
    r.spectrum_weights = weights
    r.colour_weights = colours
    if components is None:
        components = n <= 7
    if components and n > 7:
        raise ValueError("components: one row per wavelength holds at most 7 wavelengths, not %d" % n)
    r.components = bool(components)
    return [float(v) for v in lam]


def _index_at(name, value, wavelength, check):
    """An index given as a number, or as a function of the vacuum wavelength (micrometres)."""
    if callable(value):
        where = "%s(%r)" % (name, wavelength)
        return check(where, value(wavelength))
    return check(name, value)


@_with_convention
def request(graph="Intensity v. scattering angle", method="Mie", *, wavelength=None, radius=None, m_sphere=None,
            n_medium=None, angles=(0.0, 180.0, 0.1), scan=None, ray_orders=None, rays=None, sun_disc=False,
            moduli=False, over_k_squared=False, incident=(1.0, 1.0), distribution=None, distribution_scale=None,
            map=None, spectrum=None, colours=None, components=None, beam=None, impulse=None, layers=None,
            layer_series="new", layer_variation="ratio", contour=None, heiligenschein=None, debye_analysis=None,
            cells=None):
    """A run request of the program's engine: the graph (its text in the graph-type list) and the
    method (its name in the method list), one vacuum wavelength and one radius in micrometres, the
    sphere's own index n + ik (absorbing: k > 0) and the medium's real index, the angles
    (minimum, maximum, step in degrees), the ray orders p (a list: the Debye series' orders, or
    those of the ray sums of a ray method), the sun's disc, moduli |S| instead of intensities
    |S|^2, intensities divided by the medium's wave number squared, and the incident light of
    the Watts graph (distance in m, irradiance in W/m2).

    A graph against an x quantity takes scan (ScanRange) instead of angles. Against size its
    points give the size, and radius is not given; the scattered power against wavelength takes
    the radius. Against wavelength the points give the wavelengths (wavelength is not given) and
    m_sphere and n_medium are a number (the same at every point) or a function of the vacuum
    wavelength in micrometres giving the index there. Against the sphere's index the points give
    its real part (the request holds the first point's); m_sphere gives its imaginary part.

    The ray and approximation methods take rays (RayOptions): their ray orders (ray_orders sets
    those alone), the diffraction term, the counts and the coefficients of the methods that read
    them.

    distribution: a size distribution (a SizeDistribution, or (radius, weight) with the radii in
    micrometres): the angle graph's curves are the means over its samples, weighted by the
    weights (which need not add up to 1; request.distribution_divisor is set to their sum). Its
    samples give the sizes; radius, if given, is kept as the median they were made from. On the
    graphs against wavelength or index every point averages the samples as they stand.

    distribution_scale: on a graph against size (radius, diameter, size parameter) the drops follow
    each point's size: a point's drops are each sample's radius over the median times the point's
    radius, as the program's "Normal" and "Log-normal" samples follow the points. These factors,
    one per sample in sample order, are distribution_scale; by default distribution's radii over
    radius, which is then needed (the median the samples were made from; the points give the size).
    distribution_scale=() averages the samples as they stand at every point instead (as the program
    does for its other shapes and a file's table). The graphs against wavelength or index take it
    too (the drops then follow the request's radius, which is the same drops).

    map: the second axis of an angle map (MapRange). Its columns give what they step: no radius
    for the map against radius, no m_sphere for the maps against the sphere's real or imaginary
    index (map.fixed is the other part), no n_medium for the map against the medium's index.
    The map against wavelength takes its columns' vacuum wavelengths from map (map.min .. map.max
    in nm; wavelength is not given) and the drop's radius from radius; m_sphere and n_medium are
    a number or a function of the vacuum wavelength in micrometres giving the index there.

    spectrum: white light: wavelength is then a row of vacuum wavelengths (um), spectrum each
    one's share of the light source's power, colours its red, green and blue weights (shape
    (wavelengths, 3)), components one row per wavelength in the result (at most 7; the default
    for up to 7 wavelengths) instead of the red, green and blue sums. m_sphere and n_medium are
    then a number or a function of the vacuum wavelength in micrometres.

    beam: a Gaussian beam (Beam) instead of the plane wave; the engine computes the angle graphs
    of one sphere by the Mie series under it, the curves beginning at the least angle asked for.
    The maps over two parameters at one angle ("Map: RI v. size x", "Map: real RI v. imag RI")
    take it too, by the Mie series or the Debye series' orders: each cell's sphere in the beam.

    impulse: the pulse of the impulse response (ImpulseOptions; graph "Impulse response"): the
    wavelengths are those of its band's frequency samples (wavelength is not given: the carrier
    is impulse.wavelength), m_sphere and n_medium a number or a function of the vacuum wavelength
    in micrometres, and angles the map's rows. The graph "Qext/Qsca/Qabs impulse response" takes
    it too, for the responses in time of the efficiencies (no angles are read).

    layers: the layered spheres ("Coated sphere": a core and its coating; "Inhomogeneous sphere":
    N layers, a power of two from 2 to 8192, of equal thickness and real indices, in a medium of
    index 1): (radii, m), the outer radius of each layer in micrometres from the centre outwards and
    its refractive index n + ik (absorbing: k > 0), one a layer. They give the radius and the index
    of the sphere: give neither radius nor m_sphere. layer_series: the inhomogeneous sphere's series
    length, "new" (as many orders as the largest argument of any interface needs) or "old".
    On the angle maps against radius the columns give the particle's radius R (the coated sphere's
    layers follow it as layer_variation says, the inhomogeneous sphere's N layers stay of equal
    thickness up to it); against wavelength m holds each layer's index, one for every column or a
    row a layer with one per column's wavelength; on the impulse response one for every sample of
    the pulse's band or a row a layer with one per sample's wavelength (impulse_band).
    layer_variation: how a coated sphere's layers follow the particle's radius R on a graph against
    size, an angle map against radius or a size distribution's samples (the radii given are the core's and the particle's as typed): "ratio" both scaled by R over
    the particle's radius given, "core" the core as given and the particle R, "coating" the coating
    as thick as given round a core of what is left (none in a particle thinner than the coating).

    contour: the ten boxes of the two-angle contour's dialog in order (graph "Contour 2-angle"):
    band 1 from, to and band 2 from, to in degrees; the sphere's real index from, to, step; the
    radius from, to, step in um. They give the spheres: give neither radius nor m_sphere. The
    contour reads the wavelength, n_medium and the incident irradiance besides.

    heiligenschein: the method "Heiligenschein" (a drop before a sloped reflecting surface, the
    light collected in bins of the angle step): its HeiligenscheinModel (the gap in drop radii,
    the slope in degrees, the reflection, the zones of the specular reflection, the diffuse types'
    intervals N and lobe width); the dialog's defaults where not given. Its angles may reach 360
    degrees. m_sphere's real part is the one it reads.

    cells: the maps over two parameters ("Map: Q v. RI & size x" and the others; request.cell_mapped
    says what their columns and rows step and what map.fixed holds): map (MapRange) gives the
    columns, cells (CellRange) the rows; the cells give every sphere's size parameter and index
    relative to n_medium: give no radius and no m_sphere. The maps read no wavelength (wavelength,
    if given, is kept in the request; else 1 um).

    debye_analysis: the graph "Debye analysis" (one sphere at one angle: the Mie amplitudes and
    those of each Debye order p alone from 0 to highest): its DebyeAnalysisRange (the size
    parameter x, the angle in degrees, the orders). The sphere is given by x and m_sphere, its
    index relative to the medium (n + ik, k > 0 absorbs); wavelength is the vacuum wavelength in
    micrometres; give no radius and no n_medium.
    """
    r = RunRequest()
    r.graph = graph
    r.method = method
    spheres_of_contour = _contour_checked(r, graph, contour, radius, m_sphere)
    if (graph in _PULSE_GRAPHS) != (impulse is not None):
        raise ValueError("impulse: the graph 'Impulse response' takes its pulse (an arcolux.ImpulseOptions) and no "
                         "other graph takes one but 'Qext/Qsca/Qabs impulse response'")
    if (graph == "Debye analysis") != (debye_analysis is not None):
        raise ValueError("debye_analysis: the graph 'Debye analysis' takes its range (an arcolux.DebyeAnalysisRange) "
                         "and no other graph takes one")
    if debye_analysis is not None:
        return _debye_analysis_request(r, debye_analysis, wavelength, radius, m_sphere, n_medium)
    if layers is not None:
        if not r.layered_method:
            raise ValueError("layers: the method %r computes a sphere of one index; layers serve \"Coated sphere\" "
                             "and \"Inhomogeneous sphere\"" % (method,))
        if radius is not None or m_sphere is not None:
            raise ValueError("layers: the layers give the sphere's radius and index; give no radius and no m_sphere")
        if not (isinstance(layers, tuple) and len(layers) == 2):
            raise ValueError("layers: (radii, m), not %s" % type(layers).__name__)
        m_sphere = 1.0  # the outer layer's, once the layers are set
    if impulse is not None:
        # (The angle-time map of one sphere takes a Gaussian beam, each frequency sample's drop in
        # it; the efficiencies' response and a sphere of layers' are computed in a plane wave.)
        if beam is not None and (graph != _PULSE_GRAPHS[0] or layers is not None):
            raise ValueError("beam: the efficiencies' impulse response and that of a sphere of layers are computed in "
                             "a plane wave; give no beam")
        # (A sphere of layers: its particle's radius and its layers' indices at each of the band's
        # wavelengths come with the layers.)
        _impulse_request(r, impulse, wavelength, 1.0 if layers is not None else radius, m_sphere, n_medium, angles)
        # (A ray or approximation method sums its orders at each sample of the band.)
        _put_ray_options(r, method, rays, ray_orders)
        if layers is not None:
            r.layers = layers
            r.layer_series = layer_series
        if beam is not None:
            _put_beam(r, beam)
        # (The Debye series' ray orders in the beam.)
        if ray_orders is not None and not r.ray_method:
            r.ray_orders = [int(p) for p in ray_orders]
        return r
    _scan_checked(r, graph, scan)
    if layers is not None and not (r.scanned and r.against_size) and r.mapped != "radius":
        radius = 1.0  # the particle's, once the layers are set (against size the points and columns give it)
    cell_map = _cells_checked(r, graph, map, cells)
    if cell_map:
        if radius is not None or m_sphere is not None:
            raise ValueError("cells: the cells of the graph %r give every sphere's size and index; give no radius and "
                             "no m_sphere" % (graph,))
        if wavelength is None:
            wavelength = 1.0
    else:
        _map_checked(r, graph, map)
    along_wavelength = r.scanned == "wavelength"
    white = spectrum is not None
    if white and r.scanned:
        raise ValueError("spectrum: white light falls on the angle graphs; the graph %r is drawn against the %s"
                         % (graph, r.scanned))
    if white and (r.mapped or cell_map):
        raise ValueError("spectrum: white light falls on the angle graphs; the graph %r is an angle map" % (graph,))
    if along_wavelength:
        if wavelength is not None:
            raise ValueError("wavelength: the graph %r takes its wavelengths from scan (nm); give no wavelength"
                             % (graph,))
        wavelengths = _kernels.scan_wavelengths(r)
        if not wavelengths:
            raise ValueError("scan: the range and step give no point")
    elif r.mapped == "wavelength":
        if wavelength is not None:
            raise ValueError("wavelength: the graph %r takes its wavelengths from map (nm); give no wavelength"
                             % (graph,))
        wavelengths = _kernels.map_wavelengths(r)
    elif white:
        if wavelength is None:
            raise ValueError("wavelength: the vacuum wavelengths of white light in micrometres are needed")
        wavelengths = _white_light(r, wavelength, spectrum, colours, components)
    else:
        for name, value in (("colours", colours), ("components", components)):
            if value is not None:
                raise ValueError("%s: serves white light alone, which spectrum= makes" % name)
        if wavelength is None:
            raise ValueError("wavelength: the vacuum wavelength in micrometres is needed")
        if np.ndim(wavelength) != 0:
            raise ValueError("wavelength: several wavelengths are white light; give spectrum= (each one's share of "
                             "the power) and colours=")
        wavelengths = [float(_a.positive_real("wavelength", wavelength, "the vacuum wavelength in micrometres"))]
        for name, value in (("m_sphere", m_sphere), ("n_medium", n_medium)):
            if callable(value):
                raise ValueError("%s: a function of the wavelength serves a graph against wavelength alone; "
                                 "give the index at %r um" % (name, wavelengths[0]))
    size_scan = bool(r.scanned) and r.against_size
    if distribution is not None:
        if r.mapped or cell_map:
            raise ValueError("distribution: a size distribution averages the angle graphs and the graphs against an "
                             "x quantity; the graph %r is a map" % (graph,))
        if not (isinstance(distribution, tuple) and len(distribution) == 2):
            raise ValueError("distribution: a SizeDistribution or (radius, weight), not %s" % type(distribution).__name__)
        r.distribution = distribution
        if distribution_scale is None and size_scan:
            if radius is None:
                raise ValueError("radius: on the graph %r a size distribution's drops follow each point's size; give "
                                 "radius, the median the samples were made from (a point's drops are then each "
                                 "sample's radius over it times the point's radius), or distribution_scale"
                                 % (graph,))
            median = float(_a.positive_real("radius", radius, "the median radius in micrometres"))
            distribution_scale = r.distribution[0] / median
    if distribution_scale is not None:
        if distribution is None or not r.scanned:
            raise ValueError("distribution_scale: serves a size distribution (distribution=) on a graph against an x "
                             "quantity; the graph %r %s" % (graph, "has no distribution" if distribution is None
                                                            else "is drawn against the scattering angle"))
        r.distribution_scale = distribution_scale
    reads_radius = not size_scan and r.mapped != "radius" and not cell_map
    if reads_radius:
        if radius is not None:
            r.radius = float(_a.positive_real("radius", radius, "the radius in micrometres"))
        elif distribution is None and not spheres_of_contour:
            raise ValueError("radius: the radius in micrometres is needed")
    elif radius is not None:
        if not (size_scan and distribution is not None):
            raise ValueError("radius: the %s of the graph %r give the size; give no radius"
                             % ("columns" if r.mapped else "points", graph))
        # The median the samples were made from, as the window's size box holds it.
        r.radius = float(_a.positive_real("radius", radius, "the median radius in micrometres"))
    stepped = {"sphere index": "m_sphere", "imaginary index": "m_sphere", "medium index": "n_medium"}.get(r.mapped)
    if stepped is not None and (m_sphere if stepped == "m_sphere" else n_medium) is not None:
        raise ValueError("%s: the columns of the graph %r give the %s (map.min .. map.max, map.fixed); give no %s"
                         % (stepped, graph, r.mapped, stepped))
    if m_sphere is None and stepped != "m_sphere" and not spheres_of_contour and not cell_map:
        raise ValueError("m_sphere: the sphere's refractive index n + ik (k > 0 absorbs) is needed")
    if n_medium is None:
        n_medium = 1.0
    r.wavelengths = wavelengths
    r.index = [complex(_index_at("m_sphere", 1.0 if m_sphere is None else m_sphere, w, _a.index))
               for w in wavelengths]
    r.medium = [float(_index_at("n_medium", n_medium, w,
                                lambda name, v: _a.positive_real(name, v, "the (real) refractive index of the medium")))
                for w in wavelengths]
    if r.mapped == "sphere index":
        r.index = [complex(r.map.min, r.map.fixed)]
    elif r.mapped == "imaginary index":
        r.index = [complex(r.map.fixed, r.map.min)]
    elif r.mapped == "medium index":
        r.medium = [float(r.map.min)]
    if r.scanned == "refractive index":
        r.index = [complex(r.scan.min, r.index[0].imag)]
    if cell_map:
        # (The cells give every index; the request holds none of its own, as the window's.)
        r.index = [0j]
    elif not r.scanned:
        lo, hi, step = (float(v) for v in angles)
        # (The Heiligenschein's bins go round to 360 degrees.)
        top = 360 if method == "Heiligenschein" else 180
        if not (0 <= lo < hi <= top and step > 0):
            raise ValueError("angles: (minimum, maximum, step) in degrees with 0 <= minimum < maximum <= %d and "
                             "step > 0, not %r" % (top, angles))
        r.angles = (lo, hi, step)
    _put_ray_options(r, method, rays, ray_orders)
    if heiligenschein is not None:
        if method != "Heiligenschein":
            raise ValueError("heiligenschein: serves the method \"Heiligenschein\" alone, not %r" % (method,))
        if not isinstance(heiligenschein, HeiligenscheinModel):
            raise ValueError("heiligenschein: an arcolux.HeiligenscheinModel, not %s" % type(heiligenschein).__name__)
        r.heiligenschein = heiligenschein
    r.sun_disc = bool(sun_disc)
    r.moduli = bool(moduli)
    r.over_k_squared = bool(over_k_squared)
    r.incident = tuple(float(v) for v in incident)
    if beam is not None:
        # (A size distribution under the beam: each drop the beam's sums; the convergence graph,
        # whose one point is the sphere of the request, and the intensity at the fixed angle and
        # the scattered power against an x quantity, a sphere at each point, take a beam too, and
        # the intensity at the fixed angle a size distribution's drops at each point.)
        # (The graphs of the whole drop are computed for a plane wave alone: the beam's series form
        # no efficiencies, and run refuses a request that names a beam for them.) (The angle maps
        # take a beam too, each column's sphere in it, and so do the maps over two parameters at one
        # angle, each cell's sphere in it.) (White light in a beam is built as asked: run refuses it
        # in the window's words, as the window's New plot does.)
        at_fixed_angle = r.scanned == "terms" or graph.startswith(("Intensity v.", "Scattered power v."))
        drops_at_fixed_angle = r.scanned != "terms" and graph.startswith("Intensity v.")
        angle_map = r.mapped and graph.startswith("Map: angle v.")
        cells_at_one_angle = graph in ("Map: RI v. size x", "Map: real RI v. imag RI")
        if (r.scanned and (not at_fixed_angle or (distribution is not None and not drops_at_fixed_angle))) or \
                (r.mapped and not angle_map) or (cell_map and not cells_at_one_angle):
            raise ValueError("beam: a Gaussian beam falls on the angle graphs at one wavelength, of one sphere or "
                             "a size distribution, on the angle maps, on the maps over two parameters at one "
                             "angle, on the convergence graph and the scattered power against an x quantity of one "
                             "sphere, and on the intensity at the fixed angle against an x quantity of one sphere "
                             "or a size distribution")
        _put_beam(r, beam)
    if layers is not None:
        r.layers = layers
        r.layer_series = layer_series
        r.layer_variation = layer_variation
    elif layer_variation != "ratio":
        raise ValueError("layer_variation: serves the layers of a coated sphere (layers=); give layers or no "
                         "layer_variation")
    if contour is not None:
        r.contour = _contour_boxes(contour)
    return r


def _contour_checked(r, graph, contour, radius, m_sphere):
    """Whether the request is the two-angle contour, whose boxes give its spheres (the radius and
    the index are then not needed); a contour given to another graph, or beside a radius or an
    index it would not read, raises a ValueError."""
    is_contour = r.contour is not None
    if contour is None:
        return is_contour
    if not is_contour:
        raise ValueError("contour: the ten boxes of the two-angle dialog serve the graph \"Contour 2-angle\" alone, "
                         "not %r" % (graph,))
    if radius is not None or m_sphere is not None:
        raise ValueError("contour: its boxes give the spheres' radii and real indices; give no radius and no "
                         "m_sphere")
    return True


def _contour_boxes(contour):
    """The contour's ten boxes as numbers (their count and values the dialog's reading checks)."""
    try:
        return [float(v) for v in contour]
    except (TypeError, ValueError):
        raise ValueError("contour: the ten boxes of the two-angle dialog as numbers, not %r" % (contour,)) from None


def _debye_analysis_request(r, analysis, wavelength, radius, m_sphere, n_medium):
    """The Debye analysis' request: one sphere of size parameter x and relative index m."""
    if not isinstance(analysis, DebyeAnalysisRange):
        raise ValueError("debye_analysis: an arcolux.DebyeAnalysisRange, not %s" % type(analysis).__name__)
    if radius is not None or n_medium is not None:
        raise ValueError("%s: the Debye analysis takes the size parameter (debye_analysis.size_parameter) and the "
                         "relative index m_sphere; give no %s" % (("radius",) * 2 if radius is not None
                                                                  else ("n_medium",) * 2))
    if wavelength is None:
        raise ValueError("wavelength: the vacuum wavelength in micrometres is needed")
    if m_sphere is None:
        raise ValueError("m_sphere: the sphere's refractive index relative to the medium, n + ik (k > 0 absorbs), "
                         "is needed")
    x = float(_a.positive_real("debye_analysis.size_parameter", analysis.size_parameter, "the size parameter x"))
    lam = float(_a.positive_real("wavelength", wavelength, "the vacuum wavelength in micrometres"))
    r.wavelengths = [lam]
    r.index = [complex(_a.index("m_sphere", m_sphere))]
    r.medium = [1.0]
    r.radius = x * lam / (2 * np.pi)
    r.debye_analysis = analysis
    return r


_PULSE_GRAPHS = ("Impulse response", "Qext/Qsca/Qabs impulse response")


def _put_beam(r, beam):
    """The request in the Gaussian beam `beam`."""
    if not isinstance(beam, Beam):
        raise ValueError("beam: an arcolux.Beam, not %s" % type(beam).__name__)
    r.illumination = "Gaussian beam"
    r.beam = beam


def _put_ray_options(r, method, rays, ray_orders):
    """The ray or approximation method's options (RayOptions) and the ray orders (a ray method's
    sums' or the Debye series') into the request r."""
    if rays is not None:
        if not isinstance(rays, RayOptions):
            raise ValueError("rays: an arcolux.RayOptions, not %s" % type(rays).__name__)
        if not r.ray_method:
            raise ValueError("rays: the method %r is no ray or approximation method" % (method,))
        r.rays = rays
    if ray_orders is not None:
        orders = [int(p) for p in ray_orders]
        if r.ray_method:
            if not r.reads_ray_orders:
                raise ValueError("ray_orders: the method %r sums no ray orders" % (method,))
            try:
                r.rays.orders = orders
            except ValueError as e:
                raise ValueError("ray_orders" + str(e)[len("orders"):]) from None
        else:
            r.ray_orders = orders


def _impulse_request(r, impulse, wavelength, radius, m_sphere, n_medium, angles):
    """The impulse response's request: the band's wavelengths with the indices at each (those the
    efficiencies' response steps through for its graph)."""
    if not isinstance(impulse, ImpulseOptions):
        raise ValueError("impulse: an arcolux.ImpulseOptions, not %s" % type(impulse).__name__)
    if wavelength is not None:
        raise ValueError("wavelength: the impulse response takes its wavelengths from the pulse's band (its carrier "
                         "is impulse.wavelength); give no wavelength")
    band = impulse_band(impulse)
    if band is None:
        raise ValueError("impulse: the cut-off of %r dB leaves no band of this pulse; choose a higher cut-off"
                         % impulse.cut_off_db)
    efficiencies = r.graph == _PULSE_GRAPHS[1]
    wavelengths = [float(w) for w in (_kernels.efficiency_impulse_wavelengths(impulse) if efficiencies else band[2])]
    if radius is None:
        raise ValueError("radius: the radius in micrometres is needed")
    if m_sphere is None:
        raise ValueError("m_sphere: the sphere's refractive index n + ik (k > 0 absorbs) is needed")
    r.radius = float(_a.positive_real("radius", radius, "the radius in micrometres"))
    r.impulse = impulse
    r.wavelengths = wavelengths
    r.index = [complex(_index_at("m_sphere", m_sphere, w, _a.index)) for w in wavelengths]
    r.medium = [float(_index_at("n_medium", 1.0 if n_medium is None else n_medium, w,
                                lambda name, v: _a.positive_real(name, v, "the (real) refractive index of the medium")))
                for w in wavelengths]
    if efficiencies:
        return r
    lo, hi, step = (float(v) for v in angles)
    if not (0 <= lo < hi <= 180 and step > 0):
        raise ValueError("angles: (minimum, maximum, step) in degrees with 0 <= minimum < maximum <= 180 and "
                         "step > 0, not %r" % (angles,))
    r.angles = (lo, hi, step)
    return r


def request_of_result_file(path, *, sphere_file=None, medium_file=None, distribution_file=None, spectrum_file=None):
    """The run request of the settings a result file (.mie) holds, as New plot would make it
    once the window has opened the file.

    The indices are looked up as the window looks them up: in the program's water tables, in
    the user's tables the file holds, and in a data file (.rix) where the sphere's or the
    medium's index came from one; a result file names only that file's material, so its path
    is given as sphere_file or medium_file (and read with the program's reader; unused
    otherwise). A data file that is needed and not given, or cannot be found or read, raises a
    ValueError that names it.

    The request holds what the file's settings choose beyond one drop in one light, as New plot
    takes it: a size distribution's samples (distribution), white light's wavelengths with their
    shares of the power and colour weights (spectrum_weights, colour_weights) and an angle map's
    second axis (map). A distribution read from a size-distribution file (.dis, "Special") and the
    light source of a spectrum file are tables the result file names but does not hold: their
    paths are given as distribution_file and spectrum_file (read with the program's readers and
    the options the file's settings hold); one needed and not given is a ValueError.
    """
    def given(p):
        return "" if p is None else str(p)

    return _kernels.request_of_result_file(str(path), given(sphere_file), given(medium_file), given(distribution_file),
                                           given(spectrum_file))


def covers(run_request):
    """Whether the engine computes this request (its graph, method and light); run() refuses the others."""
    return _kernels.covers(run_request)


class DebyeOrdersWarning(RuntimeWarning):
    """The Debye series' ray orders of a run have no sum: a partial wave reflects inside by more
    than 1 (near the edge of an absorbing drop), so its orders grow without bound and the highest
    order summed holds more than a whole sphere scatters. The run's arrays are computed all the
    same; the message names the wave, |R11| and the coefficient, as the window's message box does."""


class IndexWarning(UserWarning):
    """A refractive-index model had something to say as the request's indices were looked up (in
    request_of_result_file): a Sellmeier material beyond the wavelengths it was fitted for, or a
    relative index whose imaginary part comes out below 0. The window shows each in a message box
    at the wavelength (of its box, of a point of a scan, of a column of a map) where it was met and
    computes on with the index as found; so does run, with the texts the batch runner says."""


class BeamWarning(UserWarning):
    """The Gaussian beam of a run is one the window's beam dialog warns about before its sums: a
    half-width narrow against the wavelength in the medium (s = 1/(k w0) above 0.1; the message
    recommends w0 of 5 to 7.5 wavelengths over pi), or a sphere beyond the beam's spreading length
    pi w0^2 / wavelength about the focus (the message recommends w0 above sqrt(wavelength a / pi),
    and z0 = 0 where the focus lies off the sphere's centre); over an angle map each column's drop,
    the message beginning "column N: "; over a scan each point's drop, the message beginning
    "point N: " (said once, without it, where every point warns alike). The window computes on once its dialog is closed, and so
    does run: the result is returned as computed."""


def run(run_request):
    """Computes a run request on the program's engine, as the window's New plot does: RunResult.

    The interpreter's lock is released while it runs; Ctrl+C stops it. A request the engine
    refuses (numbers it cannot take, a choice the window refuses too) comes back refused with the
    reason and the setting concerned, never guessed. A request whose graph, method, light and sizes
    the window computes on a road of its own, which the engine does not take, raises a ValueError
    that names the graph and says it is computed only in the window. The Debye series' orders of a
    drop whose partial wave grows without bound from order to order warn once with a
    DebyeOrdersWarning, and the result is returned as computed. A Gaussian beam the window's beam
    dialog warns about (too narrow, or too short a spreading length for the sphere) warns with a
    BeamWarning per message, as the batch runner says them, and is computed all the same; so do
    the index models' warnings met as the request's indices were looked up, first, each an
    IndexWarning. The texts of all are the result's warnings; a refused run gives none.
    """
    if not isinstance(run_request, RunRequest):
        raise TypeError("run_request: an arcolux.RunRequest (made by arcolux.request or "
                        "arcolux.request_of_result_file), not %s" % type(run_request).__name__)
    d = _kernels.run(run_request)
    given = []
    for text in d["index_warnings"]:
        warnings.warn(text, IndexWarning, stacklevel=2)
        given.append(text)
    for text in d["beam_warnings"]:
        warnings.warn(text, BeamWarning, stacklevel=2)
        given.append(text)
    if d["debye_orders_warning"] is not None:
        warnings.warn(d["debye_orders_warning"], DebyeOrdersWarning, stacklevel=2)
        given.append(d["debye_orders_warning"])
    curves = [Curve(legend, x, y) for legend, x, y in d["curves"]]
    return RunResult(d["outcome"], d["reason"], d["setting"], d["x_axis"], d["y_axis"], curves, d["efficiencies"],
                     d["size_parameter"], d["relative_index"], d["request"], _angle_map(d["map"]),
                     _white_light_of(d["white_light"], d["request"]), d["beam"], _lee.lee_of(d["lee"], d["request"]),
                     _impulse_response(d["impulse"]), _contour_of(d["contour"]),
                     _efficiency_impulse(d["efficiency_impulse"]), _heiligenschein_of(d["heiligenschein"]),
                     _debye_analysis_of(d["debye_analysis"]), _cell_map_of(d["cell_map"]), d["graph_title"],
                     tuple(given))


def _cell_map_of(m):
    """The cells of a map over two parameters, or None."""
    if m is None:
        return None
    return CellMap(m["parameter"], m["size_parameter"], m["relative_index"], m["values"], m["value_names"],
                   m["efficiencies"], m["s1"], m["s2"], m["angle"])


def _efficiency_impulse(e):
    """The efficiencies' responses with their times, and their spectra as complex arrays."""
    if e is None:
        return None
    n, half = e["n"], e["half_length"]
    dt = float(e["sample_interval_fs"])
    time = (np.arange(n) - half) * dt
    ext = e["extinction_re"].astype(np.float64) + 1j * e["extinction_im"].astype(np.float64)
    sca = e["scattering_re"].astype(np.float64) + 1j * e["scattering_im"].astype(np.float64)
    return EfficiencyImpulse(time, e["extinction"], e["scattering"], e["absorption"][:n], ext, sca, dt, e["band"])


def _impulse_response(m):
    """The map in time's rows with their times and angles."""
    if m is None:
        return None
    time = np.arange(m["n"] + 1) * float(m["sample_interval_fs"])
    angles = (np.arange(m["first_angle"], m["last_angle"] + 1) - 1) * m["step"]
    return ImpulseResponse(time, angles, m["perp"], m["para"], float(m["sample_interval_fs"]),
                           float(m["time_window_fs"]), m["band"])


class Contour(collections.namedtuple("Contour", "constant_index constant_radius largest")):
    """The two-angle contour's powers (W) as the engine computes them: for each sphere the power it
    scatters into band 1 and into band 2 by polarisation (dicts of 2-D arrays band1_perpendicular,
    band1_parallel, band2_perpendicular, band2_parallel). constant_index: the curves of constant
    index, rows over the index steps, columns through a tenth of the radius step; constant_radius:
    the curves of constant radius, rows through a tenth of the index step, columns over the radius
    steps; largest: the largest power of both.
    """


class HeiligenscheinBins(collections.namedtuple("HeiligenscheinBins", "angles s1 s2")):
    """The Heiligenschein's bins over the angles shown: angles in degrees (those of the curves,
    up to 360), s1 and s2 the real amplitudes the model sums into each bin (the curves are their
    squares; the diffuse reflections fill s1 alone).
    """


def _heiligenschein_of(h):
    return None if h is None else HeiligenscheinBins(h["angles"], h["s1"], h["s2"])


class DebyeAnalysis(collections.namedtuple("DebyeAnalysis", "labels s1 s2 angle data_min data_max")):
    """The Debye analysis of one sphere at one angle (degrees): s1, s2 complex arrays by entry, entry
    0 the Mie series' amplitudes and entry p + 1 those of the Debye order p alone (same
    normalisation as amplitudes(); an absorbing sphere has Im m > 0), labels each entry's name as
    the dot plot labels it (" Mie", " 0", " 1", ...); data_min, data_max the smallest and largest
    modulus of S1 and S2 over the entries drawn (the Mie entry and the orders below the highest),
    which set the plot's limits. The curves hold each entry's modulus against its phase (degrees).
    """


def _debye_analysis_of(a):
    return None if a is None else DebyeAnalysis(a["labels"], a["s1"], a["s2"], a["angle"], a["data_min"],
                                                a["data_max"])


def _contour_of(c):
    return None if c is None else Contour(c["constant_index"], c["constant_radius"], c["largest"])


def _angle_map(m):
    """The map's complete columns over the angles shown."""
    if m is None:
        return None
    first = m["first_point"] - m["first_computed"]
    shown = slice(first, first + m["last_point"] - m["first_point"] + 1)
    angles = (np.arange(m["first_point"], m["last_point"] + 1) - 1) * m["step"]
    perp, para = m["perp"][:, shown], m["para"][:, shown]
    return AngleMap(m["parameter"], angles, perp, para, (perp + para) / 2, m["s1"][:, shown], m["s2"][:, shown],
                    m["efficiencies"])


def _white_light_of(w, run_request):
    """White light's rows and colours over the angles shown (the angle indices of the curves)."""
    if w is None:
        return None
    columns = w["perp"].shape[1]
    first, last = max(w["first_point"], 1), min(w["last_point"], columns - 1)
    shown = slice(first, last + 1)
    rows = slice(1, 1 + (len(run_request.wavelengths) if w["per_wavelength"] else 3))
    return WhiteLight((np.arange(first, last + 1) - 1) * w["step"], w["per_wavelength"], w["perp"][rows, shown],
                      w["para"][rows, shown], w["colour_perp"][shown], w["colour_para"][shown])


# Lee diagrams (arcolux/_lee.py).
from . import _lee  # noqa: E402
from ._lee import LeeDiagram, lee_request  # noqa: E402,F401

LeeSteps = _kernels.LeeSteps
