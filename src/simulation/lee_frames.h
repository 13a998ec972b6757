#pragma once
// The frames of a Lee diagram turned into sky simulations: each column's colours scaled to its
// own brightest component, its caption and its file name. No Qt.

#include <cstdint>
#include <span>
#include <string>

namespace sky {

// One displayed angle of a column: the smoothed red, green, blue of perpendicular and parallel
// light.
struct LeeRow {
    double perp[3] = {0, 0, 0};
    double para[3] = {0, 0, 0};
};

// The largest component of the perpendicular, parallel and unpolarised (their mean) triples.
struct FrameMaxima {
    double perp = 0, par = 0, unpol = 0;
    double normaliser() const { return perp > par ? perp : par; }
};
FrameMaxima frameMaxima(std::span<const LeeRow> rows);

// The nine table values of a row (perpendicular, parallel, unpolarised red, green, blue):
// 255 K X / M at single precision; all 0 when M is not above 0 (a column without light shows the
// background).
void frameRowValues(const LeeRow& row, double brightness, double normaliser, float out[9]);

// "r = " and the radius of column s to 2 decimals, " " and "um" with the micro sign; or "n = " and
// the refractive index to 4 decimals; numbers with a blank for the sign, as printing writes them.
std::string frameCaption(bool radius, float paramMin, float paramMax, float logStepRatio, std::int32_t steps,
                         std::int32_t s);

// " 5000.bmp" for column 0, " 5001.bmp" for column 1, ...
std::string frameFileName(std::int32_t s);

} // namespace sky
