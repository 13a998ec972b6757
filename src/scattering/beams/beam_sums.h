#pragma once
// The amplitudes S1 and S2 of a sphere in a Gaussian beam at one scattering angle: the double
// sums over the partial waves n and the azimuthal orders m of the generalized Lorenz-Mie series
// in the localized approximation, with c_n = (2n + 1) / (2n (n + 1)):
//   S1 = sum_n c_n tau_n^0 gTE(n, 0) b_n
//      + sum_(m >= 1, n >= m) [ i m c_n a_n pi_n^m (gTM(n, -m) e^(-i m phi) - gTM(n, m) e^(i m phi))
//                               + c_n b_n tau_n^m (gTE(n, m) e^(i m phi) + gTE(n, -m) e^(-i m phi)) ],
// and S2, under Lock's definition of polarisation,
//   S2 = sum_n c_n tau_n^0 gTM(n, 0) a_n
//      + sum_(m >= 1, n >= m) [ c_n a_n tau_n^m (gTM(n, m) e^(i m phi) + gTM(n, -m) e^(-i m phi))
//                               + i m c_n b_n pi_n^m (gTE(n, m) e^(i m phi) - gTE(n, -m) e^(-i m phi)) ],
// and otherwise S2 is S1 with a_n and b_n exchanged (the symmetry of the beam about its
// plane of polarisation).
//
// The sums run in three passes whose order the convergence records rely on: the terms m = 0,
// then the terms with a_n for m = 1 .. mmax, then those with b_n. Everything in a term except
// the angular function is independent of the angle, so it is formed once per run
// (BeamSumTerms); an angle costs one product per term and per amplitude. The sums are linear
// in a_n and b_n: the ray orders of a Debye series may be summed as one set of coefficients.

#include <complex>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "scattering/beams/angular_functions.h"
#include "scattering/beams/beam_shape.h"
#include "scattering/beams/step_hook.h"

namespace beams {

struct BeamSumSettings {
    double phi = 0;      // azimuth of the observation (the beam's tilt), radians
    bool lock = false;   // Lock's definition of polarisation
    bool skipS1 = false; // the terms m >= 1 of S1 are left out
    bool skipS2 = false; // likewise of S2
    // The Mie sums leave out the terms m = 0 of a skipped amplitude as well; the Debye sums keep them.
    bool skipIncludesOrderZero = false;
    // Factor of c_n: 1 for the Mie coefficients a_n, b_n; -1/2 for An2, Bn2 of a ray order.
    double termScale = 1;
};

// One term as the sums add it: pass 1 (m = 0), 2 (the a_n terms of m >= 1) or 3 (the b_n
// terms); its share of S1 and of S2 (0 for a left-out amplitude).
struct BeamTerm {
    std::int32_t pass = 0;
    std::int32_t n = 0, m = 0;
    Complex s1, s2;
};

// After the terms of one order m of a pass: their sums, and the amplitudes accumulated so
// far (everything added before, this order included).
struct BeamOrderSum {
    std::int32_t pass = 0;
    std::int32_t m = 0;
    Complex partialS1, partialS2;
    Complex s1, s2;
};

struct BeamSumHooks {
    // Every term, in the order of the sums (the convergence records of single terms). Costs a
    // slower loop: set it only for the records.
    StepHook<BeamTerm> term;
    // After every order m of every pass; false stops the sums there.
    StepHook<BeamOrderSum> order;
    // Of several angles summed side by side (AddBeamAmplitudeBlock): before the reports of each
    // angle, with its place among them (its answer is not used).
    StepHook<std::int32_t> angle;
};

// The angle-independent factor of every term: c_n a_n or c_n b_n times the beam-shape
// coefficients of its orders +m and -m with their azimuthal phases.
class BeamSumTerms {
public:
    // a, b: the coefficients a_n, b_n for n = 0 .. at least g.lmax (entry 0 unused).
    void Build(const BeamShapeCoefficients& g, std::span<const Complex> a, std::span<const Complex> b,
               const BeamSumSettings& settings);

    std::int32_t lmax() const { return lmax_; }
    std::int32_t mmax() const { return mmax_; }

private:
    friend struct BeamSumsKernel;
    std::int32_t lmax_ = 0, mmax_ = 0;
    bool s1_ = true, s2_ = true; // whether the terms m >= 1 of S1, S2 are summed
    // n = 0 .. lmax: the terms m = 0 of S1 and S2, times tau_n^0.
    std::vector<Complex> zeroS1_, zeroS2_;
    // Column m after column m - 1, n = 0 .. lmax (entries n < m are 0): the a_n terms of S1
    // (times pi) and S2 (times tau), the b_n terms of S1 (times tau) and S2 (times pi).
    std::vector<Complex> aS1_, aS2_, bS1_, bS2_;

