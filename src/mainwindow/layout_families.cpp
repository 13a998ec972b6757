// The layout steps of the graph families other than the angle graphs and the graphs against a
// variable (layout_xscans.cpp), and the steps that every choice of graph type runs among them.
// A family's own layout comes with its calculation; until then choosing it sets the codes and
// the common window state only, and New plot refuses the type.
#include "mainwindow/selection.h"

#include "graph/dlogIncident.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout_maps.h"
#include "mainwindow/layout_steps.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "platform/messages.h"
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/dlogTimePlot.h"

using namespace selection;

namespace {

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
    f.Label19.setVisible(false);
    if (f.CalcMethod == 10) {
        f.txtAngle.setVisible(true);
    } else {
        f.txtAngle.setVisible(false);
        f.txtAngle.setText("0");
    }
    f.cboWave.setText("1");
    f.cboWave.setVisible(true);
    f.cboWave.setEnabled(true);
    f.txtLambda.setVisible(true);
    services().txtLambda_change(f);
    f.Frame3.setVisible(true);
    f.Frame9.setVisible(true);
    secondParameterFrame(f, 1080, 1815, "Time axis", 700, false, "Time (femtoseconds)");
    show({&f.optMono, &f.optDisp});
    f.mnuKeepParameters.setChecked(true);
    if (f.optMono.value())
        show({&f.txtRadius, &f.Label7});
    else if (f.cboDistrib.text() == "Cumulus cloud" || f.cboDistrib.text() == "Multimodal" ||
             f.cboDistrib.text() == "Haze")
        hide({&f.txtRadius, &f.Label7});
    show({&f.Label27, &f.Frame5, &f.Label26, &f.cboLee, &f.cboBright, &f.Label18});
    hide({&f.Frame8, &f.Label12, &f.cboPol});
    hideAndClear(f.mnuPolarPlot);
    f.mnuFalseColours.setChecked(true);
    f.mnuFalseColours.setVisible(true);
    dlogImpulse& impulse = f.dialog<dlogImpulse>();
    impulse.txtWavelength.setText(f.txtLambda.text());
    if (f.LoadingFile == 0)
        tk::showModal(impulse);
    dlogTimePlot& timePlot = f.dialog<dlogTimePlot>();
    const bool coated = f.CalcMethod == 13;
    timePlot.txtB.setVisible(coated);
    timePlot.txtQ.setVisible(coated);
    f.lblLogo.setVisible(false);
}

} // namespace

void layoutPowerAndImpulseGraphs(Form1& f)
{
    // The incident-intensity dialog as the watts graphs use it (the power graph changes it).
    if (f.GraphType != 18) {
        dlogIncident& d = f.dialog<dlogIncident>();
        d.txtDistance.setEnabled(true);
        d.txtDistance.setVisible(true);
        d.Label1.setVisible(true);
        d.setWindowTitle("Calculation of Watts/sq m ");
    }
    if (f.GraphType == 19) {
        impulseLayout(f);
        return;
    }
    // The second-parameter frame back in the form the maps use.
    if (!(f.GraphType == 15 || f.GraphType == 18 || f.GraphSubtype == 13)) {
        f.Frame9.setVisible(false);
        secondParameterFrame(f, 4920, 1935, "Refractive index sphere", 855, true, "Imaginary part");
    }
}

