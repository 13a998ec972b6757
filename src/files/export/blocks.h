#pragma once
// The blocks of the text export, one source file per family of tables, and what one block
// hands on to the next. Used inside files/export only.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "files/export/export_state.h"
#include "files/export/text_export.h"
#include "platform/core/text_file.h"

namespace textexport {

inline constexpr std::string_view TAB = "\t";
inline const std::string kMicro = "\xC2\xB5";  // the micro sign

// One export in progress: the file, the state it writes, and what the blocks leave for the
// blocks after them.
struct ExportContext {
    TextFileWriter& out;
    const TextExport& s;
    ExportOutcome outcome;
    std::string scanCaption;  // the caption of the scanned parameter (its tables, then its amplitudes)
};

// Whether the blocks after one go on.
enum class After { NextBlock, EndOfFile };

// The fields with a TAB between every two, then the line end.
void tabbedLine(TextFileWriter& out, std::initializer_list<std::string_view> fields);

// A whole number (halves to the even neighbour) held within 32 bits.
std::int32_t whole(double v);

// ---- The blocks, in their files.

// header.cpp: the common header.
void writeHeader(ExportContext& e);

// map_panels.cpp: the three-panel table of the maps.
enum class ThirdPanel { Difference, Mean, None };  // P - Q, (P + Q) / 2, no cells
struct PanelLayout {
    bool captionLine = true;
    std::array<std::string_view, 3> captions;
    std::string_view parameter;  // the caption of the columns
    std::string_view rowLabel;   // heads each panel's column line
    std::vector<double> columns; // the second parameter of columns 0 .. N
    ThirdPanel third = ThirdPanel::Mean;
};
// The values first + (last - first) j / divisor of columns 0 .. lastColumn (first for every
// column when the divisor is 0).
std::vector<double> columnValues(double first, double last, double divisor, std::int32_t lastColumn);
// The last column of the map both panels hold, at most the calculation's number of steps.
std::int32_t lastMapColumn(const TextExport& s);
// The caption, parameter and column lines.
void panelHeader(TextFileWriter& out, const PanelLayout& p);
// One row: the label and the cells of row i of the stored panels, three times.
void panelRow(TextFileWriter& out, const TextExport& s, const PanelLayout& p, double label, std::int64_t i);

// parameter_maps.cpp: graph types 26 to 28.
After parameterMapHeader(ExportContext& e);
After parameterMapTables(ExportContext& e);

// angle_maps.cpp: graph types 22 to 25.
After angleMapTables(ExportContext& e);

// lee_tables.cpp: graph type 20, the colours of the Lee diagram.
After leeTables(ExportContext& e);

// angle_tables.cpp: the point range of graph types 10 to 19; the tables of graph type 1.
After scanPointRange(ExportContext& e);
After angleGraphTables(ExportContext& e);
// The scattering angle of point n of an angle graph (degrees): under a plane wave point 1 is
// 0 degrees; under a beam the calculation starts its points at its x minimum.
double angleOf(const TextExport& s, std::int32_t n);

// scan_tables.cpp: graph types 10 to 18; the Debye analysis ends the file.
After scanTables(ExportContext& e);
// The scanned value of point n of points first .. last, as the calculation placed it.
double scanX(const TextExport& s, std::int32_t first, std::int32_t last, std::int32_t n);

// amplitude_listing.cpp: S1 and S2 of graph type 1 (one wavelength) and of 10 to 13.
After amplitudeListing(ExportContext& e);
// Four fields of the complex value at (0, n) and (1, n), each after a TAB: real part,
// imaginary part, magnitude and phase in degrees (rounded to phaseDecimals when 0 or more).
void amplitudeFields(TextFileWriter& out, const Grid<double>& a, std::int64_t n, int phaseDecimals = -1);

// series_listings.cpp: the functions of the Debye series ("S1 + S2").
After seriesListings(ExportContext& e);

// impulse_tables.cpp: graph type 19: the pulse, then its spectrum or the time maps and the
// local maxima.
After impulseTables(ExportContext& e);

// method_listings.cpp: the Huygens wavefront; in the expert mode the Heiligenschein tables.
After methodListings(ExportContext& e);

}  // namespace textexport
