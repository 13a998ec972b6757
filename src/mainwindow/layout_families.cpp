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

void layoutLeeDiagrams(Form1&) {}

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
