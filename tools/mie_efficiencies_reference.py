#!/usr/bin/env python3
"""Reference efficiencies of homogeneous spheres for the tests of the efficiencies-only path,
computed with mpmath at 50 significant digits.

Usage: python3 tools/mie_efficiencies_reference.py [OUTFILE]
       (default tests/fixtures/mie/efficiencies.txt; some minutes)

The Riccati-Bessel functions, the coefficients and the sums are those of tools/mie_reference.py
(Miller's downward recurrence for j_n normalised to sin z / z, upward y_n, the psi/xi form of
a_n and b_n, S1 at 0 and 180 degrees), checked there against mpmath's own Bessel functions; here
over a table of size parameters from 1e-3 to 1e4 and indices: clear, absorbing, strongly
absorbing, near 1 (clear and absorbing), below 1, and a large metallic |m|. The terms run to
x + 10 x^(1/3) + 30, past where they matter at 50 digits. Absorbing spheres have Im m > 0.
Qabs is Qext - Qsca at 50 digits (0 for a clear sphere); Qback = |S1(180)|^2 / (pi x^2) with the true pi.
"""
import os
import sys
import time

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mie_reference as ref  # noqa: E402

mp.mp.dps = 50

SIZES = (1e-3, 1e-2, 0.1, 0.5, 1.0, 2.0, 5.0, 10.0, 30.0, 100.0, 300.0, 1000.0, 3000.0, 1e4)
INDICES = (
    ("clear", "1.33", "0"),
    ("absorbing", "1.5", "0.01"),
    ("strongly absorbing", "1.5", "1"),
    ("near 1, clear", "1.0001", "0"),
    ("near 1, absorbing", "1.01", "0.001"),
    ("below 1", "0.75", "0"),
    ("large, metallic", "10", "10"),
)


def mie_coefficients(x, m, nmax):
    """a_n, b_n (n = 1 .. nmax) as tools/mie_reference.py forms them, without the Debye terms."""
    x = mp.mpf(x)
    m = mp.mpc(m)
    mx = m * x
    psi, xy = ref.riccati(x, nmax)
    psim, _ = ref.riccati(mx, nmax)
    if abs(mx) <= 3000:
        ref.check_against_mpmath(x, psi, xy)
    z1 = [p + 1j * q for p, q in zip(psi, xy)]
    dpsi, dpsim, dz1 = ref.deriv(psi, x), ref.deriv(psim, mx), ref.deriv(z1, x)
    a, b = [None], [None]
    for n in range(1, nmax + 1):
        a.append((m * psim[n] * dpsi[n] - psi[n] * dpsim[n]) / (m * psim[n] * dz1[n] - z1[n] * dpsim[n]))
        b.append((psim[n] * dpsi[n] - m * psi[n] * dpsim[n]) / (psim[n] * dz1[n] - m * z1[n] * dpsim[n]))
    return a, b


def efficiencies(x, a, b):
    """Qext, Qsca, Qback, g from the sums of tools/mie_reference.py (the amplitudes at 0 and 180
    degrees from their angular functions there)."""
    return ref.efficiencies(x, a, b)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "mie", "efficiencies.txt")
    lines = [
        "# Efficiencies of homogeneous spheres: x m_re m_im Qext Qsca Qabs Qback g",
        "# made by tools/mie_efficiencies_reference.py (mpmath, 50 digits; the sums of tools/mie_reference.py)",
        "# Qback = |S1(180)|^2 / (pi x^2); Im m > 0 absorbs",
    ]
    for what, mre, mim in INDICES:
        lines.append("# %s" % what)
        for x in SIZES:
            t = time.time()
            m = mp.mpc(mp.mpf(mre), mp.mpf(mim))
            a, b = mie_coefficients(x, m, ref.nterms(x))
            qext, qsca, qback, g = efficiencies(x, a, b)
            # A clear sphere absorbs nothing: its difference is the last digits' rounding.
            qabs = qext - qsca if mim != "0" else mp.mpf(0)
            lines.append("%s %s %s %s %s %s %s %s" % (repr(x), mre, mim, ref.fmt(qext), ref.fmt(qsca),
                                                      ref.fmt(qabs), ref.fmt(qback), ref.fmt(g)))
            print("m=%s+%si x=%g %.1fs" % (mre, mim, x, time.time() - t), flush=True)
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
