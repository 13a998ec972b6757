#pragma once
// A run result: what one calculation gives, as a plain value, with the request it came from. The
// window draws it, the batch writes its records from it, the Python module hands its arrays out;
// none of them computes anything of its own.

#include <array>
#include <complex>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "colour/colour_sums.h"
#include "control/map_steps.h"
#include "control/xscan_points.h"
#include "engine/request.h"
#include "scattering/mie/debye_series.h"
#include "scattering/rays/huygens.h"

namespace engine {

enum class Outcome {
    Complete,
    Stopped,  // Stop came: the result holds what was complete before it (see RunResult::complete)
    Refused,  // nothing was computed: the reason and the setting it concerns say why
};

// An axis: its title as the graph shows it and its unit.
struct Axis {
    std::string title;
    std::string unit;
    friend bool operator==(const Axis&, const Axis&) = default;
};

// One curve: its legend text and its points (x along the result's x axis).
struct Curve {
    std::string legend;
    std::vector<double> x, y;
    friend bool operator==(const Curve&, const Curve&) = default;
};

// The efficiencies and the asymmetry parameter of one sphere at one wavelength.
struct Efficiencies {
    double qext = 0, qsca = 0, qabs = 0, qback = 0, g = 0;
    friend bool operator==(const Efficiencies&, const Efficiencies&) = default;
};

// An angle graph's run on its grid: angle index j = 1 .. anglePoints lies at (j - 1) step
// degrees; the series computed indices firstComputed .. lastComputed (the range shown, widened by
// the sun's disc). Vectors are indexed by j (index 0 unused), 0 outside the computed window.
struct AngleGrid {
    std::int32_t angleCount = 0;  // angles from 0 to 90 degrees inclusive (NANG)
    double anglePoints = 0;       // points of the grid over 0 .. 180 degrees (2 NANG - 1)
    std::int32_t firstPoint = 0, lastPoint = 0;        // the range shown
    std::int32_t firstComputed = 0, lastComputed = 0;  // the range computed
    std::int32_t sunDiscSteps = 0;
    double step = 0;  // degrees
    std::vector<std::complex<double>> s1, s2;
    // The intensities (or moduli) and the curves of the graph's variant: the phase function, the
    // irradiance, ... or, for the intensity graph, its second panel (phases, polarisation).
    std::vector<double> perp, para, unpol;
    std::vector<double> curvePerp, curvePara, curveUnpol;
    double mediumWaveNumberSq = 1;   // what the intensities were divided by
    double phaseFunctionNorm = 0;    // the phase function's divisor
    double scatteredPower = 0, backscatteredPower = 0;  // the irradiance graph's sums (W)
    friend bool operator==(const AngleGrid&, const AngleGrid&) = default;
};

// A scan's points as the graph and the exports read them, indexed by point (index 0 unused):
// points first .. complete were computed (first .. last were asked for).
struct ScanColumns {
    std::int32_t first = 1, last = 0, complete = 0;
    std::vector<double> x;  // each point's x along the axis
    // The first set: the intensities at the fixed angle, Q or C (ext, sca, abs), Qback or Qradar,
    // g or the albedo (the first column alone). The power graph keeps here instead the angular
    // values of its last complete point, by angle index (angleFirst .. angleLast).
    std::vector<double> perp, para, unpol;
    // The second set: the degree of polarisation of the intensities (perp), the power graph's
    // powers (W).
    std::vector<double> plotPerp, plotPara, plotUnpol;
    // The intensity graphs against size with the phases asked for: the phases (degrees) of S1, S2
    // and (S1 + S2) / 2 at the fixed angle, the lower panel of "Intensity + Phase"; else empty.
    std::vector<double> phasePerp, phasePara, phaseUnpol;
    // The intensity graphs: S1 and S2 at the fixed angle (against the size parameter, per unit of
    // cross-section).
    std::vector<std::complex<double>> s1, s2;
    std::int32_t angleFirst = 0, angleLast = -1;
    double backscatteredPower = 0;  // the power graph: that of the last complete point
    // The fixed angle's grid (the power graph has one of its own at each point).
    std::int32_t angleCount = 0, fixedAngleIndex = 0;
    // The last point's inputs: the point set up last (the one refused, after a refusal).
    control::XScanPoint lastPoint;
};

// An angle map: column c (0 .. columns - 1) is the sphere of step c of the second axis, its rows
// the angle indices firstComputed .. lastComputed of the grid (the range shown, widened by the
// sun's disc as the angle graphs are). Columns 0 .. complete - 1 were computed.
struct MapColumns {
    std::int32_t columns = 0, complete = 0;
    std::int32_t angleCount = 0;  // angles from 0 to 90 degrees inclusive
    double anglePoints = 0;
    std::int32_t firstPoint = 0, lastPoint = 0, firstComputed = 0, lastComputed = 0;
    double step = 0;  // degrees
    std::vector<double> parameter;              // each column's value of the stepped quantity
    std::vector<control::XScanPoint> spheres;   // each column's sphere and light
    std::vector<Efficiencies> efficiencies;     // each column's (g and Qback included)
    // S1, S2 and |S1|^2, |S2|^2 of column c at angle index j: at c * rows() + (j - firstComputed).
    std::vector<std::complex<double>> s1, s2;
    std::vector<double> perp, para;
    std::int32_t rows() const { return lastComputed - firstComputed + 1; }
    std::size_t at(std::int32_t column, std::int32_t j) const
    {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(rows()) +
               static_cast<std::size_t>(j - firstComputed);
    }
};

// A map over two parameters: column c (0 .. columns - 1) is step c of the map's second axis, its
// cells j = 0 .. cells - 1 the spheres `control::qMapCellInput` gives. Cell (c, j), at
// c * cells + j: its two values as the map draws them, its efficiencies, S1 and S2 at the map's
// angle (angle index `angleIndex` of a grid of `angleCount` angles to 90 degrees). Columns
// 0 .. complete - 1 were computed. A cell whose series would pass the term limit refuses the run:
// `refusedColumn`, `refusedCell` the first such in column order (the columns before it kept).
struct CellMapCells {
    std::int32_t columns = 0, cells = 0, complete = 0;
    std::int32_t angleIndex = 1, angleCount = 2;
    std::vector<double> parameter;  // each column's value of the stepped quantity
    std::vector<control::QMapCell> values;
    std::vector<Efficiencies> efficiencies;
    std::vector<std::complex<double>> s1, s2;
    control::QMapCellInput lastCell;  // the sphere of the last column's last cell
    std::int32_t refusedColumn = -1, refusedCell = -1;
    std::size_t at(std::int32_t column, std::int32_t cell) const
    {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(cells) + static_cast<std::size_t>(cell);
    }
};

// How far the series went.
struct SeriesFacts {
    // Whether the efficiencies were formed (the Debye series of an absorbing sphere forms none).
    bool efficiencies = true;
    double sizeParameter = 0;
    std::complex<double> relativeIndex;
    std::int32_t nStop = 0, nMx = 0, termCount = 0, lastTerm = 0;
    // Seconds from the start of the series to the end of each of its stages (the Debye series:
    // the functions of x, those of m x, the last ray order's terms), then to its end.
    std::vector<double> stageSeconds;
    // The Debye series: a partial wave whose highest order summed holds more than a whole sphere
    // scatters in it (its internal reflection above 1), which the front ends warn of.
    std::optional<OrderPastTheSphere> pastTheSphere;
    friend bool operator==(const SeriesFacts&, const SeriesFacts&) = default;
};

// White light on an angle graph: the wavelengths' sums by angle index (first index: the row) and
// the colour of each angle shown, before any brightness scale, gamma or saturation (which belong
// to the drawing).
struct WhiteLight {
    // Rows 0 .. 7, `columns` angle indices each, stored row after row: row j (1 .. n) holds
    // wavelength j's intensity times its share of the power, divided by k^2 (one row per
    // wavelength), or rows 1, 2, 3 the red, green and blue sums over every wavelength; row 0 is
    // the total over them.
    bool perWavelength = false;
    std::int32_t rows = 8;
    std::int64_t columns = 0;
    std::vector<double> perp, para;
    // The moduli |S1|, |S2| of the last wavelength, where the colour sums took them.
    std::vector<double> modulusPerp, modulusPara;
    // The colour (red, green, blue sums) of each angle index of the range shown, smoothed over
    // the sun's disc where it is the light source; 0 elsewhere.
    std::vector<colour::Rgb> colourPerp, colourPara;

