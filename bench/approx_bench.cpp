// approx_bench METHOD X M_RE M_IM NANG [ORDERS] [N] [REPEAT]
// Runs one approximation method over the whole angle grid REPEAT times (default 1) for a sphere
// of size parameter X and relative index M_RE + i M_IM at 0.65 um in a vacuum, and prints
// "Qext Qsca Qback g" (0 where the method sets none), then "theta_degrees Re(S1) Im(S1) Re(S2)
// Im(S2)" for every angle index 1 .. 2 NANG - 1, all with 17 significant digits. The time per
// call goes to standard error.
//   METHOD: the method code: 3 Rayleigh, 4 Diffraction, 40 Diffraction new, 5 Airy, 9 Huygens,
//           10 Aperture, 12 van de Hulst (coefficients -0.3 and 1).
//   ORDERS: ray orders of Airy and Huygens, separated by commas (default 2).
//   N:      rays of Huygens or strips of the aperture (default 1000).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/sphere_size.h"
#include "scattering/rays/airy_theory.h"
#include "scattering/rays/aperture.h"
#include "scattering/rays/diffraction.h"
#include "scattering/rays/glory.h"
#include "scattering/rays/huygens.h"
#include "scattering/rays/rayleigh.h"

namespace {

constexpr double kWavelength = 0.65;

struct Run {
    rays::WindowAmplitudes s;
    double qext = 0, qsca = 0;
};

Run compute(int method, double x, double mRe, std::int32_t nang, const std::vector<int>& orders, std::int32_t n)
{
    const std::int32_t last = 2 * nang - 1;
    Run r;
    switch (method) {
    case 3:
        r.s = rays::rayleighAmplitudes(x, mRe, nang, 1, last);
        r.qext = r.qsca = rays::rayleighEfficiency(x, mRe);
        break;
    case 4:
    case 40:
        r.s = rays::diffractionAmplitudes(
            x, method == 4 ? rays::DiffractionVariant::Disc : rays::DiffractionVariant::PartialWaves, nang, 1, last);
        r.qext = r.qsca = rays::kDiffractionEfficiency;
        break;
    case 5: {
        r.s = rays::WindowAmplitudes(nang, 1, last);
        const double radius = radiusForSizeParameter(x, kWavelength, 1.0);
        for (int p : orders)
            if (const auto bow = rays::airyRainbow(mRe, p, radius, kWavelength))
                rays::addAiryOrder(*bow, x, r.s);
        break;
    }
    case 9:
        r.s = rays::WindowAmplitudes(nang, 1, last);
        for (int p : orders)
            rays::addHuygensOrder(rays::huygensWavefront(rays::traceHuygensRays(x, mRe, p, n)), x, r.s);
        break;
    case 10:
        r.s = rays::apertureAmplitudes(x, n, nang, 1, last);
        break;
    case 12:
        r.s = rays::gloryAmplitudes(x, -0.3f, 1.0f, nang, 1, last);
        break;
    default:
        std::fprintf(stderr, "unknown method %d\n", method);
        std::exit(2);
    }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: approx_bench METHOD X M_RE M_IM NANG [ORDERS] [N] [REPEAT]\n");
        return 2;
    }
    const int method = std::atoi(argv[1]);
    const double x = std::atof(argv[2]);
    const double mRe = std::atof(argv[3]);
    std::int32_t nang = std::atoi(argv[5]);
    std::vector<int> orders;
    std::istringstream list(argc > 6 ? argv[6] : "2");
    for (std::string p; std::getline(list, p, ',');)
        orders.push_back(std::atoi(p.c_str()));
    const std::int32_t n = argc > 7 ? std::atoi(argv[7]) : 1000;
    const int repeat = argc > 8 && std::atoi(argv[8]) > 1 ? std::atoi(argv[8]) : 1;
    if (nang < 2)
        nang = 2;
    if (n < 1) {
        std::fprintf(stderr, "N must be at least 1\n");
        return 2;
    }

    Run r;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeat; ++i)
        r = compute(method, x, mRe, nang, orders, n);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%.6f s per call (%d angles)\n", spent.count() / repeat, 2 * nang - 1);

    std::printf("%.17g %.17g %.17g %.17g\n", r.qext, r.qsca, 0.0, 0.0);
    for (std::int32_t j = 1; j <= 2 * nang - 1; ++j)
        std::printf("%.17g %.17g %.17g %.17g %.17g\n", (j - 1) * 90.0 / (nang - 1), r.s.S1(j).real(),
                    r.s.S1(j).imag(), r.s.S2(j).real(), r.s.S2(j).imag());
    return 0;
}
