// The display options' handlers on the main window's menus and controls.
#include "graph/display_options.h"
#include "mainwindow/form1.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/background_menu.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/line_style_menu.h"
#include "mainwindow/controls/logo_position_menu.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuFalseColours.h"
#include "mainwindow/controls/mnuIntPol.h"
#include "mainwindow/controls/mnuInvWavelength.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/interpolation_menu.h"

// Assigns the display option handlers to the callback slots of the window's menu items, scale
// buttons, boxes and resize event, so that a user's action reaches the matching free function with
// f as its argument. Menu items go through one table and a loop, the other controls through single
// assignments. No handler runs here. The slots keep a reference to f, so f must outlive their use,
// and the control accessors must already work when this is called. Assigning replaces whatever a
// slot held before.
void connectDisplayOptionHandlers(Form1& f)
{
    // The stored closure copies the handler pointer, because the parameter is gone when this
    // helper returns, while f is kept by reference and refers to the caller's window, not to
    // anything local.
    const auto on = [&f](std::function<void()>& slot, void (*handler)(Form1&)) {
        slot = [&f, handler] { handler(f); };
    };
    // The handlers in this table share one signature, so a row that pairs an item with another
    // item's handler still compiles: check both names when adding one. An item listed twice would
    // keep the later handler.
    const std::pair<tk::MenuItem*, void (*)(Form1&)> menus[] = {
        {&mnuTrueColour(f), mnuTrueColour_Click}, {&mnuBlackLine(f), mnuBlackLine_Click},
        {&mnuGreyLine(f), mnuGreyLine_Click}, {&mnuRedLine(f), mnuRedLine_Click},
        {&mnuGreenLine(f), mnuGreenLine_Click}, {&mnuBlueLine(f), mnuBlueLine_Click},
        {&mnuYellowLine(f), mnuYellowLine_Click}, {&mnuCyanLine(f), mnuCyanLine_Click},
        {&mnuMagentaLine(f), mnuMagentaLine_Click}, {&mnuMoreColours(f), mnuMoreColours_Click},
        {&mnuFalseColours(f), mnuFalseColours_Click}, {&mnuDefault(f), mnuDefault_Click},
        {&mnuWhite(f), mnuWhite_Click}, {&mnuGrey(f), mnuGrey_Click}, {&mnuBlack(f), mnuBlack_Click},
        {&mnuSolid(f), mnuSolid_Click}, {&mnuDot(f), mnuDot_Click}, {&mnuDash(f), mnuDash_Click},
        {&mnuDrawWidth0(f), mnuDrawWidth0_Click}, {&mnuDrawWidth1(f), mnuDrawWidth1_Click},
        {&mnuDrawWidth2(f), mnuDrawWidth2_Click}, {&mnuMajorGridX(f), mnuMajorGridX_Click},
        {&mnuMinorGridX(f), mnuMinorGridX_Click}, {&mnuMajorGridY(f), mnuMajorGridY_Click},
        {&mnuMinorGridY(f), mnuMinorGridY_Click}, {&mnuHideLogo(f), mnuHideLogo_Click},
        {&mnuInvWavelength(f), mnuInvWavelength_Click}, {&mnuAmplitude(f), mnuAmplitude_Click},
        {&mnuSun(f), mnuSun_Click}, {&mnuDataVisible(f), mnuDataVisible_Click},
        {&mnuInterpolate(f), mnuInterpolate_Click}, {&mnuAmpPhase(f), mnuAmpPhase_Click},
        {&mnuIntPol(f), mnuIntPol_Click}, {&mnuPolarPlot(f), mnuPolarPlot_Click},
        {&mnuAverage(f), mnuAverage_Click}, {&mnuXStepLog(f), mnuXStepLog_Click},
        {&mnuLogoPositionTL(f), mnuLogoPositionTL_Click}, {&mnuLogoPositionTR(f), mnuLogoPositionTR_Click},
        {&mnuLogoPositionBL(f), mnuLogoPositionBL_Click}, {&mnuLogoPositionBR(f), mnuLogoPositionBR_Click},
        {&mnuSmall(f), mnuSmall_Click}, {&mnuMedium(f), mnuMedium_Click}, {&mnuLarge(f), mnuLarge_Click},
        {&mnuVLarge(f), mnuVLarge_Click}, {&mnuSizeVariable(f), mnuSizeVariable_Click},
        {&mnuSizeSpecial(f), mnuSizeSpecial_Click},
    };
    for (const auto& [item, handler] : menus)
        on(item->onClick, handler);

    on(OptLog(f).onClick, optLog_Click);
    on(optLinear(f).onClick, optLinear_Click);
    on(optXLog(f).onClick, optXLog_Click);
    on(OptXLinear(f).onClick, optXLinear_Click);
    // For both limit boxes, change and click end in limitChanged, which does nothing unless
    // InputsChanged is 0.
    on(cboYmax(f).onChange, cboYmax_Change);
    on(cboYmax(f).onClick, cboYmax_Click);
    on(cboYmin(f).onChange, cboYmin_Change);
    on(cboYmin(f).onClick, cboYmin_Click);
    // Both events end in cboStep_Change, which sets InputsChanged to 1; while that holds, the
    // limit boxes above no longer offer Replot.
    on(cboStep(f).onChange, cboStep_Change);
    on(cboStep(f).onClick, cboStep_Click);
    on(cboPol(f).onClick, cboPol_Click);
    on(cboBright(f).onChange, cboBright_Change);
    on(cboBright(f).onClick, cboBright_Click);
    // cboBright_Change passes over keys as they are typed, so this slot is what brings the
    // finished number to cboBright_Click.
    on(cboBright(f).onTypingDone, cboBright_Click);
    on(chkComponents(f).onClick, chkComponents_Click);
    f.onResize = [&f] { Form_Resize(f); };
}
