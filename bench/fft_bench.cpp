// Times our Fourier transform in both directions for every size the dialogs offer,
// beside FFTW (FFTW_ESTIMATE plans, same run, one thread), and prints the time of one
// transform and the rms difference of the two results relative to the rms of the result.
//
//   build/bench/fft_bench
#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "timedomain/fourier_transform.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds per call of `run`: the best of five rounds, each long enough to be measured.
template <typename Run>
double secondsPerCall(Run run)
{
    int calls = 1;
    for (;;) {
        const auto t0 = Clock::now();
        for (int i = 0; i < calls; ++i)
            run();
        if (std::chrono::duration<double>(Clock::now() - t0).count() > 0.02)
            break;
        calls *= 2;
    }
    double best = 1e30;
    for (int round = 0; round < 5; ++round) {
        const auto t0 = Clock::now();
        for (int i = 0; i < calls; ++i)
            run();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count() / calls);
    }
    return best;
}

} // namespace

int main()
{
    std::printf("%8s %9s %12s %12s %7s %10s\n", "N", "direction", "ours (us)", "FFTW (us)", "ratio", "rms diff");
    std::mt19937_64 gen(1);
    std::uniform_real_distribution<double> u(-1, 1);
    for (std::int32_t n = 64; n <= 131072; n *= 2) {
        const auto count = static_cast<std::size_t>(n);
        std::vector<double> re(count), im(count), outRe(count), outIm(count);
        for (std::size_t i = 0; i < count; ++i) {
            re[i] = u(gen);
            im[i] = u(gen);
        }
        fftw_complex* in = fftw_alloc_complex(count);
        fftw_complex* out = fftw_alloc_complex(count);
        for (const bool inverse : {false, true}) {
            // FFTW's backward transform has this forward transform's sign; its forward one divided
            // by N is this inverse one.
            fftw_plan plan = fftw_plan_dft_1d(n, in, out, inverse ? FFTW_FORWARD : FFTW_BACKWARD, FFTW_ESTIMATE);
            for (std::size_t i = 0; i < count; ++i) {
                in[i][0] = re[i];
                in[i][1] = im[i];
            }
            const double ours = secondsPerCall(
                [&] { timedomain::fourierTransform<double>(n, re, im, outRe, outIm, inverse); });
            const double theirs = secondsPerCall([&] { fftw_execute(plan); });
            double diff = 0, ref = 0;
            for (std::size_t i = 0; i < count; ++i) {
                const double scale = inverse ? 1.0 / n : 1.0;
                const double dr = outRe[i] - out[i][0] * scale, di = outIm[i] - out[i][1] * scale;
                diff += dr * dr + di * di;
                ref += outRe[i] * outRe[i] + outIm[i] * outIm[i];
            }
            std::printf("%8d %9s %12.2f %12.2f %7.1f %10.2e\n", n, inverse ? "inverse" : "forward", ours * 1e6,
                        theirs * 1e6, ours / theirs, std::sqrt(diff / ref));
            fftw_destroy_plan(plan);
        }
        fftw_free(in);
        fftw_free(out);
    }
    return 0;
}
