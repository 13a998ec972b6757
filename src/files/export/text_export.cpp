#include "files/export/text_export.h"

#include <cmath>

#include "files/export/blocks.h"
#include "platform/core/numbers.h"

namespace textexport {

void tabbedLine(TextFileWriter& out, std::initializer_list<std::string_view> fields)
{
    bool first = true;
    for (std::string_view f : fields) {
        if (!first)
            out.text(TAB);
        out.text(f);
        first = false;
    }
    out.endLine();
}

std::int32_t whole(double v) { return clampedInt32(v); }

namespace {

using Block = After (*)(ExportContext&);

// The blocks after the header, in file order. Each writes only when the graph type, the
// method or the menus ask for it; the Debye analysis ends the file after its table.
constexpr Block kBlockOrder[] = {
    parameterMapHeader,  // 26 to 28: the fixed parameters
    angleMapTables,      // 22 to 25
    leeTables,           // 20: the colours of the Lee diagram
    parameterMapTables,  // 26 to 28, and the two-range table of 26
    scanPointRange,      // 10 to 19: the points of the scan (nothing written)
    angleGraphTables,    // 1: one wavelength, several, or the colour table
    scanTables,          // 10 to 18, the Debye analysis
    amplitudeListing,    // 1 with one wavelength, 10 to 13
    seriesListings,      // "S1 + S2" after the Debye series
    impulseTables,       // 19: pulse, spectrum or time maps and local maxima
    methodListings,      // Huygens (9), Heiligenschein (16)
};

}  // namespace

ExportOutcome writeTextExport(TextFileWriter& out, const TextExport& s)
{
    ExportContext e{out, s, {}, {}};
    writeHeader(e);
    for (Block block : kBlockOrder)
        if (block(e) == After::EndOfFile)
            break;
    return e.outcome;
}

}  // namespace textexport