    double at(const std::vector<double>& table, std::int32_t row, std::int64_t a) const
    {
        return table[static_cast<std::size_t>(row * columns + a)];
    }
    friend bool operator==(const WhiteLight&, const WhiteLight&) = default;
};

// The impulse response over the angles of its grid: each angle's intensity in time, |E(t)|^2 of
// the scattered field of the pulse (the pulse's spectrum times k S1 or k S2 at each frequency
// sample of the band, k the medium's wave number per metre, back in time), t = 0 .. N (sample N
// repeats sample 0) at the sample spacing.
struct ImpulseMap {
    std::int32_t n = 0;
    float sampleIntervalFs = 0;
    float timeWindowFs = 0;
    std::int64_t shift = 0;                  // output sample t is sample (shift + t) mod N
    std::int32_t bandFirst = 0, bandLast = -1;  // the frequency samples summed
    double carrierBin = 0;
    std::int32_t firstAngle = 0, lastAngle = -1;  // the grid's angle indices of the rows
    double step = 0;                              // degrees between rows
    // Row a (angle index firstAngle + a) holds samples a (N + 1) .. a (N + 1) + N.
    std::vector<float> perp, para;
    std::int32_t rows() const { return lastAngle - firstAngle + 1; }
    friend bool operator==(const ImpulseMap&, const ImpulseMap&) = default;
};

// A Lee diagram: a column for each step of its radius (or index), each the colour a drop of that
// radius gives under the request's white light at every computed angle index of the grid's window
// (firstAngle .. lastAngle), for the two polarisations, before the sun disc's smoothing and any
// scale, brightness or gamma, in the single precision the diagram keeps (the colour sums, red,
// green and blue, of the white-light rows over k^2). `columns` counts the complete columns from
// step 0 (all of them unless the run was stopped). Cell (step c, angle index a) of a polarisation
// starts at ((c * rows() + a - firstAngle) * 3).
struct LeeDiagram {
    bool againstIndex = false;  // the steps are real indices, not radii (um)
    std::vector<double> values;  // each step's radius or index, steps 0 .. last
    std::int32_t firstAngle = 0, lastAngle = -1;  // the computed angle indices (1: 0 degrees)
    std::int32_t firstShown = 0, lastShown = -1;  // the angle indices of the range shown
    double angleStep = 0;                          // degrees between angle indices
    std::int32_t columns = 0;
    std::vector<float> perp, para;
    // Each complete column's white-light rows as the white-light road forms them for its drop
    // alone, cut to the rows the light fills (row 0 and a row per wavelength, or 0 .. 3) and to the
    // computed angles (angle index a at column a - firstAngle), with the moduli of its last
    // wavelength: for a front end that forms and draws the colours itself.
    std::vector<WhiteLight> columnRows;
    std::int32_t rows() const { return lastAngle - firstAngle + 1; }
    std::size_t at(std::int32_t column, std::int32_t angle) const
    {
        return (static_cast<std::size_t>(column) * static_cast<std::size_t>(rows()) +
                static_cast<std::size_t>(angle - firstAngle)) * 3;
    }
    friend bool operator==(const LeeDiagram&, const LeeDiagram&) = default;
};

// The two-angle contour's powers (W): each sphere's power into band 1 and into band 2, by
// polarisation. The first pass holds the curves of constant index (rows i = 0 .. nI of the index
// steps, columns 0 .. 10 nR through a tenth of the radius step), the second the curves of constant
// radius (rows 0 .. 10 nI through a tenth of the index step, columns 0 .. nR).
struct ContourPass {
    std::int32_t rows = 0, columns = 0;
    std::vector<double> band1Perp, band1Para, band2Perp, band2Para;  // by at(row, column)
    std::size_t at(std::int32_t row, std::int32_t column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }
    friend bool operator==(const ContourPass&, const ContourPass&) = default;
};
struct ContourPowers {
    ContourPass constantIndex, constantRadius;
    double firstPassLargest = 0;  // the largest of the first pass's powers (its frame's scale)
    double largest = 0;           // the largest of both passes'
    friend bool operator==(const ContourPowers&, const ContourPowers&) = default;
};

// The efficiencies' impulse response: the spectra of Qext and Qsca, the pulse's spectrum times
// k Qext and k Qsca at each frequency sample of the band (k the medium's wave number per metre),
// in the single precision the window keeps them, samples 0 .. N - 1 (0 outside the band); and
// their responses in time, each the modulus of the inverse transform turned by half the length so
// that time zero lies at sample N / 2: extinction and scattering N samples, absorption (of the
// spectrum of extinction less scattering) N + 1, the last repeating the first.
struct EfficiencyImpulse {
    std::int32_t n = 0, halfLength = 0;
    std::int32_t bandFirst = 0, bandLast = -1;  // the frequency samples computed
    float sampleIntervalFs = 0;                 // the time between samples
    std::vector<float> extinctionRe, extinctionIm, scatteringRe, scatteringIm;
    std::vector<double> extinction, scattering, absorption;
    friend bool operator==(const EfficiencyImpulse&, const EfficiencyImpulse&) = default;
};

struct RunResult {
    RunRequest request;
    Outcome outcome = Outcome::Complete;
    // A refusal's message, its title and the setting it concerns (a settings member's name, as
    // "radius" or "lambda"), or a stopped run's note.
    std::string reason, title, setting;
    // The graph's title as the window's title bar names it (engine::graphTitleOf of the request),
    // whatever the outcome.
    std::string graphTitle;
    // What the front ends say of the run beside its numbers; nothing for a refused run, which
    // reached no sums: the index models' warnings met as the request's indices were looked up
    // (`RunRequest::indexWarnings`), and the beam dialog's (`engine::beamWarnings` of the request).
    std::vector<IndexWarning> indexWarnings;
    std::vector<std::string> beamWarnings;

