/*
 * Fills a TextExport with fixed captions, numbers and arrays, one state for each name in
 * goldenNames(). golden() first calls base(), which sets up an angle-graph window without point
 * rows, and then the branch for the name overrides what differs. The arrays come from the builders
 * of Fixture, which compute them from short formulas, keep the storage in the Fixture and hand
 * back a Column or Grid to assign to a field of s. Keep the Fixture alive for as long as its s is
 * in use.
 */
#pragma once
// The states from which the text-export tests write their files. tools/make_export_fixtures.py
// builds the same states and writes the golden files of tests/fixtures/export/ from them by
// its own rules; keep the two in step.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "files/export/export_state.h"

namespace exportfixtures {

using textexport::Column;
using textexport::Grid;
using textexport::TextExport;

// A constant in place of the clock, so that a written file is the same on every run.
inline constexpr const char* kFixedTime = "2024-05-06 07:08:09";

// The value of array `id` at index n (or (i, j)): simple enough for the Python writer to
// repeat, with enough digits to show the number forms.
inline double value(int id, double n) { return (id + 1) * 0.1 + n / 7.0; }
// The different divisors and signs of i and j make swapped subscripts visible: for id 0, (1, 2)
// gives 0.1 + 0.1429 - 0.6667 = -0.4238, but (2, 1) gives 0.0524.
inline double value2(int id, double i, double j) { return (id + 1) * 0.1 + i / 7.0 - j / 3.0; }

// A TextExport with arrays it owns.
struct Fixture {
    TextExport s;
    // Deques, because emplace_back leaves references to the earlier vectors valid; a growing
    // std::vector of vectors would not.
    std::deque<std::vector<double>> doubles;
    std::deque<std::vector<float>> floats;

    // Index `last` is included, so the array has last + 1 values: column(0, 3) holds 0.1, 0.2429,
    // 0.3857 and 0.5286.
    Column<double> column(int id, int last)
    {
        std::vector<double>& v = doubles.emplace_back();
        for (int n = 0; n <= last; ++n)
            v.push_back(value(id, n));
        return {v};
    }
    // The value is computed in double and rounded to float only at the end. The Python side has to
    // round at the same place to get the same digits.
    Column<float> columnF(int id, int last)
    {
        std::vector<float>& v = floats.emplace_back();
        for (int n = 0; n <= last; ++n)
            v.push_back(static_cast<float>(value(id, n)));
        return {v};
    }
    // Cells are stored row by row: (i, j) is element i * columns + j, so in a 4 by 3 grid (2, 1)
    // is element 7. The vector is filled before data() is taken, since a later push_back could
    // move the buffer.
    Grid<double> grid(int id, int rows, int columns)
    {
        std::vector<double>& v = doubles.emplace_back();
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j)
                v.push_back(value2(id, i, j));
        return {v.data(), rows, columns};
    }
    // For cells that value2 cannot give: f is called once for each cell as f(row, column), in
    // storage order.
    Grid<double> gridOf(int rows, int columns, const std::function<double(int, int)>& f)
    {
        std::vector<double>& v = doubles.emplace_back();
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j)
                v.push_back(f(i, j));
        return {v.data(), rows, columns};
    }
    // The float form of grid(), with the same rounding at the end as columnF().
    Grid<float> gridF(int id, int rows, int columns)
    {
        std::vector<float>& v = floats.emplace_back();
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j)
                v.push_back(static_cast<float>(value2(id, i, j)));
        return {v.data(), rows, columns};
    }
};

// The window after an angle graph of one water drop, 10 micrometres, at 0.5 micrometres.
inline void base(Fixture& x)
{
    TextExport& s = x.s;
    s.graphType = kinds::GraphFamily::Angle;
    s.graphSubtype = 1;
    s.calcMethod = kinds::Method::Mie;
    s.wavelengthCount = 1;
    s.dateTime = kFixedTime;
    s.methodCaption = "Mie scattering";
    s.graphCaption = "Intensity v. angle";
    s.spectrumCaption = "Sun (Lee)";
    s.sphereMaterial = "Water";
    s.mediumName = "a vacuum";
    // The text fields are set by hand and not derived from the numbers below, so a new radius
    // means changing radiusText, radius and sizeParameter.
    s.radiusText = "10";
    s.lambdaText = "0.5";
    s.refractRealText = "1.3325704";
    s.refractImagText = "1.67E-08";
    s.refractMediumText = "1";
    s.angleText = "175";
    s.distributionText = "Normal";
    s.sdText = "10";
    s.samplesText = "5";
    s.coated = {"5", "10", "1.5", "1.33", "1"};
    s.radius = 10;
    // About 125.664. The literal has 15 digits of pi; a longer pi could change the last digits of
    // the result.
    s.sizeParameter = 2 * 3.14159265358979 * 10 / 0.5;
    s.lambdaMin = 0.38f;
    s.lambdaMax = 0.7f;
    s.refractMedium = 1;
    s.calcXMin = 0;
    s.calcXMax = 180;
    s.calcStep = 0.5;
    s.firstPointIndex = 1;
    s.lastPointIndex = 0;  // no rows unless a fixture asks
    s.indexSources.sphere.typed = refractive::ComplexIndex{1.33, 0.001};
    s.indexSources.medium.fixed = 1.0;
}

} // namespace exportfixtures

