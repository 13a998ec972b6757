#pragma once
// The pure decisions of drawing stored results: which stored points fall in the displayed x
// range, their extremes, and which of the three series are drawn in which colour.

#include <cstdint>
#include <string>
#include <span>
#include <vector>
#include "settings/kinds.h"

namespace graph {

struct DisplayRangeSettings {
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle;
    bool planeWave = true;
    long angleCount = 0;     // angles from 0 to 90 degrees of the stored grid
    double calcXMin = 0, calcXMax = 180, calcXStep = 1;
    double step = 1;         // the number in the step box
    bool logSteps = false;
};
// Point index of x in the stored results (not rounded).
double displayIndex(double x, const DisplayRangeSettings& s);

// The upper end of the x axis a graph shows: the number in the x box, except on the graph of a
// series' convergence, whose axis ends at the last term the run summed (the run's own range,
// held as its calculated x maximum): the box stays as the user left it.
double shownXMax(kinds::GraphFamily family, double xMaxBox, double calcXMax);

// Largest and smallest value over the indices first .. last (rounded halves to even); the maximum
// starts at 0 and the minimum at the given start value, and indices outside the series are
// passed over.
struct Extremes {
    double max = 0, min = 0;
};
// With a period above 0 the values repeat with it: index i is read at i modulo the period.
Extremes seriesExtremes(std::span<const double> values, double first, double last,
                        double minStart, long period = 0);

// The curves of one display, in drawing order: the second series first, then the third, then the
// first on top.
enum class CurveShade { LineColour, Darker, Black };
struct CurveBlock {
    int series = 1;     // 1, 2 or 3
    int component = 1;  // the curve component: 1 perpendicular, 2 parallel, 3 unpolarised
    CurveShade shade = CurveShade::LineColour;
    bool polarisationPanel = false;  // draws the degree of polarisation in the lower panel
};
// The graphs of one curve (the asymmetry parameter, the albedo, the backscattering and radar
// efficiencies) draw their first series alone, absorbing sphere or not: the other two hold nothing.
bool singleCurve(kinds::GraphFamily graphType, std::int16_t graphSubtype);
std::vector<CurveBlock> curveBlocks(const std::string& polarisation, int curveMode, kinds::GraphFamily graphType,
                                    double relIndexIm, std::int16_t graphSubtype = kinds::kNoVariant);

}  // namespace graph
