#include "colour/ui/colour_window.h"

#include <algorithm>
#include <numbers>
#include <span>

#include "colour/false_colours.h"
#include "colour/ui/light_source_menu.h"
#include "colour/ui/wavelengths.h"
#include "control/commands.h"
#include "control/services.h"
#include "graph/display_options.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/gamma_menu.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/selection_services.h"
#include "settings/kind_traits.h"
#include "platform/core/numbers.h"

using kinds::GraphFamily;

namespace {

void checkOne(tk::MenuItem& item, std::initializer_list<tk::MenuItem*> others)
{
    item.setChecked(true);
    for (tk::MenuItem* m : others)
        m->setChecked(false);
}

void toggle(tk::MenuItem& item) { item.setChecked(!item.checked()); }

void armByInputs(Form1& f)
{
    if (f.InputsChanged == 0)
        ArmReplot(f);
}

// The redraw of "Sun" and "Point": the stored results with or without the disc.
void redrawForLightSource(Form1& f)
{
    if (f.InputsChanged != 0)
        return;
    if (kinds::isAngleGraph(f.GraphType))
        selection::services().cmdReplot_Click(f);
    else if (kinds::isColourImage(f.GraphType))
        control::services().PlotLee(f);
}

colour::Rgb rgbOf(float r, float g, float b) { return {r, g, b}; }

void store(const colour::Rgb& c, float& r, float& g, float& b)
{
    r = static_cast<float>(c.red);
    g = static_cast<float>(c.green);
    b = static_cast<float>(c.blue);
}

} // namespace

// ---- Sun disc and light source.

void SunCorrection(Form1& f)
{
    f.PlotStep = runStep(f);
    const colour::SunDiscWeights w = colour::sunDiscWeights(f.PlotStep, f.values().sunRectangular);
    f.SunDiscSteps = w.steps;
    f.SunDiscWeights.redim(w.steps + 1);
    for (std::int32_t k = 0; k <= w.steps + 1; ++k)
        f.SunDiscWeights[k] = w.weights[static_cast<std::size_t>(k)];
    f.SunDiscWeightSum = w.weightSum;
}

void optSun_Click(Form1& f)
{
    // A running calculation owns the input flags; the choice takes effect at its drawing.
    if (CalculationIsRunning(f))
        return;
    control::services().CheckInput(f, f.XMin, f.XMax, f.YMin, f.YMax, f.InputError);
    if (f.InputError == 1 || f.LoadingFile == 1)
        return;
    redrawForLightSource(f);
}

void optPoint_Click(Form1& f)
{
    if (CalculationIsRunning(f) || f.LoadingFile == 1)
        return;
    redrawForLightSource(f);
}

colour::SunDisc sunDiscOf(const Form1& f)
{
    colour::SunDisc d;
    d.steps = f.SunDiscSteps;
    d.weights = std::span<const double>(f.SunDiscWeights.data(), f.SunDiscWeights.size());
    d.weightSum = f.SunDiscWeightSum;
    d.anglePoints = static_cast<std::int64_t>(f.AnglePoints);
    d.mirrorAt180 = !kinds::anglesPastTheGrid(f.CalcMethod);
    return d;
}

// ---- Colour sums.

colour::WaveTable waveTable(const Array2<double>& a)
{
    return {a.data(), a.upper1() + 1, static_cast<std::int64_t>(a.upper2()) + 1};
}

colour::ColourSumRules colourSumRules(const Form1& f)
{
    colour::ColourSumRules r;
    if (f.WavelengthCount == 1)
        r.rows = colour::WaveRows::OneWavelength;
    else
        r.rows = f.WaveRowsPerWavelength == 1 ? colour::WaveRows::SingleWavelengths : colour::WaveRows::ColourSums;
    r.wavelengthCount = f.WavelengthCount;
    r.red = f.RedWeights;
    r.green = f.GreenWeights;
    r.blue = f.BlueWeights;
    r.sun = f.values().lightSource == settings::LightSource::Sun;
    r.disc = sunDiscOf(f);
    return r;
}

