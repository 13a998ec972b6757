// The display options of the main window: grids, polar and two-panel layouts, averaging, the
// x and y scales and limits, the step, the polarisation shown, brightness, logo position and the
// switches read by the next calculation.
#include <QString>

#include "mainwindow/selection_services.h"
#include "control/commands.h"
#include "control/services.h"
#include "graph/display_options.h"
#include "graph/dlogAverage.h"
#include "mainwindow/commands.h"
#include "mainwindow/apply_layout.h"
#include "settings/kind_traits.h"
#include "settings/polarisation_redraw.h"
#include "settings/window_ids.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/number_entries.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "platform/user_pick.h"
#include "mainwindow/run_display.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/logo_position_menu.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "settings/distribution_choice.h"
#include "mainwindow/controls/mnuIntPol.h"
#include "mainwindow/controls/mnuInvWavelength.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/interpolation_menu.h"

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
    mnuPolarPlot(f).setChecked(false);
    if (!CalculationIsRunning(f))
        f.InputError = 1;
}

// A limit box changed: Replot draws with the new limit.
void limitChanged(Form1& f, tk::ComboBox& box)
{
    if (f.InputsChanged != 0)
        return;
    if (!CalculationIsRunning(f)) {
        enableOverplot(f, false);
        offerReplot(f);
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
        showOverplot(f, false);
        offerReplot(f);
    }
}

void pickLogoCorner(Form1& f, tk::MenuItem& item)
{
    for (tk::MenuItem* i : {&mnuLogoPositionTL(f), &mnuLogoPositionTR(f), &mnuLogoPositionBL(f), &mnuLogoPositionBR(f)})
        i->setChecked(i == &item);
}

}  // namespace

// ---- Grid lines: a minor grid never stands without its major grid.

void mnuMajorGridX_Click(Form1& f)
{
    toggle(mnuMajorGridX(f));
    if (!f.values().majorGridX)
        mnuMinorGridX(f).setChecked(false);
    selection::services().cmdReplot_Click(f);
}

void mnuMinorGridX_Click(Form1& f)
{
    toggle(mnuMinorGridX(f));
    if (f.values().minorGridX)
        mnuMajorGridX(f).setChecked(true);
    selection::services().cmdReplot_Click(f);
}

void mnuMajorGridY_Click(Form1& f)
{
    toggle(mnuMajorGridY(f));
    if (!f.values().majorGridY)
        mnuMinorGridY(f).setChecked(false);
    selection::services().cmdReplot_Click(f);
}

void mnuMinorGridY_Click(Form1& f)
{
    toggle(mnuMinorGridY(f));
    if (f.values().minorGridY)
        mnuMajorGridY(f).setChecked(true);
    selection::services().cmdReplot_Click(f);
}

// ---- Switches read at the next drawing or calculation.

void mnuHideLogo_Click(Form1& f)
{
    toggle(mnuHideLogo(f));
    layoutWindow(f);
}
void mnuInvWavelength_Click(Form1& f) { toggle(mnuInvWavelength(f)); }
void mnuAmplitude_Click(Form1& f) { toggle(mnuAmplitude(f)); }

void mnuSun_Click(Form1& f)
{
    toggle(mnuSun(f));
    if (f.InputsChanged == 0)
        ArmReplot(f);
}

void mnuDataVisible_Click(Form1& f)
{
    toggle(mnuDataVisible(f));
    VisibleData(f);
}

void mnuInterpolate_Click(Form1& f)
{
    toggle(mnuInterpolate(f));
    // From now on the Information panel names the interpolation.
    layoutState(f).interpolationNamed = true;
    layoutControls(f, {window_layout::ControlId::lblCubic});
    if (!informationShown(f))
        cmdInfo_Click(f);
    if (f.InputsChanged == 0)
        selection::services().cmdReplot_Click(f);
}

// ---- Layouts.

