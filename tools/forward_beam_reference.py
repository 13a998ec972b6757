#!/usr/bin/env python3
"""The far field of the incident Gaussian beam itself near the forward direction, and the
forward amplitude of a sphere in a plane wave, for the forward tests of the beam sums.

Usage: python3 tools/forward_beam_reference.py [OUT]
       (default tests/fixtures/beams/forward_beam_reference.txt)

The beam: at its waist (the focus, at x0, y0, z0 from the sphere's centre) the field is
E0 exp(-rho^2 / w0^2), polarised along x; the scattering plane lies at the azimuth phi (the
tilt) from x, so that the perpendicular component goes with sin(phi) and, under Lock's
definition, the parallel one with cos(phi). Without it the series takes the parallel amplitude
of a beam turned by 90 degrees, which goes with sin(phi). Its angular spectrum, the two-dimensional Fourier transform
A(kx, ky) = (2 pi)^-2 int int E0 exp(-rho^2 / w0^2) exp(-i (kx x + ky y)) dx dy, is taken here by
mpmath quadrature (one dimension at a time) and checked against its closed form
E0 w0^2 / (4 pi) exp(-w0^2 (kx^2 + ky^2) / 4). Each plane wave of the spectrum is transverse
(E = A (1, 0, -kx / kz)); by stationary phase the field far away in the direction (theta, phi) is
-2 pi i k cos(theta) A(k sin(theta) cos(phi), k sin(theta) sin(phi)) (x + z components) e^(ikr) / r,
times exp(-i k r.r0) for the focus at r0. Its parallel (theta) component is -2 pi i k A cos(phi),
its perpendicular (-phi) component -2 pi i k cos(theta) A sin(phi); the beam turned by 90 degrees
has the parallel component -2 pi i k A sin(phi).

The amplitudes are written as the scattering amplitudes are: E = E0 e^(ikr) / (-ikr) S, the
convention in which the forward amplitude of a sphere is S(0) = (1/2) sum (2n + 1) (a_n + b_n)
with Re S(0) = x^2 Qext / 4 > 0. So the incident beam's own amplitudes are
S_par = -(1 / (2 s^2)) exp(-sin^2(theta) / (4 s^2)) cos(phi) e^(-i k r.r0) (sin(phi) without Lock's
definition) and
S_perp = -(1 / (2 s^2)) cos(theta) exp(-sin^2(theta) / (4 s^2)) sin(phi) e^(-i k r.r0), s = 1 / (k w0):
negative on the axis. Light seen in the forward direction is S_sphere + S_beam; where the drop's
light adds to the beam's, the intensity falls below the beam's by about 2 |S_beam| Re S(0): the
shadow of the drop, its extinction.

Rows:
  case NAME k x0 y0 z0 w0 phi_degrees lock
  beam NAME theta_degrees Re(S_perp) Im(S_perp) Re(S_par) Im(S_par)      (lock 0: S_par with sin(phi))
  plane x Re(m) Im(m) Qext Re(S(0)) Im(S(0))    (plane-wave Mie, tools/mie_reference.py coefficients)
"""
import os
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mie_reference import coefficients  # noqa: E402

mp.mp.dps = 30
PI = 3.14159265358979  # our pi (angles in degrees are turned into radians with it)
K_065 = 6.28318530717958 / 0.65

CASES = [
    # name, k, x0, y0, z0, w0, phi (degrees), lock, angles (degrees)
    ("axis", K_065, 0.0, 0.0, 0.0, 100.0, 90.0, 0, [0.0, 0.05, 0.1, 0.3]),
    ("offset", K_065, 3.0, -4.0, 50.0, 30.0, 30.0, 1, [0.0, 0.1, 0.4, 1.0]),
]
PLANE = [(20.0, complex(1.33, 0.0))]


def spectrum(w0, kx, ky):
    """A(kx, ky) / E0 by quadrature; checked against the closed form."""
    def one(kq):
        return mp.quad(lambda u: mp.exp(-u * u / w0 ** 2) * mp.cos(kq * u), [-mp.inf, 0, mp.inf]) / (2 * mp.pi)
    a = one(kx) * one(ky)
    closed = w0 ** 2 / (4 * mp.pi) * mp.exp(-w0 ** 2 * (kx ** 2 + ky ** 2) / 4)
    assert abs(a - closed) <= mp.mpf("1e-20") * closed + mp.mpf("1e-40"), (a, closed)
    return a


def beam_amplitudes(k, x0, y0, z0, w0, phi_deg, lock, theta_deg):
    k, x0, y0, z0, w0 = (mp.mpf(v) for v in (k, x0, y0, z0, w0))
    theta = mp.mpf(theta_deg) * PI / 180
    phi = mp.mpf(phi_deg) * PI / 180
    a = spectrum(w0, k * mp.sin(theta) * mp.cos(phi), k * mp.sin(theta) * mp.sin(phi))
    shift = mp.exp(-1j * k * (x0 * mp.sin(theta) * mp.cos(phi) + y0 * mp.sin(theta) * mp.sin(phi)
                              + z0 * mp.cos(theta)))
    # E_far = (-2 pi i k) (...) e^(ikr) / r = e^(ikr) / (-ikr) S  =>  S = -2 pi k^2 (...)
    far = -2 * mp.pi * k ** 2 * a * shift
    perp = far * mp.cos(theta) * mp.sin(phi)
    par = far * (mp.cos(phi) if lock else mp.sin(phi))
    return perp, par


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/beams/forward_beam_reference.txt"
    lines = ["# The incident Gaussian beam's own far field near the forward direction, and the",
             "# plane-wave forward amplitude of a sphere (tools/forward_beam_reference.py, mpmath %s)." % mp.__version__,
             "# case NAME k x0 y0 z0 w0 phi_degrees lock",
             "# beam NAME theta_degrees Re(S_perp) Im(S_perp) Re(S_par) Im(S_par)",
             "# plane x Re(m) Im(m) Qext Re(S(0)) Im(S(0))"]
    for name, k, x0, y0, z0, w0, phi, lock, angles in CASES:
        lines.append("case %s %r %r %r %r %r %r %d" % (name, k, x0, y0, z0, w0, phi, lock))
        for theta in angles:
            perp, par = beam_amplitudes(k, x0, y0, z0, w0, phi, lock, theta)
            lines.append("beam %s %r %s %s %s %s" % (name, theta, mp.nstr(perp.real, 20), mp.nstr(perp.imag, 20),
                                                    mp.nstr(par.real, 20), mp.nstr(par.imag, 20)))
    for x, m in PLANE:
        nmax = int(x + 4 * x ** (1.0 / 3.0) + 12)
        mp.mp.dps = 50
        a, b, _ = coefficients(x, m, nmax)
        mp.mp.dps = 30
        s0 = sum((2 * n + 1) * (a[n] + b[n]) for n in range(1, nmax + 1)) / 2
        qext = 4 * s0.real / mp.mpf(x) ** 2
        lines.append("plane %r %r %r %s %s %s" % (x, m.real, m.imag, mp.nstr(qext, 20), mp.nstr(s0.real, 20),
                                                 mp.nstr(s0.imag, 20)))
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
