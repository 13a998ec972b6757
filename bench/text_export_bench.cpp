// The text export of an impulse response of 1024 samples at 1000 angles: the two time maps
// over the whole period (two million numbers) and the local maxima with their refinement.
// Prints the time to write the file (best of three) and its size; it should stay under a
// second on one core.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "files/export/text_export.h"
#include "platform/core/replace_file.h"

int main()
{
    constexpr std::int32_t kSamples = 1024, kAngles = 1000;
    std::vector<float> perp(static_cast<std::size_t>(kAngles + 1) * (kSamples + 1));
    std::vector<float> para(perp.size());
    // Two peaks per angle that move with the angle, as the rays of a drop arrive.
    for (std::int32_t a = 0; a <= kAngles; ++a)
        for (std::int32_t k = 0; k <= kSamples; ++k) {
            const double t = k % kSamples;
            const double c1 = 100 + 0.3 * a, c2 = 700 - 0.2 * a;
            const std::size_t i = static_cast<std::size_t>(a) * (kSamples + 1) + static_cast<std::size_t>(k);
            perp[i] = static_cast<float>(1 / (1 + (t - c1) * (t - c1) / 9) + 0.5 / (1 + (t - c2) * (t - c2) / 4));
            para[i] = static_cast<float>(0.8 / (1 + (t - c1 - 3) * (t - c1 - 3) / 9) + 0.1 * std::cos(t / 50) + 0.2);
        }

    textexport::TextExport s;
    s.graphType = kinds::GraphFamily::ImpulseResponse;
    s.calcMethod = kinds::Method::Mie;
    s.graphCaption = "Impulse response";
    s.methodCaption = "Mie scattering";
    s.dateTime = "2024-05-06 07:08:09";
    s.lambdaText = "0.65";
    s.radiusText = "10";
    s.calcStep = 0.18;
    s.firstPointIndex = s.firstCalcIndex = 1;
    s.lastPointIndex = s.lastCalcIndex = kAngles;
    textexport::ImpulseResponse& p = s.impulse;
    p.shapeText = "Gaussian";
    p.durationText = "10";
    p.cutOffText = "-30";
    p.samplingText = "1";
    p.perp = {perp.data(), kAngles + 1, kSamples + 1};
    p.para = {para.data(), kAngles + 1, kSamples + 1};
    p.mapPoints = kSamples;
    p.sampleInterval = 0.5416667f;
    p.timeMin = 0;
    p.timeMax = (kSamples - 1) * static_cast<double>(p.sampleInterval);
    p.rayOrder = 2;

    const std::string path = (std::filesystem::temp_directory_path() / "text_export_bench.txt").string();
    double best = 1e30;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const bool written = writeFileWhole(path, [&](TextFileWriter& out) { textexport::writeTextExport(out, s); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        best = std::min(best, seconds);
    }
    const auto bytes = std::filesystem::file_size(path);
    std::filesystem::remove(path);
    std::printf("text export, %d samples x %d angles (time maps and local maxima): %.3f s, %.1f MB\n", kSamples,
                kAngles, best, static_cast<double>(bytes) / 1e6);
    return 0;
}
