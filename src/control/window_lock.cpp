// The lock of the main window during a calculation or a slow drawing: the inputs and the
// commands are disabled, so that Stop is the one command that acts on a run. Unlocking also
// brings the controls into the state that fits the graph type, method and wavelengths used.
#include "control/commands.h"
#include "control/form_access.h"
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
    auto enable = [](std::initializer_list<tk::Control*> controls) {
        for (tk::Control* c : controls)
            c->setEnabled(true);
    };
    auto colour = [](tk::Colour colour, std::initializer_list<tk::Control*> controls) {
        for (tk::Control* c : controls)
            c->setBackColor(colour);
    };
    tk::setMousePointer(tk::MousePointer::Default);
    f.cmdNewPlot.setEnabled(true);
    f.cmdDefault.setDefault(false);
    enable({&f.cmdReplot, &f.cmdOverPlot, &f.cboYmin, &f.cboYmax});
    if (!f.OptLog.enabled() || !f.optLinear.enabled()) {
        enable({&f.OptLog, &f.optLinear});
        if (s.YLogDefault == 1)
            f.OptLog.setValue(true);
        else
            f.optLinear.setValue(true);
    }
    enable({&f.optXLog, &f.OptXLinear, &f.cboStep, &f.txtXmin});
    f.txtXmin.setBackColor(tk::kWhite);
    f.txtXmax.setEnabled(true);
    f.txtXmax.setBackColor(tk::kWhite);
    enable({&f.txtRadius, &f.txtLambda, &f.optMono, &f.optDisp, &f.cboDistrib, &f.cboSD, &f.cboN});
    // The angle graphs, the impulse response and the Lee diagrams offer the count (as their
    // layouts do); the other graphs, and the two-angle contour among the angle graphs, compute
    // one wavelength.
    f.cboWave.setEnabled((s.GraphType == GraphFamily::Angle && s.GraphSubtype != 5) ||
                         s.GraphType == GraphFamily::ImpulseResponse || s.GraphType == GraphFamily::LeeDiagram);
    enable({&f.txtRefractReal, &f.txtRefractImag, &f.txtRefractMedium, &f.cboPol, &f.cboLee});
    if (s.WavelengthCount == 1 && kinds::isCurveFamily(s.GraphType)) {
        f.cmdOverPlot.setVisible(true);
    } else {
        f.cboBright.setEnabled(true);
        f.cmdOverPlot.setVisible(false);
    }
    enable({&f.txtRmax, &f.txtRstep, &f.cboGraph, &f.txtAngle});
    colour(tk::kWhite, {&f.txtAngle, &f.txtRadius, &f.txtRmax, &f.txtRstep});
    colour(tk::kButtonFace, {&f.optDisp, &f.optMono});
    colour(tk::kWhite, {&f.cboGraph, &f.cboWave, &f.cboStep, &f.cboYmin, &f.cboDistrib, &f.cboN, &f.cboSD});
    // The maps of the efficiencies compute with Mie only: their method list stays as their
    // layout left it.
    const bool mieOnly = s.GraphType == GraphFamily::MapIndexSize || s.GraphType == GraphFamily::MapImaginarySize ||
                         (s.GraphType == GraphFamily::MapRealImaginary && s.GraphSubtype == 1);
    f.cboType.setEnabled(!mieOnly);
    f.cboRays.setEnabled(true);
    f.cboRays.setBackColor(tk::kWhite);
    f.cmdDefault.setEnabled(true);
    colour(tk::kWhite, {&f.cboQmin, &f.cboQmax, &f.txtF9_min, &f.txtF9_max});
    // The Simulation button keeps its place in the command row: higher up it would stand over
    // the drop-size frame's distribution list.
    enable({&f.cmdExit, &f.cmdNewPlot});
    f.cmdNewPlot.setDefault(true);
}
