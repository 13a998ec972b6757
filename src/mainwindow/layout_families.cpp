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
    f.OptLog.setValue(true);
    f.mnuXStepLog.setChecked(false);
    f.mnuXStepLog.setEnabled(false);
    f.mnuXStepLog.setVisible(false);
    f.optPoint.setValue(true);
    f.optSun.setEnabled(false);
    f.cboYmin.setText("Automatic");
    // The angle box holds the aperture's number of points (the method's controls show it).
    f.Label19.setVisible(false);
    f.txtAngle.setVisible(false);
    if (f.CalcMethod != Method::Aperture)
        f.txtAngle.setText("0");
    f.cboWave.setText("1");
    f.cboWave.setVisible(true);
    f.cboWave.setEnabled(true);
    f.txtLambda.setVisible(true);
    services().txtLambda_change(f);
    f.Frame3.setVisible(true);
    f.Frame9.setVisible(true);
    // The response is drawn as a false-colour map, whose colours follow the colour-scale list as
    // the other maps' do, not the intensity scale: the time axis takes the intensity scale's place
    // between the angle scale and the drop size (further left or right it would stand over them,
    // and at 1024 pixels there is no free room beside the light and information frames).
    f.Frame1.setVisible(false);
    secondParameterFrame(f, 1950, 1755, "Time axis", 700, false, "Time (femtoseconds)");
    f.Label32.setLeft(60);
    f.Label32.setWidth(1635);
    f.txtF9_max.setLeft(900);
    show({&f.optMono, &f.optDisp});
    f.mnuKeepParameters.setChecked(true);
    if (f.optMono.value())
        show({&f.txtRadius, &f.Label7});
    else if (f.cboDistrib.text() == "Cumulus cloud" || f.cboDistrib.text() == "Multimodal" ||
             f.cboDistrib.text() == "Haze")
        hide({&f.txtRadius, &f.Label7});
    show({&f.Label27, &f.Frame5, &f.Label26, &f.cboLee, &f.cboBright, &f.Label18});
    // The response spans many decades below its forward peak: the colour scale starts wide
    // enough (7 decades) to show the arrivals after it, not the peak alone on black.
    if (f.ImpulseColourScale.written.empty())
        f.ImpulseColourScale = {kImpulseColourScale, f.cboBright.text().toStdString()};
    f.cboBright.setText(QString::fromStdString(kImpulseColourScale));
    hide({&f.Frame8, &f.Label12, &f.cboPol});
    hideAndClear(f.mnuPolarPlot);
    f.mnuFalseColours.setChecked(true);
    f.mnuFalseColours.setVisible(true);
    f.mnuTrueColour.setChecked(false);
    dlogImpulse& impulse = f.dialog<dlogImpulse>();
    impulse.txtWavelength.setText(f.txtLambda.text());
    if (f.LoadingFile == 0)
        tk::showModal(impulse);
    dlogTimePlot& timePlot = f.dialog<dlogTimePlot>();
    const bool coated = f.CalcMethod == Method::CoatedSphere;
    timePlot.offerCoatedPath(coated);
    f.lblLogo.setVisible(false);
}