namespace exportfixtures {

// ---- The states of the golden files, by name.

// Points first .. last of an angle graph at 0.5 degrees, with the per-point arrays 0 .. last.
inline void anglePoints(Fixture& x, int first, int last)
{
    // The arrays begin at 0 even when `first` is 1 or 2, so a point number is used directly as the
    // subscript. Each array has its own id, 0 .. 9, so that exchanged columns show up in the
    // output.
    TextExport& s = x.s;
    s.firstPointIndex = first;
    s.lastPointIndex = last;
    s.intensityPerp = x.column(0, last);
    s.intensityPara = x.column(1, last);
    s.intensityUnpol = x.column(2, last);
    s.plotPerp = x.column(3, last);
    s.plotPara = x.column(4, last);
    s.plotUnpol = x.column(5, last);
    s.muellerS11 = x.column(6, last);
    s.muellerS12 = x.column(7, last);
    s.muellerS33 = x.column(8, last);
    s.muellerS34 = x.column(9, last);
}

// The amplitudes of points 0 .. 5: S1 at points 1 .. 5 is 3 + 4i, 1 - i, -1, -2i and 0.
inline void amplitudes(Fixture& x, Grid<double> TextExport::*s1, Grid<double> TextExport::*s2)
{
    // The points have magnitudes 5, 1.414, 1, 2 and 0 and lie in two quadrants, on two negative
    // half-axes and at the origin, which exercises both the sign and the zero case of a phase.
    static const double re[6] = {0.5, 3, 1, -1, 0, 0};
    static const double im[6] = {0.25, 4, -1, 0, -2, 0};
    // s1 and s2 name the target fields, so the same numbers can go to amplitudeS1/S2 or to
    // storedPairA/B. Row 0 holds the real parts and row 1 the imaginary parts. The six columns
    // limit callers to points up to 5.
    x.s.*s1 = x.gridOf(2, 6, [](int k, int n) { return k == 0 ? re[n] : im[n]; });
    // Even points are negated: the real part at point 2 is -(0.1 + 2/7) = -0.3857, while at point
    // 3 it is +0.5286.
    x.s.*s2 = x.gridOf(2, 6, [](int k, int n) { return value2(k, n, 0) * (n % 2 == 0 ? -1 : 1); });
}

// Each name needs its own branch in golden(): a name that matches none gets no error and ends with
// the state of header-radius.
inline const std::vector<std::string>& goldenNames()
{
    static const std::vector<std::string> names{
        "header-radius",     "header-diameter",   "header-x",          "header-coated",
        "header-normal",     "header-multimodal", "header-gamma",      "header-file",
        "header-white-light",   "header-minimal",    "header-type15-x",   "angle-one-wavelength",
        "angle-sun",         "angle-matrix-beam", "angle-wavelengths", "angle-colour-point",
        "angle-colour-sun",  "map-23",            "map-24",            "map-25",            "map-22-3",
        "map-27",            "map-26-1",          "map-26-3",          "map-26-4",
        "map-28-1",          "map-28-3",          "map-28-2",          "scan-10-1",
        "scan-14-3-log",     "scan-debye",        "scan-13",           "series-listings",
    };
    return names;
}

// The state of one golden file.
inline void golden(Fixture& x, const std::string& name)
{
    // base() does not clear the fields it leaves out, such as sun or disperse, so x must be a new
    // Fixture and not one already used for another name.
    base(x);
    TextExport& s = x.s;
    if (name == "header-radius")
        return;
    if (name == "header-diameter") {
        // The size flags are separate booleans, so the old choice is cleared by hand when another
        // is set. monodisperse/disperse and pointSource/sun are switched in pairs in the same way.
        s.sizeRadius = false;
        s.sizeDiameter = true;
        s.wavelengthCount = 3;
        return;
    }
    if (name == "header-x") {
        s.graphType = kinds::GraphFamily::Convergence;
        s.graphCaption = "Convergence";
        s.sizeRadius = false;
        s.sizeX = true;
        return;
    }
    if (name == "header-coated") {
        s.calcMethod = kinds::Method::CoatedSphere;
        s.methodCaption = "Coated sphere";
        return;
    }
    if (name == "header-normal") {
        s.graphType = kinds::GraphFamily::Radius;
        s.graphCaption = "Intensity v. radius";
        s.monodisperse = false;
        s.disperse = true;
        s.numberSamples = 5;
        // Samples count from 1: the leading 0 fills the unused index 0, and the five radii after
        // it match numberSamples.
        s.sampleRadii = {0, 8.25, 9.5, 10, 10.5, 11.75};
        return;
    }
    if (name == "header-multimodal") {
        s.graphType = kinds::GraphFamily::RefractiveIndex;
        s.graphCaption = "Intensity v. refractive index";
        s.monodisperse = false;
        s.disperse = true;
        s.distributionText = "Multimodal";
        s.samplesText = "3";
        // Must agree with samplesText and with the columns below, which run to index 3 and so hold
        // samples 1 .. 3 behind an extra element 0.
        s.numberSamples = 3;
        s.modes = {{{1.5, 20, 100}, {5, 10, 10}, {20.25, 5, 0.5}}};
        s.mode2 = false;
        s.mode3 = true;
        s.sampleRadius = x.column(0, 3);
        s.sampleWeight = x.column(1, 3);
        return;
    }
    if (name == "header-gamma") {
        s.graphType = kinds::GraphFamily::EfficiencyRadius;
        s.graphCaption = "Qext/Qsca/Qabs v. radius";
        s.monodisperse = false;
        s.disperse = true;
        s.distributionText = "Gamma";
        s.samplesText = "2";
        s.numberSamples = 2;
        s.sampleRadius = x.column(2, 2);
        s.sampleWeight = x.column(3, 2);
        return;
    }
    if (name == "header-file") {
        s.graphType = kinds::GraphFamily::Asymmetry;
        s.graphSubtype = 3;
        s.graphCaption = "Asymmetry g v. wavelength";
        s.monodisperse = false;
        s.disperse = true;
        s.distributionText = "Special";
        s.numberSamples = 3;
        s.fileUniform = 0;
        // Four values each, indices 0 .. 3, for three samples counted from 1.
        s.fileRadius = x.columnF(0, 3);
        s.fileUpperRadius = x.columnF(1, 3);
        s.fileMidRadius = x.columnF(2, 3);
        s.fileNumber = x.columnF(3, 3);
        return;
    }
    if (name == "header-white-light") {
        // Eight wavelengths need no wave arrays here, because lastPointIndex is still 0 and no
        // rows are written.
        s.wavelengthCount = 8;
        s.sun = true;
        s.pointSource = false;
        s.sphereMaterial = "Sphere of fixed RI";
        return;
    }
    if (name == "header-minimal") {
        s.graphType = kinds::GraphFamily::Wavelength;
        s.graphCaption = "Intensity v. wavelength";
        return;
    }
    if (name == "header-type15-x") {
        s.graphType = kinds::GraphFamily::EfficiencyWavelength;
        s.graphCaption = "Qext/Qsca/Qabs v. wavelength";
        s.sizeRadius = false;
        s.sizeX = true;
        return;
    }
    if (name == "angle-one-wavelength") {
        anglePoints(x, 1, 5);
        amplitudes(x, &TextExport::amplitudeS1, &TextExport::amplitudeS2);
        return;
    }
    if (name == "angle-sun") {
        // The disc of a 0.1 degree step (weights 0.9165 and 0.6), on a grid whose index 4 is
        // 180 degrees.
        static const double weights[] = {0, 0.9165, 0.6};
        anglePoints(x, 1, 4);
        // Replaces the 0.5 set by base(), to go with the weights above.
        s.calcStep = 0.1;
        s.sun = true;
        s.pointSource = false;
        s.sunDisc.steps = 2;
        s.sunDisc.weights = weights;
        // The centre counts 1 and each weight counts on both sides: 1 + 2 * (0.9165 + 0.6) =
        // 4.033. Change it together with the weights.
        s.sunDisc.weightSum = 4.033;
        // Equal to the last point. Two steps to either side of points 1, 3 and 4 reach -1, 5 and
        // 6, outside the stored 0 .. 4, so the ends of the grid are exercised too.
        s.sunDisc.anglePoints = 4;
        return;
    }
    if (name == "angle-matrix-beam") {
        // Starts at point 2, so a reader that takes the first row from index 1 gives different
        // output.
        anglePoints(x, 2, 4);
        s.graphSubtype = 6;
        s.graphCaption = "Scattering matrix";
        s.planeWave = false;
        s.calcXMin = 30;
        return;
    }
    if (name == "angle-wavelengths") {
        s.wavelengthCount = 3;
        s.firstPointIndex = 1;
        s.lastPointIndex = 2;
        // Counted from 1, with index 0 unused. The grids below follow this: 4 rows for wavelengths
        // 0 .. 3 and 3 columns for points 0 .. 2.
        s.wavelengths = {0, 0.65f, 0.55f, 0.45f};
        s.waveIntensityPerp = x.grid(0, 4, 3);
        s.waveIntensityPara = x.grid(1, 4, 3);
        return;
    }
    if (name == "angle-colour-point" || name == "angle-colour-sun") {
        anglePoints(x, 1, 2);
        s.wavelengthCount = 8;
        s.waveIntensityPerp = x.grid(0, 4, 3);
        s.waveIntensityPara = x.grid(1, 4, 3);
        // The rows are colour sums and not single wavelengths, which is why 4 rows go with a
        // wavelengthCount of 8.
        s.colourRules.rows = colour::WaveRows::ColourSums;
        s.colourRules.wavelengthCount = 8;
        if (name == "angle-colour-sun") {
            s.sun = true;
            s.pointSource = false;
        }
        return;
    }
    // A prefix test without a return: these are shared settings, and control goes on to the branch
    // of the particular map, which may replace them. It must stay ahead of those branches.
    if (name.rfind("map-", 0) == 0) {
        s.graphCaption = "Map";
        s.fixedParamText = "0.001";
        s.fixedParam = 0.001;
        s.mapParamMin = 1.3;
        s.mapParamMax = 1.4;
        s.calcXMin = 1;
        s.calcXMax = 100;
        s.calcStep = 3;
        s.angleText = "10";
    }
    if (name == "map-23" || name == "map-24" || name == "map-25" || name == "map-22-3") {
        s.graphType = name == "map-23"   ? kinds::GraphFamily::MapAngleImaginary
                      : name == "map-24" ? kinds::GraphFamily::MapAngleRadius
                      : name == "map-25" ? kinds::GraphFamily::MapAngleWavelength
                                         : kinds::GraphFamily::MapAngleIndex;
        s.graphSubtype = name == "map-22-3" ? 3 : 1;
        s.mapParamSteps = 4;
        s.calcXMin = 140;
        s.calcStep = 0.5;
        s.firstPointIndex = 281;
        s.lastPointIndex = 283;
        // 140 / 0.5 = 280. The grids have just 5 rows, so points count from here: 281 is row 1 and
        // 283 is row 3. The 5 columns are mapParamSteps + 1.
        s.firstCalcIndex = 280;
        s.mapPerp = x.gridF(0, 5, 5);
        s.mapPara = x.gridF(1, 5, 5);
        if (s.graphType == kinds::GraphFamily::MapAngleWavelength) {
            s.mapParamMin = 400;
            s.mapParamMax = 700;
        }
        if (s.graphType == kinds::GraphFamily::MapAngleRadius) {
            s.mapParamMin = 5;
            s.mapParamMax = 25;
        }
        return;
    }
    if (name == "map-27") {
        s.graphType = kinds::GraphFamily::MapImaginarySize;
        // Two steps make three parameter values, hence the 3 columns of the grids; the other maps
        // keep the same relation.
        s.mapParamSteps = 2;
        s.mapPerp = x.gridF(0, 4, 3);
        s.mapPara = x.gridF(1, 4, 3);
        return;
    }
    if (name == "map-26-1" || name == "map-26-3") {
        s.graphType = kinds::GraphFamily::MapIndexSize;
        s.graphSubtype = name == "map-26-1" ? 1 : 3;
        s.mapParamSteps = 2;
        s.mapPerp = x.gridF(0, 4, 3);
        s.mapPara = x.gridF(1, 4, 3);
        s.refractMedium = 1.000277;
        if (s.graphSubtype == 3) {
            s.calcXMin = 5;
            s.calcXMax = 20;
            // The last of the 4 rows of mapPerp. The range grids are turned round: 3 rows for the
            // parameter values and mapLastRow + 1 = 4 columns.
            s.mapLastRow = 3;
            s.rangePerp1 = x.grid(2, 3, 4);
            s.rangePerp2 = x.grid(3, 3, 4);
            s.rangePara1 = x.grid(4, 3, 4);
            s.rangePara2 = x.grid(5, 3, 4);
        }
        return;
    }
    if (name == "map-26-4") {
        s.graphType = kinds::GraphFamily::MapIndexSize;
        s.graphSubtype = 4;
        s.logarithmicX = true;
        s.mapParamSteps = 2;
        s.mapPerp = x.gridF(0, 4, 3);
        s.mapPara = x.gridF(1, 4, 3);
        return;
    }
    if (name == "map-28-1" || name == "map-28-3" || name == "map-28-2") {
        s.graphType = kinds::GraphFamily::MapRealImaginary;
        s.graphSubtype = name == "map-28-1" ? 1 : name == "map-28-3" ? 3 : 2;
        s.calcXMin = 0.001;
        s.calcXMax = 1;
        s.mapParamSteps = 1;
        s.mapPerp = x.gridF(0, 4, 2);
        s.mapPara = x.gridF(1, 4, 2);
        return;
    }
    if (name == "scan-10-1") {
        s.graphType = kinds::GraphFamily::Wavelength;
        s.graphCaption = "Intensity v. wavelength";
        s.calcXMin = 400;
        s.calcXMax = 440;
        // 400 to 440 by 10 gives five values, matching points 1 .. 5; change the range and the
        // points together.
        s.calcStep = 10;
        anglePoints(x, 1, 5);
        amplitudes(x, &TextExport::storedPairA, &TextExport::storedPairB);
        return;
    }
    if (name == "scan-14-3-log") {
        s.graphType = kinds::GraphFamily::EfficiencyRadius;
        s.graphSubtype = 3;
        s.graphCaption = "Qext/Qsca/Qabs v. size x";
        s.calcXMin = 0.1;
        s.calcXMax = 10;
        // Fits the four intervals between points 1 .. 5 and not a width: in equal ratios, 0.1 to
        // 10 runs 0.1, 0.316, 1, 3.16, 10.
        s.calcStep = 4;
        s.calcLogSteps = true;
        anglePoints(x, 1, 5);
        return;
    }
    if (name == "scan-debye") {
        s.graphType = kinds::GraphFamily::Wavelength;
        s.graphSubtype = 10;
        s.graphCaption = "Debye analysis";
        s.debyeN1 = 2;
        s.debyeN2 = 4;
        // Seven columns, indices 0 .. 6, so debyeN1 and debyeN2 both lie inside. anglePoints() is
        // not called, so the state has no point rows.
        s.partialS1 = x.grid(0, 2, 7);
        s.partialS2 = x.grid(1, 2, 7);
        s.seriesListings = true;
        s.calcMethod = kinds::Method::Debye;
        return;
    }
    if (name == "scan-13") {
        s.graphType = kinds::GraphFamily::Convergence;
        s.graphCaption = "Convergence";
        s.calcXMin = 1;
        s.calcXMax = 4;
        s.calcStep = 1;
        anglePoints(x, 1, 4);
        amplitudes(x, &TextExport::storedPairA, &TextExport::storedPairB);
        return;
    }
    if (name == "series-listings") {
        s.graphType = kinds::GraphFamily::Angle;
        s.calcMethod = kinds::Method::Debye;
        s.methodCaption = "Debye series";
        s.seriesListings = true;
        s.xp1 = 166.5;
        s.xp2 = 0.25;
        s.jnx = x.column(0, 2);
        // One element longer than jnx on purpose of the data: indices 0 .. 3 against 0 .. 2, so
        // the two lengths cannot be taken from one another.
        s.ynx = x.column(1, 3);
        // The position in this list is the id of the grid: jnnx gets 0, r11e 10 and bn2 19. Moving
        // or inserting an entry changes the numbers of all that follow, so the Python list must
        // keep the same order.
        Grid<double>* grids[] = {&s.jnnx,    &s.ynnx,     &s.zeta1x,  &s.dzeta1x, &s.zeta2x,
                                 &s.dzeta2x, &s.zeta1nx,  &s.dzeta1nx, &s.zeta2nx, &s.dzeta2nx,
                                 &s.r11e,    &s.r22e,     &s.r11m,    &s.r22m,    &s.t12e,
                                 &s.t21e,    &s.t12m,     &s.t21m,    &s.an2,     &s.bn2};
        int id = 0;
        for (Grid<double>* g : grids)
            *g = x.grid(id++, 3, 3);
        return;
    }
}

} // namespace exportfixtures
