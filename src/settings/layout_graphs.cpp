// The layouts of the graphs drawn on axes: against the scattering angle, against another variable
// with the angle fixed (wavelength, size, the sphere's index, the terms of the series), and the
// efficiencies, the asymmetry parameter and the albedo against size or wavelength. Captions of the
// horizontal axis, the boxes each family reads, the menus it offers.
#include "settings/layout_steps_model.h"
#include "settings/window_layout.h"
#include "settings/kinds_rows.h"

namespace window_layout {

using enum ControlId;
using enum MenuId;

namespace {

const std::string kStepMicro = "Step (" + kMicro + "m)";
const std::string kMaximumMicro = "Maximum (" + kMicro + "m)";
const std::string kMinimumMicro = "Minimum (" + kMicro + "m)";

void axisCaptions(WindowLayout& l, const std::string& frame, const char* step, const std::string& maximum,
                  const std::string& minimum)
{
    l[Frame2].caption = frame;
    l[Frame2].toolTip = "";
    if (step)
        l[Label5].caption = step;
    l[Label2].caption = maximum;
    l[Label3].caption = minimum;
}

// "Logarithmic steps" offered: the step box holds a number of steps while it is ticked.
void logarithmicStepsOffered(WindowLayout& l) { l[mnuXStepLog].offer(true); }
// Not offered here, and not ticked.
void logarithmicStepsTakenAway(WindowLayout& l)
{
    l[mnuXStepLog].offer(false);
    l[mnuXStepLog].checked = false;
}

// The wavelength and the indices vary along the axis.
constexpr std::initializer_list<ControlId> kLightBoxes = {txtLambda, txtRefractReal, txtRefractImag, txtRefractMedium,
                                                          Label14,   Label4,         Label6,         Label8,
                                                          Label9,    Label10};

void radiusBoxUnlessCoated(WindowLayout& l, const Choices& c)
{
    if (!kinds::hasCoreAndMantle(c.method))
        l.show({txtRadius, Label7});
}

void countShown(WindowLayout& l, bool enabled)
{
    l[cboWave].visible = true;
    l[cboWave].enabled = enabled;
}
void countHidden(WindowLayout& l)
{
    l[cboWave].visible = false;
    l[cboWave].enabled = false;
}

void fixedAngle(WindowLayout& l)
{
    l[Label19].caption = "Scattering angle";
    l.show({Label19, txtAngle});
}

// ---- Against scattering angle (1).

// The scattering matrix shows all polarisations at once.
void polarisationControls(WindowLayout& l, const Choices& c)
{
    if (kinds::curvesOf(c.graph) == kinds::Curves::Matrix) {
        l.hide({Label12, cboPol});
        l[mnuPolarPlot].takeAway();
    } else {
        l.show({Label12, cboPol});
        l[mnuPolarPlot].visible = true;
    }
}

// ---- Against wavelength (10).

void againstWavelengthLayout(WindowLayout& l, const Choices& c)
{
    axisCaptions(l, "Wavelength scale", "Step (nm)", "Maximum (nm)", "Minimum (nm)");
    logarithmicStepsOffered(l);
    fixedAngle(l);
    countHidden(l);
    l.hide(kLightBoxes);
    l[optMono].visible = true;
    l[optDisp].visible = kinds::averagedOverSizes(c.graph);
    radiusBoxUnlessCoated(l, c);
    l.show({Frame3, cboPol, Label12, Frame8});
    l.hide({Label27, Frame5, cboBright, Label18});
    if (kinds::curvesOf(c.graph) == kinds::Curves::Matrix) {
        l.hide({Label12, cboPol, Label21});
        l[mnuPolarPlot].takeAway();
    }
    if (c.graph == Graph::DebyeAnalysis)
        l[Frame6].visible = false;
}

// ---- Against size (11).

void againstSizeLayout(WindowLayout& l, const Choices& c)
{
    const kinds::Scanned scanned = kinds::scannedOf(c.graph);
    const bool sizeParameter = scanned == kinds::Scanned::SizeParameter;
    const bool radius = scanned == kinds::Scanned::Radius;
    l[Frame2].caption = radius ? "Radius of sphere" : sizeParameter ? "Size parameter x" : "Diameter of sphere";
    l[Frame2].toolTip = "";
    logarithmicStepsOffered(l);
    l[Label5].caption = c.logarithmicSteps ? "No. of steps" : sizeParameter ? "Step" : kStepMicro;
    l[Label2].caption = sizeParameter ? "Maximum" : kMaximumMicro;
    l[Label3].caption = sizeParameter ? "Minimum" : kMinimumMicro;
    l[mnuRadiusDiameter].visible = true;
    l[mnuRadius].visible = radius;
    l[mnuRadiusX].visible = sizeParameter;
    l[mnuDiameter].visible = scanned == kinds::Scanned::Diameter;
    fixedAngle(l);
    // Chosen right after the hidden key sequence, the sizes may come from a distribution.
    l.show({optMono, optDisp, Frame3}, c.sizesFromDistribution);
    l.hide({txtRadius, Label7});
    l.show(kLightBoxes);
    l[cboPol].visible = true;
    countShown(l, false);
    l[Label27].visible = true;
    l[Frame5].visible = false;
    l[Frame8].visible = true;
    l.hide({cboBright, Label18});
}

// ---- Against the refractive index (12).

void againstIndexLayout(WindowLayout& l, const Choices& c)
{
    axisCaptions(l, "Refractive index scale", "Step", "Maximum", "Minimum");
    logarithmicStepsTakenAway(l);
    fixedAngle(l);
    radiusBoxUnlessCoated(l, c);
    countShown(l, false);
    l.show({txtLambda, txtRefractImag, txtRefractMedium, Label14, Label4, Label6, Label8, Label10, Frame3, optMono,
            optDisp});
    l.hide({txtRefractReal, Label9});
    l[cboPol].visible = true;
    l[Label27].visible = true;
    l.hide({Frame5, Frame8, cboBright, Label18});
}

// ---- Convergence of the series (13).

void convergenceLayout(WindowLayout& l, const Choices& c)
{
    axisCaptions(l, "Iterations", "Step", "Maximum", "Minimum");
    // The iterations are counted one by one: logarithmic steps are not offered (the tick stays
    // for the graphs that take them).
    l[mnuXStepLog].enabled = false;
    fixedAngle(l);
    radiusBoxUnlessCoated(l, c);
    countShown(l, false);
    l.show({txtLambda, txtRefractReal, txtRefractImag, txtRefractMedium, Label14, Label4, Label6, Frame3, optMono});
    l.hide({Label8, Label9, Label10, optDisp});
    l[cboPol].visible = true;
    l[Label27].visible = true;
    l[Frame2].visible = true;
    l.hide({Frame5, Frame8, cboBright, Label18});
}

// ---- Efficiencies against size (14).

void efficienciesAgainstSizeLayout(WindowLayout& l, const Choices& c)
{
    const kinds::Scanned axis = kinds::scannedOf(c.graph);
    if (axis == kinds::Scanned::SizeParameter) {
        axisCaptions(l, "Size parameter x", nullptr, "Maximum", "Minimum");
        l[mnuRadius].visible = false;
        l[mnuRadiusDiameter].visible = false;
        l[mnuRadiusX].visible = true;
    } else {
        axisCaptions(l, axis == kinds::Scanned::Radius ? "Radius" : "Diameter", nullptr, kMaximumMicro, kMinimumMicro);
        l[mnuDiameter].visible = false;
    }
    logarithmicStepsOffered(l);
    l[txtLambda].visible = true;
    l[Label5].caption = "No. of steps";
    l.hide({Label19, txtAngle});
    l[optMono].visible = false;
    l.hide({optDisp, txtRadius, Label7});
    l.show({txtRefractReal, txtRefractImag, txtRefractMedium, Label14, Label4, Label6, Label8, Label9, Label10});
    l.hide({Frame3, Label12, cboPol});
    countShown(l, false);
    l[Label27].visible = true;
    l[Frame5].visible = false;
    l[Frame8].visible = true;
    l.hide({cboBright, Label18});
}

// ---- Efficiencies against wavelength and their impulse response (15).

void efficienciesAgainstWavelengthLayout(WindowLayout& l, const Choices& c)
{
    l[Frame2].caption = "Wavelength scale";
    l[Frame2].toolTip = "";
    logarithmicStepsOffered(l);
    l[Label5].caption = "No. of steps";
    l[Label2].caption = "Maximum (nm)";
    l[Label3].caption = "Minimum (nm)";
    l.hide({Label19, txtAngle});
    countHidden(l);
    l.hide(kLightBoxes);
    l.show({optMono, optDisp});
    radiusBoxUnlessCoated(l, c);
    l[Frame3].caption = "Drop size";
    l[Frame3].visible = true;
    l.hide({Label12, cboPol});
    l.hide({Label27, Frame5, Frame4});
    l[Frame8].visible = true;
    l.hide({cboBright, Label18});
    if (kinds::efficiencyOf(c.graph) != kinds::Efficiency::Impulse)
        return;
    // The impulse response of the efficiencies: against time, linear and with negative values.
    l[Frame2].visible = false;
    l[Frame3].visible = true;
    l[Frame9].visible = true;
    // The time axis takes the place of the hidden horizontal-scale frame: further right it would
    // stand over the intensity scale's boxes.
    l[Frame9].move(l[Frame2].place.left, l[Frame9].place.top, 1815, l[Frame9].place.height);
    l[Frame9].caption = "Time axis";
    l[txtF9_min].place.width = 700;
    l[txtF9_max].place.width = 700;
    l.hide({txtF9_fixed, txtF9_step, Label35, Label30});
    l[Label32].caption = "Time (femtoseconds)";
    l[Frame8].visible = false;
}

// ---- Asymmetry parameter and albedo (16, 17).

void asymmetryAndAlbedoLayout(WindowLayout& l, const Choices& c)
{
    const kinds::Scanned scanned = kinds::scannedOf(c.graph);
    l[Label19].visible = false;
    countHidden(l);
    l.hide({Label27, txtAngle});
    l[Frame2].toolTip = "";
    l[Frame8].visible = true;
    // The light source's sun disc smooths angle graphs only; its frame would lie over the
    // horizontal scale.
    l.hide({Frame3, Frame5, cboBright, Label18, Label12, cboPol});
    l[optMono].visible = true;
    l[optDisp].visible = false;
    logarithmicStepsOffered(l);
    l[Label5].caption = "No. of steps";
    switch (scanned) {
    case kinds::Scanned::SizeParameter:
        l[Frame2].caption = "Size parameter x";
        l[Label2].caption = "Maximum";
        l[Label3].caption = "Minimum";
        break;
    case kinds::Scanned::Wavelength:
        l[Frame2].caption = "Wavelength scale";
        l[Label2].caption = "Maximum (nm)";
        l[Label3].caption = "Minimum (nm)";
        break;
    default:
        l[Frame2].caption = "Radius";
        l[Label2].caption = kMaximumMicro;
        l[Label3].caption = kMinimumMicro;
        break;
    }
    l[mnuRadiusDiameter].visible = false;
    if (scanned != kinds::Scanned::Wavelength) {
        l[txtLambda].visible = true;
        l.show(kLightBoxes);
        return;
    }
    l.hide({Label19, txtAngle});
    l.hide(kLightBoxes);
    radiusBoxUnlessCoated(l, c);
    l[Frame3].visible = true;
    l.hide({Label27, Frame5, Frame4});
    l[Frame8].visible = true;
}

} // namespace

void angleScaleCaptions(WindowLayout& l)
{
    l[Frame2].caption = "Angle scale";
    l[Frame2].toolTip = "Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree;
    l[Label5].caption = "Angular resolution";
    l[Label2].caption = "Maximum angle";
    l[Label3].caption = "Minimum angle";
}

void angleGraphs(WindowLayout& l, const Choices& c)
{
    if (!kinds::isAngleGraph(c.family()))
        return;
    angleScaleCaptions(l);
    // Logarithmic steps are not taken by the angle graphs (offered again, disabled, with every
    // graph's step-size menu).
    logarithmicStepsTakenAway(l);
    l[optSun].enabled = true;
    l.hide({Label19, txtAngle});
    countShown(l, true);
    l.show({txtLambda, txtRefractReal, txtRefractImag, txtRefractMedium, Label14, Label4, Label6, Label8, Label9,
            Label10, Frame3, optMono, optDisp});
    if (!c.disperse)
        l.show({txtRadius, Label7});
    else if (distributionWithOwnSizes(c.distribution) && c.distribution != "Special")
        l.hide({txtRadius, Label7});
    l.show({Label27, Frame5});
    l.hide({Frame8, cboBright, Label18});
    polarisationControls(l, c);
}

void variableGraphs(WindowLayout& l, const Choices& c)
{
    switch (c.family()) {
    case GraphFamily::Wavelength: return againstWavelengthLayout(l, c);
    case GraphFamily::Radius: return againstSizeLayout(l, c);
    case GraphFamily::RefractiveIndex: return againstIndexLayout(l, c);
    case GraphFamily::Convergence: return convergenceLayout(l, c);
    default: return;
    }
}

void efficiencyGraphs(WindowLayout& l, const Choices& c)
{
    if (is(c, GraphFamily::EfficiencyRadius))
        efficienciesAgainstSizeLayout(l, c);
    if (is(c, GraphFamily::EfficiencyWavelength))
        efficienciesAgainstWavelengthLayout(l, c);
    // Every type but the efficiencies against wavelength shows the light frame.
    if (!is(c, GraphFamily::EfficiencyWavelength))
        l[Frame4].visible = true;
    if (is(c, GraphFamily::Asymmetry) || is(c, GraphFamily::Albedo))
        asymmetryAndAlbedoLayout(l, c);
}

} // namespace window_layout
