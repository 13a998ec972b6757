/*
 * Lists, for each graph type text, the numeric family and variant codes that the lookup must give.
 * The test of the type codes loops over the rows, passes each text to the lookup and compares both
 * codes. Because the numbers stand here apart from the program's own table, a changed code there
 * makes the test fail.
 */
#pragma once
// The graph types as the calculation and drawing know them, written out by hand from the
// program's table of graph types: text, family and variant (-1: the previous variant stays).

namespace graph_type_expectations {

struct Expected {
    // Matched character for character, including case, spaces and punctuation: one map row has "&"
    // and its neighbour "and".
    const char* text;
    // Compared with codeOf() of the family found. Several rows share a family, and the subtype
    // then tells them apart.
    int type;
    // For example, "Intensity v. refractive index" has -1, so a subtype set before the lookup must
    // survive it.
    int subtype;  // -1: the previous subtype stays
};

// Subtypes need not be consecutive: family 10 has 1, 2 and 10, and family 26 has 1, 2 and 4, so
// gaps must not be closed by renumbering. The loop covers only what is listed, so a new graph type
// needs its own row here to have its codes checked.
inline const Expected kExpected[] = {
    {"Intensity v. scattering angle", 1, 1},
    {"Phase function", 1, 2},
    {"Watts/sq. m. v. scattering angle", 1, 3},
    {"Differential cross-section v. angle", 1, 4},
    {"Contour 2-angle", 1, 5},
    {"Scattering matrix", 1, 6},
    {"CPDF", 1, 7},
    {"Intensity v. wavelength", 10, 1},
    {"Scattering matrix: wavelength", 10, 2},
    {"Debye analysis", 10, 10},
    {"Intensity v. radius", 11, 1},
    {"Intensity v. size parameter x", 11, 2},
    {"Intensity v. diameter", 11, 3},
    {"Intensity v. refractive index", 12, -1},
    {"Convergence", 13, -1},
    {"Qext/Qsca/Qabs v. radius", 14, 1},
    {"Cext/Csca/Cabs v. radius", 14, 2},
    {"Qext/Qsca/Qabs v. size x", 14, 3},
    {"Cext/Csca/Cabs v. size x", 14, 4},
    {"Qext/Qsca/Qabs v. diameter", 14, 5},
    {"Cext/Csca/Cabs v. diameter", 14, 6},
    {"Qback v. radius", 14, 7},
    {"Qback v. diameter", 14, 8},
    {"Qback v. size x", 14, 9},
    {"Qradar v. radius", 14, 10},
    {"Qradar v. diameter", 14, 11},
    {"Qradar v. size x", 14, 12},
    {"Qext/Qsca/Qabs v. wavelength", 15, 1},
    {"Cext/Csca/Cabs v. wavelength", 15, 2},
    {"Qback v. wavelength", 15, 9},
    {"Qradar v. wavelength", 15, 12},
    {"Qext/Qsca/Qabs impulse response", 15, 13},
    {"Asymmetry g v. radius", 16, 1},
    {"Asymmetry g v. size x", 16, 2},
    {"Asymmetry g v. wavelength", 16, 3},
    {"Albedo v. radius", 17, 1},
    {"Albedo v. size x", 17, 2},
    {"Albedo v. wavelength", 17, 3},
    {"Scattered power v. radius", 18, 1},
    {"Scattered power v. diameter", 18, 2},
    {"Scattered power v. wavelength", 18, 3},
    {"Impulse response", 19, 1},
    {"Lee diagram: radius", 20, 1},
    {"Lee diagram: refractive index", 20, 2},
    {"Map: angle v. RI of sphere", 22, 1},
    {"Map: angle v. RI of medium", 22, 2},
    {"Map: angle v. imaginary RI", 23, 1},
    {"Map: angle v. radius", 24, 1},
    {"Map: angle v. wavelength", 25, 1},
    {"Map: Q v. RI & size x", 26, 1},
    {"Map: Q1 v. RI and size x", 26, 2},
    {"Map: RI v. size x", 26, 4},
    {"Map: Q v. Imag RI & size x", 27, 1},
    {"Map: Q v. Real RI & Imag RI", 28, 1},
    {"Map: real RI v. imag RI", 28, 3},
    {"Vol: Int v. xPart", 30, -1},
    {"Vol: Int v. N", 31, -1},
    {"Vol: Int v. time", 32, -1},
    {"Vol: Int v. radius", 33, -1},
};

} // namespace graph_type_expectations
