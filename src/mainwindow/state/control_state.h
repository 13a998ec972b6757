#pragma once
// Window-level values of calculation control: the run state and the flags of the calculation
// commands, the method code, the limits and angle window of the stored results, the shared
// loop counters through which the routines show their progress and through which Stop ends
// them, and the result arrays with their sizes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Last index of the angle-indexed arrays at start-up: 180 degrees on the 0.01-degree grid
// whose point index starts at 1.
inline constexpr std::int32_t kStartPointLast = 18001;

#include "mainwindow/state/arrays.h"
#include "settings/kinds.h"

// Run states.
enum : std::int16_t {
    kRunNoPlot = 0,
    kRunNewPlot = 1,   // new plot, and idle after a run
    kRunOverplot = 2,  // keep axes and curves, draw over them
    kRunReplot = 3,    // redraw from the stored arrays
    kRunStop = 4,      // stop requested, or a fatal condition: every loop ends at its next test
};

struct ControlState {
    // ---- Run state and the flags of the commands.
    std::int16_t RunState = kRunNoPlot;
    std::int16_t InputError = 0;        // 1: inputs refused or run declined
    std::int16_t InputsChanged = 0;     // 1: an input changed since the last graph
    std::int16_t LoadingFile = 0;       // 1 while a result or batch file is read
    std::int16_t OverplotFromFile = 0;  // 1 while a result file is drawn over the graph
    std::int16_t SimulationCapture = 0;
    // True from the moment New plot or Overplot locks the window for a run until it unlocks
    // it: redraws asked for in between (menus stay usable during a run) wait for the end.
    bool CalculationRunning = false;
    bool ReplotRunning = false;  // likewise while Replot lets pending events run
    // Set when a run of the driver ends at a stop (its common tail, or New plot or Overplot
    // after it, puts the run state back): New plot tells a stopped run from a completed one.
    bool RunStopped = false;
    // True while the result arrays hold the whole result of a run (or of a file read): a run
    // that starts writing them clears it, and only a run that ends without a stop or a refusal
    // sets it again. Saving asks for it.
    bool ResultsComplete = false;
    // Set when the user answers Yes to Stop during a run (cleared as a run starts): a run that
    // ends at a stop without it was refused from inside.
    bool StopAsked = false;
    // Set when the user closes the window during a run and agrees to stop it: the window is
    // closed as the run ends.
    bool LeaveWhenRunEnds = false;

    // ---- Method.
    kinds::Method CalcMethod = kinds::Method::None;
    std::int16_t CalcVariant = 0;

    // ---- Limits of the graph and of the stored calculation.
    double XMin = 0, XMax = 0, CalcXMin = 0, CalcXMax = 0, XStep = 0;
    double YMin = 0, YMax = 0;
    double DataMin = 0, DataMax = 0, AutoYMin = 0, AutoYMax = 0;
    double PlotStep = 0;   // the step of cboStep, degrees for angle grids
    double MapXStep = 0;   // inner steps of the maps over two parameters
    kinds::GraphFamily PrevGraphType = kinds::GraphFamily::None;
    std::int16_t PrevGraphSubtype = kinds::kNoVariant;
    std::int16_t CurveMode = 0;

    // ---- Angle grid and windows.
    std::int32_t AngleCount = 0;      // angles over 0..90 degrees
    std::int32_t AngleCountFull = 0;  // 2 * AngleCount - 1
    std::int32_t AngleIndex = 0;
    double AnglePoints = 0;
    double AngleStep = 0;             // radians
    double Theta = 0;
    std::int32_t FixedAngleIndex = 0; // 32 bits: fine grids near 180 degrees pass 32767
    std::int32_t FirstPointIndex = 0, LastPointIndex = 0;
    std::int32_t FirstCalcIndex = 0, LastCalcIndex = 0;
    std::int16_t SunDiscSteps = 0;

