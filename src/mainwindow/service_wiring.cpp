/*
 * Connects the two service tables with the routines that do the work. controlRoutines() builds the
 * table that New plot, Replot and the calculation roads run from, selectionRoutines() the one for
 * choices, keys and clicks, and wireServices() installs both once per program. Where signatures
 * agree an entry is the function itself; elsewhere a lambda adapts arguments or results, or picks
 * among several routines. Some entries look up control::services() again when they run, so a
 * replaced entry also takes effect inside the others.
 */
#include "mainwindow/service_wiring.h"

#include <cmath>

#include "colour/ui/colour_strips.h"
#include "colour/ui/colour_window.h"
#include "colour/ui/wavelengths.h"
#include "control/angle_graphs.h"
#include "control/angle_results.h"
#include "control/commands.h"
#include "control/contour_road.h"
#include "control/debye_analysis.h"
#include "mainwindow/debye_label.h"
#include "control/form_access.h"
#include "control/maps_driver.h"
#include "control/services.h"
#include "control/xscan_road.h"
#include "distributions/ui/distributions.h"
#include "files/ui/result_file_window.h"
#include "files/ui/save_commands.h"
#include "graph/display_options.h"
#include "graph/graph_window.h"
#include "graph/map_axes_window.h"
#include "mainwindow/check_input.h"
#include "mainwindow/commands.h"
#include "mainwindow/graph_defaults.h"
#include "mainwindow/selection_services.h"
#include "refractive/ui/refractive_menus.h"
#include "refractive/ui/refrel.h"
#include "scattering/beams/ui/convergence_maps.h"
#include "scattering/beams/ui/illumination.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/inhomogeneous_routine.h"
#include "scattering/mie/ui/ray_orders.h"
#include "scattering/mie/ui/series_seams.h"
#include "scattering/models/ui/drop_shape_window.h"
#include "scattering/models/ui/heiligenschein_routine.h"
#include "scattering/models/ui/scattering_matrix_window.h"
#include "scattering/models/ui/scattering_volume_window.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "scattering/rays/ui/ray_sum_routines.h"
#include "settings/kind_traits.h"
#include "simulation/ui/plot_lee.h"
#include "timedomain/ui/fourier_analysis.h"
#include "timedomain/ui/impulse_map.h"
#include "timedomain/ui/pulse_convolution.h"

using kinds::GraphFamily;

