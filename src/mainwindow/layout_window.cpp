// The one layout of the main window. The graph type's layout steps run when a graph type is
// chosen and are kept as that choice left them (start_layout.h); every later laying out puts
// them back and lays the other choices over them in one order: the wavelength controls of the
// count in the list, the method's controls, the maps of the Gaussian beam's convergence, and
// the menus and labels every layout ends with. So the window after any road of choices is the
// window of the choices themselves.
#include "mainwindow/selection.h"

#include "colour/ui/wavelengths.h"
#include "mainwindow/form1.h"
#include "mainwindow/graph_type_codes.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/start_layout.h"
#include "scattering/beams/ui/convergence_maps.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/view_menu.h"

using kinds::GraphFamily;

using kinds::Method;

using namespace selection;

void finalMenusAndLabels(Form1& f)
{
    const auto type = f.GraphType;
    const int sub = f.GraphSubtype;
    // The angle graphs offer the size parameter as the size unit for one wavelength: for the
    // count in the list, whatever it was when the graph type was chosen.
    if (type == GraphFamily::Angle && sub <= 3)
        mnuRadiusX(f).setVisible(cboWave(f).text() == "1");
    // The Lee diagrams offer logarithmic steps in the expert mode, whenever it was opened.
    if (type == GraphFamily::LeeDiagram)
        mnuXStepLog(f).setEnabled(mnuHidden(f).visible());
    if (type == GraphFamily::Angle && sub < 4)
        mnuPolarPlot(f).setVisible(true);
    else
        hideAndClear(mnuPolarPlot(f));
    if ((type == GraphFamily::Angle && f.WavelengthCount == 1) || (type == GraphFamily::Wavelength && sub == 1) ||
        type == GraphFamily::Radius) {
        mnuAmpPhase(f).setVisible(true);
        mnuIntPol(f).setVisible(true);
        // Offered as the count of wavelengths offers them, whenever the count was chosen.
        mnuAmpPhase(f).setEnabled(true);
        mnuIntPol(f).setEnabled(true);
    } else {
        hideAndClear(mnuAmpPhase(f));
        hideAndClear(mnuIntPol(f));
    }
    if (f.CalcMethod == Method::CoatedSphere)
        hide({&txtRefractReal(f), &txtRefractImag(f), &txtRefractMedium(f), &Label14(f), &Label4(f), &Label6(f),
              &Label8(f), &Label9(f), &Label10(f), &txtRadius(f), &Label7(f)});
    const InformationLayout l = informationLayout(f.GraphType);
    lblCubic(f).setTop(l.cubicTop);
    lblAverage(f).setTop(l.averageTop);
    lblWatts(f).setTop(l.wattsTop);
    lblDistance(f).setTop(l.distanceTop);
    lblDebyeRays(f).setTop(l.debyeRaysTop);
    lblDebyeRays(f).setHeight(l.debyeRaysHeight);
    Frame6(f).setHeight(l.frameHeight);
}

namespace {

// Across a range of wavelengths a fixed index is read from its box at every one of them: the box
// is shown for as long as the source is fixed, whenever the source was fixed. (The methods that
// take their indices from their own dialogs hide the boxes again after this.)
void fixedIndexBoxes(Form1& f)
{
    if (!isWavelengthGraph(f.GraphType, f.GraphSubtype))
        return;
    if (mnuRI_Fixed1(f).checked())
        show({&Frame4(f), &Label8(f), &Label9(f), &Label10(f), &txtRefractReal(f), &txtRefractImag(f)});
    if (mnuRI_Fixed2(f).checked())
        show({&Frame4(f), &Label14(f), &txtRefractMedium(f)});
}

} // namespace

void layoutWindow(Form1& f)
{
    if (LayoutPass::inside(f))
        return;
    LayoutPass pass(f);
    restoreGraphLayout(f);
    if (!wavelengthsLaidOut(f))
        wavelengthControls(f);
    fixedIndexBoxes(f);
    methodControls(f);
    convergenceMapControls(f);
    finalMenusAndLabels(f);
}
