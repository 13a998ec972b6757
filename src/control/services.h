#pragma once
// What the calculation commands and the driver use of the other subsystems, reached through
// one table: the calculation control sits below the subsystems whose routines it runs, and a
// test can put its own routine in an entry. The table names none of those routines itself:
// the window's construction fills it (mainwindow/service_wiring.cpp), so that this file and
// its callers stay below the routines they run. What a road cannot compute of the settings is
// refused before the run starts (run_refusals.h).

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "control/duration_estimate.h"
#include "control/scan_point_state.h"
#include "mainwindow/state/arrays.h"

class Form1;

namespace engine {
struct ImpulseMap;
struct RunResult;
}

namespace tk {
class Control;
} // namespace tk

namespace control {

// How a road of the driver ends.
enum class RoadEnd {
    CommonTail,  // the whole common tail (results block first)
    StopTest,    // the common tail from its stop test (a stopped run leaves the window as drawn)
    WhiteLight,  // the final drawing of white-light graphs and Lee diagrams, then the tail
    Return,      // the driver returns at once (a stop inside the wavelength loop)
};

// Why the current settings cannot be computed, known from the inputs alone.
// New plot and Overplot judge it before they lock the window (run_refusals.h).
struct Refusal {
    QString prompt;
    QString title = QStringLiteral("Option not available");
    // The box the refusal turns red, where one box holds what is refused.
    tk::Control* marks = nullptr;
};
// What a road or method cannot compute of the current settings; nothing when it can.
using RefusalRule = std::function<std::optional<Refusal>(Form1&)>;

// The part of the impulse response in the maps driver's step loop (graph type 19), in the order
// the loop runs them.
struct ImpulseMapHooks {
    // After the result arrays are sized (the time rows with their elements unset): the first and
    // last step (StepIndexFirst, StepCount3), and the arrays of the imaginary parts, also sized
    // unset. The steps fill the band's samples of both (afterColumn or columnOnWorker writes its
    // step's whole column); the driver zeroes only the rows past the angles, which no step writes.
    std::function<void(Form1&)> setUp;
    // The wavelength and indices of step StepIndex (Wavelength, RefractReal .. RelIndexIm).
    std::function<void(Form1&)> stepParameter;
    // The wavelength (um) of step k, from the boxes and the pulse's band; nothing is written.
    std::function<double(Form1&, std::int32_t)> stepWavelength;
    // The label and value printed after the step number.
    std::function<QString(Form1&)> caption;
    // After column StepIndex is drawn, its amplitudes in AmplitudeS1 and AmplitudeS2. It writes
    // every angle's sample of that step in the time rows and the imaginary parts.
    std::function<void(Form1&)> afterColumn;
    // In afterColumn's place where the steps' series run on the workers: on the worker of step
    // `step`, as soon as its series `r` (the angles FirstCalcIndex .. LastCalcIndex from its first
    // element) is summed, with the medium's wave number of the step. It writes that step's own
    // column of the run's arrays and reads nothing that the window thread writes during the steps.
    std::function<void(Form1&, std::int32_t step, double mediumWaveNumber, const WorkerSeries& r)> columnOnWorker;
    // After the last step (not after a stop).
    std::function<void(Form1&)> afterLoop;
    // After a stop (in the steps or after them): what the stopped run held is given back.
    std::function<void(Form1&)> stopped;
    // Before the window is locked: a run the machine cannot give the memory for is refused.
    RefusalRule refusal;
    // Before a run sizes its arrays: true when the machine can give the run its memory while the
    // complete map in memory stays held (its time rows and their column maxima), for a stop to
    // put back.
    std::function<bool(Form1&)> mapFitsBesideRun;
    // In afterLoop's place where the engine computed the map: its time rows into the window's
    // (sized here anew, 0 .. rowsUpper by 0 .. N: the driver gave their memory back while the
    // engine ran), and the map's frame as afterLoop leaves it.
    std::function<void(Form1&, engine::ImpulseMap&, std::int32_t rowsUpper)> takeEngineMap;
};

struct Services {
    // ---- Main window.
    // Checks every input before a run; shows its own message, marks the box and sets
    // `error` to 1 when it refuses. Unless overplotting it also takes the x range from
    // txtXmin and txtXmax and the y limits from the y boxes that do not read "Automatic".
    std::function<void(Form1&, double& xmin, double& xmax, double& ymin, double& ymax, std::int16_t& error)>
        CheckInput;
    std::function<void(Form1&)> cmdInfo_Click;

