// The choice of a graph type: the window is reset, the codes are taken from the list's text,
// the layout steps of the families run in their order, and the steps common to every type
// leave New plot as the next command. Nothing is calculated here; only a change between two
// angle graphs may redraw the stored results at once.
#include "mainwindow/selection.h"

#include "mainwindow/form1.h"
#include "mainwindow/graph_type_codes.h"
#include "mainwindow/layout_steps.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "mainwindow/start_layout.h"
#include "colour/ui/wavelengths.h"
#include "graph/display_options.h"
#include "graph/dlogIncident.h"
#include "control/dlogTwoAngle.h"
#include "platform/messages.h"
#include "refractive/ui/refractive_menus.h"
#include "scattering/beams/ui/beam_steps.h"

using kinds::GraphFamily;

using namespace selection;

namespace {

const char* const kWatts = "Watts/sq. m. v. scattering angle";
const char* const kCrossSection = "Differential cross-section v. angle";
const char* const kContour = "Contour 2-angle";
const char* const kCpdf = "CPDF";

void resetWindow(Form1& f)
{
    f.surface().setForeColor(tk::kButtonFace);
    f.surface().fillBox(9000, 450, 12000, 2000);
    f.cboGraph.setBackColor(tk::kYellow);
    f.mnuRadiusDiameter.setEnabled(true);
    f.mnuRadiusDiameter.setVisible(true);
    f.mnuDiameter.setVisible(true);
    f.mnuRadius.setVisible(true);
    f.mnuRadiusX.setVisible(false);
    hide({&f.Picture1, &f.Picture2, &f.Picture3, &f.Picture1a, &f.Picture2a, &f.Picture3a, &f.Picture1b,
          &f.Picture2b, &f.Picture3b});
    f.mnuConstantVolume.setChecked(false);
    f.mnuInvWavelength.setChecked(false);
    hideAndClear(f.mnuAmpPhase);
    hideAndClear(f.mnuIntPol);
    f.MediumWaveNumber = 1.0;
    f.MediumWaveNumberSq = 1.0;
    f.OptXLinear.setValue(true);
    // The note on the forward values belongs to the beam run on show, not to the next graph.
    beam_steps::ClearForwardNote(f);
}

// Watts per square metre and cross-sections need the wave number in the medium (and, with
// the radius, the size parameter). Without a wavelength nothing can be computed: the values
// of the last graph stay until New plot refuses the empty wavelength.
void physicalScaling(Form1& f, bool withRadius)
{
    const double radius = valueOf(f.txtRadius);
    const double wavelength = valueOf(f.txtLambda);
    const double medium = valueOf(f.txtRefractMedium);
    const auto s = selection::physicalScaling(withRadius ? std::optional<double>(radius) : std::nullopt,
                                              wavelength, medium);
    if (!s)
        return;
    if (withRadius)
        f.Radius = radius;
    f.Wavelength = wavelength;
    f.RefractMedium = medium;
    if (s->sizeParameter)
        f.SizeParameter = *s->sizeParameter;
    f.MediumWaveNumber = s->mediumWaveNumber;
    f.MediumWaveNumberSq = s->mediumWaveNumberSq;
}

// The dialog in the form of the watts graphs before it is shown: the power graphs' form (no
// distance) would otherwise stay from an earlier choice until the closing layout step.
void showIncidentDialog(Form1& f)
{
    wattsIncidentDialog(f);
    dlogIncident& d = f.dialog<dlogIncident>();
    tk::showModal(d);
    f.lblDistance.setCaption("Distance = " + d.txtDistance.text() + " m");
}

void showSizeParameterUnitForOneWavelength(Form1& f)
{
    if (f.cboWave.text() == "1")
        f.mnuRadiusX.setVisible(true);
}

// The codes of the chosen text, then what some rows do besides.
void applyCodeTable(Form1& f)
{
    const QString text = f.cboGraph.text();
    kinds::applyGraphText(text.toStdString(), f.GraphType, f.GraphSubtype);

    if (text == "Intensity v. scattering angle") {
        f.mnuInvWavelength.setChecked(f.WavelengthCount != 1);
        f.mnuAmpPhase.setVisible(true);
        f.mnuIntPol.setVisible(true);
        showSizeParameterUnitForOneWavelength(f);
    }
    if (text == "Phase function")
        showSizeParameterUnitForOneWavelength(f);
    if (text == kWatts) {
        showIncidentDialog(f);
        f.mnuInvWavelength.setChecked(true);
        showSizeParameterUnitForOneWavelength(f);
        physicalScaling(f, true);
    } else {
        f.lblWatts.setCaption("");
        f.lblDistance.setCaption("");
    }
    if (text == kCrossSection) {
        f.mnuInvWavelength.setChecked(true);
        physicalScaling(f, true);
    }
    if (text == kContour) {
        showIncidentDialog(f);
        f.cboWave.setText("1");
        f.mnuInvWavelength.setChecked(true);
        physicalScaling(f, false);
        tk::showModal(f.dialog<dlogTwoAngle>());
    }
    if (text == kCpdf) {
        const double radius = valueOf(f.txtRadius);
        const double wavelength = valueOf(f.txtLambda);
        if (const auto x = sizeParameter(radius, wavelength, f.RefractMedium)) {
            f.Radius = radius;
            f.Wavelength = wavelength;
            f.SizeParameter = *x;
        }
        f.MediumWaveNumber = 1.0;
        f.MediumWaveNumberSq = 1.0;
        // A linear scale already chosen still gets what choosing it gives (no minor grid).
        if (f.optLinear.value())
            optLinear_Click(f);
        else
            f.optLinear.setValue(true);
        f.cboYmax.setText("1");
    } else if (f.cboYmin.text() == "0" && !f.OptLog.value()) {
        f.OptLog.setValue(true);
    }
    if (text == "Intensity v. wavelength" || text == "Debye analysis") {
        f.mnuInvWavelength.setChecked(true);
        hideAndClear(f.mnuIntPol);
    }
    if (text == "Intensity v. refractive index")
        f.mnuRadiusX.setVisible(true);
    if (text == "Impulse response")
        f.cboGraph.setBackColor(tk::kWhite);
}

// A size unit the graph type's menu does not offer (the size parameter, which only some graphs
// offer) goes back to the radius, as a fresh choice of the graph type has it: the size box
// would otherwise be read as a size parameter with no item to change it.
void sizeUnitOffered(Form1& f)
{
    if (f.mnuRadiusDiameter.visible() && f.mnuRadiusX.checked() && !f.mnuRadiusX.visible())
        radiusUnit(f);
}

void methodAndSizeControls(Form1& f)
{
    Services& s = services();
    const auto type = f.GraphType;
    if (type == GraphFamily::MapIndexSize || type == GraphFamily::MapImaginarySize ||
        (type == GraphFamily::MapRealImaginary && f.GraphSubtype == 1))
        f.cboType.setListIndex(0);
    else
        f.cboType.setEnabled(true);
    if (kinds::isColourImage(type) || kinds::isVolume(type))
        return;

    f.Label7.setLeft(120);
    f.Label7.setTop(350);
    if (f.mnuRadius.checked())
        f.Label7.setCaption("Radius (" + kMicro + "m)");
    if (f.mnuDiameter.checked())
        f.Label7.setCaption("Diameter (" + kMicro + "m)");
    if (f.mnuRadiusX.checked())
        f.Label7.setCaption("Size parameter x");
    // A distribution that gives its own sizes has no use for the size box; a single size
    // (Monodisperse, which some layouts select) always has.
    const bool hideRadius = (f.optDisp.value() && isDistributionWithOwnSizes(f.cboDistrib.text())) ||
                            (f.ExpertKeyState == 2 && type == GraphFamily::Radius);
    show({&f.Label7, &f.txtRadius}, !hideRadius);
    f.txtRadius.setTop(600);
    f.txtRadius.setLeft(120);
    f.txtRadius.setWidth(855);
    hide({&f.txtRmax, &f.txtRstep, &f.Label24, &f.Label25, &f.Label26, &f.cboLee});
    // The impulse response is a map: its time axis stands in the intensity scale's place.
    f.Frame1.setVisible(type != GraphFamily::ImpulseResponse);
    if (f.InputsChanged == 1) {
        if (f.ScreenWidthPx > 1024)
            s.mnuVLarge_Click(f);
        else
            s.mnuLarge_Click(f);
    }
    if (f.optDisp.value() && f.cboDistrib.text() != "Special")
        show({&f.Label13, &f.cboN});
    if (kinds::isCurveFamily(type) && f.mnuHideLogo.visible()) {
        f.lblLogo.setVisible(true);
    } else {
        f.lblLogo.setVisible(false);
        s.mnuLogoPositionTL_Click(f);
    }
}

void colourControls(Form1& f)
{
    const auto type = f.GraphType;
    if (kinds::isCurveFamily(type)) {
        if (!(type == GraphFamily::ScatteredPower || type == GraphFamily::EfficiencyWavelength || f.GraphSubtype == 13))
            f.Frame9.setVisible(false);
        f.Label18.setCaption("Brightness");
        f.Label26.setCaption("Lee diagram");
        trueColours(f);
    } else {
        // The Lee diagrams are drawn in true colour, whatever a map before them used.
        if (type == GraphFamily::LeeDiagram)
            trueColours(f);
        f.Label18.setCaption("Colour scale");
        f.Label26.setCaption("Intensity map");
    }
    const QString waves = f.cboWave.text();
    if (waves == "1" || type == GraphFamily::LeeDiagram || valueOf(waves) > 7) {
        f.chkComponents.setEnabled(false);
        f.chkComponents.setValue(0);
        f.chkComponents.setVisible(false);
    } else {
        f.chkComponents.setVisible(true);
        f.chkComponents.setEnabled(true);
        f.chkComponents.setValue(1);
    }
}

// "Inverse Wavelength" as the code table's rows and the count in the list tick it: a count the
// layout wrote after the row (one wavelength unticks it) or did not write (the reset unticked
// it) leaves it as the graph type and the count have it when each is chosen in turn.
void inverseWavelength(Form1& f)
{
    if (graphTicksInverseWavelength(f) || f.cboWave.text() != "1")
        f.mnuInvWavelength.setChecked(true);
}

void buttonsAndMemory(Form1& f)
{
    const auto type = f.GraphType;
    f.mnuInterpolate.setChecked(false);
    f.cmdNewPlot.setDefault(true);
    f.cmdReplot.setEnabled(false);
    f.cmdReplot.setVisible(false);
    if (type != GraphFamily::EfficiencyRadius) {
        f.cmdOverPlot.setEnabled(false);
        f.cmdOverPlot.setVisible(false);
    }
    const bool grids = !kinds::isColourImage(type);
    for (tk::MenuItem* m : {&f.mnuMajorGridX, &f.mnuMinorGridX, &f.mnuMajorGridY, &f.mnuMinorGridY, &f.mnuBatchFile})
        m->setVisible(grids);
    for (tk::Control* c : std::initializer_list<tk::Control*>{&f.txtXmin, &f.txtXmax, &f.cboStep, &f.cboYmin})
        c->setBackColor(tk::kWhite);
    f.optMono.setBackColor(tk::kButtonFace);
    if (f.InputsChanged == 0) {
        f.PrevGraphType = f.GraphType;
        f.PrevGraphSubtype = f.GraphSubtype;
    }
}

} // namespace

