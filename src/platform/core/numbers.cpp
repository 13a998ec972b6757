/*
 * Turns numbers into decimal text, reads them from text, and narrows doubles to whole numbers or
 * singles. The printed, plain and pattern forms share one path: decimalOf rounds a magnitude to
 * its significant digits once, and the callers lay those digits out as characters, without further
 * floating-point arithmetic. The scientific form skips that step and rounds the binary value
 * directly. Reading scans the text by hand to find where the number ends, then leaves the
 * conversion to std::from_chars. Integer conversions round through wholeNumber first and check the
 * range before they cast. No call depends on an earlier one.
 */
#include "platform/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// Defined for every char, also the negative ones that UTF-8 bytes give where char is signed;
// std::isdigit is not, and it consults the locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A finite, non-zero magnitude as decimal digits d1 d2 ... dn (no trailing zeros) times
// 10^(exponent - n + 1): d1 stands at the place 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Rounds by printing in scientific form and picking the text apart. 1234.5 at 15 digits prints as
// "1.23450000000000e+03", which gives digits "12345" and exponent 3. The magnitude must be finite
// and above zero: an infinity prints without an "e" to search for.
template <typename T>
Decimal decimalOf(T magnitude, int significant)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                             significant - 1);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    Decimal d;
    std::size_t e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (isDigit(s[i]))
            d.digits.push_back(s[i]);
    int exponent = 0;
    // std::from_chars accepts a "-" but no "+", so a plus is stepped over and a minus is left for
    // it to read.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    d.exponent = exponent;
    // The largest values round up past the largest number of the type ("1.79769313486232E+308"
    // for a double), which would read back as infinity: they take the digits below instead.
    T back{};
    // The exponent test keeps tiny values out, since a number too small for the type reports the
    // same error as one too large.
    if (exponent > 0 && std::from_chars(s.data(), s.data() + s.size(), back).ec == std::errc::result_out_of_range) {
        std::size_t i = d.digits.size();
        // Subtracts one unit from the last kept digit, borrowing through zeros: "179769313486232"
        // becomes "179769313486231".
        while (i > 0 && d.digits[i - 1] == '0')
            d.digits[--i] = '9';
        if (i > 0)
            --d.digits[i - 1];
    }
    // One digit always stays, as magnitudeText reads digits[0] unasked.
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Expects an infinity or NaN. NaN is tested first because it compares false with 0 and would come
// out as "Infinity".
std::string nonFiniteText(double v)
{
    if (std::isnan(v))
        return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// Digits of a magnitude in the shortest form (see the header), without any sign.
template <typename T>
std::string magnitudeText(T magnitude, int significant, bool zeroBeforePoint)
{
    if (magnitude == 0)
        return "0";
    Decimal d = decimalOf(magnitude, significant);
    const int n = static_cast<int>(d.digits.size());
    std::string out;
    // The exponent is that of the rounded value, so 999999999999999.875 at 15 digits has already
    // become 1 times 10^15 and is written "1E+15".
    if (d.exponent <= -5 || d.exponent >= significant) {
        out.push_back(d.digits[0]);
        if (n > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        out.push_back('E');
        out.push_back(d.exponent < 0 ? '-' : '+');
        int a = std::abs(d.exponent);
        if (a < 10)
            out.push_back('0');
        out += std::to_string(a);
    } else if (d.exponent >= 0) {
        const int whole = d.exponent + 1;
        // Places beyond the stored digits are zeros that decimalOf trimmed: 300 is digits "3" with
        // exponent 2, so two zeros are added.
        for (int i = 0; i < whole; ++i)
            out.push_back(i < n ? d.digits[static_cast<std::size_t>(i)] : '0');
        if (n > whole) {
            out.push_back('.');
            out.append(d.digits, static_cast<std::size_t>(whole));
        }
    } else {
        if (zeroBeforePoint)
            out.push_back('0');
        out.push_back('.');
        // The zeros between the point and the first digit: 0.05 has exponent -2 and gets one.
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
    }
    return out;
}

template <typename T>
std::string numberText(T value, int significant, bool signBlank)
{
    // Only positive infinity gets the blank for its sign; NaN is written bare in both forms.
    if (!std::isfinite(value))
        return (signBlank && !(value < 0) && !std::isnan(value) ? " " : "") +
               nonFiniteText(static_cast<double>(value));
    const bool negative = value < 0;  // false for negative zero
    std::string out = negative ? "-" : (signBlank ? " " : "");
    return out + magnitudeText(std::fabs(value), significant, !signBlank);
}

// Reads the pattern into counts, rounds the decimal digits to the pattern's decimals, then trims,
// pads and groups them as text. A second "." or a "," after the point lands in the decimal part
// and makes the pattern invalid.
template <typename T>
std::string formatPattern(T value, std::string_view pattern, int significant)
{
    const std::size_t point = pattern.find('.');
    const std::string_view wholePart = pattern.substr(0, point);
    const std::string_view decimalPart =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    int minWhole = 0, minDecimals = 0, maxDecimals = 0;
    bool grouping = false;
    for (char c : wholePart) {
        if (c == '0')
            ++minWhole;
        else if (c == ',')
            grouping = true;
        else if (c != '#')
            return plainText(value);
    }
    for (char c : decimalPart) {
        if (c == '0') {
            ++minDecimals;
            ++maxDecimals;
        } else if (c == '#') {
            ++maxDecimals;
        } else {
            return plainText(value);
        }
    }
    if (!std::isfinite(value))
        return nonFiniteText(static_cast<double>(value));

    // Fixed-point digits of the magnitude with maxDecimals decimals: digits[i] stands at the
    // place 10^(wholeCount - 1 - i).
    std::string digits;
    int wholeCount = 1;
    const T magnitude = std::fabs(value);
    if (magnitude != 0) {
        Decimal d = decimalOf(magnitude, significant);
        // At least one whole place is kept, so a magnitude below 1 has a units digit for a carry
        // to reach.
        wholeCount = std::max(d.exponent + 1, 1);
        const int total = wholeCount + maxDecimals;  // digits kept
        // The digit at place 10^p is d.digits[exponent - p].
        digits.assign(static_cast<std::size_t>(total), '0');
        for (int i = 0; i < total; ++i) {
            // A k outside the stored digits is a place before the first or after the last one, and
            // keeps its "0".
            int k = d.exponent - (wholeCount - 1 - i);
            if (k >= 0 && k < static_cast<int>(d.digits.size()))
                digits[static_cast<std::size_t>(i)] = d.digits[static_cast<std::size_t>(k)];
        }
        // Rounding looks at decimal digits, not the binary value: 1.005 is stored slightly below
        // 1.005, yet its digits "1005" make "0.00" give "1.01". A negative index means the first
        // dropped place is a zero ahead of the first digit, so nothing rounds up.
        const int next = d.exponent - (wholeCount - 1 - total);  // first digit dropped
        if (next >= 0 && next < static_cast<int>(d.digits.size()) &&
            d.digits[static_cast<std::size_t>(next)] >= '5') {
            // Carries through nines. When all are nines the number gains a whole place: 9.996 with
            // "0.00" goes from "999" to "000" to "1000", and wholeCount 2 makes it "10.00".
            int i = total - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
                digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++wholeCount;
            }
        }
    } else {
        digits.assign(static_cast<std::size_t>(wholeCount + maxDecimals), '0');
    }

    std::string whole = digits.substr(0, static_cast<std::size_t>(wholeCount));
    std::string decimals = digits.substr(static_cast<std::size_t>(wholeCount));
    // Taken after rounding, so -0.001 with "#0.##" is "0" and not "-0".
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    std::size_t firstNonZero = whole.find_first_not_of('0');
    // Drops the units zero too, and only the pattern's "0" places bring it back: 0.5 is ".5" with
    // "#.##" and "0.5" with "0.##".
    whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
    if (static_cast<int>(whole.size()) < minWhole)
        whole.insert(0, static_cast<std::size_t>(minWhole) - whole.size(), '0');
    while (static_cast<int>(decimals.size()) > minDecimals && decimals.back() == '0')
        decimals.pop_back();
    if (whole.empty() && decimals.empty())
        whole = "0";
    // Grouping follows the padding, so padded zeros are grouped as well: 5 with "0,000" is
    // "0,005".
    if (grouping) {
        std::string grouped;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (i != 0 && (whole.size() - i) % 3 == 0)
                grouped.push_back(',');
            grouped.push_back(whole[i]);
        }
        whole = grouped;
    }
    std::string out = (value < 0 && !allZero) ? "-" : "";
    out += whole;
    if (!decimals.empty())
        out += "." + decimals;
    return out;
}