// The forward diffraction peak and the glory would set the scale alone over a whole angle range
// (a drop of 200 um puts some 10^6 times the light of its bow into the first tenth of a degree),
// and every other colour would come out black: they are left out of the maxima when other
// displayed angles remain, and show as overexposed. A graph of the forward half that resolves
// the corona's rings is about the corona: its rings set the scale, the aureole alone is left
// out. With the sun's disc the cuts widen by its radius, as each angle's colour takes in its
// neighbours' light.
colour::PeakCones colourScaleCones(const Form1& f)
{
    // Only an angle graph has its indices at (i - 1) step degrees.
    if (!kinds::isAngleGraph(f.GraphType))
        return {};
    const double radius = f.values().sizes == settings::Sizes::Disperse && f.DistRadiusMin > 0 ? std::min<double>(f.DistRadiusMin, f.Radius)
                                                                     : f.Radius;
    const double x = f.LambdaMax > 0 ? 2 * std::numbers::pi * radius * f.RefractMedium / f.LambdaMax : 0;
    return colour::peakCones(x);
}

std::int64_t colourScaleReach(const Form1& f)
{
    return f.values().lightSource == settings::LightSource::Sun ? std::max<std::int64_t>(f.SunDiscSteps, 0) : 0;
}

colour::ScaleAngles colourScaleAngles(const Form1& f)
{
    if (!kinds::isAngleGraph(f.GraphType))
        return {};
    return colour::scaleAngles(colourScaleCones(f), f.FirstPointIndex, f.LastPointIndex, runStep(f),
                               colourScaleReach(f));
}

namespace {

// The colour sums of the tables at angles first .. last raise the window's colour maxima.
void raiseColourMaximaOver(Form1& f, const colour::WaveTable& perp, const colour::WaveTable& para,
                           std::int64_t first, std::int64_t last)
{
    f.AnglePoints = 2.0 * f.AngleCount - 1;
    const colour::ColourSumRules rules = colourSumRules(f);
    colour::ColourMaxima m{f.ColourMaxPerp, f.ColourMaxPar, f.ColourMax, f.ColourMaxUnpol};
    for (std::int64_t j = first; j <= last; ++j)
        colour::raiseColourMaxima(m, colour::colourAt(perp, rules, j), colour::colourAt(para, rules, j));
    f.ColourMaxPerp = m.perp;
    f.ColourMaxPar = m.par;
    f.ColourMax = m.all;
    f.ColourMaxUnpol = m.unpol;
}

} // namespace

void PlotN(Form1& f)
{
    raiseColourMaximaOver(f, waveTable(f.WaveIntensityPerp), waveTable(f.WaveIntensityPara), f.AngleIndex,
                          f.AngleIndex);
}

void raiseColumnColourMaxima(Form1& f, std::int32_t first, std::int32_t last)
{
    raiseColourMaximaOver(f, waveTable(f.WaveIntensityPerp).within(first, last),
                          waveTable(f.WaveIntensityPara).within(first, last), first, last);
}

// ---- Finishing a colour.

colour::ColourFinish colourFinishOf(const Form1& f)
{
    colour::ColourFinish c;
    c.overflow = f.values().saturation == settings::Saturation::Freeze      ? colour::Overflow::Freeze
                 : f.values().saturation == settings::Saturation::PeakWhite ? colour::Overflow::PeakWhite
                                            : colour::Overflow::Photo;
    c.gamma = f.values().gamma == settings::Gamma::Off ? colour::Gamma::None
              : f.values().gamma == settings::Gamma::Individual  ? colour::Gamma::Individual
                                       : colour::Gamma::Group;
    return c;
}

void Saturation(Form1& f, float& red, float& green, float& blue)
{
    colour::Rgb c = rgbOf(red, green, blue);
    colour::saturate(colourFinishOf(f).overflow, c);
    store(c, red, green, blue);
}

void GammaCorrectRGB(Form1& f, float& red, float& green, float& blue)
{
    colour::Rgb c = rgbOf(red, green, blue);
    colour::gammaCorrect(f.values().gamma == settings::Gamma::Individual ? colour::Gamma::Individual : colour::Gamma::Group, c);
    store(c, red, green, blue);
}

colour::FalseColour ColourScale(Form1& f, double value)
{
    const auto scale = colour::falseColourScale(textValue(f.values().bright), f.GraphType, f.GraphSubtype);
    const colour::FalseColour c = colour::falseColour(scale, value, f.values().background == settings::Background::Grey);
    f.surface().setForeColor(colour::displayColour(c.rgb));
    return c;
}

