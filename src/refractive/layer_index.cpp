/*
 * Turns the source chosen for a layer into its complex index, and answers what a caller asks about
 * that source: its list text, its band, whether it can absorb. Text from the list becomes a
 * LayerMaterial in layerMaterialOf, and that value selects the branch in the other functions.
 * layerIndex takes its result from the typed index, a formula or a table look-up. It does not
 * compare the wavelength with layerBand, so a caller that wants that limit must apply it. Nothing
 * is stored between calls.
 */
#include "refractive/layer_index.h"

#include <algorithm>
#include <array>
#include <utility>

#include "refractive/water.h"

namespace refractive {

namespace {

// Water of the coated sphere's list is always at 5 degrees.
const float kCoatWaterTemperatureRatio = static_cast<float>(278.15 / 273.15);
// Belongs to the temperature above: layerIndex passes the two as a pair, so they change together.
const float kCoatWaterDensity = 0.9999638f;

// Read in both directions, by layerMaterialName and layerMaterialOf, so a text cannot differ
// between them. Sellmeier and DataFile have no row because their texts come from elsewhere.
constexpr std::array<std::pair<LayerMaterial, std::string_view>, 9> kNames{{
    {LayerMaterial::Fixed, "Fixed"},
    {LayerMaterial::Glass, "Glass"},
    {LayerMaterial::Water, "Water"},
    {LayerMaterial::Vacuum, "Vacuum"},
    {LayerMaterial::WaterSegelstein, "Water (Segelstein)"},
    {LayerMaterial::WaterRay, "Water (Ray)"},
    {LayerMaterial::Gold, "Gold"},
    {LayerMaterial::Silver, "Silver"},
    {LayerMaterial::Copper, "Copper"},
}};

// Anything but gold and silver comes out as copper, so call it for the three metals alone.
Metal metalOf(LayerMaterial m)
{
    return m == LayerMaterial::Gold ? Metal::Gold : m == LayerMaterial::Silver ? Metal::Silver : Metal::Copper;
}

}  // namespace

std::string_view layerMaterialName(LayerMaterial m)
{
    for (const auto& [material, name] : kNames)
        if (material == m)
            return name;
    return m == LayerMaterial::DataFile ? kLayerDataFileEntry : std::string_view{};
}

// Matching is exact, and the order decides ties: a Sellmeier material named "Gold" would still
// give the metal, since the built-in names are tried first.
std::optional<LayerMaterial> layerMaterialOf(std::string_view text, const std::vector<std::string>& sellmeierNames)
{
    for (const auto& [material, name] : kNames)
        if (text == name)
            return material;
    if (text == kLayerDataFileEntry || text.starts_with(kLayerDataFilePrefix))
        return LayerMaterial::DataFile;
    if (std::find(sellmeierNames.begin(), sellmeierNames.end(), text) != sellmeierNames.end())
        return LayerMaterial::Sellmeier;
    return std::nullopt;
}

std::optional<ComplexIndex> layerIndex(const LayerSource& s, const LayerTables& t, double wavelength)
{
    switch (s.material) {
    case LayerMaterial::Fixed:
        return s.typed;
    case LayerMaterial::Glass:
        if (const auto n = sellmeier_index(kBk7, wavelength))
            return ComplexIndex{*n, 0};
        return std::nullopt;
    case LayerMaterial::Water:
        return ComplexIndex{iapws_index(wavelength, kCoatWaterTemperatureRatio, kCoatWaterDensity), 0};
    case LayerMaterial::Vacuum:
        return ComplexIndex{1, 0};
    case LayerMaterial::WaterSegelstein:
        return water_table_index(t.segelstein, wavelength);
    case LayerMaterial::WaterRay:
        return water_table_index(t.ray, wavelength);
    case LayerMaterial::Gold:
    case LayerMaterial::Silver:
    case LayerMaterial::Copper:
        return metal_index(metalOf(s.material), static_cast<float>(wavelength), t.cubic);
    case LayerMaterial::Sellmeier:
        if (const auto n = sellmeier_index(s.sellmeier, wavelength))
            return ComplexIndex{*n, 0};
        return std::nullopt;
    case LayerMaterial::DataFile: {
        const auto rows = s.table.lambda.size();
        if (rows == 0)
            return std::nullopt;
        // The data-file look-up takes rows 1 .. count; row 0 is not used.
        std::vector<float> l(rows + 1), n(rows + 1), k(rows + 1);
        // Each row moves up by one: three rows fill elements 1 to 3 of four. The buffers are sized
        // from lambda, so n and k must have the same length as it.
        std::copy(s.table.lambda.begin(), s.table.lambda.end(), l.begin() + 1);
        std::copy(s.table.n.begin(), s.table.n.end(), n.begin() + 1);
        std::copy(s.table.k.begin(), s.table.k.end(), k.begin() + 1);
        return data_file_index({l, n, k}, static_cast<int>(rows), wavelength, t.cubic);
    }
    }
    return std::nullopt;
}

std::optional<LayerBand> layerBand(LayerMaterial m, const LayerTable& table, double sellmeierMin, double sellmeierMax)
{
    switch (m) {
    case LayerMaterial::Water:
        return LayerBand{0.2f, 2.0f};
    case LayerMaterial::WaterSegelstein:
        return LayerBand{0.01f, 10000000.0f};
    case LayerMaterial::WaterRay:
        return LayerBand{0.2f, 30000.0f};
    case LayerMaterial::Gold:
    case LayerMaterial::Silver:
    case LayerMaterial::Copper:
        return LayerBand{0.187878f, 1.93479f};
    case LayerMaterial::Sellmeier:
        // Both limits must be above 0; a single 0 counts as no stated range.
        if (sellmeierMin > 0 && sellmeierMax > 0)
            return LayerBand{static_cast<float>(sellmeierMin), static_cast<float>(sellmeierMax)};
        return std::nullopt;
    case LayerMaterial::DataFile:
        return LayerBand{table.lambdaMin, table.lambdaMax};
    default:
        return std::nullopt;
    }
}

// Answers for the kind of source, not its present value: Fixed gives true even with a typed k of
// 0. A new material gives false until it is listed here.
bool layerCanAbsorb(LayerMaterial m)
{
    switch (m) {
    case LayerMaterial::Fixed:
    case LayerMaterial::WaterSegelstein:
    case LayerMaterial::WaterRay:
    case LayerMaterial::Gold:
    case LayerMaterial::Silver:
    case LayerMaterial::Copper:
    case LayerMaterial::DataFile:
        return true;
    default:
        return false;
    }
}

}  // namespace refractive
