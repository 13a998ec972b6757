#pragma once
// The built-in water tables: complex refractive index of liquid water from two published
// data sets, compiled into the program as 32-bit values. The six fill routines copy one
// column each into the window's arrays at start-up; no file is read.

#include <span>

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

}  // namespace refractive

// Each fills every element of its array, from index 0 upwards.
void read_RIfile1(std::span<float, refractive::kSegelsteinRows> SegelsteinLambda);
void read_RIfile2(std::span<float, refractive::kSegelsteinRows> SegelsteinN);
void read_RIfile3(std::span<float, refractive::kSegelsteinRows> SegelsteinK);
void read_RIfile4(std::span<float, refractive::kRayRows> RayLambda);
void read_RIfile5(std::span<float, refractive::kRayRows> RayN);
void read_RIfile6(std::span<float, refractive::kRayRows> RayK);
