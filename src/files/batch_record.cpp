/*
 * Writes one calculation of a batch run as a block of text lines, and derives the headings and row
 * values that go into it. writeBatchRecord sets the order: date and method, coated layers, size
 * and index block, graph name, columns, then a closing row of asterisks. The graph's family and
 * subtype choose the block and the columns, so a record's codes must agree with the rows filled
 * into it. The row helpers do the arithmetic beforehand on plain arrays. RecordReader in
 * batch_results.cpp matches these labels, tab positions and number counts, so a change of layout
 * here needs the same change there.
 */
#include "files/batch_record.h"

#include <algorithm>
#include <cmath>

#include "files/batch_results.h"
#include "platform/core/program_version.h"
#include "files/run_header.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "settings/kinds_rows.h"

namespace files {

using kinds::GraphFamily;

namespace {

// The line splits at its tabs into label, size, unit, second label and x. The reader takes the
// size from the second field and x from the fifth, so the tabs must stay where they are. The size
// parameter is rounded to 4 decimals and reads back no finer than that.
void sizeLine(TextFileWriter& out, const BatchRecord& r, bool diameter)
{
    // The record holds a radius in either case. A radius of 5 goes out as "Diameter: " 10, and the
    // reader halves it to 5 again.
    if (diameter)
        out.text("Diameter: ").text(kTab).number(2 * r.radius);
    else
        out.text("Radius: ").text(kTab).number(r.radius);
    out.text(kTab).text(" um").text(kTab).text("Size parameter x: ").text(kTab);
    out.number(RoundDecimals(r.sizeParameter, 4)).endLine();
}

// The size of the graphs against wavelength, whose x value gives no size parameter.
void sizeOnlyLine(TextFileWriter& out, const BatchRecord& r)
{
    if (r.diameter)
        out.text("Diameter: ").text(kTab).number(2 * r.radius);
    else
        out.text("Radius: ").text(kTab).number(r.radius);
    out.text(kTab).text(" um").endLine();
}

// The medium's index, which the sphere's (and every relative index of the rows) is taken
// against: a record read back names it as the angle graphs' records do.
void mediumLine(TextFileWriter& out, const BatchRecord& r)
{
    // Without a medium text the empty line is left out too, so no stray gap remains.
    if (r.refractMedium.empty())
        return;
    out.text("Refractive index (medium)").text(kTab).text(r.refractMedium).endLine();
    out.endLine();
}

// The order of the tests matters: the Debye analysis and the graphs against wavelength return
// before the switch, whatever their family's case would write. A family without a case writes
// nothing here.
void sizeAndIndexBlock(TextFileWriter& out, const BatchRecord& r)
{
    // The Debye analysis: its dialog's relative index and wavelength, the sphere of its size
    // parameter.
    if (kinds::graphOf(r.graphType, r.graphSubtype) == kinds::Graph::DebyeAnalysis) {
        writeIndexLine(out, kRelativeIndexTitle, r.refractReal, r.refractImag);
        out.endLine();
        writeWavelengthLine(out, r.wavelength);
        out.endLine();
        sizeLine(out, r, false);
        out.endLine();
        return;
    }
    if (batchRecordHoldsSizeOnly(r.graphType, r.graphSubtype)) {
        sizeOnlyLine(out, r);
        out.endLine();
        mediumLine(out, r);
        return;
    }
    switch (r.graphType) {
    case GraphFamily::Angle:
        writeIndexLine(out, "Refractive index (sphere)", r.refractReal, r.refractImag);
        out.endLine();
        out.text("Refractive index (medium)").text(kTab).text(r.refractMedium).endLine();
        out.endLine();
        writeWavelengthLine(out, r.wavelength);
        out.endLine();
        sizeLine(out, r, r.diameter);
        out.endLine();
        return;
    case GraphFamily::Radius:
    case GraphFamily::EfficiencyRadius:
        writeIndexLine(out, "Refractive index", r.refractReal, r.refractImag);
        out.endLine();
        mediumLine(out, r);
        writeWavelengthLine(out, r.wavelength);
        out.endLine();
        return;
    case GraphFamily::RefractiveIndex:
        // The index is this graph's x column, so it gets no line of its own. The size goes out as
        // a radius even when it was given as a diameter.
        writeWavelengthLine(out, r.wavelength);
        out.endLine();
        sizeLine(out, r, false);
        out.endLine();
        return;
    default: return;
    }
}

void tabbed(TextFileWriter& out, std::initializer_list<const char*> items)
{
    // The tab goes before each item but the first. A trailing tab would read back as one more,
    // empty column name.
    bool first = true;
    for (const char* item : items) {
        if (!first)
            out.text(kTab);
        out.text(item);
        first = false;
    }
    out.endLine();
}

void angleColumns(TextFileWriter& out, const BatchRecord& r)
{
    // With several wavelengths each line is a bare pair of numbers, with no heading and no angle.
    // The reader knows such lines by their holding exactly two numbers, so a third column would
    // make the record unreadable.
    if (r.wavelengthCount != 1) {
        for (const BatchWaveLine& l : r.waveLines)
            out.number(l.perp).zone().number(l.para).endLine();
        return;
    }
    tabbed(out, {"Angle", "Perpendicular", "Parallel", "Unpolarised"});
    // The unpolarised column holds the mean of the two: its name says so. Divided by the wave
    // number the values are areas: the line says so too.
    if (r.intensity.perWaveNumber)
        tabbed(out, {"theta", "(S1(theta))^2/k^2 (m^2)", "(S2(theta))^2/k^2 (m^2)",
                     "((S1(theta))^2 + (S2(theta))^2)/2k^2 (m^2)"});
    else
        tabbed(out, {"theta", "(S1(theta))^2", "(S2(theta))^2", kBatchUnpolarisedLabel});
    for (const BatchAngleRow& row : r.angleRows) {
        out.number(row.angle).text(kTab).number(row.a).text(kTab).number(row.b).text(kTab).number(row.c);
        out.endLine();
    }
}

void variableColumns(TextFileWriter& out, const BatchRecord& r)
{
    out.text("Scattering angle = ").text(r.fixedAngle).endLine();
    // Graphs without names go straight from the angle line to their rows. The reader then sees a
    // line of numbers where the heading would be and uses names of its own.
    if (const auto names = batchColumnNames(r.graphType, r.graphSubtype, r.intensity)) {
        for (std::size_t i = 0; i < names->size(); ++i) {
            if (i > 0)
                out.text(kTab);
            out.text((*names)[i]);
        }
        out.endLine();
    }
    const bool index = batchRowsCarryIndex(r.graphType, r.graphSubtype);
    for (const BatchVariableRow& row : r.variableRows) {
        // Rounding applies to x alone: 0.123456 is written as 0.1235, while the values after it
        // are passed on unrounded.
        out.number(RoundDecimals(row.x, 4)).text(kTab);
        // A missing index is written as 0 and not left out, so that the row keeps its six numbers
        // under six headings. The reader would refuse a row of five.
        if (index)
            out.number(row.indexRe.value_or(0)).text(kTab).number(row.indexIm.value_or(0)).text(kTab);
        out.number(row.perp).text(kTab).number(row.para).text(kTab).number(row.unpol).endLine();
    }
}

void debyeEntries(TextFileWriter& out, const BatchRecord& r)
{
    out.text(kDebyeEntriesLine).text(r.fixedAngle).endLine();
    tabbed(out, {"Order", "S1 real", "S1 imag", "S2 real", "S2 imag", "|S1|^2", "|S2|^2"});
    for (const BatchRecord::DebyeEntry& e : r.debyeEntries) {
        // An entry without an order is the whole series. It has to be the first entry, since the
        // reader refuses a Debye order that comes before "Mie".
        if (e.order)
            out.number(*e.order);
        else
            out.text("Mie");
        // The last two columns are worked out here from the parts: S1 = 3 + 4i gives |S1|^2 = 9 +
        // 16 = 25.
        for (const double v : {e.s1Re, e.s1Im, e.s2Re, e.s2Im, e.s1Re * e.s1Re + e.s1Im * e.s1Im,
                               e.s2Re * e.s2Re + e.s2Im * e.s2Im})
            out.text(kTab).number(v);
        out.endLine();
    }
}

void amplitudeTable(TextFileWriter& out, const BatchRecord& r)
{
    out.endLine();
    out.line("Real and imaginary values of S1 (perpendicular polarisation) and S2 (parallel polarisation) ");
    out.endLine();
    tabbed(out, {"Angle", "S1 Real", "S1 Imaginary", "S1 Magnitude", "S1 Phase", "S2 Real", "S2 Imaginary",
                 "S2 Magnitude", "S2 Phase"});
    // Each call starts with a tab, so the angle must already stand on the line and no tab is left
    // at its end. For re = 3 and im = 4 the magnitude is sqrt(25) = 5.
    auto amplitude = [&](double re, double im) {
        out.text(kTab).number(re).text(kTab).number(im).text(kTab).number(std::sqrt(re * re + im * im));
        out.text(kTab).number(ComplexPhase(re, im));
    };
    for (const BatchAmplitudeRow& row : r.amplitudeRows) {
        out.number(row.angle);
        amplitude(row.s1Re, row.s1Im);
        amplitude(row.s2Re, row.s2Im);
        out.endLine();
    }
}

} // namespace

// Replaces the medium, radius and index that the record held before. The layers are moved in last
// because the radius and the coating's index are read from them first; moving them earlier would
// leave those texts unspecified. The diameter flag is not touched.
void setCoatedParticle(BatchRecord& r, BatchRecord::CoatedLayers layers, std::string mediumIndex)
{
    r.refractMedium = std::move(mediumIndex);
    r.radius = textValue(layers.overallRadius);
    r.refractReal = layers.coatingReal;
    r.refractImag = layers.coatingImag;
    r.coated = std::move(layers);
}

void writeBatchRecord(TextFileWriter& out, const BatchRecord& r)
{
    const bool analysis = kinds::graphOf(r.graphType, r.graphSubtype) == kinds::Graph::DebyeAnalysis;
    // The Debye analysis computes a sphere of its dialog's relative index: no material of the
    // window's sphere or medium took part.
    if (analysis)
        writeDateAndMethod(out, kProgramVersionLine, r.header.dateTime, r.header.methodCaption);
    else
        writeRunHeader(out, kProgramVersionLine, r.header);
    // The layers come before the size and index block, whose lines then describe the whole
    // particle by its outer radius and its coating's index. The radii are written as the texts
    // they were given as, not as converted numbers.
    if (r.coated) {
        const BatchRecord::CoatedLayers& c = *r.coated;
        out.text("Radius of core: ").text(kTab).text(c.coreRadius).text(kTab).text(" um").endLine();
        writeIndexLine(out, "Refractive index (core) ", c.coreReal, c.coreImag);
        out.text("Total radius: ").text(kTab).text(c.overallRadius).text(kTab).text(" um").endLine();
        writeIndexLine(out, "Refractive index (coating) ", c.coatingReal, c.coatingImag);
        out.endLine();
    }
    sizeAndIndexBlock(out, r);
    out.text("Graph type: ").text(kTab).text(r.graphName).endLine();
    out.endLine();
    if (kinds::isAngleGraph(r.graphType))
        angleColumns(out, r);
    // The Debye analysis is kept out here because debyeEntries writes its own angle line and rows;
    // otherwise the record would hold two angle lines.
    if ((kinds::isXScan(r.graphType) || kinds::isImpulseResponse(r.graphType)) && !analysis)
        variableColumns(out, r);
    if (kinds::isAngleGraph(r.graphType) && r.wavelengthCount == 1 && r.amplitudeTable)
        amplitudeTable(out, r);
    if (analysis)
        debyeEntries(out, r);
    // The reader compares this whole line with its own row of 42 asterisks to find the end of a
    // record, so its length may not change on one side alone.
    out.line("******************************************");
    out.endLine();
}

std::optional<std::vector<std::string>> batchColumnNames(GraphFamily type, int subtype, const IntensityQuantity& intensity)
{
    using Names = std::vector<std::string>;
    // The names stand in the order in which variableColumns writes perp, para and unpol. The
    // efficiency and cross section names below go over the same three slots.
    const Names intensities{polarisationHeading(intensity, 1), polarisationHeading(intensity, 2),
                            polarisationHeading(intensity, 0)};
    const Names powers{"Perpendicular", "Parallel", "Unpolarised"};
    const Names efficiencies{"Qext", "Qsca", "Qabs"};
    const Names crossSections{"Cext m^2", "Csca m^2", "Cabs m^2"};
    const Names indices{"Ref Index (real)", "Ref Index (imaginary)"};
    // The x column is named after what the graph's points are computed over; codes of no graph
    // have no header row.
    const auto graph = kinds::graphOf(type, static_cast<std::int16_t>(subtype));
    // Puts the name of the scanned variable before the given columns. A code of no graph, or a
    // graph that scans something else, loses the whole heading and not just its x name.
    auto row = [&](const Names& columns) -> std::optional<Names> {
        const char* x = nullptr;
        switch (graph ? kinds::scannedOf(*graph) : kinds::Scanned::None) {
        case kinds::Scanned::Radius: x = "Radius"; break;
        case kinds::Scanned::SizeParameter: x = "Size parameter x"; break;
        case kinds::Scanned::Diameter: x = "Diameter"; break;
        case kinds::Scanned::Wavelength: x = "Wavelength"; break;
        default: return std::nullopt;
        }
        Names r{x};
        r.insert(r.end(), columns.begin(), columns.end());
        return r;
    };
    // Gives five names, which row() makes six with the x name: Wavelength, the two index parts,
    // Qext, Qsca, Qabs. batchRowsCarryIndex must answer true for the same graphs, or headings and
    // numbers no longer line up.
    auto withIndices = [&](const Names& columns) {
        Names c = indices;
        c.insert(c.end(), columns.begin(), columns.end());
        return c;
    };
    switch (type) {
    case GraphFamily::Wavelength:
        return graph == kinds::Graph::IntensityWavelength ? row(withIndices(intensities)) : std::nullopt;
    case GraphFamily::Radius: return row(intensities);
    case GraphFamily::RefractiveIndex: return Names{"Refractive index", intensities[0], intensities[1], intensities[2]};
    case GraphFamily::EfficiencyRadius:
        // The efficiencies against radius and size parameter head their columns Q; the other
        // graphs of the family head theirs as cross sections.
        return row(kinds::isOneOf(graph, {kinds::Graph::QRadius, kinds::Graph::QSize}) ? efficiencies : crossSections);
    case GraphFamily::EfficiencyWavelength:
        if (graph == kinds::Graph::QWavelength)
            return row(withIndices(efficiencies));
        if (graph == kinds::Graph::CWavelength)
            return Names{"Wavelength", indices[0], indices[1], "Cext m^2", "Csca m^2", "Cabs m^2"};
        // The efficiencies' impulse response: its responses in time.
        if (graph == kinds::Graph::QImpulseResponse)
            return Names{"Time fs", "Qext response", "Qsca response", "Qabs response"};
        return std::nullopt;
    // A single value column gives a heading of two names, although the rows below it still hold
    // four numbers. The reader takes such a short heading as it is.
    case GraphFamily::Asymmetry: return row({"Asymmetry g"});
    case GraphFamily::Albedo: return row({"Albedo"});
    case GraphFamily::ScatteredPower: return row(powers);
    default: return std::nullopt;
    }
}

// Decides between rows of four and of six numbers. In the efficiency family against wavelength
// each subtype except the impulse response gets six, even a code of no graph, which has no
// heading.
bool batchRowsCarryIndex(GraphFamily type, int subtype)
{
    const auto graph = kinds::graphOf(type, static_cast<std::int16_t>(subtype));
    return graph == kinds::Graph::IntensityWavelength ||
           (type == GraphFamily::EfficiencyWavelength && graph != kinds::Graph::QImpulseResponse);
}

// Appends to variableRows without clearing it, so a second call on the same record would add its
// rows after the first ones.
void setEfficiencyResponseRows(BatchRecord& r, const BatchEfficiencyResponses& e)
{
    // The shortest of the three arrays limits the rows, so a count n larger than the arrays reads
    // nothing past their ends.
    const std::size_t held = std::min({e.extinction.size(), e.scattering.size(), e.absorption.size()});
    for (std::int32_t k = 0; k < e.n && static_cast<std::size_t>(k) < held; ++k) {
        const auto i = static_cast<std::size_t>(k);
        BatchVariableRow row;
        // The difference is taken in signed integers, which gives the samples before the middle
        // negative times. With halfLength 4 and 0.5 fs per sample, k = 0 lies at -2 fs, k = 4 at 0
        // and k = 7 at 1.5 fs.
        row.x = static_cast<double>(k - e.halfLength) * e.sampleIntervalFs;
        row.perp = e.extinction[i];
        row.para = e.scattering[i];
        row.unpol = e.absorption[i];
        r.variableRows.push_back(row);
    }
}

bool batchRecordHoldsSizeOnly(GraphFamily type, int subtype)
{
    return kinds::isAgainstWavelength(type, static_cast<std::int16_t>(subtype));
}

bool batchRecordHoldsAngleRows(GraphFamily family, std::optional<kinds::Graph> graph)
{
    return kinds::isAngleGraph(family) && kinds::curvesOf(graph) != kinds::Curves::Contour;
}

double batchXValue(const BatchXAxis& axis, std::int32_t n)
{
    // Rows count from 1: xmin 2 and step 0.5 put row 3 at 2 * 0.5 + 2 = 3.
    if (!axis.logarithmic)
        return (n - 1) * axis.step + axis.xmin;
    // A single row would make the exponent below divide by zero. Row 1 also returns xmin exactly,
    // with no rounding from pow.
    if (axis.last <= 1 || n == 1)
        return axis.xmin;
    // The steps share one ratio: from 1 to 1000 in 4 rows it is 1000^(1/3) = 10, so the rows are
    // 1, 10, 100, 1000. This needs an xmin other than 0 and both ends of the same sign.
    const double ratio = std::pow(axis.xmaxCalc / axis.xmin, 1.0 / (axis.last - 1));
    return std::pow(ratio, n - 1) * axis.xmin;
}

BatchAngleRow batchAngleRow(const BatchAngleValues& v, std::int64_t n, double angle)
{
    // Reads outside the array give 0, so the smoothing may ask for neighbours beyond either end,
    // and an empty series gives zeros.
    auto at = [](std::span<const double> values, std::int64_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0.0;
    };
    BatchAngleRow row;
    row.angle = angle;
    double* outs[] = {&row.a, &row.b, &row.c};
    const std::span<const double> ins[] = {v.perp, v.para, v.unpol};
    for (int k = 0; k < 3; ++k) {
        const std::span<const double> values = ins[k];
        double value = at(values, n);
        // Smoothing works on the raw values through their indices and so comes before the scaling.
        // Each series is smoothed by itself; the unpolarised one is not formed anew from the other
        // two. Without a disc, a value of 8 with spectrum 0.5 and waveNumberSq 4 gives 1.
        if (v.disc)
            value = colour::smoothOverSunDisc(*v.disc, n, value, [&](std::int64_t i) { return at(values, i); });
        *outs[k] = value * v.spectrum / v.waveNumberSq;
    }
    return row;
}

double batchWaveNumber(double mediumIndex, double wavelengthUm)
{
    // The factor 1e-6 turns micrometres into metres: index 1.33 at 0.5 um gives about 1.67e7 per
    // metre. This is k itself, while BatchAngleValues takes its square.
    return mediumIndex * 6.28318530717958 / (wavelengthUm * 1e-6);
}

} // namespace files