// Rounding comes before the range check: for 16 bits 32767.4 fits, while 32767.5 goes to 32768 and
// gives nothing. The check must precede the cast, which is undefined out of range. The limits are
// exact as doubles for 16 and 32 bits; the 64-bit maximum would round up to 2^63 and slip past the
// ">".
template <typename Int>
std::optional<Int> toInteger(double value, Rounding rounding)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = wholeNumber(value, rounding);
    if (whole < static_cast<double>(std::numeric_limits<Int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(whole);
}

template <typename Int>
Int clampedInteger(double value, Rounding rounding)
{
    // NaN fails both comparisons below and would reach the cast; infinities pass through
    // wholeNumber and are caught by the bounds.
    if (std::isnan(value))
        return 0;
    const double whole = wholeNumber(value, rounding);
    if (whole <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (whole >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(whole);
}

}  // namespace

LeadingNumber leadingNumber(std::string_view text)
{
    LeadingNumber result;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Mantissa: digits, at most one point. Note the place of its first non-zero digit:
    // 10^order with order = (significant whole digits - 1), or -(zeros after the point + 1).
    const std::size_t mantissaStart = i;
    // These counts matter only when the conversion fails, to tell a number too large from one too
    // small.
    long long wholeSignificant = 0, leadingDecimalZeros = 0;
    bool nonZeroSeen = false, anyDigit = false;
    while (i < text.size() && isDigit(text[i])) {
        anyDigit = true;
        nonZeroSeen = nonZeroSeen || text[i] != '0';
        if (nonZeroSeen)
            ++wholeSignificant;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            anyDigit = true;
            if (!nonZeroSeen && text[i] == '0')
                ++leadingDecimalZeros;
            nonZeroSeen = nonZeroSeen || text[i] != '0';
            ++i;
        }
    }
    // Skipped blanks or a lone sign do not count either: the length stays 0.
    if (!anyDigit)
        return result;  // no number: 0, length 0
    const std::size_t mantissaEnd = i;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {  // "1e" and "1e+" end before the "e"
            while (j < text.size() && isDigit(text[j])) {
                if (exponent < 1000000000)  // far beyond any double: keeps the sum below safe
                    exponent = exponent * 10 + (text[j] - '0');
                // Digits past the cap are still passed over, so the length covers the whole
                // exponent.
                ++j;
            }
            if (exponentNegative)
                exponent = -exponent;
            i = j;
        }
    }
    result.length = i;
    if (!nonZeroSeen)
        return result;  // all digits zero: 0 (also "-0")

    // The standard conversion refuses a leading "+", so it gets the digits without the sign.
    std::string number(text.substr(mantissaStart, mantissaEnd - mantissaStart));
    // The exponent is always written out, in its capped form: "1.5" is converted as "1.5e0".
    number += 'e';
    number += std::to_string(exponent);
    double magnitude = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                               std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // std::from_chars reports both directions with one error and leaves magnitude untouched.
        // "1e999" has order 0 + 999, hence infinity; "0.001e-400" has order -3 - 400, hence 0.
        const long long order =
            (wholeSignificant > 0 ? wholeSignificant - 1 : -(leadingDecimalZeros + 1)) + exponent;
        if (order > 0) {
            magnitude = std::numeric_limits<double>::infinity();
            result.finite = false;
        } else {
            magnitude = 0.0;  // below the smallest double
        }
    } else if (std::isinf(magnitude)) {
        result.finite = false;
    }
    result.value = (negative ? -magnitude : magnitude) + 0.0;  // + 0.0: never negative zero
    return result;
}