bool graphTicksInverseWavelength(const Form1& f)
{
    const GraphFamily t = f.GraphType;
    const int sub = f.GraphSubtype;
    return (t == GraphFamily::Angle && (sub == 3 || sub == 4 || sub == 5)) ||
           (t == GraphFamily::Wavelength && (sub == 1 || sub == 10)) || t == GraphFamily::LeeDiagram;
}

void cboGraph_Click(Form1& f)
{
    if (f.OverplotFromFile != 0) {
        finalMenusAndLabels(f);
        return;
    }
    {
        // The graph type is laid out over the start-up layout with the wavelength controls of
        // the count in the list, as a graph type chosen first and the count after it has them.
        LayoutPass pass(f);
        // The menus the wavelength controls set are not part of the start-up layout: a count
        // laid out for the graph before (a Lee diagram's one wavelength) is laid out anew.
        const bool countOfThePreviousGraph = !startUpWavelengthsLaidOut(f);
        // A colour image on screen (a map, a Lee diagram, an impulse response) is no graph on
        // axes: under the new layout its panels, drawn logos and colour scale would stand beside
        // the graph's own logo and show through the information frame until New plot.
        const bool imageOnScreen = kinds::isPictureFamily(f.PrevGraphType) || kinds::isVolume(f.PrevGraphType);
        restoreStartLayout(f);
        const QStringList methodBoxes = {f.txtAngle.text(), f.txtXmin.text(), f.txtXmax.text(), f.cboStep.text()};
        const MenuSources sources = menuSources(f);
        resetWindow(f);
        applyCodeTable(f);
        if (imageOnScreen && kinds::isCurveFamily(f.GraphType))
            f.surface().cls();
        if (!wavelengthsLaidOut(f) || countOfThePreviousGraph)
            wavelengthControls(f);
        layoutAngleGraphs(f);
        layoutVariableGraphs(f);
        layoutEfficiencyGraphs(f);
        layoutPowerAndImpulseGraphs(f);
        layoutLeeDiagrams(f);
        layoutMaps(f);
        colourImageControls(f);
        sizeUnitOffered(f);
        methodAndSizeControls(f);
        colourControls(f);
        buttonsAndMemory(f);
        inverseWavelength(f);
        rememberGraphLayout(f);
        // Where the graph's layout wrote its own over what the method sets for it, the method's
        // come back, as choosing the method after the graph type gives them.
        methodDefaultsOfTheGraph(
            f, methodBoxes != QStringList{f.txtAngle.text(), f.txtXmin.text(), f.txtXmax.text(), f.cboStep.text()},
            menuSources(f) != sources);
    }
    layoutWindow(f);
}

void cboGraph_Change(Form1& f) { cboGraph_Click(f); }
