/*
 * Holds the constant tables that describe graphs, graph families and calculation methods, and
 * answers questions about them by lookup. A text or a pair of codes is first turned into a Graph,
 * GraphFamily or Method, whose row then supplies the trait asked for. The tables with one row per
 * graph or per method are indexed directly by enum value or code, while families are found by
 * searching because their codes have gaps. Static assertions check the order of the rows and the
 * agreement between tables, so many a mismatched edit stops the build. Nothing is modified at run
 * time, so calls may come in any order.
 */
#include "settings/kinds.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kinds {

namespace {

// An empty variant, for a name or graph that says nothing about the variant: code that applies
// such a row leaves the caller's earlier value standing.
constexpr std::optional<std::int16_t> keep = std::nullopt;
// One-letter forms for the last column of kGraphs. That column is compared below with the separate
// lists of start-up and expert graphs, so changing a letter means changing a list too.
constexpr Offered S = Offered::Startup;
constexpr Offered E = Offered::Expert;
constexpr Offered N = Offered::None;
// A plain cast without a range check: a mistyped code compiles here, and the lookup of its family
// row then ends at kNoFamily.
constexpr GraphFamily family(int code) { return static_cast<GraphFamily>(code); }

// The position of a row is its enum value, and kScanned and kAxes run parallel to it, so a new
// graph needs a row at the same place in all three. Variant codes are unique only within a family
// and may skip numbers: variant 9 is QbackSize in family 14 but QbackWavelength in family 15. A
// row with an empty variant has to be the single row of its family, because graphOfCodes lets it
// match whatever variant it is given.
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

// Compares each row's own graph with its position. The lookup rowOf(Graph) reads by position and
// does not look at the key, so a swapped pair of rows would otherwise return the wrong text and
// family unnoticed.
constexpr bool rowsFollowTheEnum()
{
    for (std::size_t i = 0; i < kGraphs.size(); ++i)
        if (static_cast<std::size_t>(kGraphs[i].graph) != i)
            return false;
    return true;
}
static_assert(rowsFollowTheEnum(), "one row per graph, in the order of the enum");

using D = Drawing;
using SW = ScaleWrites;
// Fields left out of a row take the defaults of FamilyRow, so a row names just what sets its
// family apart. Adding a family here is enough for the predicates further down, which read these
// fields instead of listing families. The drawing field also steers the checks on kScanned, kAxes
// and kParticleCells.
constexpr std::array<FamilyRow, 23> kFamilyRows{{
    {.family = GraphFamily::Angle, .drawing = D::AngleCurves, .anglesAlongX = true, .angleGrid = true, .scaleWrites = SW::OnEntryOrChangedInputs},
    {.family = GraphFamily::Wavelength, .drawing = D::Scan, .againstWavelength = true, .scaleWrites = SW::UnlessKeptOrRead, .logarithmicSteps = true,
     .intensityAtFixedAngle = true},
    {.family = GraphFamily::Radius, .drawing = D::Scan, .againstSize = true, .scaleWrites = SW::Always, .logarithmicSteps = true,
     .intensityAtFixedAngle = true},
    {.family = GraphFamily::RefractiveIndex, .drawing = D::Scan, .stepsAnIndex = true, .scaleWrites = SW::Always,
     .intensityAtFixedAngle = true},
    {.family = GraphFamily::Convergence, .drawing = D::Scan, .scaleWrites = SW::Always},
    {.family = GraphFamily::EfficiencyRadius, .drawing = D::Scan, .sphereSeriesOnly = true, .againstSize = true,
     .efficiencies = true, .scaleWrites = SW::OnEntry, .logarithmicSteps = true},
    {.family = GraphFamily::EfficiencyWavelength, .drawing = D::Scan, .sphereSeriesOnly = true,
     .againstWavelength = true, .efficiencies = true, .scaleWrites = SW::Always, .logarithmicSteps = true},
    {.family = GraphFamily::Asymmetry, .drawing = D::Scan, .sphereSeriesOnly = true, .wavelengthVariant = true,
     .scaleWrites = SW::Always, .logarithmicSteps = true, .dropQuantity = DropQuantity::Asymmetry},
    {.family = GraphFamily::Albedo, .drawing = D::Scan, .sphereSeriesOnly = true, .wavelengthVariant = true,
     .scaleWrites = SW::Always, .logarithmicSteps = true, .dropQuantity = DropQuantity::Albedo},
    {.family = GraphFamily::ScatteredPower, .drawing = D::Scan, .sphereSeriesOnly = true, .wavelengthVariant = true, .scaleWrites = SW::Always, .logarithmicSteps = true,
     .powerOverAngles = true},
    {.family = GraphFamily::ImpulseResponse, .drawing = D::ImpulsePicture, .anglesAlongX = true, .scaleWrites = SW::Always},
    {.family = GraphFamily::LeeDiagram, .drawing = D::LeeDiagram, .angleGrid = true},
    {.family = GraphFamily::MapAngleIndex, .drawing = D::AngleMap, .radiusInAngleBox = true, .stepsAnIndex = true},
    {.family = GraphFamily::MapAngleImaginary, .drawing = D::AngleMap, .radiusInAngleBox = true,
     .stepsAnIndex = true},
    {.family = GraphFamily::MapAngleRadius, .drawing = D::AngleMap},
    {.family = GraphFamily::MapAngleWavelength, .drawing = D::AngleMap, .radiusInAngleBox = true},
    {.family = GraphFamily::MapIndexSize, .drawing = D::ParticleMap, .overSizeParameter = true, .stepsAnIndex = true},
    {.family = GraphFamily::MapImaginarySize, .drawing = D::ParticleMap, .overSizeParameter = true,
     .stepsAnIndex = true},
    {.family = GraphFamily::MapRealImaginary, .drawing = D::ParticleMap, .stepsAnIndex = true},
    {.family = GraphFamily::VolumeX, .drawing = D::Volume},
    {.family = GraphFamily::VolumeN, .drawing = D::Volume},
    {.family = GraphFamily::VolumeTime, .drawing = D::Volume},
    {.family = GraphFamily::VolumeRadius, .drawing = D::Volume},
}};
// Stands in for a family that has no row, which lets rowOf(GraphFamily) return a reference in all
// cases. Its fields beyond the family are the defaults.
constexpr FamilyRow kNoFamily{GraphFamily::None};

// The comparison is strict, so it rejects a family entered twice as well as one out of order. Gaps
// between codes are allowed.
constexpr bool familiesInCodeOrder()
{
    // Starts at 1 because each row is compared with the one before it.
    for (std::size_t i = 1; i < kFamilyRows.size(); ++i)
        if (codeOf(kFamilyRows[i - 1].family) >= codeOf(kFamilyRows[i].family))
            return false;
    return true;
}
static_assert(familiesInCodeOrder(), "one row per family, in the order of the codes");

// What each graph's points are computed over, what an efficiency graph shows, and the side whose
// index its axis gives, in the order of the enum.
using Sc = Scanned;
using Ef = Efficiency;
using Ix = IndexAxis;
using Cv = Curves;
// The defaults let an entry stop after its last meaningful field. The initialisers are positional,
// so an entry that needs a later field must spell out those before it: LeeRefractiveIndex writes
// Ef::None in order to reach Ix::Sphere.
struct GraphTraits {
    Graph graph;
    Scanned scanned;
    Efficiency efficiency = Efficiency::None;
    IndexAxis indexAxis = IndexAxis::None;
    Curves curves = Curves::Other;
};
// What is scanned is what the points are computed over, which can differ from what is drawn along
// the axis: QImpulseResponse is scanned over wavelength here, while kAxes gives it a time axis.
// Convergence is the one entry with Sc::Terms, and scansSeriesTerms depends on that.
constexpr std::array<GraphTraits, 59> kScanned{{
    {Graph::IntensityAngle, Sc::None, Ef::None, Ix::None, Cv::Intensity},
    {Graph::PhaseFunction, Sc::None, Ef::None, Ix::None, Cv::PhaseFunction},
    {Graph::WattsAngle, Sc::None, Ef::None, Ix::None, Cv::Irradiance},
    {Graph::CrossSectionAngle, Sc::None, Ef::None, Ix::None, Cv::CrossSection},
    {Graph::Contour2Angle, Sc::None, Ef::None, Ix::None, Cv::Contour},
    {Graph::ScatteringMatrix, Sc::None, Ef::None, Ix::None, Cv::Matrix},
    {Graph::Cpdf, Sc::None, Ef::None, Ix::None, Cv::Cumulative},
    {Graph::IntensityWavelength, Sc::Wavelength},
    {Graph::ScatteringMatrixWavelength, Sc::Wavelength, Ef::None, Ix::None, Cv::Matrix},
    {Graph::DebyeAnalysis, Sc::None},
    {Graph::IntensityRadius, Sc::Radius},
    {Graph::IntensitySizeParameter, Sc::SizeParameter},
    {Graph::IntensityDiameter, Sc::Diameter},
    {Graph::IntensityRefractiveIndex, Sc::RefractiveIndex, Ef::None, Ix::Sphere},
    {Graph::Convergence, Sc::Terms},
    {Graph::QRadius, Sc::Radius, Ef::Q},
    {Graph::CRadius, Sc::Radius, Ef::C},
    {Graph::QSize, Sc::SizeParameter, Ef::Q},
    {Graph::CSize, Sc::SizeParameter, Ef::C},
    {Graph::QDiameter, Sc::Diameter, Ef::Q},
    {Graph::CDiameter, Sc::Diameter, Ef::C},
    {Graph::QbackRadius, Sc::Radius, Ef::Qback},
    {Graph::QbackDiameter, Sc::Diameter, Ef::Qback},
    {Graph::QbackSize, Sc::SizeParameter, Ef::Qback},
    {Graph::QradarRadius, Sc::Radius, Ef::Qradar},
    {Graph::QradarDiameter, Sc::Diameter, Ef::Qradar},
    {Graph::QradarSize, Sc::SizeParameter, Ef::Qradar},
    {Graph::QWavelength, Sc::Wavelength, Ef::Q},
    {Graph::CWavelength, Sc::Wavelength, Ef::C},
    {Graph::QbackWavelength, Sc::Wavelength, Ef::Qback},
    {Graph::QradarWavelength, Sc::Wavelength, Ef::Qradar},
    {Graph::QImpulseResponse, Sc::Wavelength, Ef::Impulse},
    {Graph::AsymmetryRadius, Sc::Radius},
    {Graph::AsymmetrySize, Sc::SizeParameter},
    {Graph::AsymmetryWavelength, Sc::Wavelength},
    {Graph::AlbedoRadius, Sc::Radius},
    {Graph::AlbedoSize, Sc::SizeParameter},
    {Graph::AlbedoWavelength, Sc::Wavelength},
    {Graph::PowerRadius, Sc::Radius},
    {Graph::PowerDiameter, Sc::Diameter},
    {Graph::PowerWavelength, Sc::Wavelength},
    {Graph::ImpulseResponse, Sc::None},
    {Graph::LeeRadius, Sc::None},
    {Graph::LeeRefractiveIndex, Sc::None, Ef::None, Ix::Sphere},
    {Graph::MapAngleSphereIndex, Sc::None, Ef::None, Ix::Sphere},
    {Graph::MapAngleMediumIndex, Sc::None, Ef::None, Ix::Medium},
    {Graph::MapAngleImaginaryIndex, Sc::None},
    {Graph::MapAngleRadius, Sc::None},
    {Graph::MapAngleWavelength, Sc::None},
    {Graph::MapQIndexSize, Sc::None, Ef::Q},
    {Graph::MapQ1IndexSize, Sc::None, Ef::Q},
    {Graph::MapIndexSize, Sc::None},
    {Graph::MapQImaginarySize, Sc::None, Ef::Q},
    {Graph::MapQRealImaginary, Sc::None, Ef::Q},
    {Graph::MapRealImaginary, Sc::None},
    {Graph::VolumeX, Sc::None},
    {Graph::VolumeN, Sc::None},
    {Graph::VolumeTime, Sc::None},
    {Graph::VolumeRadius, Sc::None},
}};

// Searches the rows itself because the static assertion below must be evaluated at compile time,
// and rowOf(GraphFamily) is neither constexpr nor declared so for that use.
constexpr bool isScanFamily(GraphFamily f)
{
    for (const FamilyRow& r : kFamilyRows)
        if (r.family == f)
            return r.drawing == Drawing::Scan;
    return false;
}

// The same compile-time search for the volume drawings, needed by the check on kAxes.
constexpr bool isVolumeDrawing(GraphFamily f)
{
    for (const FamilyRow& r : kFamilyRows)
        if (r.family == f)
            return r.drawing == Drawing::Volume;
    return false;
}

// The Debye analysis, though of the family against wavelength, is a table of its own.
constexpr bool scannedFollowsTheEnum()
{
    // The inequality works in both directions: a scan without a scanned quantity fails, and so
    // does a quantity on a graph that is no scan. IntensityRadius passes as true against true;
    // DebyeAnalysis passes as false against false, since its Scan family is overruled by the
    // exception. Reading kGraphs at the same i is valid because both tables follow the enum.
    for (std::size_t i = 0; i < kScanned.size(); ++i)
        if (static_cast<std::size_t>(kScanned[i].graph) != i ||
            (kScanned[i].scanned != Scanned::None) !=
                (isScanFamily(kGraphs[i].family) && kGraphs[i].graph != Graph::DebyeAnalysis))
            return false;
    return true;
}
static_assert(scannedFollowsTheEnum(), "one entry per graph, in the order of the enum; the scans have what they scan");

// The axes of each graph, in the order of the enum: what lies along the horizontal axis and
// whether a Fourier analysis makes it frequency, the vertical axis's title and the graph's own
// vertical scale.
using X = XTitle;
using Y = YTitle;
constexpr VerticalScale kLogY = VerticalScale::Log;
constexpr VerticalScale kFromZero = VerticalScale::FromZero;
// The graph is carried so that the order can be checked at compile time; axesOf goes by position
// and returns only the axes.
struct GraphAxesRow {
    Graph graph;
    GraphAxes axes;
};
// The four values are the horizontal axis, whether a Fourier analysis applies to it, the vertical
// title and the vertical scale. Pictures and maps give just the first and leave the rest at their
// defaults, and volume graphs give nothing. Similar graphs can differ on purpose in one column, so
// check each value when copying a row: CRadius has a logarithmic scale, while CWavelength starts
// from zero.
constexpr std::array<GraphAxesRow, 59> kAxes{{
    {Graph::IntensityAngle, {X::Angle, true, Y::Intensity, kLogY}},
    {Graph::PhaseFunction, {X::Angle, true, Y::None, kLogY}},
    {Graph::WattsAngle, {X::Angle, true, Y::Irradiance, kLogY}},
    {Graph::CrossSectionAngle, {X::Angle, true, Y::None, kLogY}},
    {Graph::Contour2Angle, {X::PowerInRange1, false, Y::PowerInRange2, kLogY}},
    {Graph::ScatteringMatrix, {X::Angle, true, Y::None, kLogY}},
    {Graph::Cpdf, {X::Angle, true, Y::None, VerticalScale::ZeroToOne}},
    {Graph::IntensityWavelength, {X::Wavelength, true, Y::Intensity, kFromZero}},
    {Graph::ScatteringMatrixWavelength, {X::Wavelength, true, Y::None, kFromZero}},
    {Graph::DebyeAnalysis, {X::Wavelength, true, Y::None, kFromZero}},
    {Graph::IntensityRadius, {X::Radius, true, Y::Intensity, kFromZero}},
    {Graph::IntensitySizeParameter, {X::SizeParameter, false, Y::Intensity, kFromZero}},
    {Graph::IntensityDiameter, {X::Diameter, true, Y::Intensity, kFromZero}},
    {Graph::IntensityRefractiveIndex, {X::RefractiveIndex, false, Y::Intensity, kFromZero}},
    {Graph::Convergence, {X::Convergence, false, Y::None, kLogY}},
    {Graph::QRadius, {X::Radius, false, Y::None, kFromZero}},
    {Graph::CRadius, {X::Radius, false, Y::Area, kLogY}},
    {Graph::QSize, {X::SizeParameter, false, Y::None, kFromZero}},
    {Graph::CSize, {X::SizeParameter, false, Y::Area, kLogY}},
    {Graph::QDiameter, {X::Diameter, false, Y::None, kFromZero}},
    {Graph::CDiameter, {X::Diameter, false, Y::None, kLogY}},  // no area title against diameter
    {Graph::QbackRadius, {X::Radius, false, Y::Qback, kFromZero}},
    {Graph::QbackDiameter, {X::Diameter, false, Y::Qback, kFromZero}},
    {Graph::QbackSize, {X::SizeParameter, false, Y::Qback, kFromZero}},
    {Graph::QradarRadius, {X::Radius, false, Y::Qradar, kFromZero}},
    {Graph::QradarDiameter, {X::Diameter, false, Y::Qradar, kFromZero}},
    {Graph::QradarSize, {X::SizeParameter, false, Y::Qradar, kFromZero}},
    {Graph::QWavelength, {X::Wavelength, true, Y::None, kFromZero}},
    {Graph::CWavelength, {X::Wavelength, true, Y::Area, kFromZero}},
    {Graph::QbackWavelength, {X::Wavelength, true, Y::Qback, kFromZero}},
    {Graph::QradarWavelength, {X::Wavelength, true, Y::Qradar, kFromZero}},
    {Graph::QImpulseResponse, {X::Time, false, Y::None, kLogY}},
    {Graph::AsymmetryRadius, {X::Radius, false, Y::Asymmetry, kFromZero}},
    {Graph::AsymmetrySize, {X::SizeParameter, false, Y::Asymmetry, kFromZero}},
    {Graph::AsymmetryWavelength, {X::Wavelength, false, Y::Asymmetry, kFromZero}},
    {Graph::AlbedoRadius, {X::Radius, false, Y::Albedo, kFromZero}},
    {Graph::AlbedoSize, {X::SizeParameter, false, Y::Albedo, kFromZero}},
    {Graph::AlbedoWavelength, {X::Wavelength, false, Y::Albedo, kFromZero}},
    {Graph::PowerRadius, {X::Radius, false, Y::Power, kLogY}},
    {Graph::PowerDiameter, {X::Diameter, false, Y::Power, kLogY}},
    {Graph::PowerWavelength, {X::Wavelength, false, Y::Power, kFromZero}},
    {Graph::ImpulseResponse, {X::Time}},
    {Graph::LeeRadius, {X::Radius}},
    {Graph::LeeRefractiveIndex, {X::RefractiveIndex}},
    {Graph::MapAngleSphereIndex, {X::RefractiveIndex}},
    {Graph::MapAngleMediumIndex, {X::RefractiveIndex}},
    {Graph::MapAngleImaginaryIndex, {X::ImaginaryIndex}},
    {Graph::MapAngleRadius, {X::Radius}},
    {Graph::MapAngleWavelength, {X::Wavelength}},
    {Graph::MapQIndexSize, {X::RefractiveIndex}},
    {Graph::MapQ1IndexSize, {X::RefractiveIndex}},
    {Graph::MapIndexSize, {X::RefractiveIndex}},
    {Graph::MapQImaginarySize, {X::ImaginaryIndex}},
    {Graph::MapQRealImaginary, {X::RefractiveIndex}},
    {Graph::MapRealImaginary, {X::RefractiveIndex}},
    {Graph::VolumeX, {}},
    {Graph::VolumeN, {}},
    {Graph::VolumeTime, {}},
    {Graph::VolumeRadius, {}},
}};

constexpr bool axesFollowTheEnum()
{
    // The second test also works both ways: a volume graph must have no horizontal axis, and a
    // graph of another family must have one. An empty pair of braces left behind for a new curve
    // or map therefore stops the build.
    for (std::size_t i = 0; i < kAxes.size(); ++i)
        if (static_cast<std::size_t>(kAxes[i].graph) != i ||
            (kAxes[i].axes.x == XTitle::None) != isVolumeDrawing(kGraphs[i].family))
            return false;
    return true;
}
static_assert(axesFollowTheEnum(), "one entry per graph, in the order of the enum; every graph drawn has a horizontal axis");

// The graphs a size distribution is summed into: the intensities and their relatives over angle
// (not the contour nor the scattering matrix), against wavelength, size and index, and the
// efficiencies, asymmetry and albedo (not the efficiencies' impulse response, nor the power).
constexpr Graph kSizeAveraged[] = {
    Graph::IntensityAngle, Graph::PhaseFunction, Graph::WattsAngle, Graph::CrossSectionAngle, Graph::Cpdf,
    Graph::IntensityWavelength, Graph::IntensityRadius, Graph::IntensitySizeParameter, Graph::IntensityDiameter,
    Graph::IntensityRefractiveIndex, Graph::QRadius, Graph::CRadius, Graph::QSize, Graph::CSize, Graph::QDiameter,
    Graph::CDiameter, Graph::QbackRadius, Graph::QbackDiameter, Graph::QbackSize, Graph::QradarRadius,
    Graph::QradarDiameter, Graph::QradarSize, Graph::QWavelength, Graph::CWavelength, Graph::QbackWavelength,
    Graph::QradarWavelength, Graph::AsymmetryRadius, Graph::AsymmetrySize, Graph::AsymmetryWavelength,
    Graph::AlbedoRadius, Graph::AlbedoSize, Graph::AlbedoWavelength};

// The graph-type list at start-up, in its order.
constexpr Graph kStartupGraphs[] = {
    Graph::IntensityAngle,  Graph::WattsAngle,       Graph::PhaseFunction,   Graph::ScatteringMatrix,
    Graph::ScatteringMatrixWavelength, Graph::Cpdf, Graph::PowerRadius,     Graph::PowerDiameter,
    Graph::PowerWavelength, Graph::IntensityWavelength, Graph::IntensityRadius, Graph::IntensityDiameter,
    Graph::IntensitySizeParameter, Graph::IntensityRefractiveIndex, Graph::LeeRadius, Graph::LeeRefractiveIndex,
    Graph::QRadius,         Graph::CRadius,          Graph::QDiameter,       Graph::CDiameter,
    Graph::QSize,           Graph::CSize,            Graph::QWavelength,     Graph::CWavelength,
    Graph::QbackRadius,     Graph::QbackDiameter,    Graph::QbackSize,       Graph::QbackWavelength,
    Graph::QradarRadius,    Graph::QradarDiameter,   Graph::QradarSize,      Graph::QradarWavelength,
    Graph::AsymmetryRadius, Graph::AsymmetrySize,    Graph::AsymmetryWavelength, Graph::AlbedoRadius,
    Graph::AlbedoSize,      Graph::AlbedoWavelength, Graph::MapAngleSphereIndex, Graph::MapAngleMediumIndex,
    Graph::MapAngleImaginaryIndex, Graph::MapAngleRadius, Graph::MapAngleWavelength, Graph::MapRealImaginary,
    Graph::MapIndexSize,    Graph::MapQIndexSize,    Graph::MapQImaginarySize, Graph::MapQRealImaginary,
    Graph::ImpulseResponse};
// The graphs the expert mode appends, in their order.
constexpr Graph kExpertGraphs[] = {Graph::Contour2Angle, Graph::CrossSectionAngle, Graph::MapQ1IndexSize,
                                   Graph::Convergence, Graph::QImpulseResponse};

// Adds the result of each comparison as 0 or 1. The table gives 49 start-up graphs, 5 expert
// graphs and 5 that no list offers, together the 59 rows.
constexpr std::size_t countOffered(Offered o)
{
    std::size_t n = 0;
    for (const GraphRow& r : kGraphs)
        n += r.offered == o;
    return n;
}
// Compares lengths only; whether the listed graphs carry the matching flag is checked by listedAs
// below. Offering a new graph at start-up thus takes both an S in its row and a place in
// kStartupGraphs.
static_assert(countOffered(Offered::Startup) == std::size(kStartupGraphs), "every start-up graph is listed once");
static_assert(countOffered(Offered::Expert) == std::size(kExpertGraphs), "every expert graph is listed once");

// Checks a list against the rows: a graph whose row carries another flag makes it fail. It finds
// the row by enum value, which rests on the order asserted for kGraphs.
constexpr bool listedAs(std::span<const Graph> list, Offered o)
{
    for (Graph g : list)
        if (kGraphs[static_cast<std::size_t>(g)].offered != o)
            return false;
    return true;
}
static_assert(listedAs(kStartupGraphs, Offered::Startup) && listedAs(kExpertGraphs, Offered::Expert),
              "the lists hold the graphs their rows say");

// The methods. Their traits, as the windows, the roads and our files use them:
// - the ray methods work per ray order; Mie, Rayleigh and diffraction do not;
// - the series and the surface wave take the Gaussian beam of the wave theory, the modified
//   Young sums and Young + Airy the Gaussian and top-hat beams over their rays;
// - Aperture, van de Hulst, the Burgeroid, the Heiligenschein and the inhomogeneous sphere have
//   no routine for a point of a scan; Huygens, van de Hulst, the Burgeroid and the Heiligenschein
//   none for a column of an angle map; Aperture, van de Hulst, the Burgeroid and the inhomogeneous
//   sphere none in the loop over wavelengths; the Burgeroid only draws the outline of a drop.
// - every method of one homogeneous sphere, Young + Airy among them, looks its indices up again
//   at each wavelength a map or a pulse steps through: without that a map against wavelength
//   would lose the sphere's dispersion and draw every column's bow at one angle. The layered
//   spheres take theirs from their dialogs.
// - the coated sphere computes the angle graphs, the convergence graph, the impulse response, the
//   efficiencies and cross sections, backscattering and radar efficiencies against size and
//   against wavelength (not their impulse response), the asymmetry parameter, and the maps of
//   angle against radius and against wavelength; not the graphs over the sphere's index (which of
//   the two layers'?), the albedo and scattered power, nor the graphs made of a homogeneous
//   sphere's series (the Debye analysis, the Lee diagrams).
constexpr GraphFamily kCoatedFamilies[] = {
    GraphFamily::Angle,         GraphFamily::Convergence,    GraphFamily::ImpulseResponse,
    GraphFamily::EfficiencyRadius, GraphFamily::EfficiencyWavelength, GraphFamily::Asymmetry,
    GraphFamily::MapAngleRadius,   GraphFamily::MapAngleWavelength};
// Takes a single graph back out of a family that kCoatedFamilies admits as a whole:
// EfficiencyWavelength is in that list, but its impulse response is not computed.
constexpr Graph kCoatedRefused[] = {Graph::QImpulseResponse};

// The position of a row is the method's code, and row 0, the absence of a method, doubles as the
// answer for codes out of range. An empty families list means that the method is not restricted to
// certain families, so a new method accepts all graphs in computesGraph until its row says
// otherwise. Flags written as false, such as scanPoint and wavelengthLoop, are exceptions a row
// has to state; leaving one out does not switch it off.
constexpr std::array<MethodRow, 18> kMethodRows{{
    {.method = Method::None, .name = "", .oneWavelength = false, .wavelengthLoop = false, .scanPoint = false,
     .angleMapColumn = false},
    {.method = Method::Mie, .name = "Mie", .titleBar = "Mie scattering", .beams = Beams::Wave, .indexPerWavelength = true,
     .sphereSeries = true, .efficiencies = true, .planeWaveOnWorkers = true},
    {.method = Method::Debye, .name = "Debye", .rayOrders = true, .beams = Beams::Wave, .keepsRayChoice = true,
     .indexPerWavelength = true, .sphereSeries = true, .efficiencies = true, .axialFocus = AxialFocus::WithRays,
     .countsDoneSteps = true},
    {.method = Method::Rayleigh, .name = "Rayleigh", .titleBar = "Rayleigh scattering",
     .sentenceName = "The Rayleigh approximation", .indexPerWavelength = true, .closedForm = true,
     .noProgress = true, .realIndexOnly = true, .rayEfficiencies = RayEfficiencies::ClearDrops},
    {.method = Method::Diffraction, .name = "Diffraction", .titleBar = "Diffraction", .indexPerWavelength = true, .closedForm = true,
     .noProgress = true, .rayEfficiencies = RayEfficiencies::ClearDrops},
    {.method = Method::Airy, .name = "Airy", .title = "Airy theory", .sentenceName = "Airy theory", .rayOrders = true, .keepsRayChoice = true,
     .indexPerWavelength = true, .closedForm = true, .realIndexOnly = true, .rayEfficiencies = RayEfficiencies::Never,
     .countsDoneSteps = true},
    {.method = Method::Descartes, .name = "Descartes", .title = "Descartes", .rayOrders = true,
     .keepsRayChoice = true, .indexPerWavelength = true, .closedForm = true, .intensitiesAlone = true,
     .axialFocus = AxialFocus::Backward,
     .rayEfficiencies = RayEfficiencies::ClearDrops, .countsDoneSteps = true},
    {.method = Method::Young, .name = "Young", .title = "Young", .rayOrders = true, .keepsRayChoice = true,
     .indexPerWavelength = true, .closedForm = true, .axialFocus = AxialFocus::Backward,
     .rayEfficiencies = RayEfficiencies::ClearDrops, .countsDoneSteps = true},
    {.method = Method::YoungMod, .name = "Young mod", .title = "Young mod.", .rayOrders = true,
     .beams = Beams::RaySums, .keepsRayChoice = true, .indexPerWavelength = true, .closedForm = true,
     .addsDiffraction = true, .axialFocus = AxialFocus::Backward, .rayEfficiencies = RayEfficiencies::ClearDrops,
     .countsDoneSteps = true},
    {.method = Method::Huygens, .name = "Huygens", .title = "Huygens", .rayOrders = true, .keepsRayChoice = true,
     .indexPerWavelength = true, .pointsInAngleBox = true, .rayEfficiencies = RayEfficiencies::Never,
     .countsDoneSteps = true, .angleMapColumn = false},
    {.method = Method::Aperture, .name = "Aperture", .title = "Aperture", .rayOrders = true, .keepsRayChoice = true,
     .indexPerWavelength = true, .pointsInAngleBox = true, .rayEfficiencies = RayEfficiencies::Never,
     .wavelengthLoop = false, .scanPoint = false},
    {.method = Method::SurfaceWave, .name = "Surface wave", .rayOrders = true, .beams = Beams::Wave,
     .keepsRayChoice = true, .indexPerWavelength = true, .orderBoxes = true, .axialFocus = AxialFocus::BothEnds,
     .rayEfficiencies = RayEfficiencies::UnderCentralBeam, .countsDoneSteps = true},
    {.method = Method::VanDeHulst, .name = "van de Hulst", .keepsRayChoice = true, .indexPerWavelength = true,
     .orderBoxes = true, .rayEfficiencies = RayEfficiencies::Never, .wavelengthLoop = false, .scanPoint = false,
     .angleMapColumn = false},
    {.method = Method::CoatedSphere, .name = "Coated sphere", .keepsRayChoice = true, .efficiencies = true,
     .layered = true, .coreAndMantle = true, .countsDoneSteps = true, .families = kCoatedFamilies, .refusedGraphs = kCoatedRefused},
    {.method = Method::YoungAiry, .name = "Young + Airy", .title = "Young + Airy", .rayOrders = true,
     .beams = Beams::RaySums, .keepsRayChoice = true, .indexPerWavelength = true, .addsDiffraction = true,
     .axialFocus = AxialFocus::Backward, .rayEfficiencies = RayEfficiencies::ClearDrops, .countsDoneSteps = true},
    {.method = Method::Burgeroid, .name = "Burgeroid", .keepsRayChoice = true, .oneWavelength = false,
     .wavelengthLoop = false, .scanPoint = false, .angleMapColumn = false},
    {.method = Method::Heiligenschein, .name = "Heiligenschein", .title = "Heiligenschein", .keepsRayChoice = true,
     .intensitiesAlone = true, .anglesPastTheGrid = true, .scanPoint = false,
     .angleMapColumn = false},
    {.method = Method::Inhomogeneous, .name = "Inhomogeneous sphere", .keepsRayChoice = true, .layered = true,
     .radialProfile = true,
     .wavelengthLoop = false, .scanPoint = false},
}};

// Besides the order, this shows that the codes run without gaps from 0 to 17. Both rowOf(Method)
// and methodOfCode depend on that.
constexpr bool methodsInCodeOrder()
{
    for (std::size_t i = 0; i < kMethodRows.size(); ++i)
        if (static_cast<std::size_t>(codeOf(kMethodRows[i].method)) != i)
            return false;
    return true;
}
static_assert(methodsInCodeOrder(), "one row per method, in the order of the codes");

// Rayleigh and Airy are the rows this concerns at present. Setting realIndexOnly on another method
// requires a sentenceName as well, or the build stops.
constexpr bool refusersNameThemselves()
{
    for (const MethodRow& r : kMethodRows)
        if (r.realIndexOnly && r.sentenceName.empty())
            return false;
    return true;
}
static_assert(refusersNameThemselves(), "a method that refuses a complex index says so in its own name");

// The first test makes layered equal to having either kind of structure, and the second rules out
// having both. The coated sphere passes with a core and mantle, the inhomogeneous sphere with a
// profile, and a homogeneous sphere with all three flags false.
constexpr bool layersAreOfOneKind()
{
    for (const MethodRow& r : kMethodRows)
        if (r.layered != (r.coreAndMantle || r.radialProfile) || (r.coreAndMantle && r.radialProfile))
            return false;
    return true;
}
static_assert(layersAreOfOneKind(), "a sphere of more than one index is a core in a mantle or has a profile");

// Each constant marks one place that offers a method. They are combined with the bitwise or, so an
// entry can belong to several: Aperture and Huygens carry X0 | P0.
constexpr std::uint8_t S0 = static_cast<std::uint8_t>(Offer::Startup);
constexpr std::uint8_t X0 = static_cast<std::uint8_t>(Offer::Expert);
constexpr std::uint8_t P0 = static_cast<std::uint8_t>(Offer::Special);
// These are names a user can pick, not methods, though both tables have 18 entries: Method::None
// has no name here, and Diffraction has two, told apart by variants 0 and 1. The order matters for
// the start-up entries, which must follow kStartupMethodNames; that is why Young + Airy stands
// before Surface wave in spite of its higher code.
constexpr std::array<MethodEntry, 18> kMethodEntries{{
    {"Mie", {Method::Mie, keep}, S0},
    {"Debye", {Method::Debye, keep}, S0},
    {"Rayleigh", {Method::Rayleigh, keep}, S0},
    {"Airy", {Method::Airy, keep}, S0},
    {"Diffraction", {Method::Diffraction, std::int16_t{0}}, S0},
    {"Descartes", {Method::Descartes, keep}, S0},
    {"Young", {Method::Young, keep}, S0},
    {"Young mod", {Method::YoungMod, keep}, S0},
    {"Young + Airy", {Method::YoungAiry, keep}, S0},
    {"Surface wave", {Method::SurfaceWave, keep}, S0},
    {"Coated sphere", {Method::CoatedSphere, keep}, S0},
    {"Aperture", {Method::Aperture, keep}, X0 | P0},
    {"Huygens", {Method::Huygens, keep}, X0 | P0},
    {"Diffraction new", {Method::Diffraction, std::int16_t{1}}, X0},
    {"Heiligenschein", {Method::Heiligenschein, keep}, X0},
    {"Inhomogeneous sphere", {Method::Inhomogeneous, keep}, X0},
    {"Burgeroid", {Method::Burgeroid, keep}, X0},
    {"van de Hulst", {Method::VanDeHulst, keep}, P0},
}};

// Variant 1 is exempt because "Diffraction new" shares the row named "Diffraction". An entry with
// an empty variant also differs from 1, so its name is compared like the others.
constexpr bool entriesNameTheirMethods()
{
    for (const MethodEntry& e : kMethodEntries)
        if (e.kind.variant != 1 && e.name != kMethodRows[static_cast<std::size_t>(e.kind.method)].name)
            return false;
    return true;
}
// Walks the entries and the public list of names together, with n as the position in that list.
// Entries not offered at start-up are passed over without moving n.
constexpr bool startupEntriesAreTheStartupNames()
{
    std::size_t n = 0;
    // The bounds test comes first, so a surplus start-up entry fails before the array is read past
    // its end. The increment sits in the comparison and so happens only for entries that are
    // offered at start-up.
    for (const MethodEntry& e : kMethodEntries)
        if (e.offeredBy(Offer::Startup) && (n >= std::size(kStartupMethodNames) || kStartupMethodNames[n++] != e.name))
            return false;
    // Catches the opposite case, where the entries run out while names are left in the list.
    return n == std::size(kStartupMethodNames);
}
static_assert(startupEntriesAreTheStartupNames(), "the start-up entries are kStartupMethodNames, in order");
static_assert(entriesNameTheirMethods(), "a list entry is its method's name (bar \"Diffraction new\")");

} // namespace

