/*
 * Loads a refractive-index file into one layer's settings. The layer is changed only after the
 * whole file has been read without an error, so a refusal returns its message and leaves the layer
 * as it was.
 */
#include "scattering/layered/ui/coated_values.h"

#include <variant>

#include "platform/core/text_file.h"
#include "refractive/rix_file.h"

namespace layered {

std::optional<std::string> ReadLayerFile(const std::string& path, CoatedLayerValues& layer)
{
    TextFileReader file(path);
    const auto read = refractive::read_rix(file);
    if (const auto* error = std::get_if<refractive::RixError>(&read))
        return refractive::rix_error_message(*error, path, false);
    const refractive::RixTable& t = std::get<refractive::RixTable>(read);
    refractive::LayerTable table;
    // Records count from 1 here, so record 1 becomes element 0 of the vectors.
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

} // namespace layered
