#pragma once
// The volume file: the point tables of a scattering-volume calculation (graph types 30 to
// 33) as a tab-separated text file. Arcolux never reads it back.

#include <cstdint>
#include <string>
#include <vector>

#include "settings/kinds.h"

class TextFileWriter;

namespace files {

struct VolumeRow {
    float x = 0;      // particle position (30, 32), N (31) or angle (33)
    float d1 = 0;     // distance light source - particle (30, 32)
    float d2 = 0;     // distance particle - observer (30, 32)
    float theta = 0;  // scattering angle at the particle, degrees (30, 32)
    double e1 = 0, e2 = 0, e3 = 0;  // the result values (33: e1 only)
};

struct VolumeFile {
    std::string dateTime;          // as the clock writes it
    std::string methodCaption;     // the calculation label
    std::string sphereMaterial;
    std::string mediumName;
    std::string refractReal;       // texts of the index boxes and of the wavelength box
    std::string refractImag;
    std::string wavelength;
    bool oneWavelength = true;     // the wavelength line only for one wavelength
    kinds::GraphFamily graphType = kinds::GraphFamily::VolumeX; // one of the volume graphs
    std::vector<VolumeRow> rows;   // in the order the calculation stored them
};

// Writes the whole file (header lines, column headings, rows).
void writeVolumeFile(TextFileWriter& out, const VolumeFile& v);

} // namespace files
