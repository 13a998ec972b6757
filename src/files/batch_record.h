#pragma once
// The batch result file (.mut): one record per calculation of a batch run, appended while the
// batch runs; files/batch_results.h reads it back.
//
// A record, line by line:
//   our version line, empty line, "Date & Time: " date, empty line,
//   "Calculation Method: " zone caption, empty line, "Sphere: " TAB name, "Medium: " TAB name,
//   empty line, for a coated sphere its layers (radius and index of core and coating, empty
//   line), the size and index block (graph types 1, 11, 12 and 14;
//   the size alone for the graphs against wavelength),
//   "Graph type: " TAB the graph's name, empty line,
//   the columns of the angle graph (type 1) or of the graphs against a variable (10 to 19),
//   the amplitude table (type 1 at one wavelength without solar weighting),
//   for the Debye analysis "Debye series at the scattering angle = " angle, a header row and one
//   row per entry ("Mie", then the orders: S1 and S2 real and imaginary, |S1|^2, |S2|^2),
//   42 asterisks, empty line.
// Graph types 20 and above write no columns. Numbers are written as print statements write
// them (a blank for the sign, one blank after, 15 significant digits), columns between tabs.
//
// The record is written from a snapshot of plain values (BatchRecord); the helpers below give
// the rows of its columns from the window's arrays.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/intensity_quantity.h"
#include "colour/sun_disc.h"
#include "files/run_header.h"
#include "settings/kinds.h"

class TextFileWriter;

namespace files {

struct BatchAngleRow {
    double angle = 0;
    double a = 0, b = 0, c = 0;  // perpendicular, parallel, unpolarised
};

struct BatchAmplitudeRow {
    double angle = 0;
    double s1Re = 0, s1Im = 0, s2Re = 0, s2Im = 0;
};

// One line of an angle graph at several wavelengths.
struct BatchWaveLine {
    double perp = 0, para = 0;
};

struct BatchVariableRow {
    double x = 0;  // the variable, unrounded (written to 4 decimals)
    // The relative refractive index at the row's wavelength (graphs 10/1 and 15).
    std::optional<double> indexRe, indexIm;
    double perp = 0, para = 0, unpol = 0;
};

struct BatchRecord {
    RunHeader header;           // date, calculation caption, materials
    std::string graphName;      // the text of the graph-type list
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle;
    std::int16_t graphSubtype = kinds::kFirstVariant;
    IntensityQuantity intensity;  // what the intensity columns hold

    // The size and index block: texts of the boxes, the size in micrometres.
    std::string refractReal, refractImag, refractMedium, wavelength;
    bool diameter = false;  // the size is given as a diameter
    double radius = 0;
    double sizeParameter = 0;

    // The angle graphs.
    std::int16_t wavelengthCount = 1;
    std::vector<BatchAngleRow> angleRows;      // one wavelength
    std::vector<BatchWaveLine> waveLines;      // several wavelengths, in the order written
    bool amplitudeTable = false;               // one wavelength, no solar weighting
    std::vector<BatchAmplitudeRow> amplitudeRows;

    // The x scans and the impulse response.
    std::string fixedAngle;  // the text of the angle box
    std::vector<BatchVariableRow> variableRows;

    // A coated sphere: the texts of its radii and complex indices.
    struct CoatedLayers {
        std::string coreRadius, coreReal, coreImag, overallRadius, coatingReal, coatingImag;
    };
    std::optional<CoatedLayers> coated;

    // The Debye analysis: its entries at the angle `fixedAngle`, the whole Mie series first (no
    // order), then the Debye orders shown.
    struct DebyeEntry {
        std::optional<std::int32_t> order;
        double s1Re = 0, s1Im = 0, s2Re = 0, s2Im = 0;
    };
    std::vector<DebyeEntry> debyeEntries;
};

// A coated sphere's record: its layers (the texts of their boxes), the medium they were computed
// in, and on the size and index lines the particle that was computed, its outer radius and its
// coating's index (the size box and the sphere's boxes take no part in the run).
void setCoatedParticle(BatchRecord& r, BatchRecord::CoatedLayers layers, std::string mediumIndex);

// Writes one record.
void writeBatchRecord(TextFileWriter& out, const BatchRecord& r);

// The header row of the graphs against a variable (the x name, then the column names, the
// intensities with their quantity), or nothing for the graphs that have none.
std::optional<std::vector<std::string>> batchColumnNames(kinds::GraphFamily family, int graphSubtype,
                                                         const IntensityQuantity& intensity = {});

// Whether the rows of a graph against a variable carry the relative index (the intensity and
// the efficiencies against wavelength).
bool batchRowsCarryIndex(kinds::GraphFamily family, int graphSubtype);

// The rows of the efficiencies' impulse response: time sample k of the N of its window at
// (k - N/2) dt fs (the responses turned so that time zero lies at sample N/2), then the responses
// of extinction, scattering and absorption there.
struct BatchEfficiencyResponses {
    std::span<const double> extinction, scattering, absorption;
    std::int32_t n = 0, halfLength = 0;
    double sampleIntervalFs = 0;
};
void setEfficiencyResponseRows(BatchRecord& r, const BatchEfficiencyResponses& e);

// Whether the record gives the size alone, "Radius: " TAB radius TAB " um" (or the diameter,
// twice the radius, when the size is given as one), then an empty line: the graphs against
// wavelength, drawn for one drop.
bool batchRecordHoldsSizeOnly(kinds::GraphFamily family, int graphSubtype);

// Whether the record of a graph of the angle family holds rows of angles (and the amplitudes'
// table): not the two-angle contour's, whose curves are the powers of spheres in two bands of
// angles, no value at any one angle; its record is its heading, as a map's is.
bool batchRecordHoldsAngleRows(kinds::GraphFamily family, std::optional<kinds::Graph> graph);

// ---- Rows.

// The x value of row n (from 1) of a graph against a variable: (n - 1) step + xmin for linear
// steps; for logarithmic steps xmin r^(n - 1) with r = (xmaxCalc / xmin)^(1 / (last - 1)), and
// xmin itself when there is only one row.
struct BatchXAxis {
    bool logarithmic = false;
    double xmin = 0;      // the value of the x-minimum box
    double step = 0;      // the value of the step box (the number of steps for log steps)
    double xmaxCalc = 0;  // the x maximum of the calculation
    std::int32_t last = 0;
};
double batchXValue(const BatchXAxis& axis, std::int32_t n);

// The intensities of one angle row, weighted for the sun's disc when `disc` is given (the
// neighbours mirrored at 0 and 180 degrees as the graph mirrors them, 0 outside the arrays),
// then multiplied by the spectrum weight S and divided by k^2 (both 1 without solar weighting).
struct BatchAngleValues {
    std::span<const double> perp, para, unpol;
    const colour::SunDisc* disc = nullptr;
    double spectrum = 1;
    double waveNumberSq = 1;
};
BatchAngleRow batchAngleRow(const BatchAngleValues& v, std::int64_t n, double angle);

// The wave number in the medium, per metre, for the solar weighting: n_medium 2 pi / (lambda 1e-6).
double batchWaveNumber(double mediumIndex, double wavelengthUm);

} // namespace files
