#!/usr/bin/env python3
"""Writes the reference values of the efficiency impulse-response tests into
tests/fixtures/timedomain/.

Spectra of extinction and scattering (a pulse spectrum times smooth efficiencies, rounded to
single precision as the scan stores them) and, computed with mpmath at 40 significant digits
by the direct inverse sum x[n] = (1/N) sum_k X[k] exp(-2 pi i n k / N), the modulus of each
response at time sample (t + N/2) mod N, independently of our transform.

Run from the repository root:  python3 tools/make_timedomain_fixtures.py
"""
import os
import struct
import mpmath as mp

mp.mp.dps = 40
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "timedomain")


def single(x):
    return struct.unpack("f", struct.pack("f", float(x)))[0]


def responses(n, re, im):
    out = []
    for t in range(n + 1):
        m = (t + n // 2) % n
        s = mp.mpc(0)
        for k in range(n):
            s += mp.mpc(re[k], im[k]) * mp.expjpi(-2 * mp.mpf(m * k) / n)
        out.append(abs(s / n))
    return out


def write(n):
    k0 = n / 4
    ext_re, ext_im, sca_re, sca_im = [], [], [], []
    for k in range(n):
        # A pulse spectrum about the carrier bin with a linear phase, times Qext and Qsca.
        pulse = mp.exp(-((k - k0) / (n / 10)) ** 2) * mp.expjpi(mp.mpf(k) / 3)
        qext = 2 + 0.3 * mp.sin(k / 2.0)
        qsca = qext - 0.2 - 0.1 * mp.cos(k / 3.0)
        ext_re.append(single((pulse * qext).real))
        ext_im.append(single((pulse * qext).imag))
        sca_re.append(single((pulse * qsca).real))
        sca_im.append(single((pulse * qsca).imag))
    abs_re = [single(a - b) for a, b in zip(ext_re, sca_re)]
    abs_im = [single(a - b) for a, b in zip(ext_im, sca_im)]
    ext = responses(n, ext_re, ext_im)
    sca = responses(n, sca_re, sca_im)
    ab = responses(n, abs_re, abs_im)
    path = os.path.join(OUT, "efficiency_impulse_%d.txt" % n)
    with open(path, "w") as f:
        f.write("# Made by tools/make_timedomain_fixtures.py with python3-mpmath %s at %d digits.\n"
                % (mp.__version__, mp.mp.dps))
        f.write("# N, then N rows: extinction re, im, scattering re, im (single precision values);\n")
        f.write("# then N + 1 rows t: |extinction|, |scattering|, |absorption| at sample (t + N/2) mod N.\n")
        f.write("%d\n" % n)
        for k in range(n):
            f.write("%.17g %.17g %.17g %.17g\n" % (ext_re[k], ext_im[k], sca_re[k], sca_im[k]))
        for t in range(n + 1):
            f.write("%.17g %.17g %.17g\n" % (float(ext[t]), float(sca[t]), float(ab[t])))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for n in (8, 64):
        write(n)
