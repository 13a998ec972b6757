#pragma once
// The Airy function Ai(x) and its derivative Ai'(x) of a real argument.

// Sets ai = Ai(x) and aip = Ai'(x), to about 14 significant digits (1e-14 absolute where they
// oscillate, x < -3.83). For x above about 108 both underflow to 0.
void AiryCalc(double x, double& ai, double& aip);

// What the developer's Airy check leaves behind: it steps the argument from -10 to 10 by 1,
// keeping only the last Ai'; afterwards the argument holds 11 and the value is Ai'(10).
struct AiryCheck {
    double argument = 0;
    double lastDerivative = 0;
};
AiryCheck RunAiryCheck();
