/*
 * Puts labelled heading lines straight into the given writer and keeps no state of its own;
 * writeRunHeader() builds on writeDateAndMethod(), so both begin with the same six lines, blank
 * ones included.
 */
#include "files/run_header.h"

#include "platform/core/text_file.h"

namespace files {

void writeDateAndMethod(TextFileWriter& out, std::string_view title, std::string_view dateTime,
                        std::string_view methodCaption)
{
    out.line(title);
    out.endLine();
    out.text("Date & Time: ").text(dateTime).endLine();
    out.endLine();
    // The caption is set off by a print zone, not by kTab as in the sphere, medium, index and
    // wavelength lines.
    out.text("Calculation Method: ").zone().text(methodCaption).endLine();
    out.endLine();
}

void writeRunHeader(TextFileWriter& out, std::string_view title, const RunHeader& h)
{
    writeDateAndMethod(out, title, h.dateTime, h.methodCaption);
    out.text("Sphere: ").text(kTab).text(h.sphereMaterial).endLine();
    out.text("Medium: ").text(kTab).text(h.mediumName).endLine();
    out.endLine();
}

void writeIndexLine(TextFileWriter& out, std::string_view title, std::string_view real, std::string_view imaginary)
{
    out.text(title).text(kTab).text("Real part: ").text(kTab).text(real).text(kTab);
    out.text("Imaginary part: ").text(kTab).text(imaginary).endLine();
}

void writeWavelengthLine(TextFileWriter& out, std::string_view wavelength)
{
    out.text("Wavelength: ").text(kTab).text(wavelength).text(kTab).text(" um").endLine();
}

} // namespace files