// The scattered power against size or wavelength: the power is collected over a range of
// scattering angles (the second-parameter frame) for an incident power density asked in the
// incident-intensity dialog.
void powerLayout(Form1& f)
{
    Services& svc = services();
    const int sub = f.GraphSubtype;
    const bool wavelengthAxis = sub == 3;
    const bool kept = f.mnuKeepParameters.checked();
    const QString maximumMicro = "Maximum (" + kMicro + "m)", minimumMicro = "Minimum (" + kMicro + "m)";
    f.Frame2.setCaption(sub == 1 ? "Radius" : sub == 2 ? "Diameter" : "Wavelength");
    f.Label2.setCaption(wavelengthAxis ? QString("Maximum (nm)") : maximumMicro);
    f.Label3.setCaption(wavelengthAxis ? QString("Minimum (nm)") : minimumMicro);
    // The unit handler runs whatever the unit is: it also sets the captions that go with it.
    if (sub == 1)
        svc.mnuRadius_Click(f);
    else
        svc.mnuDiameter_Click(f);
    f.mnuRadiusDiameter.setEnabled(false);

    const std::initializer_list<tk::Control*> lightBoxes = {
        &f.Label4, &f.Label6, &f.Label8, &f.Label9, &f.Label10, &f.Label14,
        &f.txtLambda, &f.txtRefractReal, &f.txtRefractImag, &f.txtRefractMedium};
    auto logarithmicSteps = [&](bool checked) {
        f.mnuXStepLog.setEnabled(true);
        f.mnuXStepLog.setVisible(true);
        f.mnuXStepLog.setChecked(checked);
    };
    if (!wavelengthAxis) {
        hide({&f.Label19, &f.txtAngle});
        show(lightBoxes);
        f.optXLog.setValue(true);
        f.OptLog.setValue(true);
        logarithmicSteps(true);
        f.mnuMinorGridX.setChecked(true);
    } else {
        // The wavelength varies along the axis; the drop radius goes into the angle box.
        f.Label19.setCaption("Radius (" + kMicro + "m):");
        f.Label19.setVisible(true);
        if (f.LoadingFile == 0)
            f.txtAngle.setText("10");
        f.txtAngle.setBackColor(tk::kWhite);
        f.txtAngle.setVisible(true);
        hide(lightBoxes);
        f.OptXLinear.setValue(true);
        f.optLinear.setValue(true);
        logarithmicSteps(false);
    }
    f.Frame2.setToolTipText("");
    f.Label5.setCaption(wavelengthAxis ? "Step (nm)" : "No. of steps");
    if (!kept) {
        waterAndVacuum(f);
        defaultWavelength(f);
    }

    f.optMono.setVisible(false);
    f.optMono.setValue(true);
    f.cboDistrib.setText("Log-normal");
    f.optDisp.setVisible(false);
    if (f.CalcMethod != Method::CoatedSphere)
        show({&f.txtRadius, &f.Label7});
    hide({&f.Frame3, &f.Label12});
    f.cboPol.setVisible(true);
    f.cboPol.setText("All 3");
    f.cboWave.setText("1");
    f.cboWave.setEnabled(false);
    f.cboWave.setVisible(true);
    f.Label27.setVisible(true);
    f.Frame5.setVisible(false);
    f.Frame8.setVisible(true);
    hide({&f.cboBright, &f.Label18});
    overplotOverTheSameGraph(f);

    // The scattering angles over which the power is collected.
    hide({&f.Frame3, &f.Label32, &f.Label30, &f.Frame1, &f.txtF9_fixed});
    f.txtF9_min.setText("90");
    f.txtF9_max.setText("180");
    f.txtF9_step.setText("0.1");
    f.Label35.setCaption("Step size");
    f.Frame9.setToolTipText("Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree);
    f.Frame9.setCaption("Scattering angle");
    f.Frame9.setVisible(true);
    if (layoutWritesDefaults(f)) {
        const char* ranges[][3] = {{"0.01", "100", "4"}, {"0.02", "200", "4"}, {"400", "700", "100"}};
        const auto& r = ranges[wavelengthAxis ? 2 : sub == 2 ? 1 : 0];
        f.txtXmin.setText(r[0]);
        f.txtXmax.setText(r[1]);
        f.cboStep.setText(r[2]);
    }

    f.cboWave.setVisible(true);
    f.cboWave.setText("1");
    f.cboWave.setEnabled(false);
    f.chkComponents.setVisible(false);
    svc.txtLambda_change(f);
    // A change of the count to one shows the light boxes; along a wavelength axis they vary.
    if (wavelengthAxis)
        hide(lightBoxes);
    f.optMono.setValue(true);
    show({&f.Label12, &f.cboPol, &f.Label27});
    colourImageSize(f);
    f.optMono.setValue(true);

    // The incident power density; the distance has no meaning for a power.
    dlogIncident& d = f.dialog<dlogIncident>();
    d.txtDistance.setText("1");
    d.txtDistance.setEnabled(false);
    d.txtDistance.setVisible(false);
    d.Label1.setVisible(false);
    d.setWindowTitle("Calculation of power");
    tk::showModal(d);
    f.lblDistance.setCaption("");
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
    if (f.txtXmin.text().toStdString() == band.xMin && f.txtXmax.text().toStdString() == band.xMax &&
        f.cboStep.text().toStdString() == band.step) {
        f.txtXmin.setText("0");
        f.txtXmax.setText("180");
        f.cboStep.setText("0.1");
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
    if (f.cboBright.text().toStdString() == scale.written)
        f.cboBright.setText(QString::fromStdString(scale.before));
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
        f.Frame9.setVisible(false);
        secondParameterFrame(f, 4920, 1935, "Refractive index sphere", 855, true, "Imaginary part");
        // The maps step their second parameter in a number of steps, as the Lee diagrams do.
        f.Label35.setCaption("No. of steps");
    }
}

namespace {

// The lower limit of the radius or index range, in the place of the drop-size box, in a row
// with the upper limit and the step count: between the captions and the distribution list.
void lowerBox(Form1& f)
{
    f.txtRadius.setVisible(true);
    f.txtRadius.setTop(170);
    f.txtRadius.setLeft(1305);
    f.txtRadius.setWidth(480);
}

void lowerLabel(Form1& f, const QString& caption)
{
    f.Label7.setVisible(true);
    f.Label7.setTop(230);
    f.Label7.setLeft(60);
    f.Label7.setCaption(caption);
}

// The diagram against radius; "Keep parameters" keeps the unit, the sources and the lower
// limit, not the captions and places of the range.
void leeAgainstRadius(Form1& f, bool keep)
{
    if (!keep) {
        radiusUnit(f);
        f.txtRadius.setText("5");
    }
    lowerBox(f);
    lowerLabel(f, "Minimum radius");
    f.Label24.setVisible(true);
    f.Label24.setCaption("Maximum radius");
    f.Frame3.setCaption("Drop size");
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
        f.txtRadius.setText("1");
    }
    lowerBox(f);
    if (!keep) {
        svc.mnuRI_Fixed1_Click(f);
        f.lblSphere.setCaption("Sphere: Variable refractive index");
        svc.mnuRI_Fixed2_Click(f);
        f.lblRI_Medium.setCaption("Medium: Fixed refractive index");
    }
    lowerLabel(f, "Minimum RI");
    f.Label24.setCaption("Maximum RI");
    f.Label24.setVisible(true);
    f.Label19.setCaption("Radius (" + kMicro + "m)");
    show({&f.Label19, &f.Label8, &f.Label10, &f.txtRefractImag, &f.Label14, &f.txtRefractMedium});
    if (!keep)
        f.txtAngle.setText("10");
    f.txtAngle.setVisible(true);
    f.Frame3.setCaption("Refractive index sphere");
}

} // namespace

