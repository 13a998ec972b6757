// The coated sphere's layers of a settings value: radii and each layer's index at every
// wavelength of the run, from the sources the coated-sphere dialog names.
#include "engine/request_of.h"

#include <limits>

#include "platform/core/numbers.h"
#include "refractive/layer_index.h"
#include "refractive/water_tables.h"
#include "scattering/layered/ray_paths.h"
#include "settings/kinds_rows.h"
#include "settings/layered_map_choice.h"

namespace engine {

namespace {

// The Debye terms the dialog chooses, as its boxes hold them; of a range of the path list, the
// paths from the first of one order to the last of another, each as choosing it in the list
// sets the boxes (its N, A, B and, counted, its number of ray paths).
void debyeTermsOf(const layered::CoatedValues& v, Layers& layers)
{
    switch (v.way) {
    case layered::CoatedPathWay::PQ:
        layers.series = layered::CoatedSeries::PQ;
        layers.p = textValue(v.p);
        layers.q = textValue(v.q);
        break;
    case layered::CoatedPathWay::NAB:
        layers.series = layered::CoatedSeries::Paths;
        if (v.range == 1)
            layers.paths = layered::PathRange(v.rangeMin, v.rangeMax, v.degeneracyTicked == 1);
        else
            layers.paths = {{textValue(v.pathN), textValue(v.pathA), textValue(v.pathB),
                             v.degeneracyTicked == 1 ? textValue(v.degeneracy) : 1.0}};
        break;
    case layered::CoatedPathWay::Name:
        layers.series = layered::CoatedSeries::Label;
        layers.label = v.rays;
        break;
    default:
        // No way of choosing a term: no term.
        layers.series = layered::CoatedSeries::Label;
        break;
    }
}

// A material known at every wavelength.
constexpr refractive::LayerBand kEverywhere{-std::numeric_limits<float>::infinity(),
                                            std::numeric_limits<float>::infinity()};

// The band a layer's material is known over (a Sellmeier material's range from the materials
// file), or everywhere.
refractive::LayerBand layerBandOf(const refractive::LayerSource& source, const std::string& material,
                                                 const std::vector<refractive::SellmeierMaterial>& sellmeier)
{
    double lo = 0, hi = 0;
    for (const refractive::SellmeierMaterial& m : sellmeier)
        if (m.name == material) {
            lo = m.lambdaMin;
            hi = m.lambdaMax;
            break;
        }
    return refractive::layerBand(source.material, source.table, lo, hi).value_or(kEverywhere);
}

} // namespace

bool layersOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out)
{
    const layered::CoatedValues& v = data.coated;
    Layers layers;
    layers.radii = {textValue(v.coreRadius), textValue(v.overallRadius)};
    layers.recursion = v.recursion;
    layers.variation = v.variation;
    layers.debyePaths = v.debye == 1;
    if (layers.debyePaths)
        debyeTermsOf(v, layers);
    // The water tables built in, interpolated as the window's tables are.
    const refractive::LayerTables tables{refractive::segelstein_table(), refractive::ray_table(), s.window.interpolate};
    const refractive::IndexSources sources = indexSourcesOf(s, data, static_cast<int>(r.light.wavelengths.size()));
    const struct {
        const layered::CoatedLayerValues& values;
        const char* name;
        const char* setting;
    } named[] = {{v.core, "core", "coated.core"}, {v.coating, "coating", "coated.coating"}};
    for (const auto& layer : named) {
        const auto source = layered::layerSourceOf(layer.values, data.layerSellmeier);
        const refractive::LayerBand band = source ? layerBandOf(*source, layer.values.material, data.layerSellmeier)
                                                  : kEverywhere;
        std::vector<ComplexIndex> at;
        for (const double lambda : r.light.wavelengths) {
            const auto value = source ? refractive::layerIndex(*source, tables, lambda) : std::nullopt;
            if (!value) {
                out.reason = std::string("The refractive index of the ") + layer.name + " (" + layer.values.material +
                             ") is not known at this wavelength, " + plainText(lambda) + " um.\rChange " +
                             refractive::wavelengthPlace(wavelengthsFrom(r.graph, r.light.white())) + ", or choose another material for the " +
                             layer.name + " in the dialog of the coated sphere.";
                out.title = refractive::kIndexErrorTitle;
                out.setting = layer.setting;
                return false;
            }
            // A formula or a table gives a value past its band too (a table its end row's): the
            // run is refused there as the window's check refuses it, at every wavelength.
            const auto single = static_cast<float>(lambda);
            if (single < band.lo || single > band.hi) {
                out.reason = settings::layerBandText(layer.name, layer.values.material, band.lo, band.hi);
                out.title = settings::layerBandTitle(layer.name);
                out.setting = layer.setting;
                return false;
            }
            at.push_back({value->n, value->k});
        }
        layers.index.push_back(std::move(at));
    }
    // The medium as the layers see it, at full precision. Its refusal names where the wavelength
    // comes from; on a map against wavelength it is the refusal of that column (the columns before
    // it are computed), on the other graphs of the whole run.
    refractive::IndexSources around = sources;
    around.wavelengthFrom = wavelengthsFrom(r.graph, r.light.white());
    const bool columns = around.wavelengthFrom == refractive::WavelengthFrom::MapRange;
    std::vector<double> medium;
    for (const double lambda : r.light.wavelengths) {
        const refractive::IndexOutcome m = refractive::evaluate_medium(around, lambda);
        if (!m.refused && m.mediumEvaluated) {
            medium.push_back(m.medium);
            continue;
        }
        MapRange::RefusedColumn refusal =
            refusedColumnOf(m, static_cast<std::int32_t>(medium.size()),
                            "The refractive index of the medium cannot be found at this wavelength",
                            columns ? "f9min" : "lambda");
        if (!columns) {
            out.reason = std::move(refusal.reason);
            out.title = std::move(refusal.title);
            out.setting = std::move(refusal.setting);
            return false;
        }
        // (The columns from it on are not computed: they hold the last index found, or the box's.)
        medium.resize(r.light.wavelengths.size(), medium.empty() ? textValue(s.window.refractMedium) : medium.back());
        r.map.refused = std::move(refusal);
        break;
    }
    r.sphere.medium = std::move(medium);
    r.sphere.index = layers.index.back();  // the outer layer's: the surface the light meets first
    r.sphere.radius = layers.radii.back();  // the whole particle's, whatever the size box holds
    r.layers = std::move(layers);
    return true;
}

} // namespace engine
