#include "engine/engine.h"
#include "engine/graph_title.h"
#include "engine/beam_warnings.h"
#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/roads.h"
#include "engine/matrix_curves.h"
#include "engine/ray_efficiencies.h"
#include "engine/scan_distribution.h"
#include "settings/beam_choice.h"
#include "settings/distribution_choice.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"
#include "settings/axial_angle_choice.h"
#include "settings/layered_map_choice.h"
#include "settings/method_routine_choice.h"
#include "settings/white_light_choice.h"

namespace engine {

namespace {

using kinds::Curves;
using kinds::Method;

// The angle graphs the angle road draws from the intensities of one series.
bool angleRoadGraph(kinds::Graph g)
{
    switch (kinds::curvesOf(g)) {
    case Curves::Intensity:
    case Curves::PhaseFunction:
    case Curves::Irradiance:
    case Curves::CrossSection:
    case Curves::Cumulative:
        return kinds::rowOf(g).family == kinds::GraphFamily::Angle;
    default:
        return false;
    }
}

// The angle graphs of one drop at one wavelength the angle road draws: those of the intensities, and
// the scattering matrix, whose four elements it forms from the same amplitudes.
bool oneDropAngleGraph(kinds::Graph g)
{
    return angleRoadGraph(g) || (kinds::curvesOf(g) == Curves::Matrix && kinds::isAngleGraph(kinds::rowOf(g).family));
}

// The graphs against an x quantity the scan road draws, a sphere at each point.
bool scanRoadGraph(kinds::Graph g)
{
    using G = kinds::Graph;
    switch (g) {
    case G::IntensityWavelength:
    case G::ScatteringMatrixWavelength:
    case G::IntensityRadius:
    case G::IntensitySizeParameter:
    case G::IntensityDiameter:
    case G::IntensityRefractiveIndex:
    case G::QRadius:
    case G::CRadius:
    case G::QSize:
    case G::CSize:
    case G::QDiameter:
    case G::CDiameter:
    case G::QbackRadius:
    case G::QbackDiameter:
    case G::QbackSize:
    case G::QradarRadius:
    case G::QradarDiameter:
    case G::QradarSize:
    case G::QWavelength:
    case G::CWavelength:
    case G::QbackWavelength:
    case G::QradarWavelength:
    case G::AsymmetryRadius:
    case G::AsymmetrySize:
    case G::AsymmetryWavelength:
    case G::AlbedoRadius:
    case G::AlbedoSize:
    case G::AlbedoWavelength:
    case G::PowerRadius:
    case G::PowerDiameter:
    case G::PowerWavelength:
    case G::Convergence:
        return true;
    default:
        return false;
    }
}

// The angle maps the map road draws, a sphere in each column: against the sphere's or the medium's
// index, the imaginary index, the radius and the wavelength (not the impulse response, whose
// columns are times).
bool mapRoadGraph(kinds::Graph g)
{
    const kinds::GraphFamily family = kinds::rowOf(g).family;
    return kinds::isAngleMap(family) && !kinds::isImpulseResponse(family);
}

// The wavelengths the map road reads: one, or against wavelength one a column (with its indices).
bool mapWavelengthsHeld(const RunRequest& r)
{
    if (kinds::axesOf(r.graph).x != kinds::XTitle::Wavelength)
        return r.light.wavelengths.size() == 1;
    return r.map.steps >= 0 && r.light.wavelengths.size() == static_cast<std::size_t>(r.map.steps) + 1;
}

// The maps over two parameters.
bool cellMapRoadGraph(kinds::Graph g) { return kinds::isTwoParameterMap(kinds::rowOf(g).family); }

// The angle map whose columns give the drop's radius (the others hold it in the angle box).
bool mapOverRadius(kinds::Graph g)
{
    const kinds::GraphFamily family = kinds::rowOf(g).family;
    return kinds::isAngleMap(family) && !kinds::radiusInAngleBox(family);
}

// The two-angle contour, whose dialog's ranges give its spheres.
bool twoAngleContourGraph(kinds::Graph g) { return kinds::curvesOf(g) == kinds::Curves::Contour; }

// Whether the run reads the request's radius: not where the points give the size.
bool readsRadius(const RunRequest& r)
{
    if (mapOverRadius(r.graph) || cellMapRoadGraph(r.graph) || twoAngleContourGraph(r.graph))
        return false;
    // The Debye analysis reads its size parameter (and says what is wrong with it).
    if (r.graph == kinds::Graph::DebyeAnalysis)
        return false;
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    // A size distribution's samples give the sizes.
    if (!r.distribution.samples.empty())
        return false;
    return !scanRoadGraph(r.graph) || !kinds::isAgainstSize(row.family, row.variant.value_or(kinds::kFirstVariant));
}

// What a request must hold before any road reads it: one index and one medium per wavelength.
const char* malformed(const RunRequest& r)
{
    if (r.light.wavelengths.empty())
        return "The request holds no wavelength";
    if (r.sphere.index.size() != r.light.wavelengths.size() || r.sphere.medium.size() != r.light.wavelengths.size())
        return "The request holds no index of sphere and medium at each wavelength";
    for (const double l : r.light.wavelengths)
        if (!(l > 0) || !std::isfinite(l))
            return "The wavelength must be a number greater than 0";
    for (const double n : r.sphere.medium)
        if (!(n > 0) || !std::isfinite(n))
            return "The refractive index of the medium must be a number greater than 0";
    if (readsRadius(r) && (!(r.sphere.radius > 0) || !std::isfinite(r.sphere.radius)))
        return "The radius must be a number greater than 0";
    return nullptr;
}

// The Debye series' ray orders at the points of a scan: the intensity at the fixed angle and the
// scattered power from the summed amplitudes, the graphs of Q, C, g and albedo from the efficiencies
// of the light the orders scatter, the convergence graph from the last order's terms. Less
// geometrical optics, each point's sums less the rays of its orders over the point's window; the
// convergence graph's terms are the order's coefficients, which the rays, summed over the angles,
// leave as they are.
bool scanDebye(const RunRequest& r)
{
    return debyeSumsAlone(r) || debyeLessRays(r);
}

// The ray and approximation methods a scan's points take (not the aperture and the glory): each
// point the method's amplitudes over its window and the efficiencies it forms (the graphs of what it
// forms none of are refused before the run, rayEfficiencyRefusalOf); the surface waves under the
// central beam each point's waves added to its own ray sums.
bool scanRays(const RunRequest& r) { return isRayMethod(r.method) && kinds::rowOf(r.method).scanPoint; }

// The Heiligenschein's model and the Debye analysis' range, where the request has them.
// An angle map's second axis, and each column's own beam where it holds them.
// What the index models said, a line each, named by the place of their wavelength.
void describeIndexWarnings(const RunRequest& r, std::ostringstream& o)
{
    for (const IndexWarning& w : r.indexWarnings)
        o << "indexWarnings[" << w.at << "] = " << w.title << ": " << promptOnOneLine(w.prompt) << '\n';
}

void describeMap(const RunRequest& r, std::ostringstream& o)
{
    o << "map = " << r.map.min << " .. " << r.map.max << " in " << r.map.steps << " steps, fixed " << r.map.fixed
      << '\n';
    if (r.map.refused)
        o << "map.refused = column " << r.map.refused->column << ", " << r.map.refused->setting << ": "
          << r.map.refused->reason << '\n';
    for (std::size_t c = 0; c < r.map.beams.size(); ++c) {
        const Light::BeamDialogs& b = r.map.beams[c];
        o << "map.beams[" << c << "] = " << b.x0 << ", " << b.y0 << ", " << b.z0 << ", w0 " << b.w0 << ", tilt " << b.tilt
          << ", min value " << b.minValue;
        if (b.limits)
            o << ", limits " << b.limits->lmax << ", " << b.limits->mmax << ", " << b.limits->mmax1 << ", "
              << b.limits->jmax1;
        o << '\n';
    }
}

void describeSpecial(const RunRequest& r, std::ostringstream& o)
{
    if (r.method == Method::Heiligenschein) {
        const HeiligenscheinModel& h = r.heiligenschein;
        o << "heiligenschein = gap " << h.gap << ", slope " << h.slope << ", reflection "
          << static_cast<int>(h.reflection) << ", zones";
        for (const bool z : h.zones)
            o << ' ' << z;
        o << ", N " << h.intervals << ", width " << h.beamWidth << '\n';
    }
    if (r.graph == kinds::Graph::DebyeAnalysis)
        o << "debyeAnalysis = x " << r.debyeAnalysis.sizeParameter << ", angle " << r.debyeAnalysis.angle
          << ", orders " << r.debyeAnalysis.lowest << " .. " << r.debyeAnalysis.highest << '\n';
}

// The fixed scattering angle of the intensities against an x quantity and of the convergence
// graph, beyond 0 .. 180 degrees, in the window's words: the series has no such angle to sum, and a
// record of zeros would pass for a result.
const char* fixedAngleOutOfRange(const RunRequest& r)
{
    const kinds::GraphFamily family = kinds::rowOf(r.graph).family;
    if (!scanRoadGraph(r.graph) || kinds::dropRadiusInAngleBox(r.graph) ||
        !(kinds::intensityAtFixedAngle(family) || kinds::scansSeriesTerms(family)))
        return nullptr;
    if (r.scan.angle < 0)
        return "Scattering angle < 0";
    if (!(r.scan.angle <= 180))
        return "Scattering angle > 180";
    return nullptr;
}

// The ray sums at exactly 0 or 180 degrees, which have no value there, refused in the window's
// words.
std::optional<settings::AxialAngleRefusal> axialAngleRefused(const RunRequest& r)
{
    if (!scanRoadGraph(r.graph) || kinds::dropRadiusInAngleBox(r.graph))
        return std::nullopt;
    const bool withRays = r.debye.comparison == DebyeComparison::GeometricOptics ||
                          r.debye.subtractGeometricOptics || (r.light.shaped() && r.light.beam.central);
    return settings::axialAngleRefusal({r.method, kinds::rowOf(r.graph).family, withRays}, r.scan.angle);
}

} // namespace

bool debyeSumsAlone(const RunRequest& r)
{
    return r.method == Method::Debye && r.debye.comparison == DebyeComparison::None && !r.debye.subtractGeometricOptics;
}

RunResult refused(RunResult out, std::string reason, std::string title, std::string setting)
{
    out.outcome = Outcome::Refused;
    out.reason = std::move(reason);
    out.title = std::move(title);
    out.setting = std::move(setting);
    out.curves.clear();
    return out;
}

Axis axisOfAngleGraph(const RunRequest& r)
{
    switch (kinds::curvesOf(r.graph)) {
    case Curves::PhaseFunction: return {"Phase function", ""};
    case Curves::Irradiance: return {"Irradiance", "W/m2"};
    case Curves::CrossSection: return {"Differential cross section", "m2/sr"};
    case Curves::Cumulative: return {"Cumulative distribution", ""};
    case Curves::Matrix: return kMatrixAxis;
    default: return {r.curves.amplitude ? "Amplitude" : "Intensity", ""};
    }
}

// The coated sphere's whole series, its two layers given at the one wavelength of the light.
bool coatedSeries(const RunRequest& r)
{
    // (Debye terms asked with no series named are no choice of the dialog's.)
    const bool terms = !r.layers.debyePaths || r.layers.series != layered::CoatedSeries::Whole;
    return kinds::hasCoreAndMantle(r.method) && terms && r.layers.radii.size() == 2 &&
           r.layers.index.size() == 2 && r.layers.index[0].size() == 1 && r.layers.index[1].size() == 1 &&
           r.sphere.medium.size() == 1;
}

// The inhomogeneous sphere's series: its layers (at least two, each index at the one wavelength).
bool inhomogeneousSeries(const RunRequest& r)
{
    return kinds::hasRadialProfile(r.method) && r.layers.radii.size() >= 2 &&
           r.layers.index.size() == r.layers.radii.size() &&
           std::all_of(r.layers.index.begin(), r.layers.index.end(), [](const auto& i) { return i.size() == 1; });
}

// The ray sums of Young mod under a Gaussian or top-hat beam's profile (under the central beam lit
// evenly, each ray with its conjugate), the diffraction term where ticked added at the rays' angles.
// (The sun's disc is a view of the curves drawn from them, as in a plane wave.)
bool beamRaySums(const RunRequest& r)
{
    return r.method == Method::YoungMod;
}

// The coated sphere's convergence graph: its whole series or the terms of one ray path at the
// fixed angle, one wavelength.
namespace {

// A sphere of layers whose request holds every layer's index and the medium's at each wavelength
// of the light: the coated sphere (two layers, its series or its ray paths' terms) or the
// inhomogeneous sphere (its profile's layers), one drop, no white light.
bool layersAtEachWavelength(const RunRequest& r)
{
    const std::size_t n = r.light.wavelengths.size();
    const auto atEach = [n](const std::vector<ComplexIndex>& index) { return index.size() == n; };
    const bool held = n >= 1 && r.layers.index.size() == r.layers.radii.size() &&
                      std::all_of(r.layers.index.begin(), r.layers.index.end(), atEach) && r.sphere.medium.size() == n &&
                      r.sphere.index.size() == n && !r.light.white() && r.distribution.samples.empty();
    const bool terms = !r.layers.debyePaths || r.layers.series != layered::CoatedSeries::Whole;
    if (kinds::hasCoreAndMantle(r.method))
        return held && terms && r.layers.radii.size() == 2;
    return kinds::hasRadialProfile(r.method) && held && r.layers.radii.size() >= 2;
}

// The series a sample of a size distribution takes in a Gaussian beam: the Mie series or the Debye
// series' ray orders (under its central beam each sample's own rays added to its beam's sums).
bool gaussianBeamSeries(const RunRequest& r)
{
    return r.light.illumination == kinds::Illumination::Gaussian && (r.method == Method::Mie || debyeSumsAlone(r));
}

// The impulse response of one drop in a Gaussian beam by the Mie series or the Debye series' ray
// orders: each frequency sample of the band the beam's run of the drop at its wavelength (under the
// Debye series' central beam each sample's rays added where its beam's sums are, on the grid from 0
// degrees; the beam's convergence maps are refused, beamImpulseMapRefused).
bool impulseInABeam(const RunRequest& r)
{
    return kinds::isImpulseResponse(kinds::rowOf(r.graph).family) && gaussianBeamSeries(r) && !r.light.white() &&
           r.distribution.samples.empty();
}

// The impulse response by the Debye series' ray orders in a plane wave, alone, compared with the
// Mie series or with geometrical optics, or less their rays: each frequency sample the drop at its
// wavelength as the angle graph sums it (the reference less the orders, or the orders less the
// rays of the same orders).
bool debyeImpulseInAPlaneWave(const RunRequest& r)
{
    return kinds::isImpulseResponse(kinds::rowOf(r.graph).family) &&
           (debyeSumsAlone(r) || debyeCompared(r) || debyeLessRays(r)) &&
           r.light.illumination == kinds::Illumination::PlaneWave;
}

// A size distribution under a shaped beam, each sample the drop's sums under it: the series in a
// Gaussian beam, Young mod's ray sums under either profile; one wavelength, the angle graphs. (The
// sun's disc smooths the curves drawn from the means with the same weights at every angle, whatever
// the drop: a linear view of the sum, which is the weighted sum of the drops' smoothed curves.)
bool distributionUnderBeam(const RunRequest& r)
{
    return (gaussianBeamSeries(r) || beamRaySums(r)) && r.light.wavelengths.size() == 1 && !r.light.white() &&
           angleRoadGraph(r.graph);
}

// The intensity at the fixed angle and the scattered power against an x quantity in a Gaussian
// beam, a drop at each point: the Mie series or the Debye series' ray orders (under its central
// beam each point's rays added at the point's own angles), or those orders compared with the Mie
// series or with geometrical optics (the other method's sums under the same beam less the orders');
// one wavelength, or those of the points of a scan over wavelength.
bool beamScan(const RunRequest& r)
{
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    const bool wavelengths =
        r.light.wavelengths.size() == 1 || kinds::scannedOf(r.graph) == kinds::Scanned::Wavelength;
    const bool amplitudes = kinds::intensityAtFixedAngle(row.family) || kinds::integratesOverAngles(row.family);
    const bool series = gaussianBeamSeries(r) ||
                        (r.light.illumination == kinds::Illumination::Gaussian && scanComparesDebye(r));
    return series && scanRoadGraph(r.graph) && amplitudes && wavelengths && !r.light.white() &&
           r.distribution.samples.empty();
}

// An angle map in a Gaussian beam, each column's sphere the beam's run over the map's grid: the Mie
// series or the Debye series' ray orders (under its central beam each column's rays added on the
// map's grid from 0 degrees, where its beam's sums are; with "Angle v M" each column's sums
// recorded, the last column's records the result's; "L v M" is refused).
bool beamMap(const RunRequest& r)
{
    return gaussianBeamSeries(r) && r.light.beam.map != Light::Beam::Map::Terms &&
           mapRoadGraph(r.graph) && mapWavelengthsHeld(r) && !r.light.white() && r.distribution.samples.empty();
}

// A map over two parameters of the intensities at one angle in a Gaussian beam: each cell's sphere
// the beam's sums at that angle, the Mie series' or the Debye series' ray orders' (the maps of
// efficiencies are refused, beamGraphRefused); with either of the beam's convergence maps each
// cell's sums recorded at that angle (the angle box is the map's and "L v M"'s), the last cell's
// records the result's.
bool beamCellMap(const RunRequest& r)
{
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    return gaussianBeamSeries(r) && r.light.wavelengths.size() == 1 && !r.light.white() && r.distribution.samples.empty() &&
           kinds::particleCellsOf(row.family, row.variant.value_or(kinds::kFirstVariant)) ==
               kinds::ParticleCells::FixedAngle;
}

// The Debye series' orders compared with the Mie series or with geometrical optics on one drop's
// angle graphs in a Gaussian beam with either of the beam's convergence maps: the curves the
// reference's beam sums less the orders', as without the maps; the maps the orders' records. (The
// maps record how one series' partial sums converge: the orders' are the series this method sums,
// with the limits the result's `beam` holds; the Mie series' sums have limits of their own and
// geometrical optics no terms, and the difference is no series summed term by term.) "L v M" sums
// the map's one angle on the grid from 0 degrees, as the Mie series' sums do too; geometrical
// optics' rays follow the graph's axis, so "GO-Debye" with "L v M" is left to the window.
bool beamComparisonMaps(const RunRequest& r)
{
    const bool terms = r.light.beam.map == Light::Beam::Map::Terms;
    return r.light.illumination == kinds::Illumination::Gaussian && debyeCompared(r) &&
           !(terms && r.debye.comparison == DebyeComparison::GeometricOptics) && r.light.wavelengths.size() == 1 &&
           !r.light.white() && r.distribution.samples.empty() && oneDropAngleGraph(r.graph);
}

bool coatedConvergenceGraph(const RunRequest& r)
{
    return kinds::scansSeriesTerms(kinds::rowOf(r.graph).family) && coatedSeries(r) && r.light.wavelengths.size() == 1;
}

// The coated sphere's graphs of efficiencies, cross sections, Qback, Qradar and g against an x
// quantity: its two layers' indices and the medium's at each wavelength of the light (one, or
// those of the points of a scan over wavelength).
bool coatedScan(const RunRequest& r)
{
    const std::size_t n = r.light.wavelengths.size();
    const bool terms = !r.layers.debyePaths || r.layers.series != layered::CoatedSeries::Whole;
    const auto atEach = [n](const std::vector<ComplexIndex>& index) { return index.size() == n; };
    return kinds::hasCoreAndMantle(r.method) && kinds::computesGraph(r.method, r.graph) &&
           !kinds::scansSeriesTerms(kinds::rowOf(r.graph).family) && terms && r.layers.radii.size() == 2 &&
           r.layers.index.size() == 2 && std::all_of(r.layers.index.begin(), r.layers.index.end(), atEach) &&
           r.sphere.medium.size() == n && !r.light.white() && r.distribution.samples.empty();
}
} // namespace

// A top-hat beam for a method or graph that does not take it: the engine answers with the
// window's refusal (the light, not the method, is what the user turns back).
namespace {
std::optional<settings::TopHatRunRefusal> topHatRefused(const RunRequest& r)
{
    if (r.light.illumination != kinds::Illumination::TopHat)
        return std::nullopt;
    return settings::topHatRunRefusal(r.method, kinds::anglesAlongX(kinds::rowOf(r.graph).family));
}

// The Debye series compared with another method over a size distribution on a graph against an x
// quantity the distribution is averaged on: the engine answers with the window's refusal.
std::optional<settings::DistributionRefusal> distributionComparisonRefused(const RunRequest& r)
{
    if (!(scanRoadGraph(r.graph) && kinds::averagedOverSizes(r.graph)) && !angleRoadGraph(r.graph))
        return std::nullopt;
    return settings::distributionComparisonRefusal(!r.distribution.samples.empty(), debyeCompared(r),
                                                   kinds::rowOf(r.graph).family);
}

// A Lee diagram over a size distribution: its columns are single drops, the distribution spread over
// them as the diagram is drawn; the engine answers with the window's words.
std::optional<settings::DistributionRefusal> leeDistributionRefused(const RunRequest& r)
{
    if (!kinds::isLeeDiagram(kinds::rowOf(r.graph).family) || r.distribution.samples.empty())
        return std::nullopt;
    return settings::leeDistributionRefusal();
}

// A size distribution on a graph against an x quantity its drops are not averaged on (the
// scattered power, the convergence graph, the efficiencies' impulse response), in a plane wave or a
// beam: the window's road of those graphs refuses it before a run, and the engine answers with the
// same words.
std::optional<settings::DistributionRefusal> distributionGraphRefused(const RunRequest& r)
{
    const kinds::GraphFamily family = kinds::rowOf(r.graph).family;
    if (r.distribution.samples.empty() || kinds::averagedOverSizes(r.graph) || kinds::computedOnAngleGrid(family) ||
        !kinds::isXScan(family) || kinds::scannedOf(r.graph) == kinds::Scanned::None)
        return std::nullopt;
    return settings::distributionGraphRefusal();
}

// A method with no routine for one drop of the drops' loop over a size distribution in a plane wave,
// on an angle graph of one wavelength or on a graph against an x quantity its drops are averaged on:
// the window's loop refuses it before a run, and the engine answers with the same words.
std::optional<settings::DistributionRefusal> distributionMethodRefused(const RunRequest& r)
{
    if (r.distribution.samples.empty() || r.light.illumination != kinds::Illumination::PlaneWave)
        return std::nullopt;
    const bool angles = angleRoadGraph(r.graph) && r.light.wavelengths.size() == 1 && !r.light.white();
    const bool scan = scanRoadGraph(r.graph) && kinds::averagedOverSizes(r.graph);
    if (!angles && !scan)
        return std::nullopt;
    return settings::distributionMethodRefusal(r.method);
}

// The scattering matrix over a size distribution: the window's input check refuses it, and the
// engine answers with the same words.
std::optional<settings::DistributionRefusal> distributionMatrixRefused(const RunRequest& r)
{
    return settings::distributionMatrixRefusal(!r.distribution.samples.empty(), r.graph);
}

// "Intensity + Phase" over a size distribution on the angle graphs: the window's New plot refuses
// it, and the engine answers with the same words.
std::optional<settings::DistributionRefusal> distributionPhaseRefused(const RunRequest& r)
{
    return settings::distributionPhaseRefusal(!r.distribution.samples.empty() && angleRoadGraph(r.graph),
                                              r.curves.phases && kinds::offersAmplitudes(r.graph));
}

// The phase function over a size distribution by any method but the Mie series: the window's New
// plot refuses it (the graph is the Mie series' alone), and the engine answers with the same words.
// (One drop's phase function by the other methods stays the engine's to form.)
std::optional<settings::MethodRoutineRefusal> distributionPhaseFunctionRefused(const RunRequest& r)
{
    if (r.distribution.samples.empty())
        return std::nullopt;
    return settings::phaseFunctionMethodRefusal(r.method, r.graph);
}

// "L v M" on an angle map in a Gaussian beam: the engine answers with the window's refusal.
std::optional<settings::BeamGraphRefusal> beamTermsMapRefused(const RunRequest& r)
{
    return settings::beamTermsMapRefusal(r.light.illumination, kinds::isSphereSeries(r.method),
                                         kinds::rowOf(r.graph).family, r.light.beam.map == Light::Beam::Map::Terms);
}

// "L v M" in a Gaussian beam recording no amplitude (the Mie series' with the polarisation
// Unpolarised or All 3): refused before any sum, in the window's words.
std::optional<settings::BeamGraphRefusal> termsMapAmplitudeRefused(const RunRequest& r)
{
    return settings::termsMapAmplitudeRefusal(r.light.illumination, r.light.beam.map == Light::Beam::Map::Terms,
                                              r.light.beam.mapAmplitude);
}

// The beam's convergence maps ticked for the impulse response: the engine answers with the
// window's refusal.
std::optional<settings::BeamGraphRefusal> beamImpulseMapRefused(const RunRequest& r)
{
    return settings::beamImpulseMapRefusal(r.light.illumination, kinds::isSphereSeries(r.method),
                                           kinds::rowOf(r.graph).family, r.light.beam.map != Light::Beam::Map::None);
}

// A size distribution on the angle graphs in a Gaussian beam with one of its convergence maps
// ticked: the maps record one drop's sums; the engine answers with the window's refusal.
std::optional<settings::DistributionRefusal> beamMapDistributionRefused(const RunRequest& r)
{
    return settings::distributionBeamMapRefusal(!r.distribution.samples.empty() && angleRoadGraph(r.graph),
                                                r.light.illumination == kinds::Illumination::Gaussian &&
                                                    r.light.beam.map != Light::Beam::Map::None);
}

// A method the Gaussian beam takes no sums of (the surface waves, the ray methods but Young mod's),
// or Young mod off the graphs against scattering angle: the engine answers with the window's
// refusal.
std::optional<settings::BeamGraphRefusal> beamMethodRefused(const RunRequest& r)
{
    if (r.light.illumination != kinds::Illumination::Gaussian)
        return std::nullopt;
    return settings::gaussianBeamMethodRefusal(r.method, kinds::anglesAlongX(kinds::rowOf(r.graph).family));
}

// The Debye series' orders less their rays in a Gaussian beam anywhere but on one drop's angle graphs
// without the beam's convergence maps: the engine answers with the window's refusal.
std::optional<settings::BeamGraphRefusal> beamLessRaysRefused(const RunRequest& r)
{
    const bool oneDropAngles = oneDropAngleGraph(r.graph) && r.distribution.samples.empty() &&
                               r.light.wavelengths.size() == 1 && !r.light.white();
    return settings::beamLessRaysRefusal(r.light.illumination, r.method, r.debye.subtractGeometricOptics,
                                         oneDropAngles, r.light.beam.map != Light::Beam::Map::None);
}

// A graph of the drop's efficiencies, cross sections, asymmetry or albedo in a Gaussian beam: the
// beam's series form none, and the engine answers with the window's refusal.
std::optional<settings::BeamGraphRefusal> beamGraphRefused(const RunRequest& r)
{
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    return settings::gaussianBeamGraphRefusal(r.light.illumination, row.family, row.variant.value_or(kinds::kFirstVariant));
}

// A method without a routine in the wavelength loop, under white light or on a Lee diagram: the
// engine answers with the window's refusal.
std::optional<settings::WhiteLightMethodRefusal> whiteLightMethodRefused(const RunRequest& r)
{
    return settings::whiteLightMethodRefusal(r.method, kinds::rowOf(r.graph).family,
                                             r.light.white() || r.light.wavelengths.size() > 1);
}

// White light or a Lee diagram under a shaped beam: the engine answers with the window's refusal.
std::optional<settings::WhiteLightMethodRefusal> whiteLightBeamRefused(const RunRequest& r)
{
    return settings::whiteLightBeamRefusal(r.light.illumination, kinds::rowOf(r.graph).family, r.light.white());
}

// White light on an angle graph other than the intensity: the engine answers with the window's
// refusal.
std::optional<settings::WhiteLightMethodRefusal> whiteLightGraphRefused(const RunRequest& r)
{
    return settings::whiteLightGraphRefusal(r.graph, r.light.white());
}
} // namespace

namespace {

// The scattering matrix of a run that forms intensities without phases (Descartes, the
// Heiligenschein, the Debye series' central beam in a Gaussian beam): the window's words.
std::optional<settings::MethodRoutineRefusal> matrixMethodRefused(const RunRequest& r)
{
    return settings::matrixMethodRefusal(r.method, r.graph,
                                         r.light.illumination == kinds::Illumination::Gaussian && r.light.beam.central);
}

// A choice the run refuses in the window's words whatever the numbers (the light for the method or
// graph, a sphere of layers off its graphs, a size distribution where its drops are not averaged, a
// method without a routine for the graph): the engine answers it, as the window's check does.
bool refusedWhateverTheNumbers(const RunRequest& r)
{
    if (topHatRefused(r) || beamMethodRefused(r))
        return true;
    if (settings::layeredMapRefusal(r.method, r.graph) || settings::coatedGraphRefusal(r.method, r.graph))
        return true;
    if (beamGraphRefused(r) || beamTermsMapRefused(r) || beamLessRaysRefused(r) || beamImpulseMapRefused(r) ||
        termsMapAmplitudeRefused(r))
        return true;
    if (whiteLightGraphRefused(r) || whiteLightMethodRefused(r) || whiteLightBeamRefused(r))
        return true;
    if (distributionComparisonRefused(r) || leeDistributionRefused(r) || distributionGraphRefused(r) ||
        beamMapDistributionRefused(r) || distributionMatrixRefused(r) || distributionPhaseRefused(r) ||
        distributionMethodRefused(r) || distributionPhaseFunctionRefused(r))
        return true;
    return settings::methodRoutineRefusal(r.method, r.graph) || settings::realIndexMapRefusal(r.method, r.graph) ||
           matrixMethodRefused(r);
}

} // namespace

bool covers(const RunRequest& r)
{
    if (refusedWhateverTheNumbers(r))
        return true;
    // A ray or approximation method's sums, of one sphere or of each sample of a distribution (the
    // surface waves under the central beam added to each drop's own ray sums).
    const bool rays = isRayMethod(r.method);
    // The Debye analysis: one sphere at one angle in a plane wave (its dialog gives the light).
    if (r.graph == kinds::Graph::DebyeAnalysis)
        return r.light.illumination == kinds::Illumination::PlaneWave && r.light.wavelengths.size() == 1 &&
               !r.light.white() && r.distribution.samples.empty();
    if (kinds::isLeeDiagram(kinds::rowOf(r.graph).family))
        return leeCovers(r);
    // The two-angle contour: its spheres (its dialog's) by the Mie series in a plane wave at one
    // wavelength, whatever the method, the light's shape or the sizes chosen for other graphs.
    if (twoAngleContourGraph(r.graph))
        return r.light.wavelengths.size() == 1 && !r.light.white();
    if (impulseInABeam(r))
        return true;
    // (The intensity at the fixed angle against an x quantity of a distribution in a Gaussian beam
    // is the scan road's.)
    if (r.light.shaped() && !r.distribution.samples.empty())
        return distributionUnderBeam(r) || (scanRoadGraph(r.graph) && scanDistributionCovers(r));
    // A shaped beam: the angle graphs and the convergence graph of one sphere at one wavelength by
    // the Mie series or the Debye series' ray orders in a Gaussian beam (under the central beam its
    // rays and the diffraction term added to the amplitudes; the convergence graph its orders' terms).
    if (r.light.shaped() && beamRaySums(r))
        return r.light.wavelengths.size() == 1 && !r.light.white() && r.distribution.samples.empty() &&
               oneDropAngleGraph(r.graph);
    // (The beam's convergence maps record the beam's sums of the angle graphs: the Mie series', or
    // the Debye series' ray orders', the central beam's rays added after the records; "Angle v M"
    // of an angle map's columns too, either map of the cells of a map over two parameters, and the
    // orders' records where one drop's orders are compared with another method.)
    if (r.light.shaped() && r.light.beam.map != Light::Beam::Map::None)
        return (gaussianBeamSeries(r) && r.light.wavelengths.size() == 1 && !r.light.white() &&
                r.distribution.samples.empty() && oneDropAngleGraph(r.graph)) ||
               beamMap(r) || beamCellMap(r) || beamComparisonMaps(r);
    if (r.light.shaped()) {
        const bool oneDrop = r.light.illumination == kinds::Illumination::Gaussian && r.light.wavelengths.size() == 1 &&
                             !r.light.white() && r.distribution.samples.empty();
        // (The Debye series' orders less their rays: the beam's sums less Young mod's under it;
        // compared with another method, its beam's sums less the orders'.)
        const bool mie = r.method == Method::Mie;
        const bool angles =
            oneDropAngleGraph(r.graph) && (mie || debyeSumsAlone(r) || debyeLessRays(r) || debyeCompared(r));
        // (Under the central beam the convergence graph follows the beam's orders' terms: its rays,
        // added at the point's angle, have none.)
        const bool terms = kinds::scansSeriesTerms(kinds::rowOf(r.graph).family) && (mie || debyeSumsAlone(r));
        // (A comparison on a graph of a series' terms is refused as in a plane wave.)
        return (oneDrop && (angles || terms || beamCellMap(r) || cellComparesDebye(r))) || beamScan(r) || beamMap(r) ||
               refusesComparison(r);
    }
    if (debyeImpulseInAPlaneWave(r))
        return true;
    // The impulse response: the Mie series, a sphere of layers, or a ray or approximation method
    // that draws a map's columns, at each frequency sample of the band.
    if (r.graph == kinds::Graph::ImpulseResponse)
        return (r.method == Method::Mie || layersAtEachWavelength(r) || (rays && kinds::rowOf(r.method).angleMapColumn)) &&
               r.light.illumination == kinds::Illumination::PlaneWave;
    // The efficiencies' impulse response: one sphere by the Mie series, the Debye series' ray orders
    // (alone, or less their rays, whose efficiencies are the orders' own) or a ray or approximation
    // method that forms efficiencies, in a plane wave, the band's frequency samples its points; a
    // comparison refused as on the other graphs of efficiencies.
    if (kinds::efficiencyOf(r.graph) == kinds::Efficiency::Impulse)
        return (r.method == Method::Mie || scanRays(r) || scanDebye(r) || refusesComparison(r)) &&
               r.light.illumination == kinds::Illumination::PlaneWave && !r.light.white() &&
               r.distribution.samples.empty() && r.layers.radii.empty();
    // White light of one sphere or of a size distribution.
    if (r.light.white())
        return whiteLightCovers(r);
    // A size distribution on a graph against an x quantity: the Mie series in a plane wave.
    if (!r.distribution.samples.empty() && scanRoadGraph(r.graph))
        return scanDistributionCovers(r);
    // A size distribution: the angle graphs by the Mie series, the Debye series' ray orders (alone or
    // less their rays) or a ray or approximation method, one wavelength, plane wave.
    if (!r.distribution.samples.empty())
        return (r.method == Method::Mie || debyeSumsAlone(r) || debyeLessRays(r) || rays) &&
               r.light.illumination == kinds::Illumination::PlaneWave &&
               r.light.wavelengths.size() == 1 && angleRoadGraph(r.graph);
    // The angle maps: the Mie series, the Debye series' ray orders alone, or a ray or approximation
    // method that draws their columns, in a plane wave.
    if (mapRoadGraph(r.graph))
        return mapRoadMethod(r) && r.light.illumination == kinds::Illumination::PlaneWave &&
               mapWavelengthsHeld(r);
    // The maps over two parameters: Mie, the Debye series' ray orders alone or less their rays, or a
    // ray or approximation method (each cell its drop as a scan's point), plane wave (their cells
    // give the spheres); at one angle the orders also compared with another method; the maps of
    // efficiencies refuse a comparison as the graphs of efficiencies do.
    if (cellMapRoadGraph(r.graph))
        return (r.method == Method::Mie || debyeSumsAlone(r) || debyeLessRays(r) || cellComparesDebye(r) ||
                refusesComparison(r) || rays) &&
               r.light.illumination == kinds::Illumination::PlaneWave && r.light.wavelengths.size() == 1;
    if (scanRoadGraph(r.graph)) {
        // One wavelength, or those of the points of a scan over wavelength.
        const bool wavelengths =
            r.light.wavelengths.size() == 1 || kinds::scannedOf(r.graph) == kinds::Scanned::Wavelength;
        return (r.method == Method::Mie || scanDebye(r) || scanComparesDebye(r) || refusesComparison(r) ||
                scanRays(r) || coatedConvergenceGraph(r) || coatedScan(r)) &&
               r.light.illumination == kinds::Illumination::PlaneWave && wavelengths;
    }
    const bool series = r.method == Method::Mie || debyeSumsAlone(r) || debyeCompared(r) || debyeLessRays(r);
    const bool model = r.method == Method::Heiligenschein;
    const bool oneDrop = r.light.illumination == kinds::Illumination::PlaneWave && r.light.wavelengths.size() == 1;
    // (The scattering matrix's panels are formed from the amplitudes of the intensities' run.)
    return (series || rays || model || coatedSeries(r) || inhomogeneousSeries(r)) && oneDrop &&
           oneDropAngleGraph(r.graph);
}

namespace {

RunResult runRoad(const RunRequest& request, Progress& progress)
{
    RunResult out;
    out.request = request;
    // A choice of method and graph refused whatever the numbers (the window's check comes first too).
    if (const auto layered = settings::layeredMapRefusal(request.method, request.graph))
        return refused(std::move(out), layered->text, layered->title, "method");
    if (const auto coated = settings::coatedGraphRefusal(request.method, request.graph))
        return refused(std::move(out), coated->text, coated->title, "method");
    if (const char* why = malformed(request))
        return refused(std::move(out), why, "Input error", "");
    if (const char* why = fixedAngleOutOfRange(request))
        return refused(std::move(out), why, "Input error", "angle");
    if (const auto hat = topHatRefused(request))
        return refused(std::move(out), hat->text, hat->title, "illumination");
    if (const auto why = beamMethodRefused(request))
        return refused(std::move(out), why->text, why->title, "illumination");
    if (const auto why = beamLessRaysRefused(request))
        return refused(std::move(out), why->text, why->title, "surfaceWaveSubtraction");
    if (const auto why = beamGraphRefused(request))
        return refused(std::move(out), why->text, why->title, "illumination");
    if (const auto why = beamTermsMapRefused(request))
        return refused(std::move(out), why->text, why->title, "map");
    if (const auto why = beamImpulseMapRefused(request))
        return refused(std::move(out), why->text, why->title, "map");
    if (const auto why = termsMapAmplitudeRefused(request))
        return refused(std::move(out), why->text, why->title, "polarisation");
    if (const auto why = whiteLightMethodRefused(request))
        return refused(std::move(out), why->text, why->title, why->setting);
    if (const auto why = whiteLightBeamRefused(request))
        return refused(std::move(out), why->text, why->title, why->setting);
    if (const auto why = whiteLightGraphRefused(request))
        return refused(std::move(out), why->text, why->title, why->setting);
    if (const auto why = distributionComparisonRefused(request))
        return refused(std::move(out), why->text, why->title,
                       request.debye.comparison == DebyeComparison::GeometricOptics ? "goDebye" : "mieDebye");
    if (const auto why = leeDistributionRefused(request))
        return refused(std::move(out), why->text, why->title, "distribution");
    if (const auto why = distributionGraphRefused(request))
        return refused(std::move(out), why->text, why->title, "distribution");
    if (const auto why = beamMapDistributionRefused(request))
        return refused(std::move(out), why->text, why->title, "distribution");
    if (const auto why = distributionMatrixRefused(request))
        return refused(std::move(out), why->text, why->title, "distribution");
    if (const auto why = distributionPhaseRefused(request))
        return refused(std::move(out), why->text, why->title, "distribution");
    if (const auto why = distributionMethodRefused(request))
        return refused(std::move(out), why->text, why->title, "method");
    if (const auto why = distributionPhaseFunctionRefused(request))
        return refused(std::move(out), why->text, why->title, why->setting);
    // A method the graph's road has no routine for, in the window's words.
    if (const auto why = settings::methodRoutineRefusal(request.method, request.graph))
        return refused(std::move(out), why->text, why->title, why->setting);
    // The scattering matrix by a method that forms no phases, before anything is summed.
    if (const auto why = matrixMethodRefused(request))
        return refused(std::move(out), why->text, why->title, why->setting);
    // A map against the imaginary index by a method of a real index, before any column is summed.
    if (const auto why = settings::realIndexMapRefusal(request.method, request.graph))
        return refused(std::move(out), why->text, why->title, why->setting);
    // A ray or approximation method's efficiencies it does not form, of the graph's quantity or of a
    // drop, refused before anything is computed.
    if (const auto why = rayEfficiencyRefusalOf(request))
        return refused(std::move(out), why->text, why->title, "method");
    if (!covers(request))
        return refused(std::move(out), kNotCoveredReason, "Option not available", "method");
    if (const auto axial = axialAngleRefused(request))
        return refused(std::move(out), axial->text, axial->title, "angle");
    if (request.graph == kinds::Graph::DebyeAnalysis)
        return debyeAnalysisRoad(request, progress);
    if (request.graph == kinds::Graph::ImpulseResponse)
        return impulseRoad(request, progress);
    if (kinds::isLeeDiagram(kinds::rowOf(request.graph).family))
        return leeRoad(request, progress);
    if (twoAngleContourGraph(request.graph))
        return twoAngleContourRoad(request, progress);
    if (request.light.white())
        return whiteLightRoad(request, progress);
    if (!request.distribution.samples.empty() && !scanRoadGraph(request.graph))
        return distributionRoad(request, progress);
    if (mapRoadGraph(request.graph))
        return mapRoad(request, progress);
    if (cellMapRoadGraph(request.graph))
        return cellMapRoad(request, progress);
    const bool efficiencyImpulse = kinds::efficiencyOf(request.graph) == kinds::Efficiency::Impulse;
    return scanRoadGraph(request.graph) || efficiencyImpulse ? scanRoad(request, progress) : angleRoad(request, progress);
}

} // namespace

RunResult run(const RunRequest& request, Progress& progress)
{
    RunResult out = runRoad(request, progress);
    out.graphTitle = graphTitleOf(request);
    if (out.outcome != Outcome::Refused) {
        out.indexWarnings = request.indexWarnings;
        out.beamWarnings = beamWarnings(request);
    }
    return out;
}

RunResult run(const RunRequest& request)
{
    Progress none;
    return run(request, none);
}

std::string describe(const RunRequest& r)
{
    std::ostringstream o;
    o.precision(17);
    o << "graph = " << kinds::rowOf(r.graph).text << '\n';
    o << "method = " << kinds::codeOf(r.method) << '\n';
    o << "sphere.radius = " << r.sphere.radius << '\n';
    for (std::size_t i = 0; i < r.light.wavelengths.size(); ++i) {
        o << "light.wavelengths[" << i << "] = " << r.light.wavelengths[i] << '\n';
        if (i < r.sphere.index.size())
            o << "sphere.index[" << i << "] = " << r.sphere.index[i].n << " + " << r.sphere.index[i].k << " i\n";
        if (i < r.sphere.medium.size())
            o << "sphere.medium[" << i << "] = " << r.sphere.medium[i] << '\n';
    }
    o << "light.illumination = " << static_cast<int>(r.light.illumination) << '\n';
    o << "light.sunDisc = " << r.light.sunDisc << "\nlight.sunRectangular = " << r.light.sunRectangular << '\n';
    if (r.light.shaped()) {
        const Light::Beam& b = r.light.beam;
        o << "light.beam = (" << b.x0 << ", " << b.y0 << ", " << b.z0 << ") w0 " << b.w0 << " tilt " << b.tilt
          << "\nlight.beam.lock = " << b.lock << " skipS1 " << b.skipS1 << " skipS2 " << b.skipS2
          << "\nlight.beam.minValue = " << b.minValue << "\nlight.beam.multiple = " << b.multiple
          << " central " << b.central << '\n';
        if (b.limits)
            o << "light.beam.limits = " << b.limits->lmax << ", " << b.limits->mmax << ", " << b.limits->mmax1 << ", "
              << b.limits->jmax1 << '\n';
        if (b.map != Light::Beam::Map::None)
            o << "light.beam.map = " << static_cast<int>(b.map) << " amplitude " << b.mapAmplitude << " angle "
              << b.mapAngle << '\n';
    }
    if (r.light.white()) {
        const Light::Spectrum& sp = r.light.spectrum;
        for (std::size_t i = 0; i < sp.weights.size(); ++i)
            o << "light.spectrum[" << i << "] = " << sp.weights[i] << " (" << (i < sp.red.size() ? sp.red[i] : NAN)
              << ", " << (i < sp.green.size() ? sp.green[i] : NAN) << ", " << (i < sp.blue.size() ? sp.blue[i] : NAN)
              << ")\n";
        o << "light.spectrum.components = " << sp.components << '\n';
    }
    o << "angles = " << r.angles.min << " .. " << r.angles.max << " step " << r.angles.step << '\n';
    if (kinds::scannedOf(r.graph) != kinds::Scanned::None) {
        o << "scan = " << r.scan.min << " .. " << r.scan.max << (r.scan.logarithmic ? " steps " : " step ")
          << r.scan.step << "\nscan.angle = " << r.scan.angle << "\nscan.power = " << r.scan.power.min << " .. "
          << r.scan.power.max << " step " << r.scan.power.step << "\nscan.constantVolume = " << r.scan.constantVolume
          << '\n';
    }
    if (kinds::isAngleMap(kinds::rowOf(r.graph).family))
        describeMap(r, o);
    o << "incident = " << r.incident.distance << " m, " << r.incident.irradiance << " W/m2\n";
    o << "curves.amplitude = " << r.curves.amplitude << "\ncurves.phases = " << r.curves.phases
      << "\ncurves.polarisation = " << r.curves.polarisation << "\ncurves.divideBySize = " << r.curves.divideBySize
      << "\ncurves.inverseWavelength = " << r.curves.inverseWavelength << '\n';
    if (r.method == Method::Debye) {
        o << "debye.orders =";
        for (std::size_t p = 0; p < r.debye.orders.size(); ++p)
            if (r.debye.orders[p] == 1)
                o << ' ' << p;
        o << " (of " << r.debye.orders.size() << ")\ndebye.highestOrder = " << r.debye.highestOrder
          << "\ndebye.reflectionAlone = " << r.debye.reflectionAlone << "\ndebye.partialWaves = " << r.debye.partialWaves
          << ' ' << r.debye.partialMin << " .. " << r.debye.partialMax << "\ndebye.recursion = " << r.debye.recursion
          << "\ndebye.comparison = " << static_cast<int>(r.debye.comparison)
          << "\ndebye.subtractGeometricOptics = " << r.debye.subtractGeometricOptics << '\n';
    }
    if (isRayMethod(r.method)) {
        o << "rays.orders =";
        for (std::size_t p = 0; p < r.rays.orders.size(); ++p)
            if (r.rays.orders[p] == 1)
                o << ' ' << p;
        o << " (of " << r.rays.orders.size() << ")\nrays.highestOrder = " << r.rays.highestOrder
          << "\nrays.diffraction = " << r.rays.diffraction << "\nrays.variant = " << static_cast<int>(r.rays.variant)
          << "\nrays.conjugate = " << r.rays.conjugate << "\nrays.count = " << r.rays.count << "\nrays.glory = "
          << r.rays.gloryMin.value_or(NAN) << ' ' << r.rays.gloryMax.value_or(NAN) << "\nrays.surface = p "
          << r.rays.surface.p << ", q " << r.rays.surface.qMin << " .. " << r.rays.surface.qMax << ", factor "
          << r.rays.surface.factor << ", form " << static_cast<int>(r.rays.surface.form) << ", paths "
          << static_cast<int>(r.rays.surface.paths) << ", phase " << r.rays.surface.phaseCorrection << '\n';
    }
    if (r.graph == kinds::Graph::ImpulseResponse || kinds::efficiencyOf(r.graph) == kinds::Efficiency::Impulse)
        o << "impulse = shape " << static_cast<int>(r.impulse.shape) << ", wavelength " << r.impulse.wavelength
          << ", duration " << r.impulse.durationFs << " fs, sampling " << r.impulse.samplingFactor << ", N "
          << r.impulse.n << ", cut-off " << r.impulse.cutOffDb << " dB, time reference " << r.impulse.timeReferenceZero
          << '\n';
    for (std::size_t i = 0; i < r.layers.radii.size(); ++i) {
        o << "layers.radii[" << i << "] = " << r.layers.radii[i] << '\n';
        for (std::size_t w = 0; i < r.layers.index.size() && w < r.layers.index[i].size(); ++w)
            o << "layers.index[" << i << "][" << w << "] = " << r.layers.index[i][w].n << " + "
              << r.layers.index[i][w].k << " i\n";
    }
    if (!r.layers.radii.empty())
        o << "layers.recursion = " << static_cast<int>(r.layers.recursion) << "\nlayers.debyePaths = "
          << r.layers.debyePaths << "\nlayers.code = " << static_cast<int>(r.layers.code) << '\n';
    if (kinds::hasCoreAndMantle(r.method))
        o << "layers.variation = " << static_cast<int>(r.layers.variation) << '\n';
    if (r.layers.debyePaths) {
        o << "layers.series = " << static_cast<int>(r.layers.series) << "\nlayers.label = " << r.layers.label
          << "\nlayers.p = " << r.layers.p << "\nlayers.q = " << r.layers.q << '\n';
        for (const layered::CoatedPath& p : r.layers.paths)
            o << "layers.path = " << p.n << ' ' << p.a << ' ' << p.b << " x " << p.count << '\n';
    }
    describeSpecial(r, o);
    o << "threads = " << r.threads << '\n';
    if (cellMapRoadGraph(r.graph))
        o << "map = " << r.map.min << " .. " << r.map.max << " in " << r.map.steps << ", fixed " << r.map.fixed
          << "\ncells = " << r.cells.min << " .. " << r.cells.max << " in " << r.cells.steps
          << (r.cells.logarithmic ? " by factors" : "") << ", angle " << r.cells.angle << '\n';
    if (kinds::isLeeDiagram(kinds::rowOf(r.graph).family))
        o << "lee = " << r.lee.min << " .. " << r.lee.max << " in " << r.lee.steps << '\n';
    if (twoAngleContourGraph(r.graph)) {
        const control::ContourSettings& c = r.contour;
        o << "contour = band 1 " << c.j1a << " .. " << c.j1b << ", band 2 " << c.j2a << " .. " << c.j2b << ", index "
          << c.indexMin << " .. " << c.indexMax << " step " << c.indexStep << " (" << c.nI << "), radius "
          << c.radiusMin << " .. " << c.radiusMax << " step " << c.radiusStep << " (" << c.nR << ")\n";
    }
    if (!r.distribution.samples.empty()) {
        o << "distribution.divisor = " << r.distribution.divisor << '\n';
        for (std::size_t i = 0; i < r.distribution.samples.size(); ++i)
            o << "distribution.samples[" << i << "] = " << r.distribution.samples[i].radius << " um, weight "
              << r.distribution.samples[i].weight << '\n';
    }
    describeIndexWarnings(r, o);
    return o.str();
}

} // namespace engine
