#include "scattering/rays/surface_waves.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "numeric/factorials.h"
#include "numeric/vector_state.h"

namespace rays {

// Abramowitz and Stegun, section 10.4: the zeros of Ai and the derivative there.
const std::array<double, kAiryZeroCount + 1> kAiryZeroTable = {
    0,              2.33810741046,  4.08794944413,  5.52055982810,  6.78670809007,
    7.94413358712,  9.02265085334,  10.0401743416,  11.0085243037,  11.9360155632,
    12.8287767529,  13.6914890352,  14.5278299518,  15.3407551360,  16.1326851569,
    16.9056339974,  17.6613001057,  18.4011325992,  19.1263804742,  19.8381298917,
    20.5373329077,  21.2248299436,  21.9013675956,  22.5676129175,  23.2241650011,
    23.8715644555};
const std::array<double, kAiryZeroCount + 1> kAiryDerivativeTable = {
    0,               0.701210822721,  -0.803111369655, 0.865204025894,  -0.910850737050,
    0.947335709442,  -0.977922808569, 1.00437012266,   -1.02773868882,  1.04872064859,
    -1.06779385916,  1.08530283135,   -1.10150457028,  1.11659617793,   -1.13073231049,
    1.14403667327,   -1.15660984912,  1.16853478449,   -1.17988072987,  1.19070613116,
    -1.20106079152,  1.21098751487,   -1.22052337390,  1.22970070151,   -1.23854787533,
    1.24708994526};

namespace {

using Complex = std::complex<double>;

Complex unit(double phase) { return {std::cos(phase), std::sin(phase)}; }

// The orders of the settings that the tables hold.
struct Orders {
    std::int32_t first, last;
};
Orders ordersOf(const SurfaceWaveSettings& s)
{
    return {std::max<std::int32_t>(s.qMin, 1), std::min<std::int32_t>(s.qMax, kAiryZeroCount)};
}

// What a calculation keeps for all its angles.
struct Constants {
    double x, m, m2, root;  // root = sqrt(m^2 - 1)
    double psi;
    double cube;            // (x/2)^(1/3)
    Orders orders;
    // Khare
    double khareAmp;        // F x (2/x)^(1/6) / (2 sqrt(pi)), to be divided by Ai'^2 sqrt|sin|
    double k0, a;
    double w;               // 2x + chord phase, single precision
    // Lock
    double lockAmp;         // 2^(1/6) x^(5/6) / sqrt(pi (m^2 - 1))
    double lockPhase;       // 2 p x sqrt(m^2 - 1) + pi/12
    // Nussenzveig
    double nussAmp;         // 2x sqrt((2/x)^(1/3) / (2 pi))
};

Constants constantsOf(const SurfaceWaveSettings& s)
{
    Constants c{};
    c.x = s.x;
    c.m = s.m;
    c.m2 = s.m * s.m;
    c.root = std::sqrt(c.m2 - 1);
    c.psi = chordAngle(s.m, s.p);
    c.cube = std::cbrt(s.x / 2);
    c.orders = ordersOf(s);
    c.khareAmp = s.factor * s.x * std::pow(2 / s.x, 1.0 / 6) / (2 * std::sqrt(kPi));
    c.k0 = 2 * kPi / s.wavelength;
    c.a = s.radius;
    // The chord phase, 2x and their sum are held in single precision.
    const float chord = static_cast<float>(4 * kPi * s.p * s.radius * c.root / s.wavelength);
    const float twoX = static_cast<float>(2 * s.x);
    const float w = twoX + chord;
    c.w = w;
    c.lockAmp = std::pow(2.0, 1.0 / 6) * std::pow(s.x, 5.0 / 6) / std::sqrt(kPi * (c.m2 - 1));
    c.lockPhase = 2 * s.p * s.x * c.root + kPi / 12;
    c.nussAmp = 2 * s.x * std::sqrt(std::pow(2 / s.x, 1.0 / 3) / (2 * kPi));
    return c;
}

// Sum over the mode orders of Ai'(a_q)^-2 exp(-(sqrt 3/2) |a_q| (x/2)^(1/3) s) e^(i beta_q),
// beta_q = (|a_q|/2) (x/2)^(1/3) s.
Complex modeSum(const Constants& c, double arc)
{
    Complex g;
    for (std::int32_t q = c.orders.first; q <= c.orders.last; ++q) {
        const double aq = kAiryZeroTable[static_cast<std::size_t>(q)];
        const double dq = kAiryDerivativeTable[static_cast<std::size_t>(q)];
        const double decay = std::exp(-(std::sqrt(3.0) / 2) * aq * c.cube * arc);
        g += decay / (dq * dq) * unit(aq / 2 * c.cube * arc);
    }
    return g;
}

// Khare's polarisation sums over k = 1 .. p of C(p-1, k-1) s^k / k! (2 factor / sqrt(m^2-1))^k,
// factor 1 for the perpendicular and m^2 for the parallel polarisation.
double khareSeries(std::int32_t p, double arc, double ratio)
{
    double sum = 0;
    for (std::int32_t k = 1; k <= p; ++k) {
        const double binomial = Factorial(p - 1) / (Factorial(k - 1) * Factorial(p - k));
        sum += binomial * std::pow(arc, k) / Factorial(k) * std::pow(ratio, k);
    }
    return sum;
}

struct PathSum {
    Complex perp, para;
};

// One path of Khare's formulation: path angle Theta, arc s, |sin Theta| > 0.
PathSum kharePath(const SurfaceWaveSettings& s, const Constants& c, double theta, double arc, double sine)
{
    PathSum t;
    const double sumPerp = khareSeries(s.p, arc, 2 / c.root);
    const double sumPara = khareSeries(s.p, arc, 2 * c.m2 / c.root);
    const double longPath = theta > kPi ? kHalfPi : 0;
    for (std::int32_t q = c.orders.first; q <= c.orders.last; ++q) {
        const double aq = kAiryZeroTable[static_cast<std::size_t>(q)];
        const double dq = kAiryDerivativeTable[static_cast<std::size_t>(q)];
        const double amp = c.khareAmp / (dq * dq * std::sqrt(sine));
        const double propagation = (c.k0 + aq * c.cube / (2 * c.a)) * c.a * arc;
        const double gamma = std::sqrt(3.0) * aq * c.cube / (2 * c.a);
        const double dPerp = (gamma - c.root / c.a) * c.a * arc;
        const double dPara = (gamma - c.m2 * c.root / c.a) * c.a * arc;
        const double phase = propagation + c.w + kPi / 12;
        t.perp -= amp * sumPerp * std::exp(-dPerp) * unit(phase);
        t.para -= amp * sumPara * std::exp(-dPara) * unit(phase - longPath);
    }
    return t;
}

// One path of Lock's or Nussenzveig's formulation.
PathSum modePath(const SurfaceWaveSettings& s, const Constants& c, double arc, double sine, bool longPath)
{
    Complex wave;
    if (s.form == SurfaceWaveForm::Lock) {
        const double offset = longPath ? -kHalfPi * (s.p + 1) - kPi : -kHalfPi * s.p - kPi;
        wave = c.lockAmp / std::sqrt(sine) * unit(c.lockPhase + c.x * arc + offset);
    } else {
        wave = c.nussAmp / std::sqrt(sine) * unit(c.x * arc - 5 * kPi / 12);
    }
    const Complex t = wave * arc * modeSum(c, arc);
    return {t, c.m2 * t};
}

// The path angle, arc and |sin Theta| of path 1 (short) or 2 (long) at scattering angle theta;
// false when the path adds nothing there.
bool pathAt(const Constants& c, std::int32_t path, double theta, double& pathAngle, double& arc, double& sine)
{
    if (path == 1 && theta < c.psi)
        return false;
    pathAngle = path == 1 ? theta : 2 * kPi - theta;
    arc = pathAngle - c.psi;
    sine = std::abs(std::sin(pathAngle));
    return arc >= 0 && sine > 0;
}

void exponentialPass(const SurfaceWaveSettings& s, WindowAmplitudes& w, double step)
{
    const double cp = s.p == 1 ? 0.4 : s.p == 2 ? 250 : 0;
    if (cp == 0)
        return;
    const bool shortWave = s.paths != SurfacePaths::Long, longWave = s.paths != SurfacePaths::Short;
    for (std::int32_t j = w.first; j <= w.last; ++j) {
        const double theta = (j - 1) * step;
        const double sine = std::abs(std::sin(theta));
        if (sine == 0)
            continue;
        const double u = kPi - theta;
        const double e = 0.00022 * cp * s.x / std::sqrt(sine);
        const Complex near = shortWave ? std::exp(0.05 * s.x * u) * unit(2 * kPi / 3 - s.x * u / 1.03) : Complex{};
        const Complex far = longWave ? std::exp(-0.05 * s.x * u) * unit(2 * kPi / 3 + s.x * u / 1.03) : Complex{};
        w.S2(j) += e * (near + far);
        w.S1(j) += 0.25 * e * (near * unit(5 * kPi / 6) + far * unit(-5 * kPi / 6));
    }
}

} // namespace

double chordAngle(double m, std::int32_t p)
{
    double psi = p * (kPi - 2 * ArcSin(1 / m));
    if (psi > 2 * kPi)
        psi -= 2 * kPi * std::floor(psi / (2 * kPi));
    return psi;
}

void addSurfaceWaves(const SurfaceWaveSettings& s, WindowAmplitudes& w)
{
    // The critical angle and sqrt(m^2 - 1) need m > 1; a size parameter of 0 has no waves.
    if (!(s.m > 1) || !(s.x > 0) || w.last < w.first)
        return;
    ClearUpperVectorState();
    const double step = angleStep(w.nang);
    if (s.form == SurfaceWaveForm::Exponential) {
        exponentialPass(s, w, step);
        return;
    }
    if (!(s.radius > 0) || !(s.wavelength > 0))
        return;
    const Constants c = constantsOf(s);
    const std::int32_t firstPath = s.paths == SurfacePaths::Long ? 2 : 1;
    const std::int32_t lastPath = s.paths == SurfacePaths::Short ? 1 : 2;
    const bool khare = s.form == SurfaceWaveForm::Khare;
    const bool corrected = khare && s.phaseCorrection;
    for (std::int32_t j = w.first; j <= w.last; ++j) {
        const double theta = (j - 1) * step;
        Complex perp, para;
        for (std::int32_t path = firstPath; path <= lastPath; ++path) {
            double pathAngle = 0, arc = 0, sine = 0;
            if (!pathAt(c, path, theta, pathAngle, arc, sine))
                continue;
            const PathSum t = khare ? kharePath(s, c, pathAngle, arc, sine) : modePath(s, c, arc, sine, path == 2);
            if (corrected) {
                // Only the path's magnitudes are kept; both polarisations take one phase.
                const Complex phase = unit(171.7444388 - 95 * (kPi - pathAngle));
                perp += std::abs(t.perp) * phase;
                para += std::abs(t.para) * phase;
            } else {
                perp += t.perp;
                para += t.para;
            }
        }
        w.S1(j) += perp;
        w.S2(j) += para;
    }
}

} // namespace rays
