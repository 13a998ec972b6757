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
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/picture_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/special_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"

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
    cboGraph(f).setBackColor(tk::kYellow);
    mnuRadiusDiameter(f).setEnabled(true);
    mnuRadiusDiameter(f).setVisible(true);
    mnuDiameter(f).setVisible(true);
    mnuRadius(f).setVisible(true);
    mnuRadiusX(f).setVisible(false);
    hide({&Picture1(f), &Picture2(f), &Picture3(f), &Picture1a(f), &Picture2a(f), &Picture3a(f), &Picture1b(f),
          &Picture2b(f), &Picture3b(f)});
    mnuConstantVolume(f).setChecked(false);
    mnuInvWavelength(f).setChecked(false);
    hideAndClear(mnuAmpPhase(f));
    hideAndClear(mnuIntPol(f));
    f.MediumWaveNumber = 1.0;
    f.MediumWaveNumberSq = 1.0;
    OptXLinear(f).setValue(true);
    // The note on the forward values belongs to the beam run on show, not to the next graph.
    beam_steps::ClearForwardNote(f);
}

// Watts per square metre and cross-sections need the wave number in the medium (and, with
// the radius, the size parameter). Without a wavelength nothing can be computed: the values
// of the last graph stay until New plot refuses the empty wavelength.
void physicalScaling(Form1& f, bool withRadius)
{
    const double radius = valueOf(txtRadius(f));
    const double wavelength = valueOf(txtLambda(f));
    const double medium = valueOf(txtRefractMedium(f));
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
    lblDistance(f).setCaption("Distance = " + d.txtDistance.text() + " m");
}

void showSizeParameterUnitForOneWavelength(Form1& f)
{
    if (cboWave(f).text() == "1")
        mnuRadiusX(f).setVisible(true);
}

// The codes of the chosen text, then what some rows do besides.
void applyCodeTable(Form1& f)
{
    const QString text = cboGraph(f).text();
    kinds::applyGraphText(text.toStdString(), f.GraphType, f.GraphSubtype);

    if (text == "Intensity v. scattering angle") {
        mnuInvWavelength(f).setChecked(f.WavelengthCount != 1);
        mnuAmpPhase(f).setVisible(true);
        mnuIntPol(f).setVisible(true);
        showSizeParameterUnitForOneWavelength(f);
    }
    if (text == "Phase function")
        showSizeParameterUnitForOneWavelength(f);
    if (text == kWatts) {
        showIncidentDialog(f);
        mnuInvWavelength(f).setChecked(true);
        showSizeParameterUnitForOneWavelength(f);
        physicalScaling(f, true);
    } else {
        lblWatts(f).setCaption("");
        lblDistance(f).setCaption("");
    }
    if (text == kCrossSection) {
        mnuInvWavelength(f).setChecked(true);
        physicalScaling(f, true);
    }
    if (text == kContour) {
        showIncidentDialog(f);
        cboWave(f).setText("1");
        mnuInvWavelength(f).setChecked(true);
        physicalScaling(f, false);
        tk::showModal(f.dialog<dlogTwoAngle>());
    }
    if (text == kCpdf) {
        const double radius = valueOf(txtRadius(f));
        const double wavelength = valueOf(txtLambda(f));
        if (const auto x = sizeParameter(radius, wavelength, f.RefractMedium)) {
            f.Radius = radius;
            f.Wavelength = wavelength;
            f.SizeParameter = *x;
        }
        f.MediumWaveNumber = 1.0;
        f.MediumWaveNumberSq = 1.0;
        // A linear scale already chosen still gets what choosing it gives (no minor grid).
        if (optLinear(f).value())
            optLinear_Click(f);
        else
            optLinear(f).setValue(true);
        cboYmax(f).setText("1");
    } else if (cboYmin(f).text() == "0" && !OptLog(f).value()) {
        OptLog(f).setValue(true);
    }
    if (text == "Intensity v. wavelength" || text == "Debye analysis") {
        mnuInvWavelength(f).setChecked(true);
        hideAndClear(mnuIntPol(f));
    }
    if (text == "Intensity v. refractive index")
        mnuRadiusX(f).setVisible(true);
    if (text == "Impulse response")
        cboGraph(f).setBackColor(tk::kWhite);
}

// A size unit the graph type's menu does not offer (the size parameter, which only some graphs
// offer) goes back to the radius, as a fresh choice of the graph type has it: the size box
// would otherwise be read as a size parameter with no item to change it.
void sizeUnitOffered(Form1& f)
{
    if (mnuRadiusDiameter(f).visible() && mnuRadiusX(f).checked() && !mnuRadiusX(f).visible())
        radiusUnit(f);
}

