#pragma once
// The built-in water tables: complex refractive index of liquid water from two published
// data sets, compiled into Arcolux as 32-bit values (tools/gen_water_tables.py writes
// them). Start-up copies them into the window's arrays; no file is read.

#include "refractive/table_lookup.h"

namespace refractive {

inline constexpr int kSegelsteinRows = 1261;  // 0.01 um to 10 m
inline constexpr int kRayRows = 90;           // 0.2 um to 30000 um

namespace water_data {
extern const float kSegelsteinLambda[kSegelsteinRows];
extern const float kSegelsteinN[kSegelsteinRows];
extern const float kSegelsteinK[kSegelsteinRows];
extern const float kRayLambda[kRayRows];
extern const float kRayN[kRayRows];
extern const float kRayK[kRayRows];
}  // namespace water_data

inline IndexTable segelstein_table()
{
    return {water_data::kSegelsteinLambda, water_data::kSegelsteinN, water_data::kSegelsteinK};
}

inline IndexTable ray_table() { return {water_data::kRayLambda, water_data::kRayN, water_data::kRayK}; }

}  // namespace refractive
