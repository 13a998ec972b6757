// The refractive indices from what the user types: the index boxes as the input checks judge
// them, the four pairs of a user table and the dielectric functions as their dialogs judge
// them, for sphere and medium, at any wavelength. Whatever passes those judgements, the
// evaluation either refuses or gives indices that are all finite, the relative one included.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "mainwindow/number_entry.h"
#include "platform/core/numbers.h"
#include "refractive/formulas.h"
#include "refractive/index_sources.h"

using fuzz::require;
using namespace refractive;

namespace {

// A typed number as the input checks take it, or nothing when they refuse it.
std::optional<double> judged(fuzz::Input& in, bool refuseNegative, std::int16_t rule)
{
    fuzz::EntryBox box{in.text()};
    double value = 0;
    number_entry::Conditions conditions;
    conditions.refuseNegative = refuseNegative;
    if (!number_entry::judge(box, value, rule, conditions))
        return std::nullopt;
    return value;
}

std::optional<UserTable> userTable(fuzz::Input& in)
{
    UserTable t;
    for (int j = 0; j < 4; ++j) {
        const auto lambda = user_table_entry(textValue(in.text()));
        const auto index = user_table_entry(textValue(in.text()));
        if (!lambda || !index)
            return std::nullopt;
        t.lambda[j] = *lambda;
        t.index[j] = *index;
    }
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::uint8_t which = in.choice();
    const bool planeWave = which & 0x40;
    IndexSources src;
    const auto real = judged(in, planeWave, 0);
    const auto imag = judged(in, false, 0);
    const auto medium = judged(in, planeWave, number_entry::Positive);
    if (!real || !imag || !medium)
        return 0;
    src.boxReal = *real;
    src.boxImag = *imag;
    src.boxMedium = *medium;

    switch (which % 4) {
    case 0:
        src.sphere.typed = ComplexIndex{*real, *imag};
        break;
    case 1: {
        const double e1 = textValue(in.text()), e2 = textValue(in.text());
        if (!dielectric_sphere_entry(e1, e2))
            return 0;
        src.sphere.dielectric = ComplexIndex{e1, e2};
        break;
    }
    case 2:
        src.sphere.user = userTable(in);
        if (!src.sphere.user)
            return 0;
        break;
    default:
        src.sphere.vacuum = true;
        break;
    }
    switch ((which >> 2) % 4) {
    case 0:
        src.medium.typed = *medium;
        break;
    case 1: {
        const double e1 = textValue(in.text());
        if (!dielectric_medium_entry(e1))
            return 0;
        src.medium.dielectric = e1;
        break;
    }
    case 2:
        src.medium.user = userTable(in);
        if (!src.medium.user)
            return 0;
        break;
    default:
        src.medium.vacuum = true;
        break;
    }
    const auto wavelength = finiteTextValue(in.text());
    if (!wavelength)
        return 0;

    const IndexOutcome out = evaluate_indices(src, *wavelength);
    require(out.refused == !out.values.has_value());
    if (out.values) {
        const auto& v = *out.values;
        for (const double x : {v.n, v.k, v.medium, v.m.re, v.m.im})
            require(std::isfinite(x));
    }
    return 0;
}
