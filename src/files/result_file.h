#pragma once
// The result file (".mie"): every setting of the main window and the results of the last
// calculation, so that the graph can be shown again, compared or drawn over another later.
//
// ResultFile holds what the file holds, as plain values; writeResultFile writes it in the
// current layout ("Arcolux v4.4.00") and readResultFile reads the current layout and the 27
// older ones. The window code fills a ResultFile from the window to save it, and applies a
// ResultFile that was read, whole, to the window: a file is checked from its first line to
// its last before anything of it is used.
//
// The layout, block by block, in the order of the file (one item per line unless a line is
// said to hold numbers; "n numbers" lines hold them in print zones of 14 columns):
//   A  version line; graph text ("Intensity v. scattering angle" for every angle graph);
//      sphere material; medium name; "User1" + material + four lines (wavelength, index)
//      or "Defined1"; the same for the medium ("User2"/"Defined2"); method; ray orders.
//   B  ray-order choice, for method 2 or 5 and above with "Multiple": "Step", Pmin, Pstep,
//      Pmax; or the number of orders and one line per order p (0 to 50, ascending).
//   C  coated sphere (method 13): eight dialog texts; with an absorbing layer or a data
//      file, "Absorbing" and four texts (the imaginary parts of core and coating, the data
//      files of core and coating, empty for none); "Debye" and the ray paths when ticked; the
//      three caption lines (written and read as whole lines). Then G.
//   D  Heiligenschein (method 16): distance, slope.
//   E  inhomogeneous sphere (method 17): layers; profile word and its boxes. Then G.
//   F  (methods other than 13 and 17) size distribution ("Disperse", name, deviation and
//      count, or the multimodal block; nothing for one size); the sphere's index entry; the
//      medium's index entry.
//   G  wavelength count; wavelength; size word; size (or the fixed angle); index, real and
//      imaginary; x minimum, x maximum (Double); step.
//   H  impulse response (graph type 19), then the file ends: wavelength, pulse duration,
//      pulse shape, samples, time window, cut-off, five texts, first and last angle index,
//      then per sample one line per angle (2 numbers) and its step values (3 numbers).
//   I  spectrum entry, band minimum, band maximum.
//   J  y minimum, y maximum ("Automatic" or a Double), data minimum and maximum, "Log" or
//      "Linear", for graph types 10 to 18 "xLog" or "xLin", the index range (2 numbers).
//   K  angle graphs (type 1): Qsca, or the beam ("Gaussian beam"/"Top hat", five boxes,
//      "Multiple beams"/"Single beam", "Central beam"/"No central beam", "Lock"/"Not
//      Lock"); rows per angle: 3 numbers with one wavelength, else one line of 2 numbers per
//      wavelength (the first three for 8 or more).
//   L  graph types 10 to 18: the fixed angle and 3 or 4 numbers per point; 20: map steps
//      and maximum; 22 to 28: five boxes of the second parameter; 20 to 28: per step two
//      lines (perpendicular, parallel colour) per angle and the step's three values.
//   M  ("S1 + S2", not type 19) an empty line, "Real and imaginary values of S1 and S2",
//      per angle its angle and the real and imaginary parts of S1 and S2.
//   P  the last line: "Polarisation = " and the polarisation drawn ("All 3", "Both", ...).
//      Readers of the layout before it close the file after the rows and the amplitude
//      table, so the line changes nothing for them; a file without it keeps the window's.
//
// Texts are written as they stand, except that a text holding a comma is written in double
// quotes so that it reads back whole; a text that holds a double quote or a line break
// cannot be stored (unstorableText). Blanks around a text item are dropped when it is read. Where a source of
// the sphere's or the medium's index, or a spectrum, has no code word of its own, a line
// that is none of the code words stands in its place ("File: " and the material's name for
// a data file).

#include "platform/core/program_version.h"
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "settings/kinds.h"

class TextFileWriter;

namespace files {

inline constexpr std::int16_t kResultFileVersion = 4400;
inline constexpr std::string_view kResultFileVersionLine = kProgramVersionLine;
inline constexpr std::string_view kAngleGraphName = "Intensity v. scattering angle";
inline constexpr std::string_view kAmplitudeTitle = "Real and imaginary values of S1 and S2";

// The code of a version line (1, 101, 200 ... 4400), 0 for a line the reader does not know.
std::int16_t resultFileVersionCode(std::string_view line);

// Graph types as the reader knows them: the graph text to its type and subtype. Older
// names are renamed first ("Lee diagram" is "Lee diagram: radius").
struct GraphCode {
    kinds::GraphFamily type = kinds::GraphFamily::None;
    std::int16_t subtype = 0;
    friend bool operator==(const GraphCode&, const GraphCode&) = default;
};
std::string renamedGraph(std::string_view text);
std::optional<GraphCode> resultGraphCode(std::string_view text);

// A table of values, row by row: (row, column).
template <typename T>
struct Grid {
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::vector<T> values;
    void resize(std::int32_t r, std::int32_t c)
    {
        rows = r;
        columns = c;
        values.assign(static_cast<std::size_t>(r) * static_cast<std::size_t>(c), T{});
    }
    T& operator()(std::int32_t r, std::int32_t c) { return values[index(r, c)]; }
    const T& operator()(std::int32_t r, std::int32_t c) const { return values[index(r, c)]; }
    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::size_t index(std::int32_t r, std::int32_t c) const
    {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c);
    }
};

