// Graphs against scattering angle (graph type 1): the table of one wavelength, the table of two
// to seven wavelengths, and the colour table of white light. Before them, the point range of
// the graphs against a scanned parameter (10 to 19), which the later tables run over.
#include <algorithm>
#include <cmath>

#include "files/export/blocks.h"
#include "files/intensity_quantity.h"
#include "settings/kinds_rows.h"

using kinds::Curves;
using kinds::GraphFamily;

namespace textexport {

namespace {

// The last point that a table of (row, point) holds, at most `last`.
std::int64_t lastHeldRow(std::int64_t last, const Grid<double>& g) { return std::min<std::int64_t>(last, g.columns - 1); }

// The captions of one wavelength and the headings of several both ask here, so they cannot
// disagree on whether the values are divided by the wave number.
files::IntensityQuantity quantityOf(const TextExport& s)
{
    return files::intensityQuantity(s.graphType, s.graphSubtype, s.calcMethod, s.inverseWavelength, s.amplitude);
}

void singleWavelengthCaptions(TextFileWriter& out, const TextExport& s)
{
    // A kind of curve outside these cases gets no caption line, yet singleWavelengthTable still
    // writes its rows, from the plot columns.
    switch (kinds::curvesOf(s.graphKind())) {
    case Curves::Intensity: {
        tabbedLine(out, {"Angle", "Perpendicular", "Parallel", "Unpolarised"});
        // Divided by the wave number the values are lengths or areas: the line says so.
        const files::IntensityQuantity q = quantityOf(s);
        // Amplitudes scale with 1/k and intensities with 1/k^2, hence metres or square metres. The
        // unpolarised column also carries the half of its mean, so an intensity per wave number
        // reads "/2k^2 (m^2)" and a plain one "/2".
        const std::string k = q.perWaveNumber ? (s.amplitude ? "/k (m)" : "/k^2 (m^2)") : "";
        const std::string twoK = q.perWaveNumber ? (s.amplitude ? "/2k (m)" : "/2k^2 (m^2)") : "/2";
        // The joined captions are temporaries that the string_view fields only point into. They
        // last until the end of the statement, so they must be built inside the call.
        if (s.amplitude)
            tabbedLine(out, {"theta", "S1(theta)" + k, "S2(theta)" + k, "[S1(theta) + S2(theta)]" + twoK});
        else
            tabbedLine(out, {"theta", "[S1(theta)]^2" + k, "[S2(theta)]^2" + k,
                             "[[S1(theta)]^2 + [S2(theta)]^2]" + twoK});
        break;
    }
    case Curves::PhaseFunction:
        tabbedLine(out, {"Angle", "Perpendicular", "Parallel", "Unpolarised"});
        tabbedLine(out, {"theta", "S1 phase function", "S2 phase function", "Unpolarised phase function"});
        break;
    case Curves::Irradiance:
        tabbedLine(out, {"Angle", "Perpendicular", "Parallel", "Unpolarised"});
        tabbedLine(out, {"theta", "S1 Watts/sq. m.", "S2 Watts/sq. m.", "Unpolarised Watts/sq. m."});
        break;
    case Curves::Matrix: tabbedLine(out, {"Angle", "S11", "S12/S11", "S33/S11", "S34/S11"}); break;
    default: break;
    }
}

// Every row needs a value from each column, so the shortest one ends the table: with
// lastPointIndex 181 and columns ending at 181, 181 and 91, the rows stop at 91.
void valueRows(TextFileWriter& out, const TextExport& s, std::initializer_list<const Column<double>*> columns)
{
    std::int64_t last = s.lastPointIndex;
    for (const Column<double>* c : columns)
        last = std::min(last, c->last());
    for (std::int64_t n = std::max(s.firstPointIndex, 0); n <= last; ++n) {
        out.number(angleOf(s, static_cast<std::int32_t>(n)));
        for (const Column<double>* c : columns)
            out.text(TAB).number((*c)[n]);
        out.endLine();
    }
}

// Intensities smoothed over the sun's disc, neighbours mirrored at the ends of the grid as the
// graph does; a neighbour the arrays do not hold counts as 0.
void sunDiscRows(TextFileWriter& out, const TextExport& s)
{
    // This limit covers the points written, not the neighbours the smoothing asks for; those can
    // lie outside a column, which is why the lambda below tests holds first.
    const std::int64_t last = std::min<std::int64_t>(
        {s.lastPointIndex, s.intensityPerp.last(), s.intensityPara.last(), s.intensityUnpol.last()});
    auto smoothed = [&](const Column<double>& c, std::int64_t n) {
        return colour::smoothOverSunDisc(s.sunDisc, n, [&](std::int64_t j) { return c.holds(j) ? c[j] : 0.0; });
    };
    for (std::int64_t n = std::max(s.firstPointIndex, 0); n <= last; ++n) {
        out.number(angleOf(s, static_cast<std::int32_t>(n)));
        for (const Column<double>* c : {&s.intensityPerp, &s.intensityPara, &s.intensityUnpol})
            out.text(TAB).number(smoothed(*c, n));
        out.endLine();
    }
}

void singleWavelengthTable(TextFileWriter& out, const TextExport& s)
{
    singleWavelengthCaptions(out, s);
    const auto graph = s.graphKind();
    // The order of the tests matters: the sun's smoothing must come before the plain intensities,
    // which would otherwise take its case. It applies to a plane wave only; under a beam the
    // intensities are written unsmoothed even with the sun chosen.
    if (graph == kinds::Graph::ScatteringMatrix)
        valueRows(out, s, {&s.muellerS11, &s.muellerS12, &s.muellerS33, &s.muellerS34});
    else if (kinds::curvesOf(graph) == kinds::Curves::Intensity && s.planeWave && s.sun)
        sunDiscRows(out, s);
    else if (kinds::curvesOf(graph) == kinds::Curves::Intensity)
        valueRows(out, s, {&s.intensityPerp, &s.intensityPara, &s.intensityUnpol});
    else
        valueRows(out, s, {&s.plotPerp, &s.plotPara, &s.plotUnpol});
}

void perWavelengthTable(TextFileWriter& out, const TextExport& s)
{
    const files::IntensityQuantity q = quantityOf(s);
    tabbedLine(out, {"Angle", "Wavelength", files::polarisationHeading(q, 1), files::polarisationHeading(q, 2)});
    // Wavelengths count from 1 and entry 0 is skipped, so the vector and both grids need one entry
    // more than the count. The smallest of them limits j; an empty vector gives -1 and no rows.
    const std::int32_t lastWavelength = std::min<std::int32_t>(
        {s.wavelengthCount, static_cast<std::int32_t>(s.wavelengths.size()) - 1, s.waveIntensityPerp.rows - 1,
         s.waveIntensityPara.rows - 1});
    const std::int64_t last = std::min(lastHeldRow(s.lastPointIndex, s.waveIntensityPerp),
                                       lastHeldRow(s.lastPointIndex, s.waveIntensityPara));
    // The angle is the outer loop: two angles and three wavelengths give six lines, the first
    // three sharing the first angle.
    for (std::int64_t n = std::max(s.firstPointIndex, 0); n <= last; ++n) {
        for (std::int32_t j = 1; j <= lastWavelength; ++j) {
            out.number(angleOf(s, static_cast<std::int32_t>(n))).text(TAB);
            out.number(s.wavelengths[static_cast<std::size_t>(j)]).text(TAB);
            out.number(s.waveIntensityPerp(j, n)).text(TAB).number(s.waveIntensityPara(j, n)).endLine();
        }
    }
}

colour::WaveTable waveTable(const Grid<double>& g) { return {g.data, g.rows, g.columns}; }

void colourTable(TextFileWriter& out, const TextExport& s)
{
    // The split into red, green and blue is summed from the intensities per wavelength, for a
    // point source only. Otherwise the table takes the intensity columns, which carry a single
    // total per polarisation.
    if (s.pointSource) {
        tabbedLine(out, {"Angle", "Red: Perpendicular", "Red: Parallel", "Green: Perpendicular", "Green: Parallel",
                         "Blue: Perpendicular", "Blue: Parallel", "R+G+B: Perpendicular", "R+G+B: Parallel"});
        const colour::WaveTable perp = waveTable(s.waveIntensityPerp), para = waveTable(s.waveIntensityPara);
        const std::int64_t last = std::min(lastHeldRow(s.lastPointIndex, s.waveIntensityPerp),
                                           lastHeldRow(s.lastPointIndex, s.waveIntensityPara));
        for (std::int64_t n = std::max(s.firstPointIndex, 0); n <= last; ++n) {
            const colour::Rgb p = colour::colourSum(perp, s.colourRules, n);
            const colour::Rgb q = colour::colourSum(para, s.colourRules, n);
            out.number(angleOf(s, static_cast<std::int32_t>(n)));
            // The fields alternate perpendicular and parallel to match the headings: p = (1, 2, 3)
            // and q = (4, 5, 6) give 1, 4, 2, 5, 3, 6 and then the sums 6 and 15.
            for (double v : {p.red, q.red, p.green, q.green, p.blue, q.blue, p.red + p.green + p.blue,
                             q.red + q.green + q.blue})
                out.text(TAB).number(v);
            out.endLine();
        }
    } else {
        tabbedLine(out, {"Angle", "R+G+B: Perpendicular", "R+G+B: Parallel", "R+G+B: Unpolarised"});
        valueRows(out, s, {&s.intensityPerp, &s.intensityPara, &s.intensityUnpol});
    }
}

}  // namespace

double angleOf(const TextExport& s, std::int32_t n)
{
    // Points count from 1, so with a step of 0.5 point 21 lies 10 degrees from the start: at 10
    // under a plane wave, at 5 under a beam whose calcXMin is -5.
    const double a = static_cast<double>(n - 1) * s.calcStep;
    return s.planeWave ? a : s.calcXMin + a;
}

// Writes nothing to the file; it only leaves the range in the outcome. For other graph types the
// outcome stays as it was, and amplitudeListing tests for that.
After scanPointRange(ExportContext& e)
{
    const TextExport& s = e.s;
    if (!kinds::isXScan(s.graphType) && !kinds::isImpulseResponse(s.graphType))
        return After::NextBlock;
    // The points of the calculation: its number of steps in equal ratios, or its range at its
    // step. A step of 0 has no points beyond the first.
    double last = 1;
    // With equal ratios calcStep holds the number of steps, so 100 gives 101 points. Otherwise it
    // is the spacing: 1 to 5 at 0.5 gives 4 / 0.5 + 1 = 9 points.
    if (s.calcLogSteps)
        last = s.calcStep + 1;
    else if (s.calcStep > 0)
        last = (s.calcXMax - s.calcXMin) / s.calcStep + 1;
    e.outcome.firstPoint = 1;
    // Rounding, rather than cutting off, keeps the end point when the division falls just short,
    // as 8.9999 becomes 9. A quotient that is infinite or not a number leaves the first point
    // alone.
    e.outcome.lastPoint = std::isfinite(last) ? whole(last) : 1;
    return After::NextBlock;
}

After angleGraphTables(ExportContext& e)
{
    const TextExport& s = e.s;
    if (!kinds::isAngleGraph(s.graphType))
        return After::NextBlock;
    // The last branch also takes a count of 0, for which perWavelengthTable writes its heading and
    // no rows, as its wavelength loop starts at 1.
    if (s.wavelengthCount == 1)
        singleWavelengthTable(e.out, s);
    else if (s.wavelengthCount > 7)
        colourTable(e.out, s);
    else
        perWavelengthTable(e.out, s);
    return After::NextBlock;
}

}  // namespace textexport
