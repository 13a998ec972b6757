#include "engine/request_of.h"
#include "engine/impulse.h"

#include <algorithm>
#include <cmath>

#include "control/xscan_points.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "refractive/relative_index.h"
#include "scattering/mie/ray_order_limits.h"
#include "scattering/rays/angle_window.h"
#include "scattering/rays/glory.h"
#include "refractive/water.h"
#include "refractive/water_tables.h"
#include "settings/kind_traits.h"
#include "settings/debye_comparison_choice.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

using settings::MediumIndex;
using settings::SphereIndex;

refractive::WaterFormula waterFormula(const std::string& temp, const std::string& density)
{
    refractive::WaterFormula w;
    w.temperature = static_cast<float>(textValue(temp));
    w.temperatureRatio = refractive::iapws_temperature_ratio(w.temperature);
    w.density = static_cast<float>(textValue(density));
    return w;
}

// The ray orders selected: the ray-order box's p (or 0 to -p for a negative p), the ticked orders,
// or the orders of a step range; false (with the reason in `out`) for orders that cannot be
// selected.
struct SelectedOrders {
    std::vector<std::int16_t> orders;
    std::int32_t highestOrder = -1;
};
bool selectedOrdersOf(const settings::Settings& s, SelectedOrders& d, RequestOf& out)
{
    const settings::WindowValues& w = s.window;
    const auto refuse = [&out](std::string why, const char* title) {
        out.reason = std::move(why);
        out.title = title;
        out.setting = "rays";
        return false;
    };
    if (w.rays != "Multiple") {
        const auto order = mie::wholeRayOrder(textValue(w.rays));
        if (!order)
            return refuse(mie::singleOrderRefusal(), "Input error");
        // p alone, or every order from 0 to -p for a negative entry.
        const std::int32_t last = *order >= 0 ? *order : -*order;
        d.orders.assign(static_cast<std::size_t>(std::max(last, 50)) + 1, 0);
        if (*order >= 0)
            d.orders[static_cast<std::size_t>(last)] = 1;
        else
            std::fill(d.orders.begin(), d.orders.begin() + last + 1, std::int16_t{1});
        d.highestOrder = last;
    } else if (s.rayOrders.stepMode == 1) {
        mie::StepRange range;
        if (const auto problem = mie::stepRangeProblem(textValue(s.rayOrders.pmin), textValue(s.rayOrders.pstep),
                                                       textValue(s.rayOrders.pmax), range))
            return refuse(problem->message, "Input error");
        d.orders.assign(static_cast<std::size_t>(std::max(range.last, 50)) + 1, 0);
        for (std::int32_t p = range.first; p <= range.last; p += range.step)
            d.orders[static_cast<std::size_t>(p)] = 1;
        d.highestOrder = range.last;
    } else {
        d.orders.assign(51, 0);
        for (std::size_t p = 0; p <= 50; ++p)
            d.orders[p] = s.rayOrders.orders[p] == 1 ? 1 : 0;
        d.highestOrder = 50;
    }
    return true;
}

// The ray orders and partial waves of the Debye series; false (with the reason in `out`) for
// orders that cannot be selected.
bool debyeOptionsOf(const settings::Settings& s, DebyeOptions& d, RequestOf& out)
{
    const settings::WindowValues& w = s.window;
    SelectedOrders selected;
    if (!selectedOrdersOf(s, selected, out))
        return false;
    d.orders = std::move(selected.orders);
    d.highestOrder = selected.highestOrder;
    d.reflectionAlone = w.rays == "0";
    d.partialWaves = s.partialWaves.waves == settings::PartialWaves::Partial;
    if (d.partialWaves) {
        d.partialMin = textValue(s.partialWaves.min);
        d.partialMax = textValue(s.partialWaves.max);
    }
    d.recursion = w.debyeRecursion;
    d.comparison = settings::debyeComparisonOf(w);
    d.subtractGeometricOptics = w.surfaceWaveSubtraction;
    return true;
}