std::span<const GraphRow> graphRows() { return kGraphs; }

// Reads by position without a bounds check, so the argument must be a real enumerator. Codes from
// outside should go through graphOfCodes, which returns an empty optional when no row fits.
const GraphRow& rowOf(Graph g) { return kGraphs[static_cast<std::size_t>(g)]; }

// The match is exact, including case, full stops and spaces. Changing a text in kGraphs therefore
// also changes which stored or typed texts are recognised here.
std::optional<Graph> graphOfText(std::string_view text)
{
    for (const GraphRow& r : kGraphs)
        if (r.text == text)
            return r.graph;
    return std::nullopt;
}

// Both outputs are references to the caller's present choice and are written only after a match.
// With family 14 and variant 3 on entry, "Intensity v. refractive index" gives family 12 and still
// variant 3, whereas "Qback v. radius" gives 14 and 7.
bool applyGraphText(std::string_view text, GraphFamily& family, std::int16_t& variant)
{
    const auto g = graphOfText(text);
    if (!g)
        return false;
    family = rowOf(*g).family;
    // An empty variant must not be written as 0, since the caller's earlier variant is meant to
    // survive the visit to such a graph.
    if (rowOf(*g).variant)
        variant = *rowOf(*g).variant;
    return true;
}

// Takes the family as a bare number so that an unchecked code can be compared without first being
// cast to the enum. Family 14 with variant 4 gives CSize, family 13 gives Convergence whatever the
// variant, and family 14 with variant 13 gives nothing.
std::optional<Graph> graphOfCodes(std::int16_t familyCode, std::int16_t variant)
{
    for (const GraphRow& r : kGraphs)
        if (codeOf(r.family) == familyCode && (!r.variant || *r.variant == variant))
            return r.graph;
    return std::nullopt;
}