double textValue(std::string_view text) { return leadingNumber(text).value; }

// A number too small for a double still counts as finite: "1e-999" gives 0, not nothing.
std::optional<double> finiteTextValue(std::string_view text)
{
    LeadingNumber n = leadingNumber(text);
    if (!n.finite)
        return std::nullopt;
    return n.value;
}

// Fifteen digits hide binary noise, so 0.1 + 0.2 prints as " .3"; the text may therefore read back
// as a slightly different double.
std::string signedText(double value) { return numberText(value, 15, true); }
std::string signedText(float value) { return numberText(value, 7, true); }
std::string signedText(std::int32_t value) { return (value < 0 ? "" : " ") + std::to_string(value); }
std::string signedText(std::int16_t value) { return signedText(static_cast<std::int32_t>(value)); }

std::string plainText(double value) { return numberText(value, 15, false); }
std::string plainText(float value) { return numberText(value, 7, false); }
std::string plainText(std::int32_t value) { return std::to_string(value); }
std::string plainText(std::int16_t value) { return std::to_string(value); }

std::string scientificText(double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    // Negative zero leaves here too; std::to_chars would keep its sign.
    if (value == 0)
        return "0.00E+00";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 2);
    std::string out(buf, static_cast<std::size_t>(res.ptr - buf));
    for (char& c : out)
        if (c == 'e')
            c = 'E';
    return out;
}

