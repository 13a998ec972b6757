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
        f.mnuRadiusX.setVisible(f.cboWave.text() == "1");
    // The Lee diagrams offer logarithmic steps in the expert mode, whenever it was opened.
    if (type == GraphFamily::LeeDiagram)
        f.mnuXStepLog.setEnabled(f.mnuHidden.visible());
    if (type == GraphFamily::Angle && sub < 4)
        f.mnuPolarPlot.setVisible(true);
    else
        hideAndClear(f.mnuPolarPlot);
    if ((type == GraphFamily::Angle && f.WavelengthCount == 1) || (type == GraphFamily::Wavelength && sub == 1) ||
        type == GraphFamily::Radius) {
        f.mnuAmpPhase.setVisible(true);
        f.mnuIntPol.setVisible(true);
        // Offered as the count of wavelengths offers them, whenever the count was chosen.
        f.mnuAmpPhase.setEnabled(true);
        f.mnuIntPol.setEnabled(true);
    } else {
        hideAndClear(f.mnuAmpPhase);
        hideAndClear(f.mnuIntPol);
    }
    if (f.CalcMethod == Method::CoatedSphere)
        hide({&f.txtRefractReal, &f.txtRefractImag, &f.txtRefractMedium, &f.Label14, &f.Label4, &f.Label6,
              &f.Label8, &f.Label9, &f.Label10, &f.txtRadius, &f.Label7});
    const InformationLayout l = informationLayout(f.GraphType);
    f.lblCubic.setTop(l.cubicTop);
    f.lblAverage.setTop(l.averageTop);
    f.lblWatts.setTop(l.wattsTop);
    f.lblDistance.setTop(l.distanceTop);
    f.lblDebyeRays.setTop(l.debyeRaysTop);
    f.lblDebyeRays.setHeight(l.debyeRaysHeight);
    f.Frame6.setHeight(l.frameHeight);
}

namespace {

// Across a range of wavelengths a fixed index is read from its box at every one of them: the box
// is shown for as long as the source is fixed, whenever the source was fixed. (The methods that
// take their indices from their own dialogs hide the boxes again after this.)
void fixedIndexBoxes(Form1& f)
{
    if (!isWavelengthGraph(f.GraphType, f.GraphSubtype))
        return;
    if (f.mnuRI_Fixed1.checked())
        show({&f.Frame4, &f.Label8, &f.Label9, &f.Label10, &f.txtRefractReal, &f.txtRefractImag});
    if (f.mnuRI_Fixed2.checked())
        show({&f.Frame4, &f.Label14, &f.txtRefractMedium});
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
