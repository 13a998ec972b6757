#include "mainwindow/number_entries.h"

#include "mainwindow/apply_layout.h"
#include "settings/kind_traits.h"
#include "settings/window_ids.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/form1.h"
#include "control/run_state.h"
#include "distributions/ui/distributions.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_fixed.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;

namespace {

// A box the running calculation writes itself (the index of the wavelength, a Lee diagram's
// step) is no new input: the run's lock and flags are the run's own.
void indexBoxChanged(Form1& f, tk::TextBox& box)
{
    if (f.LoadingFile != 0 || CalculationIsRunning(f))
        return;
    box.setBackColor(tk::kYellow);
    f.InputsChanged = 1;
    enableOverplot(f, true);
    showReplot(f, false);
    cmdNewPlot(f).setDefault(true);
}

void rangeBoxChanged(Form1& f, tk::TextBox& box)
{
    if (CalculationIsRunning(f))
        return;
    box.setBackColor(tk::kYellow);
    f.InputsChanged = 1;
    enableOverplot(f, true);
    enableReplot(f, false);
}

// A new x limit inside the range of the results in memory needs only a redraw.
void xLimitChanged(Form1& f, tk::TextBox& box, bool outsideResults)
{
    if (f.LoadingFile == 1)
        return;
    // A range typed is the range the graph is redrawn over.
    f.RedrawOverRunRange = false;
    showOverplot(f, false);
    const bool map = kinds::isTwoParameterMap(f.GraphType);
    if (map || f.InputsChanged == 1 || outsideResults) {
        offerNewPlot(f);
    } else {
        offerReplot(f);
        box.setBackColor(tk::kYellow);
    }
}


} // namespace

void offerReplot(Form1& f)
{
    showReplot(f, true);
    enableReplot(f, true);
    cmdReplot(f).setDefault(true);
}

void offerNewPlot(Form1& f)
{
    cmdNewPlot(f).setDefault(true);
    enableReplot(f, false);
    showReplot(f, false);
}

void txtAngle_Change(Form1& f)
{
    txtAngle(f).setBackColor(tk::kYellow);
    enableOverplot(f, true);
    // The "L v M" map computes only the angle of this box: a new angle needs a new calculation.
    f.InputsChanged = 1;
}

void txtF9_min_Change(Form1& f)
{
    txtF9_min(f).setBackColor(tk::kWhite);
    txtF9_max(f).setBackColor(tk::kWhite);
    if (kinds::isImpulseResponse(f.GraphType) && f.InputsChanged == 0)
        offerReplot(f);
}

void txtF9_max_Change(Form1& f) { txtF9_min_Change(f); }

void txtF9_step_Change(Form1& f) { txtF9_step(f).setBackColor(tk::kWhite); }

void txtF9_fixed_Change(Form1& f) { txtF9_fixed(f).setBackColor(tk::kWhite); }

void txtRefractMedium_Change(Form1& f) { indexBoxChanged(f, txtRefractMedium(f)); }

void txtRefractReal_Change(Form1& f) { indexBoxChanged(f, txtRefractReal(f)); }

void txtRefractImag_Change(Form1& f) { indexBoxChanged(f, txtRefractImag(f)); }

void txtRadius_Change(Form1& f)
{
    f.InputsChanged = 1;
    enableOverplot(f, true);
    showReplot(f, false);
    cmdNewPlot(f).setDefault(true);
    if (f.values().sizes == settings::Sizes::Disperse && textValue(f.values().radius) > 0)
        DistDisplay(f);
}

void txtRmax_Change(Form1& f) { rangeBoxChanged(f, txtRmax(f)); }

void txtRstep_Change(Form1& f) { rangeBoxChanged(f, txtRstep(f)); }

void txtXmin_Change(Form1& f) { xLimitChanged(f, txtXmin(f), valueOf(txtXmin(f)) < f.CalcXMin); }

void txtXmax_Change(Form1& f) { xLimitChanged(f, txtXmax(f), valueOf(txtXmax(f)) > f.CalcXMax); }
