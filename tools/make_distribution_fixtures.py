#!/usr/bin/env python3
"""Writes the reference values of the size-distribution tests into tests/fixtures/distributions/.

normal_offsets.txt: for N = 5, 10, 20 and 50, the quantiles of the unit normal distribution at
the probabilities (k - 0.5) / N, k = 1..N, scaled by one common factor so that the mean of their
squares is 1, computed with mpmath (erfinv) at 40 digits, in increasing order. Each line holds
N and the N offsets.

moments.txt: for the sampled shapes "Gamma" (several shapes a and scales b), "Cumulus cloud" and
"Haze", the means of r, r^2, r^3 and r^4 (micrometres to those powers) over the number density
f(r) dr the shape names, on the whole half-line r > 0: (r/b)^(a-1) exp(-r/b), r^6 exp(-1.5 r) and
r exp(-8.944 sqrt(r)). Each is a quadrature of mpmath (tanh-sinh, split at the peak) at 40
digits, checked against its closed form (b^k Gamma(a+k)/Gamma(a); Gamma(7+k)/(Gamma(7) 1.5^k);
Gamma(4+2k)/(Gamma(4) 8.944^(2k))) to 25 digits. Each line holds the shape, a, b and the four
means.

Run from the repository root:  python3 tools/make_distribution_fixtures.py
"""
import os
import mpmath as mp

mp.mp.dps = 40
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "distributions")


def offsets(n):
    q = [mp.sqrt(2) * mp.erfinv(2 * (mp.mpf(k) - mp.mpf("0.5")) / n - 1) for k in range(1, n + 1)]
    scale = mp.sqrt(sum(v * v for v in q) / n)
    return [v / scale for v in q]


def quadrature_means(f, peak):
    """<r^k>, k = 1..4, of the density f on r > 0 by quadrature split around its peak."""
    cuts = [0, peak / 4, peak, 4 * peak, 16 * peak, 64 * peak, mp.inf]
    m0 = mp.quad(f, cuts)
    return [mp.quad(lambda r: r ** k * f(r), cuts) / m0 for k in range(1, 5)]


def moments():
    rows = []
    for a, b in (("2", "2"), ("2", "1"), ("5", "1"), ("1.5", "0.3"), ("10", "3")):
        A, B = mp.mpf(a), mp.mpf(b)
        got = quadrature_means(lambda r: (r / B) ** (A - 1) * mp.exp(-r / B), max((A - 1) * B, B))
        closed = [B ** k * mp.gamma(A + k) / mp.gamma(A) for k in range(1, 5)]
        rows.append(("gamma", a, b, got, closed))
    got = quadrature_means(lambda r: r ** 6 * mp.exp(mp.mpf("-1.5") * r), mp.mpf(4))
    closed = [mp.gamma(7 + k) / (mp.gamma(7) * mp.mpf("1.5") ** k) for k in range(1, 5)]
    rows.append(("cloud", "0", "0", got, closed))
    c = mp.mpf("8.944")
    got = quadrature_means(lambda r: r * mp.exp(-c * mp.sqrt(r)), 4 / c ** 2)
    closed = [mp.gamma(4 + 2 * k) / (mp.gamma(4) * c ** (2 * k)) for k in range(1, 5)]
    rows.append(("haze", "0", "0", got, closed))
    for name, a, b, got, closed in rows:
        for g, c_ in zip(got, closed):
            assert abs(g / c_ - 1) < mp.mpf("1e-25"), (name, a, b, g, c_)
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "normal_offsets.txt"), "w") as f:
        f.write("# Made by tools/make_distribution_fixtures.py with python3-mpmath %s at %d digits.\n"
                % (mp.__version__, mp.mp.dps))
        f.write("# N, then the unit-normal quantiles at (k - 0.5)/N scaled to a mean square of 1.\n")
        for n in (5, 10, 20, 50):
            f.write(str(n) + " " + " ".join("%.17g" % float(v) for v in offsets(n)) + "\n")
    with open(os.path.join(OUT, "moments.txt"), "w") as f:
        f.write("# Made by tools/make_distribution_fixtures.py with python3-mpmath %s at %d digits.\n"
                % (mp.__version__, mp.mp.dps))
        f.write("# shape a b, then the means of r, r^2, r^3, r^4 over f(r) dr on r > 0 (quadrature).\n")
        for name, a, b, got, _ in moments():
            f.write("%s %s %s %s\n" % (name, a, b, " ".join(mp.nstr(v, 20) for v in got)))


if __name__ == "__main__":
    main()
