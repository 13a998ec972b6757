#pragma once
// The refractive indices of sphere and medium at one wavelength, from the sources that the
// refractive-index menus have chosen, held as plain values: evaluating them writes nothing.
//
// The window's RefRel reads its menus and dialogs into an IndexSources (indexSourcesOf,
// refractive/ui/refrel.h), evaluates it and then shows the result in the window. A writer
// that needs the index at many wavelengths without changing the window (the text export,
// the batch runs) takes one IndexSources and calls evaluate_indices for each wavelength;
// it shows at most one of the problems met (IndexOutcome::problem).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "refractive/formulas.h"
#include "refractive/metal_tables.h"
#include "refractive/relative_index.h"
#include "refractive/table_lookup.h"

namespace refractive {

// A message that goes with an evaluation: its prompt (CR as a line break) and its title.
struct IndexProblem {
    std::string prompt;
    std::string title;
    friend bool operator==(const IndexProblem&, const IndexProblem&) = default;
};

// Four (wavelength, index) pairs typed in a user-table dialog, as 32-bit values.
struct UserTable {
    float lambda[4] = {};
    float index[4] = {};
};

// Water by the 1997 formulation: the reduced temperature and the density as the window keeps
// them (32-bit).
struct WaterFormula {
    float temperature = 0;  // degrees C
    float temperatureRatio = 0;
    float density = 0;
};

// A data file's table: rows 1 .. count.
struct DataFileSource {
    IndexTable table;
    int count = 0;
};

// The sphere's sources. Each one present sets the index, in the order of the fields; a later
// one wins, as when several menu items were checked.
struct SphereSources {
    struct Sellmeier {
        SellmeierCoefficients coefficients;
        double lambdaMin = 0, lambdaMax = 0;  // the material's range (um); 0: none
        bool ignoreWarnings = false;
        std::string material;  // named in the messages
    };
    std::optional<Sellmeier> sellmeier;
    std::optional<bool> rayTable;         // the Ray water table; true: with its k
    std::optional<bool> segelsteinTable;  // the Segelstein water table; true: with its k
    std::optional<DataFileSource> file;
    bool gold = false, silver = false, copper = false;
    bool kayeLaby = false;
    struct Iapws {
        WaterFormula water;
        bool complex = false;  // k from the Segelstein table
    };
    std::optional<Iapws> iapws;
    std::optional<float> airTemperature;  // degrees C
    bool vacuum = false;
    std::optional<ComplexIndex> typed;  // the index boxes: typed by the user, or the Fixed item
    std::optional<ComplexIndex> dielectric;  // e1, e2 of a dielectric function
    std::optional<UserTable> user;
};

// The medium's sources, in their order; a later one wins.
struct MediumSources {
    std::optional<double> typed;  // the medium box, typed by the user
    std::optional<float> airTemperature;
    bool vacuum = false;
    std::optional<double> fixed;  // the medium box, by the Fixed item
    std::optional<DataFileSource> file;
    std::optional<WaterFormula> iapws;
    std::optional<UserTable> user;
    bool segelsteinTable = false;
    std::optional<double> dielectric;  // e1
    double previous = 1;  // the index when no source gives one
};

// What sets the wavelength of an evaluation: where a user changes it to reach a wavelength the
// sources cover, named in the message of one they do not.
enum class WavelengthFrom {
    Box,         // the wavelength box
    XRange,      // a graph against wavelength: the x axis' range
    MapRange,    // a map against wavelength: the map's range
    WhiteLight,  // several wavelengths over the colour band: the number of wavelengths
    Pulse,       // an impulse response: the pulse's band
};

struct IndexSources {
    SphereSources sphere;
    MediumSources medium;
    IndexTable rayTable, segelsteinTable;  // the built-in water tables
    bool cubic = false;                    // metals and data files: cubic interpolation
    bool layeredSphere = false;            // coated or inhomogeneous sphere: no index here
    int wavelengthCount = 1;               // of the coming or last calculation (Sellmeier range)
    WavelengthFrom wavelengthFrom = WavelengthFrom::Box;
    // The index boxes, for a wavelength of 0 or below.
    double boxReal = 0, boxImag = 0, boxMedium = 0;
};

// The imaginary part typed in its box is an absorption: below 0 it would amplify the light, so a
// run refuses it, and the box takes `kImaginaryPartInPlace` instead for the runs after it (the
// window and the batch without a window alike).
inline bool imaginaryPartRefused(double typed) { return typed < 0; }
inline constexpr const char* kImaginaryPartInPlace = "0";

struct IndexOutcome {
    // The indices; nothing for a layered sphere or after a refusal.
    struct Values {
        double n = 0, k = 0, medium = 1;
        RelativeIndex m;
    };
    std::optional<Values> values;
    // No wavelength (0 or below): the relative index is the ratio of the boxes and nothing
    // else was evaluated.
    bool fromBoxes = false;
    // The messages of this evaluation in the order the window shows them: warnings that go
    // with an index (the Sellmeier range, a negative imaginary part), or the refusal that
    // left no index (then the last one). None for a layered sphere.
    std::vector<IndexProblem> messages;
    bool refused = false;
    // How far the evaluation went: the sphere's values, and whether the medium's sources were
    // evaluated (their value in medium).
    double n = 0, k = 0, medium = 1;
    bool mediumEvaluated = false;
};

IndexOutcome evaluate_indices(const IndexSources& sources, double wavelength);

// The message of a sphere whose sources give no usable index at a vacuum wavelength (um): which
// index, the source chosen and what it covers, the wavelength, and what to change (the place
// the wavelength comes from, or the source in its menu). Lines separated by CR.
std::string undefinedSphereIndex(const IndexSources& sources, double wavelength);
// The title of that message and of the other refusals of an index.
inline constexpr const char* kIndexErrorTitle = "Refractive index error";

// Where to change the wavelength of an evaluation, as the object of "Change ...".
std::string wavelengthPlace(WavelengthFrom from);

// The medium's index alone at a vacuum wavelength (um), as evaluate_indices finds it whatever
// the sphere's sources give: for the layered spheres, whose layers have indices of their own.
// In medium when mediumEvaluated and not refused (no values: there is no sphere); a
// wavelength of 0 or below takes the medium box.
IndexOutcome evaluate_medium(const IndexSources& sources, double wavelength);

}  // namespace refractive
