// Numbers and text. Expected texts are worked out by hand from the decimal expansions of the
// values (python3: '%.14e' % x and '%.6e' % numpy.float32(x) give the rounded digits).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "platform/core/numbers.h"

namespace {

// Converts text to numbers and numbers to text, and checks both directions against tables of
// hand-worked values. Reading takes the longest number at the start of a text and reports its
// value, its length and whether it is finite. Writing rounds to 15 significant digits for a double
// and 7 for a float, then applies a signed, plain, scientific or pattern form. The last tests
// round to whole numbers or to float, where a result out of range comes back empty or clamped.
// Infinity stands for overflow throughout.
const double inf = std::numeric_limits<double>::infinity();

// The length counts leading blanks and the number itself but nothing after it, so " .65 " gives 4.
// A text without a number gives value 0, length 0 and still counts as finite.
struct ValueCase {
    const char* text;
    double value;
    std::size_t length;
    bool finite;
};

TEST(TextValue, LeadingNumberOfTexts)
{
    // An exponent mark without digits is left unread, so "1e+" has length 1. Range is judged on
    // the whole value, not on the exponent: "0.0001e310" is 1e306 and finite. Overflow gives an
    // infinity and clears the flag, while underflow as in "1e-999" is a plain 0.
    const ValueCase cases[] = {
        {"", 0, 0, true},
        {"Automatic", 0, 0, true},
        {"RGB", 0, 0, true},
        {".", 0, 0, true},
        {"-", 0, 0, true},
        {"e5", 0, 0, true},
        {"1,5", 1, 1, true},
        {"1.5e3", 1500, 5, true},
        {"1.5E+3x", 1500, 6, true},
        {"1E-05", 1e-5, 5, true},
        {"2.5.1", 2.5, 3, true},
        {"1e", 1, 1, true},
        {"1e+", 1, 1, true},
        {"  2.5", 2.5, 5, true},
        {"\t7", 7, 2, true},
        {"1 2", 1, 1, true},
        {"-.5", -0.5, 3, true},
        {"+3", 3, 2, true},
        {" .65 ", 0.65, 4, true},
        {"12abc", 12, 2, true},
        {"0.1", 0.1, 3, true},
        {"5.", 5, 2, true},
        {"1.7976931348623157e308", DBL_MAX, 22, true},
        {"0.0001e310", 1e306, 10, true},
        {"123456789012345678901234567890", 1.2345678901234568e29, 30, true},
        {"1e999", inf, 5, false},
        {"-1e999", -inf, 6, false},
        {"1.8e308", inf, 7, false},
        {"1e-999", 0, 6, true},
        {"0e999", 0, 5, true},
        {"4.9e-324", 4.9406564584124654e-324, 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LeadingNumber n = leadingNumber(c.text);
        EXPECT_EQ(n.value, c.value);
        EXPECT_EQ(n.length, c.length);
        EXPECT_EQ(n.finite, c.finite);
        // An empty optional means overflow, not the absence of a number: "Automatic" still yields
        // a value, 0.
        EXPECT_EQ(finiteTextValue(c.text).has_value(), c.finite);
    }
}

TEST(TextValue, NegativeZeroReadsAsZero)
{
    // Negative zero compares equal to 0.0, so the sign bit has to be tested separately. "-1e-999"
    // gets there by underflow.
    for (const char* t : {"-0", "-0.000", "-1e-999"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(textValue(t), 0.0);
        EXPECT_FALSE(std::signbit(textValue(t)));
    }
}

// The signed form keeps a place for the sign, a blank when there is none, and drops the zero
// before the point. The plain form does neither.
struct TextCase {
    double value;
    const char* signedForm;
    const char* plainForm;
};

TEST(NumberText, DoublesWithFifteenDigits)
{
    // The choice between fixed and exponent form follows the rounded value. 999999999999999 has 15
    // digits and stays fixed, 1e15 needs 16 and becomes 1E+15, and 9999999999999999 rounds up to
    // 1E+16. At the small end 0.0001 is fixed and 0.00001 is 1E-05.
    const TextCase cases[] = {
        {0.0, " 0", "0"},
        {-0.0, " 0", "0"},
        {0.5, " .5", "0.5"},
        {-0.5, "-.5", "-0.5"},
        {-2.5, "-2.5", "-2.5"},
        {2.5, " 2.5", "2.5"},
        {300, " 300", "300"},
        {0.65, " .65", "0.65"},
        {0.1 + 0.2, " .3", "0.3"},
        {1.0 / 3.0, " .333333333333333", "0.333333333333333"},
        {2.0 / 3.0, " .666666666666667", "0.666666666666667"},
        {0.0001, " .0001", "0.0001"},
        {0.00001, " 1E-05", "1E-05"},
        {-0.000012345, "-1.2345E-05", "-1.2345E-05"},
        {999999999999999.0, " 999999999999999", "999999999999999"},
        {1e15, " 1E+15", "1E+15"},
        {9999999999999999.0, " 1E+16", "1E+16"},
        {123456789.125, " 123456789.125", "123456789.125"},
        {1e100, " 1E+100", "1E+100"},
        {1.5e-300, " 1.5E-300", "1.5E-300"},
        {3.14159265358979, " 3.14159265358979", "3.14159265358979"},
        {0.999999999999999944, " 1", "1"},
        {inf, " Infinity", "Infinity"},
        {-inf, "-Infinity", "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plainForm);
        EXPECT_EQ(signedText(c.value), c.signedForm);
        EXPECT_EQ(plainText(c.value), c.plainForm);
    }
}

TEST(NumberText, SinglesWithSevenDigits)
{
    // The same rules with 7 digits: 1234567 stays fixed, and 12345678 takes an exponent and loses
    // its last digit to rounding.
    const struct {
        float value;
        const char* signedForm;
        const char* plainForm;
    } cases[] = {
        {0.65f, " .65", "0.65"},
        {0.3f, " .3", "0.3"},
        {0.1f, " .1", "0.1"},
        {100.0f / 3.0f, " 33.33333", "33.33333"},
        {20.5f, " 20.5", "20.5"},
        {1234567.0f, " 1234567", "1234567"},
        {12345678.0f, " 1.234568E+07", "1.234568E+07"},
        {123456789.0f, " 1.234568E+08", "1.234568E+08"},
        {0.006000699f, " .006000699", "0.006000699"},
        {0.00006000699f, " 6.000699E-05", "6.000699E-05"},
        {-0.0001f, "-.0001", "-0.0001"},
        {1024.0f, " 1024", "1024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plainForm);
        EXPECT_EQ(signedText(c.value), c.signedForm);
        EXPECT_EQ(plainText(c.value), c.plainForm);
    }
    // The same binary value as a double shows its longer digits.
    EXPECT_EQ(plainText(static_cast<double>(0.1f)), "0.100000001490116");
}

TEST(NumberText, Integers)
{
    // The braces fix the argument's type. The lowest 16-bit value is included because its
    // magnitude, 32768, does not fit that type.
    EXPECT_EQ(signedText(std::int32_t{5}), " 5");
    EXPECT_EQ(signedText(std::int32_t{-3}), "-3");
    EXPECT_EQ(signedText(std::int16_t{0}), " 0");
    EXPECT_EQ(plainText(std::int32_t{200000}), "200000");
    EXPECT_EQ(plainText(std::int16_t{-32768}), "-32768");
}

TEST(NumberText, TextsReadBackToTheirOwnValue)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 2000; ++i) {
        // Magnitudes stay below 1e31, so the same x can also be narrowed to float without
        // overflow.
        const double x = mantissa(rng) * std::pow(10.0, exponent(rng));
        const std::string p = plainText(x);
        SCOPED_TRACE(p);
        const double back = textValue(p);
        // Fifteen digits do not identify every double, so the read value may differ from x. What
        // must hold is that its text is the same again.
        EXPECT_EQ(plainText(back), p);
        EXPECT_EQ(textValue(signedText(x)), back);
        // Rounding to 15 digits moves a value by at most 5 parts in 1e15, half of this tolerance.
        EXPECT_NEAR(back, x, std::fabs(x) * 1e-14);
        const float f = static_cast<float>(x);
        EXPECT_EQ(plainText(static_cast<float>(textValue(plainText(f)))), plainText(f));
    }
}

// The largest doubles round up past the largest double at 15 digits; their text takes the
// digits below, so that it reads back finite and prints the same again.
TEST(NumberText, LargestValuesReadBackFinite)
{
    // The largest double is about 1.7976931348623157e308. Rounded to 15 digits it would be
    // 1.79769313486232E+308, which is past the range and reads back as infinity, so the text ends
    // in 231 instead.
    const double max = std::numeric_limits<double>::max();
    const double cases[] = {max, std::nextafter(max, 0.0), std::nextafter(std::nextafter(max, 0.0), 0.0),
                            1.797693134862315e308, 1.7976931348623e308};
    for (const double x : cases) {
        for (const double v : {x, -x}) {
            SCOPED_TRACE(plainText(v));
            const LeadingNumber back = leadingNumber(signedText(v));
            EXPECT_TRUE(back.finite);
            EXPECT_NEAR(back.value, v, std::fabs(v) * 1e-14);
            EXPECT_EQ(signedText(back.value), signedText(v));
        }
    }
    EXPECT_EQ(plainText(max), "1.79769313486231E+308");
    EXPECT_EQ(plainText(1.7976931348623e308), "1.7976931348623E+308"); // below the bound: as before
    // The largest float, about 3.4028235e38, needs no such care: its 7 digits already round down.
    EXPECT_EQ(plainText(std::numeric_limits<float>::max()), "3.402823E+38");
    EXPECT_EQ(plainText(std::numeric_limits<double>::denorm_min()), "4.94065645841247E-324");
}

TEST(NumberText, Scientific)
{
    // Two decimals are kept, zero included, and the exponent has a sign and at least two digits.
    // Rounding can carry into the exponent: 9.996 becomes 10.00 and so 1.00E+01.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0000123, "1.23E-05"},
        {0.00005, "5.00E-05"},
        {0.0001, "1.00E-04"},
        {1.2e-9, "1.20E-09"},
        {0.0, "0.00E+00"},
        {-2500, "-2.50E+03"},
        {20000, "2.00E+04"},
        {100000, "1.00E+05"},
        {1e100, "1.00E+100"},
        {9.995, "9.99E+00"},  // 9.9949999999999992 in binary
        {9.996, "1.00E+01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scientificText(c.value), c.text);
        EXPECT_EQ(formatNumber(c.value, "Scientific"), c.text);
    }
}

TEST(NumberText, Patterns)
{
    // A 0 in a pattern forces a digit, a # shows one only where needed, and the comma groups
    // thousands. The value is rounded to 15 digits first and then to the pattern's decimals,
    // halves away from zero, so 2.345 gives 2.35 and -0.125 gives -0.13. Grouping follows
    // rounding, as 999999.9999999 shows, and a negative value that rounds to zero loses its minus.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {3, "###,##0.#######", "3"},
        {1234.5, "###,##0.#######", "1,234.5"},
        {0.5, "###,##0.#######", "0.5"},
        {0.123456789, "###,##0.#######", "0.1234568"},
        {0.123456789, "###,##0.#########", "0.123456789"},
        {1234567.891, "###,##0.#######", "1,234,567.891"},
        {123, "#,##0.####", "123"},
        {2.00005, "#,##0.####", "2.0001"},
        {2.00004, "#,##0.####", "2"},
        {1.33, "#,##0.####", "1.33"},
        {999999.9999999, "#,##0.######", "1,000,000"},
        {-1234.5, "#,##0.######", "-1,234.5"},
        {1e20, "#,##0.####", "100,000,000,000,000,000,000"},
        {0.00001, "#,##0.####", "0"},
        {0.55, "#,##0.######", "0.55"},
        {2.345, "#0.##", "2.35"},  // 2.34499999999999997 in binary, 2.345 to 15 digits
        {12.5, "#0.##", "12.5"},
        {0.001, "#0.##", "0"},
        {-0.001, "#0.##", "0"},
        {99.999, "#0.##", "100"},
        {7, "0.00", "7.00"},
        {0.5, "#.##", ".5"},
        {5, "000", "005"},
        {-0.125, "0.00", "-0.13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.text);
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text);
    }
    // A float is taken to its 7 digits first: 0.1f is not 0.100000001.
    EXPECT_EQ(formatNumber(0.1f, "###,##0.#########"), "0.1");
}

TEST(WholeNumbers, RoundingKinds)
{
    // Halves go to the even neighbour by default. The last two rows catch rounding done by adding
    // 0.5 and taking the floor: 0.49999999999999994 + 0.5 becomes 1, and 4503599627370497 + 0.5
    // becomes 4503599627370498.
    const struct {
        double value;
        double halfEven, floor, truncate;
    } cases[] = {
        {2.5, 2, 2, 2},
        {3.5, 4, 3, 3},
        {1.5, 2, 1, 1},
        {0.5, 0, 0, 0},
        {-0.5, 0, -1, 0},
        {-2.5, -2, -3, -2},
        {-3.5, -4, -4, -3},
        {2.6, 3, 2, 2},
        {-2.6, -3, -3, -2},
        {0.49999999999999994, 0, 0, 0},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(wholeNumber(c.value), c.halfEven);
        EXPECT_EQ(wholeNumber(c.value, Rounding::Floor), c.floor);
        EXPECT_EQ(wholeNumber(c.value, Rounding::Truncate), c.truncate);
    }
}

TEST(WholeNumbers, WidthsReportOverflow)
{
    // Range is checked after rounding, so the kind of rounding decides at the edges. -32768.5 goes
    // to the even -32768 and fits, but Floor takes it to -32769, which does not; 32767.5 goes to
    // 32768 and is refused.
    EXPECT_EQ(toInt16(32767.4), std::int16_t{32767});
    EXPECT_EQ(toInt16(32766.5), std::int16_t{32766});
    EXPECT_FALSE(toInt16(32767.5).has_value());
    EXPECT_EQ(toInt16(32767.9, Rounding::Floor), std::int16_t{32767});
    EXPECT_EQ(toInt16(-32768.5), std::int16_t{-32768});
    EXPECT_FALSE(toInt16(-32768.6).has_value());
    EXPECT_FALSE(toInt16(-32768.5, Rounding::Floor).has_value());
    EXPECT_FALSE(toInt16(40000).has_value());
    EXPECT_EQ(toInt32(2147483646.5), 2147483646);
    EXPECT_FALSE(toInt32(2147483647.5).has_value());
    EXPECT_EQ(toInt32(-2147483648.5), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(toInt32(-7.5, Rounding::Truncate), -7);
    EXPECT_FALSE(toInt32(std::nan("")).has_value());
    EXPECT_FALSE(toInt32(inf).has_value());
    EXPECT_FALSE(toInt32(textValue("1e999")).has_value());
}

TEST(WholeNumbers, ClampedWidthsHoldTheEndsOfTheirRange)
{
    struct Case {
        double value;
        std::int32_t int32;
        std::int16_t int16;
    };
    // Each width clamps to its own ends, so 32767.5 is 32768 in 32 bits and 32767 in 16. NaN has
    // no nearer end and gives 0.
    const Case cases[] = {
        {2.5, 2, 2},
        {-3.5, -4, -4},
        {32767.4, 32767, 32767},
        {32767.5, 32768, 32767},
        {-40000, -40000, -32768},
        {2147483646.5, 2147483646, 32767},
        {2147483647.5, 2147483647, 32767},
        {1e10, 2147483647, 32767},
        {-1e10, std::numeric_limits<std::int32_t>::min(), -32768},
        {inf, 2147483647, 32767},
        {-inf, std::numeric_limits<std::int32_t>::min(), -32768},
        {std::nan(""), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clampedInt32(c.value), c.int32) << c.value;
        EXPECT_EQ(clampedInt16(c.value), c.int16) << c.value;
    }
    EXPECT_EQ(clampedInt32(7.9, Rounding::Floor), 7);
    EXPECT_EQ(clampedInt16(-7.9, Rounding::Truncate), -7);
}

TEST(WholeNumbers, SinglePrecision)
{
    // The limit is the midpoint between FLT_MAX and 2^128, written as (2 - 2^-24) * 2^127. Just
    // below it a double rounds to FLT_MAX; at the midpoint the tie goes up and nothing is
    // returned. Underflow is accepted as 0.
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(278.15 / 273.15), static_cast<float>(278.15 / 273.15));
    EXPECT_EQ(toSingle(3.4028235e38), FLT_MAX);
    EXPECT_EQ(toSingle(std::ldexp(2.0 - std::ldexp(1.0, -24), 127) * (1 - 1e-16)), FLT_MAX);
    EXPECT_FALSE(toSingle(std::ldexp(2.0 - std::ldexp(1.0, -24), 127)).has_value());
    EXPECT_FALSE(toSingle(-1e39).has_value());
    EXPECT_EQ(toSingle(1e-50), 0.0f);
    EXPECT_FALSE(toSingle(inf).has_value());
}

}  // namespace
