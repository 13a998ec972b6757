#include "colour/light_source_file.h"

#include <cmath>
#include <optional>

#include "platform/core/numbers.h"
#include "platform/core/text_file.h"

namespace colour {

namespace {

constexpr double kMaxSamples = 32767;

// The next item as a number, or nothing: past the end of the file, or an item that is not a
// number from its first character to its last.
std::optional<double> number(TextFileReader& file)
{
    const std::string item = file.readText();
    if (!file.ok())
        return std::nullopt;
    const LeadingNumber n = leadingNumber(item);
    if (n.length == 0 || n.length != item.size() || !n.finite)
        return std::nullopt;
    return n.value;
}

std::optional<float> single(std::optional<double> v)
{
    if (!v)
        return std::nullopt;
    return toSingle(*v);
}

} // namespace

std::variant<SpectrumSamples, SpectrumFileFault> readSpectrumFile(TextFileReader& file)
{
    constexpr auto format = SpectrumFileFault::Format;
    if (file.readText() != "Arcolux" || !file.ok())
        return format;
    SpectrumSamples s;
    file.readText();
    s.nonUniform = file.readText() == "non-uniform";
    file.readText();
    const auto minimum = single(number(file));
    const auto maximum = single(number(file));
    const auto stepOrCount = number(file);
    file.readText();
    file.readText();
    if (!minimum || !maximum || !stepOrCount || !file.ok())
        return format;
    s.minimum = *minimum;
    s.maximum = *maximum;

    double n = 0;
    if (s.nonUniform) {
        n = wholeNumber(*stepOrCount);
    } else {
        if (!(*stepOrCount > 0))
            return format;
        n = wholeNumber(static_cast<double>(s.maximum - s.minimum) / *stepOrCount + 1);
    }
    if (!(n >= 1 && n <= kMaxSamples))
        return format;

    // The pairs as they come: nothing is sized from the stated count.
    const auto count = static_cast<std::int32_t>(n);
    for (std::int32_t i = 1; i <= count; ++i) {
        const auto nm = number(file);
        const auto value = number(file);
        // A calculation keeps the weights in 32 bits: a value beyond that range would make
        // an infinite weight.
        if (!nm || !value || !toSingle(*value))
            return format;
        const auto nmSingle = toSingle(*nm);
        if (i == 1 && nmSingle != s.minimum)
            return SpectrumFileFault::Minimum;
        if (i == count && nmSingle != s.maximum)
            return SpectrumFileFault::Maximum;
        if (!s.wavelengths.empty() && !(*nm > s.wavelengths.back()))
            return format;
        s.wavelengths.push_back(*nm);
        s.values.push_back(*value);
    }
    return s;
}

std::string spectrumFileMessage(SpectrumFileFault fault)
{
    switch (fault) {
    case SpectrumFileFault::Minimum:
        return "Error in spectrum data file: minimum wavelength incorrect";
    case SpectrumFileFault::Maximum:
        return "Error in spectrum data file: maximum wavelength incorrect";
    case SpectrumFileFault::Format:
        break;
    }
    return "Error in spectrum data file";
}

} // namespace colour
