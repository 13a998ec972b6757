// Maps of a scattering quantity over two parameters (graph types 26 to 28): the fixed
// parameters after the common header, then the three-panel table, and for graph type 26 the
// powers scattered into the two ranges of angle.
#include <algorithm>
#include <cmath>

#include "files/export/blocks.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::Graph;

namespace textexport {

namespace {

const std::array<std::string_view, 3> kQCaptions{"Qext", "Qsca", "Qabs"};
const std::array<std::string_view, 3> kIntensityCaptions{
    "Intensity: perpendicular polarisation", "Intensity: parallel polarisation", "Intensity: unpolarised"};

enum class RowSpacing { DescendingRatios, AscendingRatios, EqualSteps };

// The first parameter of row i: the calculation's x range, divided into `steps` in equal
// ratios (from the top down or from the bottom up) or in equal steps. A range or a number of
// steps that has no ratio gives the end the rows start from.
double rowValue(const TextExport& s, RowSpacing spacing, double steps, std::int32_t i)
{
    const double lo = s.calcXMin, hi = s.calcXMax;
    if (spacing == RowSpacing::EqualSteps)
        return steps != 0 ? lo + (hi - lo) * i / steps : lo;
    double factor = std::pow(hi / lo, 1 / steps);
    if (!(steps > 0) || !std::isfinite(factor) || !(factor > 0))
        factor = 1;
    return spacing == RowSpacing::DescendingRatios ? hi / std::pow(factor, i) : std::pow(factor, i) * lo;
}

void mapTable(ExportContext& e, PanelLayout& p, RowSpacing spacing, double steps, std::int32_t lastRow)
{
    const TextExport& s = e.s;
    const std::int32_t lastColumn = lastMapColumn(s);
    p.columns = columnValues(s.mapParamMin, s.mapParamMax, s.mapParamSteps, lastColumn);
    panelHeader(e.out, p);
    lastRow = std::min({lastRow, s.mapPerp.rows - 1, s.mapPara.rows - 1});
    for (std::int32_t i = 0; i <= lastRow; ++i)
        panelRow(e.out, s, p, rowValue(s, spacing, steps, i), i);
}

// The powers in the two ranges of angle of map 26/3: per step j of the sphere's real index,
// one row per radius of the map.
void twoRangeTable(ExportContext& e)
{
    const TextExport& s = e.s;
    TextFileWriter& out = e.out;
    out.text("Refractive index (medium) =").number(s.refractMedium).endLine();
    out.endLine();
    tabbedLine(out, {"Ref Ind", "Radius", "Perpendicular", "Perpendicular", "Parallel", "Parallel"});
    tabbedLine(out, {"", "", "Range 1", "Range 2", "Range 1", "Range 2"});
    const std::int32_t m = s.mapLastRow;
    const Grid<double>* grids[] = {&s.rangePerp1, &s.rangePerp2, &s.rangePara1, &s.rangePara2};
    const std::vector<double> indices = columnValues(s.mapParamMin, s.mapParamMax, s.mapParamSteps, s.mapParamSteps);
    for (std::int32_t j = 0; j <= s.mapParamSteps; ++j) {
        const double index = indices[static_cast<std::size_t>(j)];
        for (std::int32_t v = 0; v <= m; ++v) {
            if (!std::all_of(std::begin(grids), std::end(grids), [&](const Grid<double>* g) { return g->holds(j, v); }))
                break;
            const double radius = m != 0 ? s.calcXMin + (s.calcXMax - s.calcXMin) * v / m : s.calcXMin;
            out.number(index).text(TAB).number(radius);
            for (const Grid<double>* g : grids)
                out.text(TAB).number((*g)(j, v));
            out.endLine();
        }
        out.endLine();
    }
}

}  // namespace

After parameterMapHeader(ExportContext& e)
{
    const TextExport& s = e.s;
    TextFileWriter& out = e.out;
    const GraphFamily type = s.graphType;
    const auto graph = s.graphKind();
    if (type == GraphFamily::MapIndexSize) {
        if (graph == Graph::MapQIndexSize) {
            out.text("RI of sphere (imaginary part) = ").text(s.fixedParamText).endLine();
            out.text("Refractive index (medium) = ").text(s.refractMediumText).endLine();
        }
        out.endLine();
    }
    if (type == GraphFamily::MapImaginarySize) {
        out.text("RI of sphere (real part) = ").text(s.fixedParamText).endLine();
        out.text("Refractive index (medium) = ").text(s.refractMediumText).endLine();
        out.endLine();
    }
    if (type == GraphFamily::MapRealImaginary) {
        if (kinds::isOneOf(graph, {Graph::MapQRealImaginary, Graph::MapRealImaginary})) {
            out.text("Size parameter x = ").text(s.fixedParamText).endLine();
            out.text("Wavelength = ").text(s.lambdaText).text(" um").endLine();
            if (graph == Graph::MapRealImaginary)
                out.text("Scattering angle = ").text(s.angleText).endLine();
            out.text("Refractive index (medium) = ").text(s.refractMediumText).endLine();
        }
        out.endLine();
    }
    return After::NextBlock;
}

After parameterMapTables(ExportContext& e)
{
    const TextExport& s = e.s;
    const GraphFamily type = s.graphType;
    const auto graph = s.graphKind();
    // The number of x steps of the calculation; the map over index and size of variant 3 steps
    // its radii by a step, so its rows are as many as it stored, in equal steps.
    const std::int32_t steps = whole(s.calcStep);
    PanelLayout p;
    p.parameter = "RI real";
    if (kinds::mapShowsEfficiencies(type, s.graphSubtype) && type != GraphFamily::MapRealImaginary) {
        p.captions = kQCaptions;
        if (type == GraphFamily::MapImaginarySize)
            p.parameter = "RI imag";
        p.rowLabel = "x";
        p.third = ThirdPanel::Difference;
        if (type == GraphFamily::MapIndexSize && s.graphSubtype == kinds::kTwoRangeMapVariant) {
            const std::int32_t rows = std::min(s.mapPerp.rows, s.mapPara.rows) - 1;
            mapTable(e, p, RowSpacing::EqualSteps, rows, rows);
        } else {
            mapTable(e, p, RowSpacing::DescendingRatios, s.calcStep, steps);
        }
        if (type == GraphFamily::MapIndexSize)
            twoRangeTable(e);
    } else if (graph == Graph::MapIndexSize) {
        p.captions = kIntensityCaptions;
        p.rowLabel = "Size x";
        p.third = ThirdPanel::Mean;
        mapTable(e, p, s.logarithmicX ? RowSpacing::AscendingRatios : RowSpacing::EqualSteps, s.calcStep, steps);
    } else if (type == GraphFamily::MapRealImaginary) {
        p.captionLine = kinds::isOneOf(graph, {Graph::MapQRealImaginary, Graph::MapRealImaginary});
        p.captions = graph == Graph::MapQRealImaginary ? kQCaptions : kIntensityCaptions;
        p.third = graph == Graph::MapQRealImaginary ? ThirdPanel::Difference
                  : graph == Graph::MapRealImaginary ? ThirdPanel::Mean
                                                  : ThirdPanel::None;
        p.rowLabel = "RI imag";
        mapTable(e, p, RowSpacing::DescendingRatios, s.calcStep, steps);
        e.out.endLine();
    }
    return After::NextBlock;
}

}  // namespace textexport
