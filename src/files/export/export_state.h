#pragma once
// What the text export writes, as plain values: the settings, texts and stored results of the
// main window at the moment of the export. The window code fills it (textExportOf,
// files/ui/text_export_window.h); the writers here read nothing else, so every table can be
// written from a fixture.
//
// The arrays are views of the window's arrays (they must outlive the writing). Rows and
// columns are labelled with the ranges and steps the calculation used, never with what the
// boxes hold now, and no writer reads an index that its array does not hold.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "colour/colour_sums.h"
#include "colour/sun_disc.h"
#include "refractive/index_sources.h"
#include "settings/kinds.h"

namespace textexport {

// A view of an array with one index, 0 .. size - 1.
template <class T>
struct Column {
    std::span<const T> values;
    bool holds(std::int64_t n) const { return n >= 0 && n < static_cast<std::int64_t>(values.size()); }
    T operator[](std::int64_t n) const { return values[static_cast<std::size_t>(n)]; }
    // The last index held, -1 for an empty array.
    std::int64_t last() const { return static_cast<std::int64_t>(values.size()) - 1; }
};

// A view of an array with two indices (i, j), stored row after row.
template <class T>
struct Grid {
    const T* data = nullptr;
    std::int32_t rows = 0, columns = 0;
    bool holds(std::int64_t i, std::int64_t j) const { return i >= 0 && i < rows && j >= 0 && j < columns; }
    T operator()(std::int64_t i, std::int64_t j) const
    {
        return data[static_cast<std::size_t>(i) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(j)];
    }
};

// The texts of the coated-sphere dialog; an index with an imaginary part is written "n + ki".
struct CoatedSphereTexts {
    std::string coreRadius, mantleRadius, core, shell, medium;
};

// One mode of a multimodal distribution.
struct DistributionMode {
    double radius = 0, sd = 0, n = 0;
};

// The impulse response (graph type 19): the pulse as its dialog describes it now, the pulse
// spectrum of the last pulse calculation, and the angle-time maps of the last run.
struct ImpulseResponse {
    // The dialog's texts as they stand, and the values they give.
    std::string shapeText, durationText, cutOffText, samplingText;  // cboPulseShape, cboPulseDuration, cbodB, cboN
    double lambda = 0;        // the nominal wavelength (um): the value of txtLambda
    double cutOffDb = 0;      // the value of cbodB
    double samplingFactor = 0;  // the value of cboN
    bool saveAll = false;     // chkSave: the spectrum listing instead of the time maps
    // The pulse spectrum: its transform's N and bins 0 .. N.
    std::int32_t fftPoints = 0;
    Column<double> spectrumReal, spectrumImag;
    // The band the window keeps (first and last bin; 0 when none was ever found).
    std::int32_t bandFirst = 0, bandLast = 0;
    // The sphere's index as the window holds it: written where no index is evaluated at a
    // wavelength (the layered spheres).
    double refractReal = 0, refractImag = 0;
    // The maps (angle row, time sample 0 .. mapPoints; sample mapPoints repeats sample 0), with
    // their N and sample spacing (fs).
    Grid<float> perp, para;
    std::int32_t mapPoints = 0;
    float sampleInterval = 0;
    // The time range asked for (fs), the values of txtF9_min and txtF9_max, and the ray order
    // (the value of cboRays; "Multiple" gives 0).
    double timeMin = 0, timeMax = 0;
    double rayOrder = 0;
};

// The wavefront of the last Huygens run, points 0 .. N: empty when no run has filled it.
struct HuygensRays {
    // Amplitude and phase perpendicular, amplitude and phase parallel, exit point x and y,
    // wavefront point x and y, deviation.
    std::array<Column<double>, 9> columns;
};

// The working tables of the last Heiligenschein run; arrays that no run filled are empty.
struct HeiligenscheinTables {
    bool expertMode = false;     // the hidden expert mode is on
    bool semiIsotropic = false;  // optIsotropic of its dialog
    double n = 0;                // HeiligenscheinN: ray positions 0 .. its whole number
    Column<double> aux1, aux2, aux3;  // 0 .. 101
    Grid<double> rayTable;    // (position, direction 0 .. 360)
    Grid<double> angleTable;  // (position, angle index)
};

struct TextExport {
    // ---- The graph and the method of the last calculation.
    kinds::GraphFamily graphType = kinds::GraphFamily::None;
    std::int16_t graphSubtype = kinds::kNoVariant;
    kinds::Method calcMethod = kinds::Method::None;
    std::int16_t wavelengthCount = 1;

    // ---- Texts of the header.
    std::string dateTime;       // the current date and time
    std::string methodCaption;  // lblDebyeRays
    std::string graphCaption;   // cboGraph
    std::string spectrumCaption;  // lblSpectrum
    std::string sphereMaterial, mediumName;
    std::string radiusText, lambdaText, refractRealText, refractImagText, refractMediumText;
    std::string angleText;  // txtAngle: the fixed angle, or the radius of the angle maps
    std::string distributionText, sdText, samplesText;  // cboDistrib, cboSD, cboN
    CoatedSphereTexts coated;