// ---- Menus. None of them calculates: each changes its ticks and redraws or arms Replot.

void mnuPhoto_Click(Form1& f)
{
    checkOne(mnuPhoto(f), {&mnuFreeze(f), &mnuPeakWhite(f)});
    armByInputs(f);
}

void mnuFreeze_Click(Form1& f)
{
    checkOne(mnuFreeze(f), {&mnuPhoto(f), &mnuPeakWhite(f)});
    armByInputs(f);
}

void mnuPeakWhite_Click(Form1& f)
{
    checkOne(mnuPeakWhite(f), {&mnuPhoto(f), &mnuFreeze(f)});
    armByInputs(f);
}

// Opening the Gamma submenu offers Replot; gamma applies to the colours of several wavelengths
// only.
void mnuGamma_Click(Form1& f)
{
    if (f.values().wavelengths != "1")
        armByInputs(f);
}

void mnuGammaNone_Click(Form1& f)
{
    checkOne(mnuGammaNone(f), {&mnuGammaA(f), &mnuGammaB(f)});
    mnuGamma_Click(f);
}

void mnuGammaA_Click(Form1& f)
{
    checkOne(mnuGammaA(f), {&mnuGammaNone(f), &mnuGammaB(f)});
    mnuGamma_Click(f);
}

void mnuGammaB_Click(Form1& f)
{
    checkOne(mnuGammaB(f), {&mnuGammaNone(f), &mnuGammaA(f)});
    mnuGamma_Click(f);
}

void mnuNormalised_Click(Form1& f)
{
    toggle(mnuNormalised(f));
    if (f.InputsChanged == 0)
        selection::services().cmdReplot_Click(f);
}

void mnuSaturated_Click(Form1& f)
{
    toggle(mnuSaturated(f));
    if (f.values().saturatedColours)
        f.boundValues().change(&settings::WindowValues::bright, "1");
    ArmReplot(f);
}

void mnuSetNormal_Click(Form1& f)
{
    toggle(mnuSetNormal(f));
    if (f.values().setNormalisation) {
        f.FrozenColourMaxPerp = f.ColourMaxPerp;
        f.FrozenColourMaxPar = f.ColourMaxPar;
        f.FrozenColourMaxUnpol = f.ColourMaxUnpol;
    } else if (!CalculationIsRunning(f)) {
        enableReplot(f, true);
        showReplot(f, true);
    }
}

void connectColourHandlers(Form1& f)
{
    auto on = [&f](std::function<void()>& slot, void (*handler)(Form1&)) { slot = [&f, handler] { handler(f); }; };
    on(cboWave(f).onClick, cboWave_Click);
    on(cboWave(f).onChange, cboWave_Click);
    on(optSun(f).onClick, optSun_Click);
    on(optPoint(f).onClick, optPoint_Click);

    on(mnuSpectrumLee(f).onClick, mnuSpectrumLee_Click);
    on(mnuSpectrumWernand(f).onClick, mnuSpectrumWernand_Click);
    on(mnuSpectrumWernand2(f).onClick, mnuSpectrumWernand2_Click);
    on(mnuSpectrumFlat(f).onClick, mnuSpectrumFlat_Click);
    on(mnuBlackBody(f).onClick, mnuBlackBody_Click);
    on(mnuSpectrumFile(f).onClick, mnuSpectrumFile_Click);
    on(mnuSpectrumBand(f).onClick, mnuSpectrumBand_Click);

    on(mnuPhoto(f).onClick, mnuPhoto_Click);
    on(mnuFreeze(f).onClick, mnuFreeze_Click);
    on(mnuPeakWhite(f).onClick, mnuPeakWhite_Click);
    on(mnuGamma(f).onClick, mnuGamma_Click);
    on(mnuGammaNone(f).onClick, mnuGammaNone_Click);
    on(mnuGammaA(f).onClick, mnuGammaA_Click);
    on(mnuGammaB(f).onClick, mnuGammaB_Click);
    on(mnuNormalised(f).onClick, mnuNormalised_Click);
    on(mnuSaturated(f).onClick, mnuSaturated_Click);
    on(mnuSetNormal(f).onClick, mnuSetNormal_Click);
}
