// The working data of two ray models, after every graph's tables: the wavefront of the last
// Huygens run, under a line of column headings (position n / N across the wavefront, the two
// amplitudes and phases, the exit point and the wavefront point in micrometres, the
// deviation), and, in the expert mode, the auxiliary arrays and the ray tables of the last
// Heiligenschein run. Arrays that no run has filled (the method came from a result file) are
// not listed.
#include <algorithm>

#include "files/export/blocks.h"

using kinds::Method;

namespace textexport {

namespace {

void huygensTable(TextFileWriter& out, const HuygensRays& h)
{
    std::int64_t last = h.columns[0].last();
    for (const Column<double>& c : h.columns)
        last = std::min(last, c.last());
    // A run keeps N + 1 points with N at least 1.
    if (last < 1)
        return;
    out.line("Position\tAmplitude (perp.)\tPhase (perp., rad)\tAmplitude (para.)\tPhase (para., rad)\tExit x (um)\t"
             "Exit y (um)\tWavefront x (um)\tWavefront y (um)\tDeviation (rad)");
    for (std::int64_t n = 0; n <= last; ++n) {
        out.number(static_cast<double>(n) / static_cast<double>(last));
        for (const Column<double>& c : h.columns)
            out.text(TAB).number(c[n]);
        out.endLine();
    }
}

void auxiliaryListing(TextFileWriter& out, const HeiligenscheinTables& h)
{
    const std::int64_t last = std::min<std::int64_t>({100, h.aux1.last(), h.aux2.last(), h.aux3.last()});
    for (std::int64_t n = 0; n <= last; ++n)
        out.number(h.aux3[n]).text(TAB).number(h.aux1[n]).text(TAB).number(h.aux2[n]).endLine();
}

// One ray table: a header of its columns, then per ray position its number, its place across
// the drop (-1 .. 1) and the cells of the columns, every cell followed by a TAB.
template <class Heading>
void rayTable(TextFileWriter& out, const HeiligenscheinTables& h, const Grid<double>& g, std::int64_t first,
              std::int64_t last, Heading heading)
{
    out.text(TAB).text(TAB);
    for (std::int64_t j = first; j <= last; ++j)
        heading(j);
    out.endLine();
    const std::int64_t positions = std::min<std::int64_t>(whole(h.n), g.rows - 1);
    for (std::int32_t n = 0; n <= positions; ++n) {
        out.number(n).text(TAB).number((2 * n - h.n) / h.n).text(TAB);
        for (std::int64_t j = first; j <= last; ++j)
            out.number(g(n, j)).text(TAB);
        out.endLine();
    }
}

void heiligenscheinTables(TextFileWriter& out, const TextExport& s)
{
    const HeiligenscheinTables& h = s.heiligenschein;
    auxiliaryListing(out, h);
    if (!h.semiIsotropic || h.rayTable.rows == 0 || h.angleTable.rows == 0 || !(h.n > 0))
        return;
    // Directions 120 to 240 degrees of the ray table.
    const std::int64_t lastDirection = std::min<std::int64_t>(240, h.rayTable.columns - 1);
    rayTable(out, h, h.rayTable, 120, lastDirection,
             [&](std::int64_t k) { out.number(static_cast<std::int32_t>(k)).text(TAB); });
    out.endLine();
    // The angle indices of the run, headed by index x step.
    const std::int64_t first = std::max<std::int64_t>(s.firstCalcIndex, 0);
    const std::int64_t last = std::min<std::int64_t>(s.lastCalcIndex, h.angleTable.columns - 1);
    rayTable(out, h, h.angleTable, first, last,
             [&](std::int64_t j) { out.number(static_cast<double>(j) * s.calcStep).text(TAB); });
}

}  // namespace

After methodListings(ExportContext& e)
{
    const TextExport& s = e.s;
    if (s.calcMethod == Method::Huygens)
        huygensTable(e.out, s.huygens);
    if (s.calcMethod == Method::Heiligenschein && s.heiligenschein.expertMode)
        heiligenscheinTables(e.out, s);
    return After::NextBlock;
}

}  // namespace textexport
