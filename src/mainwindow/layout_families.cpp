// The layout steps of the graph families other than the angle graphs and the graphs against a
// variable (layout_xscans.cpp), and the steps that every choice of graph type runs among them.
// A family's own layout comes with its calculation; until then choosing it sets the codes and
// the common window state only, and New plot refuses the type.
#include "mainwindow/selection.h"

#include <string>

#include "graph/dlogIncident.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout_maps.h"
#include "mainwindow/layout_steps.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "platform/messages.h"
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"

using kinds::GraphFamily;
using kinds::Method;

using namespace selection;

namespace {

const std::string kImpulseColourScale = "3";

// The impulse response: a map of intensity over angle and time, the time range in the second-
// parameter frame and the pulse from the impulse dialog.
void impulseLayout(Form1& f)
{
    angleScaleCaptions(f);
    OptLog(f).setValue(true);
    mnuXStepLog(f).setChecked(false);
    mnuXStepLog(f).setEnabled(false);
    mnuXStepLog(f).setVisible(false);
    optPoint(f).setValue(true);
    optSun(f).setEnabled(false);
    cboYmin(f).setText("Automatic");
    // The angle box holds the aperture's number of points (the method's controls show it).
    Label19(f).setVisible(false);
    txtAngle(f).setVisible(false);
    if (f.CalcMethod != Method::Aperture)
        txtAngle(f).setText("0");
    cboWave(f).setText("1");
    cboWave(f).setVisible(true);
    cboWave(f).setEnabled(true);
    txtLambda(f).setVisible(true);
    services().txtLambda_change(f);
    Frame3(f).setVisible(true);
    Frame9(f).setVisible(true);
    // The response is drawn as a false-colour map, whose colours follow the colour-scale list as
    // the other maps' do, not the intensity scale: the time axis takes the intensity scale's place
    // between the angle scale and the drop size (further left or right it would stand over them,
    // and at 1024 pixels there is no free room beside the light and information frames).
    Frame1(f).setVisible(false);
    secondParameterFrame(f, 1950, 1755, "Time axis", 700, false, "Time (femtoseconds)");
    Label32(f).setLeft(60);
    Label32(f).setWidth(1635);
    txtF9_max(f).setLeft(900);
    show({&optMono(f), &optDisp(f)});
    mnuKeepParameters(f).setChecked(true);
    if (optMono(f).value())
        show({&txtRadius(f), &Label7(f)});
    else if (cboDistrib(f).text() == "Cumulus cloud" || cboDistrib(f).text() == "Multimodal" ||
             cboDistrib(f).text() == "Haze")
        hide({&txtRadius(f), &Label7(f)});
    show({&Label27(f), &Frame5(f), &Label26(f), &cboLee(f), &cboBright(f), &Label18(f)});
    // The response spans many decades below its forward peak: the colour scale starts wide
    // enough (7 decades) to show the arrivals after it, not the peak alone on black.
    if (f.ImpulseColourScale.written.empty())
        f.ImpulseColourScale = {kImpulseColourScale, cboBright(f).text().toStdString()};
    cboBright(f).setText(QString::fromStdString(kImpulseColourScale));
    hide({&Frame8(f), &Label12(f), &cboPol(f)});
    hideAndClear(mnuPolarPlot(f));
    mnuFalseColours(f).setChecked(true);
    mnuFalseColours(f).setVisible(true);
    mnuTrueColour(f).setChecked(false);
    dlogImpulse& impulse = f.dialog<dlogImpulse>();
    impulse.txtWavelength.setText(txtLambda(f).text());
    if (f.LoadingFile == 0)
        tk::showModal(impulse);
    dlogTimePlot& timePlot = f.dialog<dlogTimePlot>();
    const bool coated = f.CalcMethod == Method::CoatedSphere;
    timePlot.offerCoatedPath(coated);
    lblLogo(f).setVisible(false);
}

// The scattered power against size or wavelength: the power is collected over a range of
// scattering angles (the second-parameter frame) for an incident power density asked in the
// incident-intensity dialog.
void powerLayout(Form1& f)
{
    Services& svc = services();
    const int sub = f.GraphSubtype;
    const bool wavelengthAxis = sub == 3;
    const bool kept = mnuKeepParameters(f).checked();
    const QString maximumMicro = "Maximum (" + kMicro + "m)", minimumMicro = "Minimum (" + kMicro + "m)";
    Frame2(f).setCaption(sub == 1 ? "Radius" : sub == 2 ? "Diameter" : "Wavelength");
    Label2(f).setCaption(wavelengthAxis ? QString("Maximum (nm)") : maximumMicro);
    Label3(f).setCaption(wavelengthAxis ? QString("Minimum (nm)") : minimumMicro);
    // The unit handler runs whatever the unit is: it also sets the captions that go with it.
    if (sub == 1)
        svc.mnuRadius_Click(f);
    else
        svc.mnuDiameter_Click(f);
    mnuRadiusDiameter(f).setEnabled(false);

    const std::initializer_list<tk::Control*> lightBoxes = {
        &Label4(f), &Label6(f), &Label8(f), &Label9(f), &Label10(f), &Label14(f),
        &txtLambda(f), &txtRefractReal(f), &txtRefractImag(f), &txtRefractMedium(f)};
    auto logarithmicSteps = [&](bool checked) {
        mnuXStepLog(f).setEnabled(true);
        mnuXStepLog(f).setVisible(true);
        mnuXStepLog(f).setChecked(checked);
    };
    if (!wavelengthAxis) {
        hide({&Label19(f), &txtAngle(f)});
        show(lightBoxes);
        optXLog(f).setValue(true);
        OptLog(f).setValue(true);
        logarithmicSteps(true);
        mnuMinorGridX(f).setChecked(true);
    } else {
        // The wavelength varies along the axis; the drop radius goes into the angle box.
        Label19(f).setCaption("Radius (" + kMicro + "m):");
        Label19(f).setVisible(true);
        if (f.LoadingFile == 0)
            txtAngle(f).setText("10");
        txtAngle(f).setBackColor(tk::kWhite);
        txtAngle(f).setVisible(true);
        hide(lightBoxes);
        OptXLinear(f).setValue(true);
        optLinear(f).setValue(true);
        logarithmicSteps(false);
    }
    Frame2(f).setToolTipText("");
    Label5(f).setCaption(wavelengthAxis ? "Step (nm)" : "No. of steps");
    if (!kept) {
        waterAndVacuum(f);
        defaultWavelength(f);
    }

    optMono(f).setVisible(false);
    optMono(f).setValue(true);
    cboDistrib(f).setText("Log-normal");
    optDisp(f).setVisible(false);
    if (f.CalcMethod != Method::CoatedSphere)
        show({&txtRadius(f), &Label7(f)});
    hide({&Frame3(f), &Label12(f)});
    cboPol(f).setVisible(true);
    cboPol(f).setText("All 3");
    cboWave(f).setText("1");
    cboWave(f).setEnabled(false);
    cboWave(f).setVisible(true);
    Label27(f).setVisible(true);
    Frame5(f).setVisible(false);
    Frame8(f).setVisible(true);
    hide({&cboBright(f), &Label18(f)});
    overplotOverTheSameGraph(f);

    // The scattering angles over which the power is collected.
    hide({&Frame3(f), &Label32(f), &Label30(f), &Frame1(f), &txtF9_fixed(f)});
    txtF9_min(f).setText("90");
    txtF9_max(f).setText("180");
    txtF9_step(f).setText("0.1");
    Label35(f).setCaption("Step size");
    Frame9(f).setToolTipText("Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree);
    Frame9(f).setCaption("Scattering angle");
    Frame9(f).setVisible(true);
    if (layoutWritesDefaults(f)) {
        const char* ranges[][3] = {{"0.01", "100", "4"}, {"0.02", "200", "4"}, {"400", "700", "100"}};
        const auto& r = ranges[wavelengthAxis ? 2 : sub == 2 ? 1 : 0];
        txtXmin(f).setText(r[0]);
        txtXmax(f).setText(r[1]);
        cboStep(f).setText(r[2]);
    }

    cboWave(f).setVisible(true);
    cboWave(f).setText("1");
    cboWave(f).setEnabled(false);
    chkComponents(f).setVisible(false);
    svc.txtLambda_change(f);
    // A change of the count to one shows the light boxes; along a wavelength axis they vary.
    if (wavelengthAxis)
        hide(lightBoxes);
    optMono(f).setValue(true);
    show({&Label12(f), &cboPol(f), &Label27(f)});
    colourImageSize(f);
    optMono(f).setValue(true);

    // The incident power density; the distance has no meaning for a power.
    dlogIncident& d = f.dialog<dlogIncident>();
    d.txtDistance.setText("1");
    d.txtDistance.setEnabled(false);
    d.txtDistance.setVisible(false);
    d.Label1.setVisible(false);
    d.setWindowTitle("Calculation of power");
    tk::showModal(d);
    lblDistance(f).setCaption("");
}

// The range boxes as the efficiencies' impulse response left them hold its pulse band in nm:
// a graph over scattering angle chosen next (the angle graphs, the impulse map) would compute
// angles beyond 180 degrees from them. Untouched since, they get the angle scale's defaults.
void angleDefaultsOverPulseBand(Form1& f)
{
    const bool angleScale = f.GraphType == GraphFamily::Angle || f.GraphType == GraphFamily::ImpulseResponse;
    const auto& band = f.PulseBandBoxes;
    if (!angleScale || band.xMin.empty())
        return;
    if (txtXmin(f).text().toStdString() == band.xMin && txtXmax(f).text().toStdString() == band.xMax &&
        cboStep(f).text().toStdString() == band.step) {
        txtXmin(f).setText("0");
        txtXmax(f).setText("180");
        cboStep(f).setText("0.1");
    }
    f.PulseBandBoxes = {};
}

// Another graph type than the impulse map: the colour scale (or brightness) box gets back what
// it held before the impulse map's layout wrote its own, unless it was changed since.
void colourScaleAfterImpulse(Form1& f)
{
    auto& scale = f.ImpulseColourScale;
    if (f.GraphType == GraphFamily::ImpulseResponse || scale.written.empty())
        return;
    if (cboBright(f).text().toStdString() == scale.written)
        cboBright(f).setText(QString::fromStdString(scale.before));
    scale = {};
}

} // namespace

void layoutPowerAndImpulseGraphs(Form1& f)
{
    angleDefaultsOverPulseBand(f);
    colourScaleAfterImpulse(f);
    // The incident-intensity dialog as the watts graphs use it (the power graph changes it).
    if (f.GraphType == GraphFamily::ScatteredPower)
        powerLayout(f);
    else
        wattsIncidentDialog(f);
    if (f.GraphType == GraphFamily::ImpulseResponse) {
        impulseLayout(f);
        return;
    }
    // The second-parameter frame back in the form the maps use.
    if (!(f.GraphType == GraphFamily::EfficiencyWavelength || f.GraphType == GraphFamily::ScatteredPower ||
          f.GraphSubtype == 13)) {
        Frame9(f).setVisible(false);
        secondParameterFrame(f, 4920, 1935, "Refractive index sphere", 855, true, "Imaginary part");
        // The maps step their second parameter in a number of steps, as the Lee diagrams do.
        Label35(f).setCaption("No. of steps");
    }
}

namespace {

// The lower limit of the radius or index range, in the place of the drop-size box, in a row
// with the upper limit and the step count: between the captions and the distribution list.
void lowerBox(Form1& f)
{
    txtRadius(f).setVisible(true);
    txtRadius(f).setTop(170);
    txtRadius(f).setLeft(1305);
    txtRadius(f).setWidth(480);
}

void lowerLabel(Form1& f, const QString& caption)
{
    Label7(f).setVisible(true);
    Label7(f).setTop(230);
    Label7(f).setLeft(60);
    Label7(f).setCaption(caption);
}

// The diagram against radius; "Keep parameters" keeps the unit, the sources and the lower
// limit, not the captions and places of the range.
void leeAgainstRadius(Form1& f, bool keep)
{
    if (!keep) {
        radiusUnit(f);
        txtRadius(f).setText("5");
    }
    lowerBox(f);
    lowerLabel(f, "Minimum radius");
    Label24(f).setVisible(true);
    Label24(f).setCaption("Maximum radius");
    Frame3(f).setCaption("Drop size");
    if (!keep)
        waterAndVacuum(f);
}

// The diagram against the sphere's index: the drop's radius in the angle box, the fixed parts
// of the indices beside it.
void leeAgainstIndex(Form1& f, bool keep)
{
    Services& svc = services();
    if (!keep) {
        svc.mnuRI_Fixed1_Click(f);
        svc.mnuRI_Vacuum2_Click(f);
        txtRadius(f).setText("1");
    }
    lowerBox(f);
    if (!keep) {
        svc.mnuRI_Fixed1_Click(f);
        lblSphere(f).setCaption("Sphere: Variable refractive index");
        svc.mnuRI_Fixed2_Click(f);
        lblRI_Medium(f).setCaption("Medium: Fixed refractive index");
    }
    lowerLabel(f, "Minimum RI");
    Label24(f).setCaption("Maximum RI");
    Label24(f).setVisible(true);
    Label19(f).setCaption("Radius (" + kMicro + "m)");
    show({&Label19(f), &Label8(f), &Label10(f), &txtRefractImag(f), &Label14(f), &txtRefractMedium(f)});
    if (!keep)
        txtAngle(f).setText("10");
    txtAngle(f).setVisible(true);
    Frame3(f).setCaption("Refractive index sphere");
}

} // namespace

void layoutLeeDiagrams(Form1& f)
{
    if (f.GraphType != GraphFamily::LeeDiagram)
        return;
    angleFrame(f);
    const bool keep = mnuKeepParameters(f).checked();
    // A batch lays the window out as while a file is read, but only a result file brings the
    // diagram's ranges with it: in a batch the ranges its script has not written, and the
    // largest radius and number of radius steps (no script line sets them) when empty, take
    // the diagram's own, so that its runs are not refused for a range left from another graph.
    // The three wavelengths of a coloured diagram have no script line either: a batch takes
    // them as choosing the diagram by hand does.
    const bool batch = f.LoadingFile != 0 && f.BatchRunning;
    if ((f.LoadingFile == 0 || batch) && !keep) {
        const bool all = !batch;
        const bool radius = f.GraphSubtype == 1;
        const auto fill = [](auto& box, const char* text, bool wanted) {
            if (wanted)
                box.setText(text);
        };
        fill(txtXmin(f), radius ? "178" : "170", all || !f.BatchWroteRange.min);
        fill(txtXmax(f), "180", all || !f.BatchWroteRange.max);
        fill(cboStep(f), radius ? "0.05" : "0.1", all || !f.BatchWroteRange.step);
        fill(cboWave(f), "3", true);
        fill(txtRmax(f), radius ? "20" : "2", all || txtRmax(f).text().isEmpty());
        fill(txtRstep(f), radius ? "4" : "10", all || txtRstep(f).text().isEmpty());
    }
    // The diagram takes logarithmic steps of its second parameter when they are ticked: the
    // tick stays as it was.
    const bool expert = mnuHidden(f).visible();
    mnuXStepLog(f).setEnabled(expert);
    mnuXStepLog(f).setVisible(expert);

    hide({&Label19(f), &txtAngle(f), &chkComponents(f), &txtLambda(f), &txtRefractReal(f), &txtRefractImag(f),
          &txtRefractMedium(f), &Label8(f), &Label9(f), &Label10(f), &Label14(f), &Label4(f), &Label6(f)});
    // The diagram against the index holds the drop's radius there: kept parameters keep it.
    if (f.GraphSubtype != 2)
        txtAngle(f).setText("0");
    cboWave(f).setVisible(true);
    cboWave(f).setEnabled(true);
    Frame3(f).setVisible(true);
    optMono(f).setValue(true);
    cboDistrib(f).setText("Log-normal");
    hide({&optMono(f), &optDisp(f)});
    // A diagram of one wavelength (read from a file, or with kept parameters) computes at the
    // wavelength of the box, which stays offered, as the choice of one wavelength in the
    // diagram offers it.
    if (cboWave(f).text() == "1")
        show({&txtLambda(f), &Label4(f), &Label6(f)});

    if (f.GraphSubtype == 1)
        leeAgainstRadius(f, keep);
    if (f.GraphSubtype == 2)
        leeAgainstIndex(f, keep);

    mnuInvWavelength(f).setChecked(true);
    show({&txtRmax(f), &Label25(f), &txtRstep(f), &Label26(f), &cboLee(f), &cboBright(f), &Label18(f), &Label27(f), &Frame5(f)});
    hide({&Label12(f), &cboPol(f), &Label13(f), &cboN(f), &chkComponents(f), &Frame8(f)});
    // The diagram is drawn in true colours: a map's false colours, which hold the scale at
    // "Absolute", go before the scale is written.
    trueColours(f);
    cboLee(f).setText("Normalised");
    cboLee(f).setEnabled(false);
    colourImageSize(f);
    mnuRadiusDiameter(f).setVisible(false);
    mnuDiameter(f).setChecked(false);
    mnuRadiusX(f).setChecked(false);
    mnuRadius(f).setChecked(true);
    lblLogo(f).setVisible(false);
}

void layoutMaps(Form1& f)
{
    angleMapLayout(f);
    particleMapLayout(f);
    // Logarithmic steps are offered (still disabled) for every graph but the particle maps
    // and the two-angle contour.
    if (f.GraphType != GraphFamily::MapIndexSize && f.GraphType != GraphFamily::MapImaginarySize &&
        !(f.GraphType == GraphFamily::Angle && f.GraphSubtype == 5))
        mnuXStepLog(f).setVisible(true);
    fixedSizeMapLayout(f);
}
