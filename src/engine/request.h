#pragma once
// A run request: everything one calculation reads, as a plain value. It is made from the settings
// value by one pure function (engine/request_of.h); the window, the command line's batch and the
// Python module hand it to the engine (engine/engine.h), which reads nothing else: no window, no
// file, no global state.
//
// Units: wavelengths and radii in micrometres (vacuum wavelengths), angles in degrees. Indices
// are those of the sphere and of the medium at each wavelength of the light, already taken from
// their sources; an absorbing sphere has k > 0 (the time factor exp(-i omega t)).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/kind_traits.h"
#include "settings/kinds.h"
#include "scattering/layered/coated_functions.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/inhomogeneous_sphere.h"
#include "settings/coated_values.h"
#include "settings/debye_comparison_choice.h"
#include "scattering/models/heiligenschein.h"
#include "scattering/rays/surface_waves.h"
#include "timedomain/impulse_pulse.h"
#include "distributions/sample_set.h"
#include "control/two_angle_contour.h"
#include "refractive/index_sources.h"

namespace engine {

struct ComplexIndex {
    double n = 1, k = 0;
    friend bool operator==(const ComplexIndex&, const ComplexIndex&) = default;
};

// The light that falls on the sphere.
struct Light {
    kinds::Illumination illumination = kinds::Illumination::PlaneWave;
    // The vacuum wavelengths of the run (one for monochromatic light; a scan over wavelength:
    // those of its points, in their order).
    std::vector<double> wavelengths;
    // The sun's disc: the angle curves are seen smoothed over it (a view of the result); the run
    // computes the angles the smoothing reaches beyond the range shown.
    bool sunDisc = false;
    bool sunRectangular = false;  // the disc's brightness profile: flat (true) or limb-darkened

    // White light (several wavelengths, or the "Number of wavelengths" box's one): each
    // wavelength's share of the source's power and its colour weights, in the order of
    // `wavelengths`. Empty for monochromatic light.
    struct Spectrum {
        std::vector<double> weights;
        std::vector<double> red, green, blue;
        // One row per wavelength ("Show components", at most 7 wavelengths) instead of the red,
        // green and blue sums.
        bool components = false;
        friend bool operator==(const Spectrum&, const Spectrum&) = default;
    } spectrum;
    bool white() const { return !spectrum.weights.empty(); }

