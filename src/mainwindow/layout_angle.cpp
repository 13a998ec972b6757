// The layout step of the angle graphs: captions and boxes of an angle scale, the default
// inputs unless the user keeps them, and the decision between redrawing the stored results
// at once (from one angle graph to another, one wavelength, nothing changed) and New plot.
#include "mainwindow/selection.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout_steps.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"

using kinds::GraphFamily;

using namespace selection;

namespace {

void hideLogarithmicSteps(Form1& f)
{
    f.mnuXStepLog.setChecked(false);
    f.mnuXStepLog.setEnabled(false);
    f.mnuXStepLog.setVisible(false);
}

// The cumulative probability runs from 0 to 1 on the linear scale its row of the code table
// chose; every other angle graph starts on the logarithmic scale with automatic limits.
void logarithmicScaleUnlessProbability(Form1& f)
{
    if (f.GraphSubtype != 7)
        f.OptLog.setValue(true);
}
void automaticLowerLimitUnlessProbability(Form1& f)
{
    if (f.GraphSubtype != 7)
        f.cboYmin.setText("Automatic");
}

void oneWavelengthOffered(Form1& f)
{
    f.cboWave.setText("1");
    f.cboWave.setVisible(true);
    f.cboWave.setEnabled(true);
}

void showLightAndSizeBoxes(Form1& f)
{
    show({&f.txtLambda, &f.txtRefractReal, &f.txtRefractImag, &f.txtRefractMedium, &f.Label14, &f.Label4, &f.Label6,
          &f.Label8, &f.Label9, &f.Label10, &f.Frame3, &f.optMono, &f.optDisp});
}

// The scattering matrix shows all polarisations at once.
void polarisationControls(Form1& f)
{
    if (f.GraphSubtype == 6) {
        hide({&f.Label12, &f.cboPol});
        hideAndClear(f.mnuPolarPlot);
    } else {
        show({&f.Label12, &f.cboPol});
        f.mnuPolarPlot.setVisible(true);
    }
}

void enterAngleFamily(Form1& f)
{
    Services& s = services();
    angleScaleCaptions(f);
    logarithmicScaleUnlessProbability(f);
    hideLogarithmicSteps(f);
    automaticLowerLimitUnlessProbability(f);
    hide({&f.Label19, &f.txtAngle});
    oneWavelengthOffered(f);
    showLightAndSizeBoxes(f);
    if (layoutWritesDefaults(f)) {
        f.txtXmin.setText("0");
        f.txtXmax.setText("180");
        f.cboStep.setText("0.1");
        waterAndVacuum(f);
        f.txtLambda.setText("0.65");
        s.txtLambda_change(f);
        radiusUnit(f);
        f.txtRadius.setText("10");
        f.cboPol.setText("Both");
    }
    if (f.optMono.value())
        show({&f.txtRadius, &f.Label7});
    show({&f.cboPol, &f.Label27, &f.Frame5});
    hide({&f.Frame8, &f.cboBright, &f.Label18});
    f.mnuFFT.setChecked(false);
}

// The two-angle contour (1/5) keeps powers of spheres, not a curve over angle: the stored
// results of the one cannot be shown as the other.
bool curveOverAngle(kinds::GraphFamily type, int subtype) { return type == GraphFamily::Angle && subtype != 5; }

void nothingChanged(Form1& f)
{
    const bool fromCurve = curveOverAngle(f.PrevGraphType, f.PrevGraphSubtype);
    if (!fromCurve && f.GraphType == GraphFamily::Angle) {
        enterAngleFamily(f);
        // The scattering matrix shows every polarisation at once, whichever graph was on screen
        // before it: it offers no choice of one.
        polarisationControls(f);
    }
    if (f.LoadingFile != 0)
        return;
    if (fromCurve && curveOverAngle(f.GraphType, f.GraphSubtype)) {
        if (valueOf(f.cboWave) == 1) {
            polarisationControls(f);
            services().cmdReplot_Click(f);
            f.InputsChanged = 0;
        }
    } else {
        f.InputsChanged = 1;
    }
}

void inputsChanged(Form1& f)
{
    f.mnuMapNormalise.setVisible(false);
    if (f.GraphType == GraphFamily::Angle) {
        angleScaleCaptions(f);
        f.txtXmin.setText("0");
        f.txtXmax.setText("180");
        f.cboStep.setText("0.1");
        logarithmicScaleUnlessProbability(f);
        hideLogarithmicSteps(f);
        f.optSun.setEnabled(true);
        automaticLowerLimitUnlessProbability(f);
        hide({&f.Label19, &f.txtAngle});
        f.txtAngle.setText("0");
        oneWavelengthOffered(f);
        showLightAndSizeBoxes(f);
        if (!f.mnuKeepParameters.checked()) {
            waterAndVacuum(f);
            defaultWavelength(f);
            radiusUnit(f);
        }
        if (f.optMono.value()) {
            show({&f.txtRadius, &f.Label7});
        } else {
            const QString d = f.cboDistrib.text();
            if (d == "Cumulus cloud" || d == "Multimodal" || d == "Haze")
                hide({&f.txtRadius, &f.Label7});
        }
        show({&f.Label27, &f.Frame5});
        f.Frame8.setVisible(false);
        polarisationControls(f);
    }
    if (f.GraphType != GraphFamily::Angle)
        f.mnuPolarPlot.setVisible(false);
}

} // namespace

void layoutAngleGraphs(Form1& f)
{
    if (f.InputsChanged == 0)
        nothingChanged(f);
    else
        inputsChanged(f);
}
