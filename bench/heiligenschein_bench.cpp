// heiligenschein_bench X M TYPE N [REPEAT]
// Runs the Heiligenschein model REPEAT times (default 3) for size parameter X and relative index
// M, a gap of 2 radii and a slope of 60 degrees, over 0 to 180 degrees at 0.1 degrees (angle
// indices 1 .. 1801), and prints "theta S1 S2" (real parts) every degree. The time per call,
// the best of the runs, goes to standard error.
//   TYPE: 0 specular (all six zones), 1 semi-isotropic, 2 Gaussian beam (width 20),
//         3 backscattering (width 20).
//   N:    intervals of the fan of rays of the diffuse types.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "scattering/models/heiligenschein.h"

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: heiligenschein_bench X M TYPE N [REPEAT]\n");
        return 2;
    }
    models::HeiligenscheinInput in;
    in.x = std::atof(argv[1]);
    in.m = std::atof(argv[2]);
    const int type = std::atoi(argv[3]);
    in.reflection = type == 0   ? models::Reflection::Specular
                    : type == 2 ? models::Reflection::Gaussian
                    : type == 3 ? models::Reflection::Backscattering
                                : models::Reflection::SemiIsotropic;
    in.n = std::atof(argv[4]);
    const int repeat = argc > 5 && std::atoi(argv[5]) > 0 ? std::atoi(argv[5]) : 3;
    in.step = 0.1;
    in.first = 1;
    in.last = 1801;
    in.firstPointIndex = 1;
    in.xMin = 0;

    std::vector<double> s1, s2;
    double best = 1e300;
    for (int r = 0; r < repeat; ++r) {
        s1.assign(1802, 0);
        s2.assign(1802, 0);
        const auto start = std::chrono::steady_clock::now();
        models::heiligenschein(in, s1, s2);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    for (std::size_t j = 1; j <= 1801; j += 10)
        std::printf("%g %.17g %.17g\n", (static_cast<double>(j) - 1) * 0.1, s1[j], s2[j]);
    std::fprintf(stderr, "%.4f s per call\n", best);
    return 0;
}
