// Maps of the intensity against scattering angle and a second parameter (graph types 22 to
// 25): the light source and the fixed quantities, then one row per displayed angle with one
// column per step of the second parameter.
#include <algorithm>

#include "files/export/blocks.h"
#include "platform/core/numbers.h"
#include "settings/kind_traits.h"

using kinds::GraphFamily;

namespace textexport {

namespace {

void lightSourceLine(TextFileWriter& out, const TextExport& s)
{
    out.line(s.sun ? "Light source: Sun" : "Light source: Point source");
}

void headerLines(TextFileWriter& out, const TextExport& s)
{
    const GraphFamily type = s.graphType;
    lightSourceLine(out, s);
    if (type != GraphFamily::MapAngleWavelength)
        out.endLine();
    if (type == GraphFamily::MapAngleIndex || type == GraphFamily::MapAngleImaginary) {
        out.text("Radius of sphere = ").text(s.angleText).text(" um").endLine();
        out.text("Wavelength = ").text(s.lambdaText).text(" um").endLine();
        // The map steps one part of the index and fixedParam holds the other, so the map over the
        // real part names the imaginary part here, and the reverse.
        out.text(type == GraphFamily::MapAngleIndex ? "Refractive index of sphere (imaginary part) = "
                                                    : "Refractive index of sphere (real part) = ");
        out.number(s.fixedParam).endLine();
        out.text("Refractive index (medium) = ").number(textValue(s.refractMediumText)).endLine();
    } else if (type == GraphFamily::MapAngleRadius) {
        out.text("Sphere: refractive index (real part) = ").text(s.refractRealText).endLine();
        out.text("Sphere: refractive index (imaginary part) = ").text(s.refractImagText).endLine();
        out.text("Medium: refractive index = ").text(s.refractMediumText).endLine();
        // The radii of the columns give the map only with the wavelength they scatter.
        out.text("Wavelength = ").text(s.lambdaText).text(" um").endLine();
    } else {
        out.text("Radius of sphere = ").text(s.angleText).text(" um").endLine();
        tabbedLine(out, {"Sphere: ", s.sphereMaterial});
        tabbedLine(out, {"Medium: ", s.mediumName});
    }
    out.endLine();
}

// The default serves MapAngleWavelength, which headerLines also leaves to its last branch. A
// further angle map family would get the wavelength captions in both places unless it is added to
// both.
std::string_view parameterName(GraphFamily type)
{
    switch (type) {
    case GraphFamily::MapAngleIndex: return "RI real";
    case GraphFamily::MapAngleImaginary: return "RI imag";
    case GraphFamily::MapAngleRadius: return "Radius";
    default: return "Wavelength";
    }
}

// The stored rows of the displayed angles: point n is row n - FirstCalcIndex; rows the map
// does not hold are left out.
template <class WriteRow>
void angleRows(const TextExport& s, WriteRow&& writeRow)
{
    // Clips the displayed points to the stored rows. With firstPointIndex 1, lastPointIndex 20,
    // firstCalcIndex 3 and 10 rows in both maps, n runs from 3 to 12 and the rows from 0 to 9.
    const std::int64_t first = std::max<std::int64_t>(s.firstPointIndex, static_cast<std::int64_t>(s.firstCalcIndex));
    // The smaller of the two maps sets the limit, because each row is read from both. With no
    // rows, last falls below first and nothing is written. The index is widened before the sum so
    // that it cannot overflow 32 bits.
    const std::int64_t last = std::min<std::int64_t>(
        s.lastPointIndex, static_cast<std::int64_t>(s.firstCalcIndex) + std::min(s.mapPerp.rows, s.mapPara.rows) - 1);
    // The angle counts from firstPointIndex, not from the first row written, so clipping does not
    // shift it: in the example above, n = 3 with calcXMin 10 and calcStep 0.5 gives 11 degrees.
    for (std::int64_t n = first; n <= last; ++n)
        writeRow(static_cast<double>(n - s.firstPointIndex) * s.calcStep + s.calcXMin, n - s.firstCalcIndex);
}

}  // namespace

After angleMapTables(ExportContext& e)
{
    const TextExport& s = e.s;
    if (!kinds::isAngleMap(s.graphType))
        return After::NextBlock;
    TextFileWriter& out = e.out;
    headerLines(out, s);
    // The same last column limits the headings and, in the wavelength map, the cells of each row;
    // both must use it to stay aligned.
    const std::int32_t lastColumn = lastMapColumn(s);
    PanelLayout p;
    p.captions = {"Intensity: perpendicular polarisation", "Intensity: parallel polarisation", "Intensity: unpolarised"};
    p.parameter = parameterName(s.graphType);
    p.rowLabel = "Angle";
    // The divisor is the map's number of steps, not lastColumn, so a map with fewer columns keeps
    // its spacing: 1 to 4 in 3 steps with lastColumn 2 gives 1, 2 and 3.
    p.columns = columnValues(s.mapParamMin, s.mapParamMax, s.mapParamSteps, lastColumn);
    // The wavelength map gets the unpolarised table alone, written here directly; the other maps
    // go through the shared panel functions with their three captions.
    if (s.graphType == GraphFamily::MapAngleWavelength) {
        out.text(TAB).text(p.captions[2]).endLine();
        out.text(TAB).text(p.parameter).endLine();
        out.text(p.rowLabel).text(TAB);
        for (double c : p.columns)
            out.number(c).text(TAB);
        out.endLine();
        angleRows(s, [&](double angle, std::int64_t a) {
            out.number(angle).text(TAB);
            // The sum is formed in double and the mean narrowed once to single precision for
            // output: cells 3 and 5 give 4.
            for (std::int32_t j = 0; j <= lastColumn; ++j)
                out.number(static_cast<float>((static_cast<double>(s.mapPerp(a, j)) + s.mapPara(a, j)) / 2)).text(TAB);
            out.endLine();
        });
    } else {
        // An index map of any other graph kind leaves the third panel without cells; the remaining
        // maps keep the layout's default, the mean of the two polarisations.
        if (s.graphType == GraphFamily::MapAngleIndex &&
            !kinds::isOneOf(s.graphKind(), {kinds::Graph::MapAngleSphereIndex, kinds::Graph::MapAngleMediumIndex}))
            p.third = ThirdPanel::None;
        panelHeader(out, p);
        angleRows(s, [&](double angle, std::int64_t a) { panelRow(out, s, p, angle, a); });
    }
    out.endLine();
    return After::NextBlock;
}

}  // namespace textexport
