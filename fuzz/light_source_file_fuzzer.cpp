// The spectrum file on any bytes: a file is taken whole or refused with one of its messages;
// what is taken holds at least one sample, no more than 32767, rising wavelengths from the
// stated minimum to the stated maximum and finite values, none below 0 and one above 0 in 32
// bits; and the weights it gives a calculation's wavelengths (kept in 32 bits) are finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "colour/wavelength_grid.h"
#include "colour/light_source_file.h"
#include "fuzz_support.h"
#include "platform/core/text_file.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto file = TextFileReader::fromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto read = colour::readSpectrumFile(file);
    if (const auto* fault = std::get_if<colour::SpectrumFileRefusal>(&read)) {
        // Only a spectrum without light is a fault of the whole file rather than of a line.
        require(!fault->reason.empty() && (fault->line >= 1) != (fault->fault == colour::SpectrumFileFault::NoLight));
        require(!colour::spectrumFileMessage(*fault).empty());
        return 0;
    }
    const auto& s = std::get<colour::SpectrumSamples>(read);
    const std::size_t n = s.wavelengths.size();
    require(n >= 1 && n <= 32767 && s.values.size() == n);
    require(static_cast<float>(s.wavelengths.front()) == s.minimum);
    require(static_cast<float>(s.wavelengths.back()) == s.maximum);
    bool light = false;
    for (std::size_t i = 0; i < n; ++i) {
        require(std::isfinite(s.wavelengths[i]) && std::isfinite(s.values[i]) && s.values[i] >= 0);
        light = light || static_cast<float>(s.values[i]) > 0;
        if (i > 0)
            require(s.wavelengths[i] > s.wavelengths[i - 1]);
    }
    require(light);

    colour::SourceSettings settings;
    settings.source = colour::Source::File;
    settings.fileWavelengths = s.wavelengths;
    settings.fileValues = s.values;
    const colour::SpectralGrid grid = colour::spectralGrid(7, false, s.minimum / 1000, s.maximum / 1000, settings);
    for (const float w : grid.spectrumWeights)
        require(std::isfinite(w));
    return 0;
}
