/*
 * Turns a method's name into its numeric code by exact comparison, first with two special names
 * and then down a short table.
 */
#include "control/method_codes.h"

#include <array>
#include <utility>

namespace control {

std::optional<MethodCode> methodCodeFromName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, std::int16_t>, 16> plain{{
        {"Mie", 1},
        {"Debye", 2},
        {"Rayleigh", 3},
        {"Airy", 5},
        {"Descartes", 6},
        {"Young", 7},
        {"Young mod", 8},
        {"Huygens", 9},
        {"Aperture", 10},
        {"Surface wave", 11},
        {"van de Hulst", 12},
        {"Coated sphere", 13},
        {"Young + Airy", 14},
        {"Burgeroid", 15},
        {"Heiligenschein", 16},
        {"Inhomogeneous sphere", 17},
    }};
    // Both diffraction names share code 4 and differ only in the variant, so they are absent from
    // the table, whose entries return none: "Airy" gives 5 and nullopt.
    if (name == "Diffraction")
        return MethodCode{4, std::int16_t{0}};
    if (name == "Diffraction new")
        return MethodCode{4, std::int16_t{1}};
    for (const auto& [text, code] : plain)
        if (text == name)
            return MethodCode{code, std::nullopt};
    return std::nullopt;
}

} // namespace control