std::optional<Graph> graphOf(GraphFamily family, std::int16_t variant) { return graphOfCodes(codeOf(family), variant); }

// Tries the exact variant first and falls back only when no row has it. Family 28 has variants 1
// and 3, so a request for variant 2 takes the fallback. A family without graphs fails both
// searches and comes back empty.
std::optional<Graph> graphOrFirst(GraphFamily family, std::int16_t variant)
{
    if (const auto g = graphOf(family, variant))
        return g;
    return graphOf(family, kFirstVariant);
}

// For a graph without a variant the result is kNoVariant. Passing that back to graphOfCodes with
// the same family still finds the graph, because such a row accepts any variant.
std::int16_t variantOf(Graph g) { return rowOf(g).variant.value_or(kNoVariant); }

std::span<const FamilyRow> familyRows() { return kFamilyRows; }

// Searches by family because the codes leave gaps and cannot serve as positions. The reference is
// to a constant of static lifetime, so a caller may keep it.
const FamilyRow& rowOf(GraphFamily f)
{
    for (const FamilyRow& r : kFamilyRows)
        if (r.family == f)
            return r;
    return kNoFamily;
}

// Turns a raw number into a family only if a row carries it, which makes it the checked
// counterpart of the cast in family().
std::optional<GraphFamily> familyOfCode(std::int16_t code)
{
    for (const FamilyRow& r : kFamilyRows)
        if (codeOf(r.family) == code)
            return r.family;
    return std::nullopt;
}

