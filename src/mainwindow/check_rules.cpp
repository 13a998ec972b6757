/*
 * Pure arithmetic and text helpers that hold no shared state, so each result depends on the
 * arguments alone. Values are narrowed to float before they are compared, which lets a typed edge
 * equal a stored float edge. For a Lee diagram, leeRadiusGrid must come first: its ratio feeds
 * both the verdict and the minimum quoted in a refusal.
 */
#include "mainwindow/check_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numeric/elementary.h"
#include "platform/core/numbers.h"

namespace check_rules {

float single(double value)
{
    if (const auto s = toSingle(value))
        return *s;
    // NaN must be caught before the sign test, which would turn it into minus infinity.
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

bool bandWithin(float min, float max, float lower, float upper)
{
    // Both edges count as inside; a NaN anywhere fails.
    return lower <= min && max <= upper;
}

bool isSubMultipleOf90(double step)
{
    // A step beyond 90 degrees goes into 90 no whole time (0 would pass the fraction test).
    const double q = 90.0 / step;
    // Step 7.5 gives 12 and passes; 40 gives 2.25 and fails.
    return q >= 1 && q - std::trunc(q) <= 0.001;
}

LeeRadiusGrid leeRadiusGrid(double smallest, double largest, double steps)
{
    LeeRadiusGrid g;
    g.steps = single(steps);
    g.ratio = single(std::pow(largest / smallest, 1.0 / static_cast<double>(g.steps)));
    return g;
}

DeviationVerdict leeDeviationVerdict(float relativeSD, const LeeRadiusGrid& grid)
{
    // Three deviations counted in radius steps: deviation 0.1 with ratio 1.05 gives about 6.
    const float spread = single(3.0 * static_cast<double>(relativeSD) / (static_cast<double>(grid.ratio) - 1.0));
    // Tested first, so on grids under 9 steps a spread between steps / 3 and 3 is TooLarge.
    if (spread > grid.steps / 3.0f)
        return DeviationVerdict::TooLarge;
    if (spread < 3.0f)
        return DeviationVerdict::TooSmall;
    return DeviationVerdict::Accepted;
}

std::string leastDeviationText(const LeeRadiusGrid& grid)
{
    // The added 0.001 (0.1 %) outweighs the at most 0.05 % lost in rounding, so the quoted value
    // stays above one step.
    return signedText(RoundDecimals((static_cast<double>(grid.ratio) - 1.0 + 0.001) * 100.0, 1));
}

std::string dataFileBandPrompt(float lowUm, float highUm, const std::string& name, float needLowUm, float needHighUm)
{
    // "300 - 800 nm (0.3 - 0.8 um)", or one wavelength alone.
    const auto band = [](float lo, float hi) {
        const std::string nm = lo == hi ? plainText(lo * 1000.0f) : plainText(lo * 1000.0f) + " - " + plainText(hi * 1000.0f);
        const std::string um = lo == hi ? plainText(lo) : plainText(lo) + " - " + plainText(hi);
        return nm + " nm (" + um + " \u00B5m)";
    };
    return "Values for refractive index of " + name + " are valid only for the band " + band(lowUm, highUm) +
           "; the calculation needs " + band(needLowUm, needHighUm) + ".";
}

bool isWavelengthCountText(std::string_view text)
{
    if (text == "RGB" || text == "High" || text == "Med." || text == "Low")
        return true;
    // Nine digits at most keep the number within a 32-bit int; all_of alone would accept empty
    // text.
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace check_rules
