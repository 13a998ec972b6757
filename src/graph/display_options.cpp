// The display options of the main window: grids, polar and two-panel layouts, averaging, the
// x and y scales and limits, the step, the polarisation shown, brightness, logo position and the
// switches read by the next calculation.
#include <QString>

#include "control/commands.h"
#include "control/services.h"
#include "graph/display_options.h"
#include "graph/dlogAverage.h"
#include "mainwindow/commands.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/number_entries.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "platform/user_pick.h"

using kinds::GraphFamily;

namespace {

void toggle(tk::MenuItem& item)
{
    item.setChecked(!item.checked());
}


void refuse(const QString& message)
{
    tk::MsgBox(message, tk::OkOnly, "Option not available");
}

// A refused polar plot: the item stays clear and the refusal is recorded, except under a running
// calculation, whose flags are its own.
void refusePolar(Form1& f, const QString& message)
{
    refuse(message);
    f.mnuPolarPlot.setChecked(false);
    if (!CalculationIsRunning(f))
        f.InputError = 1;
}

// The FFT display of the angular curve is offered only while neither two-panel layout is on.
void offerFFT(Form1& f, bool offered)
{
    f.mnuFFT.setEnabled(offered);
    f.mnuFFT.setVisible(offered);
}

// A limit box changed: Replot draws with the new limit.
void limitChanged(Form1& f, tk::ComboBox& box)
{
    if (f.InputsChanged != 0)
        return;
    if (!CalculationIsRunning(f)) {
        f.cmdReplot.setEnabled(true);
        f.cmdOverPlot.setEnabled(false);
        f.cmdReplot.setVisible(true);
        f.cmdReplot.setDefault(true);
    }
    box.setBackColor(tk::kYellow);
}

// After a change of the y scale: New plot when the inputs changed, otherwise Replot (Overplot
// would mix scales).
void afterYScale(Form1& f)
{
    if (CalculationIsRunning(f))
        return;
    if (f.InputsChanged == 1) {
        offerNewPlot(f);
    } else {
        f.cmdOverPlot.setVisible(false);
        offerReplot(f);
    }
}

void pickLogoCorner(Form1& f, tk::MenuItem& item)
{
    for (tk::MenuItem* i : {&f.mnuLogoPositionTL, &f.mnuLogoPositionTR, &f.mnuLogoPositionBL, &f.mnuLogoPositionBR})
        i->setChecked(i == &item);
}

}  // namespace

// ---- Grid lines: a minor grid never stands without its major grid.

void mnuMajorGridX_Click(Form1& f)
{
    toggle(f.mnuMajorGridX);
    if (!f.mnuMajorGridX.checked())
        f.mnuMinorGridX.setChecked(false);
    cmdReplot_Click(f);
}

void mnuMinorGridX_Click(Form1& f)
{
    toggle(f.mnuMinorGridX);
    if (f.mnuMinorGridX.checked())
        f.mnuMajorGridX.setChecked(true);
    cmdReplot_Click(f);
}

void mnuMajorGridY_Click(Form1& f)
{
    toggle(f.mnuMajorGridY);
    if (!f.mnuMajorGridY.checked())
        f.mnuMinorGridY.setChecked(false);
    cmdReplot_Click(f);
}

void mnuMinorGridY_Click(Form1& f)
{
    toggle(f.mnuMinorGridY);
    if (f.mnuMinorGridY.checked())
        f.mnuMajorGridY.setChecked(true);
    cmdReplot_Click(f);
}

// ---- Switches read at the next drawing or calculation.

void mnuHideLogo_Click(Form1& f) { toggle(f.mnuHideLogo); }
void mnuInvWavelength_Click(Form1& f) { toggle(f.mnuInvWavelength); }
void mnuAmplitude_Click(Form1& f) { toggle(f.mnuAmplitude); }

void mnuSun_Click(Form1& f)
{
    toggle(f.mnuSun);
    if (f.InputsChanged == 0)
        ArmReplot(f);
}

void mnuDataVisible_Click(Form1& f)
{
    toggle(f.mnuDataVisible);
    VisibleData(f);
}

