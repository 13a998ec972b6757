#!/usr/bin/env python3
"""Reference values of the partial-wave diffraction sum ("Diffraction new"),
    S(theta) = sum_{n=1..N} 0.5 sqrt((n + 1/2) / (2 pi sin theta)) e^(-i ((n + 1/2) theta - pi/4)),
for x = 96.7 (N = x + 4 x^0.3333 + 2 rounded = 117), for
tests/fixtures/rays/partial_wave_diffraction.txt.

The finite sum is evaluated in closed form with the Lerch transcendent (mpmath, 30 digits):
    sum_{n=1..N} (n + 1/2)^(1/2) z^n = z Phi(z, -1/2, 3/2) - z^(N+1) Phi(z, -1/2, N + 3/2),
z = e^(-i theta); the script checks it against the term-by-term sum. It also gives the first
minimum of |S| away from the axis (near 2 pi / N, where the unweighted sum of the N phasors
vanishes) and the first dark ring of the disc, x sin theta = 3.8317... (the first zero of J1).

Run: python3 tools/make_partial_wave_diffraction_fixture.py > tests/fixtures/rays/partial_wave_diffraction.txt
"""
from mpmath import mp, mpf, mpc, lerchphi, exp, sqrt, pi, sin, asin, degrees, radians, besseljzero, fabs

mp.dps = 30
x = mpf("96.7")
N = int(mp.nint(x + 4 * x ** mpf("0.3333") + 2))


def amplitude(theta):
    z = exp(mpc(0, -theta))
    closed = z * lerchphi(z, mpf(-0.5), mpf(1.5)) - z ** (N + 1) * lerchphi(z, mpf(-0.5), N + mpf(1.5))
    direct = sum(sqrt(n + mpf(0.5)) * z ** n for n in range(1, N + 1))
    assert fabs(closed - direct) < mpf(10) ** -20 * fabs(direct)
    return 0.5 / sqrt(2 * pi * sin(theta)) * exp(mpc(0, pi / 4 - theta / 2)) * closed


lines = ["# Partial-wave diffraction sum, x = 96.7: tools/make_partial_wave_diffraction_fixture.py "
         "(mpmath 30 digits, Lerch transcendent closed form)",
         "terms %d" % N]
disc_zero = degrees(asin(besseljzero(1, 1) / x))
lines.append("disc_zero_deg %s" % mp.nstr(disc_zero, 17))
lines.append("phasor_zero_deg %s" % mp.nstr(degrees(2 * pi / N), 17))
# First minimum of |S| after the forward peak: golden-section search between 2 and 4 degrees
# (a single minimum there).
lo, hi = radians(2), radians(4)
g = (sqrt(5) - 1) / 2
for _ in range(120):
    a, b = hi - g * (hi - lo), lo + g * (hi - lo)
    if fabs(amplitude(a)) < fabs(amplitude(b)):
        hi = b
    else:
        lo = a
minimum = (lo + hi) / 2
lines.append("minimum_deg %s %s" % (mp.nstr(degrees(minimum), 17), mp.nstr(fabs(amplitude(minimum)), 17)))
angles = [mpf(d) for d in ("0.5", "1", "2", "3", "5", "10", "30", "60", "90", "120", "170")]
angles += [disc_zero, degrees(2 * pi / N)]
for deg in angles:
    a = amplitude(radians(deg))
    lines.append("angle %s %s %s" % (mp.nstr(deg, 17), mp.nstr(a.real, 17), mp.nstr(a.imag, 17)))
print("\n".join(lines))
