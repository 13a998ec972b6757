#pragma once
// Cylindrical Bessel functions of a real argument.

#include <utility>
#include <vector>

// J_k(x), J'_k(x), Y_k(x), Y'_k(x) for k = 0 .. n into BJ, DJ, BY, DY, and NM, the highest order
// computed (NM < n when the higher orders lie below about 1e-200; their entries are 0). The
// arrays are sized to the orders 0 .. max(n, 1) and cleared: order 1 is always computed, also
// for n = 0. Below x = 300 (or for n > 0.9 x) backward recurrence from a starting order; above,
// Hankel's expansion for orders 0 and 1 and upward recurrence. x below 1e-100 gives the limit
// values J_0 = 1, J'_1 = 1/2, every Y = -1e300 and every Y' = 1e300.
void BesselJYn(int n, double x, int& NM, std::vector<double>& BJ, std::vector<double>& DJ,
               std::vector<double>& BY, std::vector<double>& DY);

// Orders 0 and 1 only, to about 9 significant digits: J0, J1, Y0, Y1 for kind = +1 and I0, I1,
// K0, K1 for kind = -1. x = 0 is taken as 1e-12.
void BesselJYnu(double x, int kind, double& f0, double& f1, double& g0, double& g1);

// J_0(x) .. J_4(x) into BJ[0..4] by backward recurrence from the whole starting order n (at
// least 4), normalised by a sum held in single precision (about 7 significant digits). n <= 0
// or x <= 0 leave BJ unchanged.
void BesselJ0To4(int n, double x, double BJ[5]);

// The developer's Bessel check: angles 10, 20, .. 360 degrees through the polar form and back
// (in degrees), then J0, J1, Y0, Y1 and I0, I1, K0, K1 at x.
struct BesselCheck {
    std::vector<std::pair<double, double>> angles; // (angle, angle obtained back)
    double x = 0;
    double ordinary[4] = {};  // J0, J1, Y0, Y1
    double modified[4] = {};  // I0, I1, K0, K1
};
BesselCheck RunBesselCheck(double x);