// This and the three lookups after it read kScanned by enum value, with no bounds check. The
// overloads taking a family and a variant resolve the graph first and so cope with codes that name
// none.
Scanned scannedOf(Graph g) { return kScanned[static_cast<std::size_t>(g)].scanned; }

Efficiency efficiencyOf(Graph g) { return kScanned[static_cast<std::size_t>(g)].efficiency; }

IndexAxis indexAxisOf(Graph g) { return kScanned[static_cast<std::size_t>(g)].indexAxis; }

Curves curvesOf(Graph g) { return kScanned[static_cast<std::size_t>(g)].curves; }

const GraphAxes& axesOf(Graph g) { return kAxes[static_cast<std::size_t>(g)].axes; }

// XTitle::None is the answer both for no graph and for a volume graph, so it cannot be used to
// tell the two apart.
XTitle xAxisOf(std::optional<Graph> g) { return g ? axesOf(*g).x : XTitle::None; }

// What the cells of each map over two particle parameters hold.
struct ParticleCellsRow {
    Graph graph;
    ParticleCells cells;
};
// Found by searching, so the order is free, but a new particle map needs an entry or the assertion
// below fails.
constexpr ParticleCellsRow kParticleCells[] = {
    {Graph::MapQIndexSize, ParticleCells::Efficiencies},     {Graph::MapQ1IndexSize, ParticleCells::Reduced},
    {Graph::MapIndexSize, ParticleCells::FixedAngle},        {Graph::MapQImaginarySize, ParticleCells::Efficiencies},
    {Graph::MapQRealImaginary, ParticleCells::Efficiencies}, {Graph::MapRealImaginary, ParticleCells::FixedAngle}};

