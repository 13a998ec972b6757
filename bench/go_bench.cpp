// go_bench X M_RE M_IM NANG ORDERS CODE [REPEAT]
// Runs the geometrical-optics ray sum over the whole angle grid REPEAT times (default 1) on one
// thread for a sphere of size parameter X and relative index M_RE + i M_IM at 0.65 um in a
// vacuum, and prints "Qext Qsca Qback g" (Qext = Qsca = 4/x^2 Re S1 at 0 degrees for a clear
// sphere, else 0; Qback and g 0), then "theta_degrees Re(S1) Im(S1) Re(S2) Im(S2)" for every
// angle index 1 .. 2 NANG - 1, all with 17 significant digits. The time per call goes to
// standard error.
//   ORDERS: as typed in the ray-order box: p for the order p alone, -n for the orders 0 to n.
//   CODE:   6 Descartes, 7 Young, 8 Young mod, 14 Young + Airy.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "numeric/sphere_size.h"
#include "scattering/rays/geometrical_optics.h"

int main(int argc, char** argv)
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: go_bench X M_RE M_IM NANG ORDERS CODE [REPEAT]\n");
        return 2;
    }
    constexpr double kWavelength = 0.65;
    rays::RaySumSettings s;
    s.x = std::atof(argv[1]);
    s.m = {std::atof(argv[2]), std::atof(argv[3])};
    s.nang = std::max(2, std::atoi(argv[4]));
    const int orders = std::atoi(argv[5]);
    const int code = std::atoi(argv[6]);
    const int repeat = argc > 7 ? std::max(1, std::atoi(argv[7])) : 1;
    if (code != 6 && code != 7 && code != 8 && code != 14) {
        std::fprintf(stderr, "CODE must be 6, 7, 8 or 14\n");
        return 2;
    }
    s.method = static_cast<rays::RaySum>(code);
    s.radius = radiusForSizeParameter(s.x, kWavelength, 1.0);
    s.wavelength = kWavelength;
    const int pFirst = orders < 0 ? 0 : orders;
    const int pLast = orders < 0 ? -orders : orders;
    const std::int32_t last = 2 * s.nang - 1;

    rays::WindowAmplitudes w;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < repeat; ++k) {
        w = rays::WindowAmplitudes(s.nang, 1, last);
        for (int p = pFirst; p <= pLast; ++p) {
            const rays::RaySumOrder o = rays::prepareRaySumOrder(s, p);
            rays::addRaySumAngles(s, o, w, 1, last);
        }
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%.6f s per call (orders %d to %d, %d angles)\n", spent.count() / repeat, pFirst, pLast,
                 last);

    const double q = s.m.imag() == 0 ? 4 / (s.x * s.x) * w.S1(1).real() : 0;
    std::printf("%.17g %.17g %.17g %.17g\n", q, q, 0.0, 0.0);
    for (std::int32_t j = 1; j <= last; ++j)
        std::printf("%.17g %.17g %.17g %.17g %.17g\n", (j - 1) * 90.0 / (s.nang - 1), w.S1(j).real(),
                    w.S1(j).imag(), w.S2(j).real(), w.S2(j).imag());
    return 0;
}