void mnuAmpPhase_Click(Form1& f)
{
    if (f.WavelengthCount > 1) {
        refuse("Plots of Intensity & Phase are available only for single wavelength calculations");
        mnuAmpPhase(f).setChecked(false);
        return;
    }
    if (f.WavelengthCount != 1 || f.InputsChanged != 0)
        return;
    // A size distribution's mean has no phase: the tick is refused, as New plot refuses it.
    if (const auto why = settings::distributionPhaseRefusal(f.values().sizes == settings::Sizes::Disperse,
                                                            !f.values().ampPhase)) {
        refuse(QString::fromStdString(why->text));
        return;
    }
    if (f.values().ampPhase) {
        mnuAmpPhase(f).setChecked(false);
    } else {
        mnuAmpPhase(f).setChecked(true);
        mnuIntPol(f).setChecked(false);
    }
    // The Fourier display is offered while neither two-panel layout is ticked.
    layoutMenus(f, {window_layout::MenuId::mnuFFT});
    ArmReplot(f);
    selection::services().cmdReplot_Click(f);
}

void mnuIntPol_Click(Form1& f)
{
    if (f.InputsChanged != 0)
        return;
    if (f.values().intPol) {
        mnuIntPol(f).setChecked(false);
    } else {
        mnuIntPol(f).setChecked(true);
        mnuAmpPhase(f).setChecked(false);
        mnuPolarPlot(f).setChecked(false);
    }
    layoutMenus(f, {window_layout::MenuId::mnuFFT});
    ArmReplot(f);
    selection::services().cmdReplot_Click(f);
}

void mnuPolarPlot_Click(Form1& f)
{
    if (f.values().polarPlot) {
        mnuPolarPlot(f).setChecked(false);
    } else {
        if (f.values().intPol)
            return refusePolar(f, "Polar plots are not available for graphs of Intensity and Polarisation");
        // A plane-wave pattern is drawn with its mirror image: it needs the whole half circle of
        // one wavelength. The complex plane and shaped beams need neither.
        if (!f.values().ampPhase && f.values().illumination == kinds::Illumination::PlaneWave) {
            if (f.XMin != 0 || f.XMax != 180)
                return refusePolar(f, "Polar plots are available only when scattering angles\r"
                                      "cover entire range from 0 to 180 degrees");
            if (f.WavelengthCount > 1)
                return refusePolar(f, "Polar plots are available only for single wavelength calculations");
        }
        mnuPolarPlot(f).setChecked(true);
        mnuIntPol(f).setChecked(false);
    }
    ArmReplot(f);
    if (f.InputsChanged == 0)
        selection::services().cmdReplot_Click(f);
}

// ---- Running average.

void mnuAverage_Click(Form1& f)
{
    if (f.values().average) {
        mnuAverage(f).setChecked(false);
        layoutState(f).average = window_layout::OptionRow::Off;
        layoutControls(f, {window_layout::ControlId::lblAverage});
        lblAverage(f).setForeColor(tk::kBlack);
    } else {
        mnuAverage(f).setChecked(true);
        f.dialog<dlogAverage>().showModal();
    }
    if (f.InputsChanged == 0) {
        if (!CalculationIsRunning(f)) {
            showReplot(f, true);
            enableReplot(f, true);
        }
        selection::services().cmdReplot_Click(f);
    }
}

// ---- Logarithmic x steps: the step box holds a number of steps instead of a step. The box is
// an input of the calculation, so a running calculation keeps the steps it started with.

void mnuXStepLog_Click(Form1& f)
{
    if (CalculationIsRunning(f))
        return;
    toggle(mnuXStepLog(f));
    f.boundValues().change(&settings::WindowValues::step, f.values().logSteps ? "100" : "0.01");
    // The step box's caption follows the tick.
    layoutWindow(f);
}

// ---- Logo position: the top corners also move the logo label; nothing is redrawn.

void mnuLogoPositionTL_Click(Form1& f)
{
    pickLogoCorner(f, mnuLogoPositionTL(f));
    lblLogo(f).setLeft(f.PlotLeft + 500);
}

void mnuLogoPositionTR_Click(Form1& f)
{
    pickLogoCorner(f, mnuLogoPositionTR(f));
    lblLogo(f).setLeft(f.PlotRight - 3000);
}

void mnuLogoPositionBL_Click(Form1& f) { pickLogoCorner(f, mnuLogoPositionBL(f)); }
void mnuLogoPositionBR_Click(Form1& f) { pickLogoCorner(f, mnuLogoPositionBR(f)); }