    Axis x, y;
    std::vector<Curve> curves;

    Efficiencies efficiencies;
    SeriesFacts series;
    AngleGrid angles;  // the angle graphs; a scan: the last point's series over its grid
    ScanColumns scan;  // the graphs against an x quantity
    // The Debye series' functions and coefficients per partial wave, which the text export lists.
    std::optional<DebyeSeriesResult> debyeSeries;
    // Huygens: the rays of the last order traced, which the window draws and lists.
    std::optional<rays::HuygensRays> huygensRays;
    ImpulseMap impulse;  // the impulse response
    MapColumns map;  // the angle maps

    // White light: the wavelengths' sums and the colours.
    std::optional<WhiteLight> whiteLight;

    CellMapCells cellMap;  // the maps over two parameters
    LeeDiagram lee;  // the Lee diagrams
    ContourPowers contour;  // the two-angle contour

    // The convergence graph: |S1|^2 and |S2|^2 of the series summed to term n at the fixed angle,
    // index n from 1 to the terms summed (0 unused). In a Gaussian beam: the sums of the partial
    // waves up to n over every order m (the Mie series), or a ray order's own |An2|^2 and |Bn2|^2
    // (the Debye series), n from 0.
    struct Convergence {
        std::vector<double> perp, para;
    } convergence;

