// The Lee diagrams (graph type 20): the colour of every cell as the diagram painted it, one
// table per colour component and polarisation (perpendicular, parallel and unpolarised, the
// diagram's three panels), and the intensity of each (the sum of its three components, as the
// white-light tables total their colour rows). Rows of
// scattering angles, columns of radii or refractive indices.
#include <algorithm>

#include "files/export/blocks.h"
#include "settings/kinds_rows.h"

namespace textexport {

namespace {

// One cell's colour component of a polarisation: 0 perpendicular, 1 parallel, 2 unpolarised
// (their mean, as the diagram's third panel has it).
float cellComponent(const TextExport& s, int polarisation, int component, std::int64_t i, std::int32_t j)
{
    const auto c = static_cast<std::size_t>(component);
    if (polarisation < 2)
        return (polarisation == 0 ? s.leePerp : s.leePara)[c](i, j);
    return static_cast<float>((static_cast<double>(s.leePerp[c](i, j)) + s.leePara[c](i, j)) / 2.0);
}

void table(ExportContext& e, const std::string& caption, const std::string& rowLabel, int polarisation,
           int component, std::int32_t lastColumn)
{
    const TextExport& s = e.s;
    TextFileWriter& out = e.out;
    out.line(caption);
    out.text(rowLabel);
    for (std::int32_t j = 0; j <= lastColumn; ++j)
        out.text(TAB).number(s.leeColumns[static_cast<std::size_t>(j)]);
    out.endLine();
    for (std::int32_t n = s.firstPointIndex; n <= s.lastPointIndex; ++n) {
        const std::int64_t i = static_cast<std::int64_t>(n) - s.leeFirstRow;
        if (!s.leePerp[0].holds(i, 0))
            continue;
        out.number(static_cast<double>(n - 1) * s.leeStep);
        for (std::int32_t j = 0; j <= lastColumn; ++j) {
            if (component < 3) {
                out.text(TAB).number(cellComponent(s, polarisation, component, i, j));
            } else {
                double sum = 0;
                for (int k = 0; k < 3; ++k)
                    sum += cellComponent(s, polarisation, k, i, j);
                out.text(TAB).number(static_cast<float>(sum));
            }
        }
        out.endLine();
    }
    out.endLine();
}

}  // namespace

After leeTables(ExportContext& e)
{
    const TextExport& s = e.s;
    if (!kinds::isLeeDiagram(s.graphType) || s.leeColumns.empty())
        return After::NextBlock;
    // The columns every component of both polarisations holds.
    std::int32_t lastColumn = static_cast<std::int32_t>(s.leeColumns.size()) - 1;
    for (const auto* c : {&s.leePerp, &s.leePara})
        for (const Grid<float>& g : *c)
            lastColumn = std::min(lastColumn, g.columns - 1);
    if (lastColumn < 0)
        return After::NextBlock;
    const auto graph = s.graphKind();
    const bool radii = !graph || kinds::axesOf(*graph).x != kinds::XTitle::RefractiveIndex;
    const std::string columns = radii ? "radii (" + kMicro + "m)" : "refractive indices";
    TextFileWriter& out = e.out;
    out.line("Lee diagram: rows of scattering angles (degrees), columns of " + columns);
    // The light the colours were summed over, and what the numbers are.
    out.text("Light source: ").text(s.spectrumCaption).endLine();
    out.text("Band: ").number(s.lambdaMin).text("-").number(s.lambdaMax).text(" um").endLine();
    out.text("Number of wavelengths: ").number(s.wavelengthCount).endLine();
    out.line("Values: the red, green and blue components each cell was painted from (relative units, "
             "before the diagram's brightness and normalisation)");
    out.endLine();
    const std::string rowLabel = radii ? "Angle \\ Radius" : "Angle \\ Index";
    const char* parts[] = {"red", "green", "blue", "intensity (red + green + blue)"};
    const char* polarisations[] = {"Perpendicular polarisation: ", "Parallel polarisation: ", "Unpolarised: "};
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 4; ++k)
            table(e, std::string(polarisations[p]) + parts[k], rowLabel, p, k, lastColumn);
    return After::NextBlock;
}

}  // namespace textexport
