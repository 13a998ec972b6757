#include "engine/request_of.h"

#include <algorithm>

#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "refractive/relative_index.h"
#include "scattering/mie/ray_order_limits.h"
#include "refractive/water.h"
#include "refractive/water_tables.h"
#include "settings/kind_traits.h"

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

// An index as its box shows it and a run reads it back: the box's text is what the run computes
// with.
double asBoxShowsIt(double value) { return textValue(refractive::index_box_text(value)); }

// The ray orders and partial waves of the Debye series; false (with the reason in `out`) for
// orders that cannot be selected.
bool debyeOptionsOf(const settings::Settings& s, DebyeOptions& d, RequestOf& out)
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
            return refuse("The ray order p must lie between -" + std::to_string(mie::kRayOrderLimit) + " and " +
                              std::to_string(mie::kRayOrderLimit),
                          "Input error");
        // p alone, or every order from 0 to -p for a negative entry.
        const std::int32_t last = *order >= 0 ? *order : -*order;
        d.orders.assign(static_cast<std::size_t>(std::max(last, 50)) + 1, 0);
        if (*order >= 0)
            d.orders[static_cast<std::size_t>(last)] = 1;
        else
            std::fill(d.orders.begin(), d.orders.begin() + last + 1, std::int16_t{1});
        d.highestOrder = last;
        d.reflectionAlone = w.rays == "0";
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
    d.partialWaves = s.partialWaves.waves == settings::PartialWaves::Partial;
    if (d.partialWaves) {
        d.partialMin = textValue(s.partialWaves.min);
        d.partialMax = textValue(s.partialWaves.max);
    }
    d.recursion = w.debyeRecursion;
    d.comparison = w.goDebye    ? DebyeComparison::GeometricOptics
                   : w.mieDebye ? DebyeComparison::Mie
                                : DebyeComparison::None;
    d.subtractGeometricOptics = w.surfaceWaveSubtraction;
    return true;
}

} // namespace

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
    if (w.sphereIndex == SphereIndex::File && data.sphereFile)
        sp.file = *data.sphereFile;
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

RequestOf requestOf(const settings::Settings& s, const IndexData& data)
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

    // The indices at the wavelength, as the boxes show them once they are looked up.
    const refractive::IndexOutcome looked = refractive::evaluate_indices(indexSourcesOf(s, data, 1), lambda);
    out.messages = looked.messages;
    if (!looked.values) {
        out.reason = looked.messages.empty() ? "The refractive index cannot be found at this wavelength"
                                             : looked.messages.back().prompt;
        out.title = looked.messages.empty() ? "Refractive index error" : looked.messages.back().title;
        out.setting = "lambda";
        return out;
    }
    ComplexIndex index;
    double medium = 0;
    if (looked.fromBoxes) {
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

    r.angles = {textValue(w.xmin), textValue(w.xmax), textValue(w.step)};
    r.incident = {textValue(s.incident.distance), textValue(s.incident.intensity)};
    r.curves.amplitude = w.amplitude;
    r.curves.phases = w.ampPhase;
    r.curves.polarisation = w.intPol;
    r.curves.divideBySize = w.size;
    r.curves.inverseWavelength = w.inverseWavelength;
    if (r.method == kinds::Method::Debye && !debyeOptionsOf(s, r.debye, out))
        return out;
    out.request = std::move(r);
    return out;
}

} // namespace engine
