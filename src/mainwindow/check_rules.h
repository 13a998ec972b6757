#pragma once
// The arithmetic of the input checks, apart from the window: band edges in single precision,
// the angle-step rule, the radius grid of a Lee diagram and the texts that carry numbers.
#include <cstdint>
#include <string>
#include <string_view>

namespace check_rules {

// A double as the single-precision value the band checks compare (beyond the single range:
// plus or minus infinity).
float single(double value);

// lower <= min and max <= upper, all in single precision.
bool bandWithin(float min, float max, float lower, float upper);

// 90 degrees divided by the step leaves (within 0.001) a whole number of 1 or more.
bool isSubMultipleOf90(double step);

// The radius grid of the coming Lee diagram: `steps` geometric steps from the smallest to the
// largest radius, ratio (largest / smallest)^(1 / steps), in single precision.
struct LeeRadiusGrid {
    float steps = 0;
    float ratio = 0;
};
LeeRadiusGrid leeRadiusGrid(double smallest, double largest, double steps);

// Judges the relative standard deviation of a log-normal distribution against that grid: it
// must span at least one radius step, and three deviations must fit in a third of the grid.
// Needs ratio > 1.
enum class DeviationVerdict { Accepted, TooLarge, TooSmall };
DeviationVerdict leeDeviationVerdict(float relativeSD, const LeeRadiusGrid& grid);

// The least standard deviation (in %) for the grid, as the refusal names it: one decimal,
// a blank for the sign and no zero before the point (" 5.2", " .5").
std::string leastDeviationText(const LeeRadiusGrid& grid);

// The refusal of a wavelength outside the table of a refractive-index data file, for the
// band [lowUm, highUm] and the material `name` (UTF-8, with the micro sign): the table's band
// and the band the calculation needs, [needLowUm, needHighUm] (one wavelength when equal).
std::string dataFileBandPrompt(float lowUm, float highUm, const std::string& name, float needLowUm, float needHighUm);

// Whether the text of "Number of wavelengths" is a count the list offers: one of its named
// choices (RGB, High, Med., Low) or a whole number written in digits alone ("30", not "30expt"
// nor "2.5").
bool isWavelengthCountText(std::string_view text);

} // namespace check_rules
