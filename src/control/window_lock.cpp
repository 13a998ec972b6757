// The lock of the main window during a calculation or a slow drawing: the inputs and the
// commands are disabled, so that Stop is the one command that acts on a run. Unlocking gives the
// controls back as the window's one layout step lays them out for the choices.
#include "control/commands.h"
#include "control/form_access.h"
#include "mainwindow/apply_layout.h"
#include "platform/environment.h"

using kinds::GraphFamily;

using namespace control;

void LockON(Form1& f)
{
    tk::setMousePointer(tk::MousePointer::Hourglass);
    for (tk::Control* c : std::initializer_list<tk::Control*>{
             &f.cmdNewPlot, &f.cmdReplot, &f.cmdOverPlot, &f.cboYmin, &f.cboYmax, &f.optXLog, &f.OptXLinear, &f.cboStep,
             &f.txtXmin, &f.txtXmax, &f.txtRadius, &f.txtLambda, &f.optMono, &f.optDisp, &f.cboDistrib, &f.cboSD, &f.cboN,
             &f.cboWave, &f.txtRefractReal, &f.txtRefractImag, &f.txtRefractMedium, &f.txtRmax, &f.txtRstep, &f.cboPol,
             &f.cboBright, &f.cboLee, &f.cboGraph, &f.txtAngle})
        c->setEnabled(false);
    f.cmdSimulation.setVisible(false);
    for (tk::Control* c : std::initializer_list<tk::Control*>{&f.cboType, &f.cboRays, &f.cmdDefault, &f.cmdExit})
        c->setEnabled(false);
}

void LockOFF(Form1& f)
{
    const auto& s = st(f);
    auto colour = [](tk::Colour colour, std::initializer_list<tk::Control*> controls) {
        for (tk::Control* c : controls)
            c->setBackColor(colour);
    };
    tk::setMousePointer(tk::MousePointer::Default);
    f.cmdDefault.setDefault(false);
    // The commands of the drawing on show: Replot and Overplot redraw or draw over it (Overplot
    // over a curve of one wavelength).
    for (tk::Control* c : std::initializer_list<tk::Control*>{&f.cmdReplot, &f.cmdOverPlot, &f.cboGraph, &f.cboRays,
                                                              &f.cmdDefault, &f.cmdExit, &f.cmdNewPlot})
        c->setEnabled(true);
    f.cmdOverPlot.setVisible(s.WavelengthCount == 1 && kinds::isCurveFamily(s.GraphType));
    // A scale the run greyed comes back with the graph's own choice.
    if (!f.OptLog.enabled() || !f.optLinear.enabled()) {
        if (s.YLogDefault == 1)
            f.OptLog.setValue(true);
        else
            f.optLinear.setValue(true);
    }
    colour(tk::kWhite, {&f.txtXmin, &f.txtXmax, &f.txtAngle, &f.txtRadius, &f.txtRmax, &f.txtRstep, &f.cboGraph,
                        &f.cboWave, &f.cboStep, &f.cboYmin, &f.cboDistrib, &f.cboN, &f.cboSD, &f.cboRays, &f.cboQmin,
                        &f.cboQmax, &f.txtF9_min, &f.txtF9_max});
    colour(tk::kButtonFace, {&f.optDisp, &f.optMono});
    // Every control the layout decides comes back as the choices lay it out.
    layoutWindow(f);
    // The image or colour sums on show are offered for redrawing with another scale or brightness.
    f.cboLee.setEnabled(true);
    if (s.WavelengthCount != 1 || !kinds::isCurveFamily(s.GraphType))
        f.cboBright.setEnabled(true);
    f.cmdNewPlot.setDefault(true);
}
