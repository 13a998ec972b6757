// The window's layout as a function of the choices. It starts from the window as designed and
// runs the steps in one order: what the hidden keys and the size mode offer, the count of
// wavelengths the graph is laid out for, the graph family's own layout, the steps every graph
// runs, another count laid over it, the boxes of a fixed index, the method, the convergence maps,
// the menus and labels every layout ends with; then what the window's state decides: the display
// options, the commands and the run's display, the colour swatch and the captions naming the index sources. No step
// reads anything but the choices, the state and the layout built so far.
#include "settings/layout_of.h"

#include "settings/layout_facts.h"

#include "platform/core/numbers.h"
#include "settings/design_layout.h"
#include "settings/kinds_rows.h"
#include "settings/layout_steps_model.h"

namespace window_layout {

using enum ControlId;
using enum MenuId;

bool againstWavelength(const Choices& c)
{
    // The curves against wavelength, and the angle map stepping through wavelengths.
    return kinds::isAgainstWavelength(c.family(), kinds::variantOf(c.graph)) ||
           kinds::axesOf(c.graph).x == kinds::XTitle::Wavelength;
}

std::string sizeUnitCaption(SizeUnit u)
{
    switch (u) {
    case SizeUnit::Diameter: return "Diameter (" + kMicro + "m)";
    case SizeUnit::SizeParameter: return "Size parameter x";
    default: return "Radius (" + kMicro + "m)";
    }
}

bool distributionWithOwnSizes(const std::string& d)
{
    return d == "Special" || d == "Cumulus cloud" || d == "Multimodal" || d == "Haze";
}

namespace {

// What start-up changes of the design for the screen, and the menu items it takes away.
void startUp(WindowLayout& l, const Choices& c)
{
    l[mnuMapNormalise].visible = false;
    // Normalise is pressable wherever it is shown; its tick is the user's.
    l[mnuMapNormalise].decided |= kEnabled;
    if (c.screenWidthPx > 1024)
        l[mnuVLarge].offer(true);
    // Variable fits the very large graph to the window: offered with it.
    l[mnuSizeVariable].visible = c.veryLargeGraph;
    l[mnuSizeVariable].decided |= kVisible;
}

// The hidden key sequence opens the expert mode for good; the Special key pair switches the
// Special menu on and off, the items it showed staying.
void hiddenKeyMenus(WindowLayout& l, const Choices& c)
{
    l[mnuHidden].offer(c.expert);
    l.showMenus({mnuSWPhase, mnuSW_Exp}, c.expert);
    l[mnuCentralBeam].visible = c.expert || c.specialItemsShown;
    l[mnuMultBeams].visible = c.specialItemsShown;
    l[mnuSpecial].offer(c.special);
    l[mnuSizeSpecial].offer(c.special);
    l[mnuWindowSimulation].enabled = c.expert;
}

// One size, or a distribution with the boxes it reads.
void sizeModeControls(WindowLayout& l, const Choices& c)
{
    if (!c.disperse) {
        l.hide({Label11, Label13, cboSD, cboN});
        l.show({Label7, txtRadius});
        l[cboDistrib].visible = false;
        l[cboDistrib].enabled = false;
        return;
    }
    const std::string& d = c.distribution;
    l.show({Label11, Label13});
    l[cboDistrib].visible = true;
    l[cboDistrib].enabled = true;
    // A distribution read from a file brings its sizes and samples.
    if (d == "Special")
        l.hide({Label7, txtRadius, cboSD, Label11, cboN, Label13});
    if (d == "Multimodal" || d == "Gamma" || d == "Haze" || d == "Cumulus cloud") {
        l.hide({Label7, txtRadius, cboSD, Label11});
        l.show({cboN, Label13});
    }
    // The gamma distribution's shape parameter stands in the deviation box.
    if (d == "Gamma") {
        l.show({Label7, txtRadius, Label11, cboSD, cboN});
        l[Label11].caption = "Gamma";
    } else {
        l[Label11].caption = "Std Dev %";
    }
    if (d == "Log-normal" || d == "Normal")
        l.show({Label7, txtRadius, cboSD, Label11, cboN, Label13});
    if (kinds::meanSizeAlongX(c.family()))
        l.hide({Label7, txtRadius});
    // A Lee diagram takes no sample count.
    if (kinds::isLeeDiagram(c.family()))
        l.hide({Label13, cboN});
}

// Every choice of graph type starts the size unit and amplitude menus afresh; the rows of some
// graphs offer more.
void graphMenus(WindowLayout& l, const Choices& c)
{
    l[mnuRadiusDiameter].offer(true);
    l.showMenus({mnuDiameter, mnuRadius});
    l[mnuRadiusX].visible = false;
    l[mnuAmpPhase].takeAway();
    l[mnuIntPol].takeAway();
    if (kinds::curvesOf(c.graph) == kinds::Curves::Intensity)
        l.showMenus({mnuAmpPhase, mnuIntPol});
    if (kinds::offersPolarPlot(c.graph))
        l[mnuRadiusX].visible = c.oneWavelength();
    // Against the index the size parameter is a unit as well.
    if (kinds::scannedOf(c.graph) == kinds::Scanned::RefractiveIndex)
        l[mnuRadiusX].visible = true;
}

// The drop-size box and its caption below the colour images, the method list, the intensity
// scale and the logo.
void methodAndSizeControls(WindowLayout& l, const Choices& c)
{
    // The particle maps are computed by Mie theory only.
    l[cboType].enabled = !kinds::methodListFixed(c.graph);
    if (colourImage(c))
        return;
    l[Label7].move(120, 350);
    l[Label7].caption = sizeUnitCaption(c.sizeUnit);
    // A distribution that gives its own sizes has no use for the size box.
    // Nor has a graph against size that takes a distribution: its axis gives the mean size.
    const bool hideRadius = (c.disperse && distributionWithOwnSizes(c.distribution)) ||
                            ((c.sizesFromDistribution || c.disperse) && kinds::meanSizeAlongX(c.family()));
    l.show({Label7, txtRadius}, !hideRadius);
    l[txtRadius].move(120, 600, 855, l[txtRadius].place.height);
    l.hide({txtRmax, txtRstep, Label24, Label25, Label26, cboLee});
    // The impulse response is a map: its time axis stands in the intensity scale's place.
    l[Frame1].visible = !kinds::isImpulseResponse(c.family());
    if (c.disperse && c.distribution != "Special")
        l.show({Label13, cboN});
    // The efficiencies' impulse response is drawn on a window of its own: the main window's graph
    // place stays empty, without a logo. Hide logo takes it from every graph.
    l[lblLogo].visible = onAxes(c) && kinds::efficiencyOf(c.graph) != kinds::Efficiency::Impulse && !c.hideLogo;
}

void colourControls(WindowLayout& l, const Choices& c)
{
    if (onAxes(c)) {
        if (!kinds::secondParameterOnAxes(c.family()))
            l[Frame9].visible = false;
        l[Label18].caption = "Brightness";
        l[Label26].caption = "Lee diagram";
    } else {
        l[Label18].caption = "Colour scale";
        l[Label26].caption = "Intensity map";
    }
    const bool components = !(c.oneWavelength() || kinds::isLeeDiagram(c.family()) || textValue(c.waves) > 7);
    l[chkComponents].enabled = components;
    l[chkComponents].visible = components;
}

// The grid lines and batch runs belong to the graphs on axes.
void gridAndBatchMenus(WindowLayout& l, const Choices& c)
{
    const bool image = kinds::isColourImage(c.family());
    l.showMenus({mnuMajorGridX, mnuMinorGridX, mnuMajorGridY, mnuMinorGridY, mnuBatchFile}, !image);
}

} // namespace

bool sizeParameterAxis(Graph g) { return kinds::scannedOf(g) == kinds::Scanned::SizeParameter; }

namespace {

// Where the graph offers logarithmic steps, the step box holds a number of steps while they are
// ticked, and a step in the axis' unit otherwise.
void stepCaption(WindowLayout& l, const Choices& c)
{
    const MenuLayout& item = l[mnuXStepLog];
    if (!onAxes(c) || !item.visible || !item.enabled)
        return;
    if (c.logarithmicSteps)
        l[Label5].caption = "No. of steps";
    else
        l[Label5].caption = againstWavelength(c) ? "Step (nm)" : sizeParameterAxis(c.graph) ? "Step" : "Step (" + kMicro + "m)";
}

// Across a range of wavelengths a fixed index is read from its box at every one of them: the box
// is shown for as long as the source is fixed. (The methods that take their indices from their
// own dialogs hide the boxes again after this.)
void fixedIndexBoxes(WindowLayout& l, const Choices& c)
{
    if (!againstWavelength(c))
        return;
    if (c.sphereFixed)
        l.show({Frame4, Label8, Label9, Label10, txtRefractReal, txtRefractImag});
    if (c.mediumFixed)
        l.show({Frame4, Label14, txtRefractMedium});
}

void finalMenusAndLabels(WindowLayout& l, const Choices& c)
{
    // The intensity, the phase function and the power against angle: curves over angle that
    // offer the size parameter as the size unit for one wavelength, and the polar plot.
    const bool angleCurve = kinds::offersPolarPlot(c.graph);
    if (angleCurve)
        l[mnuRadiusX].visible = c.oneWavelength();
    // The Lee diagrams offer logarithmic steps in the expert mode.
    if (kinds::isLeeDiagram(c.family()))
        l[mnuXStepLog].enabled = c.expert;
    if (angleCurve) {
        l[mnuPolarPlot].visible = true;
        l[mnuPolarPlot].checked.reset();
    } else {
        l[mnuPolarPlot].takeAway();
    }
    for (MenuId m : {mnuAmpPhase, mnuIntPol}) {
        if (amplitudeMenusOffered(c)) {
            l[m].offer(true);
            l[m].checked.reset();
        } else {
            l[m].takeAway();
        }
    }
    // False colours belong to the maps and the impulse response.
    const bool falseColours = isMap(c) || kinds::isImpulseResponse(c.family());
    if (falseColours) {
        l[mnuFalseColours].visible = true;
        l[mnuFalseColours].checked.reset();
    } else {
        l[mnuFalseColours].takeAway();
    }
    if (kinds::hasCoreAndMantle(c.method))
        l.hide({txtRefractReal, txtRefractImag, txtRefractMedium, Label14, Label4, Label6, Label8, Label9, Label10,
                txtRadius, Label7});
    // The brightness is offered where a drawing reads it: where its box shows.
    l[cboBright].enabled = l[cboBright].visible;
    // The information labels stand closer on the colour images, whose panel is shorter.
    const bool image = !onAxes(c);
    l[lblCubic].place.top = image ? 720 : 960;
    l[lblAverage].place.top = image ? 960 : 720;
    l[lblWatts].place.top = image ? 960 : 1200;
    l[lblDistance].place.top = image ? 1200 : 1440;
    l[lblDebyeRays].place.top = image ? 1440 : 1680;
    l[lblDebyeRays].place.height = image ? 200 : 945;
    l[Frame6].place.height = image ? 1800 : 2775;
}

} // namespace

WindowLayout layoutOf(const Choices& c, const LayoutState& s)
{
    WindowLayout l = designLayout();
    startUp(l, c);
    hiddenKeyMenus(l, c);
    sizeModeControls(l, c);
    graphMenus(l, c);
    // The graph is laid out over the controls of the count it sets.
    wavelengthControls(l, c);
    angleGraphs(l, c);
    variableGraphs(l, c);
    efficiencyGraphs(l, c);
    powerAndImpulseGraphs(l, c);
    leeDiagrams(l, c);
    maps(l, c);
    colourImageControls(l, c);
    methodAndSizeControls(l, c);
    colourControls(l, c);
    gridAndBatchMenus(l, c);
    stepCaption(l, c);
    if (!graphLaysOutTheCount(c))
        wavelengthControls(l, c);
    fixedIndexBoxes(l, c);
    methodControls(l, c);
    convergenceMapControls(l, c);
    finalMenusAndLabels(l, c);
    displayOptions(l, c, s);
    commandControls(l, s);
    colourSwatch(l, s);
    sourceCaptions(l, c, s);
    // The intensity scale put away while a question is asked over the window.
    if (s.intensityScaleAway)
        l[Frame1].visible = false;
    return l;
}

WindowLayout commandLayoutOf(const Choices& c, const LayoutState& s)
{
    WindowLayout l = layoutOf(c, s);
    for (ControlLayout& control : l.controls)
        control.decided = 0;
    for (MenuLayout& menu : l.menus)
        menu.decided = 0;
    // Laid over its own result, the step changes nothing and marks what it decides.
    commandControls(l, s);
    return l;
}

LayoutFacts layoutFactsOf(const Choices& c)
{
    const WindowLayout l = layoutOf(c);
    const auto caption = [&l](ControlId id) {
        std::string t = l[id].caption;
        while (!t.empty() && (t.back() == ':' || t.back() == ' '))
            t.pop_back();
        while (!t.empty() && t.front() == ' ')
            t.erase(t.begin());
        return t;
    };
    return {l[ControlId::txtRadius].visible, l[MenuId::mnuRadiusDiameter].visible, l[MenuId::mnuRadiusX].visible,
            caption(ControlId::Label3), caption(ControlId::Label2), caption(ControlId::Label5)};
}

void followLayout(settings::WindowValues& v, const Choices& c)
{
    const WindowLayout l = layoutOf(c);
    const std::pair<MenuId, bool settings::WindowValues::*> offered[] = {
        {MenuId::mnuMultBeams, &settings::WindowValues::multipleBeamsOffered},
        {MenuId::mnuCentralBeam, &settings::WindowValues::centralBeamOffered},
        {MenuId::mnuTopHat, &settings::WindowValues::topHatOffered},
        {MenuId::mnuSurfaceWave, &settings::WindowValues::surfaceWaveOffered},
        {MenuId::mnuSWPhase, &settings::WindowValues::surfacePhaseOffered},
        {MenuId::mnuSW_Exp, &settings::WindowValues::surfaceExponentialOffered},
    };
    for (const auto& [id, member] : offered)
        if (l[id].decided & kVisible)
            v.*member = l[id].visible;
    if (const auto& steps = l[MenuId::mnuXStepLog]; (steps.decided & kChecked) && steps.checked)
        v.logSteps = *steps.checked;
}

} // namespace window_layout
