#include "scattering/layered/ray_paths.h"

#include <array>
#include <string>

namespace layered {

namespace {

constexpr std::array<std::int32_t, 13> kFirst{0, 2, 5, 9, 16, 25, 38, 54, 75, 100, 131, 167, 210};
constexpr std::array<std::int32_t, 13> kLast{1, 4, 8, 15, 24, 37, 53, 74, 99, 130, 166, 209, 258};

std::optional<std::size_t> order(std::string_view text)
{
    for (std::size_t n = 0; n < kFirst.size(); ++n)
        if (text == std::to_string(n))
            return n;
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> PathRangeFirst(std::string_view n)
{
    if (const auto k = order(n))
        return kFirst[*k];
    return std::nullopt;
}

std::optional<std::int32_t> PathRangeLast(std::string_view n)
{
    if (const auto k = order(n))
        return kLast[*k];
    return std::nullopt;
}

} // namespace layered
