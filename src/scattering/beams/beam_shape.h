#pragma once
// Beam-shape coefficients of a Gaussian beam in the localized approximation: g_n,TM^m and
// g_n,TE^m for the partial waves n = 1 .. lmax and the azimuthal orders m = -mmax .. mmax.
//
// Each coefficient is K_n^m F_n S, with the normalisation K_n^m (i n(n+1)/(n+1/2) for m = 0,
// (-i/(n+1/2))^(|m|-1) otherwise), the beam factor F_n common to all m, and S the sum (TM) or
// difference (TE) of two power series in the complex argument xi_n = 2 (n+1/2) s Q rho0/w0:
// e^(-i(m-1)phi0) I_(m-1)(xi_n) and e^(-i(m+1)phi0) I_(m+1)(xi_n), each summed term by term up
// to the series index J at which the terms of both fall to minValue (or to jmax1). g_TE carries
// the factor 1/i.
//
// The terms b^p a^(J-p) u^J / ((J-p)! p!) (a = (x0 - i y0)/w0, b = (x0 + i y0)/w0,
// u = (n+1/2) s Q) are formed as products of two tables per order n, (a u)^q / q! and
// (b u)^p / p!, held with a separate binary exponent: no power or factorial is ever formed
// alone, so no term is lost to the range of doubles, however far the beam lies off the axis.
// The arithmetic of the tables follows mmax against mmax1: below it each entry comes from the
// one before (times a u / q), from mmax1 on from logarithms. The factor K F is applied to every
// term before it leaves the scaled form, so that F_n far below the double range (a beam many
// half-widths off the axis) still gives the coefficients it should.

#include <complex>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "scattering/beams/step_hook.h"

namespace beams {

using Complex = std::complex<double>;

// A Gaussian beam: the centre of its waist (x0, y0, z0) seen from the sphere's centre and its
// half-width w0, in micrometres; the wave number k = 2 pi / lambda per micrometre.
struct GaussianBeam {
    double waveNumber = 0;
    double x0 = 0, y0 = 0, z0 = 0, w0 = 0;
};

// The beam's wave number per micrometre in the medium around the sphere, from the vacuum
// wavelength (um) and the medium's index: the beam travels at the wavelength the size parameter
// is taken at, so that a sphere in a medium is the sphere of the relative index in vacuum lit at
// the medium's wavelength. (In vacuum exactly 2 pi / lambda.)
double BeamWaveNumber(double vacuumWavelength, double medium);

// The factors of a beam common to all m. index n = 0 .. lmax; entry 0 is 0.
struct BeamFactors {
    double s = 0;                   // 1 / (k w0)
    Complex q;                      // 1 / (1 - 2 i s z0 / w0)
    std::vector<Complex> besselArg; // xi_n = (n + 1/2) 2 s (rho0/w0) Q
    std::vector<Complex> factorN;   // F_n = Q exp(-Q rho0^2/w0^2) exp(-i k z0) exp(-Q s^2 (n + 1/2)^2)
};

// The factors of orders 0 .. lmax; w0 and k must be positive.
BeamFactors GaussianBeamFactors(const GaussianBeam& beam, std::int32_t lmax);

struct BeamShapeInput {
    GaussianBeam beam;
    std::int32_t lmax = 0;    // partial waves 1 .. lmax
    std::int32_t mmax = 0;    // azimuthal orders -mmax .. mmax
    std::int32_t mmax1 = 70;  // mmax >= mmax1 forms the tables from logarithms
    std::int32_t jmax1 = 1000; // the highest series index J
    double minValue = 1e-20;  // a series stops where the parts of both its terms are at most this
};

enum class BeamShapeStatus {
    Complete,
    Stopped,    // the hook stopped the calculation: the orders after the last one reported are 0
    Refused,    // w0 or k not positive: every coefficient is 0
    OutOfRange, // a coefficient left the double range (a series far from converged at jmax1)
};

// The Jmax of one order n: the J at which the series of (n, mmax) and of (n, -mmax) stopped,
// 0 where it ran to jmax1 (for mmax = 0 both are those of (n, 0)).
struct BeamShapeOrder {
    std::int32_t n = 0;
    std::int32_t jmaxPositive = 0;
    std::int32_t jmaxNegative = 0;
};

using BeamShapeHook = StepHook<BeamShapeOrder>;

class BeamShapeCoefficients {
public:
    BeamShapeStatus status = BeamShapeStatus::Complete;
    std::int32_t lmax = 0, mmax = 0;
    // Jmax after the orders m >= 0 (that of (lmax, mmax)) and after all orders (that of
    // (lmax, -mmax), or (lmax, 0) when mmax is 0).
    std::int32_t jmaxFirstPass = 0, jmax = 0;

