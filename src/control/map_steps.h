#pragma once
// The arithmetic of the maps: the value of a column's stepped parameter, the sphere of each
// column (angle maps) or cell (maps over two parameters), the captions, the weights and
// intensities of the map against wavelength, and what a cell of a map over two parameters
// holds. Plain functions over plain values.

#include <complex>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "colour/sun_disc.h"
#include "control/xscan_points.h"
#include "settings/kinds.h"

namespace control {

// Step i of `steps` from lo to hi (both ends included): lo + (hi - lo) i / steps, in that order.
double stepParameter(double lo, double hi, double i, double steps);

// The percentage of a map done before step i of first .. last, as the progress bar shows it:
// Int(100 / (last - first) * (i - first)); 0 for a single step.
float mapProgressPercent(double i, double first, double last);

// "Step: " with the step number as printing writes it, then the label.
std::string stepCaption(std::int32_t step, const std::string& label);

// ---- Angle maps (and the impulse response, which steps the wavelength).

// The sphere and light of one step: the values a point of a scan sets.
using MapStepValues = XScanPoint;

// What the steps of an angle map read: the second parameter's boxes and the index boxes.
struct AngleMapSettings {
    kinds::GraphFamily graphType = kinds::GraphFamily::MapAngleIndex;
    int graphSubtype = kinds::kFirstVariant;
    double lo = 0, hi = 0;  // first and last value of the stepped parameter
    std::int32_t steps = 1; // intervals: steps + 1 columns
    double fixed = 0;       // the other part of the index (22/1: imaginary, 23: real)
    double refractRealBox = 0, refractImagBox = 0, refractMediumBox = 1;
    double radiusBox = 0;   // the drop radius of the map against wavelength
};

// Sets the stepped quantity of step i in `v`, and the indices and radius that go with it;
// the other values stay as the run's start left them. True when the indices are taken at the
// step's wavelength instead (against wavelength): the caller looks them up, then forms the
// relative index.
bool angleMapParameter(const AngleMapSettings& s, std::int32_t i, MapStepValues& v);

// m = sphere index / medium index.
void relativeIndexOf(MapStepValues& v);

// The size parameter 2 pi r n / lambda and the wave number in the medium of the step.
void sizeAndWaveNumber(MapStepValues& v);

// The label and value printed after the step number.
std::string angleMapCaption(kinds::GraphFamily graphType, const MapStepValues& v);

// The weight of the solar spectrum tabled every 0.005 um from 0.38 to 0.70 um (65 values) at a
// wavelength, interpolated linearly; 0 outside the table's band.
double sunLeeWeight(std::span<const float> table, double wavelengthUm);

// The moduli of the angle indices first .. first + n - 1 (moduli[j - first]) smoothed over the
// sun's disc into out[j - first]: neighbours are mirrored at 0 and 180 degrees, and an angle
// outside the computed window adds nothing.
void sunSmoothedModuli(const colour::SunDisc& disc, std::int32_t first, std::span<const double> moduli,
                       std::span<double> out);

// ---- Maps over two parameters.

enum class QMapKind {
    Efficiencies,  // Qext and Qsca
    Reduced,       // Qext / x and (1 - g) Qsca
    FixedAngle,    // |S1|^2 and |S2|^2 at the scattering angle of the angle box
};
QMapKind qMapKindOf(kinds::GraphFamily graphType, int graphSubtype);

// The grid of the maps over two parameters.
struct QMapGrid {
    kinds::GraphFamily graphType = kinds::GraphFamily::MapIndexSize;
    int graphSubtype = kinds::kFirstVariant;
    bool logarithmicX = false;   // geometric size steps of the index-versus-size map
    double innerMin = 0, innerMax = 0, innerSteps = 0;
    double factor = 0;           // (max / min)^(1 / steps) of the size steps
    float indexRatio = 0;        // the same factor of the imaginary-index steps, in single precision
    double fixed = 0;            // the fixed quantity
    double mediumIndex = 1;
};

// (max / min)^(1 / steps).
double geometricFactor(double max, double min, double steps);

// The cells j = 0, 1, ... while j does not exceed the inner step count.
std::int32_t qMapCellCount(double innerSteps);

struct QMapCellInput {
    double sizeParameter = 0;
    double refractReal = 0, refractImag = 0;
    double relIndexRe = 0, relIndexIm = 0;
};

// What a grid's graph makes of a cell's column value and row, looked up once in the graph
// tables for a whole map rather than for each of its cells.
struct QMapLayout {
    bool sizeRows = false;          // the rows step the size parameter (otherwise the imaginary index)
    bool imaginaryColumns = false;  // the columns step the imaginary index (otherwise the real one)
    bool risingSizes = false;       // the sizes rise from innerMin (fixed-angle maps), else fall from innerMax
};
QMapLayout qMapLayoutOf(const QMapGrid& g);

// The sphere of cell j of the column whose stepped value is `column`.
QMapCellInput qMapCellInput(const QMapGrid& g, const QMapLayout& layout, double column, std::int32_t j);
QMapCellInput qMapCellInput(const QMapGrid& g, double column, std::int32_t j);

// The map's largest drop: of the columns whose stepped values are `columns`, each of `cells` cells,
// the first cell in column order of the largest size parameter (the drop whose series and beam take
// the most terms and orders).
QMapCellInput qMapLargestCell(const QMapGrid& g, std::span<const double> columns, std::int32_t cells);

// What a cell's series costs, about: its terms and the orders of its logarithmic derivative, some
// x and |m| x of them, and a few dozen more.
double qMapCellCost(const QMapCellInput& c);

// The cells of a column cut into at most `runs` runs of about equal cost (`cost[j]` the cost of
// cell j), so that a column whose large cells cost far more than its small ones makes jobs of
// about equal length: the first cell of each run, then cost.size(). No run of a column of cells
// is empty.
std::vector<std::int32_t> balancedCellRuns(std::span<const double> cost, std::int32_t runs);

// The two values a cell holds.
struct QMapCell {
    double first = 0, second = 0;
};
QMapCell qMapCell(QMapKind kind, double qext, double qsca, double g, double sizeParameter, std::complex<double> s1,
                  std::complex<double> s2);
// The column's largest value so far, raised by a cell: Qsca for the efficiency maps, either
// intensity for the fixed-angle maps.
double raisedColumnMax(QMapKind kind, double columnMax, const QMapCell& cell, double qsca);

} // namespace control