// The ray orders, the diffraction term and its variant of the ray and approximation methods; false
// (with the reason in `out`) for orders that cannot be selected.
bool rayOptionsOf(const settings::Settings& s, kinds::Method method, RayOptions& o, RequestOf& out)
{
    if (kinds::rowOf(method).rayOrders) {
        SelectedOrders selected;
        if (!selectedOrdersOf(s, selected, out))
            return false;
        o.orders = std::move(selected.orders);
        o.highestOrder = selected.highestOrder;
        o.diffraction = s.rayOrders.diffraction == 1;
    }
    o.variant = diffractionKindOf(s);
    o.conjugate = s.window.centralBeam;
    const settings::WindowValues& w = s.window;
    if (kinds::rowOf(method).pointsInAngleBox) {
        const double n = wholeNumber(textValue(w.angle));
        o.count = n >= 1 && n <= rays::kMostRaysOrStrips ? static_cast<std::int32_t>(n) : 0;
    }
    if (method == kinds::Method::VanDeHulst) {
        o.gloryMin = rays::gloryCoefficient(w.qmin);
        o.gloryMax = rays::gloryCoefficient(w.qmax);
    }
    if (method == kinds::Method::SurfaceWave) {
        RayOptions::Surface& sw = o.surface;
        sw.p = clampedInt32(textValue(w.rays));  // 0 for "Multiple"
        sw.qMin = clampedInt16(textValue(w.qmin));
        sw.qMax = clampedInt16(textValue(w.qmax));
        sw.factor = textValue(w.surfaceWaveFactor);
        sw.form = surfaceWaveFormOf(w);
        sw.paths = surfaceWavePathsOf(w);
        sw.phaseCorrection = w.surfacePhase;
    }
    return true;
}

// The points of a graph against an x quantity, and for a scan over wavelength the wavelengths of its
// points with the indices there, as the models give them (a run looks them up at each point and
// computes with them as they come, not as the boxes would show them).
bool scanOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out)
{
    const settings::WindowValues& w = s.window;
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    const kinds::GraphFamily family = row.family;
    const std::int16_t variant = row.variant.value_or(kinds::kFirstVariant);
    const bool alongWavelength = kinds::scannedOf(r.graph) == kinds::Scanned::Wavelength;
    ScanRange& scan = r.scan;
    scan.min = textValue(w.xmin);
    scan.max = textValue(w.xmax);
    scan.step = textValue(w.step);
    scan.logarithmic = w.logSteps && kinds::offersLogarithmicSteps(family);
    scan.constantVolume = w.constantVolume;
    if (kinds::integratesOverAngles(family)) {
        scan.power = {textValue(w.f9min), textValue(w.f9max), textValue(w.f9step)};
        // Against wavelength the angle box holds the drop's radius.
        if (alongWavelength)
            r.sphere.radius = textValue(w.angle);
    } else {
        scan.angle = textValue(w.angle);
    }
    // The points give the size of the drops against size.
    if (kinds::isAgainstSize(family, variant))
        r.sphere.radius = 0;
    // Against the sphere's index the points give its real part: the request holds the first
    // point's (the boxes' real part is not read).
    if (kinds::scannedOf(r.graph) == kinds::Scanned::RefractiveIndex && !r.sphere.index.empty())
        r.sphere.index.front().n = scan.min;
    // (The impulse response of the efficiencies runs over frequency samples of its own.)
    if (!alongWavelength || kinds::efficiencyOf(r.graph) == kinds::Efficiency::Impulse)
        return true;

    const auto refuse = [&out](std::string why, std::string title) {
        out.reason = std::move(why);
        out.title = std::move(title);
        out.setting = "xmin";
        return false;
    };
    refractive::IndexSources sources = indexSourcesOf(s, data, 1);
    sources.wavelengthFrom = refractive::WavelengthFrom::XRange;
    r.light.wavelengths.clear();
    r.sphere.index.clear();
    r.sphere.medium.clear();
    for (const double lambda : wavelengthsOfScan(r.graph, scan)) {
        if (!(lambda > 0) || !std::isfinite(lambda))
            return refuse("The wavelength must be a number greater than 0", "Input error");
        // A coated sphere's layers and medium are looked up at each wavelength from its own
        // materials (`layersOf`), an inhomogeneous sphere's from its profile (`profileLayersOf`);
        // the sphere's sources give no index of theirs.
        if (kinds::isLayeredSphere(r.method)) {
            r.light.wavelengths.push_back(lambda);
            continue;
        }
        // The power graph looks the indices up as for a wavelength typed in the box, which its
        // source must cover.
        if (kinds::integratesOverAngles(family) && !sphereSourceCovers(w.sphereIndex, lambda))
            return refuse(refractive::undefinedSphereIndex(sources, lambda), refractive::kIndexErrorTitle);
        const refractive::IndexOutcome looked = refractive::evaluate_indices(sources, lambda);
        keepIndexWarnings(looked, static_cast<std::int32_t>(r.light.wavelengths.size()), r);
        if (!looked.values || looked.fromBoxes)
            return refuse(looked.messages.empty() ? "The refractive index cannot be found at this wavelength"
                                                  : looked.messages.back().prompt,
                          looked.messages.empty() ? "Refractive index error" : looked.messages.back().title);
        r.light.wavelengths.push_back(lambda);
        r.sphere.index.push_back({looked.values->n, looked.values->k});
        r.sphere.medium.push_back(looked.values->medium);
    }
    return true;
}

