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

multimodal_moments.txt: for multimodal distributions of two or three modes, the means of r, r^2,
r^3 and r^4 over the distribution the modes name within the dialog's radius range: the density
sum_k N_k exp(-t_k^2 / 2) taken per unit of ln r for log-normal modes (t_k = ln(r / R_k) /
ln(1 + SD_k / 100), a gaussian in ln r, as the "Log-normal" shape) and per micrometre for normal
modes (t_k = (r - R_k) / (SD_k R_k / 100)), integrated over [min, max] by mpmath (tanh-sinh, split
at the modes) at 40 digits. Each line holds the kind, min, max, then R, SD, N of each mode (a
third mode of 0 0 0 when only two are active), then the four means.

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


MULTIMODAL = [
    # kind, min, max, modes (R um, SD %, N)
    ("lognormal", "0.01", "10", [("0.1", "100", "1"), ("0.7", "60", "0.5")]),
    ("lognormal", "0.05", "30", [("0.3", "50", "1"), ("2", "40", "0.3"), ("8", "20", "0.05")]),
    ("normal", "0.01", "10", [("0.1", "100", "1"), ("0.7", "60", "0.5")]),
    ("normal", "0.5", "20", [("2", "20", "1"), ("6", "15", "0.5"), ("12", "10", "0.2")]),
]


def multimodal_means(kind, lo, hi, modes):
    """<r^k>, k = 1..4, of the named modes over [lo, hi], in the density's own variable."""
    per_log = kind == "lognormal"
    ms = [(mp.mpf(r), mp.mpf(sd), mp.mpf(n)) for r, sd, n in modes]

    def density(u):
        r = mp.exp(u) if per_log else u
        total = mp.mpf(0)
        for R, SD, N in ms:
            t = mp.log(r / R) / mp.log(1 + SD / 100) if per_log else (r - R) / (SD * R / 100)
            total += N * mp.exp(-t * t / 2)
        return total

    a, b = (mp.log(mp.mpf(lo)), mp.log(mp.mpf(hi))) if per_log else (mp.mpf(lo), mp.mpf(hi))
    inner = sorted(c for c in ((mp.log(R) if per_log else R) for R, _, _ in ms) if a < c < b)
    cuts = [a] + inner + [b]
    radius = (lambda u: mp.exp(u)) if per_log else (lambda u: u)
    m0 = mp.quad(density, cuts)
    return [mp.quad(lambda u: radius(u) ** k * density(u), cuts) / m0 for k in range(1, 5)]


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
    with open(os.path.join(OUT, "multimodal_moments.txt"), "w") as f:
        f.write("# Made by tools/make_distribution_fixtures.py with python3-mpmath %s at %d digits.\n"
                % (mp.__version__, mp.mp.dps))
        f.write("# kind min max, R SD N of three modes (0 0 0: not active), then the means of r, r^2, r^3,\n"
                "# r^4 over the named density on [min, max] (per ln r: lognormal; per um: normal).\n")
        for kind, lo, hi, modes in MULTIMODAL:
            listed = list(modes) + [("0", "0", "0")] * (3 - len(modes))
            f.write("%s %s %s %s %s\n" % (kind, lo, hi, " ".join(" ".join(m) for m in listed),
                                        " ".join(mp.nstr(v, 20) for v in multimodal_means(kind, lo, hi, modes))))


if __name__ == "__main__":
    main()
