"""Lee diagrams through the program's engine: the request of a diagram and its colour map."""

import collections

import numpy as np

from . import _arguments as _a
from . import _kernels


class LeeDiagram(collections.namedtuple("LeeDiagram", "lee_diagram values angles perpendicular parallel")):
    """A Lee diagram as the engine computes it, column by column.

    lee_diagram: what the columns step, "radius" (um) or "refractive index" (the sphere's real
    part); values: each column's radius or index; angles: the scattering angles in degrees of the
    range shown; perpendicular, parallel: shape (len(values), len(angles), 3), the red, green and
    blue sums of white light scattered by the drop of each column at each angle (the colour
    weights of each wavelength times its intensity and share of the power, over k^2 where
    over_k_squared), before the sun disc's smoothing and any brightness scale, gamma or
    saturation, in the single precision the program keeps. A stopped run holds the columns
    complete before the stop.
    """


def lee_request(graph="Lee diagram: radius", *, steps, wavelength, spectrum=None, colours=None, components=None,
                m_sphere, n_medium=1.0, radius=None, angles=(130.0, 145.0, 0.1), sun_disc=False,
                over_k_squared=True):
    """The run request of a Lee diagram: a column per step of the radius ("Lee diagram: radius")
    or of the sphere's real index ("Lee diagram: refractive index"), each the colours of one drop
    under white light over the angles.

    steps: (first, last, count) of the columns, the radius in micrometres by equal factors, or the
    real index evenly (count + 1 columns; kept in single precision as the program keeps them).
    wavelength, spectrum, colours, components: the white light as for arcolux.request (two
    wavelengths or more); or, with no spectrum, one vacuum wavelength in micrometres whose light
    alone falls on the drops: each cell is then the intensity in that wavelength's own colour
    (the program's hue table, 0 to 1 per channel); a spectrum of one row set on the request is
    that same light (its share of the power and colour weights have nothing to mix with). m_sphere: the sphere's index n + ik (absorbing: k > 0), a number or a
    function of the vacuum wavelength in micrometres; against index only its imaginary part is
    read. n_medium: the medium's real index likewise. radius: the drop's radius in micrometres,
    given against index alone. angles: (minimum, maximum, step) in degrees.

    Sign convention: an absorbing sphere has Im m > 0 (m = n + ik, time factor exp(-i omega t));
    an index with Im m < 0 raises a ValueError.
    """
    from . import RunRequest, _index_at, _white_light

    r = RunRequest()
    r.graph = graph
    r.method = "Mie"
    if not r.lee_diagram:
        raise ValueError("graph: %r is no Lee diagram ('Lee diagram: radius' or 'Lee diagram: refractive index')"
                         % (graph,))
    if not (isinstance(steps, (tuple, list)) and len(steps) == 3):
        raise ValueError("steps: (first, last, count) of the Lee diagram's columns, not %r" % (steps,))
    first, last, count = (float(v) for v in steps)
    if not (first > 0 and last > 0 and count >= 0 and count == int(count)):
        raise ValueError("steps: first > 0, last > 0 and a whole count >= 0, not %r" % (steps,))
    r.lee = _kernels.LeeSteps(first, last, count)
    against_index = r.lee_diagram == "refractive index"
    if against_index:
        if radius is None:
            raise ValueError("radius: the drop's radius in micrometres is needed against index")
        r.radius = float(_a.positive_real("radius", radius, "the radius in micrometres"))
    elif radius is not None:
        raise ValueError("radius: the steps give the radius of each column; give no radius")
    else:
        r.radius = r.lee.min
    if spectrum is None:
        for name, value in (("colours", colours), ("components", components)):
            if value is not None:
                raise ValueError("%s: serves white light alone, which spectrum= makes" % name)
        wavelengths = [float(_a.positive_real("wavelength", wavelength, "the vacuum wavelength in micrometres"))]
    else:
        wavelengths = _white_light(r, wavelength, spectrum, colours, components)
        if len(wavelengths) < 2:
            raise ValueError("wavelength: a Lee diagram's white light has two wavelengths or more; one wavelength "
                             "falls alone with no spectrum")
    r.wavelengths = wavelengths
    index = [complex(_index_at("m_sphere", m_sphere, w, _a.index)) for w in wavelengths]
    if against_index:
        index = [complex(r.lee.min, m.imag) for m in index]
    r.index = index
    r.medium = [float(_index_at("n_medium", n_medium, w,
                                lambda name, v: _a.positive_real(name, v, "the (real) refractive index of the medium")))
                for w in wavelengths]
    lo, hi, step = (float(v) for v in angles)
    if not (0 <= lo < hi <= 180 and step > 0):
        raise ValueError("angles: (minimum, maximum, step) in degrees with 0 <= minimum < maximum <= 180 and "
                         "step > 0, not %r" % (angles,))
    r.angles = (lo, hi, step)
    r.sun_disc = bool(sun_disc)
    r.over_k_squared = bool(over_k_squared)
    return r


def lee_of(d, run_request):
    """The diagram's complete columns over the angles shown."""
    if d is None:
        return None
    first = d["first_point"] - d["first_computed"]
    shown = slice(first, first + d["last_point"] - d["first_point"] + 1)
    angles = (np.arange(d["first_point"], d["last_point"] + 1) - 1) * d["step"]
    return LeeDiagram(run_request.lee_diagram, d["values"], angles, d["perp"][:, shown], d["para"][:, shown])
