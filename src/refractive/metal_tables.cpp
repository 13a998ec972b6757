/*
 * Finds n and k in tables whose rows count from 1, for the built-in metals and for a data file
 * alike. metal_index gets its columns from metal_table, while data_file_index is handed a table;
 * both ask last_interval for the interval around the wavelength and then interpolate linearly or
 * by a cubic. They differ at the ends: a metal has no value outside its rows, a data file keeps
 * the values of its end row. The tables are constant, and no state is kept between calls.
 */
#include "refractive/metal_tables.h"

namespace refractive {

namespace metal_data {

// Row i here and row i of the n and k tables belong together: at row 36, 0.548671 um, gold has n
// 0.43 and k 2.455. A row added or removed must change in all seven tables and in kMetalRows; a
// list left too short still compiles, its tail filled with 0.
const float kMetalLambda[kMetalRows + 1] = {
    0.0f,  // row 0 is not used
    0.187878f, 0.191653f, 0.195275f, 0.199356f, 0.203278f, 0.207357f, 0.211965f, 0.216404f,
    0.221428f, 0.226277f, 0.231343f, 0.237093f, 0.242661f, 0.248995f, 0.255143f, 0.261603f,
    0.26898f, 0.276169f, 0.284403f, 0.292452f, 0.30097f, 0.310776f, 0.320413f, 0.33155f,
    0.342541f, 0.354285f, 0.367952f, 0.381537f, 0.397435f, 0.413332f, 0.430554f, 0.450908f,
    0.471482f, 0.495999f, 0.521007f, 0.548671f, 0.582158f, 0.616914f, 0.659573f, 0.704544f,
    0.756096f, 0.82119f, 0.892084f, 0.984124f, 1.08772f, 1.21568f, 1.39325f, 1.61039f,
    1.93749f,
};

const float kGoldN[kMetalRows + 1] = {
    0.0f,  // row 0 is not used
    1.28f, 1.32f, 1.34f, 1.33f, 1.33f, 1.3f, 1.3f, 1.3f,
    1.3f, 1.31f, 1.3f, 1.32f, 1.32f, 1.33f, 1.33f, 1.35f,
    1.38f, 1.43f, 1.47f, 1.49f, 1.53f, 1.53f, 1.54f, 1.48f,
    1.48f, 1.5f, 1.48f, 1.46f, 1.47f, 1.46f, 1.45f, 1.38f,
    1.31f, 1.04f, 0.62f, 0.43f, 0.29f, 0.21f, 0.14f, 0.13f,
    0.14f, 0.16f, 0.17f, 0.22f, 0.27f, 0.35f, 0.43f, 0.56f,
    0.92f,
};

const float kGoldK[kMetalRows + 1] = {
    0.0f,  // row 0 is not used
    1.188f, 1.203f, 1.226f, 1.251f, 1.277f, 1.304f, 1.35f, 1.387f,
    1.427f, 1.46f, 1.497f, 1.536f, 1.577f, 1.631f, 1.668f, 1.749f,
    1.803f, 1.847f, 1.869f, 1.878f, 1.889f, 1.893f, 1.898f, 1.883f,
    1.871f, 1.866f, 1.895f, 1.933f, 1.952f, 1.958f, 1.948f, 1.914f,
    1.849f, 1.833f, 2.081f, 2.455f, 2.863f, 3.272f, 3.697f, 4.103f,
    4.542f, 5.083f, 5.663f, 6.35f, 7.15f, 8.145f, 9.519f, 11.21f,
    13.78f,
};

const float kSilverN[kMetalRows + 1] = {
    0.0f,  // row 0 is not used
    1.07f, 1.1f, 1.12f, 1.14f, 1.15f, 1.18f, 1.2f, 1.22f,
    1.25f, 1.26f, 1.28f, 1.28f, 1.3f, 1.31f, 1.33f, 1.35f,
    1.38f, 1.41f, 1.41f, 1.39f, 1.34f, 1.13f, 0.81f, 0.17f,
    0.14f, 0.1f, 0.07f, 0.05f, 0.05f, 0.05f, 0.04f, 0.04f,
    0.05f, 0.05f, 0.05f, 0.06f, 0.05f, 0.06f, 0.05f, 0.04f,
    0.03f, 0.04f, 0.04f, 0.04f, 0.04f, 0.09f, 0.13f, 0.15f,
    0.24f,
};

const float kSilverK[kMetalRows + 1] = {
    0.0f,  // row 0 is not used
    1.212f, 1.232f, 1.255f, 1.277f, 1.296f, 1.312f, 1.325f, 1.336f,
    1.342f, 1.344f, 1.357f, 1.367f, 1.378f, 1.389f, 1.393f, 1.387f,
    1.372f, 1.331f, 1.264f, 1.161f, 0.964f, 0.616f, 0.392f, 0.829f,
    1.142f, 1.419f, 1.657f, 1.864f, 2.07f, 2.275f, 2.462f, 2.657f,
    2.869f, 3.093f, 3.324f, 3.586f, 3.858f, 4.152f, 4.483f, 4.838f,
    5.242f, 5.727f, 6.312f, 6.992f, 7.795f, 8.828f, 10.1f, 11.85f,
    14.08f,
};

const float kCopperN[kMetalRows + 1] = {
    0.0f,  // row 0 is not used
    0.94f, 0.95f, 0.97f, 0.98f, 0.9f, 1.01f, 1.04f, 1.08f,
    1.13f, 1.18f, 1.23f, 1.28f, 1.34f, 1.37f, 1.41f, 1.41f,
    1.45f, 1.46f, 1.45f, 1.42f, 1.4f, 1.38f, 1.38f, 1.34f,
    1.36f, 1.37f, 1.36f, 1.33f, 1.32f, 1.28f, 1.25f, 1.24f,
    1.25f, 1.22f, 1.18f, 1.02f, 0.7f, 0.3f, 0.22f, 0.21f,
    0.24f, 0.26f, 0.3f, 0.32f, 0.36f, 0.48f, 0.6f, 0.76f,
    1.09f,
};

const float kCopperK[kMetalRows + 1] = {
    0.0f,  // row 0 is not used
    1.337f, 1.388f, 1.44f, 1.493f, 1.55f, 1.599f, 1.651f, 1.699f,
    1.737f, 1.768f, 1.792f, 1.802f, 1.799f, 1.783f, 1.741f, 1.691f,
    1.668f, 1.646f, 1.633f, 1.633f, 1.679f, 1.729f, 1.783f, 1.821f,
    1.864f, 1.916f, 1.975f, 2.045f, 2.116f, 2.207f, 2.305f, 2.397f,
    2.483f, 2.564f, 2.608f, 2.577f, 2.704f, 3.205f, 3.747f, 4.205f,
    4.665f, 5.18f, 5.768f, 6.421f, 7.217f, 8.245f, 9.439f, 11.12f,
    13.43f,
};

}  // namespace metal_data

using namespace metal_data;

// Copper leaves the switch for the last return, so every path returns a table.
IndexTable metal_table(Metal metal)
{
    switch (metal) {
    case Metal::Gold:
        return {kMetalLambda, kGoldN, kGoldK};
    case Metal::Silver:
        return {kMetalLambda, kSilverN, kSilverK};
    case Metal::Copper:
        break;
    }
    return {kMetalLambda, kCopperN, kCopperK};
}

std::optional<ComplexIndex> metal_index(Metal metal, float wavelength, bool cubic)
{
    const IndexTable table = metal_table(metal);
    const double w = wavelength;
    const auto at = last_interval(table.lambda, 1, kMetalRows, w);
    if (!at)
        return std::nullopt;
    if (!cubic)
        return interpolate_linear(table, *at);
    // Rows i - 1 .. i + 2, moved inwards at the two end intervals.
    int first = at->row - 1;
    // In interval 1 the first row would be the unused row 0; rows 1 to 4 are taken instead.
    if (first < 1)
        first = 1;
    // In interval 48 the first row would be 47 and the fourth 50, past the table; 46 gives rows 46
    // to 49.
    if (first > kMetalRows - 3)
        first = kMetalRows - 3;
    return interpolate_cubic(table, first, w);
}

std::optional<ComplexIndex> data_file_index(const IndexTable& table, int count, double wavelength,
                                            bool cubic)
{
    if (count < 1)
        return std::nullopt;
    // Rounded to 32 bits like the rows, so that a wavelength equal to an end row's compares equal
    // to it below.
    const double w = static_cast<float>(wavelength);
    std::optional<ComplexIndex> value;
    if (const auto at = last_interval(table.lambda, 1, count, w)) {
        // With 5 rows, intervals 1 and 2 both use the cubic through rows 1 to 4, and intervals 3
        // and 4 are linear. Fewer than 4 rows are always linear.
        if (cubic && at->row + 3 <= count)
            value = interpolate_cubic(table, at->row == 1 ? 1 : at->row - 1, wavelength);
        else
            value = interpolate_linear(table, *at);
    }
    // The end tests come after the look-up and replace its result. They rely on ascending rows,
    // with row 1 the lowest and row count the highest.
    if (w < table.lambda[1])
        value = ComplexIndex{table.n[1], table.k[1]};
    if (w > table.lambda[count])
        value = ComplexIndex{table.n[count], table.k[count]};
    return value;
}

}  // namespace refractive
