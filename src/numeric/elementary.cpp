/*
 * Provides elementary functions that treat the ends of their domain separately, and turns numbers
 * into label text by rounding first and then repairing the sign column and leading zero.
 */
#include "numeric/elementary.h"

#include <cmath>

#include "numeric/constants.h"
#include "platform/core/numbers.h"

double ArcSin(double x)
{
    if (x >= 1)
        return kHalfPi;
    if (x <= -1)
        return -kHalfPi;
    // The clamps above keep the root positive; x = 0.5 gives atan(0.577) = 0.5236.
    return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCos(double x)
{
    if (x >= 1)
        return 0;
    if (x <= -1)
        return kPi;
    if (x == 0)
        return kHalfPi;
    const double a = std::atan(std::sqrt(1 - x * x) / x);
    // For negative x the arctangent is negative and belongs half a turn further: x = -0.5 gives
    // -1.0472 + pi = 2.0944.
    return a < 0 ? a + kPi : a;
}

double RoundDecimals(double x, int n)
{
    const double scale = std::pow(10.0, n);
    return std::floor(x * scale + 0.5) / scale;
}

std::string NumberText(double x, int n)
{
    std::string text;
    if (x > 0.0001) {
        text = signedText(RoundDecimals(x, n));
    } else if (x == 0) {
        text = "0";
    } else if (x < 0) {
        // The magnitude is rounded, so halves go away from zero.
        std::string digits = signedText(RoundDecimals(-x, n)).substr(1);
        if (!digits.empty() && digits[0] == '.')
            digits.insert(0, "0");
        text = "-" + digits;
    } else {
        text = scientificText(x);
    }
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos && text[first] == '.')
        return "0" + text.substr(first);
    return text;
}

double SafeLog10(double x)
{
    if (x > 1)
        return std::log(x) / std::log(10.0);
    if (x == 1)
        return 0;
    // This test must come before the last line, as it keeps zero and negatives out of the
    // logarithm and 1/x finite.
    if (x < 1e-300)
        return -300;
    return -std::log(1 / x) / std::log(10.0);
}
