/*
 * Works on the coated sphere's settings as a value: caption lines are written from it, typed
 * entries and data files change it, and the radii and index sources of a run are derived from it.
 * Numbers stay as text in the value and are parsed only where a caption or an index source needs
 * them. The typing steps return a changed copy, while reading a data file writes into the caller's
 * layer.
 */
#include "settings/coated_values.h"

#include <algorithm>
#include <variant>

#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "refractive/rix_file.h"

namespace layered {

namespace {

// One layer's line: its name, radius and index (or material).
std::string layerLine(const char* name, const char* number, const std::string& radius, const CoatedLayerValues& l,
                      bool oneWavelength)
{
    std::string line = std::string(name) + ": r" + number + " = " + radius + " \xC2\xB5m, ";
    // With one wavelength a layer of a named material goes on to the index boxes' numbers, as a
    // typed one does.
    if (!oneWavelength && l.material != "Fixed")
        return line + l.material;
    line += std::string("n") + number + " = " + plainText(RoundDecimals(textValue(l.real), 6));
    // Rounded before the test, so an imaginary part of 0.0000004 becomes 0 and adds no "+ 0i".
    const double k = RoundDecimals(textValue(l.imag), 6);
    if (k != 0)
        line += " + " + plainText(k) + "i";
    return line;
}

} // namespace

CoatedCaptionLines CoatedCaptions(const CoatedValues& v, bool oneWavelength)
{
    CoatedCaptionLines lines{layerLine("Core", "1", v.coreRadius, v.core, oneWavelength),
                             layerLine("Coating", "2", v.overallRadius, v.coating, oneWavelength)};
    // The indices are taken relative to the medium: one other than a vacuum is named (without a
    // comma, which a result file's reader takes for the end of an item).
    const double medium = RoundDecimals(textValue(v.mediumIndex), 6);
    if (medium != 1)
        lines.coating += " in medium n = " + plainText(medium);
    return lines;
}

std::optional<std::string> ReadLayerFile(const std::string& path, CoatedLayerValues& layer)
{
    TextFileReader file(path);
    const auto read = refractive::read_rix(file);
    // Returning here, before the first assignment to the layer, is what keeps it whole when the
    // file is refused.
    if (const auto* error = std::get_if<refractive::RixError>(&read))
        return refractive::rix_error_message(*error, path, false);
    const refractive::RixTable& t = std::get<refractive::RixTable>(read);
    refractive::LayerTable table;
    // The file's rows count from 1 and the layer's from 0: row 1 becomes entry 0.
    for (int r = 1; r <= t.count; ++r) {
        table.lambda.push_back(t.lambda[r]);
        table.n.push_back(t.n[r]);
        table.k.push_back(t.k[r]);
    }
    table.lambdaMin = t.lambda_min;
    table.lambdaMax = t.lambda_max;
    layer.table = std::move(table);
    layer.file = path;
    layer.material = std::string(refractive::kLayerDataFilePrefix) + t.material;
    return std::nullopt;
}

CoatedValues withTypedLayerIndex(CoatedValues v, int layer, bool imaginary, std::string text)
{
    CoatedLayerValues& l = layer == 1 ? v.core : v.coating;
    // Leaving a material drops its file and rows too; they would otherwise stay in the value and
    // make it differ from an equal layer that was typed from the start.
    if (l.material != "Fixed") {
        l.material = "Fixed";
        l.file.clear();
        l.table = {};
    }
    (imaginary ? l.imag : l.real) = std::move(text);
    return v;
}

CoatedValues withTypedRadius(CoatedValues v, int layer, std::string text)
{
    (layer == 1 ? v.coreRadius : v.overallRadius) = std::move(text);
    return v;
}

CoatedRadii radiiFollowing(RadiusVariation variation, double r1, double r2, double R)
{
    // With r1 = 7.5, r2 = 10 and R = 20 the core becomes 15 (FixedRatio), 7.5 (FixedCore) or 17.5
    // (FixedShell). With R = 2 the last gives 2 - 2.5, which is raised to 0: no core is left. An
    // overall radius of 0 gives a core of 0 instead of a division by zero.
    switch (variation) {
    case RadiusVariation::FixedRatio: return {r2 != 0 ? r1 * R / r2 : 0, R};
    case RadiusVariation::FixedCore: return {r1, R};
    default: return {std::max(R - (r2 - r1), 0.0), R};
    }
}

std::optional<refractive::LayerSource> layerSourceOf(const CoatedLayerValues& l,
                                                     const std::vector<refractive::SellmeierMaterial>& sellmeier)
{
    std::vector<std::string> names;
    for (const auto& m : sellmeier)
        names.push_back(m.name);
    // The names offered go along because the Sellmeier materials come from the caller's list; a
    // text that matches nothing ends here without a source.
    const auto material = refractive::layerMaterialOf(l.material, names);
    if (!material)
        return std::nullopt;
    refractive::LayerSource s;
    s.material = *material;
    // The typed index and the table are filled in whatever the material is; the material tells
    // which of them counts.
    s.typed = {textValue(l.real), textValue(l.imag)};
    // Without a match the coefficients keep their defaults; if two entries share the name, the
    // later one is taken.
    for (const auto& m : sellmeier)
        if (m.name == l.material)
            s.sellmeier = m.coefficients;
    s.table = l.table;
    return s;
}

} // namespace layered
