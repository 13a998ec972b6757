// The refractive-index data file on any bytes: it never crashes or reads outside its input, a
// refused file says why in a message of bounded length, and an accepted table is what the
// look-ups assume: rows 1 .. count, finite 32-bit values, wavelengths above 0 and rising, the
// range its first and last wavelength; every look-up in it gives a finite index or none.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "fuzz_support.h"
#include "platform/core/text_file.h"
#include "refractive/rix_file.h"
#include "refractive/metal_tables.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto file = TextFileReader::fromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto read = refractive::read_rix(file);
    if (const auto* error = std::get_if<refractive::RixError>(&read)) {
        for (const bool medium : {false, true})
            require(refractive::rix_error_message(*error, "x.rix", medium).size() < 300);
        return 0;
    }
    const auto& t = std::get<refractive::RixTable>(read);
    require(t.count >= 1 && t.count <= 32767);
    const auto rows = static_cast<std::size_t>(t.count) + 1;
    require(t.lambda.size() == rows && t.n.size() == rows && t.k.size() == rows);
    for (int r = 1; r <= t.count; ++r) {
        require(std::isfinite(t.lambda[r]) && t.lambda[r] > 0);
        require(std::isfinite(t.n[r]) && std::isfinite(t.k[r]));
        if (r > 1)
            require(t.lambda[r] > t.lambda[r - 1]);
    }
    require(t.lambda_min == t.lambda[1] && t.lambda_max == t.lambda[t.count]);

    const refractive::IndexTable table{t.lambda, t.n, t.k};
    const double probes[] = {t.lambda_min, t.lambda_max, (double(t.lambda_min) + t.lambda_max) / 2,
                             t.lambda_min * 0.999, t.lambda_max * 1.001, 0.55};
    for (const double w : probes)
        for (const bool cubic : {false, true})
            if (const auto v = refractive::data_file_index(table, t.count, w, cubic))
                require(std::isfinite(v->n) && std::isfinite(v->k));
    return 0;
}
