#pragma once
// The spectrum file (.spe): a measured light source as pairs of wavelength (nm) and relative
// power. Items end at a comma or a line end; texts may be quoted:
//   1     "Arcolux" (exactly)
//   2     free text
//   3     "non-uniform" for samples at any spacing; any other text for a uniform file
//   4     free text
//   5, 6  the minimum and maximum wavelength, nm
//   7     uniform: the step between samples, nm; non-uniform: the number of samples N
//   8, 9  free text
//   then  N pairs: wavelength (nm), relative power
// A uniform file has N = round((maximum - minimum) / step + 1) pairs (the difference in single
// precision, halves to even); its pairs still carry their own wavelengths, and only the first
// and the last are checked against the minimum and maximum (in single precision).
//
// A file is taken whole or not at all: the reader fills a new set of samples and the caller
// puts it in place only when every item was good.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class TextFileReader;

namespace colour {

struct SpectrumSamples {
    bool nonUniform = false;
    float minimum = 0, maximum = 0;  // nm, as the file states them
    std::vector<double> wavelengths;  // nm, rising, first = minimum and last = maximum
    std::vector<double> values;
};

enum class SpectrumFileFault {
    Format,   // wrong first item, a non-number, a value beyond the 32-bit range or below 0, a step not
              // above 0, N below 1 or beyond 32767, the file ends early, wavelengths that do
              // not rise
    Minimum,  // the first wavelength is not the stated minimum
    Maximum,  // the last wavelength is not the stated maximum
    NoLight,  // every relative power is 0 (in 32 bits): the source would paint black
    Unreadable,  // no file that can be read (a folder, a device): line 0
};

// A refused file: the fault, the line at fault and what is wrong there.
struct SpectrumFileRefusal {
    SpectrumFileFault fault = SpectrumFileFault::Format;
    int line = 0;
    std::string reason;
};

std::variant<SpectrumSamples, SpectrumFileRefusal> readSpectrumFile(TextFileReader& file);

// The message of a refused file: "Error in spectrum data file" (with ": minimum wavelength
// incorrect", ": maximum wavelength incorrect" or ": no light" for those faults), then the line
// and reason.
std::string spectrumFileMessage(const SpectrumFileRefusal& refusal);

} // namespace colour