    // A shaped beam: the series' limits the run took (chosen or typed), the beam's s = 1/(k w0),
    // and the J at which the beam-shape coefficients' series of the last order stopped (after
    // its orders m >= 0, after all of them), which the window lists.
    struct BeamFacts {
        std::int32_t lmax = 0, mmax = 0, mmax1 = 0, jmax1 = 0;
        std::int32_t jmaxFirstPass = 0, jmax = 0;
        double s = 0;
        // The Debye series: An2 and Bn2 of the last ray order summed (orders 0 .. the larger of
        // lmax and the series' length), which the window's text export lists; empty for Mie.
        std::vector<std::complex<double>> an2, bn2;
        friend bool operator==(const BeamFacts&, const BeamFacts&) = default;
    };
    std::optional<BeamFacts> beam;

    // The efficiencies' impulse response (nothing after a stop: part of a band is no spectrum).
    EfficiencyImpulse efficiencyImpulse;

    // The Heiligenschein: what its model leaves beside the bins (the survey of the specular
    // reflection, the diffuse types' spots and tables, the last ray traced), which the window
    // lists. Nothing for other methods.
    std::optional<models::HeiligenscheinResult> heiligenschein;

    // The Debye analysis: at the fixed angle (`angleIndex` of a grid of `angleCount` angles from 0
    // to 90 degrees), entry 0 the Mie series' S1 and S2, entry p + 1 those of the Debye order p
    // alone, with each entry's name (" Mie", " 0", " 1", ...) as the dot plot labels it; and the
    // range of moduli of S1 and S2 over the entries drawn, which sets the plot's limits.
    struct DebyeAnalysis {
        double sizeParameter = 0;
        std::complex<double> relativeIndex;
        double angle = 0;
        std::int32_t angleIndex = 0, angleCount = 0;
        std::vector<std::complex<double>> s1, s2;
        std::vector<std::string> labels;
        double dataMin = 0, dataMax = 0;
    };
    std::optional<DebyeAnalysis> debyeAnalysis;

    // The Debye series compared with another method: the run of the ray orders alone and the run
    // of the reference (the Mie series, or geometrical optics by Young's modified ray sums), each
    // over the same grid with its efficiencies and series facts; `angles` then holds the
    // reference's amplitudes minus the orders', and `efficiencies` the reference's.
    std::shared_ptr<const RunResult> debyeOrders, debyeReference;

    // The convergence maps of the Mie sums in a beam (`light.beam.map`): rows (the terms n = 0 ..
    // lmax of "L v M", or the angles of "Angle v M"), columns (the orders m = 0 .. mmax) and each
    // pass's record (m = 0; the a_n terms of m >= 1; the b_n terms), row after row
    // (`beams::BeamMapRecords`, which the window's records are too).
    struct BeamMaps {
        std::int32_t rows = 0, columns = 0;
        std::array<std::vector<double>, 3> record;
        friend bool operator==(const BeamMaps&, const BeamMaps&) = default;
    } beamMaps;

    // An angle map by the Debye series' ray orders or a ray or approximation method: the last
    // column's own run (its amplitudes over the map's grid, its efficiencies and series facts, the
    // Debye sums), which the window's routine of the method takes in as the angle graph's.
    std::shared_ptr<const RunResult> mapLastColumn;

    bool complete() const { return outcome == Outcome::Complete; }
};

} // namespace engine
