#pragma once
// The angular functions of the beam sums at one scattering angle theta, with mu = cos theta:
// the Legendre polynomials P_n(mu) and their derivatives P_n'(mu) (n = 0 .. lmax + 1), and
// pi_n^m = P_n^m(mu) / sin theta and tau_n^m = d P_n^m(cos theta) / d theta, where
// P_n^m = (1 - mu^2)^(m/2) d^m P_n / d mu^m carries neither the factor (-1)^m nor a
// normalisation; tau_n^0 = -sin theta P_n'.
//
// From mmax1 on (or where the plain values would leave the double range) the columns m >= 1
// are held exponent-scaled: a mantissa q with 1 <= |q| < e and an exponent E of e, the value
// being q e^E (0 is q = 0, E = 0). Column 0 of tau is always plain.

#include <complex>
#include <cstdint>
#include <vector>

namespace beams {

class BeamAngularFunctions {
public:
    std::int32_t lmax = 0, mmax = 0;
    bool scaled = false; // columns m >= 1 hold mantissas with the exponents below
    double sinTheta = 0, cosTheta = 0;
    std::vector<double> legendreP;  // P_n, n = 0 .. lmax + 1
    std::vector<double> legendreDP; // P_n', n = 0 .. lmax (entry lmax + 1 is 0)

    // n = 0 .. lmax + 1, m = 0 .. mmax + 1. pi is filled for m = 1 .. mmax, n = m .. lmax + 1;
    // tau for m = 0, n = 1 .. lmax and for m = 1 .. mmax, n = m .. lmax; everything else is 0.
    double pi(std::int32_t n, std::int32_t m) const { return pi_[Index(n, m)]; }
    double tau(std::int32_t n, std::int32_t m) const { return tau_[Index(n, m)]; }
    // The exponents (0 when not scaled).
    std::int32_t piExp(std::int32_t n, std::int32_t m) const { return scaled ? piExp_[Index(n, m)] : 0; }
    std::int32_t tauExp(std::int32_t n, std::int32_t m) const { return scaled ? tauExp_[Index(n, m)] : 0; }

    // Column m as a contiguous run over n = 0 .. lmax + 1 (the exponents only when scaled).
    const double* piColumn(std::int32_t m) const { return pi_.data() + Index(0, m); }
    const double* tauColumn(std::int32_t m) const { return tau_.data() + Index(0, m); }
    const std::int32_t* piExpColumn(std::int32_t m) const { return piExp_.data() + Index(0, m); }
    const std::int32_t* tauExpColumn(std::int32_t m) const { return tauExp_.data() + Index(0, m); }

private:
    friend void AngularFunctions(double, std::int32_t, std::int32_t, std::int32_t, BeamAngularFunctions&);
    std::vector<double> pi_, tau_;
    std::vector<std::int32_t> piExp_, tauExp_;
    // The factors (2n + 1)/(n + 1 - m) and (n + m)/(n + 1 - m) of the columns' recurrence, formed
    // once for a shape.
    std::vector<double> up_, down_;
    std::vector<double> first_; // the value of each column at its first order n = m

    void SetUpRecurrence();

    std::size_t Index(std::int32_t n, std::int32_t m) const
    {
        return static_cast<std::size_t>(m) * static_cast<std::size_t>(lmax + 2) + static_cast<std::size_t>(n);
    }
};

// Fills out for theta (radians) and the orders up to lmax and mmax (negative values count as
// 0); mmax >= mmax1 asks for the scaled form. out keeps its storage from call to call, so that
// an angle loop allocates only at its first angle.
void AngularFunctions(double theta, std::int32_t lmax, std::int32_t mmax, std::int32_t mmax1,
                      BeamAngularFunctions& out);

// The same, returned.
BeamAngularFunctions AngularFunctions(double theta, std::int32_t lmax, std::int32_t mmax, std::int32_t mmax1);

// A finished term of the beam sums times e^exponent, part by part: an exact zero stays 0, and
// a part is never lost to the range of e^exponent alone.
std::complex<double> Rescaled(std::complex<double> term, std::int32_t exponent);

// e^k for the whole numbers |k| <= kPowerOfETableHalf, at PowersOfECentre()[k]: a mantissa
// times one of them stays within the double range.
inline constexpr std::int32_t kPowerOfETableHalf = 700;
const double* PowersOfECentre();

} // namespace beams
