#pragma once
// The lines that open the files describing one calculation (the volume file, every record of a
// batch result file): a title, the date and time, the calculation caption, the materials; and
// the index and wavelength lines they share. The text export opens with the same title, date and
// method lines.

#include <string>
#include <string_view>

class TextFileWriter;

namespace files {

// The separator of the fields of these files' lines.
inline constexpr const char* kTab = "\t";

struct RunHeader {
    std::string dateTime;       // as the clock writes it
    std::string methodCaption;  // the calculation caption
    std::string sphereMaterial;
    std::string mediumName;
};

// title, empty line, "Date & Time: ", empty line, "Calculation Method: " zone caption, empty line.
void writeDateAndMethod(TextFileWriter& out, std::string_view title, std::string_view dateTime,
                        std::string_view methodCaption);
// The date and method lines, then "Sphere: " TAB name, "Medium: " TAB name, empty line.
void writeRunHeader(TextFileWriter& out, std::string_view title, const RunHeader& h);
// title TAB "Real part: " TAB real TAB "Imaginary part: " TAB imaginary.
void writeIndexLine(TextFileWriter& out, std::string_view title, std::string_view real, std::string_view imaginary);
// "Wavelength: " TAB wavelength TAB " um".
void writeWavelengthLine(TextFileWriter& out, std::string_view wavelength);

} // namespace files
