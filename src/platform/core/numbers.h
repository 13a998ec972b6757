#pragma once
// Numbers and text: how Arcolux reads a number from a text and writes a number as text.
// Every function here ignores the C and C++ locales: the decimal sign is always ".".
//
// Texts are UTF-8 std::string / std::string_view; the number forms below are pure ASCII.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// ---- Reading -------------------------------------------------------------------------------

// The number a text begins with. Leading blanks and tabs are skipped; then an optional sign,
// digits with at most one "." and an optional exponent ("e" or "E", optional sign, digits).
// Reading stops at the first character that cannot continue the number, so "1,5" is 1,
// "1.5e3" is 1500, "2.5.1" is 2.5, "1e" is 1 and "Automatic", "" and "." are 0 (length 0).
struct LeadingNumber {
    double value = 0.0;      // 0 when there is no number; never negative zero
    std::size_t length = 0;  // characters taken from the text, blanks included; 0: no number
    bool finite = true;      // false when the digits name a magnitude beyond the double range
                             // ("1e999"): value is then +-infinity
};
LeadingNumber leadingNumber(std::string_view text);

// The value of a text: leadingNumber(text).value. A text such as "1e999" gives +-infinity;
// callers that must refuse such a text use finiteTextValue.
double textValue(std::string_view text);

// The value of a text, or nothing when the text names a number beyond the double range.
// A text with no number at all still has the value 0.
std::optional<double> finiteTextValue(std::string_view text);

// ---- Writing -------------------------------------------------------------------------------
//
// Shortest decimal form of a value rounded to 15 significant digits (double) or 7 (float):
// no trailing zeros, a decimal point only when decimals follow, and the exponent form
// (mantissa, "E", sign, at least two exponent digits: "1E-05", "1.234568E+08") when the
// decimal exponent of the rounded value is -5 or less, or at least the number of significant
// digits (15 for a double, 7 for a float). Negative zero is written as zero. Every finite
// value reads back finite: the few largest, which would round up past the largest number of
// their type, are written with the digits below ("1.79769313486231E+308"). Non-finite
// values are written "Infinity", "-Infinity" and "NaN" (they never read back as numbers).

// The printed form: one blank in the place of the sign of a value that is not negative,
// "-" otherwise, and no "0" before the decimal point of a magnitude below 1:
// " .5", "-2.5", " 1E-05", " 300", " 0".
std::string signedText(double value);
std::string signedText(float value);
std::string signedText(std::int32_t value);
std::string signedText(std::int16_t value);

// The plain form: no blank for the sign, and a "0" before the decimal point of a magnitude
// below 1: "0.65", "-0.5", "1E-05", "10".
std::string plainText(double value);
std::string plainText(float value);
std::string plainText(std::int32_t value);
std::string plainText(std::int16_t value);

// The named format "Scientific": one digit, ".", exactly two decimals, "E", the sign of the
// exponent and at least two exponent digits: 0.0000123 gives "1.23E-05", 0 gives "0.00E+00",
// -2500 gives "-2.50E+03". The value is rounded half to even on its exact binary value.
std::string scientificText(double value);

// A number written by a pattern, or by the name "Scientific" (scientificText).
// A pattern is made of "#", "0", "," and one optional ".":
//  - before the point, the number of "0" is the least number of whole digits (padded with
//    leading zeros); a "," anywhere there groups the whole digits by thousands with ",";
//    "#" only marks places: all whole digits are always written;
//  - after the point, each "0" is a decimal that is always written and each "#" one more
//    decimal that is written only when it is not a trailing zero;
//  - the value is first taken to 15 significant digits (7 for a float), then rounded to the
//    pattern's decimals with halves away from zero ("#0.##" of 2.345 is "2.35");
//  - a value with no decimal left is written without a decimal point: "###,##0.#######" of
//    3 is "3", of 1234.5 is "1,234.5"; "#0.##" of 0.001 is "0";
//  - "-" stands before a negative value unless its written digits are all zero.
// Any other pattern is a programming error: the plain form is written instead.
std::string formatNumber(double value, std::string_view pattern);
std::string formatNumber(float value, std::string_view pattern);

// ---- Whole numbers and widths ---------------------------------------------------------------

// How a value becomes a whole number.
enum class Rounding {
    HalfEven,  // nearest whole number, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2
    Floor,     // largest whole number not above: -2.5 -> -3
    Truncate,  // towards zero: -2.5 -> -2
};

// The value as a whole number (a double), by the given rounding; independent of the
// floating-point rounding mode. Non-finite values are returned unchanged.
double wholeNumber(double value, Rounding rounding = Rounding::HalfEven);

// The value as a 16-bit or 32-bit integer, or nothing when the whole number does not fit
// (or the value is not finite): an overflow is reported, never wrapped.
std::optional<std::int16_t> toInt16(double value, Rounding rounding = Rounding::HalfEven);
std::optional<std::int32_t> toInt32(double value, Rounding rounding = Rounding::HalfEven);

// The value as a 16-bit or 32-bit integer held within the type's range: a whole number above
// the range (or +infinity) gives the largest value, one below it (or -infinity) the smallest,
// NaN gives 0. For counts and indices whose out-of-range inputs are refused elsewhere, where a
// bound keeps the arithmetic defined.
std::int16_t clampedInt16(double value, Rounding rounding = Rounding::HalfEven);
std::int32_t clampedInt32(double value, Rounding rounding = Rounding::HalfEven);

// The value rounded to single precision (nearest, ties to even), or nothing when its
// magnitude is beyond the single range. Infinity and NaN are not accepted either.
std::optional<float> toSingle(double value);

// ---- Messages ------------------------------------------------------------------------------

// A message box's prompt on one line, as a terminal says it: its lines (apart at CR or LF)
// trimmed of blanks and joined by one blank, the empty ones and those that read `dropped`
// (trimmed) left out.
std::string promptOnOneLine(std::string_view prompt, std::string_view dropped = {});
