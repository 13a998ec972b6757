/*
 * Copies the compiled-in water columns into storage the caller owns, one column per call and in
 * any order.
 */
#include "refractive/water_tables.h"

#include <algorithm>

using namespace refractive::water_data;

// The extent puts the row count into the parameter's type: a built-in array, std::array or
// fixed-size span of another length does not convert, so the copy needs no length check of its
// own.
void read_RIfile1(std::span<float, refractive::kSegelsteinRows> SegelsteinLambda)
{
    std::copy(std::begin(kSegelsteinLambda), std::end(kSegelsteinLambda), SegelsteinLambda.begin());
}

void read_RIfile2(std::span<float, refractive::kSegelsteinRows> SegelsteinN)
{
    std::copy(std::begin(kSegelsteinN), std::end(kSegelsteinN), SegelsteinN.begin());
}

void read_RIfile3(std::span<float, refractive::kSegelsteinRows> SegelsteinK)
{
    std::copy(std::begin(kSegelsteinK), std::end(kSegelsteinK), SegelsteinK.begin());
}

void read_RIfile4(std::span<float, refractive::kRayRows> RayLambda)
{
    std::copy(std::begin(kRayLambda), std::end(kRayLambda), RayLambda.begin());
}

void read_RIfile5(std::span<float, refractive::kRayRows> RayN)
{
    std::copy(std::begin(kRayN), std::end(kRayN), RayN.begin());
}

void read_RIfile6(std::span<float, refractive::kRayRows> RayK)
{
    std::copy(std::begin(kRayK), std::end(kRayK), RayK.begin());
}