    // What the beam's dialogs hold of a shaped beam (illumination Gaussian or TopHat): the centre
    // of its waist seen from the sphere's centre and its half-width (um), the tilt of its
    // polarisation (degrees), Lock's definition of polarisation and, under it, the terms of S1 or
    // S2 left out where the tilt was typed as one of the angles at which they vanish. The series'
    // stopping threshold is the series-limits dialog's; `limits` holds the limits typed there
    // (nothing: the run chooses them from the size and the beam, as a fresh run does). The
    // window's beam steps read this part afresh before a run (their warnings may change it).
    struct BeamDialogs {
        double x0 = 0, y0 = 0, z0 = 0, w0 = 0;
        double tilt = 0;
        bool lock = false, skipS1 = false, skipS2 = false;
        double minValue = 1e-20;
        struct Limits {
            std::int32_t lmax = 0, mmax = 0, mmax1 = 70, jmax1 = 1000;
            friend bool operator==(const Limits&, const Limits&) = default;
        };
        std::optional<Limits> limits;
        friend bool operator==(const BeamDialogs&, const BeamDialogs&) = default;
    };
    // The whole beam: the dialogs' part, then what the menus hold (every member below), which
    // the window's beam steps never read and a run takes as the settings value gives it. The
    // Debye series' multiple beams add the beam mirrored through the axis; its central beam adds
    // geometrical optics.
    struct Beam : BeamDialogs {
        bool multiple = false, central = false;
        // The convergence maps of the Mie sums (the hidden menu's two items; "Angle v M" where
        // both are ticked): "L v M" sums the one angle `mapAngle` (degrees, the angle box's) on the
        // grid of the angle step from 0 degrees; `mapAmplitude` the amplitude the maps record, 1 S1
        // (polarisation Perpendicular or Both), 2 S2, 0 none ("L v M" refuses it).
        enum class Map : std::int16_t { None, Terms, Ratios };
        // The map of the two switches (a settings file may hold both ticked, which the menus
        // never leave): "Angle v M" over "L v M", as the window's records and drawing take it.
        static constexpr Map mapOf(bool terms, bool ratios)
        {
            return ratios ? Map::Ratios : terms ? Map::Terms : Map::None;
        }
        Map map = Map::None;
        std::int16_t mapAmplitude = 1;
        double mapAngle = 0;
        friend bool operator==(const Beam&, const Beam&) = default;
    } beam;
    bool shaped() const { return illumination != kinds::Illumination::PlaneWave; }
    friend bool operator==(const Light&, const Light&) = default;
};

// The sphere and the medium around it.
struct Sphere {
    // Micrometres, whatever unit the size was typed in; 0 for the graphs against size, whose points
    // give the size.
    double radius = 0;
    // The sphere's index and the medium's (real) at each wavelength of the light, in its order:
    // as the boxes show them for one wavelength, as the models give them at the points of a scan
    // over wavelength.
    std::vector<ComplexIndex> index;
    std::vector<double> medium;
    friend bool operator==(const Sphere&, const Sphere&) = default;
};

// The grid of scattering angles of an angle graph (degrees): points min, min + step, ... max.
struct AngleRange {
    double min = 0, max = 180, step = 0.1;
    friend bool operator==(const AngleRange&, const AngleRange&) = default;
};

// The points of a graph against an x quantity: the wavelength (nm), the radius or the diameter (um),
// the size parameter, the sphere's real index. Point i (1 = min) lies at min + (i - 1) step, or
// with logarithmic steps at min r^(i - 1), r = (max / min)^(1 / step) in single precision, the
// step then a number of steps.
struct ScanRange {
    double min = 0, max = 0, step = 0;
    bool logarithmic = false;
    double angle = 0;             // the fixed scattering angle of the intensities (degrees)
    AngleRange power{0, 0, 0};    // the power graph's angles summed, and the step of its own grid
    bool constantVolume = false;  // values per cubic centimetre of sphere material
    friend bool operator==(const ScanRange&, const ScanRange&) = default;
};

// The measurement geometry of the irradiance and cross-section graphs: distance from the sphere
// (metres) and the incident irradiance (W/m2).
struct Incident {
    double distance = 1, irradiance = 1;
    friend bool operator==(const Incident&, const Incident&) = default;
};

// What the curves show besides the intensity itself.
struct CurveOptions {
    bool amplitude = false;          // moduli |S| instead of intensities |S|^2
    bool phases = false;             // the second panel: the phases of S1, S2 and their mean
    bool polarisation = false;       // the second panel: the degree of polarisation
    bool divideBySize = false;       // the amplitudes divided by x
    bool inverseWavelength = false;  // intensities divided by the medium's wave number squared
    friend bool operator==(const CurveOptions&, const CurveOptions&) = default;
};

// The Debye series: the ray orders summed and the partial waves.
using DebyeComparison = settings::DebyeComparison;
struct DebyeOptions {
    std::vector<std::int16_t> orders;  // 1 where the order p is summed, indexed by p
    std::int32_t highestOrder = -1;    // the highest order the sums visit
    bool reflectionAlone = false;      // the ray-order box holds 0: the reflection at the surface
    bool partialWaves = false;         // only the partial waves from partialMin x to partialMax x
    double partialMin = 0.2, partialMax = 0.4;
    bool recursion = false;            // j_n(m x) by upward recurrence
    DebyeComparison comparison = DebyeComparison::None;
    bool subtractGeometricOptics = false;  // the waves beyond geometrical optics alone
    friend bool operator==(const DebyeOptions&, const DebyeOptions&) = default;
};

// The ray and approximation methods (Rayleigh, diffraction, the ray sums of geometrical optics):
// the ray orders summed, the diffraction term and its variant.
enum class DiffractionKind : std::int8_t {
    Disc,          // "Diffraction": the Fraunhofer pattern of a disc
    PartialWaves,  // "Diffraction new": the sum over partial waves
};
struct RayOptions {
    std::vector<std::int16_t> orders;  // 1 where the order p is summed, indexed by p
    std::int32_t highestOrder = -1;    // the highest order the sums visit
    bool diffraction = false;          // the diffraction term added to the ray sums
    DiffractionKind variant = DiffractionKind::Disc;
    bool conjugate = false;            // the central beam: each ray with its complex conjugate
    // Huygens' rays or the aperture's strips: the whole number of the angle box, 0 where it is
    // not one from 1 to rays::kMostRaysOrStrips.
    std::int32_t count = 0;
    // The van de Hulst glory's two coefficients as typed; nothing where a text is not a number.
    std::optional<float> gloryMin, gloryMax;
    // The surface waves: the chord crossings p of the ray-order box, the mode orders of the two
    // order boxes, Khare's factor, the formulation, the paths and the phase correction.
    struct Surface {
        std::int32_t p = 1, qMin = 1, qMax = 10;
        double factor = 1;
        rays::SurfaceWaveForm form = rays::SurfaceWaveForm::Khare;
        rays::SurfacePaths paths = rays::SurfacePaths::Both;
        bool phaseCorrection = false;
        friend bool operator==(const Surface&, const Surface&) = default;
    } surface;
    friend bool operator==(const RayOptions&, const RayOptions&) = default;
};
// The methods whose options are the request's `rays`: Rayleigh, diffraction, Airy theory, the ray
// sums of geometrical optics, Huygens, the aperture, the surface waves and the van de Hulst glory.
bool isRayMethod(kinds::Method m);

// The impulse response: the incident pulse (a carrier under an envelope, N samples in its time
// window), the cut-off that gives the band of frequency samples the run sums, and where time 0
// lies. The light's wavelengths are those of the band's samples, first to last, with the sphere's
// indices at each (impulseBandWavelengths); the angle range is the map's.
struct ImpulseOptions {
    timedomain::PulseShape shape = timedomain::PulseShape::Gaussian;
    double wavelength = 0;      // the carrier (um)
    double durationFs = 0;      // the pulse's duration
    double samplingFactor = 1;  // samples per quarter period of the carrier
    std::int32_t n = 0;         // N: samples of the time window
    double cutOffDb = -30;      // the band: the samples whose spectrum stands above it
    bool timeReferenceZero = false;  // time 0 at the pulse's centre, not at the crossing of the drop
    friend bool operator==(const ImpulseOptions&, const ImpulseOptions&) = default;
};

// The second axis of an angle map: the quantity its columns step (the graph says which: the
// sphere's or the medium's real index, the imaginary index, the radius in um, the wavelength in
// nm), from `min` to `max` in `steps` intervals (steps + 1 columns), and the other part of the
// sphere's index where the columns step one part of it. A map against radius leaves
// `sphere.radius` 0; against wavelength `sphere.radius` is the drop's (the angle box).
// In a Gaussian beam `beams` holds each column's beam as the window's beam steps read it at that
// column (the values a warning's OK took, the limits typed in the series-limits dialog), one per
// column in column order; empty, every column takes `light.beam` and chooses its own limits.
// `refused` is the first column whose indices the sources refuse (a sphere of layers against
// wavelength: the medium's model at the column's wavelength), with the look-up's words: the map
// computes the columns before it and is refused there, as the window's steps draw those and stop.
struct MapRange {
    double min = 0, max = 0;
    std::int32_t steps = 0;
    double fixed = 0;
    std::vector<Light::BeamDialogs> beams{};
    struct RefusedColumn {
        std::int32_t column = 0;
        std::string reason, title, setting;
        friend bool operator==(const RefusedColumn&, const RefusedColumn&) = default;
    };
    std::optional<RefusedColumn> refused{};
    friend bool operator==(const MapRange&, const MapRange&) = default;
};

// The maps over two parameters: the columns step `map` (from `map.min` to `map.max` in `map.steps`
// intervals; `map.fixed` the quantity held, as the map's fixed box says), the cells of a column
// the rows' quantity (the size parameter, or the imaginary index against the real index) over the
// x range's boxes from `min` to `max` in `steps`, by equal factors where `logarithmic` (the maps
// at one angle on a logarithmic x scale). The maps at one angle compute at `angle` degrees; the
// medium's index is `sphere.medium`, the cells give the sizes and indices.
struct CellRange {
    double min = 0, max = 0, steps = 0;
    bool logarithmic = false;
    double angle = 0;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// The layers of a coated sphere, from the centre outwards (the core, then its coating): each
// layer's outer radius (um) and its complex index at each wavelength of the light, in its order,
// already taken from the layer's source. The medium around it is the sphere's (`Sphere::medium`),
// and the series takes the layers' indices relative to it. Empty for a sphere of one index.
struct Layers {
    std::vector<double> radii;
    std::vector<std::vector<ComplexIndex>> index;  // index[layer][wavelength]
    layered::Recursion recursion = layered::Recursion::Automatic;  // of the j_n at the core's surface
    bool debyePaths = false;  // terms of the Debye series' ray paths instead of the whole series
    // The inhomogeneous sphere (a radial profile): its N layers of equal thickness, real indices
    // relative to a medium of index 1, and the rule of the series' length.
    layered::InhomCode code = layered::InhomCode::New;
    // The coated sphere's Debye terms (`debyePaths`): the ray path by its label, by p and q, or
    // by N, A, B with its count; `Whole` where they are chosen from a range of the path list.
    layered::CoatedSeries series = layered::CoatedSeries::Whole;
    std::string label;
    double p = 0, q = 0;
    std::vector<layered::CoatedPath> paths;
    // How the coated sphere's layers follow the particle's radius on a scan against size.
    layered::RadiusVariation variation = layered::RadiusVariation::FixedRatio;
    friend bool operator==(const Layers&, const Layers&) = default;
};

// The steps of a Lee diagram (its columns): from `min` to `max` in `steps` intervals, the radius
// (um) by equal factors (the diagram against radius; `sphere.radius` is then the first step's) or
// the sphere's real index evenly (against index, the same at every wavelength; `sphere.radius` is
// the drop's, `sphere.index` gives the imaginary part). The values are the boxes' in the single
// precision the diagram keeps (control/lee_range.h).
struct LeeSteps {
    double min = 0, max = 0, steps = 0;
    friend bool operator==(const LeeSteps&, const LeeSteps&) = default;
};

// The Heiligenschein model (a drop before a sloped reflecting surface), as its dialog holds it:
// the gap between the drop and the surface (drop radii), the surface's slope (degrees), the kind
// of reflection, the zones summed under specular reflection, and the diffuse types' fan of N
// intervals and lobe width (degrees). Its bins are the request's angle grid.
struct HeiligenscheinModel {
    double gap = 2, slope = 60;
    models::Reflection reflection = models::Reflection::SemiIsotropic;
    std::array<bool, models::kZoneCount> zones{true, true, true, true, true, true};
    double intervals = 2000, beamWidth = 20;
    friend bool operator==(const HeiligenscheinModel&, const HeiligenscheinModel&) = default;
};

// The Debye analysis: one sphere at one angle, its Mie amplitudes and those of each Debye order p
// from 0 to `highest` (its dialog's box), the sphere given by its size parameter (the radius box
// holds x) and its relative index (the dialog's, in `sphere.index`, the medium 1), the light by
// the dialog's wavelength, the angle by the angle box (degrees) on the grid that holds it.
struct DebyeAnalysisRange {
    double sizeParameter = 0;
    double angle = 0;
    double lowest = 0, highest = 0;
    friend bool operator==(const DebyeAnalysisRange&, const DebyeAnalysisRange&) = default;
};

// A warning an index model gave as a request's indices were looked up (a Sellmeier material past
// its range, a relative index whose imaginary part is below 0): its prompt and title as the
// window's message box shows them, and where it was met.
struct IndexWarning : refractive::IndexProblem {
    // The place in the light's wavelengths of the wavelength it was met at (a point of a scan, a
    // column of a map, a wavelength of white light or of the pulse's band); -1: the wavelength
    // box's, looked up for the drop of the boxes.
    std::int32_t at = -1;
    friend bool operator==(const IndexWarning&, const IndexWarning&) = default;
};

struct RunRequest {
    kinds::Graph graph = kinds::Graph::IntensityAngle;
    kinds::Method method = kinds::Method::Mie;
    Sphere sphere;
    Light light;
    AngleRange angles;  // the angle graphs
    ScanRange scan;     // the graphs against an x quantity
    Incident incident;
    CurveOptions curves;
    DebyeOptions debye;  // the Debye series only
    RayOptions rays;     // the ray and approximation methods only
    // The workers a run may use (0: the program's default, parallel::threadCount()).
    int threads = 0;
    ImpulseOptions impulse;  // the impulse response only
    MapRange map;  // the angle maps only
    // A size distribution: the drops' radii (um) and weights, whose curves the run averages in
    // sample order. Empty: one drop of the sphere's radius.
    distributions::SampleSet distribution;
    Layers layers;  // the coated and the inhomogeneous sphere only
    CellRange cells;  // the maps over two parameters only
    LeeSteps lee;     // the Lee diagrams only
    // The two-angle contour: the two bands of angle indices on the 0.1-degree grid and the ranges
    // of the sphere's real index and radius, as its dialog's boxes read
    // (`control::readContourSettings`); the light's wavelength, the medium's index and the
    // incident irradiance give the rest. Its spheres are always summed by the Mie series.
    control::ContourSettings contour;
    // The Heiligenschein only (its dialog's values; the defaults otherwise).
    HeiligenscheinModel heiligenschein;
    DebyeAnalysisRange debyeAnalysis;  // the Debye analysis only
    // A size distribution on a graph against an x quantity whose samples follow the point's radius
    // ("Normal" and "Log-normal": each sample's radius over the median, in sample order; a point's
    // drops are these times its radius). Empty: every point averages `distribution` as it stands.
    std::vector<double> distributionScale;
    // What the index models said as the indices above were looked up, in the order the look-ups
    // met them (the box's wavelength first, then each wavelength of the light in turn). The run
    // computes with the indices as found; its result carries these for the front ends to say.
    std::vector<IndexWarning> indexWarnings;
    friend bool operator==(const RunRequest&, const RunRequest&) = default;
};

// The request as text, one field a line ("sphere.radius = 10"), for a check's message and a
// script's printout.
std::string describe(const RunRequest& r);

} // namespace engine
