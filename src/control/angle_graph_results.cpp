// The curves of an angle graph from the amplitudes of one calculation, and their drawing in the
// variant of the graph type.
#include "platform/core/numbers.h"
#include "control/angle_graphs.h"
#include "control/angle_results.h"
#include "control/form_access.h"
#include "engine/beam_whole_sphere.h"
#include "engine/result.h"
#include "numeric/constants.h"
#include "graph/dlogIncident.h"
#include "settings/kinds_rows.h"

using kinds::Curves;
using kinds::GraphFamily;

namespace control {

namespace {

// The measurement geometry of the irradiance and cross-section variants, as the incident-intensity
// dialog holds it: the distance from the sphere (metres) and the incident irradiance (W/m2).
struct Incident {
    double distance = 1;
    double irradiance = 1;
};
Incident incidentSettings(Form1& f)
{
    const dlogIncident& d = f.dialog<dlogIncident>();
    return {textValue(d.values().distance), textValue(d.values().intensity)};
}

// The window of angle indices computed, as far as the arrays reach.
std::int32_t lastComputed(WindowState& s)
{
    return std::min({s.LastCalcIndex, s.AmplitudeS1.upper2(), s.AmplitudeS2.upper2(), s.IntensityPerp.upper(),
                     s.PlotPerp.upper()});
}

// Intensities and the second set of curves over the computed window; with `intensities`
// false only the second set, from the stored amplitudes.
void perAngleResults(Form1& f, bool intensities)
{
    auto& s = st(f);
    const bool amplitude = f.values().amplitude;
    const bool phases = f.values().ampPhase;
    const std::int32_t last = lastComputed(s);
    for (s.AngleIndex = s.FirstCalcIndex; s.AngleIndex <= last; ++s.AngleIndex) {
        const std::int32_t j = s.AngleIndex;
        const AngleValues v = angleValues({s.AmplitudeS1(0, j), s.AmplitudeS1(1, j)},
                                          {s.AmplitudeS2(0, j), s.AmplitudeS2(1, j)}, amplitude, phases);
        if (intensities) {
            s.IntensityPerp[j] = v.perp;
            s.IntensityPara[j] = v.para;
            s.IntensityUnpol[j] = v.unpol;
        }
        s.PlotPerp[j] = v.perp2;
        s.PlotPara[j] = v.para2;
        s.PlotUnpol[j] = v.unpol2;
    }
}

CurvePairs curvePairs(WindowState& s)
{
    auto in = [](const Array1<double>& a) { return std::span<const double>(a.data(), a.size()); };
    auto out = [](Array1<double>& a) { return std::span<double>(a.data(), a.size()); };
    return {CurvePair{in(s.IntensityPerp), out(s.PlotPerp)}, CurvePair{in(s.IntensityPara), out(s.PlotPara)},
            CurvePair{in(s.IntensityUnpol), out(s.PlotUnpol)}};
}

} // namespace

void drawTwoPanels(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    if (s.RunState != kRunOverplot)
        surface(f).cls();
    const float top = s.PlotTop;
    const float bottom = s.PlotBottom;
    const TwoPanels panels = twoPanels(top, bottom);
    s.PlotBottom = static_cast<float>(panels.upperBottom);
    svc.Display(f, s.IntensityPerp, s.IntensityPara, s.IntensityUnpol);
    s.SavedYMax = s.YMax;
    s.SavedDataMax = s.DataMax;
    s.PlotBottom = bottom;
    s.PlotTop = static_cast<float>(panels.lowerTop);
    s.KeepYLimits = 1;
    svc.Display(f, s.PlotPerp, s.PlotPara, s.PlotUnpol);
    s.KeepYLimits = 0;
    s.PlotTop = top;
    s.PlotBottom = bottom;
    s.YMax = s.SavedYMax;
    s.DataMax = s.SavedDataMax;
}

namespace {

// The angle of the grid's index 1 in radians: the least angle computed on a shaped beam's grid
// (as `prepareAngleGrid` lays it out), 0 degrees on a plane wave's.
double gridOrigin(Form1& f)
{
    return f.values().illumination == kinds::Illumination::PlaneWave ? 0.0 : st(f).CalcXMin * kPi / 180;
}

// The curves of the graph's variant from the intensities (the intensity graph has none to form);
// false for the graphs drawn by routines of their own (the scattering matrix).
bool variantCurves(Form1& f)
{
    auto& s = st(f);
    const std::int32_t last = lastGridIndex(s.AngleCount, std::min(s.IntensityPerp.upper(), s.PlotPerp.upper()));
    const CurvePairs pairs = curvePairs(s);
    switch (kinds::curvesOf(s.graphKind())) {
    case Curves::Irradiance: {
        const Incident in = incidentSettings(f);
        const PowerSums p =
            irradianceCurves(pairs, last, s.AngleCount, s.AngleStep, in.irradiance, in.distance, s.MediumWaveNumberSq,
                             gridOrigin(f));
        s.ScatteredPower = p.scattered;
        s.BackscatteredPower = p.backscattered;
        return true;
    }
    case Curves::PhaseFunction:
        s.PhaseFunctionNorm = s.PhaseFunctionNormKept ? phaseFunctionCurvesNormed(pairs, last, s.PhaseFunctionNorm)
                                                      : phaseFunctionCurves(pairs, last, s.AngleStep);
        return true;
    case Curves::CrossSection: {
        const Incident in = incidentSettings(f);
        s.MediumWaveNumber = mediumWaveNumber(s.RefractMedium, s.Wavelength);
        s.MediumWaveNumberSq = s.MediumWaveNumber * s.MediumWaveNumber;
        crossSectionCurves(pairs, last, s.AngleStep, gridOrigin(f), in.irradiance, in.distance, s.MediumWaveNumberSq);
        return true;
    }
    case Curves::Cumulative:
        cumulativeCurves(pairs, last, s.AngleStep, gridOrigin(f));
        return true;
    case Curves::Intensity:
        return true;
    default:
        return false;
    }
}

// The curves on show: the intensities (or the two panels, or their Fourier analysis), or the
// variant's curves.
void displayAngleGraph(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    if (kinds::curvesOf(s.graphKind()) != Curves::Intensity) {
        svc.Display(f, s.PlotPerp, s.PlotPara, s.PlotUnpol);
        return;
    }
    if ((!f.values().intPol && !f.values().ampPhase) || f.values().polarPlot) {
        if (f.values().fft)
            svc.FFTcalc(f);
        else
            svc.Display(f, s.IntensityPerp, s.IntensityPara, s.IntensityUnpol);
    } else {
        drawTwoPanels(f);
    }
}

void copyInto(const std::vector<double>& from, Array1<double>& to)
{
    const auto n = std::min<std::size_t>(from.size(), static_cast<std::size_t>(to.upper()) + 1);
    std::copy(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n), to.begin());
}

} // namespace