namespace {

// The lower limit of the radius or index range, in the place of the drop-size box.
void lowerBox(Form1& f, const char* text)
{
    f.txtRadius.setText(text);
    f.txtRadius.setVisible(true);
    f.txtRadius.setTop(170);
    f.txtRadius.setLeft(1320);
    f.txtRadius.setWidth(495);
}

void lowerLabel(Form1& f, const QString& caption)
{
    f.Label7.setVisible(true);
    f.Label7.setTop(230);
    f.Label7.setLeft(120);
    f.Label7.setCaption(caption);
}

void leeAgainstRadius(Form1& f)
{
    radiusUnit(f);
    lowerBox(f, "5");
    lowerLabel(f, "Minimum radius");
    f.Label24.setVisible(true);
    f.Label24.setCaption("Maximum radius");
    f.Frame3.setCaption("Drop size");
    waterAndVacuum(f);
}

void leeAgainstIndex(Form1& f)
{
    Services& svc = services();
    svc.mnuRI_Fixed1_Click(f);
    svc.mnuRI_Vacuum2_Click(f);
    lowerBox(f, "1");
    svc.mnuRI_Fixed1_Click(f);
    f.lblSphere.setCaption("Sphere: Variable refractive index");
    svc.mnuRI_Fixed2_Click(f);
    f.lblRI_Medium.setCaption("Medium: Fixed refractive index");
    lowerLabel(f, "Minimum RI");
    f.Label24.setCaption("Maximum RI");
    f.Label24.setVisible(true);
    f.Label19.setCaption("Radius (" + kMicro + "m)");
    show({&f.Label19, &f.Label8, &f.Label10, &f.txtRefractImag, &f.Label14, &f.txtRefractMedium});
    f.txtAngle.setText("10");
    f.txtAngle.setVisible(true);
    f.Frame3.setCaption("Refractive index sphere");
}

} // namespace

void layoutLeeDiagrams(Form1& f)
{
    if (f.GraphType != 20)
        return;
    angleFrame(f);
    const bool keep = f.mnuKeepParameters.checked();
    if (f.LoadingFile == 0 && !keep) {
        const bool radius = f.GraphSubtype == 1;
        f.txtXmin.setText(radius ? "178" : "170");
        f.txtXmax.setText("180");
        f.cboStep.setText(radius ? "0.05" : "0.1");
        f.cboWave.setText("3");
        f.txtRmax.setText(radius ? "20" : "2");
        f.txtRstep.setText(radius ? "4" : "10");
    }
    const bool expert = f.mnuHidden.visible();
    f.mnuXStepLog.setEnabled(expert);
    f.mnuXStepLog.setVisible(expert);

    hide({&f.Label19, &f.txtAngle, &f.chkComponents, &f.txtLambda, &f.txtRefractReal, &f.txtRefractImag,
          &f.txtRefractMedium, &f.Label8, &f.Label9, &f.Label10, &f.Label14, &f.Label4, &f.Label6});
    f.txtAngle.setText("0");
    f.cboWave.setVisible(true);
    f.cboWave.setEnabled(true);
    f.Frame3.setVisible(true);
    f.optMono.setValue(true);
    f.cboDistrib.setText("Log-normal");
    hide({&f.optMono, &f.optDisp});

    if (!keep && f.GraphSubtype == 1)
        leeAgainstRadius(f);
    if (!keep && f.GraphSubtype == 2)
        leeAgainstIndex(f);

    f.mnuInvWavelength.setChecked(true);
    show({&f.txtRmax, &f.Label25, &f.txtRstep, &f.Label26, &f.cboLee, &f.cboBright, &f.Label18, &f.Label27, &f.Frame5});
    hide({&f.Label12, &f.cboPol, &f.Label13, &f.cboN, &f.chkComponents, &f.Frame8});
    f.cboLee.setText("Normalised");
    f.cboLee.setEnabled(false);
    colourImageSize(f);
    f.mnuRadiusDiameter.setVisible(false);
    f.mnuDiameter.setChecked(false);
    f.mnuRadius.setChecked(true);
    f.lblLogo.setVisible(false);
}

void layoutMaps(Form1& f)
{
    angleMapLayout(f);
    particleMapLayout(f);
    // Logarithmic steps are offered (still disabled) for every graph but the particle maps
    // and the two-angle contour.
    if (f.GraphType != 26 && f.GraphType != 27 && !(f.GraphType == 1 && f.GraphSubtype == 5))
        f.mnuXStepLog.setVisible(true);
    fixedSizeMapLayout(f);
}
