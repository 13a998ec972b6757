#pragma once
// The complex index of one layer of a coated sphere from the source chosen for it: typed, a
// water model, a metal, a Sellmeier material or a data file. The real part of the first four
// materials of the layer list ("Fixed", "Glass", "Water", "Vacuum") is what the layer has
// always had; the imaginary part comes with the sources that carry one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "refractive/formulas.h"
#include "refractive/metal_tables.h"
#include "refractive/table_lookup.h"

namespace refractive {

enum class LayerMaterial {
    Fixed,           // typed n and k
    Glass,           // Schott BK7 (real)
    Water,           // the 1997 formulation at 5 degrees C (real)
    Vacuum,
    WaterSegelstein, // Segelstein's table, n and k
    WaterRay,        // Ray's table, n and k
    Gold,
    Silver,
    Copper,
    Sellmeier,       // a material of the materials file (real)
    DataFile,        // a .rix file's table, n and k
};

// The names of the layer list for the materials of their own (not Sellmeier materials, which
// go by their names, nor data files): "Water (Segelstein)", "Gold", ...
std::string_view layerMaterialName(LayerMaterial m);
// The material a list text names, given the names of the Sellmeier materials; a text that is
// none of them names nothing.
std::optional<LayerMaterial> layerMaterialOf(std::string_view text, const std::vector<std::string>& sellmeierNames);
// The entry of the layer list that asks for a data file, and the text the list shows for a
// file once read ("File: " and the file's material).
inline constexpr std::string_view kLayerDataFileEntry = "Data file...";
inline constexpr std::string_view kLayerDataFilePrefix = "File: ";

// A data file's rows (wavelengths in micrometres, ascending).
struct LayerTable {
    std::vector<float> lambda, n, k;
    float lambdaMin = 0, lambdaMax = 0;
    friend bool operator==(const LayerTable&, const LayerTable&) = default;
};

struct LayerSource {
    LayerMaterial material = LayerMaterial::Fixed;
    ComplexIndex typed;                 // Fixed
    SellmeierCoefficients sellmeier;    // Sellmeier
    LayerTable table;                   // DataFile
};

// The built-in water tables and the interpolation of tables, as the window holds them.
struct LayerTables {
    IndexTable segelstein, ray;
    bool cubic = false;
};

// n and k at a vacuum wavelength (um); nothing where the source has no value (a metal or a
// water table outside its wavelengths, a Sellmeier equation without a real index there, an
// empty file).
std::optional<ComplexIndex> layerIndex(const LayerSource& s, const LayerTables& t, double wavelength);

// The band (um) a source has values for; nothing for a source of every wavelength. A data
// file's is its own range, the Sellmeier materials' the range the materials file states.
struct LayerBand {
    float lo = 0, hi = 0;
};
std::optional<LayerBand> layerBand(LayerMaterial m, const LayerTable& table, double sellmeierMin, double sellmeierMax);

// Whether a source can give an imaginary part (the Debye terms need real indices).
bool layerCanAbsorb(LayerMaterial m);

}  // namespace refractive
