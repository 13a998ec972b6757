#pragma once
// The refractive-index data file (.rix): a sphere's or a medium's measured index as rows of
// (wavelength, n[, k]). Items end at a comma or a line end:
//   1      "Arcolux 300"
//   2-12   free comments, skipped
//   13     material name
//   14     unit of the wavelengths: m, mm, um or nm
//   15     Complex (rows of wavelength, n, k) or Real (rows of wavelength, n)
//   16     N, the number of rows
//   then   N rows, wavelengths ascending
// A file is taken whole or not at all: the reader fills a new table and the caller switches
// to it only when every item was good.

#include <string>
#include <variant>
#include <vector>

class TextFileReader;

namespace refractive {

// The table of a data file: rows 1 .. count (row 0 exists and is not used), wavelengths in
// micrometres, k 0 for a file of real values.
struct RixTable {
    std::string material;
    int count = 0;
    std::vector<float> lambda;
    std::vector<float> n;
    std::vector<float> k;
    float lambda_min = 0;
    float lambda_max = 0;
};

enum class RixFault {
    FirstItem,     // item 1 is not "Arcolux 300"
    Unit,          // item 14 is not a known unit
    Kind,          // item 15 is neither Complex nor Real
    Count,         // item 16 is not a row count from 1 to 32767
    Rows,          // the file ends before the last row, or a row holds a non-number (item)
    Values,        // a wavelength that is not above 0, or a value beyond the 32-bit range of
                   // the tables (judged as stored, after the unit factor)
    NotAscending,  // the wavelengths do not rise from row to row
    Unreadable,    // no file that can be read (a folder, a device): item says why
};

struct RixError {
    RixFault fault = RixFault::FirstItem;
    std::string first_item = {};  // what item 1 reads, for the message
    int row = 0;                  // the row refused by Rows, Values or NotAscending
    int line = 0;                 // the file's line of that row's refused item (from 1)
    std::string item = {};        // the item of a row that is not a number
    int count = 0;                // the rows the file announces (Rows: the file ends before them)
};

std::variant<RixTable, RixError> read_rix(TextFileReader& file);

// The message for a refused file at path; a medium's file with a wrong first item gets the
// one-line form. The first item is quoted to kRixEchoLength characters at most.
inline constexpr std::size_t kRixEchoLength = 40;
std::string rix_error_message(const RixError& error, const std::string& path, bool medium);

}  // namespace refractive
