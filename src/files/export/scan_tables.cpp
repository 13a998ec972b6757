// Graphs against a scanned parameter (graph types 10 to 18): the fixed angle, the caption of
// the scanned parameter, the header line and one row per point; the wavelength graphs carry
// the relative refractive index of each row's wavelength. The Debye analysis (10/10) has its
// own table and ends the file.
#include <algorithm>
#include <cmath>
#include <vector>

#include "files/export/blocks.h"
#include "files/export/column_names.h"
#include "files/intensity_quantity.h"
#include "numeric/elementary.h"
#include "settings/kinds_rows.h"

using kinds::Efficiency;
using kinds::GraphFamily;

namespace textexport {

namespace {

constexpr std::string_view kRelativeIndexLine =
    "Ref Index: the sphere's refractive index relative to the medium's, n(sphere) / n(medium)";

// What a row of the scan holds.
struct RowLayout {
    bool header = false;            // a header line is written
    std::vector<std::string> names;  // the result fields of the header
    bool refractiveIndex = false;    // the relative index of the row's wavelength
    std::vector<const Column<double>*> values;  // the result items
    int decimals = 4;                // of the scanned value (graph 13: the point index)
};

RowLayout rowLayout(const TextExport& s)
{
    const GraphFamily type = s.graphType;
    const int sub = s.graphSubtype;
    const auto graph = kinds::graphOf(type, static_cast<std::int16_t>(sub));
    const Efficiency efficiency = graph ? kinds::efficiencyOf(*graph) : Efficiency::None;
    const bool qOrC = efficiency == Efficiency::Q || efficiency == Efficiency::C;
    const bool backOrRadar = efficiency == Efficiency::Qback || efficiency == Efficiency::Qradar;
    const std::string backOrRadarName = efficiency == Efficiency::Qback ? "Qback" : "Qradar";
    // The asymmetry, albedo and power graphs against wavelength carry the index of each row.
    const bool againstWavelength = graph && kinds::scannedOf(*graph) == kinds::Scanned::Wavelength;
    const bool mono = s.monodisperse;
    const std::vector<const Column<double>*> intensity{&s.intensityPerp, &s.intensityPara, &s.intensityUnpol};
    const std::vector<const Column<double>*> plot{&s.plotPerp, &s.plotPara, &s.plotUnpol};
    const std::vector<std::string> polarisations{"Perpendicular", "Parallel", "Unpolarised"};
    // The intensities against wavelength, size and index with their quantity and unit.
    const files::IntensityQuantity quantity =
        files::intensityQuantity(type, sub, s.calcMethod, s.inverseWavelength, s.amplitude);
    const std::vector<std::string> intensities{files::polarisationHeading(quantity, 1),
                                               files::polarisationHeading(quantity, 2),
                                               files::polarisationHeading(quantity, 0)};
    const std::vector<std::string> q{"Qext", "Qsca", "Qabs"};
    const std::vector<std::string> c{"Cext m^2", "Csca m^2", "Cabs m^2"};
    RowLayout r;
    switch (type) {
    case GraphFamily::Wavelength:
        if (graph == kinds::Graph::IntensityWavelength)
            r = {true, intensities, true, mono ? intensity : plot, 4};
        else if (graph == kinds::Graph::ScatteringMatrixWavelength)
            r = {true, {"S11", "S12", "S33", "S34"}, true,
                 {&s.muellerS11, &s.muellerS12, &s.muellerS33, &s.muellerS34}, 4};
        break;
    case GraphFamily::Radius:
    case GraphFamily::RefractiveIndex: r = {true, intensities, false, intensity, 8}; break;
    case GraphFamily::Convergence: r = {true, polarisations, false, intensity, 0}; break;
    case GraphFamily::EfficiencyRadius:
        if (qOrC)
            r = {true, efficiency == Efficiency::Q ? q : c, false, intensity, 8};
        else if (backOrRadar)
            r = {true, {backOrRadarName}, false, {&s.intensityPerp}, 8};
        break;
    case GraphFamily::EfficiencyWavelength:
        if (qOrC)
            r = {true, efficiency == Efficiency::Q ? q : c, true, mono ? intensity : plot, 4};
        else if (backOrRadar)
            r = {true, {backOrRadarName}, true, {mono ? &s.intensityPerp : &s.plotPerp}, 4};
        break;
    case GraphFamily::Asymmetry:
    case GraphFamily::Albedo:
        r = {graph.has_value(),
             {type == GraphFamily::Asymmetry ? "Asymmetry parameter g" : "Albedo"},
             againstWavelength,
             {&s.intensityPerp},
             4};
        break;
    case GraphFamily::ScatteredPower: r = {graph.has_value(), polarisations, againstWavelength, plot, 4}; break;
    default: break;
    }
    return r;
}

void angleLine(ExportContext& e)
{
    const TextExport& s = e.s;
    if (s.graphKind() == kinds::Graph::IntensityWavelength ||
        kinds::isOneOf(s.graphType, {GraphFamily::Radius, GraphFamily::RefractiveIndex, GraphFamily::Convergence})) {
        e.out.text("Scattering angle = ").text(s.angleText).endLine();
        e.out.endLine();
    }
}

void headerLine(TextFileWriter& out, const std::string& caption, const RowLayout& r)
{
    // The rows' indices are the sphere's relative to the medium's, as the series take them.
    if (r.refractiveIndex)
        out.line(kRelativeIndexLine);
    out.text(caption);
    if (r.refractiveIndex)
        out.text(TAB).text("Ref Index (real)").text(TAB).text("Ref Index (imaginary)");
    for (const std::string& name : r.names)
        out.text(TAB).text(name);
    out.endLine();
}

// The relative index of the row's wavelength (nm) as two fields; empty fields when there is
// none. The first message met is kept for the window to show once.
void indexFields(ExportContext& e, double wavelengthNm)
{
    const refractive::IndexOutcome in = refractive::evaluate_indices(e.s.indexSources, wavelengthNm / 1000);
    if (!in.messages.empty() && !e.outcome.indexProblem)
        e.outcome.indexProblem = in.messages.front();
    if (in.values)
        e.out.text(TAB).number(in.values->m.re).text(TAB).number(in.values->m.im);
    else
        e.out.text(TAB).text(TAB);
}

void scanRows(ExportContext& e, const RowLayout& r, std::int32_t first, std::int32_t last)
{
    const TextExport& s = e.s;
    std::int64_t end = last;
    for (const Column<double>* c : r.values)
        end = std::min(end, c->last());
    for (std::int64_t n = std::max(first, 0); n <= end; ++n) {
        const double x = scanX(s, first, last, static_cast<std::int32_t>(n));
        if (s.graphType == GraphFamily::Convergence)
            e.out.number(static_cast<std::int32_t>(n));
        else
            e.out.number(RoundDecimals(x, r.decimals));
        if (r.refractiveIndex)
            indexFields(e, x);
        for (const Column<double>* c : r.values)
            e.out.text(TAB).number((*c)[n]);
        e.out.endLine();
    }
}

void debyeAnalysisTable(ExportContext& e)
{
    const TextExport& s = e.s;
    TextFileWriter& out = e.out;
    out.endLine();
    tabbedLine(out, {"N", "S1 real", "S1 imag", "S1 Magnitude", "S1 Phase", "S2 real", "S2 imag", "S2 Magnitude",
                     "S2 Phase"});
    auto held = [&](std::int64_t j) { return s.partialS1.holds(1, j) && s.partialS2.holds(1, j); };
    if (held(0)) {
        out.text("Mie");
        amplitudeFields(out, s.partialS1, 0);
        amplitudeFields(out, s.partialS2, 0);
        out.endLine();
    }
    // Orders N1 .. N2; order p is held at index p + 1. Orders the analysis did not compute
    // (below 0, above its last) are not listed.
    double k = s.debyeN1;
    if (whole(k + 1) < 1)
        k += std::ceil(-0.5 - k);
    for (; k <= s.debyeN2; k += 1) {
        const std::int32_t j = whole(k + 1);
        if (j < 1)
            continue;
        if (!held(j))
            break;
        out.number(k);
        amplitudeFields(out, s.partialS1, j, 2);
        amplitudeFields(out, s.partialS2, j, 2);
        out.endLine();
    }
}

}  // namespace

double scanX(const TextExport& s, std::int32_t first, std::int32_t last, std::int32_t n)
{
    const double steps = static_cast<double>(last) - first;
    const double i = static_cast<double>(n) - first;
    if (!s.calcLogSteps)
        return i * s.calcStep + s.calcXMin;
    if (steps <= 0)
        return s.calcXMin;
    if (s.calcXMin > 0 && s.calcXMax > 0) {
        const double q = std::pow(s.calcXMax / s.calcXMin, 1 / steps);
        return std::pow(q, i) * s.calcXMin;
    }
    // No ratio leads from 0: equal steps.
    return s.calcXMin + (s.calcXMax - s.calcXMin) * i / steps;
}

After scanTables(ExportContext& e)
{
    const TextExport& s = e.s;
    if (!kinds::isXScan(s.graphType))
        return After::NextBlock;
    angleLine(e);
    if (std::string caption = scanCaption(s.graphType, s.graphSubtype); !caption.empty())
        e.scanCaption = caption;
    if (s.graphKind() == kinds::Graph::DebyeAnalysis) {
        debyeAnalysisTable(e);
        return After::EndOfFile;
    }
    const RowLayout r = rowLayout(s);
    if (r.header)
        headerLine(e.out, e.scanCaption, r);
    if (!r.values.empty() && e.outcome.firstPoint && e.outcome.lastPoint)
        scanRows(e, r, *e.outcome.firstPoint, *e.outcome.lastPoint);
    return After::NextBlock;
}

}  // namespace textexport