    // n = 0 .. lmax, m = 0 .. mmax + 1 (for the negative orders m stands for -m); entries with
    // n = 0, m = mmax + 1 and column 0 of the negative orders are 0.
    Complex gtm(std::int32_t n, std::int32_t m) const { return tm_[Index(n, m)]; }
    Complex gte(std::int32_t n, std::int32_t m) const { return te_[Index(n, m)]; }
    Complex gtmNeg(std::int32_t n, std::int32_t m) const { return tmNeg_[Index(n, m)]; }
    Complex gteNeg(std::int32_t n, std::int32_t m) const { return teNeg_[Index(n, m)]; }
    // g of a signed order m.
    Complex tmOf(std::int32_t n, std::int32_t m) const { return m >= 0 ? gtm(n, m) : gtmNeg(n, -m); }
    Complex teOf(std::int32_t n, std::int32_t m) const { return m >= 0 ? gte(n, m) : gteNeg(n, -m); }

    // Zero-filled for lmax, mmax (negative values count as 0).
    void Size(std::int32_t lmax, std::int32_t mmax);
    // The memory the coefficients hold.
    std::size_t Bytes() const
    {
        return (tm_.capacity() + te_.capacity() + tmNeg_.capacity() + teNeg_.capacity()) * sizeof(Complex);
    }

private:
    friend class BeamShapeCalculator;
    std::vector<Complex> tm_, te_, tmNeg_, teNeg_; // column m after column m - 1

    std::size_t Index(std::int32_t n, std::int32_t m) const
    {
        return static_cast<std::size_t>(m) * static_cast<std::size_t>(lmax + 1) + static_cast<std::size_t>(n);
    }
};

// Working tables of one order n; one per thread.
struct BeamShapeWork {
    struct Entry {
        Complex c;         // mantissa
        std::int32_t e = 0; // binary exponent: the value is c 2^e
    };
    std::vector<Entry> powerA, powerB; // (a u)^q / q!, (b u)^p / p!
    std::int32_t built = -1;
};

// What one call needs for every order n, formed once. Row() is const and writes only row n of
// the result, so that the orders may be computed on several threads, each with its own work.
class BeamShapeCalculator {
public:
    explicit BeamShapeCalculator(const BeamShapeInput& in);

    const BeamShapeInput& input() const { return in_; }
    bool valid() const { return valid_; }

    // The coefficients of order n (1 .. lmax) for every m, into a result sized for the input.
    BeamShapeOrder Row(std::int32_t n, BeamShapeWork& work, BeamShapeCoefficients& out) const;

private:
    BeamShapeInput in_;
    bool valid_ = false;
    bool logarithms_ = false;
    double s_ = 0;
    Complex q_, a_, b_;
    Complex logPrefactor_;             // ln(Q) - Q rho0^2/w0^2 - i k z0
    std::vector<double> logFactorial_; // ln k!, k = 0 .. jmax1 (logarithmic tables only)

    void Extend(Complex base, std::int32_t upTo, std::vector<BeamShapeWork::Entry>& table, std::int32_t from) const;
};

// Whether every coefficient lies within the double range.
bool AllFinite(const BeamShapeCoefficients& g);

// The whole call: orders n = 1 .. lmax in turn, the hook after each (it may stop the call).
BeamShapeCoefficients BeamShapeCoeff1(const BeamShapeInput& in, BeamShapeHook hook = {});

// The same coefficients with the orders in jobs of consecutive rows, a fixed number of them
// whatever the workers: `runJobs(count, job)` runs job(0) .. job(count - 1), on any threads and
// in any order, and says whether all ran (false: stopped; the status then says so). The same
// bits as one call.
using BeamShapeJobs =
    std::function<bool(std::int32_t count, const std::function<void(std::int32_t job)>& job)>;
BeamShapeCoefficients BeamShapeInJobs(const BeamShapeInput& in, const BeamShapeJobs& runJobs);

} // namespace beams