std::string formatNumber(double value, std::string_view pattern)
{
    // The name must match exactly; any other word fails as a pattern and gives the plain form.
    if (pattern == "Scientific")
        return scientificText(value);
    return formatPattern(value, pattern, 15);
}

std::string formatNumber(float value, std::string_view pattern)
{
    if (pattern == "Scientific")
        return scientificText(static_cast<double>(value));
    // Stays in float with 7 digits, so 0.1f is not shown with the extra digits it has as a double.
    return formatPattern(value, pattern, 7);
}

double wholeNumber(double value, Rounding rounding)
{
    if (!std::isfinite(value))
        return value;
    switch (rounding) {
    case Rounding::Floor:
        return std::floor(value);
    case Rounding::Truncate:
        return std::trunc(value);
    case Rounding::HalfEven:
        break;
    }
    const double below = std::floor(value);
    const double fraction = value - below;  // exact for every double
    // Comparing the fraction, instead of taking floor(value + 0.5), keeps 0.49999999999999994 at
    // 0, where the sum would round to 1.
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    // Works below zero too: -2.5 has below = -3, which is odd, so the result is -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<std::int16_t> toInt16(double value, Rounding rounding)
{
    return toInteger<std::int16_t>(value, rounding);
}

std::optional<std::int32_t> toInt32(double value, Rounding rounding)
{
    return toInteger<std::int32_t>(value, rounding);
}

std::int16_t clampedInt16(double value, Rounding rounding)
{
    return clampedInteger<std::int16_t>(value, rounding);
}

std::int32_t clampedInt32(double value, Rounding rounding)
{
    return clampedInteger<std::int32_t>(value, rounding);
}

std::optional<float> toSingle(double value)
{
    // Values from half an ulp above the largest single upwards round to infinity.
    static const double limit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
    // The limit itself is a tie that goes to infinity, hence ">=". Values between the largest
    // single and the limit round down to that single, and magnitudes too small for a single become
    // zero.
    if (!std::isfinite(value) || std::fabs(value) >= limit)
        return std::nullopt;
    return static_cast<float>(value);
}

// Walks the prompt line by line on views into the caller's text, copying only the lines it keeps.
// "Save?\r\n\r\nYes or no" with "Yes or no" dropped gives "Save?".
std::string promptOnOneLine(std::string_view prompt, std::string_view dropped)
{
    const auto trimmed = [](std::string_view t) {
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
        while (!t.empty() && blank(t.back()))
            t.remove_suffix(1);
        while (!t.empty() && blank(t.front()))
            t.remove_prefix(1);
        return t;
    };
    const std::string_view left = trimmed(dropped);
    std::string line;
    std::size_t from = 0;
    while (from <= prompt.size()) {
        // With no further line break the search gives npos, which min turns into the end of the
        // prompt. A CR LF pair yields an empty line between its two characters, which is left out
        // below.
        const std::size_t end = std::min(prompt.find_first_of("\r\n", from), prompt.size());
        const std::string_view t = trimmed(prompt.substr(from, end - from));
        if (!t.empty() && !(!left.empty() && t == left)) {
            if (!line.empty())
                line += ' ';
            line += t;
        }
        // Past the last line this exceeds the prompt's size, which ends the loop.
        from = end + 1;
    }
    return line;
}
