#pragma once
// The settings value and the result-file record (files/result_file.h): the settings blocks of a
// file are written from one Settings value and read back into one. What a file holds beside the
// inputs (the run's results, the material names, the ray orders applied, the window's method and
// graph codes) comes from the window as a FileContext.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/result_file.h"
#include "settings/coated_values.h"
#include "settings/settings.h"

namespace settings {

// What the record holds beside the inputs, as the window keeps it.
struct FileContext {
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle;
    std::int16_t graphSubtype = kinds::kNoVariant;
    kinds::Method calcMethod = kinds::Method::Mie;
    std::string sphereMaterial = "Water";
    std::string mediumName = "a vacuum";
    std::vector<std::int16_t> rayOrders;  // the orders applied (0 .. 50, ascending)
    double qsca = 0;                      // of a plane wave's angle graph
};

// The record's entries that follow from the inputs alone.
files::SphereIndexEntry sphereEntryOf(const Settings& s, const std::string& sphereMaterial);
files::MediumIndexEntry mediumEntryOf(const Settings& s, const std::string& mediumName);
files::SpectrumSettings spectrumOf(const Settings& s);
files::IlluminationSettings illuminationOf(const Settings& s, double qsca);
files::RayOrderChoice rayOrderChoiceOf(const Settings& s, const std::vector<std::int16_t>& applied);
files::InhomogeneousSettings inhomogeneousOf(const Settings& s);
std::optional<files::NumberItem> yLimitOf(const std::string& text);

// Writes the settings blocks of the record (A, B, D, E, F, G, I, the scales of J and the beam of
// K) from the value; the coated sphere's block C and the distribution's multimodal block, which
// have their own owners, are left as they are.
void writeSettingsBlocks(const Settings& s, const FileContext& context, files::ResultFile& r);

// Reads the inputs a record holds into the value: the boxes, lists, sources and dialogs' values
// the record names; what it does not hold stays as in `s`.
void readSettingsBlocks(const files::ResultFile& r, Settings& s);

// The coated sphere's block C into its dialog's value, as reading the file leaves the dialog: the
// boxes, the imaginary parts, the Debye paths' list text, and each layer's data file read again;
// `refused` is told the message of one that cannot be read, whose layer keeps the file's material
// text without a table (a run's check of the band then refuses it).
void readCoatedBlock(const files::CoatedSphereSettings& c, layered::CoatedValues& v,
                     const std::function<void(const std::string&)>& refused);

// The profile's word of the record, and back.
std::string profileWord(Profile p);
Profile profileOfWord(const std::string& word);

} // namespace settings
