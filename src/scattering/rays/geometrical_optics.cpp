#include "scattering/rays/geometrical_optics.h"

#include <algorithm>
#include <cmath>

#include "numeric/airy.h"
#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "numeric/vector_state.h"

namespace rays {

namespace {

// Where the Airy argument z of an order is above this, its term replaces the rays.
double airyThreshold(std::int32_t p)
{
    if (p <= 3)
        return -1.5;
    return p == 4 ? -0.9 : -0.7;
}

void addAiryTerm(const AiryRainbow& bow, double z, std::complex<double>& s1, std::complex<double>& s2)
{
    double ai, aip, above, below;
    AiryCalc(z, ai, aip);
    AiryCalc(z + 0.01, above, aip);
    AiryCalc(z - 0.01, below, aip);
    const double slope = (above - below) / 0.02;
    const double t7 = bow.brewsterSlope;
    s1 = {s1.real() + ai * bow.amplitude, s1.imag()};
    s2 = {s2.real() + ai * bow.amplitude * t7 * (bow.tauR - bow.brewsterI),
          s2.imag() + slope * -kTwoPi * bow.a1 * t7 * bow.length * bow.length / (std::cos(bow.tauR) * bow.radius)};
}

// The angle of index j in degrees as the correction's test takes it: without the beam's first
// angle, in single precision (so that a step landing within rounding of 60 degrees is 60).
bool aboveSixtyDegrees(const RaySumSettings& s, std::int32_t j)
{
    return static_cast<float>((j - (s.beam ? s.startIndex : 1)) * angleStep(s.nang) / kDegree) > 60.0f;
}

} // namespace

RaySumOrder prepareRaySumOrder(const RaySumSettings& s, std::int32_t p)
{
    ClearUpperVectorState();
    RaySumOrder o;
    o.p = p;
    const double m = s.m.real();
    if (s.beam) {
        o.table = beamRayTable(m, p);
    } else {
        o.table = rayTable(m, p);
        foldDeviations(o.table);
    }
    if (s.method == RaySum::YoungAiry) {
        // Orders without a rainbow (m <= 1, m >= p) keep their rays at every angle.
        o.bow = airyRainbow(m, p, s.radius, s.wavelength);
        o.airyThreshold = airyThreshold(p);
    }
    return o;
}

double raySumAngle(const RaySumSettings& s, std::int32_t j)
{
    return s.beam ? s.thetaStart + (j - s.startIndex) * angleStep(s.nang) : (j - 1) * angleStep(s.nang);
}

namespace {

// The rays of the order at theta; aboveSixty: the reflected ray's correction applies.
void addRays(const RaySumSettings& s, const RaySumOrder& o, double theta, bool aboveSixty, std::complex<double>& s1,
             std::complex<double>& s2)
{
    const std::int32_t p = o.p;
    if (std::abs(theta) < 1e-6)
        theta = 1e-6;
    if (o.bow) {
        const double z = airyArgument(*o.bow, s.x, theta);
        if (z > o.airyThreshold) {
            addAiryTerm(*o.bow, z, s1, s2);
            return;
        }
    }
    const double mRe = s.m.real();
    const std::vector<double>& b = o.table.sinI;
    const std::vector<double>& d = o.table.deviation;
    const std::int32_t last = o.table.lastSegment();
    for (std::int32_t n = 0; n <= last; ++n) {
        const auto k = static_cast<std::size_t>(n);
        const double dn = d[k], dn1 = d[k + 1];
        // theta moves by whole turns to the lowest of its values at or above the segment's
        // lower end; later segments start from there.
        const double lo = std::min(dn, dn1);
        while (theta < lo)
            theta += kTwoPi;
        while (theta - kTwoPi >= lo)
            theta -= kTwoPi;
        if (theta > std::max(dn, dn1))
            continue;
        // The bracket lists first the end of the larger deviation.
        const double a = dn < dn1 ? b[k + 1] : b[k];
        double e = dn < dn1 ? b[k] : b[k + 1];
        double sinI, i, r;
        if (p == 0) {
            i = (theta - kPi) / 2;
            sinI = std::sin(i);
            r = ArcSin(sinI / mRe);
        } else {
            double compared = 0, from = a;
            GOAngleCalc(1, p, mRe, theta, from, e, sinI, i, r, s.beam ? 1 : 0, compared);
        }
        RayFactors c = rayFactors(s.m, p, std::cos(i), std::cos(r));
        const double amplitude = divergenceAmplitude(s.x, p, i, r, theta) * absorptionFactor(s.x, s.m.imag(), p, r);
        c.perp *= amplitude;
        c.para *= amplitude;
        if (s.method == RaySum::Descartes) {
            s1 = {std::sqrt(std::norm(s1) + std::norm(c.perp)), 0};
            s2 = {std::sqrt(std::norm(s2) + std::norm(c.para)), 0};
            continue;
        }
        const double phi = youngPhase(s.x, mRe, p, sinI, i, r, o.table.rainbowSin, s.method != RaySum::Young);
        double weight = 1;
        if (s.profile == BeamProfile::Gaussian) {
            const double t = (sinI - s.beamCentre) / s.beamHalfWidth;
            weight = std::exp(-t * t);
        } else if (s.profile == BeamProfile::TopHat && std::abs(sinI - s.beamCentre) > s.beamHalfWidth) {
            weight = 0;
        }
        s1 += rayTerm(c.perp * weight, phi, s.conjugate);
        s2 += rayTerm(c.para * weight, phi, s.conjugate);
        if (s.method == RaySum::YoungMod && p == 0 && mRe > 1 && aboveSixty) {
            // What the amplitudes hold so far (the reflected ray, and whatever was there before
            // it) takes the reflected ray's correction of order 1/x.
            const ReflectionCorrection corr = reflectionCorrection(mRe, s.x, theta);
            s1 *= std::complex<double>(1, corr.perp);
            s2 *= std::complex<double>(1, corr.para);
        }
    }
}

} // namespace

void addRaySumAngle(const RaySumSettings& s, const RaySumOrder& o, std::int32_t j, std::complex<double>& s1,
                    std::complex<double>& s2)
{
    addRays(s, o, raySumAngle(s, j), aboveSixtyDegrees(s, j), s1, s2);
}

void addRaySumAt(const RaySumSettings& s, const RaySumOrder& o, double theta, std::complex<double>& s1,
                 std::complex<double>& s2)
{
    ClearUpperVectorState();
    addRays(s, o, theta, static_cast<float>(theta / kDegree) > 60.0f, s1, s2);
}

bool addRaySumAngles(const RaySumSettings& s, const RaySumOrder& o, WindowAmplitudes& w, std::int32_t from,
                     std::int32_t to, TermHook angleDone)
{
    ClearUpperVectorState();
    for (std::int32_t j = std::max(from, w.first); j <= std::min(to, w.last); ++j) {
        addRaySumAngle(s, o, j, w.S1(j), w.S2(j));
        if (!angleDone(j))
            return false;
    }
    return true;
}

void addDiffractionTerm(const RaySumSettings& s, DiffractionVariant variant, WindowAmplitudes& w)
{
    ClearUpperVectorState();
    for (std::int32_t j = w.first; j <= w.last; ++j) {
        const AmplitudePair d = diffractionAmplitude(s.x, raySumAngle(s, j), variant);
        if (s.method == RaySum::Descartes) {
            w.S1(j) = {std::sqrt(std::norm(w.S1(j)) + std::norm(d.s1)), 0};
            w.S2(j) = {std::sqrt(std::norm(w.S2(j)) + std::norm(d.s2)), 0};
        } else {
            w.S1(j) += d.s1;
            w.S2(j) += d.s2;
        }
    }
}

ReflectionCorrection reflectionCorrection(double m, double x, double theta)
{
    const double s = std::sin(theta / 2), c = std::cos(theta / 2);
    const double mm = m * m, c2 = c * c, s2 = s * s;
    const double inside = mm - c2;
    const double root = std::sqrt(inside);
    const double inside32 = inside * root;
    ReflectionCorrection r;
    if (s == 0)
        return r;  // the forward direction of a beam's axis beyond 180 degrees
    r.perp = ((1 - 2 * s2) / (s2 * s) - (2 * mm - c2) / inside32 + 2 / (s * (c2 + s * root))) / (2 * x);
    // The parallel factor has a pole where the reflection is at the Brewster angle
    // (M s^2 = c^2, which also makes c^2 = s sqrt(M - c^2)); an angle there takes none.
    const double brewster = mm * s2 - c2;
    const double grazing = c2 - s * root;
    if (std::abs(brewster) <= 1e-9 * mm || std::abs(grazing) <= 1e-9 * mm)
        return r;
    const double b2 = brewster * brewster;
    r.para = (-1 / (s2 * s) + (2 * mm * s / inside32) * (2 * mm * mm - mm * c2 * (1 + c2) - c2 * c2) / b2 +
              4 / (s * grazing) -
              (4 * c2 / s2) * (2 * mm * mm * s2 - mm * c2 * (1 + s2 - s2 * s2) + c2 * c2 * c2) / (inside * b2)) /
             (2 * x);
    return r;
}

} // namespace rays
