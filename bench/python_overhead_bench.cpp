// python_overhead_bench X M_RE M_IM ANGLES ROUNDS
// The kernel call that the Python module makes for one sphere at ANGLES scattering angles from
// 0 to 180 degrees on one thread, timed here from C++: the Mie series on the program's grid
// (ANGLES odd: NANG = (ANGLES + 1) / 2, what the module does for np.linspace(0, 180, ANGLES)) and
// at the same angles given by their cosines (what it does for any other angles). Prints the
// median seconds per call of ROUNDS calls of each, as "grid SECONDS" and "cosines SECONDS", and
// a check sum of the amplitudes. bench/python_overhead.py runs it beside the module's calls.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "numeric/constants.h"
#include "scattering/mie/mie_series.h"

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The cosines of angles (k - 1) 180 / (ANGLES - 1) degrees as the module forms them: beyond 90
// degrees the negated cosine of the supplement.
std::vector<double> cosinesOf(int angles)
{
    std::vector<double> c;
    for (int k = 0; k < angles; ++k) {
        const double theta = 180.0 * k / (angles - 1);
        c.push_back(theta > 90 ? -std::cos((180 - theta) * kRadiansPerDegree) : std::cos(theta * kRadiansPerDegree));
    }
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: python_overhead_bench X M_RE M_IM ANGLES ROUNDS\n");
        return 2;
    }
    const double x = std::atof(argv[1]);
    const std::complex<double> m(std::atof(argv[2]), std::atof(argv[3]));
    const int angles = std::max(3, std::atoi(argv[4]) | 1);
    const int rounds = std::max(1, std::atoi(argv[5]));
    // As the module asks: the forward half as the window, the supplements from it.
    MieSeriesInput grid = FullRangeMieInput(x, m, (angles + 1) / 2);
    grid.jMax = grid.nang;
    MieSeriesInput given = FullRangeMieInput(x, m, 2);
    given.cosines = cosinesOf(angles);
    std::vector<double> tg, tc;
    double sum = 0;
    for (int r = 0; r < rounds; ++r) {
        for (int which = 0; which < 2; ++which) {
            const auto start = std::chrono::steady_clock::now();
            const MieSeriesResult res = SumMieSeries(which == 0 ? grid : given);
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            (which == 0 ? tg : tc).push_back(spent.count());
            sum += std::abs(res.s1[res.s1.size() / 3]);
        }
    }
    std::printf("grid %.6f\ncosines %.6f\ncheck %.17g\n", median(tg), median(tc), sum);
    return 0;
}