// Checks the two tables in both directions: the number of maps must equal the number of entries,
// and no entry may belong to a graph that is drawn in another way.
constexpr bool everyParticleMapHasItsCells()
{
    std::size_t maps = 0;
    // Joins each graph to its family row. A family has one row, so a graph is counted at most
    // once: families 26, 27 and 28 contribute 3, 1 and 2 maps, which makes the 6 entries.
    for (const GraphRow& r : kGraphs)
        for (const FamilyRow& fr : kFamilyRows)
            if (fr.family == r.family && fr.drawing == Drawing::ParticleMap)
                ++maps;
    for (const ParticleCellsRow& c : kParticleCells)
        for (const FamilyRow& fr : kFamilyRows)
            if (fr.family == kGraphs[static_cast<std::size_t>(c.graph)].family && fr.drawing != Drawing::ParticleMap)
                return false;
    return maps == std::size(kParticleCells);
}
static_assert(everyParticleMapHasItsCells(), "one entry per map over two particle parameters");

// An empty optional equals no graph, so a family and variant without a row run through the loop
// and give ParticleCells::None. There is no fallback to the family's first graph here, unlike
// graphOrFirst.
ParticleCells particleCellsOf(GraphFamily f, std::int16_t variant)
{
    const auto g = graphOf(f, variant);
    for (const ParticleCellsRow& c : kParticleCells)
        if (g == c.graph)
            return c.cells;
    return ParticleCells::None;
}

