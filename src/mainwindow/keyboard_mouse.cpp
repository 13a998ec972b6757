// Clicks on the window's surface and the keys typed into the window: the windows that belong
// to what was clicked, the hidden expert sequence, the Special key pair and F11.
#include "mainwindow/selection.h"

#include "mainwindow/form1.h"
#include "mainwindow/graph_type_codes.h"
#include "mainwindow/hidden_keys.h"
#include "mainwindow/impulse_click.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "distributions/panel_layout.h"
#include "distributions/ui/dlogDistDisplay.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "scattering/mie/ui/dlogP.h"
#include "simulation/ui/Form2.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "timedomain/ui/dlogFFT.h"
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "settings/kinds_rows.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/command_offer.h"

using kinds::GraphFamily;

using namespace selection;

namespace {

constexpr int kF11 = 122;

// The impulse-response window at the clicked scattering angle. The graph's vertical axis
// runs from the first angle at the top of the plot area to the last at its bottom. The x
// boxes may have been retyped since the graph was drawn: only the part of their range that
// the angle grid holds makes the list, and a range or step that gives none opens nothing.
void openImpulseAtAngle(Form1& f, double y)
{
    const auto range = impulseAngleRange(textValue(f.values().xmin), textValue(f.values().xmax), runStep(f));
    if (!range)
        return;
    ImpulsePlot& w = f.dialog<ImpulsePlot>();
    w.txtXmin.setText(QString::fromStdString(f.values().f9min));
    w.txtXmax.setText(QString::fromStdString(f.values().f9max));
    w.cboTheta.clear();
    for (double angle : impulseAngles(*range))
        w.cboTheta.addItem(QString::fromStdString(plainText(angle)));
    const double theta = clickedAngle(range->first, range->last, y, f.PlotTop, f.PlotBottom);
    const int entry = clickedEntry(theta, range->first, range->step, w.cboTheta.listCount());
    if (entry >= 0)
        w.cboTheta.setListIndex(entry);
    f.InputsChanged = 0;
    w.cmdReplot_Click();
    tk::showModal(w);
}

// The names of the method list that the expert mode or the Special menu add.
void offerMethods(Form1& f, kinds::Offer by)
{
    for (const kinds::MethodEntry& e : kinds::methodEntries())
        if (e.offeredBy(by))
            cboType(f).offer(QString::fromUtf8(e.name.data(), qsizetype(e.name.size())));
}

void openExpertMode(Form1& f)
{
    offerMethods(f, kinds::Offer::Expert);
    for (std::string_view g : kinds::textsOf(kinds::expertGraphs()))
        cboGraph(f).offer(QString::fromUtf8(g.data(), qsizetype(g.size())));
    if (kinds::isAngleGraph(f.GraphType))
        showSimulation(f, true);
    f.dialog<dlogP>().chkMultStep.setVisible(true);
    diffractionTermOffered(f);
    dlogFFT& fft = f.dialog<dlogFFT>();
    show({&fft.chkSqrt, &fft.txtFmin, &fft.Label1[0]});
    Form2& sky = f.dialog<Form2>();
    show({&sky.cmdSimLee, &sky.cmdAnalyse, &sky.txtN1});
    dlogImpulse& impulse = f.dialog<dlogImpulse>();
    impulse.chkTimeDelay.setVisible(true);
    impulse.chkTimeDelay.setValue(1);
    show({&impulse.chkTimeRef, &impulse.chkSave});
    dlogTimePlot& timePlot = f.dialog<dlogTimePlot>();
    timePlot.chkValues.setEnabled(true);
    timePlot.cmdSW.setVisible(true);
    // The taller coated-sphere dialog uncovers its Debye terms.
    f.dialog<dlogCoatedSphere>().expertView();
}

// The Special menu on or off; the items switching it on showed stay.
void switchSpecialMenu(Form1& f)
{
    if (f.SpecialMenuOn == 0) {
        f.SpecialMenuOn = 1;
        f.SpecialItemsShown = 1;
        mnuShowData(f).setChecked(true);
        offerMethods(f, kinds::Offer::Special);
    } else {
        f.SpecialMenuOn = 0;
        mnuShowData(f).setChecked(false);
    }
}

} // namespace

void Form_MouseDown(Form1& f, int, int, double x, double y)
{
    // A click on the picture of the file's distribution, where the window has it.
    const double dx = distributions::panelShift(f.surface().scaleWidth());
    if (f.values().sizes == settings::Sizes::Disperse && f.values().distribution == "Special" && x > distributions::kPanelLeft + dx &&
        x < distributions::kPanelRight + dx && y > 0 && y < distributions::kPanelBottom)
        tk::showModal(f.dialog<dlogDistDisplay>());
    if (f.graphKind() == kinds::Graph::DebyeAnalysis) {
        // The analysis reads its angle from the fixed-angle box: a newly typed angle goes there.
        auto& analysis = f.dialog<dlogDebyeSeq>();
        tk::showModal(analysis);
        f.boundValues().change(&settings::WindowValues::angle, analysis.values().angle);
    }
    if (kinds::isImpulseResponse(f.GraphType) && f.InputsChanged == 0 && y > f.PlotTop && y < f.PlotBottom)
        openImpulseAtAngle(f, y);
}

void Form_KeyDown(Form1& f, int keyCode, int shift)
{
    switch (takeHiddenKey({f.ExpertKeyCodes, f.ExpertKeyPos, f.ExpertKeyState, f.SpecialKeyArmed}, keyCode, shift)) {
    case HiddenKeyResult::ExpertCompleted:
        f.ExpertMode = 2;
        openExpertMode(f);
        layoutWindow(f);
        return;
    case HiddenKeyResult::SequenceContinued:
    case HiddenKeyResult::SpecialArmed:
        return;
    case HiddenKeyResult::SpecialSwitched:
        switchSpecialMenu(f);
        layoutWindow(f);
        break;
    case HiddenKeyResult::Other:
        break;
    }
    if (keyCode == kF11 && kinds::isImpulseResponse(f.GraphType))
        services().CCF(f);
}
