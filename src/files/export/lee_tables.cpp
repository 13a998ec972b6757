// The Lee diagrams (graph type 20): the colour of every cell as the diagram painted it, one
// table per colour component and polarisation, and the intensity of each polarisation (the sum
// of its three components, as the white-light tables total their colour rows). Rows of
// scattering angles, columns of radii or refractive indices.
#include <algorithm>

#include "files/export/blocks.h"

namespace textexport {

namespace {

void table(ExportContext& e, const std::string& caption, const std::string& rowLabel,
           const std::array<Grid<float>, 3>& components, int component, std::int32_t lastColumn)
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
        if (!components[0].holds(i, 0))
            continue;
        out.number(static_cast<double>(n - 1) * s.leeStep);
        for (std::int32_t j = 0; j <= lastColumn; ++j) {
            if (component < 3) {
                out.text(TAB).number(components[static_cast<std::size_t>(component)](i, j));
            } else {
                const double sum = static_cast<double>(components[0](i, j)) + components[1](i, j) + components[2](i, j);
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
    if (s.graphType != kinds::GraphFamily::LeeDiagram || s.leeColumns.empty())
        return After::NextBlock;
    // The columns every component of both polarisations holds.
    std::int32_t lastColumn = static_cast<std::int32_t>(s.leeColumns.size()) - 1;
    for (const auto* c : {&s.leePerp, &s.leePara})
        for (const Grid<float>& g : *c)
            lastColumn = std::min(lastColumn, g.columns - 1);
    if (lastColumn < 0)
        return After::NextBlock;
    const bool radii = s.graphKind() != kinds::Graph::LeeRefractiveIndex;
    const std::string columns = radii ? "radii (" + kMicro + "m)" : "refractive indices";
    e.out.line("Lee diagram: rows of scattering angles (degrees), columns of " + columns);
    e.out.endLine();
    const std::string rowLabel = radii ? "Angle \\ Radius" : "Angle \\ Index";
    const char* parts[] = {"red", "green", "blue", "intensity (red + green + blue)"};
    for (int k = 0; k < 4; ++k)
        table(e, std::string("Perpendicular polarisation: ") + parts[k], rowLabel, s.leePerp, k, lastColumn);
    for (int k = 0; k < 4; ++k)
        table(e, std::string("Parallel polarisation: ") + parts[k], rowLabel, s.leePara, k, lastColumn);
    return After::NextBlock;
}

}  // namespace textexport
