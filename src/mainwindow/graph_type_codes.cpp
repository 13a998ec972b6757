#include "mainwindow/graph_type_codes.h"

#include <array>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/sphere_size.h"

namespace selection {

namespace {

constexpr std::optional<std::int16_t> keep = std::nullopt;
constexpr Offered S = Offered::Startup;
constexpr Offered E = Offered::Expert;
constexpr Offered N = Offered::None;

constexpr std::array<GraphTypeRow, 59> kRows{{
    {"Intensity v. scattering angle", 1, 1, S},
    {"Phase function", 1, 2, S},
    {"Watts/sq. m. v. scattering angle", 1, 3, S},
    {"Differential cross-section v. angle", 1, 4, E},
    {"Contour 2-angle", 1, 5, E},
    {"Scattering matrix", 1, 6, S},
    {"CPDF", 1, 7, S},
    {"Intensity v. wavelength", 10, 1, S},
    {"Scattering matrix: wavelength", 10, 2, S},
    {"Debye analysis", 10, 10, N},
    {"Intensity v. radius", 11, 1, S},
    {"Intensity v. size parameter x", 11, 2, S},
    {"Intensity v. diameter", 11, 3, S},
    {"Intensity v. refractive index", 12, keep, S},
    {"Convergence", 13, keep, E},
    {"Qext/Qsca/Qabs v. radius", 14, 1, S},
    {"Cext/Csca/Cabs v. radius", 14, 2, S},
    {"Qext/Qsca/Qabs v. size x", 14, 3, S},
    {"Cext/Csca/Cabs v. size x", 14, 4, S},
    {"Qext/Qsca/Qabs v. diameter", 14, 5, S},
    {"Cext/Csca/Cabs v. diameter", 14, 6, S},
    {"Qback v. radius", 14, 7, S},
    {"Qback v. diameter", 14, 8, S},
    {"Qback v. size x", 14, 9, S},
    {"Qradar v. radius", 14, 10, S},
    {"Qradar v. diameter", 14, 11, S},
    {"Qradar v. size x", 14, 12, S},
    {"Qext/Qsca/Qabs v. wavelength", 15, 1, S},
    {"Cext/Csca/Cabs v. wavelength", 15, 2, S},
    {"Qback v. wavelength", 15, 9, S},
    {"Qradar v. wavelength", 15, 12, S},
    {"Qext/Qsca/Qabs impulse response", 15, 13, E},
    {"Asymmetry g v. radius", 16, 1, S},
    {"Asymmetry g v. size x", 16, 2, S},
    {"Asymmetry g v. wavelength", 16, 3, S},
    {"Albedo v. radius", 17, 1, S},
    {"Albedo v. size x", 17, 2, S},
    {"Albedo v. wavelength", 17, 3, S},
    {"Scattered power v. radius", 18, 1, S},
    {"Scattered power v. diameter", 18, 2, S},
    {"Scattered power v. wavelength", 18, 3, S},
    {"Impulse response", 19, 1, S},
    {"Lee diagram: radius", 20, 1, S},
    {"Lee diagram: refractive index", 20, 2, S},
    {"Map: angle v. RI of sphere", 22, 1, S},
    {"Map: angle v. RI of medium", 22, 2, S},
    {"Map: angle v. imaginary RI", 23, 1, S},
    {"Map: angle v. radius", 24, 1, S},
    {"Map: angle v. wavelength", 25, 1, S},
    {"Map: Q v. RI & size x", 26, 1, S},
    {"Map: Q1 v. RI and size x", 26, 2, E},
    {"Map: RI v. size x", 26, 4, S},
    {"Map: Q v. Imag RI & size x", 27, 1, S},
    {"Map: Q v. Real RI & Imag RI", 28, 1, S},
    {"Map: real RI v. imag RI", 28, 3, S},
    {"Vol: Int v. xPart", 30, keep, N},
    {"Vol: Int v. N", 31, keep, N},
    {"Vol: Int v. time", 32, keep, N},
    {"Vol: Int v. radius", 33, keep, N},
}};

} // namespace

std::span<const GraphTypeRow> graphTypeRows() { return kRows; }

bool applyGraphTypeText(std::string_view text, std::int16_t& type, std::int16_t& subtype)
{
    bool matched = false;
    for (const GraphTypeRow& row : kRows) {
        if (row.text != text)
            continue;
        matched = true;
        type = row.type;
        if (row.subtype)
            subtype = *row.subtype;
    }
    return matched;
}

InformationLayout informationLayout(std::int16_t graphType)
{
    if (graphType >= 19)
        return {720, 960, 960, 1200, 1440, 200, 1800};
    return {960, 720, 1200, 1440, 1680, 945, 2775};
}

std::optional<double> sizeParameter(double radius, double wavelength, double mediumIndex)
{
    if (wavelength == 0 || !std::isfinite(wavelength))
        return std::nullopt;
    return sizeParameterFor(radius, wavelength, mediumIndex);
}

std::optional<PhysicalScaling> physicalScaling(std::optional<double> radius, double wavelength,
                                               double mediumIndex)
{
    if (wavelength == 0 || !std::isfinite(wavelength))
        return std::nullopt;
    PhysicalScaling s{};
    if (radius)
        s.sizeParameter = sizeParameter(*radius, wavelength, mediumIndex);
    s.mediumWaveNumber = mediumWaveNumber(mediumIndex, wavelength);
    s.mediumWaveNumberSq = s.mediumWaveNumber * s.mediumWaveNumber;
    return s;
}

bool isWavelengthGraph(std::int16_t type, std::int16_t subtype)
{
    return type == 10 || type == 15 || type == 25 || ((type == 16 || type == 17 || type == 18) && subtype == 3);
}

} // namespace selection