// The graphs against an x quantity take the "Normal" and "Log-normal" samples about each point's
// radius: their radii about a median of 1 are the factors (the kernels form a sample's radius as
// factor times median, so each point's drops are the window's to the bit).
void distributionScaleOf(const settings::Settings& s, RunRequest& r, const distributions::SizeTable& sizeTable)
{
    const distributions::Shape shape = distributions::shapeOf(s.window.distribution);
    if (!kinds::averagedOverSizes(r.graph) || kinds::isAngleGraph(kinds::rowOf(r.graph).family) ||
        (shape != distributions::Shape::Normal && shape != distributions::Shape::LogNormal))
        return;
    for (const distributions::WeightedSample& w : engine::distributionOf(s, 1.0, sizeTable).set.samples)
        r.distributionScale.push_back(w.radius);
}

// The samples of a size distribution (sizes "Disperse"; a colour image is computed for single
// drops and spread as it is drawn; the two-angle contour's spheres are its dialog's, whatever sizes
// an earlier graph left chosen); false (with the reason in `out`) where they give none.
bool distributionOf(const settings::Settings& s, RunRequest& r, const distributions::SizeTable& sizeTable,
                    RequestOf& out)
{
    if (s.window.sizes != settings::Sizes::Disperse || kinds::isColourImage(kinds::rowOf(r.graph).family) ||
        kinds::curvesOf(r.graph) == kinds::Curves::Contour)
        return true;
    distributions::SampleSetOf made = engine::distributionOf(s, r.sphere.radius, sizeTable);
    if (made.set.samples.empty()) {
        out.reason = std::move(made.problem);
        out.title = "Input error";
        out.setting = "distribution";
        return false;
    }
    r.distribution = std::move(made.set);
    distributionScaleOf(s, r, sizeTable);
    return true;
}

} // namespace

double asBoxShowsIt(double value) { return textValue(refractive::index_box_text(value)); }