// A number written as a number and read back as an item: the item's text, for the box it
// goes into, and its value.
struct NumberItem {
    std::string text;
    double value = 0;
    friend bool operator==(const NumberItem&, const NumberItem&) = default;
};

// ---- Blocks A to F: settings.

struct UserTable {  // a user-defined material: four pairs of wavelength (um) and index
    std::string material;
    std::array<float, 4> wavelength{};
    std::array<float, 4> index{};
    friend bool operator==(const UserTable&, const UserTable&) = default;
};

struct RayOrderChoice {  // block B
    bool stepMode = false;             // "Step": the orders Pmin, Pmin + Pstep, ... Pmax
    std::string pmin, pstep, pmax;
    std::vector<std::int16_t> orders;  // otherwise: the orders ticked, 0 to 50, ascending
    friend bool operator==(const RayOrderChoice&, const RayOrderChoice&) = default;
};

struct CoatedSphereSettings {  // block C
    // txtCoreRadius, txtRIcore, txtMantleRadius, txtRIshell, cboRIcore, cboRIshell,
    // txtRImedium, cboRImedium
    std::array<std::string, 8> boxes;
    bool debye = false;  // chkDebye, then cboRAB
    std::string rayPaths;
    std::string raysCaption, sphereCaption, mediumCaption;  // lblDebyeRays, lblSphere, lblRI_Medium
    // The imaginary parts of core and coating as typed, and the layers' data files (empty:
    // none), in the lines after the boxes; written only when a layer absorbs or takes a data
    // file, so that a file of real layers reads and writes as it always did.
    bool absorbing = false;
    std::string coreImag = "0", coatingImag = "0", coreFile, coatingFile;
    friend bool operator==(const CoatedSphereSettings&, const CoatedSphereSettings&) = default;
};

struct HeiligenscheinSettings {  // block D
    std::string distance, slope;
    friend bool operator==(const HeiligenscheinSettings&, const HeiligenscheinSettings&) = default;
};

// The profiles of the inhomogeneous sphere and the number of boxes each writes.
inline constexpr std::array<std::pair<std::string_view, int>, 8> kProfiles{{
    {"Cosine", 4}, {"Linear", 4}, {"3Layer", 8}, {"Exponential", 4},
    {"Luneburg", 2}, {"ModLuneburg", 1}, {"Polynomial", 4}, {"Sinusoidal", 4},
}};

struct InhomogeneousSettings {  // block E
    std::string layers;
    std::string profile;              // a word of kProfiles; empty when none is chosen
    std::vector<std::string> boxes;   // as many as the profile writes
    friend bool operator==(const InhomogeneousSettings&, const InhomogeneousSettings&) = default;
};

struct MultiModalSettings {  // the multimodal block of F1
    std::string kind;  // "Normal", "Log-normal", "Gamma"; empty when none is chosen
    std::string minRadius, maxRadius, count;
    std::string bins;  // "Binlinear", "BinLog"; empty when none is chosen
    std::array<std::string, 3> mode1;  // radius, deviation, number
    std::optional<std::array<std::string, 3>> mode2, mode3;
    friend bool operator==(const MultiModalSettings&, const MultiModalSettings&) = default;
};

struct DistributionSettings {  // F1, when the size is a distribution
    std::string name;             // the text of cboDistrib
    std::string deviation, count; // "Normal", "Log-normal", "Gamma"
    MultiModalSettings multiModal;  // "Multimodal"
    friend bool operator==(const DistributionSettings&, const DistributionSettings&) = default;
};

enum class SphereSource { Segelstein, KayeLaby, Air, Vacuum, User, Fixed, Gold, Silver, Copper, IAPWS, Other };
struct SphereIndexEntry {  // F2
    SphereSource source = SphereSource::Other;
    std::string first, second;  // Air: temperature; Fixed: real, imaginary; IAPWS: temperature, density
    std::optional<std::int16_t> complexFlag;  // Segelstein, IAPWS (from version 205)
    std::string line;           // Other: the line that stands in its place
    friend bool operator==(const SphereIndexEntry&, const SphereIndexEntry&) = default;
};

