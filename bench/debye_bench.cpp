// debye_bench X M_RE M_IM NANG ORDERS [REPEAT]
// Runs the Debye series REPEAT times (default 1) for the ray orders ORDERS, written as in the
// ray-order box: "p" for the order p alone, "-n" for the orders 0 to n. Prints
// "Qext Qsca Qback g" (Qext and Qsca from the forward amplitude, Qback = |S1(180)|^2/(pi x^2),
// g not formed: 0), then "theta_degrees Re(S1) Im(S1) Re(S2) Im(S2)" for every angle index
// 1 .. 2 NANG - 1, all with 17 significant digits. The time per call goes to standard error.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numeric/constants.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/series_length.h"

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: debye_bench X M_RE M_IM NANG ORDERS [REPEAT]\n");
        return 2;
    }
    const double x = std::atof(argv[1]);
    const std::complex<double> m(std::atof(argv[2]), std::atof(argv[3]));
    std::int32_t nang = std::atoi(argv[4]);
    const long orders = std::lround(std::atof(argv[5]));
    const int repeat = argc > 6 && std::atoi(argv[6]) > 1 ? std::atoi(argv[6]) : 1;
    if (nang < 2)
        nang = 2;
    if (orders > kTermCountLimit || orders < -kTermCountLimit) {
        std::fprintf(stderr, "ray order out of range\n");
        return 2;
    }
    const double absMx = std::abs(m * x);
    const SeriesLength len = DebyeSeriesLength(x, absMx, false);
    if (absMx > kTermCountLimit || len.tooLong) {
        std::fprintf(stderr, "Reduce radius or increase wavelength\n");
        return 1;
    }
    const DebyeSeriesInput in = FullRangeDebyeInput(x, m, nang, len.termCount, static_cast<std::int32_t>(orders));

    DebyeSeriesResult r;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeat; ++i)
        r = SumDebyeSeries(in);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%.6f s per call (%d terms, %d angles)\n", spent.count() / repeat, in.termCount,
                 2 * nang - 1);
    if (r.status == DebyeStatus::Refused) {
        std::fprintf(stderr, "x Im(m) beyond 700: only the order 0 alone can be computed, by the Mie series\n");
        return 1;
    }
    const double qext = r.s1[1].real() * (4 / (x * x));
    const double back = std::abs(r.s1[2 * nang - 1]);
    std::printf("%.17g %.17g %.17g %.17g\n", qext, qext, back * back / (kPi * x * x), 0.0);
    for (std::int32_t j = 1; j <= 2 * nang - 1; ++j)
        std::printf("%.17g %.17g %.17g %.17g %.17g\n", (j - 1) * 90.0 / (nang - 1), r.s1[j].real(),
                    r.s1[j].imag(), r.s2[j].real(), r.s2[j].imag());
    return 0;
}
