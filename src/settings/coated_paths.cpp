/*
 * Counts the ray paths of a class N-A-B from its texts, and changes a dialog value by steps that
 * take a copy and return it, so the caller's own value stays as it was until the result is stored.
 */
#include "settings/coated_paths.h"

#include <optional>
#include <utility>

#include "scattering/layered/ray_paths.h"

namespace layered {

namespace {

std::optional<int> numeral(const std::string& text)
{
    // Four digits at most keep the value within 9999, so the sum below cannot overflow; "0"
    // passes, "04" does not.
    if (text.empty() || text.size() > 4 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string pathCount(const std::string& n, const std::string& a, const std::string& b)
{
    // Decided on the texts before any parsing, so B may hold anything here, even nothing.
    if (n == "2" && a == "4")
        return "2";
    const auto pn = numeral(n), pa = numeral(a), pb = numeral(b);
    if (pn && pa && pb && HasSeveralRayPaths(*pn, *pa, *pb))
        return std::to_string(RayPathDegeneracy(*pn, *pa, *pb));
    return "1";
}

CoatedValues withTypedPath(CoatedValues v, int part, std::string text)
{
    (part == 0 ? v.pathN : part == 1 ? v.pathA : v.pathB) = std::move(text);
    v.way = CoatedPathWay::NAB;
    // Counted after the new text is stored; earlier, it would describe the class before the
    // change.
    v.degeneracy = pathCount(v.pathN, v.pathA, v.pathB);
    v.debye = 1;
    return v;
}

CoatedValues withWholeSeries(CoatedValues v)
{
    v.debye = 0;
    return v;
}

} // namespace layered
