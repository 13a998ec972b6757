// The complex amplitudes S1 and S2 behind a graph: at every angle of an angle graph of one
// wavelength, or at the fixed angle for every point of a scan (graph types 10 to 13).
#include <algorithm>
#include <cmath>

#include "files/export/blocks.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/elementary.h"
#include "settings/kind_traits.h"

using kinds::GraphFamily;

namespace textexport {

// Reads rows 0 and 1 of column n without checking them, so the caller must have made sure that the
// grid has two rows and holds n; amplitudeListing does both before its loop. A negative
// phaseDecimals writes the phase unrounded.
void amplitudeFields(TextFileWriter& out, const Grid<double>& a, std::int64_t n, int phaseDecimals)
{
    const double re = a(0, n), im = a(1, n);
    const double phase = ComplexPhase(re, im);
    out.text(TAB).number(re).text(TAB).number(im).text(TAB).number(std::sqrt(im * im + re * re));
    out.text(TAB).number(phaseDecimals < 0 ? phase : RoundDecimals(phase, phaseDecimals));
}

After amplitudeListing(ExportContext& e)
{
    const TextExport& s = e.s;
    const bool angles = kinds::isAngleGraph(s.graphType) && s.wavelengthCount == 1;
    const bool scan = kinds::isOneOf(s.graphType, {GraphFamily::Wavelength, GraphFamily::Radius,
                                                   GraphFamily::RefractiveIndex, GraphFamily::Convergence});
    if (!angles && !scan)
        return After::NextBlock;
    TextFileWriter& out = e.out;
    out.endLine();
    out.line("Real and imaginary values of S1 (perpendicular polarisation) and S2 (parallel polarisation) ");
    out.endLine();
    tabbedLine(out, {angles ? std::string_view("Angle") : std::string_view(e.scanCaption), "S1 Real",
                     "S1 Imaginary", "S1 Magnitude", "S1 Phase", "S2 Real", "S2 Imaginary", "S2 Magnitude",
                     "S2 Phase"});

    const Grid<double>& s1 = angles ? s.amplitudeS1 : s.storedPairA;
    const Grid<double>& s2 = angles ? s.amplitudeS2 : s.storedPairB;
    std::int32_t first = s.firstPointIndex, last = s.lastPointIndex;
    if (scan) {
        // A scan takes its points from the outcome that scanPointRange fills, so that block has to
        // run first. When either end is unset, the heading lines above stand without rows.
        if (!e.outcome.firstPoint || !e.outcome.lastPoint)
            return After::NextBlock;
        first = *e.outcome.firstPoint;
        last = *e.outcome.lastPoint;
    }
    // The grids bound the loop as well as the point range: with last = 200 and grids of 151 and
    // 101 columns, the rows stop at point 100.
    const std::int64_t end = std::min<std::int64_t>({last, s1.columns - 1, s2.columns - 1});
    if (s1.rows < 2 || s2.rows < 2)
        return After::NextBlock;
    for (std::int64_t n = std::max(first, 0); n <= end; ++n) {
        const auto point = static_cast<std::int32_t>(n);
        // scanX gets the range's own first and last, not the clamped loop bounds, so a listing cut
        // short keeps its scanned values in place.
        out.number(angles ? angleOf(s, point) : scanX(s, first, last, point));
        amplitudeFields(out, s1, n);
        amplitudeFields(out, s2, n);
        out.endLine();
    }
    return After::NextBlock;
}

}  // namespace textexport