void methodAndSizeControls(Form1& f)
{
    Services& s = services();
    const auto type = f.GraphType;
    if (type == GraphFamily::MapIndexSize || type == GraphFamily::MapImaginarySize ||
        (type == GraphFamily::MapRealImaginary && f.GraphSubtype == 1))
        cboType(f).setListIndex(0);
    else
        cboType(f).setEnabled(true);
    if (kinds::isColourImage(type) || kinds::isVolume(type))
        return;

    Label7(f).setLeft(120);
    Label7(f).setTop(350);
    if (mnuRadius(f).checked())
        Label7(f).setCaption("Radius (" + kMicro + "m)");
    if (mnuDiameter(f).checked())
        Label7(f).setCaption("Diameter (" + kMicro + "m)");
    if (mnuRadiusX(f).checked())
        Label7(f).setCaption("Size parameter x");
    // A distribution that gives its own sizes has no use for the size box; a single size
    // (Monodisperse, which some layouts select) always has.
    const bool hideRadius = (optDisp(f).value() && isDistributionWithOwnSizes(cboDistrib(f).text())) ||
                            (f.ExpertKeyState == 2 && type == GraphFamily::Radius);
    show({&Label7(f), &txtRadius(f)}, !hideRadius);
    txtRadius(f).setTop(600);
    txtRadius(f).setLeft(120);
    txtRadius(f).setWidth(855);
    hide({&txtRmax(f), &txtRstep(f), &Label24(f), &Label25(f), &Label26(f), &cboLee(f)});
    // The impulse response is a map: its time axis stands in the intensity scale's place.
    Frame1(f).setVisible(type != GraphFamily::ImpulseResponse);
    if (f.InputsChanged == 1) {
        if (f.ScreenWidthPx > 1024)
            s.mnuVLarge_Click(f);
        else
            s.mnuLarge_Click(f);
    }
    if (optDisp(f).value() && cboDistrib(f).text() != "Special")
        show({&Label13(f), &cboN(f)});
    if (kinds::isCurveFamily(type) && mnuHideLogo(f).visible()) {
        lblLogo(f).setVisible(true);
    } else {
        lblLogo(f).setVisible(false);
        s.mnuLogoPositionTL_Click(f);
    }
}

void colourControls(Form1& f)
{
    const auto type = f.GraphType;
    if (kinds::isCurveFamily(type)) {
        if (!(type == GraphFamily::ScatteredPower || type == GraphFamily::EfficiencyWavelength || f.GraphSubtype == 13))
            Frame9(f).setVisible(false);
        Label18(f).setCaption("Brightness");
        Label26(f).setCaption("Lee diagram");
        trueColours(f);
    } else {
        // The Lee diagrams are drawn in true colour, whatever a map before them used.
        if (type == GraphFamily::LeeDiagram)
            trueColours(f);
        Label18(f).setCaption("Colour scale");
        Label26(f).setCaption("Intensity map");
    }
    const QString waves = cboWave(f).text();
    if (waves == "1" || type == GraphFamily::LeeDiagram || valueOf(waves) > 7) {
        chkComponents(f).setEnabled(false);
        chkComponents(f).setValue(0);
        chkComponents(f).setVisible(false);
    } else {
        chkComponents(f).setVisible(true);
        chkComponents(f).setEnabled(true);
        chkComponents(f).setValue(1);
    }
}

// "Inverse Wavelength" as the code table's rows and the count in the list tick it: a count the
// layout wrote after the row (one wavelength unticks it) or did not write (the reset unticked
// it) leaves it as the graph type and the count have it when each is chosen in turn.
void inverseWavelength(Form1& f)
{
    if (graphTicksInverseWavelength(f) || cboWave(f).text() != "1")
        mnuInvWavelength(f).setChecked(true);
}

void buttonsAndMemory(Form1& f)
{
    const auto type = f.GraphType;
    mnuInterpolate(f).setChecked(false);
    cmdNewPlot(f).setDefault(true);
    cmdReplot(f).setEnabled(false);
    cmdReplot(f).setVisible(false);
    if (type != GraphFamily::EfficiencyRadius) {
        cmdOverPlot(f).setEnabled(false);
        cmdOverPlot(f).setVisible(false);
    }
    const bool grids = !kinds::isColourImage(type);
    for (tk::MenuItem* m : {&mnuMajorGridX(f), &mnuMinorGridX(f), &mnuMajorGridY(f), &mnuMinorGridY(f), &mnuBatchFile(f)})
        m->setVisible(grids);
    for (tk::Control* c : std::initializer_list<tk::Control*>{&txtXmin(f), &txtXmax(f), &cboStep(f), &cboYmin(f)})
        c->setBackColor(tk::kWhite);
    optMono(f).setBackColor(tk::kButtonFace);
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
        const QStringList methodBoxes = {txtAngle(f).text(), txtXmin(f).text(), txtXmax(f).text(), cboStep(f).text()};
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
            f, methodBoxes != QStringList{txtAngle(f).text(), txtXmin(f).text(), txtXmax(f).text(), cboStep(f).text()},
            menuSources(f) != sources);
    }
    layoutWindow(f);
}

void cboGraph_Change(Form1& f) { cboGraph_Click(f); }
