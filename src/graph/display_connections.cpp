// The display options' handlers on the main window's menus and controls.
#include "graph/display_options.h"
#include "mainwindow/form1.h"

void connectDisplayOptionHandlers(Form1& f)
{
    const auto on = [&f](std::function<void()>& slot, void (*handler)(Form1&)) {
        slot = [&f, handler] { handler(f); };
    };
    const std::pair<tk::MenuItem*, void (*)(Form1&)> menus[] = {
        {&f.mnuTrueColour, mnuTrueColour_Click}, {&f.mnuBlackLine, mnuBlackLine_Click},
        {&f.mnuGreyLine, mnuGreyLine_Click}, {&f.mnuRedLine, mnuRedLine_Click},
        {&f.mnuGreenLine, mnuGreenLine_Click}, {&f.mnuBlueLine, mnuBlueLine_Click},
        {&f.mnuYellowLine, mnuYellowLine_Click}, {&f.mnuCyanLine, mnuCyanLine_Click},
        {&f.mnuMagentaLine, mnuMagentaLine_Click}, {&f.mnuMoreColours, mnuMoreColours_Click},
        {&f.mnuFalseColours, mnuFalseColours_Click}, {&f.mnuDefault, mnuDefault_Click},
        {&f.mnuWhite, mnuWhite_Click}, {&f.mnuGrey, mnuGrey_Click}, {&f.mnuBlack, mnuBlack_Click},
        {&f.mnuSolid, mnuSolid_Click}, {&f.mnuDot, mnuDot_Click}, {&f.mnuDash, mnuDash_Click},
        {&f.mnuDrawWidth0, mnuDrawWidth0_Click}, {&f.mnuDrawWidth1, mnuDrawWidth1_Click},
        {&f.mnuDrawWidth2, mnuDrawWidth2_Click}, {&f.mnuMajorGridX, mnuMajorGridX_Click},
        {&f.mnuMinorGridX, mnuMinorGridX_Click}, {&f.mnuMajorGridY, mnuMajorGridY_Click},
        {&f.mnuMinorGridY, mnuMinorGridY_Click}, {&f.mnuHideLogo, mnuHideLogo_Click},
        {&f.mnuInvWavelength, mnuInvWavelength_Click}, {&f.mnuAmplitude, mnuAmplitude_Click},
        {&f.mnuSun, mnuSun_Click}, {&f.mnuDataVisible, mnuDataVisible_Click},
        {&f.mnuInterpolate, mnuInterpolate_Click}, {&f.mnuAmpPhase, mnuAmpPhase_Click},
        {&f.mnuIntPol, mnuIntPol_Click}, {&f.mnuPolarPlot, mnuPolarPlot_Click},
        {&f.mnuAverage, mnuAverage_Click}, {&f.mnuXStepLog, mnuXStepLog_Click},
        {&f.mnuLogoPositionTL, mnuLogoPositionTL_Click}, {&f.mnuLogoPositionTR, mnuLogoPositionTR_Click},
        {&f.mnuLogoPositionBL, mnuLogoPositionBL_Click}, {&f.mnuLogoPositionBR, mnuLogoPositionBR_Click},
        {&f.mnuSmall, mnuSmall_Click}, {&f.mnuMedium, mnuMedium_Click}, {&f.mnuLarge, mnuLarge_Click},
        {&f.mnuVLarge, mnuVLarge_Click}, {&f.mnuSizeVariable, mnuSizeVariable_Click},
        {&f.mnuSizeSpecial, mnuSizeSpecial_Click},
    };
    for (const auto& [item, handler] : menus)
        on(item->onClick, handler);

    on(f.OptLog.onClick, optLog_Click);
    on(f.optLinear.onClick, optLinear_Click);
    on(f.optXLog.onClick, optXLog_Click);
    on(f.OptXLinear.onClick, optXLinear_Click);
    on(f.cboYmax.onChange, cboYmax_Change);
    on(f.cboYmax.onClick, cboYmax_Click);
    on(f.cboYmin.onChange, cboYmin_Change);
    on(f.cboYmin.onClick, cboYmin_Click);
    on(f.cboStep.onChange, cboStep_Change);
    on(f.cboStep.onClick, cboStep_Click);
    on(f.cboPol.onClick, cboPol_Click);
    on(f.cboBright.onChange, cboBright_Change);
    on(f.cboBright.onClick, cboBright_Click);
    on(f.cboBright.onTypingDone, cboBright_Click);
    on(f.chkComponents.onClick, chkComponents_Click);
    f.onResize = [&f] { Form_Resize(f); };
}