    std::size_t Index(std::int32_t n, std::int32_t m) const
    {
        return static_cast<std::size_t>(m) * static_cast<std::size_t>(lmax_ + 1) + static_cast<std::size_t>(n);
    }
};

// Adds the sums at the angle of `af` (filled for terms.lmax(), terms.mmax()) into s1 and s2.
// False when the order hook stopped them: s1 and s2 then hold part of the sums.
bool AddBeamSums(const BeamSumTerms& terms, const BeamAngularFunctions& af, Complex& s1, Complex& s2,
                 const BeamSumHooks& hooks = {});

// Near the forward direction the Mie sums of a beam are shown together with the incident beam's
// own far field, the light a detector in the beam receives. In the amplitudes' convention
// (E = E0 e^(ikr) / (-ikr) S, forward amplitude of a sphere with Re S(0) = x^2 Qext / 4 > 0) the
// beam's far field is -F, F = exp(-a^2 / (4 s^2)) / (2 s^2) times the phase of its centre, at the
// angle a from the axis: taking F off the sums adds the beam, within 10 s of the axis, where it
// is not negligible.
struct ForwardBeam {
    double s = 0;                   // 1 / (k w0)
    double x0 = 0, y0 = 0, z0 = 0, w0 = 0;
    double phi = 0;                 // tilt, radians
    bool lock = false;
};

// F with the tilt's share of each polarisation, to take off S1 and S2 at the scattering angle
// theta (radians); zero beyond 10 s.
std::pair<Complex, Complex> ForwardCorrection(const ForwardBeam& beam, double theta);

// The angles of a run and what is summed at each: angle index j stands for origin + (j -
// originIndex) step radians (originIndex 1, or further on where the grid holds angles before the
// range shown: the sun's disc's).
struct BeamAngleRun {
    double origin = 0, step = 0;
    std::int32_t originIndex = 1;
    // Or, when given, index j at angles[j - 1] radians (scripts ask for any angles).
    std::vector<double> angles;
    std::int32_t lmax = 0, mmax = 0, mmax1 = 70;
    std::vector<BeamSumTerms> sets;     // summed in turn at every angle (ray orders of a Debye run)
    std::optional<ForwardBeam> forward; // the incident beam added near 0 degrees (the Mie sums)

    double Theta(std::int32_t j) const
    {
        return angles.empty() ? origin + (j - originIndex) * step : angles[static_cast<std::size_t>(j - 1)];
    }
};

// Adds the amplitudes at angle index j into s1 and s2; `work` holds the angular functions (its
// storage is kept from call to call). False when the order hook stopped the sums: s1 and s2
// then keep what they held.
bool AddBeamAmplitudes(const BeamAngleRun& run, std::int32_t j, BeamAngularFunctions& work, Complex& s1,
                       Complex& s2, const BeamSumHooks& hooks = {});

// Angles that AddBeamAmplitudeBlock sums side by side.
inline constexpr std::int32_t kBeamAngleBlock = 8;

// The angles of one job when `count` angles are shared out: a fixed number whatever the workers
// (enough jobs to share out and to show progress), in whole blocks where a job takes several
// (the angles of a block are summed side by side).
inline std::int32_t BeamAnglesPerJob(std::int32_t count)
{
    std::int32_t perJob = count > 512 ? (count + 511) / 512 : 1;
    if (perJob > 1)
        perJob = (perJob + kBeamAngleBlock - 1) / kBeamAngleBlock * kBeamAngleBlock;
    return perJob;
}

// The tables of AddBeamAmplitudeBlock, kept from call to call.
class BeamBlockWork {
private:
    friend struct BeamSumsKernel;
    BeamAngularFunctions single_; // for angles taken one by one
    std::int32_t lmax_ = -1, mmax_ = -1;
    std::vector<double> up_, down_, first_, p_, dp_, tau0_, pi_, tau_, sums_;
};

// Adds the amplitudes at angle indices j .. j + count - 1 (count at most kBeamAngleBlock) into
// s1[k] and s2[k], each the value AddBeamAmplitudes adds there, bit for bit: the angles'
// functions and sums run side by side in the vector units (one by one for a single angle, where
// the term hook is set or where the functions need the exponent-scaled form). The hooks run angle by angle, each angle's
// reports after hooks.angle(k) and in the order AddBeamAmplitudes gives them. Returns the
// number of angles added: fewer than count when the order hook stopped the sums, the angle it
// stopped and those after it keeping what they held.
std::int32_t AddBeamAmplitudeBlock(const BeamAngleRun& run, std::int32_t j, std::int32_t count, BeamBlockWork& work,
                                   Complex* s1, Complex* s2, const BeamSumHooks& hooks = {});

} // namespace beams
