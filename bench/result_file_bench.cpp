// The result file of an impulse response of 1024 samples at 1000 angles (a million lines):
// the time to write it (whole, through its temporary file) and to read it back. Prints both
// and the size of the file; each should stay under a second on one core.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/result_file.h"
#include "platform/core/numbers.h"
#include "platform/core/replace_file.h"

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    constexpr std::int32_t kSamples = 1024, kAngles = 1000;
    files::ResultFile r;
    r.graphText = "Impulse response";
    r.graph = {kinds::GraphFamily::ImpulseResponse, 0};
    r.methodText = "Mie";
    r.raysText = "1";
    r.calcMethod = kinds::Method::Mie;
    r.wavelengthCountText = "1";
    r.wavelength = "0.65";
    r.size = "10";
    r.xMax = {"180", 180};
    r.step = "0.1";
    files::ImpulseBlock h;
    h.fftPoints = kSamples;
    h.firstIndex = 1;
    h.lastIndex = kAngles;
    h.pulseDuration = 1e-14;
    h.perp.resize(kAngles, kSamples);
    h.para.resize(kAngles, kSamples);
    h.stepValues.resize(kSamples, 3);
    for (std::int32_t i = 0; i < kAngles; ++i)
        for (std::int32_t s = 0; s < kSamples; ++s) {
            h.perp(i, s) = 1.0f / static_cast<float>(1 + i + s) * 123.456f;
            h.para(i, s) = static_cast<float>(i - s) * 1.5e-7f;
        }
    r.impulse = h;

    const std::string path = (std::filesystem::temp_directory_path() / "result_file_bench.mie").string();
    auto start = std::chrono::steady_clock::now();
    const bool written = writeFileWhole(path, [&](TextFileWriter& out) { files::writeResultFile(out, r); });
    const double writeSeconds = secondsSince(start);
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }

    start = std::chrono::steady_clock::now();
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    files::ReadSettings settings;
    settings.methodCode = [](std::string_view) { return std::optional<kinds::Method>(kinds::Method::Mie); };
    const auto read = files::readResultFile(bytes, settings);
    const double readSeconds = secondsSince(start);
    // Singles are written with 7 significant digits: what comes back is that rounding.
    const auto* back = std::get_if<files::ResultFile>(&read);
    bool same = back && back->impulse && back->impulse->perp.rows == kAngles &&
                back->impulse->perp.columns == kSamples;
    for (std::int32_t i = 0; same && i < kAngles; i += 97)
        same = back->impulse->perp(i, i % kSamples) ==
               static_cast<float>(textValue(signedText(r.impulse->perp(i, i % kSamples))));

    std::printf("%d samples x %d angles, %.1f MB: write %.3f s, read %.3f s%s\n", kSamples, kAngles,
                static_cast<double>(bytes.size()) / 1e6, writeSeconds, readSeconds,
                same ? "" : " (READ BACK DIFFERS)");
    std::filesystem::remove(path);
    return same ? 0 : 1;
}