distributions::SampleSetOf distributionOf(const settings::Settings& s, double radius,
                                          const distributions::SizeTable& sizeTable)
{
    const settings::WindowValues& w = s.window;
    distributions::SampleChoice c;
    c.distribution = w.distribution;
    c.median = radius;
    // The gamma distribution's scale is the size box as typed.
    c.gammaScale = textValue(w.radius);
    c.deviation = textValue(w.deviation);
    c.count = toInt16(textValue(w.sizeCount)).value_or(0);
    const settings::MultiModalValues& m = s.multiModal;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::array<std::string, 3>& mode = k == 0 ? m.first : k == 1 ? m.second : m.third;
        c.multimodal.modes[k] = {textValue(mode[0]), textValue(mode[1]), textValue(mode[2])};
    }
    // The first mode always counts; the third only with the second.
    c.multimodal.activeModes = m.mode2 == 1 ? (m.mode3 == 1 ? 3 : 2) : 1;
    c.multimodal.shape = m.kind == settings::ModeKind::Normal  ? distributions::ModeShape::Normal
                         : m.kind == settings::ModeKind::Gamma ? distributions::ModeShape::Gamma
                                                               : distributions::ModeShape::LogNormal;
    c.multimodal.minRadius = textValue(m.minRadius);
    c.multimodal.maxRadius = textValue(m.maxRadius);
    c.multimodal.logSteps = m.bins != settings::Bins::Linear;
    c.table = sizeTable;
    return distributions::sampleSetOf(c);
}

std::vector<double> wavelengthsOfScan(kinds::Graph graph, const ScanRange& scan)
{
    const kinds::GraphRow& row = kinds::rowOf(graph);
    const std::int16_t variant = row.variant.value_or(kinds::kFirstVariant);
    const control::ScanPoints points = control::scanPoints(row.family, variant, scan.min, scan.max, scan.step,
                                                           scan.logarithmic, scan.min, scan.max);
    const bool logarithmic = control::logarithmicPoints(row.family, variant, scan.logarithmic);
    std::vector<double> wavelengths;
    for (std::int32_t i = points.first; i <= points.last; ++i)
        wavelengths.push_back(control::xValue(scan.min, scan.step, points.count.logStepRatio, i, logarithmic) / 1000);
    return wavelengths;
}

rays::SurfaceWaveForm surfaceWaveFormOf(const settings::WindowValues& w)
{
    if (w.surfaceModel == settings::SurfaceModel::Lock)
        return rays::SurfaceWaveForm::Lock;
    if (w.surfaceModel == settings::SurfaceModel::Nussenzveig)
        return rays::SurfaceWaveForm::Nussenzveig;
    if (w.surfaceExponential)
        return rays::SurfaceWaveForm::Exponential;
    return rays::SurfaceWaveForm::Khare;
}

rays::SurfacePaths surfaceWavePathsOf(const settings::WindowValues& w)
{
    if (w.surfacePaths == settings::SurfacePaths::Both)
        return rays::SurfacePaths::Both;
    return w.surfacePaths == settings::SurfacePaths::Short ? rays::SurfacePaths::Short : rays::SurfacePaths::Long;
}

bool sphereSourceCovers(settings::SphereIndex source, double wavelength)
{
    using settings::SphereIndex;
    if (source == SphereIndex::IAPWS && (wavelength < 0.2 || wavelength > 2))
        return false;
    const bool metal = source == SphereIndex::Gold || source == SphereIndex::Silver || source == SphereIndex::Copper;
    return !(metal && (wavelength < 0.188 || wavelength > 1.934));
}

std::optional<std::string> uncoveredBoxWavelength(const settings::Settings& s, const IndexData& data)
{
    const double lambda = textValue(s.window.lambda);
    if (sphereSourceCovers(s.window.sphereIndex, lambda))
        return std::nullopt;
    return refractive::undefinedSphereIndex(indexSourcesOf(s, data, 1), lambda);
}