void mnuInterpolate_Click(Form1& f)
{
    toggle(f.mnuInterpolate);
    f.lblCubic.setCaption(f.mnuInterpolate.checked() ? "Cubic interpolation ON" : "Cubic interpolation OFF");
    if (!f.Frame6.visible())
        cmdInfo_Click(f);
    if (f.InputsChanged == 0)
        cmdReplot_Click(f);
}

// ---- Layouts.

void mnuAmpPhase_Click(Form1& f)
{
    if (f.WavelengthCount > 1) {
        refuse("Plots of Intensity & Phase are available only for single wavelength calculations");
        f.mnuAmpPhase.setChecked(false);
        return;
    }
    if (f.WavelengthCount != 1 || f.InputsChanged != 0)
        return;
    if (f.mnuAmpPhase.checked()) {
        f.mnuAmpPhase.setChecked(false);
        offerFFT(f, true);
    } else {
        f.mnuAmpPhase.setChecked(true);
        f.mnuIntPol.setChecked(false);
        offerFFT(f, false);
    }
    ArmReplot(f);
    cmdReplot_Click(f);
}

void mnuIntPol_Click(Form1& f)
{
    if (f.InputsChanged != 0)
        return;
    if (f.mnuIntPol.checked()) {
        f.mnuIntPol.setChecked(false);
        offerFFT(f, true);
    } else {
        f.mnuIntPol.setChecked(true);
        f.mnuAmpPhase.setChecked(false);
        f.mnuPolarPlot.setChecked(false);
        offerFFT(f, false);
    }
    ArmReplot(f);
    cmdReplot_Click(f);
}

void mnuPolarPlot_Click(Form1& f)
{
    if (f.mnuPolarPlot.checked()) {
        f.mnuPolarPlot.setChecked(false);
    } else {
        if (f.mnuIntPol.checked())
            return refusePolar(f, "Polar plots are not available for graphs of Intensity and Polarisation");
        // A plane-wave pattern is drawn with its mirror image: it needs the whole half circle of
        // one wavelength. The complex plane and shaped beams need neither.
        if (!f.mnuAmpPhase.checked() && f.mnuPlaneWave.checked()) {
            if (f.XMin != 0 || f.XMax != 180)
                return refusePolar(f, "Polar plots are available only when scattering angles\r"
                                      "cover entire range from 0 to 180 degrees");
            if (f.WavelengthCount > 1)
                return refusePolar(f, "Polar plots are available only for single wavelength calculations");
        }
        f.mnuPolarPlot.setChecked(true);
        f.mnuIntPol.setChecked(false);
    }
    ArmReplot(f);
    if (f.InputsChanged == 0)
        cmdReplot_Click(f);
}

// ---- Running average.

void mnuAverage_Click(Form1& f)
{
    if (f.mnuAverage.checked()) {
        f.mnuAverage.setChecked(false);
        f.lblAverage.setCaption("Average OFF");
        f.lblAverage.setForeColor(tk::kBlack);
    } else {
        f.mnuAverage.setChecked(true);
        f.dialog<dlogAverage>().showModal();
    }
    if (f.InputsChanged == 0) {
        if (!CalculationIsRunning(f)) {
            f.cmdReplot.setVisible(true);
            f.cmdReplot.setEnabled(true);
        }
        cmdReplot_Click(f);
    }
}

// ---- Logarithmic x steps: the step box holds a number of steps instead of a step. The box is
// an input of the calculation, so a running calculation keeps the steps it started with.

void mnuXStepLog_Click(Form1& f)
{
    if (CalculationIsRunning(f))
        return;
    toggle(f.mnuXStepLog);
    f.cboStep.setText(f.mnuXStepLog.checked() ? "100" : "0.01");
    // The step box's caption follows the tick.
    layoutWindow(f);
}

// ---- Logo position: the top corners also move the logo label; nothing is redrawn.

void mnuLogoPositionTL_Click(Form1& f)
{
    pickLogoCorner(f, f.mnuLogoPositionTL);
    f.lblLogo.setLeft(f.PlotLeft + 500);
}

void mnuLogoPositionTR_Click(Form1& f)
{
    pickLogoCorner(f, f.mnuLogoPositionTR);
    f.lblLogo.setLeft(f.PlotRight - 3000);
}

