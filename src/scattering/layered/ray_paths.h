#pragma once
// The list of the coated sphere's ray paths as the calculation addresses it: "0-0-0", then the
// paths N-A-B ordered by N, A and B, N from 0 to 12 (259 entries).

#include <cstdint>
#include <optional>
#include <string_view>

namespace layered {

// The positions (from 0) of the first and of the last path of order N, for the texts "0" to
// "12" exactly; nothing for any other text.
std::optional<std::int32_t> PathRangeFirst(std::string_view n);
std::optional<std::int32_t> PathRangeLast(std::string_view n);

} // namespace layered