    // ---- Refractive index: indices of sphere and medium for a wavelength, written to the
    // index boxes; Re(m), or nothing when refused (the run is then stopped).
    std::function<std::optional<double>(Form1&, double wavelength)> RefRel;
    // The indices at a wavelength as for one typed in the wavelength box (where the sphere's
    // source has a value there), the box left as it is.
    std::function<void(Form1&, double wavelength)> indicesAtWavelength;

    // ---- Mie and Debye series.
    std::function<std::int32_t(Form1&)> RaysCheck;  // the number of selected ray orders

    // ---- Colour and spectra.
    std::function<void(Form1&)> NumberWavelengths;
    std::function<void(Form1&)> SunCorrection;
    std::function<void(Form1&)> PlotN;
    std::function<void(Form1&)> PlotNColour;
    std::function<void(Form1&)> PlotBow;

    // ---- Graph drawing.
    std::function<void(Form1&, double left, double right, double top, double bottom, double xMin, double xMax,
                       double yMin, double yMax)>
        Grid;
    std::function<void(Form1&, double& dataMax, double& yMax)> GridYmax;
    std::function<void(Form1&, double& dataMin, double& yMin)> GridYmin;
    std::function<void(Form1&, Array1<double>& perp, Array1<double>& para, Array1<double>& unpol)> Display;
    // A drawing's result back in the arrays Display reads: its intensities and the curves of
    // the graph's variant as its run formed them (an angle graph's), or a scan's points.
    std::function<void(Form1&, const engine::RunResult&)> takeDrawingResult;
    std::function<void(Form1&)> PolarLabel;
    std::function<void(Form1&)> VisibleData;
    std::function<void(Form1&)> LogoLee;
    std::function<void(Form1&, double left, double width, double top, double bottom, double pMin, double pMax,
                       double xMin, double xMax)>
        DrawMapAxes;

    // ---- Size distributions, files, time domain, special models, Lee diagrams.
    std::function<void(Form1&)> DistDisplay;
    std::function<void(Form1&)> mnuOverplot_Click;
    std::function<bool(Form1&)> writingBatchResults;  // a batch result file is being written
    std::function<void(Form1&)> mnuFFT_Click;
    // Before a run's checks: the efficiencies' impulse response forms its pulse about the carrier
    // of the wavelength box where another was written since the pulse dialog formed it.
    std::function<void(Form1&)> pulseForTheRun;
    std::function<void(Form1&)> FFTcalc;
    std::function<void(Form1&)> Mueller;  // the scattering-matrix graphs
    std::function<void(Form1&)> PlotLee;
    // PlotLee's first passes for a map's columns as its run takes them in: begun for a map of
    // so many columns (0 drops what was formed), then each column by its step index.
    std::function<void(Form1&, std::int64_t columns)> beginLeeColumnsAhead;
    std::function<void(Form1&, std::int64_t column)> leeColumnAhead;
    // Replot of the Gaussian-beam convergence maps (false: "L v M", true: "Angle v M").
    std::function<void(Form1&, bool angleVersusM)> replotConvergenceMaps;
    // Replot of the Debye-analysis graph.
    std::function<void(Form1&)> replotDebyeAnalysis;
    // Replot of one wavelength's curves for the current graph type and its variants.
    std::function<void(Form1&)> replotSingleWavelength;
    // Replot as the end of a map runs it, inside the run that computed the map.
    std::function<void(Form1&)> replotWithinRun;

    // ---- The duration estimate of a Gaussian beam: the beam's centre, width and tilt from
    // the beam dialog, and whether the user fixed its orders.
    std::function<void(Form1&, DurationInputs&)> durationDetails;

