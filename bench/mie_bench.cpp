// mie_bench X M_RE M_IM NANG [REPEAT]
// Runs the plane-wave Mie series REPEAT times (default 1) and prints "Qext Qsca Qback g", then
// "theta_degrees Re(S1) Im(S1) Re(S2) Im(S2)" for every angle index 1 .. 2 NANG - 1, all with
// 17 significant digits. The time per call goes to standard error.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: mie_bench X M_RE M_IM NANG [REPEAT]\n");
        return 2;
    }
    const double x = std::atof(argv[1]);
    const std::complex<double> m(std::atof(argv[2]), std::atof(argv[3]));
    std::int32_t nang = std::atoi(argv[4]);
    const int repeat = argc > 5 ? std::atoi(argv[5]) : 1;
    if (nang < 2)
        nang = 2;
    const double absMx = std::abs(m * x);
    const SeriesLength len = MieSeriesLength(x, absMx, false);
    if (absMx > kTermCountLimit || len.tooLong) {
        std::fprintf(stderr, "Reduce radius or increase wavelength\n");
        return 1;
    }
    const MieSeriesInput in = FullRangeMieInput(x, m, nang);

    MieSeriesResult r;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < (repeat < 1 ? 1 : repeat); ++i)
        r = SumMieSeries(in);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%.6f s per call (%d terms, %d angles)\n", spent.count() / (repeat < 1 ? 1 : repeat),
                 in.termCount, 2 * nang - 1);

    std::printf("%.17g %.17g %.17g %.17g\n", r.qext, r.qsca, r.qback, r.g);
    for (std::int32_t j = 1; j <= 2 * nang - 1; ++j)
        std::printf("%.17g %.17g %.17g %.17g %.17g\n", (j - 1) * 90.0 / (nang - 1), r.s1[j].real(),
                    r.s1[j].imag(), r.s2[j].real(), r.s2[j].imag());
    return 0;
}
