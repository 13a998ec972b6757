#pragma once
// The frames of a Lee diagram turned into sky simulations: each column's colours scaled to its
// own brightest component, its caption and its file name. No Qt.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

// Frame s of a diagram of a size distribution: each of the six components of every row the mean
// over the columns s - reach .. s + reach that the diagram holds (0 .. columns.size() - 1),
// weighted by weights[|j|], of those columns' rows as the sun-disc step left them; held at single
// precision as the diagram keeps its cells, so that the frame shows what column s of the drawn
// diagram shows. The neighbours enter with their own values, never with means already taken.
// Without a weight for the frame's own size (weights[0] not above 0: no distribution has been
// drawn since the program started) every row is dark and the frame shows the background.
std::vector<LeeRow> sizeSmoothedFrame(std::span<const std::vector<LeeRow>> columns, std::span<const float> weights,
                                      std::int32_t reach, std::int64_t s);

// "5000.bmp" for column 0, "5001.bmp" for column 1, ... (no blank before the number: a name
// starting with a blank is easily lost or mistyped).
std::string frameFileName(std::int32_t s);

} // namespace sky