refractive::IndexSources indexSourcesOf(const settings::Settings& s, const IndexData& data, int wavelengthCount)
{
    const settings::WindowValues& w = s.window;
    refractive::IndexSources src;
    src.rayTable = refractive::ray_table();
    src.segelsteinTable = refractive::segelstein_table();
    src.cubic = w.interpolate;
    const auto method = kinds::methodOfName(w.method);
    src.layeredSphere = method && kinds::isLayeredSphere(method->method);
    src.wavelengthCount = wavelengthCount;
    src.boxReal = textValue(w.refractReal);
    src.boxImag = textValue(w.refractImag);
    src.boxMedium = textValue(w.refractMedium);

    refractive::SphereSources& sp = src.sphere;
    if (w.sphereIndex == SphereIndex::Sellmeier) {
        const settings::SellmeierValues& d = s.sellmeier;
        sp.sellmeier = refractive::SphereSources::Sellmeier{
            {textValue(d.b[0]), textValue(d.b[1]), textValue(d.b[2]), textValue(d.c[0]), textValue(d.c[1]),
             textValue(d.c[2])},
            textValue(d.lambdaMin),
            textValue(d.lambdaMax),
            d.ignoreWarnings == 1,
            data.sphereMaterial};
    }
    if (w.sphereIndex == SphereIndex::Ray)
        sp.rayTable = s.rayTable.complexIndex == 1;
    if (w.sphereIndex == SphereIndex::Segelstein)
        sp.segelsteinTable = s.segelstein.complexIndex == 1;
    // (Chosen before a file was read: a table of no rows, which gives no index.)
    if (w.sphereIndex == SphereIndex::File)
        sp.file = data.sphereFile.value_or(refractive::DataFileSource{});
    sp.gold = w.sphereIndex == SphereIndex::Gold;
    sp.silver = w.sphereIndex == SphereIndex::Silver;
    sp.copper = w.sphereIndex == SphereIndex::Copper;
    sp.kayeLaby = w.sphereIndex == SphereIndex::KayeLaby;
    if (w.sphereIndex == SphereIndex::IAPWS)
        sp.iapws = refractive::SphereSources::Iapws{waterFormula(s.water.temperature, s.water.density),
                                                    s.water.complexIndex == 1};
    if (w.sphereIndex == SphereIndex::Air)
        sp.airTemperature = static_cast<float>(textValue(s.air.temperature));
    sp.vacuum = w.sphereIndex == SphereIndex::Vacuum;
    // The boxes count when the user typed them or the Fixed item is checked.
    if (data.sphereTyped || w.sphereIndex == SphereIndex::Fixed)
        sp.typed = refractive::ComplexIndex{src.boxReal, src.boxImag};
    if (w.sphereIndex == SphereIndex::Dielectric)
        sp.dielectric = refractive::ComplexIndex{textValue(s.dielectric.real), textValue(s.dielectric.imaginary)};
    if (w.sphereIndex == SphereIndex::User)
        sp.user = data.sphereUser;

    refractive::MediumSources& m = src.medium;
    m.previous = data.previousMedium;
    if (data.mediumTyped)
        m.typed = src.boxMedium;
    if (w.mediumIndex == MediumIndex::Air)
        m.airTemperature = static_cast<float>(textValue(s.air.temperature));
    m.vacuum = w.mediumIndex == MediumIndex::Vacuum;
    if (w.mediumIndex == MediumIndex::Fixed)
        m.fixed = src.boxMedium;
    if (w.mediumIndex == MediumIndex::File && data.mediumFile)
        m.file = *data.mediumFile;
    if (w.mediumIndex == MediumIndex::IAPWS)
        m.iapws = waterFormula(s.mediumWater.temperature, s.mediumWater.density);
    if (w.mediumIndex == MediumIndex::User)
        m.user = data.mediumUser;
    m.segelsteinTable = w.mediumIndex == MediumIndex::Segelstein;
    if (w.mediumIndex == MediumIndex::Dielectric)
        m.dielectric = textValue(s.mediumDielectric.real);
    return src;
}

