#pragma once
// Reading a batch result file (.mut) back, record by record: what each record says it was
// computed for (the graph, the sizes, the wavelength, the indices) and the columns it holds, so
// that a record can be listed, drawn and drawn over another (files/ui/batch_results_window.h).
// The layout is the one the batch writes (files/batch_record.h); a record is checked whole: a
// line that should hold numbers and does not refuses the file, naming its line.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace files {

// A coated sphere's layers as a record names them (declared outside the record, so that an optional
// of it is default-constructible wherever the record is complete).
struct BatchRecordLayers {
    double coreRadius = 0, overallRadius = 0;  // micrometres
    std::string coreReal, coreImag, coatingReal, coatingImag;
};

struct BatchResult {
    int firstLine = 0;  // the record's first line in the file (from 1)
    std::string dateTime, methodCaption, sphere, medium;
    std::string graphName;
    // The size and index block, as the record gives it (texts of the boxes; empty where the
    // record has none).
    std::string refractReal, refractImag, refractMedium, wavelength;
    std::optional<double> radius;  // micrometres (a diameter line gives half of it)
    bool diameter = false;
    std::optional<double> sizeParameter;
    std::string fixedAngle;  // graphs against a variable: the text after "Scattering angle = "
    // A coated sphere's layers, as the record names them before its size and index block (the
    // size and index lines give the whole particle, its coating's index).
    using Layers = BatchRecordLayers;
    std::optional<Layers> layers;

    // The columns: the x name, the x values and the perpendicular, parallel and unpolarised
    // values per row (graphs of one wavelength against angle, and against a variable).
    std::string xName;
    std::vector<std::string> columnNames;  // of the three value columns
    std::vector<double> x;
    std::array<std::vector<double>, 3> values;
    // Lines of two numbers (several wavelengths at each angle): the record gives no angles.
    std::size_t waveLines = 0;
    std::size_t amplitudeRows = 0;
    // The Debye analysis: its entries (the Mie series without an order, then the orders), as the
    // record's rows give them.
    struct DebyeEntry {
        std::optional<int> order;
        double s1Re = 0, s1Im = 0, s2Re = 0, s2Im = 0;
    };
    std::vector<DebyeEntry> debyeEntries;

    // Whether the record holds rows that can be drawn.
    bool drawable() const { return !x.empty(); }
};

struct BatchResultsRefusal {
    int line = 0;
    std::string reason;
};

using BatchResultsRead = std::variant<std::vector<BatchResult>, BatchResultsRefusal>;

// True for the bytes of a batch result file: its first line is the batch's version line and a
// date line follows. A part of a batch (files/batch_parts.h) is one too: its own lines, before,
// between and after the records, are passed over as empty lines are.
bool isBatchResultFile(std::string_view bytes);

// Reads every record of a batch result file.
BatchResultsRead readBatchResults(std::string_view bytes);

// The name of the unpolarised column in the records: the mean of the two squared amplitudes.
// Records written before it was named so say "(S1(theta))^2 + (S2(theta))^2" over the same
// mean; the reader takes either.
// The line that opens the Debye analysis' entries in a record, before its angle.
inline constexpr const char* kDebyeEntriesLine = "Debye series at the scattering angle = ";
// The title of the Debye analysis' index line: its dialog's index of the sphere relative to the
// medium (records written before it say "Refractive index" and name the window's materials
// above it, which the analysis did not use).
inline constexpr const char* kRelativeIndexTitle = "Refractive index (relative to the medium)";

inline constexpr const char* kBatchUnpolarisedLabel = "((S1(theta))^2 + (S2(theta))^2)/2";

// The record's line in a list: graph, radius, wavelength, index ("Intensity v. scattering angle
// | r = 10 um | 0.65 um | m = 1.333 + 0i").
std::string batchResultSummary(const BatchResult& r);

}  // namespace files
