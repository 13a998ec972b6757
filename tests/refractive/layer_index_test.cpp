// The index of one layer of a coated sphere from each source its list offers, against closed
// forms and published values; the bands the input checks judge a run by; the list's names.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "refractive/layer_index.h"

using namespace refractive;

namespace {

struct IndexCase {
    const char* what;
    LayerSource source;
    double wavelength;
    std::optional<ComplexIndex> want;  // nothing: the source has no value there
    double tolerance;
};

LayerSource of(LayerMaterial m)
{
    LayerSource s;
    s.material = m;
    return s;
}

LayerSource typed(double n, double k)
{
    LayerSource s;
    s.typed = {n, k};
    return s;
}

// n^2 = 1 + lambda^2 / (lambda^2 - 0.01): one resonance, a closed form at 0.5 um.
LayerSource oneTermSellmeier()
{
    LayerSource s = of(LayerMaterial::Sellmeier);
    s.sellmeier.B1 = 1;
    s.sellmeier.C1 = 0.01;
    return s;
}

// Three rows of a data file: 0.4, 0.6 and 0.8 um.
LayerSource dataFile(std::vector<float> lambda = {0.4f, 0.6f, 0.8f})
{
    LayerSource s = of(LayerMaterial::DataFile);
    s.table.lambda = lambda;
    s.table.n = {1.5f, 1.7f, 1.6f};
    s.table.k = {0.25f, 0.75f, 0.5f};
    s.table.n.resize(lambda.size());
    s.table.k.resize(lambda.size());
    if (!lambda.empty()) {
        s.table.lambdaMin = lambda.front();
        s.table.lambdaMax = lambda.back();
    }
    return s;
}

} // namespace

TEST(LayerIndex, EachSourceAtAWavelength)
{
    const IndexCase cases[] = {
        {"typed soot", typed(1.75, 0.63), 0.55, ComplexIndex{1.75, 0.63}, 0},
        // Schott's catalogue: n_d = 1.51680 at the helium d line.
        {"BK7 at 587.56 nm", of(LayerMaterial::Glass), 0.5875618, ComplexIndex{1.5168, 0}, 2e-5},
        {"vacuum", of(LayerMaterial::Vacuum), 0.3, ComplexIndex{1, 0}, 0},
        // Pure water at 5 degrees C, sodium D line: 1.3339 against air in the handbooks'
        // tables, times the index of air, 1.00027, against a vacuum.
        {"water at 589 nm", of(LayerMaterial::Water), 0.589, ComplexIndex{1.3339 * 1.00027, 0}, 1e-4},
        {"one-term Sellmeier", oneTermSellmeier(), 0.5, ComplexIndex{std::sqrt(1 + 0.25 / 0.24), 0}, 1e-12},
        // Linear between the rows (single-precision rows).
        {"data file between rows", dataFile(), 0.5, ComplexIndex{1.6, 0.5}, 1e-6},
        {"data file on a row", dataFile(), 0.8, ComplexIndex{1.6, 0.5}, 1e-6},
        {"empty data file", dataFile({}), 0.5, std::nullopt, 0},
        // Gold between the thin-film measurements at 1.88 eV (n 0.14, k 3.70) and 2.01 eV
        // (n 0.21, k 3.27).
        {"gold at 650 nm", of(LayerMaterial::Gold), 0.65, ComplexIndex{0.16, 3.6}, 0.1},
    };
    const LayerTables tables;
    for (const IndexCase& c : cases) {
        const auto got = layerIndex(c.source, tables, c.wavelength);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.what;
        if (!got)
            continue;
        EXPECT_NEAR(got->n, c.want->n, c.tolerance) << c.what;
        EXPECT_NEAR(got->k, c.want->k, c.tolerance) << c.what;
    }
}

// The band a run is judged by: a data file's own rows, the materials file's range of a Sellmeier
// material, the metals' tables; typed indices and the real glass have every wavelength.
TEST(LayerIndex, Bands)
{
    const LayerTable table = dataFile().table;
    const auto file = layerBand(LayerMaterial::DataFile, table, 0, 0);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->lo, 0.4f);
    EXPECT_EQ(file->hi, 0.8f);
    const auto sellmeier = layerBand(LayerMaterial::Sellmeier, table, 0.3, 2.5);
    ASSERT_TRUE(sellmeier);
    EXPECT_EQ(sellmeier->lo, 0.3f);
    EXPECT_EQ(sellmeier->hi, 2.5f);
    EXPECT_FALSE(layerBand(LayerMaterial::Sellmeier, table, 0, 0));
    for (LayerMaterial m : {LayerMaterial::Gold, LayerMaterial::Silver, LayerMaterial::Copper}) {
        const auto band = layerBand(m, table, 0, 0);
        ASSERT_TRUE(band);
        // Every wavelength inside has a value.
        for (double w : {double(band->lo) + 1e-4, 0.5, double(band->hi) - 1e-4})
            EXPECT_TRUE(layerIndex(of(m), LayerTables{}, w)) << w;
    }
    for (LayerMaterial m : {LayerMaterial::Fixed, LayerMaterial::Glass, LayerMaterial::Vacuum})
        EXPECT_FALSE(layerBand(m, table, 0, 0));
}

// The list's texts name their materials and back; the Debye paths' question of each.
TEST(LayerIndex, NamesOfTheList)
{
    const std::vector<std::string> sellmeier{"Schott BK7", "Sapphire (ordinary ray)"};
    for (LayerMaterial m : {LayerMaterial::Fixed, LayerMaterial::Glass, LayerMaterial::Water, LayerMaterial::Vacuum,
                            LayerMaterial::WaterSegelstein, LayerMaterial::WaterRay, LayerMaterial::Gold,
                            LayerMaterial::Silver, LayerMaterial::Copper, LayerMaterial::DataFile})
        EXPECT_EQ(layerMaterialOf(layerMaterialName(m), sellmeier), m) << layerMaterialName(m);
    EXPECT_EQ(layerMaterialOf("File: ice", sellmeier), LayerMaterial::DataFile);
    EXPECT_EQ(layerMaterialOf("Sapphire (ordinary ray)", sellmeier), LayerMaterial::Sellmeier);
    EXPECT_FALSE(layerMaterialOf("Unobtainium", sellmeier));
    EXPECT_FALSE(layerMaterialOf("", sellmeier));
    EXPECT_TRUE(layerCanAbsorb(LayerMaterial::DataFile));
    EXPECT_TRUE(layerCanAbsorb(LayerMaterial::Gold));
    EXPECT_FALSE(layerCanAbsorb(LayerMaterial::Glass));
    EXPECT_FALSE(layerCanAbsorb(LayerMaterial::Sellmeier));
}