namespace {

// The calculation control's table: the routines of every subsystem that New plot, Replot and
// the driver's roads run.
control::Services controlRoutines()
{
    using namespace control;
    // Names with a leading :: are the global routines; those without it are found through the
    // using-directive for control. The prefix matters where both scopes know a name, so keep it
    // when adding entries.
    control::Services s;
    s.CheckInput = ::CheckInput;
    s.pulseForTheRun = selection::pulseAboutTheWavelengthBox;
    s.cmdInfo_Click = ::cmdInfo_Click;
    s.RefRel = ::RefRel; // the function itself, which the x scan's quiet look-up stands for
    // The look-up runs only when the sphere's index source covers the wavelength. Outside that
    // range the entry does nothing, and the indices stay as they were.
    s.indicesAtWavelength = [](Form1& f, double wavelength) {
        if (::sphereSourceCovers(f, wavelength))
            ::lookUpIndicesAt(f, wavelength);
    };
    // The control side wants the number of ray orders as a result, so the check runs first and the
    // count is read from the form afterwards. Reading it earlier would return the count of the
    // previous check.
    s.RaysCheck = [](Form1& f) {
        ::RaysCheck(f);
        return f.RayOrderCount;
    };
    s.NumberWavelengths = ::NumberWavelengths;
    s.SunCorrection = ::SunCorrection;
    s.PlotN = ::PlotN;
    s.PlotNColour = ::PlotNColour;
    s.PlotBow = ::PlotBow;
    s.Grid = [](Form1& f, double left, double right, double top, double bottom, double xMin, double xMax, double yMin,
                double yMax) {
        // The four edges are narrowed to float in local variables, so whatever Grid does to them
        // stays here and the caller's doubles do not change. The axis limits are passed on as they
        // came.
        float l = static_cast<float>(left), r = static_cast<float>(right), t = static_cast<float>(top),
              b = static_cast<float>(bottom);
        ::Grid(f, l, r, t, b, xMin, xMax, yMin, yMax);
    };
    // Both values travel by reference, here and in GridYmin, so that a limit adjusted by the
    // routine reaches the caller. Taking them by value in the lambda would lose it.
    s.GridYmax = [](Form1& f, double& dataMax, double& yMax) { ::GridYmax(f, dataMax, yMax); };
    s.GridYmin = [](Form1& f, double& dataMin, double& yMin) { ::GridYmin(f, dataMin, yMin); };
    s.Display = [](Form1& f, Array1<double>& perp, Array1<double>& para, Array1<double>& unpol) {
        ::Display(f, perp, para, unpol);
    };
    s.PolarLabel = ::PolarLabel;
    s.VisibleData = ::VisibleData;
    s.LogoLee = ::LogoLee;
    s.DrawMapAxes = ::DrawMapAxes;
    s.takeDrawingResult = control::takeDrawingResult;
    s.DistDisplay = ::DistDisplay;
    s.DispCalc = ::DispCalc;
    s.DispCalcRefuses = ::DispCalcRefusal;
    s.mnuOverplot_Click = ::mnuOverplot_Click;
    // Reads SaveType at each call and not when the table is filled, so the answer follows the
    // present state of the form.
    s.writingBatchResults = [](Form1& f) { return st(f).SaveType == 3; };
    s.mnuFFT_Click = ::mnuFFT_Click;
    s.FFTcalc = ::FFTcalc;
    s.Mueller = ::Mueller;
    s.PlotLee = ::PlotLee;
    s.beginLeeColumnsAhead = ::beginLeeColumnsAhead;
    s.leeColumnAhead = ::leeColumnAhead;
    s.replotConvergenceMaps = ::convergenceMapStep;
    s.replotDebyeAnalysis = replotDebyeAnalysis;
    // Redraws from stored results by the kind of graph: angle graphs and x scans have their own
    // replot routines, and what is left shows the three stored intensity arrays.
    s.replotSingleWavelength = [](Form1& f) {
        auto& state = st(f);
        if (kinds::isAngleGraph(state.GraphType))
            return replotAngleGraph(f);
        if (kinds::isXScan(state.GraphType))
            return replotXScan(f);
        // Called through the table and not as ::Display, so a replaced Display entry also receives
        // this redraw.
        control::services().Display(f, state.IntensityPerp, state.IntensityPara, state.IntensityUnpol);
    };
    s.replotWithinRun = ::replotWithinRun;
    s.durationDetails = ::BeamDurationDetails;
    s.Rayleigh = ::Rayleigh;
    s.Diffraction = ::Diffraction;
    s.Airy = ::Airy;
    s.Huygens = ::Huygens;
    s.Aperture = ::Aperture;
    s.vdh = ::vdh;
    s.SurfaceWave = ::SurfaceWave;
    s.GO = ::GO;
    s.GOWindowSteps = ::GOWindowSteps;
    s.CoatedSphere = ::CoatedSphere;
    s.Heiligenschein = ::Heiligenschein;
    s.Inhomogeneous = ::Inhomogeneous;
    // From here to volumeRoadRefuses a routine is followed by the refusal check for the same road.
    // Keep the two together: a road paired with another road's check would be judged by the wrong
    // conditions.
    s.angleRoad = angleGraphRoad;
    s.angleRoadRefuses = angleGraphRefusal;
    s.xScanRoad = xScanRoad;
    s.xScanRoadRefuses = xScanRefusal;
    s.contourGraph = contourGraph;
    s.contourGraphRefuses = contourGraphRefusal;
    s.debyeAnalysis = debyeAnalysisRoad;
    s.debyeAnalysisRefuses = debyeAnalysisRefusal;
    s.Overplot_Map = Overplot_Map;
    s.mapRoadRefuses = mapRoadRefusal;
    s.Volume1 = ::Volume1;
    s.volumeRoadRefuses = volumeRefusal;
    // Unlike its neighbours this is the result of a call: the hooks are made once, while the table
    // is being filled, and stored.
    s.impulseMapHooks = impulseResponseHooks();
    return s;
}


// The selection's table: the handlers that choosing a graph type or method, a key or a mouse
// click run.
selection::Services selectionRoutines()
{
    // Each lambda takes the form and returns nothing, which is the one shape selection::Services
    // accepts, and it names its routine with :: to reach the global one.
    selection::Services s;
    s.cmdReplot_Click = [](Form1& f) { ::cmdReplot_Click(f); };
    s.TypeCalc = [](Form1& f) { ::TypeCalc(f); };
    s.DebyeLabel = [](Form1& f) { ::DebyeLabel(f); };
    // Takes the long way through the control table, so both tables run the same check even after a
    // test has replaced it there. The entry is looked up at the time of the call, so it does not
    // matter which table was installed first.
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
    s.Save_ImpulsePlot1 = [](Form1& f) { ::Save_ImpulsePlot1(f); };
    return s;
}

} // namespace

// May be called for every window: the first call fills both tables and the later ones return at
// once.
void wireServices()
{
    // One flag for the whole program, not one per window. It is never set back, so a second window
    // cannot overwrite entries replaced since the first.
    static bool wired = false;
    if (wired)
        return;
    // Set before the tables are installed, so a call arriving from within the installation would
    // return and not start it again.
    wired = true;
    control::installServices(controlRoutines());
    selection::installServices(selectionRoutines());
}
