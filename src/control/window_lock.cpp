// The lock of the main window during a calculation or a slow drawing: the inputs and the
// commands are disabled, so that Stop is the one command that acts on a run. Unlocking also
// brings the controls into the state that fits the graph type, method and wavelengths used.
#include "control/commands.h"
#include "control/form_access.h"
#include "platform/environment.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/xscale_controls.h"

using kinds::GraphFamily;

using namespace control;

void LockON(Form1& f)
{
    tk::setMousePointer(tk::MousePointer::Hourglass);
    for (tk::Control* c : std::initializer_list<tk::Control*>{
             &cmdNewPlot(f), &cmdReplot(f), &cmdOverPlot(f), &cboYmin(f), &cboYmax(f), &optXLog(f), &OptXLinear(f), &cboStep(f),
             &txtXmin(f), &txtXmax(f), &txtRadius(f), &txtLambda(f), &optMono(f), &optDisp(f), &cboDistrib(f), &cboSD(f), &cboN(f),
             &cboWave(f), &txtRefractReal(f), &txtRefractImag(f), &txtRefractMedium(f), &txtRmax(f), &txtRstep(f), &cboPol(f),
             &cboBright(f), &cboLee(f), &cboGraph(f), &txtAngle(f)})
        c->setEnabled(false);
    cmdSimulation(f).setVisible(false);
    for (tk::Control* c : std::initializer_list<tk::Control*>{&cboType(f), &cboRays(f), &cmdDefault(f), &cmdExit(f)})
        c->setEnabled(false);
}

void LockOFF(Form1& f)
{
    const auto& s = st(f);
    auto enable = [](std::initializer_list<tk::Control*> controls) {
        for (tk::Control* c : controls)
            c->setEnabled(true);
    };
    auto colour = [](tk::Colour colour, std::initializer_list<tk::Control*> controls) {
        for (tk::Control* c : controls)
            c->setBackColor(colour);
    };
    tk::setMousePointer(tk::MousePointer::Default);
    cmdNewPlot(f).setEnabled(true);
    cmdDefault(f).setDefault(false);
    enable({&cmdReplot(f), &cmdOverPlot(f), &cboYmin(f), &cboYmax(f)});
    if (!OptLog(f).enabled() || !optLinear(f).enabled()) {
        enable({&OptLog(f), &optLinear(f)});
        if (s.YLogDefault == 1)
            OptLog(f).setValue(true);
        else
            optLinear(f).setValue(true);
    }
    enable({&optXLog(f), &OptXLinear(f), &cboStep(f), &txtXmin(f)});
    txtXmin(f).setBackColor(tk::kWhite);
    txtXmax(f).setEnabled(true);
    txtXmax(f).setBackColor(tk::kWhite);
    enable({&txtRadius(f), &txtLambda(f), &optMono(f), &optDisp(f), &cboDistrib(f), &cboSD(f), &cboN(f)});
    // The angle graphs, the impulse response and the Lee diagrams offer the count (as their
    // layouts do); the other graphs, and the two-angle contour among the angle graphs, compute
    // one wavelength.
    cboWave(f).setEnabled((s.GraphType == GraphFamily::Angle && s.GraphSubtype != 5) ||
                         s.GraphType == GraphFamily::ImpulseResponse || s.GraphType == GraphFamily::LeeDiagram);
    enable({&txtRefractReal(f), &txtRefractImag(f), &txtRefractMedium(f), &cboPol(f), &cboLee(f)});
    if (s.WavelengthCount == 1 && kinds::isCurveFamily(s.GraphType)) {
        cmdOverPlot(f).setVisible(true);
    } else {
        cboBright(f).setEnabled(true);
        cmdOverPlot(f).setVisible(false);
    }
    enable({&txtRmax(f), &txtRstep(f), &cboGraph(f), &txtAngle(f)});
    colour(tk::kWhite, {&txtAngle(f), &txtRadius(f), &txtRmax(f), &txtRstep(f)});
    colour(tk::kButtonFace, {&optDisp(f), &optMono(f)});
    colour(tk::kWhite, {&cboGraph(f), &cboWave(f), &cboStep(f), &cboYmin(f), &cboDistrib(f), &cboN(f), &cboSD(f)});
    // The maps of the efficiencies compute with Mie only: their method list stays as their
    // layout left it.
    const bool mieOnly = s.GraphType == GraphFamily::MapIndexSize || s.GraphType == GraphFamily::MapImaginarySize ||
                         (s.GraphType == GraphFamily::MapRealImaginary && s.GraphSubtype == 1);
    cboType(f).setEnabled(!mieOnly);
    cboRays(f).setEnabled(true);
    cboRays(f).setBackColor(tk::kWhite);
    cmdDefault(f).setEnabled(true);
    colour(tk::kWhite, {&cboQmin(f), &cboQmax(f), &txtF9_min(f), &txtF9_max(f)});
    // The Simulation button keeps its place in the command row: higher up it would stand over
    // the drop-size frame's distribution list.
    enable({&cmdExit(f), &cmdNewPlot(f)});
    cmdNewPlot(f).setDefault(true);
}
