#pragma once
// The text export: the numerical results of the last calculation as a text file of print
// lines (TextFileWriter: TABs between fields, numbers with a blank or "-" before and a blank
// after, 15 significant digits for a double and 7 for a single), and the impulse-response
// file of the impulse-response window. Plain functions over a TextExport (export_state.h).

#include <cstdint>
#include <optional>

#include "files/export/export_state.h"
#include "platform/core/text_file.h"
#include "refractive/index_sources.h"

namespace textexport {

// What an export leaves for the window besides the file.
struct ExportOutcome {
    // Graph types 10 to 19: the point range of the scan, which the window keeps as its
    // FirstPointIndex and LastPointIndex.
    std::optional<std::int32_t> firstPoint, lastPoint;
    // The first message met while the refractive index was evaluated for the rows (shown
    // once, after the file is written).
    std::optional<refractive::IndexProblem> indexProblem;
    // The message of a pulse spectrum in which no band stands above the cut-off (the spectrum
    // listing of the impulse response); shown before the index message.
    std::optional<refractive::IndexProblem> bandProblem;
};

// Writes the whole text export: the common header, then the tables of the graph type and
// the listings that the method and the menus ask for.
ExportOutcome writeTextExport(TextFileWriter& out, const TextExport& s);

// Writes the impulse-response file: its header and the row of the chosen angle, a time and
// the two intensities per sample.
void writeImpulsePlotFile(TextFileWriter& out, const ImpulsePlotFile& s);

}  // namespace textexport
