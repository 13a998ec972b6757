#pragma once
// The materials file of the Sellmeier equation ("Dispersion.rxi" beside the program):
// a header line, one further line, the format version (above 3999), the number N of
// materials, then N records of an empty line, the name and eight numbers (B1, B2, B3,
// C1, C2, C3, the lowest and the highest wavelength of the range in micrometres).

#include <string>
#include <vector>

#include "refractive/formulas.h"

class TextFileReader;

namespace refractive {

inline constexpr const char* kSellmeierHeader = "Arcolux: Coefficients for Sellmeier equation";

struct SellmeierMaterial {
    std::string name;
    SellmeierCoefficients coefficients;
    double lambdaMin = 0, lambdaMax = 0; // both 0: no range
};

struct SellmeierFile {
    bool ok = false; // false: missing, unreadable or malformed; materials is then empty
    std::vector<SellmeierMaterial> materials;
};

// Reads the whole file. A file that cannot be opened, has another header, a version of
// 3999 or less, a count that is negative or beyond 16 bits, ends before the last record,
// holds a name that could not be written back as it reads (sellmeierNameProblem) or a
// number beyond the 32-bit range that a rewrite keeps gives ok == false and no materials:
// nothing half-read is handed on, and what is accepted is written back the same.
SellmeierFile readSellmeierFile(const std::string& path);
SellmeierFile readSellmeierFile(TextFileReader& in);

// Why a name would not read back as written, as the message that refuses it; empty when it
// would. The reader ends an item at a comma or a line end, takes an item that begins with a
// double quote as a quoted text, drops the blanks around an item, and the file holds only
// the characters of its code page.
std::string sellmeierNameProblem(const std::string& name);
bool sellmeierNameStorable(const std::string& name);

// Writes the whole file at path: the header, the count, then each record with its eight
// numbers as 32-bit values (at most 7 significant digits). The new content goes to a
// temporary file beside it, which replaces the file only when it was written whole; on any
// failure the file at path is left as it was. Every name must be storable. True when done.
bool writeSellmeierFile(const std::string& path, const std::vector<SellmeierMaterial>& materials);

} // namespace refractive