enum class MediumSource { Air, Vacuum, IAPWS, Segelstein, User, Fixed, Other };
struct MediumIndexEntry {  // F3
    MediumSource source = MediumSource::Other;
    std::string first, second;  // Air: temperature; IAPWS: temperature, density; Fixed: index
    std::string line;           // Other
    friend bool operator==(const MediumIndexEntry&, const MediumIndexEntry&) = default;
};

// ---- Blocks H to M.

struct ImpulseBlock {  // H
    std::string wavelength;
    double pulseDuration = 0;  // seconds
    std::string pulseShape;
    std::int32_t fftPoints = 0;
    float timeWindow = 0;      // femtoseconds
    std::int16_t cutOff = 0;   // dB
    std::string f9Min, f9Max, xMin, xMax, step;
    std::int32_t firstIndex = 0, lastIndex = 0;
    Grid<float> perp, para;    // (angle index - firstIndex, sample)
    Grid<float> stepValues;    // (sample, 0 .. 2)
    friend bool operator==(const ImpulseBlock&, const ImpulseBlock&) = default;
};

enum class SpectrumSource { Lee, Wernand, Elevation, Flat, BlackBody, Other };
struct SpectrumSettings {  // I
    SpectrumSource source = SpectrumSource::Lee;
    std::string value;  // Elevation: the elevation; BlackBody: the temperature; Other: the line
    std::string bandMin, bandMax;
    friend bool operator==(const SpectrumSettings&, const SpectrumSettings&) = default;
};

enum class Illumination { PlaneWave, Gaussian, TopHat };
struct IlluminationSettings {  // K
    Illumination kind = Illumination::PlaneWave;
    double qsca = 0;                       // plane wave
    std::array<std::string, 5> beamBoxes;  // txtBeamXF, txtBeamYF, txtBeamZF, txtBeamWo, txtPhi
    bool multipleBeams = false, centralBeam = false, lock = false;
    friend bool operator==(const IlluminationSettings&, const IlluminationSettings&) = default;
};

// Rows of the angle graphs, per angle index from firstIndex to lastIndex (row = N - first).
struct AngleRows {
    std::vector<double> perp, para, unpol;  // one wavelength
    Grid<double> wavePerp, wavePara;        // several: (row, wavelength - 1), at most three
                                            // wavelengths for 8 or more
    friend bool operator==(const AngleRows&, const AngleRows&) = default;
};

// Rows of the graphs against a variable (types 10 to 18), per point from firstIndex to
// lastIndex, in the columns of their layout.
enum class XScanLayout {
    None,           // type 10 with a subtype that stores no rows
    Intensities,    // IntensityPerp, IntensityPara, IntensityUnpol
    MonoWithPlot,   // 10/1 with one size: the three intensities and PlotPerp
    Plotted,        // 10/1 with a distribution: PlotPerp, PlotPara, PlotUnpol
    StoredPairs,    // 10/2: S1 real, S1 imaginary, S2 real, S2 imaginary
};
int xScanColumns(XScanLayout layout);
struct XScanRows {
    std::string fixedAngle;  // the text of txtAngle
    XScanLayout layout = XScanLayout::Intensities;
    Grid<double> values;     // (row, column)
    friend bool operator==(const XScanRows&, const XScanRows&) = default;
};

// Rows of the Lee diagrams and maps (types 20 to 28).
struct MapRows {
    float paramSteps = 0, paramMax = 0;     // type 20
    std::array<std::string, 5> boxes;       // 22 to 28: txtF9_min, _max, _step, _fixed, txtRefractMedium
    std::int32_t steps = 0;                 // the last step s: rows for s = 0 .. steps
    // Colour components (angle index - first, step): 1 to 3 perpendicular, then parallel.
    std::array<Grid<float>, 6> components;
    Grid<float> stepValues;                 // (step, 0 .. 2)
    friend bool operator==(const MapRows&, const MapRows&) = default;
};

struct AmplitudeRows {  // M, per angle index from firstIndex to lastIndex
    // The angles of the calculation: those of block J, except for the graphs against a
    // variable, whose rows in J are points (their table is written, never read).
    std::int32_t firstIndex = 0, lastIndex = 0;
    std::vector<double> s1Re, s1Im, s2Re, s2Im;
    friend bool operator==(const AmplitudeRows&, const AmplitudeRows&) = default;
};

// ---- The whole file.

inline constexpr std::string_view kPolarisationLine = "Polarisation = ";

struct ResultFile {
    std::int16_t version = kResultFileVersion;  // of a file read; a file written is current
    std::string graphText;                      // A2 (older names renamed)
    GraphCode graph;

