#pragma once
// The list of the coated sphere's ray paths as the calculation addresses it: "0-0-0", then the
// paths N-A-B ordered by N, A and B, N from 0 to 12 (259 entries), how many distinct ray paths
// each entry stands for, and the paths of a range of the list (from the first path of one
// order N to the last of another) as the series sums them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scattering/layered/coated_sphere.h"

namespace layered {

// The positions (from 0) of the first and of the last path of order N, for the texts "0" to
// "12" exactly; nothing for any other text.
std::optional<std::int32_t> PathRangeFirst(std::string_view n);
std::optional<std::int32_t> PathRangeLast(std::string_view n);

// Classes of ray paths through a coated sphere, written N-A-B: "0-0-0", then for N = 0..12
// and A = 2, 4, .., 2N + 2 every admissible B in ascending order.
const std::vector<std::string>& RayPathClasses();

// The number of distinct ray paths of the class N-A-B: with k = A / 2 meetings with the
// core and m = (B - N - 1) / 2 + k passages through it, C(k, m) C(B - 1, m - 1), and 1 when
// m is 0.
long RayPathDegeneracy(int n, int a, int b);

// The classes that stand for more than one ray path: N from 2 to 12, A even from 4 to 2N,
// N + B odd and |N + 2 - A| + 1 <= B <= N + 1.
bool HasSeveralRayPaths(int n, int a, int b);

// The list positions of the range from the first path of order `min` to the last of order
// `max` (a text that names no order counts as position 0), none beyond the list's last entry
// (`listCount` entries); at least the first.
std::vector<std::int32_t> PathRangePositions(std::string_view min, std::string_view max, std::int32_t listCount);

// The path of a list entry as choosing it sets the dialog: N, A and B of its text, and, where
// the paths are counted ("Degeneracy?"), the distinct ray paths it stands for (2 for N = 2 and
// A = 4, else RayPathDegeneracy for the classes of several paths, else 1); 1 uncounted.
CoatedPath PathOfEntry(std::int32_t position, bool counted);

// The paths a range of the list sums, in list order.
std::vector<CoatedPath> PathRange(std::string_view min, std::string_view max, bool counted);

} // namespace layered