// The list names what is averaged, so a graph absent from it gives false. A newly added graph
// stays outside size distributions until it is entered in kSizeAveraged.
bool averagedOverSizes(Graph g)
{
    return std::find(std::begin(kSizeAveraged), std::end(kSizeAveraged), g) != std::end(kSizeAveraged);
}

Curves curvesOf(std::optional<Graph> g) { return g ? curvesOf(*g) : Curves::Other; }

// The variant decides within a family: in family 14, variant 1 gives Q, 2 gives C, 7 gives Qback
// and 10 gives Qradar. Codes of no graph give None, the same as a graph that shows no efficiency.
Efficiency efficiencyOf(GraphFamily f, std::int16_t variant)
{
    const auto g = graphOf(f, variant);
    return g ? efficiencyOf(*g) : Efficiency::None;
}

// The first clause relies on the table, so variant 4 of MapIndexSize, whose entry has no
// efficiency, is not admitted by it. MapImaginarySize is accepted whatever its variant, even one
// without a row. The variant for two ranges of angle is named explicitly, so that its answer does
// not depend on finding a graph for it.
bool mapShowsEfficiencies(GraphFamily f, std::int16_t variant)
{
    return (isTwoParameterMap(f) && efficiencyOf(f, variant) == Efficiency::Q) || f == GraphFamily::MapImaginarySize ||
           (f == GraphFamily::MapIndexSize && variant == kTwoRangeMapVariant);
}

