#include "batch/record_of.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "batch/script_state.h"
#include "control/angle_results.h"
#include "control/two_angle_contour.h"
#include "files/intensity_quantity.h"
#include "files/result_file.h"
#include "platform/core/numbers.h"
#include "refractive/index_sources.h"
#include "settings/kinds_rows.h"

namespace batch {

namespace {

using kinds::GraphFamily;

double at(const std::vector<double>& v, std::int64_t n)
{
    return n >= 0 && n < static_cast<std::int64_t>(v.size()) ? v[static_cast<std::size_t>(n)] : 0.0;
}

// The least angle of a shaped beam's grid (under the sun's disc, up to its radius before the least
// angle shown).
double beamGridMin(const engine::RunRequest& q)
{
    return control::beamGridSpan(q.angles.step, q.angles.min, q.angles.max, q.light.sunDisc).min;
}

// The angle graph at one wavelength: the intensities (or the variant's curves) over the range
// shown, then the amplitudes of the same points.
void angleGraph(const engine::RunResult& result, files::BatchRecord& r)
{
    const engine::AngleGrid& g = result.angles;
    const bool intensity = kinds::curvesOf(result.request.graph) == kinds::Curves::Intensity;
    const auto& perp = intensity ? g.perp : g.curvePerp;
    const auto& para = intensity ? g.para : g.curvePara;
    const auto& unpol = intensity ? g.unpol : g.curveUnpol;
    const std::int64_t held = static_cast<std::int64_t>(std::min({perp.size(), para.size(), unpol.size()})) - 1;
    const std::int64_t first = std::max<std::int64_t>(g.firstPoint, 0), last = std::min<std::int64_t>(g.lastPoint, held);
    files::BatchAngleValues v{perp, para, unpol};
    // A shaped beam's points begin at the least angle of its grid's span, a plane wave's at 0 degrees.
    const double origin = result.request.light.shaped() ? beamGridMin(result.request) : 0.0;
    for (std::int64_t n = first; n <= last; ++n)
        r.angleRows.push_back(files::batchAngleRow(v, n, origin + static_cast<double>(n - 1) * g.step));
    r.amplitudeTable = true;
    const std::int64_t amplitudes = static_cast<std::int64_t>(std::min(g.s1.size(), g.s2.size())) - 1;
    for (std::int64_t n = std::max<std::int64_t>(g.firstPoint, 0); n <= std::min<std::int64_t>(g.lastPoint, amplitudes); ++n) {
        const auto s1 = g.s1[static_cast<std::size_t>(n)], s2 = g.s2[static_cast<std::size_t>(n)];
        r.amplitudeRows.push_back({origin + static_cast<double>(n - 1) * g.step, s1.real(), s1.imag(), s2.real(), s2.imag()});
    }
}

// A graph against a variable: the rows at the x values the boxes give, the values of the scan's
// points (the intensities at the fixed angle, the efficiencies or cross-sections, g or the
// albedo, the powers), the relative index at each row's wavelength where the rows carry it.
void variableGraph(const ScriptState& state, const engine::RunResult& result, files::BatchRecord& r)
{
    const settings::WindowValues& v = state.settings().window;
    r.fixedAngle = v.angle;
    const double xmin = textValue(v.xmin), xmax = textValue(v.xmax), step = textValue(v.step);
    const std::int32_t last = files::xScanLastPoint(step, v.logSteps, xmin, xmax);
    const files::BatchXAxis axis{v.logSteps, xmin, step, xmax, last};
    const engine::ScanColumns& c = result.scan;
    // The power graph keeps its powers in the second set (the first holds the angular values of
    // its last point).
    const bool power = kinds::integratesOverAngles(r.graphType);
    const std::vector<double>& perp = power ? c.plotPerp : c.perp;
    const std::vector<double>& para = power ? c.plotPara : c.para;
    const std::vector<double>& unpol = power ? c.plotUnpol : c.unpol;
    const bool index = files::batchRowsCarryIndex(r.graphType, r.graphSubtype);
    std::optional<refractive::IndexSources> sources;
    if (index)
        sources = engine::indexSourcesOf(state.settings(), state.indexData(), 1);
    for (std::int64_t n = 1; n <= std::min<std::int64_t>(last, c.complete); ++n) {
        files::BatchVariableRow row;
        row.x = files::batchXValue(axis, static_cast<std::int32_t>(n));
        row.perp = at(perp, n);
        row.para = at(para, n);
        row.unpol = at(unpol, n);
        if (index) {
            const refractive::IndexOutcome m = refractive::evaluate_indices(*sources, row.x / 1000);
            if (m.values) {
                row.indexRe = m.values->m.re;
                row.indexIm = m.values->m.im;
            }
        }
        r.variableRows.push_back(row);
    }
}

// The Debye analysis: its dialog's sphere and light, the angle box's angle, and the entries of
// the Mie series and of the orders from the dialog's lowest to its highest (as the text export
// gives them).
void debyeAnalysis(const ScriptState& state, const engine::RunResult& result, files::BatchRecord& r)
{
    const settings::DebyeAnalysisValues& d = state.settings().debyeAnalysis;
    r.refractReal = d.indexReal;
    r.refractImag = d.indexImag;
    r.refractMedium.clear();
    r.wavelength = plainText(result.request.light.wavelengths.front());
    r.diameter = false;
    r.fixedAngle = state.settings().window.angle;
    if (!result.debyeAnalysis)
        return;
    const engine::RunResult::DebyeAnalysis& a = *result.debyeAnalysis;
    auto entry = [&](std::size_t k, std::optional<std::int32_t> order) {
        r.debyeEntries.push_back({order, a.s1[k].real(), a.s1[k].imag(), a.s2[k].real(), a.s2[k].imag()});
    };
    if (a.s1.empty())
        return;
    entry(0, std::nullopt);
    const auto lowest = static_cast<std::int64_t>(std::max(0.0, std::ceil(result.request.debyeAnalysis.lowest)));
    for (std::int64_t p = lowest; p + 1 < static_cast<std::int64_t>(std::min(a.s1.size(), a.s2.size())) &&
                                  static_cast<double>(p) <= result.request.debyeAnalysis.highest;
         ++p)
        entry(static_cast<std::size_t>(p + 1), static_cast<std::int32_t>(p));
}

} // namespace

bool recordHeldAgainstWindow(kinds::Method m)
{
    using M = kinds::Method;
    switch (m) {
    case M::Mie:
    case M::Debye:
    case M::Rayleigh:
    case M::Diffraction:
    case M::Airy:
    case M::Descartes:
    case M::Young:
    case M::YoungMod:
    case M::YoungAiry:
    case M::SurfaceWave:
    case M::CoatedSphere:
    case M::Inhomogeneous:
    case M::Heiligenschein:
    case M::VanDeHulst:
        return true;
    default:
        return false;
    }
}

bool recordedFromResult(const ScriptState& state, const engine::RunRequest& request)
{
    const settings::WindowValues& v = state.settings().window;
    const bool weighting = v.inverseWavelength && v.lightSource == settings::LightSource::Sun;
    // A scan over wavelength holds each point's wavelength in the request (the graphs of it
    // whose defaults are the window's own steps, the Debye analysis and the impulse response of
    // the efficiencies, never reach here: the script state leaves them to the window).
    const bool scanOfWavelengths = kinds::scannedOf(request.graph) == kinds::Scanned::Wavelength;
    // A map's or a Lee diagram's record holds no columns: the wavelengths of a map against
    // wavelength are its own, those of a Lee diagram its white light.
    const kinds::GraphFamily family = kinds::rowOf(request.graph).family;
    const bool map = kinds::isMap(family) || kinds::isLeeDiagram(family);
    // The impulse response's wavelengths are its pulse's band; its record is its heading.
    const bool pulse = kinds::isImpulseResponse(family);
    return recordHeldAgainstWindow(request.method) &&
           (request.light.wavelengths.size() == 1 || scanOfWavelengths || map || pulse) &&
           !(kinds::isAngleGraph(kinds::rowOf(request.graph).family) && weighting);
}

files::BatchRecord recordOf(const ScriptState& state, const engine::RunResult& result, const std::string& dateTime)
{
    const settings::WindowValues& v = state.settings().window;
    const WindowSide& side = state.side();
    const engine::RunRequest& q = result.request;
    files::BatchRecord r;
    r.header = {dateTime, side.caption, side.sphereMaterial, side.mediumName};
    r.graphName = v.graph;
    r.graphType = kinds::rowOf(q.graph).family;
    r.graphSubtype = kinds::variantOf(q.graph);
    r.intensity = files::intensityQuantity(r.graphType, r.graphSubtype, q.method, v.inverseWavelength, v.amplitude);
    r.refractReal = v.refractReal;
    r.refractImag = v.refractImag;
    r.refractMedium = v.refractMedium;
    r.wavelength = v.lambda;
    r.diameter = v.sizeUnit == settings::SizeUnit::Diameter;
    // The two-angle contour's spheres are its own: its run leaves the last one's radius.
    r.radius = kinds::curvesOf(q.graph) == kinds::Curves::Contour ? control::lastContourRadius(q.contour) : q.sphere.radius;
    r.sizeParameter = result.series.sizeParameter;
    r.wavelengthCount = static_cast<std::int16_t>(q.light.wavelengths.size());
    if (kinds::hasCoreAndMantle(q.method)) {
        // The layers by their boxes' texts, in the medium they were computed in.
        const layered::CoatedValues& c = state.side().coated;
        files::setCoatedParticle(r, {c.coreRadius, c.core.real, c.core.imag, c.overallRadius, c.coating.real, c.coating.imag},
                                 c.mediumIndex);
    }
    if (files::batchRecordHoldsAngleRows(r.graphType, q.graph))
        angleGraph(result, r);
    if (kinds::isXScan(r.graphType) && q.graph != kinds::Graph::DebyeAnalysis)
        variableGraph(state, result, r);
    // The efficiencies' impulse response: its responses in time.
    if (kinds::efficiencyOf(q.graph) == kinds::Efficiency::Impulse) {
        const engine::EfficiencyImpulse& e = result.efficiencyImpulse;
        r.variableRows.clear();
        files::setEfficiencyResponseRows(r, {e.extinction, e.scattering, e.absorption, e.n, e.halfLength,
                                             e.sampleIntervalFs});
    }
    // The impulse response's record is its heading and the angle box's angle, as the window's.
    if (kinds::isImpulseResponse(r.graphType))
        r.fixedAngle = v.angle;
    if (q.graph == kinds::Graph::DebyeAnalysis)
        debyeAnalysis(state, result, r);
    return r;
}

} // namespace batch
