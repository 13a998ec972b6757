#pragma once
// Factorials, double factorials, their logarithms and the Gamma function.

#include <cstdint>

// n! for n >= 0, built as n (n-1) ... 1.
double Factorial(int n);
// ln(n!) = whole + fraction with whole = floor(ln n!) and 0 <= fraction < 1.
void LogFactorial(int n, double& fraction, std::int32_t& whole);
// n!! = n (n-2) (n-4) ... for n >= 1.
double Factorial2(int n);
// ln(n!!) for n >= 1.
void LogFactorial2(int n, double& sum);
// Gamma(x) from the power series of 1/Gamma on the base interval, with the reflection formula
// for x < -1; a pole (a whole number <= 0) gives 1e300.
double GammaFunction(double x);