// Scanned::None covers two cases, a graph that is not a scan and codes that name no graph. A
// caller that must tell them apart has to ask graphOfCodes.
Scanned scannedOf(GraphFamily f, std::int16_t variant)
{
    const auto g = graphOfCodes(codeOf(f), variant);
    return g ? scannedOf(*g) : Scanned::None;
}

std::span<const Graph> startupGraphs() { return kStartupGraphs; }

std::span<const Graph> expertGraphs() { return kExpertGraphs; }

// Keeps the order of the graphs given. The views refer to the string literals in kGraphs, so they
// stay valid after the returned vector is gone.
std::vector<std::string_view> textsOf(std::span<const Graph> graphs)
{
    std::vector<std::string_view> texts;
    texts.reserve(graphs.size());
    for (Graph g : graphs)
        texts.push_back(rowOf(g).text);
    return texts;
}

// Like the predicates after it, this looks up the family row on each call, and a family without a
// row is judged by the defaults of kNoFamily. To change an answer, edit kFamilyRows and not the
// function.
bool isXScan(GraphFamily f) { return rowOf(f).drawing == Drawing::Scan; }

bool isCurveFamily(GraphFamily f) { return isOneOf(rowOf(f).drawing, {Drawing::AngleCurves, Drawing::Scan}); }

// Built on isMap, as isPictureFamily is built on this one, so a family given an angle-map or
// particle-map drawing joins all three groups without further edits.
bool isColourImage(GraphFamily f) { return rowOf(f).drawing == Drawing::LeeDiagram || isMap(f); }

bool isPictureFamily(GraphFamily f) { return rowOf(f).drawing == Drawing::ImpulsePicture || isColourImage(f); }

bool isMap(GraphFamily f) { return isAngleMap(f) || isTwoParameterMap(f); }

bool isAngleMap(GraphFamily f) { return rowOf(f).drawing == Drawing::AngleMap; }

bool isTwoParameterMap(GraphFamily f) { return rowOf(f).drawing == Drawing::ParticleMap; }

bool isVolume(GraphFamily f) { return rowOf(f).drawing == Drawing::Volume; }

bool isAngleGraph(GraphFamily f) { return rowOf(f).drawing == Drawing::AngleCurves; }

bool isImpulseResponse(GraphFamily f) { return rowOf(f).drawing == Drawing::ImpulsePicture; }

bool isLeeDiagram(GraphFamily f) { return rowOf(f).drawing == Drawing::LeeDiagram; }

bool needsSphereSeries(GraphFamily f) { return rowOf(f).sphereSeriesOnly; }

bool anglesAlongX(GraphFamily f) { return rowOf(f).anglesAlongX; }

bool computedOnAngleGrid(GraphFamily f) { return rowOf(f).angleGrid; }

bool isEfficiencyFamily(GraphFamily f) { return rowOf(f).efficiencies; }

