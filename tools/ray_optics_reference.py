#!/usr/bin/env python3
"""Reference values of ray optics in a sphere of relative index m = 1.333, computed with
mpmath at 30 digits from the ray geometry alone (Snell's law, the deviation
D = 2i - 2p r + (p - 1) pi and Fresnel's coefficients), for tests/fixtures/rays/ray_geometry.txt.

Run: python3 tools/ray_optics_reference.py > tests/fixtures/rays/ray_geometry.txt
"""
from mpmath import mp, mpf, asin, acos, sqrt, pi, sin, cos, degrees, findroot

mp.dps = 30
m = mpf("1.333")


def dev(p, b):
    i = asin(b)
    r = asin(b / m)
    return 2 * i - 2 * p * r + (p - 1) * pi


def rainbow_b(p):
    return sin(acos(sqrt((m * m - 1) / (p * p - 1))))


def solve(p, target, lo, hi):
    return findroot(lambda b: dev(p, b) - target, ((lo + hi) / 2,), tol=1e-28)


def folded(d):
    return degrees(acos(cos(d)))


lines = ["# Ray geometry of a sphere of relative index 1.333: tools/ray_optics_reference.py (mpmath, 30 digits)"]


def out(name, value):
    lines.append("%s %s" % (name, mp.nstr(value, 17)))


for p in (2, 3, 4, 5):
    b = rainbow_b(p)
    out("rainbow_b_%d" % p, b)
    out("rainbow_deviation_deg_%d" % p, degrees(dev(p, b)))
    out("rainbow_angle_deg_%d" % p, folded(dev(p, b)))
    out("grazing_deviation_deg_%d" % p, degrees(dev(p, mpf(1))))
# Breakpoints where the branch below the rainbow ray passes a multiple of pi.
out("break_b_4_2pi", solve(4, 2 * pi, mpf(0), rainbow_b(4)))
out("break_b_5_3pi", solve(5, 3 * pi, mpf(0), rainbow_b(5)))
# The order-3 ray at the scattering angle 45 degrees on the rising branch (raw deviation 315).
out("p3_b_at_45deg", solve(3, 2 * pi - pi / 4, mpf(0), rainbow_b(3)))
# |S| / x of the transmitted ray (p = 1) towards 0 degrees: 2 m^2 / ((m - 1)(m + 1)^2).
out("p1_forward_limit", 2 * m * m / ((m - 1) * (m + 1) ** 2))
print("\n".join(lines))
