#include "platform/core/numbers.h"
#include "control/contour_road.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "mainwindow/dlogTwoAngle.h"
#include "control/engine_front.h"
#include "control/form_access.h"
#include "control/maps_driver.h"
#include "control/two_angle_contour.h"
#include "graph/dlogIncident.h"
#include "numeric/constants.h"
#include "platform/messages.h"
#include "scattering/mie/ui/series_routines.h"

namespace control {

namespace {

std::array<tk::TextBox*, kContourBoxCount> boxesOf(dlogTwoAngle& d)
{
    return {&d.txtAngle1min, &d.txtAngle1max, &d.txtAngle2min, &d.txtAngle2max, &d.txtRImin,
            &d.txtRImax,     &d.txtRIstep,    &d.txtRmin,      &d.txtRmax,      &d.txtRstep};
}

ContourReading readDialog(Form1& f)
{
    ContourTexts texts;
    const auto boxes = boxesOf(f.dialog<dlogTwoAngle>());
    for (std::size_t k = 0; k < boxes.size(); ++k)
        texts[k] = boxes[k]->text().toStdString();
    return readContourSettings(texts);
}

struct ContourSums {
    const ContourSettings& c;
    double factor = 0;
};

// The Mie series of the current sphere in the wavelength box's plane wave (whatever the light
// chosen for other graphs, as the engine's spheres are) and its four band powers into element
// (i, j); false when the run was stopped.
bool sphere(Form1& f, const ContourSums& sums, std::int32_t i, std::int32_t j)
{
    auto& s = st(f);
    s.SizeParameter = s.Radius * kTwoPi / s.Wavelength * s.RefractMedium;
    BHMIEPlaneWave(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext,
          s.Qsca, s.Qback, s.Asymmetry, s.FirstCalcIndex, s.LastCalcIndex);
    if (s.RunState == kRunStop)
        return false;
    const ContourSettings& c = sums.c;
    const auto s1re = s.AmplitudeS1.row(0), s1im = s.AmplitudeS1.row(1);
    const auto s2re = s.AmplitudeS2.row(0), s2im = s.AmplitudeS2.row(1);
    const double step = s.AngleStep;
    s.WaveIntensityPerp(i, j) = bandPower(s1re, s1im, c.j1a, c.j1b, step, sums.factor);
    s.WaveIntensityPara(i, j) = bandPower(s2re, s2im, c.j1a, c.j1b, step, sums.factor);
    s.MapResultA(i, j) = bandPower(s1re, s1im, c.j2a, c.j2b, step, sums.factor);
    s.MapResultB(i, j) = bandPower(s2re, s2im, c.j2a, c.j2b, step, sums.factor);
    s.ColourMax = std::max({s.ColourMax, s.WaveIntensityPerp(i, j), s.WaveIntensityPara(i, j), s.MapResultA(i, j),
                            s.MapResultB(i, j)});
    s.MapValueMax = std::max(s.MapValueMax, s.ColourMax);
    return true;
}

void sizeSums(WindowState& s, std::int32_t rows, std::int32_t columns)
{
    for (auto* a : {&s.WaveIntensityPerp, &s.WaveIntensityPara, &s.MapResultA, &s.MapResultB})
        a->redim(rows, columns);
}

// The curves of one family: curve k joins the points n = 0 .. last of the elements at(k, n)
// (band-1 power of the perpendicular polarisation across, band 2 up).
template <typename At>
void drawFamily(Form1& f, tk::Colour colour, std::int32_t curves, std::int32_t last, At at)
{
    auto& s = st(f);
    auto& canvas = surface(f);
    const double width = s.MapPanelWidth - s.PlotLeft;
    canvas.setForeColor(colour);
    if (!(s.YMax > 0) || !std::isfinite(s.YMax))
        return;
    for (std::int32_t k = 0; k <= curves; ++k) {
        for (std::int32_t n = 0; n <= last; ++n) {
            const auto [i, j] = at(k, n);
            const ContourPoint p =
                contourPoint(s.WaveIntensityPerp(i, j), s.MapResultA(i, j), s.PlotLeft, s.PlotBottom, width, s.YMax);
            s.IntensityPerp[n] = p.x;
            s.IntensityPara[n] = p.y;
        }
        for (std::int32_t n = 0; n < last; ++n)
            canvas.line(s.IntensityPerp[n], s.IntensityPara[n], s.IntensityPerp[n + 1], s.IntensityPara[n + 1]);
    }
}

void stopped(Form1& f)
{
    surface(f).cls();
    surface(f).setForeColor(tk::kBlack);
}

// The square frame, from 0 to YMax on both axes and linear whatever the scale options, on a new
// plot; an overplot draws into the frame and scale underneath.
void contourFrame(Form1& f)
{
    auto& s = st(f);
    const double width = s.MapPanelWidth - s.PlotLeft;
    if (s.RunState == kRunNewPlot) {
        services().GridYmax(f, s.MapValueMax, s.YMax);
        services().Grid(f, s.PlotLeft, s.MapPanelWidth, s.PlotBottom - width, s.PlotBottom, 0, s.YMax, 0, s.YMax);
    }
}

// The request of the contour: the engine computes every contour the window runs, a New plot or an
// overplot (which draws into the frame and scale underneath; the contour reads no x axis, its bands
// are the dialog's). Nothing where the settings give no request (a coated sphere's layer without an
// index at the wavelength): the reason is said and the run ends.
std::optional<engine::RunRequest> contourRequest(Form1& f)
{
    engine::RequestOf r = runRequestOf(f);
    if (!r.request)
        tk::MsgBox(qs(r.reason), tk::OkOnly, qs(r.title));
    return std::move(r.request);
}

// A pass of the engine's powers into the window's four tables.
void takePass(WindowState& s, const engine::ContourPass& p)
{
    sizeSums(s, p.rows - 1, p.columns - 1);
    for (std::int32_t i = 0; i < p.rows; ++i)
        for (std::int32_t j = 0; j < p.columns; ++j) {
            const std::size_t at = p.at(i, j);
            s.WaveIntensityPerp(i, j) = p.band1Perp[at];
            s.WaveIntensityPara(i, j) = p.band1Para[at];
            s.MapResultA(i, j) = p.band2Perp[at];
            s.MapResultB(i, j) = p.band2Para[at];
        }
}

// The spheres of both passes on the engine, off the window thread, while the bar and the box show
// the part of them done and the time left; then each pass taken into the window's tables and its
// curves drawn as the window's own passes draw them. The last sphere is summed once more on the
// window thread, which leaves the window's series state as a run of that sphere leaves it.
void contourOnEngine(Form1& f, const ContourSettings& c, const ContourSums& sums, const engine::RunRequest& request)
{
    auto& s = st(f);
    const std::int32_t nI = c.nI, nR = c.nR;
    const std::int64_t parts = static_cast<std::int64_t>(nI + 1) * (10 * static_cast<std::int64_t>(nR) + 1) +
                               (10 * static_cast<std::int64_t>(nI) + 1) * static_cast<std::int64_t>(nR + 1);
    EstimatedPartsShown shown(f, parts);
    // The tables and steps of the first pass, where a Stop during the run leaves them.
    sizeSums(s, nI, 10 * nR);
    s.StepIndex = 0;
    s.StepIndex2 = 0;
    const engine::RunResult r = runOnEngine(
        f, request, [&shown](double done) { shown(done); }, ProgressShown::ByRoad);
    if (r.outcome == engine::Outcome::Refused) {
        tk::MsgBox(qs(r.reason), tk::OkOnly, qs(r.title));
        s.RunState = kRunStop;
        return stopped(f);
    }
    if (!r.complete()) {
        s.RunState = kRunStop;
        return stopped(f);
    }
    // Every sphere is done: what follows is drawing (the per-term progress of the last sphere's
    // series, summed again below, draws nothing past 100 %).
    shown.done(parts);
    const engine::ContourPowers& p = r.contour;
    takePass(s, p.constantIndex);
    s.ColourMax = s.MapValueMax = p.firstPassLargest;
    contourFrame(f);
    drawFamily(f, tk::kRed, nI, 10 * nR, [](std::int32_t k, std::int32_t n) { return std::pair{k, n}; });

    takePass(s, p.constantRadius);
    s.ColourMax = s.MapValueMax = p.largest;
    s.Radius = control::lastContourRadius(c);
    s.RelIndexRe = (10 * nI * c.indexStep / 10 + c.indexMin) / s.RefractMedium;
    s.RelIndexIm = 0;
    if (!sphere(f, sums, 10 * nI, nR))
        return stopped(f);
    s.StepIndex = 10 * nI + 1;
    s.StepIndex2 = nR + 1;
    shown.done(parts);
    drawFamily(f, tk::RGB(0, 0, 255), nR, 10 * nI, [](std::int32_t k, std::int32_t n) { return std::pair{n, k}; });
    surface(f).setForeColor(tk::kBlack);
}

} // namespace

std::optional<Refusal> contourGraphRefusal(Form1& f)
{
    const auto boxes = boxesOf(f.dialog<dlogTwoAngle>());
    for (tk::TextBox* box : boxes)
        box->setBackColor(tk::kWhite);
    const ContourReading r = readDialog(f);
    if (r.settings)
        return std::nullopt;
    boxes[static_cast<std::size_t>(r.problem.box)]->setBackColor(tk::kRed);
    return Refusal{qs(r.problem.message), QStringLiteral("Input error")};
}

void contourGraph(Form1& f)
{
    auto& s = st(f);
    s.AngleCount = kContourAngleCount;
    const ContourReading reading = readDialog(f);
    if (!reading.settings)
        return;  // judged before the run
    const ContourSettings& c = *reading.settings;
    s.ContourIndexMin = c.indexMin;
    s.ContourIndexMax = c.indexMax;
    s.ContourIndexStep = c.indexStep;
    s.MapParamMin = c.radiusMin;
    s.MapParamMax = c.radiusMax;
    s.MapParamSteps = c.radiusStep;
    s.FirstCalcIndex = c.j1a;
    s.LastCalcIndex = c.j2b;
    s.ColourMax = 0;
    s.MapValueMax = 0;
    const std::int32_t nI = c.nI, nR = c.nR;

    // A power in a band does not depend on where it is measured: the incident power density
    // alone scales the sums.
    const double incidentIntensity = textValue(f.dialog<dlogIncident>().values().intensity);
    s.MediumWaveNumber = kTwoPi * s.RefractMedium / (s.Wavelength * 1e-6);
    s.MediumWaveNumberSq = s.MediumWaveNumber * s.MediumWaveNumber;
    const ContourSums sums{c, bandPowerFactor(incidentIntensity, s.MediumWaveNumber)};

    // The coordinates of the longest curve.
    for (auto* a : {&s.IntensityPerp, &s.IntensityPara})
        if (a->upper() < 10 * std::max(nI, nR))
            a->redim(10 * std::max(nI, nR));

    const std::optional<engine::RunRequest> request = contourRequest(f);
    if (!request || s.RunState == kRunStop) {
        s.RunState = kRunStop;
        return stopped(f);
    }
    contourOnEngine(f, c, sums, *request);
}

} // namespace control