    // ---- Shared loop counters and progress.
    std::int32_t LoopIndexN = 0;
    std::int32_t TermCount = 0;
    std::int32_t SampleIndex = 0;
    std::int32_t SampleStart = 0;
    std::int32_t StepIndex = 0;
    std::int32_t StepIndex2 = 0;
    double XPointIndex = 0;
    float XScanFraction = 0;
    double ProgressDone = 0;
    double ProgressTotal = 0;
    float ProgressPercent = 0;
    float ProgressShown = 0;
    std::int16_t WavelengthIndex = 0;
    std::int16_t WavelengthCount = 1;
    std::int16_t SavedSampleIndex = 0;
    std::int16_t SavedSampleIndex2 = 0;

    // ---- The x variable and the second parameter of the stored results as New plot read them:
    // the text export labels its rows and columns with them, whatever the boxes hold now.
    std::int16_t CalcXStepLog = 0;              // 1: "Logarithmic steps" was checked
    double CalcParamMin = 0, CalcParamMax = 0;  // txtF9_min, txtF9_max
    std::int32_t MapLastRow = -1;  // maps 26/3 and 26/4: the last x point (-1 after other maps)

    // ---- Second parameter of maps and Lee diagrams, and the step loop of maps.
    float MapParamMin = 0, MapParamMax = 0, MapParamSteps = 0, LogStepRatio = 0;
    std::int32_t StepIndexFirst = 0, StepCount3 = 0;  // first and last value of StepIndex
    double MapXmin = 0, MapXmax = 0, MapXFactor = 0;  // inner range and factor of maps
    double MapValueMax = 0;                           // top of the false-colour scale
    // How many columns of the map hold results, from the first, while a map runs and after one
    // the user stopped; -1 when every column does. The drawing of a stopped map shows these.
    std::int32_t MapColumnsKept = -1;
    // A complete map of the same kind is held aside while this map runs: a Stop brings it back,
    // so the columns of the stopped run are not drawn again.
    bool CompleteMapAside = false;
    // A graph of curves a stopped run gave way to is redrawn over its own run's range, not over
    // the range boxes the stopped run was given, until a range is typed or a run starts.
    bool RedrawOverRunRange = false;
    double MapUnpolMax = 0;     // the image's largest unpolarised component
    float ScaleStep = 0;        // the sampling step of the efficiency maps' scale
    double MapCurrentMax = 0;   // the image's own maximum while "Map normalise" keeps the scale
    double MapValueMaxOld = 0, MapUnpolMaxOld = 0;  // of the last image drawn without "Map normalise"
    // The user picked "Normalised" in the map's scale list since code last wrote the list: a map
    // run that writes "Absolute" over it says so.
    bool MapScaleNormalisedByUser = false;
    // The weights of the size-distribution smoothing of a Lee diagram's columns (offsets
    // 0 .. 100 columns), as the last drawing set them; the simulation from a Lee diagram
    // smooths with them too.
    std::array<float, 101> LeeSizeWeights{};

    // ---- The inputs of the run as the driver read them.
    double Wavelength = 0;
    double Radius = 0;
    double SizeParameter = 0;
    double RelIndexRe = 0, RelIndexIm = 0;
    float RunStartTime = 0;  // seconds since midnight at the start of the run
    double MediumWaveNumber = 0;    // 2 pi n_medium / lambda per metre, or 1
    double MediumWaveNumberSq = 0;  // divisor of the results
    double ContourIndexMin = 0, ContourIndexMax = 0, ContourIndexStep = 0;  // two-angle contour

    // ---- Results of the angle graphs beside the arrays.
    double ScatteredPower = 0, BackscatteredPower = 0;  // watts
    double PhaseFunctionNorm = 0;
    // Under a beam the norm was formed over the whole sphere (the run's points cover only the
    // range shown): a redraw keeps it rather than forming it from those points.
    bool PhaseFunctionNormKept = false;

    // ---- Captions of the graph on show that a choice made since renamed: the method's line, the
    // window's title and the rows a graph's set-up names (the pulse or the incident intensity,
    // the samples or the distance). They wait for the next run, which puts them up as it starts.
    std::optional<std::string> WaitingMethodCaption, WaitingTitle, WaitingWattsRow, WaitingDistanceRow;

