#pragma once
// The calculation methods by the names shown in the method list, and the small integer code
// that the rest of the code dispatches on. This table is the one place where a name
// becomes a code.

#include <cstdint>
#include <optional>
#include <string_view>

namespace control {

struct MethodCode {
    std::int16_t code = 0;
    // Only the two diffraction names carry a variant (0 "Diffraction", 1 "Diffraction new");
    // every other name leaves the variant as it was.
    std::optional<std::int16_t> variant;
};

// The names compare character for character: case, blanks and every character count.
// An unknown name gives no code.
std::optional<MethodCode> methodCodeFromName(std::string_view name);

// The names the method list holds at start-up, in their order.
inline constexpr std::string_view kStartupMethodNames[] = {
    "Mie",         "Debye", "Rayleigh",  "Airy",         "Diffraction",  "Descartes",
    "Young",       "Young mod", "Young + Airy", "Surface wave", "Coated sphere"};

} // namespace control
