#pragma once
// The size-distribution file (.dis): a measured or tabulated distribution of radii, read only.
//
//   line 1       "Arcolux 301" (or "Arcolux 300", which has no line 14)
//   lines 2-13   free text
//   line 14      "radius" or "diameter": what the size columns hold
//   line 15      unit of the sizes: "m", "mm", "um" or "nm"
//   line 16      "Uniform" (rows: size, number) or "Non uniform" (rows: lower size, upper size,
//                number)
//   line 17      N, the number of rows
//   then N rows
//
// Items end at a comma or a line end, numbers also at a blank.

#include <cstdint>
#include <string>
#include <vector>

class TextFileReader;

namespace distributions {

struct SizeDistOptions {
    bool perMicrometre = false;  // "Non uniform": divide each number by its class width
    bool normalise = true;       // divide the numbers by their sum
};

// What a file gives, sizes turned into radii in micrometres. Arrays are indexed 1..count;
// element 0 is 0.
struct SizeDistData {
    std::int32_t count = 0;
    bool uniform = true;
    std::vector<float> radius;       // the radius (Uniform) or lower radius of the class
    std::vector<float> upperRadius;  // upper radius of the class; 0 for Uniform files
    std::vector<float> midRadius;    // centre of the class; 0 for Uniform files
    std::vector<float> number;       // after the optional conversions
    float rangeMin = 0, rangeMax = 0;
    float maxNumber = 0;             // largest number, 0 when none is above 0
};

enum class SizeDistFault {
    None,
    FirstLine,     // neither "Arcolux 300" nor "Arcolux 301"
    Unit,          // not one of the four units
    Layout,        // neither "Uniform" nor "Non uniform"
    Count,         // N not a whole number of at least 1 (2 for Uniform files)
    Rows,          // the file ends before the last row, or a row holds something else than numbers
    Radii,         // radii not above 0, beyond the 32-bit range once in micrometres, or not
                   // increasing; a class narrower than nothing
    Numbers,       // a number beyond the 32-bit range once divided by its class width
    ZeroWidth,     // a class of zero width while numbers per micrometre are asked for
    ZeroSum,       // numbers that add up to 0 while normalised numbers are asked for
    Unreadable,    // no file that can be read (a folder, a device)
};

struct SizeDistResult {
    SizeDistFault fault = SizeDistFault::None;
    bool sizeKindUnknown = false;  // line 14 of a version-301 file is neither word: sizes read as radii
    SizeDistData data;             // complete only when fault is None
    int line = 0;                  // a refusal: the line at fault (0: no one line)
    std::string reason;            // a refusal: what is wrong there
};

// Reads a whole file. Nothing is kept from a file that is refused. The rows are read one by one
// and never sized from the stated N, so a short file costs no more than its length.
SizeDistResult readSizeDistribution(TextFileReader& file, const SizeDistOptions& options);

// The message of a refused file: "Error in radius distribution file: " and the path, then the
// line at fault and the reason.
std::string sizeDistMessage(const SizeDistResult& r, const std::string& path);

} // namespace distributions