    // ---- Scattering routines of the angle road beside the Mie and Debye series, by their
    // argument sets.
    using RoutineA = std::function<void(Form1&, double x, double mRe, double mIm, std::int32_t& nang,
                                        Array2<double>& s1, Array2<double>& s2, double& qext, double& qsca,
                                        double& qback, double& g, std::int32_t first, std::int32_t last)>;
    using RoutineB = std::function<void(Form1&, double x, double radius, double wavelength, double mRe,
                                        double mIm, std::int32_t& nang, Array2<double>& s1, Array2<double>& s2,
                                        double& qext, double& qsca, double& qback, double& g, std::int32_t first,
                                        std::int32_t last)>;
    using RoutineC = std::function<void(Form1&, double x, std::int32_t& nang, Array2<double>& s1,
                                        Array2<double>& s2, double& qext, double& qsca, double& qback, double& g,
                                        std::int32_t first, std::int32_t last)>;
    // Core radius and index, coating thickness and index, wavelength (micrometres).
    using RoutineD = std::function<void(Form1&, double coreRadius, double coreIndex, double overallRadius,
                                        double shellIndex, double mediumIndex, double& wavelength, std::int32_t& nang,
                                        Array2<double>& s1, Array2<double>& s2, double& qext, double& qsca,
                                        double& qback, double& g, std::int32_t first, std::int32_t last)>;
    using RoutineE = std::function<void(Form1&, double x, double wavelength, double mRe, Array2<double>& s1,
                                        Array2<double>& s2, std::int32_t first, std::int32_t last)>;
    using RoutineF = std::function<void(Form1&, double radius, std::int16_t layers, double wavelength,
                                        Array2<double>& s1, Array2<double>& s2, std::int32_t first,
                                        std::int32_t last)>;
    RoutineA Rayleigh;
    RoutineB Airy, Huygens, Aperture, SurfaceWave, vdh;
    RoutineC Diffraction, GO;
    RoutineD CoatedSphere;
    RoutineE Heiligenschein;
    RoutineF Inhomogeneous;
    // GO's window steps alone, around ray sums the engine computes (the central beam's rays).
    std::function<bool(Form1&, double x, std::int32_t& nang, Array2<double>& s1, Array2<double>& s2, double& qext,
                       double& qsca, std::int32_t first, std::int32_t last)>
        GOWindowSteps;
    // The polydisperse calculation of an angle graph at one wavelength, drawing included, or of
    // one point of a graph against another variable; and why it cannot form the chosen method
    // and graph (asked before the run).
    std::function<void(Form1&)> DispCalc;
    RefusalRule DispCalcRefuses;

    // ---- Roads of the driver (which graph types take which road: roadOf in run_refusals.h).
    // Beside each road, its rule: what it cannot compute of the current settings (a method
    // without a routine on that road, a combination it does not form), judged before the window
    // is locked; empty when the road computes whatever it is given.
    std::function<RoadEnd(Form1&)> angleRoad;      // graph types below 10 and 20
    RefusalRule angleRoadRefuses;
    std::function<RoadEnd(Form1&)> xScanRoad;      // graph types 10 to 18
    RefusalRule xScanRoadRefuses;
    std::function<void(Form1&)> contourGraph;      // graph type 1 subtype 5
    RefusalRule contourGraphRefuses;
    std::function<RoadEnd(Form1&)> debyeAnalysis;  // graph type 10 subtype 10
    RefusalRule debyeAnalysisRefuses;
    std::function<void(Form1&)> Overplot_Map;      // graph types 19 and 22 to 28
    RefusalRule mapRoadRefuses;
    ImpulseMapHooks impulseMapHooks;
    std::function<void(Form1&)> Volume1;           // graph types 30 to 33
    RefusalRule volumeRoadRefuses;
};

// The one table of the window: every entry holds its subsystem's routine once the first
// window has been constructed.
Services& services();
// Makes DEFAULTS the routines the table stands for and puts them in every entry (the window's
// construction, once).
void installServices(Services defaults);
// Puts every entry back to its default (tests that replace entries call it when done).
void resetServices();

} // namespace control