    // Block A. Versions 1 and 101 hold none of it; 200 the method, rays and graph.
    std::string sphereMaterial = "Water";
    std::string mediumName = "a vacuum";
    std::optional<UserTable> userSphere, userMedium;  // "User1" / "User2" blocks
    std::optional<std::string> methodText;            // absent in versions 1 and 101
    std::string raysText;
    kinds::Method calcMethod = kinds::Method::None;   // the method of methodText
    std::optional<RayOrderChoice> rayOrders;          // B
    std::optional<CoatedSphereSettings> coatedSphere; // C
    std::optional<HeiligenscheinSettings> heiligenschein; // D
    std::optional<InhomogeneousSettings> inhomogeneous;   // E
    std::optional<DistributionSettings> distribution;     // F1; absent: one size
    std::optional<SphereIndexEntry> sphereIndex;      // F2 (absent for methods 13 and 17)
    std::optional<MediumIndexEntry> mediumIndex;      // F3 (from version 201)

    // Block G.
    std::string wavelengthCountText;
    // The number of wavelengths the rows of block K are laid out for: 3 for "RGB", the
    // number of the text, or (for "High", "Med.", "Low") as the rows show it, where 8 stands
    // for "8 or more".
    std::int16_t wavelengthCount = 1;
    bool wavelengthCountFromRows = false;
    std::string wavelength;
    std::optional<std::string> sizeWord;        // "Radius", "Diameter", "x" (from version 4000)
    std::string size;                           // txtRadius, or txtAngle above graph type 20
    std::optional<std::string> refractReal, refractImag;  // from version 203
    NumberItem xMin, xMax;
    std::string step;

    std::optional<ImpulseBlock> impulse;        // H (type 19)

    // Blocks I and J (types other than 19).
    std::optional<SpectrumSettings> spectrum;   // from version 202
    std::optional<NumberItem> yMin, yMax;       // absent: "Automatic"
    double dataMin = 0, dataMax = 0;
    std::optional<bool> logScale;               // J5 "Log"/"Linear" (from version 4001); a
                                                // word other than those two: absent
    std::optional<bool> xLog;                   // J6 (types 10 to 18, from version 3202)
    std::int32_t firstIndex = 0, lastIndex = 0; // J7

    std::optional<IlluminationSettings> illumination;  // K (from version 3102)
    AngleRows angleRows;
    std::optional<XScanRows> xScanRows;          // L, types 10 to 18
    std::optional<MapRows> mapRows;              // L, types 20 to 28
    std::optional<AmplitudeRows> amplitudes;     // M
    std::optional<std::string> polarisation;     // P (absent in files written before it)

    friend bool operator==(const ResultFile&, const ResultFile&) = default;
};

// ---- Writing.

// The first text of the file that cannot be stored (it holds a double quote or a line
// break), or nothing.
std::optional<std::string> unstorableText(const ResultFile& file);

// The last point index of the rows of graph types 10 to 18 (the first is 1): the number of
// logarithmic steps plus 1, or (CalcXMax - CalcXMin) / step + 1, halves to even.
std::int32_t xScanLastPoint(double step, bool logarithmicSteps, double calcXMin, double calcXMax);

// The rows of block K per angle for a number of wavelengths: 1 line of three numbers for
// one, one line per wavelength for 2 to 7, three lines for 8 or more, none below 1.
int waveRowsPerAngle(std::int16_t wavelengthCount);

// Writes the file in the current layout. The blocks follow from the graph type, the method,
// the texts and what is present (every text must be storable); an absent block that the
// layout needs is written from its empty form.
void writeResultFile(TextFileWriter& out, const ResultFile& file);

// ---- Reading.

struct ReadSettings {
    // The method of a method name, nothing for a name the method list does not hold.
    std::function<std::optional<kinds::Method>(std::string_view)> methodCode;
    // What the window holds where an older file holds nothing: the method (versions 1 and
    // 101), one size or a distribution (the coated and the inhomogeneous sphere, which write
    // no distribution entry) and logarithmic steps (the x scans before version 3202).
    kinds::Method currentMethod = kinds::Method::Mie;
    bool monodisperse = true;
    bool logarithmicSteps = false;
    std::int32_t rayOrderLimit = 100000;  // the highest ray order we compute
};

struct ResultFileRefusal {
    enum class Kind {
        NotAResultFile,  // the first line is no version line
        NewerVersion,    // "Arcolux..." but not a version the reader knows
        GraphType,       // a graph text the reader does not know
        Method,          // a method name the method list does not hold
        Distribution,    // a size distribution the distribution list does not hold
        Damaged,         // anything else: ends early, text for a number, ranges, counts
    };
    Kind kind = Kind::Damaged;
    int line = 0;          // where (from 1); 0 when the file could not be read at all
    std::string reason;    // Damaged: what is wrong there
};

using ResultFileRead = std::variant<ResultFile, ResultFileRefusal>;

// Reads a whole file. Every count and index range of the file is checked against the lines
// that follow before anything is sized from it; a file that is not whole and consistent is
// refused.
ResultFileRead readResultFile(std::string_view bytes, const ReadSettings& settings);

} // namespace files