void mnuLogoPositionBL_Click(Form1& f) { pickLogoCorner(f, f.mnuLogoPositionBL); }
void mnuLogoPositionBR_Click(Form1& f) { pickLogoCorner(f, f.mnuLogoPositionBR); }

// ---- Y scale: the limits go back to automatic; the lower limit of a logarithmic axis cannot
// be 0.

void optLog_Click(Form1& f)
{
    if (!f.OptLog.value())
        f.cboYmin.setText("0");
    if (f.OptLog.value()) {
        f.cboYmin.setText("0.0001");
        f.YMin = 0.0001;
    }
    f.cboYmax.setText("Automatic");
    f.cboYmin.setText("Automatic");
    f.mnuMinorGridY.setEnabled(true);
    afterYScale(f);
}

void optLinear_Click(Form1& f)
{
    if (f.optLinear.value())
        f.cboYmin.setText("0");
    if (!f.optLinear.value()) {
        f.cboYmin.setText("0.0001");
        f.YMin = 0.0001;
    }
    f.cboYmax.setText("Automatic");
    f.cboYmin.setText("0");
    f.mnuMinorGridY.setChecked(false);
    f.mnuMinorGridY.setEnabled(false);
    afterYScale(f);
}

// ---- X scale.

void optXLog_Click(Form1& f)
{
    ArmByInputs(f);
    f.mnuMinorGridX.setChecked(true);
    f.mnuMinorGridX.setEnabled(true);
}

void optXLinear_Click(Form1& f)
{
    ArmByInputs(f);
    f.mnuMinorGridX.setChecked(false);
    f.mnuMinorGridX.setEnabled(false);
}

// ---- Limits, step and polarisation.

void cboYmax_Change(Form1& f) { cboYmax_Click(f); }
void cboYmax_Click(Form1& f) { limitChanged(f, f.cboYmax); }
void cboYmin_Change(Form1& f) { cboYmin_Click(f); }
void cboYmin_Click(Form1& f) { limitChanged(f, f.cboYmin); }

void cboStep_Click(Form1& f) { cboStep_Change(f); }

void cboStep_Change(Form1& f)
{
    // The step is an input of the calculation: only New plot can use a new one.
    if (!CalculationIsRunning(f)) {
        f.cmdOverPlot.setEnabled(true);
        f.cmdReplot.setEnabled(false);
        f.cmdNewPlot.setDefault(true);
    }
    f.cboStep.setBackColor(tk::kYellow);
    f.InputsChanged = 1;
}

void cboPol_Click(Form1& f)
{
    // Lee diagrams and maps show their own polarisations.
    if (f.InputsChanged != 1 && (kinds::isCurveFamily(f.GraphType) || f.GraphType == GraphFamily::ImpulseResponse) &&
        f.cboPol.enabled())
        cmdReplot_Click(f);
}

// ---- Brightness of the colour bars and maps.

// A brightness the user types is acted on when it is complete (Enter, or the focus leaving the
// box: cboBright_Click runs then). Acting key by key would redraw under the lock with half a
// number ("2" of "25", "0" of "0.01"), and the keys typed meanwhile would reach a locked box.
void cboBright_Change(Form1& f)
{
    if (!tk::userTyping(f.cboBright))
        cboBright_Click(f);
}

void cboBright_Click(Form1& f)
{
    if (f.SimulationCapture == 1)
        f.SimulationCapture = 0;
    if (f.InputsChanged != 0 || tk::valueOf(f.cboBright) < 0)
        return;
    if (kinds::isPictureFamily(f.GraphType) || kinds::isVolume(f.GraphType) || f.mnuMieGConv.checked() ||
        f.mnuMieGConv2.checked()) {
        cmdReplot_Click(f);
        return;
    }
    // Only the colour bars are painted again, under the lock; a running calculation holds the
    // lock itself and paints them when it gets there.
    if (CalculationIsRunning(f))
        return;
    LockON(f);
    control::services().PlotBow(f);
    LockOFF(f);
}

void chkComponents_Click(Form1& f)
{
    if (f.cboWave.backColor() != tk::kYellow && f.InputsChanged != 1 &&
        (f.RunState == kRunNewPlot || f.LoadingFile == 1))
        cmdReplot_Click(f);
}
