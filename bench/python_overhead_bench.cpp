// python_overhead_bench X M_RE M_IM ANGLES
// The kernel call that the Python module makes for one sphere at ANGLES scattering angles from
// 0 to 180 degrees on one thread, timed here from C++: the Mie series on the program's grid
// (ANGLES odd: NANG = (ANGLES + 1) / 2, what the module does for np.linspace(0, 180, ANGLES),
// the forward half as the window and the supplements from it) and at the same angles given by
// their cosines (what it does for any other angles). It reads "grid" or "cosines" lines from
// standard input, makes one call for each and prints its seconds, so that
// bench/python_overhead.py can alternate these calls with the module's one by one, on the same
// core, and a busy machine's drift falls on both alike; "quit" (or the end of the input) ends it.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "numeric/constants.h"
#include "scattering/mie/mie_series.h"

namespace {

// The cosines of angles k 180 / (ANGLES - 1) degrees as the module forms them: beyond 90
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
    if (argc < 5) {
        std::fprintf(stderr, "usage: python_overhead_bench X M_RE M_IM ANGLES\n");
        return 2;
    }
    const double x = std::atof(argv[1]);
    const std::complex<double> m(std::atof(argv[2]), std::atof(argv[3]));
    const int angles = std::atoi(argv[4]) < 3 ? 3 : std::atoi(argv[4]) | 1;
    MieSeriesInput grid = FullRangeMieInput(x, m, (angles + 1) / 2);
    grid.jMax = grid.nang;
    MieSeriesInput given = FullRangeMieInput(x, m, 2);
    given.cosines = cosinesOf(angles);
    char line[64];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        const bool onGrid = std::strncmp(line, "grid", 4) == 0;
        if (!onGrid && std::strncmp(line, "cosines", 7) != 0)
            break;
        const auto start = std::chrono::steady_clock::now();
        const MieSeriesResult res = SumMieSeries(onGrid ? grid : given);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        std::printf("%.9f %.17g\n", spent.count(), std::abs(res.s1[res.s1.size() / 3]));
        std::fflush(stdout);
    }
    return 0;
}
