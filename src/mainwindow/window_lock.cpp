// The lock of the main window during a calculation or a slow drawing: the inputs and the
// commands are disabled, so that Stop is the one command that acts on a run. Unlocking gives the
// controls back as the window's one layout step lays them out for the choices.
#include "control/commands.h"
#include "mainwindow/form1.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/run_display.h"
#include "platform/environment.h"
#include "settings/kind_traits.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

void LockON(Form1& f)
{
    tk::setMousePointer(tk::MousePointer::Hourglass);
    // The inputs and the commands other than Stop greyed (the layout of the lock); the sky
    // simulation of the graph on show is offered again only by the run that draws a graph it can
    // paint.
    lockWindow(f, true);
    showSimulation(f, false);
}

void LockOFF(Form1& f)
{
    const WindowState& s = f;
    auto colour = [](tk::Colour colour, std::initializer_list<tk::Control*> controls) {
        for (tk::Control* c : controls)
            c->setBackColor(colour);
    };
    tk::setMousePointer(tk::MousePointer::Default);
    cmdDefault(f).setDefault(false);
    // The commands of the drawing on show: Replot and Overplot redraw or draw over it (Overplot
    // over a curve of one wavelength).
    lockWindow(f, false);
    enableReplot(f, true);
    enableOverplot(f, true);
    showOverplot(f, s.WavelengthCount == 1 && kinds::isCurveFamily(s.GraphType));
    // The image or colour sums on show are offered for redrawing with another scale or brightness.
    offerImageScale(f, true);
    offerBrightness(f, s.WavelengthCount != 1 || !kinds::isCurveFamily(s.GraphType));
    // The vertical scale keeps its selection: the one the graph's rule wrote (graph_scale.h) or the
    // user chose. A greyed pair comes back enabled with the layout below; selecting the window's
    // first scale there would put a logarithmic scale under a graph whose scale is linear.
    colour(tk::kWhite, {&txtXmin(f), &txtXmax(f), &txtAngle(f), &txtRadius(f), &txtRmax(f), &txtRstep(f), &cboGraph(f),
                        &cboWave(f), &cboStep(f), &cboYmin(f), &cboDistrib(f), &cboN(f), &cboSD(f), &cboRays(f), &cboQmin(f),
                        &cboQmax(f), &txtF9_min(f), &txtF9_max(f)});
    colour(tk::kButtonFace, {&optDisp(f), &optMono(f)});
    // Every control the layout decides comes back as the choices and the window's state lay it out.
    layoutWindow(f);
    cmdNewPlot(f).setDefault(true);
}
