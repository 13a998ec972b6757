#pragma once
// The batch input file (.min): a script of keyword items that set the main window's inputs,
// with "run" asking for a calculation; or a list of further batch input files.
//
//   "Arcolux 4200 batch file"        the header (or one of the two older ones)
//   "Mie"                            a keyword without arguments
//   "Wavelength", 0.65               a keyword and its number
//   "RIcoreImag", 0.01               (the coated sphere's layers: RIcore, RIcoreImag,
//                                     RIcoating, RIcoatingImag)
//   "Core radius", 0.5               (its radii: Core radius, Particle radius)
//   "Profile 3-layer"                (the inhomogeneous sphere's profile, its boxes:
//   "3-layer r2", 0.45                "Layers", "Profile r1", "3-layer n2", ...)
//   "Step", "Radius", 5, 15, 5       the stepped parameter of every later "run"
//   "run"
//   "Stop"                           the end; nothing after it is read
//
// Items are read as the sequential files' items are (an item ends at a comma or at the end of
// a line; quotes hold commas). Keywords and list entries skip empty items; the header, a number
// and the parameter name of "Step" do not (an empty number is 0).
//
// A script is read and checked whole before any of it acts: the header, every keyword, every
// number (a whole item that is a finite number), every step definition (an increment that
// moves every value of its loop) and the final "Stop". The first fault found is the script's
// refusal, with its line and what was expected there; nothing of a refused script is used.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class TextFileReader;

