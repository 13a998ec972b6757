#pragma once
// Inverse sine and cosine that never fail, the larger and smaller of two numbers, rounding to
// decimals, the text of a number for graph labels and a decimal logarithm that never fails.

#include <string>
#include <type_traits>

// Angle in -pi/2 .. pi/2; arguments beyond -1 .. 1 are clamped to the nearest end.
double ArcSin(double x);
// Angle in 0 .. pi; arguments beyond -1 .. 1 are clamped to the nearest end.
double ArcCos(double x);

// The larger / smaller of two numbers; on equal values the second argument. The comparison is
// numeric across types (a term count against a real) and the chosen value keeps its value.
template <typename A, typename B>
constexpr std::common_type_t<A, B> AMAX(A a, B b)
{
    if (a > b)
        return a;
    return b;
}

template <typename A, typename B>
constexpr std::common_type_t<A, B> AMIN(A a, B b)
{
    if (a < b)
        return a;
    return b;
}

// floor(x * 10^n + 0.5) / 10^n: halves always go up, towards plus infinity.
double RoundDecimals(double x, int n);

// The text of x with n decimals, as graph labels show it: values above 0.0001 rounded like
// RoundDecimals and written with a blank for the sign (" 2.5", " 0") and a "0" before a leading
// point ("0.25"); negative values with "-" ("-0.25"); 0 as "0"; 0 < x <= 0.0001 in the
// "Scientific" format ("5.00E-05").
std::string NumberText(double x, int n);

// Decimal logarithm; -300 for arguments below 1e-300, zero and negatives included.
double SafeLog10(double x);
