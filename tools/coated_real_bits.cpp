// Prints the coated sphere's results for a set of real-index spheres, every number as an exact
// hexadecimal float, so that a later version of the series can be held to them bit for bit
// (tests/fixtures/layered/coated_real_bits.txt; the test is coated_absorbing_test.cpp).
//
// Built by hand against the sources of the version whose results are to be kept:
//   g++ -O2 -std=c++20 -I<src> tools/coated_real_bits.cpp <src>/scattering/layered/*.cpp
//       <src>/scattering/mie/*.cpp <src>/numeric/*.cpp <src>/platform/core/*.cpp -o coated_real_bits
// (the same compiler and flags as the build: x86-64, SSE2 doubles, no fast-math).
#include <cstdio>

#include "scattering/layered/coated_sphere.h"

using namespace layered;

int main()
{
    struct Case {
        const char* name;
        double x, y, m1, m2;
        Recursion recursion;
        CoatedSeries series;
        bool convergence;
    };
    const Case cases[] = {
        {"small", 0.5, 1, 1.5, 1.2, Recursion::Automatic, CoatedSeries::Whole, false},
        {"default", 72.4983, 96.6644, 1.5, 1.3333, Recursion::Automatic, CoatedSeries::Whole, false},
        {"upward", 30, 50, 1.33, 1.5, Recursion::Upward, CoatedSeries::Whole, false},
        {"thin_dense", 40, 96.6644, 3, 1.3333, Recursion::Downward, CoatedSeries::Whole, false},
        {"large", 800, 1000, 1.33, 1.5, Recursion::Automatic, CoatedSeries::Whole, false},
        {"path", 3, 5, 1.5, 1.3333, Recursion::Automatic, CoatedSeries::Paths, false},
        {"label", 3, 5, 1.5, 1.3333, Recursion::Automatic, CoatedSeries::Label, false},
        {"convergence", 3, 10, 1.5, 1.3333, Recursion::Automatic, CoatedSeries::Whole, true},
    };
    std::printf("# Coated sphere, real indices: case NAME x y m1 m2 RECURSION SERIES CONVERGENCE; then\n");
    std::printf("# q Qext Qback g; then per index j of a grid of 19 angles to 90 degrees: j ReS1 ImS1 ReS2 ImS2\n");
    std::printf("# (hexadecimal floats); made by tools/coated_real_bits.cpp from the series before absorbing\n");
    std::printf("# layers were added\n");
    for (const Case& c : cases) {
        CoatedSphereInput in;
        in.x = c.x;
        in.y = c.y;
        in.m1 = c.m1;
        in.m2 = c.m2;
        in.recursion = c.recursion;
        in.lastIndex = 37;
        in.first = 1;
        in.last = 37;
        in.angleStep = 5;
        in.series = c.series;
        in.convergence = c.convergence;
        in.paths = {{1, 2, 2, 1}};
        in.label = "p1r1";
        const CoatedSphereResult r = SumCoatedSphere(in);
        std::printf("case %s %.17g %.17g %.17g %.17g %d %d %d\n", c.name, c.x, c.y, c.m1, c.m2,
                    static_cast<int>(c.recursion), static_cast<int>(c.series), c.convergence ? 1 : 0);
        std::printf("q %a %a %a\n", r.qext, r.qback, r.g);
        for (int j = 1; j <= 37; ++j)
            std::printf("%d %a %a %a %a\n", j, r.s1[j].real(), r.s1[j].imag(), r.s2[j].real(), r.s2[j].imag());
    }
    return 0;
}
