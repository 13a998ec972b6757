// beam_kernels_bench X M_RE M_IM LAMBDA X0 Y0 Z0 W0 [NANG [MMAX1]]
// Times the kernels of the Gaussian-beam series for one sphere and beam, with the series limits
// of the Mie form (Lmax = round(x + 4.05 x^(1/3) + 2), Mmax from xi of Lmax, halved) and Mmax1
// 70 unless given: the beam-shape coefficients, the Mie coefficients, the angular functions at
// the 2 NANG - 1 angles of the grid (NANG 901 unless given) and the Debye functions and surface
// coefficients. Prints "Lmax Mmax scaled" and then the time of each stage, and g_TM(Lmax/2, 1)
// with 17 digits as a check that the work was done.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numeric/constants.h"
#include "scattering/beams/angular_functions.h"
#include "scattering/beams/beam_shape.h"
#include "scattering/beams/debye_coefficients.h"
#include "scattering/beams/mie_coefficients.h"
#include "scattering/beams/series_limits.h"
#include "scattering/mie/series_length.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 9) {
        std::fprintf(stderr, "usage: beam_kernels_bench X M_RE M_IM LAMBDA X0 Y0 Z0 W0 [NANG [MMAX1]]\n");
        return 2;
    }
    const double x = std::atof(argv[1]);
    const std::complex<double> m(std::atof(argv[2]), std::atof(argv[3]));
    const double lambda = std::atof(argv[4]);
    const beams::GaussianBeam beam{kTwoPi / lambda, std::atof(argv[5]), std::atof(argv[6]), std::atof(argv[7]),
                                   std::atof(argv[8])};
    const std::int32_t nang = argc > 9 ? std::max(2, std::atoi(argv[9])) : 901;
    const std::int32_t mmax1 = argc > 10 ? std::atoi(argv[10]) : 70;
    if (!(x > 0) || !(beam.w0 > 0) || !(lambda > 0)) {
        std::fprintf(stderr, "x, LAMBDA and W0 must be positive\n");
        return 2;
    }

    const std::int32_t lmax = beams::MieBeamLmax(x);
    const beams::BeamFactors factors = beams::GaussianBeamFactors(beam, lmax);
    const std::int32_t mmax = beams::BeamMmax(factors.besselArg[lmax], true);
    std::printf("%d %d %d\n", lmax, mmax, mmax >= mmax1 ? 1 : 0);

    beams::BeamShapeInput in;
    in.beam = beam;
    in.lmax = lmax;
    in.mmax = mmax;
    in.mmax1 = mmax1;
    auto start = std::chrono::steady_clock::now();
    const beams::BeamShapeCoefficients g = beams::BeamShapeCoeff1(in);
    std::printf("beam-shape coefficients: %.6f s (Jmax %d)\n", Seconds(start), g.jmax);

    start = std::chrono::steady_clock::now();
    const beams::MieCoefficients mie = beams::ChenAnBn(x, m, lmax, lmax);
    std::printf("Mie coefficients: %.6f s\n", Seconds(start));

    start = std::chrono::steady_clock::now();
    beams::BeamAngularFunctions a;
    double sum = 0;
    const double step = kHalfPi / (nang - 1);
    for (std::int32_t j = 1; j <= 2 * nang - 1; ++j) {
        beams::AngularFunctions((j - 1) * step, lmax, mmax, mmax1, a);
        sum += a.tau(lmax, mmax);
    }
    std::printf("angular functions: %.6f s for %d angles\n", Seconds(start), 2 * nang - 1);

    start = std::chrono::steady_clock::now();
    const std::int32_t nStop = DebyeSeriesLength(x, std::abs(m * x), false).nStop;
    const beams::BeamDebyeFunctions debye = beams::BeamDebyeCoefficients(x, m, lmax, nStop, false);
    std::printf("Debye functions and surface coefficients: %.6f s\n", Seconds(start));

    const std::complex<double> check = g.gtm(lmax / 2, 1);
    std::printf("%.17g %.17g %.17g %.17g %g\n", check.real(), check.imag(), mie.an[1].real(), debye.r22e[1].real(), sum);
    return 0;
}