refractive::WavelengthFrom wavelengthsFrom(kinds::Graph graph, bool white)
{
    using refractive::WavelengthFrom;
    if (kinds::isImpulseResponse(kinds::rowOf(graph).family) || kinds::efficiencyOf(graph) == kinds::Efficiency::Impulse)
        return WavelengthFrom::Pulse;
    if (kinds::scannedOf(graph) == kinds::Scanned::Wavelength)
        return WavelengthFrom::XRange;
    if (kinds::isAngleMap(kinds::rowOf(graph).family) && kinds::axesOf(graph).x == kinds::XTitle::Wavelength)
        return WavelengthFrom::MapRange;
    return white ? WavelengthFrom::WhiteLight : WavelengthFrom::Box;
}

void keepIndexWarnings(const refractive::IndexOutcome& looked, std::int32_t at, RunRequest& r)
{
    for (const refractive::IndexProblem& p : looked.messages) {
        IndexWarning w;
        static_cast<refractive::IndexProblem&>(w) = p;
        w.at = at;
        r.indexWarnings.push_back(std::move(w));
    }
}

namespace {

void lightWarningsAtTheBox(const settings::Settings& s, const IndexData& data, double lambda, RunRequest& r)
{
    // Light of several wavelengths (white light, RGB, a count; a Lee diagram's too): the look-up at
    // the wavelength box warns as the look-ups of such a run do. A Sellmeier material's range is
    // judged over the light's band by the checks, not at the box's wavelength, which the run does
    // not use.
    if (r.light.spectrum.weights.empty())
        return;
    std::erase_if(r.indexWarnings, [](const IndexWarning& w) { return w.at == -1; });
    const auto count = static_cast<int>(r.light.wavelengths.size());
    RunRequest box;
    keepIndexWarnings(refractive::evaluate_indices(indexSourcesOf(s, data, count), lambda), -1, box);
    r.indexWarnings.insert(r.indexWarnings.begin(), box.indexWarnings.begin(), box.indexWarnings.end());
}

} // namespace

MapRange::RefusedColumn refusedColumnOf(const refractive::IndexOutcome& looked, std::int32_t column,
                                        const char* otherwise, const char* setting)
{
    return {column, looked.messages.empty() ? otherwise : looked.messages.back().prompt,
            looked.messages.empty() ? "Refractive index error" : looked.messages.back().title, setting};
}

void refuseIndex(const refractive::IndexOutcome& looked, const char* setting, RequestOf& out)
{
    MapRange::RefusedColumn why =
        refusedColumnOf(looked, 0, "The refractive index cannot be found at this wavelength", setting);
    out.reason = std::move(why.reason);
    out.title = std::move(why.title);
    out.setting = std::move(why.setting);
}

