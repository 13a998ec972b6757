#include "settings/kinds.h"

#include <array>
#include <utility>

namespace kinds {

namespace {

constexpr std::optional<std::int16_t> keep = std::nullopt;
constexpr Offered S = Offered::Startup;
constexpr Offered E = Offered::Expert;
constexpr Offered N = Offered::None;
constexpr GraphFamily family(int code) { return static_cast<GraphFamily>(code); }

constexpr std::array<GraphRow, 59> kGraphs{{
    {Graph::IntensityAngle, "Intensity v. scattering angle", family(1), 1, S},
    {Graph::PhaseFunction, "Phase function", family(1), 2, S},
    {Graph::WattsAngle, "Watts/sq. m. v. scattering angle", family(1), 3, S},
    {Graph::CrossSectionAngle, "Differential cross-section v. angle", family(1), 4, E},
    {Graph::Contour2Angle, "Contour 2-angle", family(1), 5, E},
    {Graph::ScatteringMatrix, "Scattering matrix", family(1), 6, S},
    {Graph::Cpdf, "CPDF", family(1), 7, S},
    {Graph::IntensityWavelength, "Intensity v. wavelength", family(10), 1, S},
    {Graph::ScatteringMatrixWavelength, "Scattering matrix: wavelength", family(10), 2, S},
    {Graph::DebyeAnalysis, "Debye analysis", family(10), 10, N},
    {Graph::IntensityRadius, "Intensity v. radius", family(11), 1, S},
    {Graph::IntensitySizeParameter, "Intensity v. size parameter x", family(11), 2, S},
    {Graph::IntensityDiameter, "Intensity v. diameter", family(11), 3, S},
    {Graph::IntensityRefractiveIndex, "Intensity v. refractive index", family(12), keep, S},
    {Graph::Convergence, "Convergence", family(13), keep, E},
    {Graph::QRadius, "Qext/Qsca/Qabs v. radius", family(14), 1, S},
    {Graph::CRadius, "Cext/Csca/Cabs v. radius", family(14), 2, S},
    {Graph::QSize, "Qext/Qsca/Qabs v. size x", family(14), 3, S},
    {Graph::CSize, "Cext/Csca/Cabs v. size x", family(14), 4, S},
    {Graph::QDiameter, "Qext/Qsca/Qabs v. diameter", family(14), 5, S},
    {Graph::CDiameter, "Cext/Csca/Cabs v. diameter", family(14), 6, S},
    {Graph::QbackRadius, "Qback v. radius", family(14), 7, S},
    {Graph::QbackDiameter, "Qback v. diameter", family(14), 8, S},
    {Graph::QbackSize, "Qback v. size x", family(14), 9, S},
    {Graph::QradarRadius, "Qradar v. radius", family(14), 10, S},
    {Graph::QradarDiameter, "Qradar v. diameter", family(14), 11, S},
    {Graph::QradarSize, "Qradar v. size x", family(14), 12, S},
    {Graph::QWavelength, "Qext/Qsca/Qabs v. wavelength", family(15), 1, S},
    {Graph::CWavelength, "Cext/Csca/Cabs v. wavelength", family(15), 2, S},
    {Graph::QbackWavelength, "Qback v. wavelength", family(15), 9, S},
    {Graph::QradarWavelength, "Qradar v. wavelength", family(15), 12, S},
    {Graph::QImpulseResponse, "Qext/Qsca/Qabs impulse response", family(15), 13, E},
    {Graph::AsymmetryRadius, "Asymmetry g v. radius", family(16), 1, S},
    {Graph::AsymmetrySize, "Asymmetry g v. size x", family(16), 2, S},
    {Graph::AsymmetryWavelength, "Asymmetry g v. wavelength", family(16), 3, S},
    {Graph::AlbedoRadius, "Albedo v. radius", family(17), 1, S},
    {Graph::AlbedoSize, "Albedo v. size x", family(17), 2, S},
    {Graph::AlbedoWavelength, "Albedo v. wavelength", family(17), 3, S},
    {Graph::PowerRadius, "Scattered power v. radius", family(18), 1, S},
    {Graph::PowerDiameter, "Scattered power v. diameter", family(18), 2, S},
    {Graph::PowerWavelength, "Scattered power v. wavelength", family(18), 3, S},
    {Graph::ImpulseResponse, "Impulse response", family(19), 1, S},
    {Graph::LeeRadius, "Lee diagram: radius", family(20), 1, S},
    {Graph::LeeRefractiveIndex, "Lee diagram: refractive index", family(20), 2, S},
    {Graph::MapAngleSphereIndex, "Map: angle v. RI of sphere", family(22), 1, S},
    {Graph::MapAngleMediumIndex, "Map: angle v. RI of medium", family(22), 2, S},
    {Graph::MapAngleImaginaryIndex, "Map: angle v. imaginary RI", family(23), 1, S},
    {Graph::MapAngleRadius, "Map: angle v. radius", family(24), 1, S},
    {Graph::MapAngleWavelength, "Map: angle v. wavelength", family(25), 1, S},
    {Graph::MapQIndexSize, "Map: Q v. RI & size x", family(26), 1, S},
    {Graph::MapQ1IndexSize, "Map: Q1 v. RI and size x", family(26), 2, E},
    {Graph::MapIndexSize, "Map: RI v. size x", family(26), 4, S},
    {Graph::MapQImaginarySize, "Map: Q v. Imag RI & size x", family(27), 1, S},
    {Graph::MapQRealImaginary, "Map: Q v. Real RI & Imag RI", family(28), 1, S},
    {Graph::MapRealImaginary, "Map: real RI v. imag RI", family(28), 3, S},
    {Graph::VolumeX, "Vol: Int v. xPart", family(30), keep, N},
    {Graph::VolumeN, "Vol: Int v. N", family(31), keep, N},
    {Graph::VolumeTime, "Vol: Int v. time", family(32), keep, N},
    {Graph::VolumeRadius, "Vol: Int v. radius", family(33), keep, N},}};

constexpr bool rowsFollowTheEnum()
{
    for (std::size_t i = 0; i < kGraphs.size(); ++i)
        if (static_cast<std::size_t>(kGraphs[i].graph) != i)
            return false;
    return true;
}
static_assert(rowsFollowTheEnum(), "one row per graph, in the order of the enum");

constexpr GraphFamily kFamilies[] = {
    GraphFamily::Angle,          GraphFamily::Wavelength,        GraphFamily::Radius,
    GraphFamily::RefractiveIndex, GraphFamily::Convergence,      GraphFamily::EfficiencyRadius,
    GraphFamily::EfficiencyWavelength, GraphFamily::Asymmetry,   GraphFamily::Albedo,
    GraphFamily::ScatteredPower, GraphFamily::ImpulseResponse,   GraphFamily::LeeDiagram,
    GraphFamily::MapAngleIndex,  GraphFamily::MapAngleImaginary, GraphFamily::MapAngleRadius,
    GraphFamily::MapAngleWavelength, GraphFamily::MapIndexSize,  GraphFamily::MapImaginarySize,
    GraphFamily::MapRealImaginary, GraphFamily::VolumeX,         GraphFamily::VolumeN,
    GraphFamily::VolumeTime,     GraphFamily::VolumeRadius,
};

} // namespace

std::span<const GraphRow> graphRows() { return kGraphs; }

const GraphRow& rowOf(Graph g) { return kGraphs[static_cast<std::size_t>(g)]; }

std::optional<Graph> graphOfText(std::string_view text)
{
    for (const GraphRow& r : kGraphs)
        if (r.text == text)
            return r.graph;
    return std::nullopt;
}

bool applyGraphText(std::string_view text, GraphFamily& family, std::int16_t& variant)
{
    const auto g = graphOfText(text);
    if (!g)
        return false;
    family = rowOf(*g).family;
    if (rowOf(*g).variant)
        variant = *rowOf(*g).variant;
    return true;
}

std::optional<Graph> graphOfCodes(std::int16_t familyCode, std::int16_t variant)
{
    for (const GraphRow& r : kGraphs)
        if (codeOf(r.family) == familyCode && (!r.variant || *r.variant == variant))
            return r.graph;
    return std::nullopt;
}

std::optional<GraphFamily> familyOfCode(std::int16_t code)
{
    for (GraphFamily f : kFamilies)
        if (codeOf(f) == code)
            return f;
    return std::nullopt;
}

bool isXScan(GraphFamily f) { return f >= GraphFamily::Wavelength && f <= GraphFamily::ScatteredPower; }

bool isCurveFamily(GraphFamily f) { return f == GraphFamily::Angle || isXScan(f); }

bool isColourImage(GraphFamily f) { return f >= GraphFamily::LeeDiagram && f <= GraphFamily::MapRealImaginary; }

bool isPictureFamily(GraphFamily f) { return f == GraphFamily::ImpulseResponse || isColourImage(f); }

bool isMap(GraphFamily f) { return f >= GraphFamily::MapAngleIndex && f <= GraphFamily::MapRealImaginary; }

bool isAngleMap(GraphFamily f) { return f >= GraphFamily::MapAngleIndex && f <= GraphFamily::MapAngleWavelength; }

bool isTwoParameterMap(GraphFamily f) { return f >= GraphFamily::MapIndexSize && f <= GraphFamily::MapRealImaginary; }

bool isVolume(GraphFamily f) { return f >= GraphFamily::VolumeX && f <= GraphFamily::VolumeRadius; }

bool needsSphereSeries(GraphFamily f) { return f >= GraphFamily::EfficiencyRadius && f <= GraphFamily::ScatteredPower; }

bool hasWavelengthVariant(GraphFamily f)
{
    return f == GraphFamily::Asymmetry || f == GraphFamily::Albedo || f == GraphFamily::ScatteredPower;
}

bool isAgainstWavelength(GraphFamily f, std::int16_t variant)
{
    return f == GraphFamily::Wavelength || f == GraphFamily::EfficiencyWavelength ||
           (hasWavelengthVariant(f) && variant == 3);
}

bool computesFamily(Method m, GraphFamily f)
{
    if (m == Method::CoatedSphere)
        return isOneOf(f, {GraphFamily::Angle, GraphFamily::Convergence, GraphFamily::ImpulseResponse});
    return true;
}

bool takesRayOrders(Method m)
{
    return isOneOf(m, {Method::Debye, Method::Airy, Method::Descartes, Method::Young, Method::YoungMod, Method::Huygens,
                       Method::Aperture, Method::SurfaceWave, Method::YoungAiry});
}

bool takesBeams(Method m)
{
    return isOneOf(m, {Method::Mie, Method::Debye, Method::YoungMod, Method::SurfaceWave, Method::YoungAiry});
}

bool keepsRayChoice(Method m) { return m == Method::Debye || m >= Method::Airy; }

bool looksUpIndexPerWavelength(Method m) { return m >= Method::Mie && m <= Method::VanDeHulst; }

bool isClosedForm(Method m) { return m >= Method::Rayleigh && m <= Method::YoungMod; }

bool isSphereSeries(Method m) { return m == Method::Mie || m == Method::Debye; }

bool isLayeredSphere(Method m) { return m == Method::CoatedSphere || m == Method::Inhomogeneous; }

std::optional<Method> methodOfCode(std::int16_t code)
{
    if (code < codeOf(Method::Mie) || code > codeOf(Method::Inhomogeneous))
        return std::nullopt;
    return static_cast<Method>(code);
}

std::optional<MethodName> methodOfName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, Method>, 16> plain{{
        {"Mie", Method::Mie},
        {"Debye", Method::Debye},
        {"Rayleigh", Method::Rayleigh},
        {"Airy", Method::Airy},
        {"Descartes", Method::Descartes},
        {"Young", Method::Young},
        {"Young mod", Method::YoungMod},
        {"Huygens", Method::Huygens},
        {"Aperture", Method::Aperture},
        {"Surface wave", Method::SurfaceWave},
        {"van de Hulst", Method::VanDeHulst},
        {"Coated sphere", Method::CoatedSphere},
        {"Young + Airy", Method::YoungAiry},
        {"Burgeroid", Method::Burgeroid},
        {"Heiligenschein", Method::Heiligenschein},
        {"Inhomogeneous sphere", Method::Inhomogeneous},
    }};
    if (name == "Diffraction")
        return MethodName{Method::Diffraction, std::int16_t{0}};
    if (name == "Diffraction new")
        return MethodName{Method::Diffraction, std::int16_t{1}};
    for (const auto& [text, method] : plain)
        if (text == name)
            return MethodName{method, std::nullopt};
    return std::nullopt;
}

std::optional<WavelengthCount> wavelengthCountOfText(std::string_view text)
{
    if (text == "RGB")
        return WavelengthCount{WavelengthSet::Rgb, 3};
    if (text == "High")
        return WavelengthCount{WavelengthSet::High, 0};
    if (text == "Med.")
        return WavelengthCount{WavelengthSet::Medium, 0};
    if (text == "Low")
        return WavelengthCount{WavelengthSet::Low, 0};
    static constexpr std::int16_t counts[] = {1, 3, 7, 10, 15, 30, 60, 100, 200, 300, 500, 1000, 2000};
    static constexpr std::string_view texts[] = {"1",   "3",   "7",   "10",   "15",  "30",  "60",
                                                 "100", "200", "300", "500", "1000", "2000"};
    for (std::size_t i = 0; i < std::size(counts); ++i)
        if (texts[i] == text)
            return WavelengthCount{WavelengthSet::Count, counts[i]};
    return std::nullopt;
}

} // namespace kinds
