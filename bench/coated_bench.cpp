// coated_bench X_CORE X_SHELL M_CORE_RE M_CORE_IM M_SHELL_RE M_SHELL_IM NANG [VARIANT] [REPEAT] [MIN-MAX]
// Runs the coated-sphere series REPEAT times (default 1): core of size parameter X_CORE inside a
// coating reaching X_SHELL, recursion VARIANT 0 (the automatic choice), 1 (upward) or 2
// (downward, the default). With MIN-MAX (such as "0-12") it sums the Debye ray paths N, A, B of
// those orders, each times its count, as "Mult?" does (real indices only). Prints "Qext Qsca
// Qback g", then "theta_degrees Re(S1) Im(S1) Re(S2) Im(S2)" for every angle index 1 .. 2 NANG -
// 1, all with 17 significant digits. The time per call goes to standard error. An imaginary part
// other than 0 takes the series of absorbing layers (the recursion VARIANT then means nothing).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mainwindow/selection_lists.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/ray_paths.h"

int main(int argc, char** argv)
{
    if (argc < 8) {
        std::fprintf(stderr, "usage: coated_bench X_CORE X_SHELL M_CORE_RE M_CORE_IM M_SHELL_RE M_SHELL_IM NANG "
                             "[VARIANT] [REPEAT] [MIN-MAX]\n");
        return 2;
    }
    layered::CoatedSphereInput in;
    in.x = std::atof(argv[1]);
    in.y = std::atof(argv[2]);
    in.m1 = std::atof(argv[3]);
    in.k1 = std::atof(argv[4]);
    in.m2 = std::atof(argv[5]);
    in.k2 = std::atof(argv[6]);
    std::int32_t nang = std::atoi(argv[7]);
    if (nang < 2)
        nang = 2;
    const int variant = argc > 8 ? std::atoi(argv[8]) : 2;
    in.recursion = variant == 0   ? layered::Recursion::Automatic
                   : variant == 1 ? layered::Recursion::Upward
                                  : layered::Recursion::Downward;
    const int repeat = argc > 9 ? std::max(std::atoi(argv[9]), 1) : 1;
    in.lastIndex = 2 * nang - 1;
    in.first = 1;
    in.last = in.lastIndex;
    in.angleStep = 90.0 / (nang - 1);
    if (argc > 10) {
        const std::string range = argv[10];
        const auto dash = range.find('-');
        const auto first = layered::PathRangeFirst(range.substr(0, dash));
        const auto last = layered::PathRangeLast(dash == std::string::npos ? range : range.substr(dash + 1));
        if (!first || !last) {
            std::fprintf(stderr, "MIN-MAX: orders 0 to 12\n");
            return 2;
        }
        in.series = layered::CoatedSeries::Paths;
        const auto& list = lists::rayPathClasses();
        for (std::int32_t k = *first; k <= *last; ++k) {
            int n = 0, a = 0, b = 0;
            std::sscanf(list[static_cast<std::size_t>(k)].c_str(), "%d-%d-%d", &n, &a, &b);
            in.paths.push_back({double(n), double(a), double(b), double(lists::rayPathDegeneracy(n, a, b))});
        }
    }

    layered::CoatedSphereResult r;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeat; ++i)
        r = layered::SumCoatedSphere(in);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (r.status != layered::CoatedStatus::Complete) {
        std::fprintf(stderr, "Reduce radius or increase wavelength\n");
        return 1;
    }
    std::fprintf(stderr, "%.6f s per call (%d terms, %d angles, %zu paths)\n", spent.count() / repeat, r.termCount,
                 2 * nang - 1, in.paths.size());

    std::printf("%.17g %.17g %.17g %.17g\n", r.qext, r.qsca, r.qback, r.g);
    for (std::int32_t j = 1; j <= 2 * nang - 1; ++j)
        std::printf("%.17g %.17g %.17g %.17g %.17g\n", (j - 1) * in.angleStep, r.s1[j].real(), r.s1[j].imag(),
                    r.s2[j].real(), r.s2[j].imag());
    return 0;
}
