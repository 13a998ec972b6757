#include "control/debye_analysis.h"

#include <cmath>

#include "control/commands.h"
#include "control/debye_entries.h"
#include "control/engine_front.h"
#include "control/form_access.h"
#include "graph/dot_plot_window.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "scattering/mie/ui/series_routines.h"
#include "mainwindow/run_numbers.h"
#include "platform/core/numbers.h"
#include "mainwindow/controls/txtRadius.h"

using kinds::Method;

namespace control {

namespace {

// The amplitudes of the window's arrays at the fixed angle into entry k of the analysis.
void keep(WindowState& s, std::int32_t k)
{
    const std::int32_t j = s.FixedAngleIndex;
    for (int part = 0; part <= 1; ++part) {
        if (!s.PartialS1.contains(part, k))
            return;
        s.PartialS1(part, k) = s.AmplitudeS1.contains(part, j) ? s.AmplitudeS1(part, j) : 0;
        s.PartialS2(part, k) = s.AmplitudeS2.contains(part, j) ? s.AmplitudeS2(part, j) : 0;
    }
}

// The engine's entries as the window's loop keeps them: entry k's S1 and S2, row 0 the real
// parts, row 1 the imaginary ones.
void takeEntries(WindowState& s, const engine::RunResult::DebyeAnalysis& a)
{
    for (std::size_t k = 0; k < a.s1.size() && k < a.s2.size(); ++k) {
        const auto e = static_cast<std::int32_t>(k);
        if (!s.PartialS1.contains(1, e) || !s.PartialS2.contains(1, e))
            return;
        s.PartialS1(0, e) = a.s1[k].real();
        s.PartialS1(1, e) = a.s1[k].imag();
        s.PartialS2(0, e) = a.s2[k].real();
        s.PartialS2(1, e) = a.s2[k].imag();
    }
}

// The Mie series and the orders on the engine, their entries taken into the window's arrays, the
// ray-order box and the method left as the window's loop leaves them: true. False where the
// engine does not compute the request (the window's loop then runs); a refused or stopped run
// stops the road.
bool entriesOnEngine(Form1& f)
{
    auto& s = st(f);
    // (A run whose graph codes were set without the graph's choice in the settings stays on the
    // window's loop.)
    const engine::RequestOf made = runRequestOf(f);
    if (!made.request || made.request->graph != kinds::Graph::DebyeAnalysis || !engine::covers(*made.request))
        return false;
    const engine::RunResult r = runOnEngine(f, *made.request);
    if (r.outcome == engine::Outcome::Refused) {
        tk::MsgBox(qs(r.reason), tk::OkOnly, qs(r.title));
        s.RunState = kRunStop;
        return true;
    }
    if (!r.complete() || !r.debyeAnalysis) {
        s.RunState = kRunStop;
        return true;
    }
    takeEntries(s, *r.debyeAnalysis);
    s.CalcMethod = Method::Debye;
    f.boundValues().change(&settings::WindowValues::rays, signedText(std::floor(s.InhomN2)));
    return true;
}

// The entries' range of moduli, the plot's limits of a new analysis, and the dots.
RoadEnd drawEntries(Form1& f);

} // namespace

std::optional<Refusal> debyeAnalysisRefusal(Form1& f)
{
    auto& d = f.dialog<dlogDebyeSeq>();
    for (tk::TextBox* box : {&d.txtN2, &d.txtRIimag})
        box->setBackColor(tk::kWhite);
    const settings::DebyeAnalysisValues& v = d.values();
    const auto problem = debyeAnalysisProblem(textValue(v.highestOrder), runRadius(f),
                                              {textValue(v.indexReal), textValue(v.indexImag)});
    if (!problem)
        return std::nullopt;
    tk::Control& box = problem->input == DebyeAnalysisInput::HighestOrder    ? static_cast<tk::Control&>(d.txtN2)
                       : problem->input == DebyeAnalysisInput::SizeParameter ? static_cast<tk::Control&>(txtRadius(f))
                                                                             : d.txtRIimag;
    box.setBackColor(tk::kRed);
    return Refusal{qs(problem->text), QStringLiteral("Input error")};
}

RoadEnd debyeAnalysisRoad(Form1& f)
{
    auto& s = st(f);
    auto& d = f.dialog<dlogDebyeSeq>();
    const settings::DebyeAnalysisValues& v = d.values();
    s.Wavelength = textValue(v.wavelength) / 1000;
    s.RelIndexRe = textValue(v.indexReal);
    s.RelIndexIm = textValue(v.indexImag);
    if (!AngleDelta(f)) {
        s.RunState = kRunStop;
        return RoadEnd::StopTest;
    }
    s.SizeParameter = runRadius(f);
    d.txtSizeX.setText(QString::fromStdString(f.run().radius));
    s.InhomN1 = textValue(v.lowestOrder);
    s.InhomN2 = textValue(v.highestOrder);
    const std::int32_t last = debyeLastEntry(s.InhomN2);
    s.PartialS1.redim(1, last);
    s.PartialS2.redim(1, last);

    if (entriesOnEngine(f)) {
        if (s.RunState == kRunStop)
            return RoadEnd::StopTest;
        return drawEntries(f);
    }
    auto series = [&](auto routine) {
        routine(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext,
                s.Qsca, s.Qback, s.Asymmetry, s.FixedAngleIndex, s.FixedAngleIndex);
    };
    s.CalcMethod = Method::Mie;
    series(BHMIE);
    keep(s, 0);
    s.CalcMethod = Method::Debye;
    // Each order through the ray-order setting, whose handler selects it for the series. A Stop
    // ends the loop: the rest would be cleared unseen.
    for (std::int32_t p = 0; p <= s.InhomN2 && s.RunState != kRunStop; ++p) {
        f.boundValues().change(&settings::WindowValues::rays, signedText(p));
        series(DebyeSeries);
        keep(s, p + 1);
    }
    if (s.RunState == kRunStop)
        return RoadEnd::StopTest;
    return drawEntries(f);
}

namespace {

RoadEnd drawEntries(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    const ModulusRange range = debyeModulusRange({s.PartialS1.row(0), s.PartialS1.row(1)}, {s.PartialS2.row(0), s.PartialS2.row(1)},
                                                 s.InhomN2);
    s.DataMax = range.dataMax;
    s.DataMin = range.dataMin;
    if (s.RunState == kRunNewPlot) {
        svc.GridYmax(f, s.DataMax, s.YMax);
        s.YMax = s.DataMax;
        svc.GridYmin(f, s.DataMin, s.YMin);
        s.YMin = debyeLowerLimit(s.YMin, s.YMax);
    }
    PlotDots(f, s.InhomN2, s.PartialS1, s.PartialS2, s.YMin, s.YMax);
    return RoadEnd::StopTest;
}

} // namespace

void replotDebyeAnalysis(Form1& f)
{
    auto& s = st(f);
    s.InhomN2 = textValue(f.dialog<dlogDebyeSeq>().values().highestOrder);
    services().GridYmin(f, s.DataMin, s.YMin);
    PlotDots(f, s.InhomN2, s.PartialS1, s.PartialS2, s.YMin, s.YMax);
}

void drawReadDebyeAnalysis(Form1& f, const engine::RunResult::DebyeAnalysis& a, double x, std::int32_t highest)
{
    auto& s = st(f);
    s.SizeParameter = x;
    s.InhomN2 = highest;
    const std::int32_t last = debyeLastEntry(s.InhomN2);
    s.PartialS1.redim(1, last);
    s.PartialS2.redim(1, last);
    takeEntries(s, a);
    const auto state = s.RunState;
    s.RunState = kRunNewPlot;
    drawEntries(f);
    s.RunState = state;
}

} // namespace control