// True for the rows that name a drop quantity, which are Asymmetry and Albedo. Scattered power
// leaves the field at its default and is not counted, though it shares their wavelength variant.
bool isSingleQuantity(GraphFamily f) { return rowOf(f).dropQuantity != DropQuantity::None; }

bool isSizeParameterMap(GraphFamily f) { return rowOf(f).overSizeParameter; }

bool radiusInAngleBox(GraphFamily f) { return rowOf(f).radiusInAngleBox; }

bool stepsAnIndex(GraphFamily f) { return rowOf(f).stepsAnIndex; }

bool hasWavelengthVariant(GraphFamily f) { return rowOf(f).wavelengthVariant; }

bool offersLogarithmicSteps(GraphFamily f) { return rowOf(f).logarithmicSteps; }

// Works without a variant because the Convergence row has none and so accepts kNoVariant. Families
// whose rows carry variants have none numbered 0, so their lookup finds no graph and the answer is
// false.
bool scansSeriesTerms(GraphFamily f) { return scannedOf(f, kNoVariant) == Scanned::Terms; }

bool integratesOverAngles(GraphFamily f) { return rowOf(f).powerOverAngles; }

bool intensityAtFixedAngle(GraphFamily f) { return rowOf(f).intensityAtFixedAngle; }

DropQuantity dropQuantityOf(GraphFamily f) { return rowOf(f).dropQuantity; }

// Worked out by exclusion: of the particle maps, MapRealImaginary is the one whose row does not
// set overSizeParameter. A new particle map over the size parameter must set that flag, or its
// rows would be taken for steps of the imaginary index.
bool imaginaryIndexInRows(GraphFamily f) { return isTwoParameterMap(f) && !isSizeParameterMap(f); }

// For asymmetry, albedo and scattered power the answer is the reverse of isAgainstWavelength:
// variants 1 and 2 are against size and 3 is not. Any other number given for these families also
// counts as size.
bool isAgainstSize(GraphFamily f, std::int16_t variant)
{
    const FamilyRow& r = rowOf(f);
    return r.againstSize || (r.wavelengthVariant && !isAgainstWavelength(f, variant));
}

// The 3 is the variant under which kGraphs enters AsymmetryWavelength, AlbedoWavelength and
// PowerWavelength. A further family with wavelengthVariant must use the same number for its curve
// against wavelength.
bool isAgainstWavelength(GraphFamily f, std::int16_t variant)
{
    const FamilyRow& r = rowOf(f);
    return r.againstWavelength || (r.wavelengthVariant && variant == 3);
}

std::span<const MethodRow> methodRows() { return kMethodRows; }

// The conversion to an unsigned type turns a negative code into a very large index, so one
// comparison catches codes on both sides of the table. These get row 0, whose name is empty.
const MethodRow& rowOf(Method m)
{
    const auto i = static_cast<std::size_t>(codeOf(m));
    return i < kMethodRows.size() ? kMethodRows[i] : kMethodRows[0];
}

// A method without a list of families is accepted before refusedGraphs is read, so refusals take
// effect only in a row that also names families.
bool computesGraph(Method m, Graph g)
{
    const MethodRow& r = rowOf(m);
    if (r.families.empty())
        return true;
    // Refusals must come before families. QImpulseResponse belongs to EfficiencyWavelength, which
    // the coated sphere admits, so the reverse order would accept it.
    for (Graph x : r.refusedGraphs)
        if (x == g)
            return false;
    for (GraphFamily x : r.families)
        if (x == rowOf(g).family)
            return true;
    return false;
}

// An unrestricted method gives true without looking at the codes, even if they name no graph, so
// this is no test of whether the codes are valid. For a method with families, the codes must first
// resolve to a graph.
bool computesGraph(Method m, GraphFamily f, std::int16_t variant)
{
    if (rowOf(m).families.empty())
        return true;
    const auto g = graphOfCodes(codeOf(f), variant);
    return g && computesGraph(m, *g);
}

bool takesRayOrders(Method m) { return rowOf(m).rayOrders; }

// Both kinds of beam count, the wave theory's and the one over ray sums; a caller that needs to
// know which must read the row.
bool takesBeams(Method m) { return rowOf(m).beams != Beams::PlaneWaveOnly; }

bool keepsRayChoice(Method m) { return rowOf(m).keepsRayChoice; }

bool looksUpIndexPerWavelength(Method m) { return rowOf(m).indexPerWavelength; }

bool isClosedForm(Method m) { return rowOf(m).closedForm; }

bool isSphereSeries(Method m) { return rowOf(m).sphereSeries; }

bool planeWaveOnWorkers(Method m) { return rowOf(m).planeWaveOnWorkers; }

bool anglesPastTheGrid(Method m) { return rowOf(m).anglesPastTheGrid; }

bool isLayeredSphere(Method m) { return rowOf(m).layered; }

bool hasCoreAndMantle(Method m) { return rowOf(m).coreAndMantle; }

bool hasRadialProfile(Method m) { return rowOf(m).radialProfile; }

// The range test suffices because the codes from Mie to Inhomogeneous have no gaps. Code 0 is
// Method::None and gives an empty result, where rowOf would give a row. A method added after
// Inhomogeneous needs the upper bound moved.
std::optional<Method> methodOfCode(std::int16_t code)
{
    if (code < codeOf(Method::Mie) || code > codeOf(Method::Inhomogeneous))
        return std::nullopt;
    return static_cast<Method>(code);
}

std::span<const MethodEntry> methodEntries() { return kMethodEntries; }

// Returns the variant with the method, and an empty one means that the caller keeps its own:
// "Diffraction" gives 0, "Diffraction new" gives 1 and "Mie" gives none. An empty name finds
// nothing, since the nameless row 0 has no entry in this table.
std::optional<MethodName> methodOfName(std::string_view name)
{
    for (const MethodEntry& e : kMethodEntries)
        if (e.name == name)
            return e.kind;
    return std::nullopt;
}

// The set tells apart entries with equal counts: "RGB" and "3" both give 3, but as Rgb and as
// Count. High, Medium and Low carry 0, so their count must not be used as a number of wavelengths
// without looking at the set.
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
    // Paired by position with the texts below, so a new count has to be inserted at the same place
    // in both arrays. Texts are compared, not parsed: "30" is found, while "030" or "30 " is not.
    static constexpr std::int16_t counts[] = {1, 3, 7, 10, 15, 30, 60, 100, 200, 300, 500, 1000, 2000};
    static constexpr std::string_view texts[] = {"1",   "3",   "7",   "10",   "15",  "30",  "60",
                                                 "100", "200", "300", "500", "1000", "2000"};
    // The bound comes from counts but the index is also used on texts, so the two arrays must stay
    // equal in length; both hold 13 at present.
    for (std::size_t i = 0; i < std::size(counts); ++i)
        if (texts[i] == text)
            return WavelengthCount{WavelengthSet::Count, counts[i]};
    return std::nullopt;
}

} // namespace kinds