    // ---- Scratch texts shared by many routines.
    std::string TempText;
    std::string TempText2;  // the answer of the last question, as the text of its code
    std::int16_t DurationMinutes = 0;
    // The estimate of the run about to start (seconds on this computer; 0: none), which a map
    // shows until its first columns tell the pace.
    double EstimatedSeconds = 0;
    // Whether the run has warned that its Debye orders have no sum (told once a run).
    bool OrdersPastTheSphereTold = false;
};

// The result arrays, sized for each calculation. They start with the sizes of an angle graph
// at the 0.01-degree step; the amplitude pairs of partial and stored calculations likewise,
// so that no routine meets an array that was never sized.
struct ResultArrays {
    ResultArrays()
    {
        for (auto* a : {&XValues, &IntensityPerp, &IntensityPara, &IntensityUnpol, &PlotPerp,
                        &PlotPara, &PlotUnpol})
            a->redim(kStartPointLast);
        for (auto* a : {&AngleCos, &AngularPi, &AngularPi0, &AngularPi1, &AngularTau})
            a->redim(9001);
        SunDiscWeights.redim(25);
        for (auto* a : {&AmplitudeS1, &AmplitudeS2, &PartialS1, &PartialS2, &StoredPairA, &StoredPairB})
            a->redim(1, kStartPointLast);
        for (auto* a : {&LeeComp1Perp, &LeeComp1Para, &LeeComp2Perp, &LeeComp2Para, &LeeComp3Perp,
                        &LeeComp3Para, &LeeOut1Perp, &LeeOut1Para, &LeeOut2Perp, &LeeOut2Para,
                        &LeeOut3Perp, &LeeOut3Para, &LeeStepValues})
            a->redim(1, 1);
        for (auto* a : {&WaveIntensityPerp, &WaveIntensityPara, &WaveIntensityUnpol})
            a->redim(7, kStartPointLast);
    }

    // Per point (angle or x value).
    Array1<double> XValues, IntensityPerp, IntensityPara, IntensityUnpol, PlotPerp, PlotPara, PlotUnpol;
    // Per angle of the half-range grid.
    Array1<double> AngleCos, AngularPi, AngularPi0, AngularPi1, AngularTau;
    Array1<double> SunDiscWeights;
    // Complex values per point: (0, j) real part, (1, j) imaginary part.
    Array2<double> AmplitudeS1, AmplitudeS2, PartialS1, PartialS2, StoredPairA, StoredPairB;
    // Image data of Lee diagrams and maps (angle position, step). The impulse response of
    // the efficiencies uses the first four as transform inputs of one dimension: (0 To n, 0).
    Array2<float> LeeComp1Perp, LeeComp1Para, LeeComp2Perp, LeeComp2Para, LeeComp3Perp, LeeComp3Para;
    Array2<float> LeeOut1Perp, LeeOut1Para, LeeOut2Perp, LeeOut2Para, LeeOut3Perp, LeeOut3Para;
    Array2<float> LeeStepValues;
    // Per wavelength (or colour row) and angle.
    Array2<double> WaveIntensityPerp, WaveIntensityPara, WaveIntensityUnpol;
    // Results of two-parameter runs (maps, two-angle contour graph): (StepIndex, StepIndex2),
    // from S1 and from S2.
    Array2<double> MapResultA, MapResultB;
    // Scattering volume (graph types 30 to 33): per computed point the particle position (N,
    // angle), its distances to the source and to the observer and the scattering angle; the
    // values go into IntensityPerp, IntensityPara and IntensityUnpol. Points 1 to
    // VolumePoints - 1 for 30 and 32, 0 to AnglePoints - 1 for 31 and 33.
    Array1<float> VolumeX, VolumeD1, VolumeD2, VolumeTheta;
    std::int32_t VolumePoints = 0;
};