void layoutLeeDiagrams(Form1& f)
{
    if (f.GraphType != GraphFamily::LeeDiagram)
        return;
    angleFrame(f);
    const bool keep = f.mnuKeepParameters.checked();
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
        fill(f.txtXmin, radius ? "178" : "170", all || !f.BatchWroteRange.min);
        fill(f.txtXmax, "180", all || !f.BatchWroteRange.max);
        fill(f.cboStep, radius ? "0.05" : "0.1", all || !f.BatchWroteRange.step);
        fill(f.cboWave, "3", true);
        fill(f.txtRmax, radius ? "20" : "2", all || f.txtRmax.text().isEmpty());
        fill(f.txtRstep, radius ? "4" : "10", all || f.txtRstep.text().isEmpty());
    }
    // The diagram takes logarithmic steps of its second parameter when they are ticked: the
    // tick stays as it was.
    const bool expert = f.mnuHidden.visible();
    f.mnuXStepLog.setEnabled(expert);
    f.mnuXStepLog.setVisible(expert);

    hide({&f.Label19, &f.txtAngle, &f.chkComponents, &f.txtLambda, &f.txtRefractReal, &f.txtRefractImag,
          &f.txtRefractMedium, &f.Label8, &f.Label9, &f.Label10, &f.Label14, &f.Label4, &f.Label6});
    // The diagram against the index holds the drop's radius there: kept parameters keep it.
    if (f.GraphSubtype != 2)
        f.txtAngle.setText("0");
    f.cboWave.setVisible(true);
    f.cboWave.setEnabled(true);
    f.Frame3.setVisible(true);
    f.optMono.setValue(true);
    f.cboDistrib.setText("Log-normal");
    hide({&f.optMono, &f.optDisp});
    // A diagram of one wavelength (read from a file, or with kept parameters) computes at the
    // wavelength of the box, which stays offered, as the choice of one wavelength in the
    // diagram offers it.
    if (f.cboWave.text() == "1")
        show({&f.txtLambda, &f.Label4, &f.Label6});

    if (f.GraphSubtype == 1)
        leeAgainstRadius(f, keep);
    if (f.GraphSubtype == 2)
        leeAgainstIndex(f, keep);

    f.mnuInvWavelength.setChecked(true);
    show({&f.txtRmax, &f.Label25, &f.txtRstep, &f.Label26, &f.cboLee, &f.cboBright, &f.Label18, &f.Label27, &f.Frame5});
    hide({&f.Label12, &f.cboPol, &f.Label13, &f.cboN, &f.chkComponents, &f.Frame8});
    // The diagram is drawn in true colours: a map's false colours, which hold the scale at
    // "Absolute", go before the scale is written.
    trueColours(f);
    f.cboLee.setText("Normalised");
    f.cboLee.setEnabled(false);
    colourImageSize(f);
    f.mnuRadiusDiameter.setVisible(false);
    f.mnuDiameter.setChecked(false);
    f.mnuRadiusX.setChecked(false);
    f.mnuRadius.setChecked(true);
    f.lblLogo.setVisible(false);
}

void layoutMaps(Form1& f)
{
    angleMapLayout(f);
    particleMapLayout(f);
    // Logarithmic steps are offered (still disabled) for every graph but the particle maps
    // and the two-angle contour.
    if (f.GraphType != GraphFamily::MapIndexSize && f.GraphType != GraphFamily::MapImaginarySize &&
        !(f.GraphType == GraphFamily::Angle && f.GraphSubtype == 5))
        f.mnuXStepLog.setVisible(true);
    fixedSizeMapLayout(f);
}
