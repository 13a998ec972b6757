/*
 * Builds the path list once as text, and from then on a path is known by its position in it. A
 * range is resolved from order texts to positions through two fixed tables, and each position is
 * parsed back into N, A, B and a count. The tables and the generating loops must therefore agree:
 * changing the admissible paths or their order shifts the positions.
 */
#include "scattering/layered/ray_paths.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace layered {

namespace {

// Indexed by N: order 2 holds positions 5 to 8, that is 2-2-3, 2-4-1, 2-4-3 and 2-6-3. Order 0
// starts at 0 because it also takes in "0-0-0".
constexpr std::array<std::int32_t, 13> kFirst{0, 2, 5, 9, 16, 25, 38, 54, 75, 100, 131, 167, 210};
constexpr std::array<std::int32_t, 13> kLast{1, 4, 8, 15, 24, 37, 53, 74, 99, 130, 166, 209, 258};

std::optional<std::size_t> order(std::string_view text)
{
    for (std::size_t n = 0; n < kFirst.size(); ++n)
        if (text == std::to_string(n))
            return n;
    return std::nullopt;
}

long binomial(long n, long r)
{
    if (r < 0 || r > n)
        return 0;
    long c = 1;
    // Multiplying before dividing keeps each division exact, as c is itself a binomial after every
    // step: C(4, 2) goes 1, 3, 6.
    for (long i = 1; i <= r; ++i)
        c = c * (n - r + i) / i;
    return c;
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

const std::vector<std::string>& RayPathClasses()
{
    static const std::vector<std::string> e = [] {
        std::vector<std::string> r{"0-0-0"};
        for (int n = 0; n <= 12; ++n)
            for (int a = 2; a <= 2 * n + 2; a += 2)
                for (int b = 0; b <= n + 1; ++b) {
                    const bool sameParity = (b % 2) == ((n + 1) % 2);
                    const bool inRange = std::abs(n + 2 - a) + 1 <= b;
                    // Admits B = 0, which the range test always rejects, as in 1-2-0.
                    const bool reflectionsOnly = b == 0 && a == n + 1;
                    if ((sameParity && inRange) || reflectionsOnly)
                        r.push_back(std::to_string(n) + "-" + std::to_string(a) + "-" + std::to_string(b));
                }
        return r;
    }();
    return e;
}

long RayPathDegeneracy(int n, int a, int b)
{
    const int k = a / 2;
    const int m = (b - n - 1) / 2 + k;
    // For 3-4-4, k = 2 and m = 2 give C(2, 2) C(3, 1) = 3.
    return m == 0 ? 1 : binomial(k, m) * binomial(b - 1, m - 1);
}

bool HasSeveralRayPaths(int n, int a, int b)
{
    // A = 2 and A = 2N + 2 are left out because they admit only B = N + 1, a single path.
    return n >= 2 && n <= 12 && a % 2 == 0 && a >= 4 && a <= 2 * n && (n + b) % 2 == 1 &&
           std::abs(n + 2 - a) + 1 <= b && b <= n + 1;
}

std::vector<std::int32_t> PathRangePositions(std::string_view min, std::string_view max, std::int32_t listCount)
{
    const std::int32_t first = PathRangeFirst(min).value_or(0);
    const std::int32_t last = PathRangeLast(max).value_or(0);
    const std::int32_t top = std::max(listCount - 1, 0);
    // With min "3" and max "1" the loop adds nothing, leaving position 9 alone.
    std::vector<std::int32_t> k{std::min(first, top)};
    for (std::int32_t p = first + 1; p <= std::min(last, top); ++p)
        k.push_back(p);
    return k;
}

CoatedPath PathOfEntry(std::int32_t position, bool counted)
{
    const std::string& text = RayPathClasses().at(static_cast<std::size_t>(position));
    std::array<int, 3> nab{};
    std::size_t from = 0;
    for (int& v : nab) {
        // The last number has no dash after it, so the end of the text closes it.
        const std::size_t to = std::min(text.find('-', from), text.size());
        v = std::atoi(text.substr(from, to - from).c_str());
        from = to + 1;
    }
    const auto [n, a, b] = nab;
    double count = 1;
    if (counted) {
        if (n == 2 && a == 4)
            count = 2;
        else if (HasSeveralRayPaths(n, a, b))
            count = static_cast<double>(RayPathDegeneracy(n, a, b));
    }
    return {static_cast<double>(n), static_cast<double>(a), static_cast<double>(b), count};
}

std::vector<CoatedPath> PathRange(std::string_view min, std::string_view max, bool counted)
{
    std::vector<CoatedPath> paths;
    for (const std::int32_t k :
         PathRangePositions(min, max, static_cast<std::int32_t>(RayPathClasses().size())))
        paths.push_back(PathOfEntry(k, counted));
    return paths;
}

} // namespace layered
