#!/usr/bin/env python3
"""Reference amplitudes of a sphere in a Gaussian beam for the beam-sum tests, with mpmath.

Usage: python3 tools/beam_sums_reference.py [OUT]   (default tests/fixtures/beams/beam_sums_reference.txt)

The amplitudes are the double sums of the generalized Lorenz-Mie series in the localized
approximation (n = 1 .. lmax, |m| <= mmax), built from independent pieces:
- the beam-shape coefficients from their closed form with mpmath's modified Bessel functions
  (tools/beam_reference.py, g_closed_form);
- the Mie coefficients a_n, b_n from tools/mie_reference.py (50-digit Riccati-Bessel functions
  checked against mpmath's Bessel functions);
- P_n^m(theta) = sin^m(theta) d^m P_n / dmu^m at mu = cos theta (no factor (-1)^m; the sine
  keeps its sign, so the functions continue past 180 degrees), pi_n^m = P_n^m / sin theta and
  tau_n^m = d P_n^m / d theta, by mpmath's differentiation of its Legendre polynomials.
With c_n = (2n + 1) / (2n (n + 1)), E+- = e^(+-i m phi):
  S1 = sum_n c_n tau_n^0 gTE(n,0) b_n + sum_(m>=1,n>=m) [ i m c_n a_n pi_n^m (gTM(n,-m) E- - gTM(n,m) E+)
                                                          + c_n b_n tau_n^m (gTE(n,m) E+ + gTE(n,-m) E-) ]
  S2 (lock)  = sum_n c_n tau_n^0 gTM(n,0) a_n + sum [ c_n a_n tau_n^m (gTM(n,m) E+ + gTM(n,-m) E-)
                                                      + i m c_n b_n pi_n^m (gTE(n,m) E+ - gTE(n,-m) E-) ]
  S2 (no lock) = S1 with a_n and b_n exchanged.
No forward correction. Rows: `case lock theta Re(S1) Im(S1) Re(S2) Im(S2)`, the inputs as the
doubles the tests pass.
"""
import os
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from beam_reference import g_closed_form  # noqa: E402
from mie_reference import coefficients  # noqa: E402

PI = 3.14159265358979  # our pi
K_065 = 6.28318530717958 / 0.65

CASES = [
    # name, k, x0, y0, z0, w0, x, m, lmax, mmax, phi (degrees), angles (degrees)
    ("offaxis", K_065, 1.5, -2.0, 1.0, 2.5, 5.0, complex(1.33, 0.01), 14, 6, 35.0, [20.0, 75.0, 130.0, 200.0]),
    ("narrow", K_065, 0.0, -3.0, -0.5, 1.2, 3.0, complex(1.5, 0.0), 11, 9, 90.0, [10.0, 60.0, 170.0]),
]


def angular(n, m, theta):
    """pi_n^m and tau_n^m at theta (mpf)."""
    def p(th):
        mu = mp.cos(th)
        return mp.sin(th) ** m * mp.diff(lambda t: mp.legendre(n, t), mu, m)
    value = p(theta)
    return value / mp.sin(theta), mp.diff(p, theta)


def sums(case, lock, theta_deg):
    _, k, x0, y0, z0, w0, x, m, lmax, mmax, phi_deg, _ = case
    mp.mp.dps = 50
    a, b, _ = coefficients(x, m, lmax)
    mp.mp.dps = 30
    theta = mp.mpf(theta_deg * PI / 180)
    phi = mp.mpf(phi_deg * PI / 180)
    s1 = s2 = mp.mpc(0)
    for n in range(1, lmax + 1):
        c = mp.mpf(2 * n + 1) / (2 * n * (n + 1))
        _, tau0 = angular(n, 0, theta)
        tm0, te0 = g_closed_form(k, x0, y0, z0, w0, n, 0)
        s1 += c * tau0 * te0 * b[n]
        s2 += c * tau0 * (tm0 if lock else te0) * a[n]
        for mm in range(1, min(mmax, n) + 1):
            pi_, tau = angular(n, mm, theta)
            ep, em = mp.expj(mm * phi), mp.expj(-mm * phi)
            tmp, tep = g_closed_form(k, x0, y0, z0, w0, n, mm)
            tmn, ten = g_closed_form(k, x0, y0, z0, w0, n, -mm)
            tm_diff = tmn * em - tmp * ep
            te_sum = tep * ep + ten * em
            s1 += 1j * mm * c * a[n] * pi_ * tm_diff + c * b[n] * tau * te_sum
            if lock:
                s2 += c * a[n] * tau * (tmp * ep + tmn * em) + 1j * mm * c * b[n] * pi_ * (tep * ep - ten * em)
            else:
                s2 += 1j * mm * c * b[n] * pi_ * tm_diff + c * a[n] * tau * te_sum
    return s1, s2


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/beams/beam_sums_reference.txt"
    lines = ["# Amplitudes of a sphere in a Gaussian beam (mpmath, tools/beam_sums_reference.py)",
             "# case k x0 y0 z0 w0 x Re(m) Im(m) lmax mmax phi_degrees",
             "# name lock theta_degrees Re(S1) Im(S1) Re(S2) Im(S2)"]
    for case in CASES:
        name, k, x0, y0, z0, w0, x, m, lmax, mmax, phi, angles = case
        lines.append("case %s %r %r %r %r %r %r %r %r %d %d %r" % (
            name, k, x0, y0, z0, w0, x, m.real, m.imag, lmax, mmax, phi))
        for lock in (0, 1):
            for theta in angles:
                s1, s2 = sums(case, lock, theta)
                lines.append("%s %d %r %s %s %s %s" % (name, lock, theta, mp.nstr(s1.real, 20),
                                                       mp.nstr(s1.imag, 20), mp.nstr(s2.real, 20),
                                                       mp.nstr(s2.imag, 20)))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
