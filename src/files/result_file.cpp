// The tables of the result file: its version lines and the graph texts it knows.
#include "files/result_file.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/core/numbers.h"

using kinds::GraphFamily;

namespace files {

std::int16_t resultFileVersionCode(std::string_view line)
{
    // Each code is the version's digits without the dots, so v2.05 gives 205 and v4.0.08 gives
    // 4008; v1.0 is the exception with 1. The codes rise with the version, so code that reads a
    // file can compare them by size. The line written into new files needs its row here too, or a
    // saved file would not be recognised.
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
    // The whole line must match: a trailing blank or an unlisted version ends in 0, a code no row
    // uses.
    for (const auto& [text, code] : versions)
        if (text == line)
            return code;
    return 0;
}

// Apply this before resultGraphCode, whose table holds only the newer names: "Lee diagram" passed
// straight to it finds nothing. Any other text, known or not, comes back unchanged.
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
    // The array length must equal the number of rows. If it were larger, the spare rows would have
    // an empty text, and an empty graph text would then match one and yield GraphFamily::None
    // instead of no value. Subtypes need not be consecutive: MapIndexSize has 1, 2 and 4.
    static constexpr std::array<Row, 34> graphs{{
        {"Intensity v. scattering angle", {GraphFamily::Angle, 1}},
        {"Phase function", {GraphFamily::Angle, 2}},
        {"Watts/sq. m. v. scattering angle", {GraphFamily::Angle, 3}},
        {"Intensity v. wavelength", {GraphFamily::Wavelength, 1}},
        {"Scattering matrix: wavelength", {GraphFamily::Wavelength, 2}},
        {"Debye analysis", {GraphFamily::Wavelength, 10}},
        {"Intensity v. radius", {GraphFamily::Radius, 1}},
        {"Intensity v. size parameter x", {GraphFamily::Radius, 2}},
        {"Intensity v. refractive index", {GraphFamily::RefractiveIndex, 0}},
        {"Qext/Qsca/Qabs v. radius", {GraphFamily::EfficiencyRadius, 1}},
        {"Cext/Csca/Cabs v. radius", {GraphFamily::EfficiencyRadius, 2}},
        {"Qext/Qsca/Qabs v. size x", {GraphFamily::EfficiencyRadius, 3}},
        {"Cext/Csca/Cabs v. size x", {GraphFamily::EfficiencyRadius, 4}},
        {"Qext/Qsca/Qabs v. wavelength", {GraphFamily::EfficiencyWavelength, 1}},
        {"Cext/Csca/Cabs v. wavelength", {GraphFamily::EfficiencyWavelength, 2}},
        {"Asymmetry g v. radius", {GraphFamily::Asymmetry, 1}},
        {"Asymmetry g v. size x", {GraphFamily::Asymmetry, 2}},
        {"Asymmetry g v. wavelength", {GraphFamily::Asymmetry, 3}},
        {"Albedo v. radius", {GraphFamily::Albedo, 1}},
        {"Albedo v. size x", {GraphFamily::Albedo, 2}},
        {"Albedo v. wavelength", {GraphFamily::Albedo, 3}},
        {"Impulse response", {GraphFamily::ImpulseResponse, 0}},
        {"Lee diagram: radius", {GraphFamily::LeeDiagram, 1}},
        {"Lee diagram: refractive index", {GraphFamily::LeeDiagram, 2}},
        {"Map: angle v. RI of sphere", {GraphFamily::MapAngleIndex, 1}},
        {"Map: angle v. RI of medium", {GraphFamily::MapAngleIndex, 2}},
        {"Map: angle v. imaginary RI", {GraphFamily::MapAngleImaginary, 0}},
        {"Map: angle v. radius", {GraphFamily::MapAngleRadius, 0}},
        {"Map: angle v. wavelength", {GraphFamily::MapAngleWavelength, 0}},
        {"Map: Q v. RI & size x", {GraphFamily::MapIndexSize, 1}},
        {"Map: Q1 v. RI and size x", {GraphFamily::MapIndexSize, 2}},
        {"Map: RI v. size x", {GraphFamily::MapIndexSize, 4}},
        {"Map: Q v. Imag RI & size x", {GraphFamily::MapImaginarySize, 1}},
        {"Map: Q v. Real RI & Imag RI", {GraphFamily::MapRealImaginary, 1}},
    }};
    // The comparison is exact, down to "&" in one map name and "and" in another, so a changed
    // spelling here makes files that hold the old one unreadable unless renamedGraph maps it.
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
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new layout lacks its case.
    return 0;
}

std::int32_t xScanLastPoint(double step, bool logarithmicSteps, double calcXMin, double calcXMax)
{
    // With logarithmic steps, step is a count of intervals and the x range is ignored: 200 gives
    // 201 points. Otherwise it is an interval width: 1 to 10 in steps of 0.5 gives 9 / 0.5 + 1 =
    // 19. The 1 counts the starting point.
    const double last = logarithmicSteps ? step + 1 : (calcXMax - calcXMin) / step + 1;
    return clampedInt32(last);
}

int waveRowsPerAngle(std::int16_t wavelengthCount)
{
    if (wavelengthCount < 1)
        return 0;
    if (wavelengthCount == 1)
        return 1;
    // The result drops from 7 rows at 7 wavelengths to 3 at 8, so 3 rows can mean 3 wavelengths or
    // 8 and more; the count cannot be worked back from the rows alone.
    return wavelengthCount <= 7 ? wavelengthCount : 3;
}

} // namespace files

#include "files/held_settings.h"

namespace files {

// The number of names for each profile must equal its count in kProfiles, for example 8 for
// "3Layer" and 1 for "ModLuneburg", and their order is the order of the values in the file. The
// views point at string literals, so they stay valid after the call.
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
    // An empty or unknown profile word has no boxes.
    return {};
}

} // namespace files