void drawAngleGraph(Form1& f)
{
    if (kinds::curvesOf(st(f).graphKind()) == Curves::Matrix) {
        services().Mueller(f);
        return;
    }
    if (variantCurves(f))
        displayAngleGraph(f);
}

void takeAngleResult(Form1& f, const engine::RunResult& r)
{
    auto& s = st(f);
    const engine::AngleGrid& g = r.angles;
    copyInto(g.perp, s.IntensityPerp);
    copyInto(g.para, s.IntensityPara);
    copyInto(g.unpol, s.IntensityUnpol);
    copyInto(g.curvePerp, s.PlotPerp);
    copyInto(g.curvePara, s.PlotPara);
    copyInto(g.curveUnpol, s.PlotUnpol);
    s.ScatteredPower = g.scatteredPower;
    s.BackscatteredPower = g.backscatteredPower;
    if (kinds::curvesOf(s.graphKind()) == Curves::PhaseFunction) {
        s.PhaseFunctionNorm = g.phaseFunctionNorm;
        // The norm formed apart from the points the arrays hold (under a beam, or over a part of
        // a plane wave's grid) is the one the redraws take.
        s.PhaseFunctionNormKept = engine::normsOverWholeSphere(r.request) || engine::planeWaveNormApart(r.request, g);
    }
    if (kinds::curvesOf(s.graphKind()) == Curves::CrossSection) {
        s.MediumWaveNumber = mediumWaveNumber(s.RefractMedium, s.Wavelength);
        s.MediumWaveNumberSq = s.MediumWaveNumber * s.MediumWaveNumber;
    }
}

void takeAngleAmplitudes(Form1& f, const engine::RunResult& r)
{
    auto& s = st(f);
    const engine::AngleGrid& g = r.angles;
    const auto held = static_cast<std::int32_t>(std::min(g.s1.size(), g.s2.size())) - 1;
    for (std::int32_t j = std::max(g.firstComputed, 0); j <= std::min(g.lastComputed, held); ++j) {
        if (!s.AmplitudeS1.contains(1, j) || !s.AmplitudeS2.contains(1, j))
            continue;
        const auto k = static_cast<std::size_t>(j);
        s.AmplitudeS1(0, j) = g.s1[k].real();
        s.AmplitudeS1(1, j) = g.s1[k].imag();
        s.AmplitudeS2(0, j) = g.s2[k].real();
        s.AmplitudeS2(1, j) = g.s2[k].imag();
    }
}

void showAngleResult(Form1& f, const engine::RunResult& r)
{
    takeAngleResult(f, r);
    // The matrix's panels are formed from the run's amplitudes, which the series' steps took in.
    if (kinds::curvesOf(st(f).graphKind()) == Curves::Matrix)
        services().Mueller(f);
    else
        displayAngleGraph(f);
}

void angleGraphResults(Form1& f)
{
    auto& s = st(f);
    perAngleResults(f, true);
    s.ScatteredPower = 0;
    s.BackscatteredPower = 0;
    if (kinds::isAngleGraph(s.GraphType))
        drawAngleGraph(f);
}

void replotAngleGraph(Form1& f)
{
    auto& s = st(f);
    if (!kinds::isAngleGraph(s.GraphType))
        return;
    if (kinds::curvesOf(s.graphKind()) == kinds::Curves::Intensity && (f.values().intPol || f.values().ampPhase))
        perAngleResults(f, false);
    if (kinds::curvesOf(s.graphKind()) == kinds::Curves::Matrix && !services().Mueller)
        return;
    drawAngleGraph(f);
}

} // namespace control