// ---- Y scale: the limits go back to automatic; the lower limit of a logarithmic axis cannot
// be 0.

void optLog_Click(Form1& f)
{
    if (f.values().yScale != settings::Scale::Log)
        f.boundValues().change(&settings::WindowValues::ymin, "0");
    if (f.values().yScale == settings::Scale::Log) {
        f.boundValues().change(&settings::WindowValues::ymin, "0.0001");
        f.YMin = 0.0001;
    }
    f.boundValues().change(&settings::WindowValues::ymax, "Automatic");
    f.boundValues().change(&settings::WindowValues::ymin, "Automatic");
    // The minor grid is offered on the logarithmic scale.
    layoutMenus(f, {window_layout::MenuId::mnuMinorGridY});
    afterYScale(f);
}

void optLinear_Click(Form1& f)
{
    if (f.values().yScale == settings::Scale::Linear)
        f.boundValues().change(&settings::WindowValues::ymin, "0");
    if (f.values().yScale != settings::Scale::Linear) {
        f.boundValues().change(&settings::WindowValues::ymin, "0.0001");
        f.YMin = 0.0001;
    }
    f.boundValues().change(&settings::WindowValues::ymax, "Automatic");
    f.boundValues().change(&settings::WindowValues::ymin, "0");
    mnuMinorGridY(f).setChecked(false);
    layoutMenus(f, {window_layout::MenuId::mnuMinorGridY});
    afterYScale(f);
}

// ---- X scale.

void optXLog_Click(Form1& f)
{
    ArmByInputs(f);
    mnuMinorGridX(f).setChecked(true);
    layoutMenus(f, {window_layout::MenuId::mnuMinorGridX});
}

void optXLinear_Click(Form1& f)
{
    ArmByInputs(f);
    mnuMinorGridX(f).setChecked(false);
    layoutMenus(f, {window_layout::MenuId::mnuMinorGridX});
}

// ---- Limits, step and polarisation.

void cboYmax_Change(Form1& f) { cboYmax_Click(f); }
void cboYmax_Click(Form1& f) { limitChanged(f, cboYmax(f)); }
void cboYmin_Change(Form1& f) { cboYmin_Click(f); }
void cboYmin_Click(Form1& f) { limitChanged(f, cboYmin(f)); }

void cboStep_Click(Form1& f) { cboStep_Change(f); }

void cboStep_Change(Form1& f)
{
    // The step is an input of the calculation: only New plot can use a new one.
    if (!CalculationIsRunning(f)) {
        enableOverplot(f, true);
        enableReplot(f, false);
        cmdNewPlot(f).setDefault(true);
    }
    cboStep(f).setBackColor(tk::kYellow);
    f.InputsChanged = 1;
}

void cboPol_Click(Form1& f)
{
    // Lee diagrams and maps show their own polarisations.
    if (settings::polarisationRedraws(f.InputsChanged == 1, f.GraphType) && cboPol(f).enabled())
        selection::services().cmdReplot_Click(f);
}

// ---- Brightness of the colour bars and maps.

// A brightness the user types is acted on when it is complete (Enter, or the focus leaving the
// box: cboBright_Click runs then). Acting key by key would redraw under the lock with half a
// number ("2" of "25", "0" of "0.01"), and the keys typed meanwhile would reach a locked box.
void cboBright_Change(Form1& f)
{
    if (!tk::userTyping(cboBright(f)))
        cboBright_Click(f);
}

void cboBright_Click(Form1& f)
{
    if (f.SimulationCapture == 1)
        f.SimulationCapture = 0;
    if (f.InputsChanged != 0 || textValue(f.values().bright) < 0)
        return;
    if (kinds::isPictureFamily(f.GraphType) || kinds::isVolume(f.GraphType) || f.values().gaussianConvergenceLM ||
        f.values().gaussianConvergenceAngle) {
        selection::services().cmdReplot_Click(f);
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
    if (cboWave(f).backColor() != tk::kYellow && f.InputsChanged != 1 &&
        (f.RunState == kRunNewPlot || f.LoadingFile == 1))
        cmdReplot_Click(f);
}
