#!/usr/bin/env python3
"""Arrival times and scattering angles of rays through radially graded spheres, by direct
integration along the ray (mpmath, 30 digits), for the arrival-time curves of the impulse
response. A ray of impact parameter x (in units of the radius a) enters, turns at r0 where
n(r0) r0 = x, and leaves; inside, the optical path is 2 int_r0^1 n^2 r / sqrt(n^2 r^2 - x^2) dr
and the polar angle swept 2 int_r0^1 x / (r sqrt(n^2 r^2 - x^2)) dr. Outside, the path from
and to the planes through the centre adds 2 (1 - cos i) a, with time zero at the ray
reflected at the front of the sphere. The deviation is the swept angle + 2i - pi.

Prints lines "name x angle_deg time_fs" for a = 10 um; tests/timedomain/arrival_times_test.cpp
holds them."""
import mpmath as mp

mp.mp.dps = 30
A = 10  # micrometres
C_LIGHT = mp.mpf("0.3")  # micrometres per femtosecond


def trace(n2, x):
    """n2(r): the square of the index; x: impact parameter."""
    r0 = mp.findroot(lambda r: n2(r) * r * r - x * x, x / mp.sqrt(n2(x)))
    path = 2 * mp.quad(lambda r: n2(r) * r / mp.sqrt(n2(r) * r * r - x * x), [r0, 1])
    swept = 2 * mp.quad(lambda r: x / (r * mp.sqrt(n2(r) * r * r - x * x)), [r0, 1])
    i = mp.asin(x)
    dev = swept + 2 * i - mp.pi
    angle = mp.degrees(mp.acos(mp.cos(dev)))
    time = (2 - 2 * mp.cos(i) + path) * A / C_LIGHT
    return angle, time


for name, n2 in [("modified_luneburg_f1", lambda r: 2 - r * r),
                 ("luneburg_b1_c05", lambda r: 2 - mp.mpf("0.5") * r * r)]:
    for x in (mp.mpf("0.25"), mp.mpf("0.5"), mp.mpf("0.75")):
        angle, time = trace(n2, x)
        print(name, mp.nstr(x, 3), mp.nstr(angle, 12), mp.nstr(time, 12))