RequestOf requestOf(const settings::Settings& s, const IndexData& data, const distributions::SizeTable& sizeTable)
{
    const settings::WindowValues& w = s.window;
    RequestOf out;
    RunRequest r;
    const auto graph = kinds::graphOfText(w.graph);
    const auto method = kinds::methodOfName(w.method);
    if (!graph || !method) {
        out.reason = "No graph type or no calculation method is chosen";
        out.title = "Input error";
        out.setting = graph ? "method" : "graph";
        return out;
    }
    r.graph = *graph;
    r.method = method->method;

    const double lambda = textValue(w.lambda);
    r.light.illumination = w.illumination;
    r.light.wavelengths = {lambda};
    r.light.sunDisc = w.lightSource == settings::LightSource::Sun;
    r.light.sunRectangular = w.sunRectangular;
    beamOf(s, r);

    // The indices at the wavelength, as the boxes show them once they are looked up.
    const refractive::IndexOutcome looked = refractive::evaluate_indices(indexSourcesOf(s, data, 1), lambda);
    keepIndexWarnings(looked, -1, r);
    // (A coated sphere's indices are its layers', looked up below; an inhomogeneous sphere's its
    // profile's: the sources give none, the boxes stand.)
    const bool coated = kinds::hasCoreAndMantle(r.method);
    const bool layeredSphere = kinds::isLayeredSphere(r.method);
    if (!looked.values && !layeredSphere) {
        refuseIndex(looked, "lambda", out);
        return out;
    }
    ComplexIndex index;
    double medium = 0;
    if (looked.fromBoxes || layeredSphere) {
        index = {textValue(w.refractReal), textValue(w.refractImag)};
        medium = textValue(w.refractMedium);
    } else {
        index.n = asBoxShowsIt(looked.n);
        index.k = looked.k == 0 ? 0.0 : asBoxShowsIt(looked.k);
        medium = looked.mediumEvaluated ? asBoxShowsIt(looked.medium) : textValue(w.refractMedium);
    }
    r.sphere.index = {index};
    r.sphere.medium = {medium};

    const double size = textValue(w.radius);
    switch (w.sizeUnit) {
    case settings::SizeUnit::Diameter: r.sphere.radius = size / 2; break;
    case settings::SizeUnit::SizeParameter: r.sphere.radius = radiusForSizeParameter(size, lambda, medium); break;
    default: r.sphere.radius = size; break;
    }

    if (kinds::scannedOf(r.graph) == kinds::Scanned::None)
        r.angles = {textValue(w.xmin), textValue(w.xmax), textValue(w.step)};
    else if (!scanOf(s, data, r, out))
        return out;
    if (r.graph == kinds::Graph::ImpulseResponse && !impulseOf(s, data, r, out))
        return out;
    // The efficiencies' impulse response steps through the frequency samples of its pulse's band.
    if (kinds::efficiencyOf(r.graph) == kinds::Efficiency::Impulse && !efficiencyImpulseOf(s, data, r, out))
        return out;
    if (kinds::isAngleMap(kinds::rowOf(r.graph).family))
        mapRangeOf(s, r);
    else if (kinds::isTwoParameterMap(kinds::rowOf(r.graph).family))
        cellRangeOf(s, r);
    if (!mapWavelengthsOf(s, data, r, out))
        return out;
    if (!twoAngleContourOf(s, r, out))
        return out;
    r.incident = {textValue(s.incident.distance), textValue(s.incident.intensity)};
    r.curves.amplitude = w.amplitude;
    r.curves.phases = w.ampPhase;
    r.curves.polarisation = w.intPol;
    r.curves.divideBySize = w.size;
    r.curves.inverseWavelength = w.inverseWavelength;
    if (r.method == kinds::Method::Debye && !debyeOptionsOf(s, r.debye, out))
        return out;
    if (engine::isRayMethod(r.method) && !rayOptionsOf(s, r.method, r.rays, out))
        return out;
    // The Debye series compared with geometrical optics: Young's modified sums of the same orders,
    // with the diffraction term the ray-order dialog asks for; so are the rays its subtraction takes
    // away (the orders' rays of the Debye series, that term, the central beam's conjugates).
    const bool withRays =
        r.debye.comparison == DebyeComparison::GeometricOptics || r.debye.subtractGeometricOptics;
    if (r.method == kinds::Method::Debye && withRays && !rayOptionsOf(s, kinds::Method::YoungMod, r.rays, out))
        return out;
    // (White light of an inhomogeneous sphere is the window's own: its profile gives its indices.)
    if (!layeredSphere && !whiteLightOf(s, data, r, out))
        return out;
    if (coated && !coatedWhiteLightOf(s, data, r, out))
        return out;
    if (!coated && !leeOf(s, data, r, out))
        return out;
    lightWarningsAtTheBox(s, data, lambda, r);
    if (!distributionOf(s, r, sizeTable, out))
        return out;
    if (coated && !layersOf(s, data, r, out))
        return out;
    if (kinds::hasRadialProfile(r.method) && !profileLayersOf(s, r, out))
        return out;
    heiligenscheinOf(s, r);
    debyeAnalysisOf(s, r);
    debyeCentralBeamOf(s, r);
    out.request = std::move(r);
    return out;
}

} // namespace engine