    // ---- Options of the window.
    bool monodisperse = true, disperse = false;  // optMono, optDisp
    bool sun = false, pointSource = true;        // optSun, optPoint
    bool sizeRadius = true, sizeDiameter = false, sizeX = false;  // mnuRadius, mnuDiameter, mnuRadiusX
    bool planeWave = true;   // mnuPlaneWave
    bool amplitude = false;  // mnuAmplitude
    bool inverseWavelength = false;  // mnuInvWavelength: the intensities divided by k^2
    bool seriesListings = false;  // mnuS1S2
    bool logarithmicX = false;  // optXLog: map 26/4 in equal ratios

    // ---- The sphere and the light.
    double radius = 0, sizeParameter = 0;
    float lambdaMin = 0, lambdaMax = 0;
    double refractMedium = 0;  // RefractMedium

    // ---- Size distribution.
    std::int16_t numberSamples = 0;
    // Normal and log-normal: the radius of each sample (index 0 unused), as the calculation
    // forms it.
    std::vector<double> sampleRadii;
    Column<double> sampleRadius, sampleWeight;  // shaped distributions, index 1 .. numberSamples
    std::array<DistributionMode, 3> modes;
    bool mode2 = false, mode3 = false;  // chkMode2, chkMode3 of the multimodal dialog
    std::int16_t fileUniform = 0;
    Column<float> fileRadius, fileUpperRadius, fileMidRadius, fileNumber;

    // ---- The x range of the calculation: x axis of angle graphs and scans, inner range of
    // the maps 26 to 28.
    double calcXMin = 0, calcXMax = 0;
    double calcStep = 0;        // the step (degrees, or the scanned unit), or with calcLogSteps the number of steps
    bool calcLogSteps = false;  // the scan's points were in equal ratios
    std::int32_t firstPointIndex = 0, lastPointIndex = 0;  // displayed points of angle graphs
    std::int32_t firstCalcIndex = 0;                       // first computed angle index (maps)

    // ---- Per-point results.
    Column<double> intensityPerp, intensityPara, intensityUnpol;
    Column<double> plotPerp, plotPara, plotUnpol;
    Column<double> muellerS11, muellerS12, muellerS33, muellerS34;
    Grid<double> amplitudeS1, amplitudeS2;  // (part, point)
    Grid<double> storedPairA, storedPairB;  // (part, point)
    Grid<double> partialS1, partialS2;      // (part, 0: Mie, p + 1: order p)
    Grid<double> waveIntensityPerp, waveIntensityPara;  // (wavelength or colour row, point)
    std::vector<float> wavelengths;  // index j = 1 .. wavelengthCount, micrometres
    colour::SunDisc sunDisc;
    colour::ColourSumRules colourRules;  // how the white-light rows make colours (without the sun)

    // ---- Debye analysis: the orders asked for in its dialog.
    double debyeN1 = 0, debyeN2 = 0;

    // ---- Lee diagrams: the colour components each cell was painted from (after the sun's
    // disc and the spread of sizes), red, green and blue, at (angle index - leeFirstRow, column);
    // the rows written are the displayed angles firstPointIndex .. lastPointIndex, each leeStep
    // degrees apart, the columns the diagram's radii (um) or refractive indices.
    std::array<Grid<float>, 3> leePerp, leePara;
    std::int32_t leeFirstRow = 0;
    double leeStep = 0;
    std::vector<double> leeColumns;

    // ---- Maps.
    Grid<float> mapPerp, mapPara;  // LeeOut1Perp, LeeOut1Para
    Grid<double> rangePerp1, rangePerp2, rangePara1, rangePara2;  // the two-range powers (j, v)
    double mapParamMin = 0, mapParamMax = 0;  // the second parameter's range of the calculation
    std::int32_t mapParamSteps = 0;          // the steps it was divided into
    std::int32_t mapLastRow = -1;            // the last radius of map 26/3 (-1: none)
    std::string fixedParamText;              // txtF9_fixed
    double fixedParam = 0;                   // its value

    // ---- The functions of the last Debye-series calculation.
    double xp1 = 0, xp2 = 0;
    Column<double> jnx, ynx;
    // (order, part); the listings read parts 0 and 1.
    Grid<double> jnnx, ynnx, zeta1x, dzeta1x, zeta2x, dzeta2x, zeta1nx, dzeta1nx, zeta2nx, dzeta2nx;
    Grid<double> r11e, r22e, r11m, r22m, t12e, t21e, t12m, t21m, an2, bn2;

    // ---- The refractive indices per wavelength (scans against wavelength, the pulse spectrum).
    refractive::IndexSources indexSources;

    std::int32_t lastCalcIndex = 0;  // last computed angle index
    ImpulseResponse impulse;         // graph type 19
    HuygensRays huygens;             // method 9
    HeiligenscheinTables heiligenschein;  // method 16

    // The graph of the list that the family and variant name; empty for codes of no graph.
    std::optional<kinds::Graph> graphKind() const { return kinds::graphOf(graphType, graphSubtype); }
};

// The impulse-response file of the impulse-response window.
struct ImpulsePlotFile {
    std::string dateTime;
    std::string methodCaption;
    std::string wavelengthText, pulseShapeText, durationText, limitText, fftText;
    std::string angleText;      // the angle chosen in the window
    std::int32_t angleRow = 0;  // its row of the maps
    std::int32_t fftPoints = 0;
    float sampleInterval = 0;   // femtoseconds
    Grid<float> perp, para;     // (angle row, time sample)
};

}  // namespace textexport