namespace files {

// What a keyword does; the window performs it (files/ui/batch_run.h).
enum class BatchKeyword {
    Method,             // select `text` in the method list
    Graph,              // select `text` in the graph-type list
    Radius,             // size unit radius, number into the size box
    Diameter,           // size unit diameter, number into the size box
    RayOrder,           // "P": number into the ray-order box
    Wavelength,         // number into the wavelength box
    XMin,
    XMax,
    XStep,
    Angle,
    MediumIndex,        // "RImedium"
    RealIndex,          // "RIreal"
    ImagIndex,          // "RIimag"
    CoreIndex,          // "RIcore": the coated sphere's core, its index typed (real part)
    CoreImagIndex,      // "RIcoreImag": its imaginary part
    CoatingIndex,       // "RIcoating"
    CoatingImagIndex,   // "RIcoatingImag"
    CoreRadius,         // "Core radius": the coated sphere's core radius (um)
    ParticleRadius,     // "Particle radius": the radius of core and coating together (um)
    PlaneWave,
    Gaussian,
    Disperse,
    Monodisperse,
    NormalDistribution,
    LogNormalDistribution,
    StandardDeviation,  // "SD"
    SampleCount,        // "N": number is already 5, 10, 20 or 50
    BeamX0,
    BeamY0,
    BeamZ0,
    BeamW0,
    TopHat,             // "Top hat": the top-hat beam, as the Illumination menu chooses it
    MultipleBeams,      // "Multiple beams": the multiple beams' tick, as its menu item sets it
    CoatedPathN,        // "Coated path N": the coated sphere's Debye ray path N-A-B, its N
    CoatedPathA,        // "Coated path A"
    CoatedPathB,        // "Coated path B"
    CoatedWholeSeries,  // "Coated whole series": the whole series of core and coating again
    CentralBeam,        // "Central beam": the central beam's tick, as its menu item sets it
    // The Gaussian beam's convergence maps: "Convergence (Gaussian) L v M" and "... Angle v M",
    // each ticked as its menu item ticks it when it is not ticked.
    ConvergenceTermsMap,
    ConvergenceAnglesMap,
    // The Debye analysis' dialog: the relative index, the wavelength in nm and the orders shown
    // (the size parameter is the "Radius" box's, the angle the "Angle" box's).
    AnalysisRealIndex,     // "Debye RIreal"
    AnalysisImagIndex,     // "Debye RIimag"
    AnalysisWavelength,    // "Debye wavelength" (nm)
    AnalysisLowestOrder,   // "Debye N1"
    AnalysisHighestOrder,  // "Debye N2"
    // The inhomogeneous sphere's dialog (its layers): `text` names the setting the keyword writes
    // ("inhomogeneous.profile" with the profile's keyword, "inhomogeneous.layers", a coefficient's
    // "inhomogeneous.n1", "inhomogeneous.r3[2]", ...).
    Profile,            // "Profile linear", "Profile 3-layer", ...: the profile's option
    ProfileValue,       // "Layers", "Profile r1", "3-layer n2", ...: a box of the dialog, its number
    Step,               // `step`
    Run,
};

// The stepped parameter of a batch: its name as written and the three numbers, in single
// precision.
struct StepDefinition {
    std::string parameter;
    float start = 0;
    float end = 0;
    float increment = 0;
};

// The spelling of a keyword that the help gives (its first in the list of spellings), which
// messages about its value name.
std::string keywordSpelling(BatchKeyword keyword);

struct BatchItem {
    BatchKeyword keyword = BatchKeyword::Run;
    std::string text;   // Method and Graph: the list entry to select
    double number = 0;  // keywords with a number
    StepDefinition step;
    int line = 0;  // where the keyword stands in its file (from 1), for messages about its run
};

// A script that passed every check: either keyword items up to its "Stop", or (only in a
// batch file the user chose) the entries of a "FileNames" list up to its "Stop".
struct BatchScript {
    bool fileList = false;
    std::vector<std::string> fileNames;  // each ends in ".min"
    std::vector<BatchItem> items;
};

// Why a script is refused, with the item that is at fault, the line it stands on and what was
// expected there.
enum class BatchFault {
    NotABatchFile,  // header invalid, the file ends before its "Stop", or an item cannot be read
    FileName,       // a list entry that is no ".min" name
    Parameter,      // an item that is no keyword, or an argument that is no valid number
};
struct BatchRefusal {
    BatchFault fault = BatchFault::NotABatchFile;
    std::string item;    // the entry or item (empty for NotABatchFile)
    int line = 0;        // from 1; 0 where the fault lies on no one line (the file ends early)
    std::string reason;  // what the file should hold there
};

// How the first item is taken: a batch file the user chose must start with one of the three
// headers and may hold a file list; a file named in a list takes any first item as its header
// and holds keywords only.
enum class BatchHeader { Required, AnyItem };

using BatchReadResult = std::variant<BatchScript, BatchRefusal>;
BatchReadResult readBatchScript(TextFileReader& in, BatchHeader header);

// The message of a refusal: `fileName` + " is not a valid batch file", the entry + " is not a
// valid file name", or the item + " is not a valid parameter"; then, after an empty line, where
// in `fileName` the fault lies and what was expected there, and that nothing has run.
std::string batchRefusalText(const BatchRefusal& r, const std::string& fileName);

// The output name of a listed batch file: the name less its last four characters, plus ".mut".
std::string listedOutputName(const std::string& listedName);

// ---- The inhomogeneous sphere's keywords.

// The keyword of a setting of the inhomogeneous sphere's dialog ("Profile r1" for
// "inhomogeneous.r1"; "inhomogeneous.profile" has its profiles' keywords and names "the
// profile"); empty for a setting no keyword writes.
std::string profileKeywordOf(const std::string& setting);

// ---- The dialogs' boxes a "Step" writes.

// The keyword a stepped parameter names among those that type into a dialog's box (the
// inhomogeneous sphere's boxes, "Profile r1", "Layers", ..., and the Debye analysis' "Debye
// RIreal", "Debye N2", ...): the item that keyword makes (its setting in `text`), which each
// value of the step types as the keyword with that number would; nothing for another name.
std::optional<BatchItem> steppedKeyword(const std::string& parameter);

// ---- Stepped runs.

// The values of one stepped run: StepStart, then the value plus the increment, accumulated in
// single precision, while it is not beyond the limit StepEnd + StepIncrement / 2 (at most the
// limit for a rising step, at least it for a falling one). Limit and increment are taken once.
class StepValues {
public:
    explicit StepValues(const StepDefinition& d);
    // The next value; false when the loop has ended.
    bool next(float& value);

private:
    float value_, limit_, increment_;
    bool started_ = false, ended_ = false;
};

// Whether the loop of a step definition ends: false when the increment is 0, or too small to
// move a value of the loop in single precision, or the limit is not a finite single. A loop
// that does not run at all (its start already beyond the limit) ends.
bool stepLoopEnds(const StepDefinition& d);

} // namespace files
