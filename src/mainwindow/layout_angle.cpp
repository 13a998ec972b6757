// The layout step of the angle graphs: captions and boxes of an angle scale, the default
// inputs unless the user keeps them, and the decision between redrawing the stored results
// at once (from one angle graph to another, one wavelength, nothing changed) and New plot.
#include "mainwindow/selection.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout_steps.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"

using kinds::GraphFamily;

using namespace selection;

namespace {

void hideLogarithmicSteps(Form1& f)
{
    mnuXStepLog(f).setChecked(false);
    mnuXStepLog(f).setEnabled(false);
    mnuXStepLog(f).setVisible(false);
}

// The cumulative probability runs from 0 to 1 on the linear scale its row of the code table
// chose; every other angle graph starts on the logarithmic scale with automatic limits.
void logarithmicScaleUnlessProbability(Form1& f)
{
    if (f.GraphSubtype != 7)
        OptLog(f).setValue(true);
}
void automaticLowerLimitUnlessProbability(Form1& f)
{
    if (f.GraphSubtype != 7)
        cboYmin(f).setText("Automatic");
}

void oneWavelengthOffered(Form1& f)
{
    cboWave(f).setText("1");
    cboWave(f).setVisible(true);
    cboWave(f).setEnabled(true);
}

void showLightAndSizeBoxes(Form1& f)
{
    show({&txtLambda(f), &txtRefractReal(f), &txtRefractImag(f), &txtRefractMedium(f), &Label14(f), &Label4(f), &Label6(f),
          &Label8(f), &Label9(f), &Label10(f), &Frame3(f), &optMono(f), &optDisp(f)});
}

// The scattering matrix shows all polarisations at once.
void polarisationControls(Form1& f)
{
    if (f.GraphSubtype == 6) {
        hide({&Label12(f), &cboPol(f)});
        hideAndClear(mnuPolarPlot(f));
    } else {
        show({&Label12(f), &cboPol(f)});
        mnuPolarPlot(f).setVisible(true);
    }
}

void enterAngleFamily(Form1& f)
{
    Services& s = services();
    angleScaleCaptions(f);
    logarithmicScaleUnlessProbability(f);
    hideLogarithmicSteps(f);
    automaticLowerLimitUnlessProbability(f);
    hide({&Label19(f), &txtAngle(f)});
    oneWavelengthOffered(f);
    showLightAndSizeBoxes(f);
    if (layoutWritesDefaults(f)) {
        txtXmin(f).setText("0");
        txtXmax(f).setText("180");
        cboStep(f).setText("0.1");
        waterAndVacuum(f);
        txtLambda(f).setText("0.65");
        s.txtLambda_change(f);
        radiusUnit(f);
        txtRadius(f).setText("10");
        cboPol(f).setText("Both");
    }
    if (optMono(f).value())
        show({&txtRadius(f), &Label7(f)});
    show({&cboPol(f), &Label27(f), &Frame5(f)});
    hide({&Frame8(f), &cboBright(f), &Label18(f)});
    mnuFFT(f).setChecked(false);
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
        if (valueOf(cboWave(f)) == 1) {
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
    mnuMapNormalise(f).setVisible(false);
    if (f.GraphType == GraphFamily::Angle) {
        angleScaleCaptions(f);
        txtXmin(f).setText("0");
        txtXmax(f).setText("180");
        cboStep(f).setText("0.1");
        logarithmicScaleUnlessProbability(f);
        hideLogarithmicSteps(f);
        optSun(f).setEnabled(true);
        automaticLowerLimitUnlessProbability(f);
        hide({&Label19(f), &txtAngle(f)});
        txtAngle(f).setText("0");
        oneWavelengthOffered(f);
        showLightAndSizeBoxes(f);
        if (!mnuKeepParameters(f).checked()) {
            waterAndVacuum(f);
            defaultWavelength(f);
            radiusUnit(f);
        }
        if (optMono(f).value()) {
            show({&txtRadius(f), &Label7(f)});
        } else {
            const QString d = cboDistrib(f).text();
            if (d == "Cumulus cloud" || d == "Multimodal" || d == "Haze")
                hide({&txtRadius(f), &Label7(f)});
        }
        show({&Label27(f), &Frame5(f)});
        Frame8(f).setVisible(false);
        polarisationControls(f);
    }
    if (f.GraphType != GraphFamily::Angle)
        mnuPolarPlot(f).setVisible(false);
}

} // namespace

void layoutAngleGraphs(Form1& f)
{
    if (f.InputsChanged == 0)
        nothingChanged(f);
    else
        inputsChanged(f);
}
