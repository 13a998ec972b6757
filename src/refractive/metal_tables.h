#pragma once
// Gold, silver and copper: n and k at 49 wavelengths from 0.187878 to 1.93749 um (rows 1 to
// 49; row 0 exists and is not used), and the look-ups in them and in a data file's table.

#include <optional>

#include "refractive/table_lookup.h"

namespace refractive {

inline constexpr int kMetalRows = 49;

namespace metal_data {
extern const float kMetalLambda[kMetalRows + 1];
extern const float kGoldN[kMetalRows + 1];
extern const float kGoldK[kMetalRows + 1];
extern const float kSilverN[kMetalRows + 1];
extern const float kSilverK[kMetalRows + 1];
extern const float kCopperN[kMetalRows + 1];
extern const float kCopperK[kMetalRows + 1];
}  // namespace metal_data

enum class Metal { Gold, Silver, Copper };

IndexTable metal_table(Metal metal);

// n and k of a metal at a wavelength already rounded to 32 bits, linearly or by the cubic
// through the four rows around it. Nothing outside the table: it is not extended.
std::optional<ComplexIndex> metal_index(Metal metal, float wavelength, bool cubic);

// n and k from a data file's table (rows 1 .. count), linearly or by the cubic through four
// rows (not on the last two intervals); below the first row the first row's values, above
// the last the last row's. Nothing when the table is empty, or holds one row and the
// wavelength is that row's own.
std::optional<ComplexIndex> data_file_index(const IndexTable& table, int count, double wavelength,
                                            bool cubic);

}  // namespace refractive
