/*
 * Builds and keeps the table of routines that the selection handlers call. The first call of
 * services() fills it with lambdas that pass the form on to the global routines, and later calls
 * return the same object. Whoever replaces an entry therefore changes it for all callers, until
 * resetServices() assigns a fresh set.
 */
#include "mainwindow/selection_services.h"

#include "control/debye_label.h"
#include "mainwindow/commands.h"

#include "control/commands.h"
#include "graph/display_options.h"
#include "refractive/ui/refractive_menus.h"
#include "scattering/mie/ui/ray_orders.h"
#include "scattering/beams/ui/illumination.h"
#include "scattering/models/ui/drop_shape_window.h"
#include "timedomain/ui/pulse_convolution.h"
#include "control/services.h"

namespace selection {

namespace {

Services programRoutines()
{
    Services s;
    s.cmdReplot_Click = [](Form1& f) { ::cmdReplot_Click(f); };
    s.TypeCalc = [](Form1& f) { ::TypeCalc(f); };
    s.DebyeLabel = [](Form1& f) { ::DebyeLabel(f); };
    // Goes through the control table at the time of the call, so a replacement made there is
    // honoured here as well. The count that entry returns is dropped, since a Routine returns
    // nothing.
    s.RaysCheck = [](Form1& f) { control::services().RaysCheck(f); };
    s.mnuLarge_Click = [](Form1& f) { ::mnuLarge_Click(f); };
    s.mnuVLarge_Click = [](Form1& f) { ::mnuVLarge_Click(f); };
    s.PlotLineColour = [](Form1& f) { ::PlotLineColour(f); };
    s.mnuLogoPositionTL_Click = [](Form1& f) { ::mnuLogoPositionTL_Click(f); };
    s.txtLambda_change = [](Form1& f) { ::txtLambda_change(f); };
    s.waterByFormula = [](Form1& f) { ::waterByFormula(f); };
    s.mnuRI_Vacuum2_Click = [](Form1& f) { ::mnuRI_Vacuum2_Click(f); };
    s.mnuRI_Fixed1_Click = [](Form1& f) { ::mnuRI_Fixed1_Click(f); };
    s.mnuRI_Fixed2_Click = [](Form1& f) { ::mnuRI_Fixed2_Click(f); };
    s.mnuRadius_Click = [](Form1& f) { ::mnuRadius_Click(f); };
    s.mnuDiameter_Click = [](Form1& f) { ::mnuDiameter_Click(f); };
    s.mnuRadiusX_Click = [](Form1& f) { ::mnuRadiusX_Click(f); };
    s.cborays_Click = [](Form1& f) { ::cborays_Click(f); };
    s.mnuPlaneWave_Click = [](Form1& f) { ::mnuPlaneWave_Click(f); };
    s.mnuGaussian_Click = [](Form1& f) { ::mnuGaussian_Click(f); };
    s.mnuTopHat_Click = [](Form1& f) { ::mnuTopHat_Click(f); };
    s.NonSpherical = [](Form1& f) { ::NonSpherical(f); };
    s.CCF = [](Form1& f) { ::CCF(f); };
    return s;
}

} // namespace

Services& services()
{
    // Filled once, on first use, and returned by non-const reference so that entries can be
    // replaced in place.
    static Services s = programRoutines();
    return s;
}

// Assigns into the existing object, so references to the table obtained earlier stay valid and see
// the restored entries.
void resetServices() { services() = programRoutines(); }

} // namespace selection
