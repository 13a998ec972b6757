#pragma once
// The values of the golden files in tests/fixtures/files/, as tools/make_result_fixtures.py
// writes them.
#include <fstream>
#include <iterator>
#include <string>

#include "files/volume_file.h"

namespace fixtures {

inline std::string goldenPath(const std::string& name) { return std::string(ARCOLUX_FIXTURES) + "/files/" + name; }

inline std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string golden(const std::string& name) { return bytesOf(goldenPath(name)); }

inline constexpr const char* kFixedTime = "2024-05-06 07:08:09";

// (x, d1, d2, theta, e1, e2, e3) of the three rows of every volume file.
inline const files::VolumeRow kVolumeRows[3] = {
    {-0.9995f, 0.0005f, 1.98f, 9.5f, 1.25e-3, 0.5, 2.5},
    {0.125f, 1.1309f, 0.9996f, 10.0625f, 3.0, -0.25, 1e-7},
    {1.0f, 2.0f, 0.0f, 170.0f, 123456.789, 0.0, 42.0},
};

inline files::VolumeFile volumeFile(std::int16_t graphType, bool oneWavelength = true)
{
    files::VolumeFile v;
    v.dateTime = kFixedTime;
    v.methodCaption = "Mie scattering";
    v.sphereMaterial = "Water";
    v.mediumName = "a vacuum";
    v.refractReal = "1.333";
    v.refractImag = "0";
    v.wavelength = "0.65";
    v.oneWavelength = oneWavelength;
    v.graphType = graphType;
    v.rows.assign(std::begin(kVolumeRows), std::end(kVolumeRows));
    return v;
}

} // namespace fixtures
