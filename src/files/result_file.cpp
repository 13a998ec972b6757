// The tables of the result file: its version lines and the graph texts it knows.
#include "files/result_file.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/core/numbers.h"

namespace files {

std::int16_t resultFileVersionCode(std::string_view line)
{
    static constexpr std::array<std::pair<std::string_view, std::int16_t>, 28> versions{{
        {"Arcolux v1.0", 1},       {"Arcolux v1.01", 101},    {"Arcolux v2.00", 200},
        {"Arcolux v2.01", 201},    {"Arcolux v2.02", 202},    {"Arcolux v2.03", 203},
        {"Arcolux v2.04", 204},    {"Arcolux v2.05", 205},    {"Arcolux v3.1.02", 3102},
        {"Arcolux v3.2.01", 3201}, {"Arcolux v3.2.02", 3202}, {"Arcolux v3.4.11", 3411},
        {"Arcolux v3.5.02", 3502}, {"Arcolux v4.0.00", 4000}, {"Arcolux v4.0.01", 4001},
        {"Arcolux v4.0.02", 4002}, {"Arcolux v4.0.03", 4003}, {"Arcolux v4.0.04", 4004},
        {"Arcolux v4.0.05", 4005}, {"Arcolux v4.0.06", 4006}, {"Arcolux v4.0.07", 4007},
        {"Arcolux v4.0.08", 4008}, {"Arcolux v4.1.08", 4108}, {"Arcolux v4.2.00", 4200},
        {"Arcolux v4.2.01", 4201}, {"Arcolux v4.3.01", 4301}, {"Arcolux v4.3.02", 4302},
        {"Arcolux v4.4.00", 4400},
    }};
    for (const auto& [text, code] : versions)
        if (text == line)
            return code;
    return 0;
}

std::string renamedGraph(std::string_view text)
{
    if (text == "Lee diagram")
        return "Lee diagram: radius";
    if (text == "Map: angle v. refractive index")
        return "Map: angle v. RI of sphere";
    return std::string(text);
}

std::optional<GraphCode> resultGraphCode(std::string_view text)
{
    struct Row {
        std::string_view text;
        GraphCode code;
    };
    static constexpr std::array<Row, 34> graphs{{
        {"Intensity v. scattering angle", {1, 1}},
        {"Phase function", {1, 2}},
        {"Watts/sq. m. v. scattering angle", {1, 3}},
        {"Intensity v. wavelength", {10, 1}},
        {"Scattering matrix: wavelength", {10, 2}},
        {"Debye analysis", {10, 10}},
        {"Intensity v. radius", {11, 1}},
        {"Intensity v. size parameter x", {11, 2}},
        {"Intensity v. refractive index", {12, 0}},
        {"Qext/Qsca/Qabs v. radius", {14, 1}},
        {"Cext/Csca/Cabs v. radius", {14, 2}},
        {"Qext/Qsca/Qabs v. size x", {14, 3}},
        {"Cext/Csca/Cabs v. size x", {14, 4}},
        {"Qext/Qsca/Qabs v. wavelength", {15, 1}},
        {"Cext/Csca/Cabs v. wavelength", {15, 2}},
        {"Asymmetry g v. radius", {16, 1}},
        {"Asymmetry g v. size x", {16, 2}},
        {"Asymmetry g v. wavelength", {16, 3}},
        {"Albedo v. radius", {17, 1}},
        {"Albedo v. size x", {17, 2}},
        {"Albedo v. wavelength", {17, 3}},
        {"Impulse response", {19, 0}},
        {"Lee diagram: radius", {20, 1}},
        {"Lee diagram: refractive index", {20, 2}},
        {"Map: angle v. RI of sphere", {22, 1}},
        {"Map: angle v. RI of medium", {22, 2}},
        {"Map: angle v. imaginary RI", {23, 0}},
        {"Map: angle v. radius", {24, 0}},
        {"Map: angle v. wavelength", {25, 0}},
        {"Map: Q v. RI & size x", {26, 1}},
        {"Map: Q1 v. RI and size x", {26, 2}},
        {"Map: RI v. size x", {26, 4}},
        {"Map: Q v. Imag RI & size x", {27, 1}},
        {"Map: Q v. Real RI & Imag RI", {28, 1}},
    }};
    for (const Row& r : graphs)
        if (r.text == text)
            return r.code;
    return std::nullopt;
}

int xScanColumns(XScanLayout layout)
{
    switch (layout) {
    case XScanLayout::None: return 0;
    case XScanLayout::Intensities:
    case XScanLayout::Plotted: return 3;
    case XScanLayout::MonoWithPlot:
    case XScanLayout::StoredPairs: return 4;
    }
    return 0;
}

std::int32_t xScanLastPoint(double step, bool logarithmicSteps, double calcXMin, double calcXMax)
{
    const double last = logarithmicSteps ? step + 1 : (calcXMax - calcXMin) / step + 1;
    return clampedInt32(last);
}

int waveRowsPerAngle(std::int16_t wavelengthCount)
{
    if (wavelengthCount < 1)
        return 0;
    if (wavelengthCount == 1)
        return 1;
    return wavelengthCount <= 7 ? wavelengthCount : 3;
}

} // namespace files

#include "files/held_settings.h"

namespace files {

std::vector<std::string_view> inhomogeneousBoxNames(std::string_view profile)
{
    if (profile == "Cosine" || profile == "Linear")
        return {"txtN1", "txtN2", "txtR1", "txtR2"};
    if (profile == "3Layer")
        return {"txt3N1", "txt3N2", "txt3N3", "txt3N4", "txt3R1", "txt3R2", "txt3R3", "txt3R4"};
    if (profile == "Exponential")
        return {"txtJ", "txtK", "txtL", "txtnMax"};
    if (profile == "Luneburg")
        return {"txtLB", "txtLC"};
    if (profile == "ModLuneburg")
        return {"txtF"};
    if (profile == "Polynomial")
        return {"txtJ1", "txtK1", "txtL1", "txtM1"};
    if (profile == "Sinusoidal")
        return {"txtJ2", "txtK2", "txtL2", "txtM2"};
    return {};
}

} // namespace files
