// inhom_bench X PROFILE LAYERS NANG [CODE] [REPEAT]
// Runs the inhomogeneous-sphere series REPEAT times (default 1) for a sphere of size parameter X
// (radius X lambda / 2 pi at lambda = 0.65 um) cut into LAYERS layers of the profile PROFILE with
// the dialog's first coefficients: linear, cosine, three, modluneburg, luneburg, exponential,
// polynomial or sinusoidal. CODE "old" or "new" (the default). Prints the term count, then
// "index Re(S1) Im(S1) Re(S2) Im(S2)" for every angle index 1 .. 2 NANG - 1 with 17 significant
// digits. The time per call and the peak memory go to standard error.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scattering/layered/inhomogeneous_sphere.h"

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: inhom_bench X PROFILE LAYERS NANG [CODE] [REPEAT]\n");
        return 2;
    }
    using layered::Profile;
    const std::pair<const char*, Profile> names[] = {
        {"linear", Profile::Linear},       {"cosine", Profile::Cosine},
        {"three", Profile::ThreeLayer},    {"modluneburg", Profile::ModifiedLuneburg},
        {"luneburg", Profile::Luneburg},   {"exponential", Profile::Exponential},
        {"polynomial", Profile::Polynomial}, {"sinusoidal", Profile::Sinusoidal}};
    layered::ProfileSettings s;
    bool known = false;
    for (const auto& [n, p] : names)
        if (std::strcmp(n, argv[2]) == 0) {
            s.profile = p;
            known = true;
        }
    if (!known) {
        std::fprintf(stderr, "unknown profile %s\n", argv[2]);
        return 2;
    }
    const int layers = std::atoi(argv[3]);
    const auto m = layered::LayerIndices(s, layers);
    if (!m || !layered::IsLayerCount(layers)) {
        std::fprintf(stderr, "LAYERS: a power of 2 from 2 to 8192\n");
        return 2;
    }
    const std::int32_t nang = std::max(std::atoi(argv[4]), 2);
    layered::InhomogeneousInput in;
    in.wavelength = 0.65;
    in.radius = std::atof(argv[1]) * in.wavelength / 6.28318530717958;
    in.layers = *m;
    in.code = argc > 5 && std::strcmp(argv[5], "old") == 0 ? layered::InhomCode::Old : layered::InhomCode::New;
    const int repeat = argc > 6 ? std::max(std::atoi(argv[6]), 1) : 1;
    in.lastIndex = 2 * nang - 1;
    in.first = 1;
    in.last = in.lastIndex;
    in.angleStep = 1.570796326794895 / (nang - 1);
    layered::InhomogeneousResult r;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeat; ++i)
        r = layered::SumInhomogeneousSphere(in);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeat;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::fprintf(stderr, "%.4f s per call, peak %.0f MB, %d terms, status %d\n", seconds, u.ru_maxrss / 1024.0,
                 r.termCount, static_cast<int>(r.status));
    std::printf("%d\n", r.termCount);
    for (std::int32_t j = 1; j <= in.lastIndex; ++j)
        std::printf("%d %.17g %.17g %.17g %.17g\n", j, r.s1[j].real(), r.s1[j].imag(), r.s2[j].real(),
                    r.s2[j].imag());
    return 0;
}
