// The Heiligenschein model: specular reflection by zones of rays, and the diffuse types by a
// fan of lit spots on the surface.

#include "scattering/models/heiligenschein.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "numeric/interpolation.h"
#include "numeric/vector_state.h"

namespace models {

namespace {

// Every bisection ends after this many halvings: far below the resolution of a double in
// impact parameter, so a search that has not met its tolerance by then never will (a zone
// whose ends were not found, an angle step of 0).
constexpr int kMostHalvings = 60;

// The deviation after one passage, 2 (i - r), radians.
double deviation(double b, double m) { return 2 * (ArcSin(b) - ArcSin(b / m)); }

// Equals 180 - 2 (i - r) + 2 slope, in degrees and not wrapped. With i - r = 10 and a slope of 5
// it gives 200 - 30 = 170.
double reflectedDegrees(double i, double r, double slope)
{
    const double iDeg = i * kDegreesPerRadian, rDeg = r * kDegreesPerRadian;
    return (2 * (iDeg - rDeg) + 180) - 2 * ((2 * iDeg - 2 * rDeg) - slope);
}

// R(b), leaving i and r of b in the ray's angles.
double reflectedAngle(double b, double m, double slope, RayPoints& p)
{
    p.IncidenceAngle = ArcSin(b);
    p.RefractionAngle = ArcSin(b / m);
    return reflectedDegrees(p.IncidenceAngle, p.RefractionAngle, slope);
}

// The same in radians at incidence angle i (for the derivatives of zones A, B1 and B2).
double reflectedAngleRad(double i, double m, double slopeRad)
{
    const double r = ArcSin(std::sin(i) / m);
    return (2 * (i - r) + kPi) - 2 * ((2 * i - 2 * r) - slopeRad);
}

// The impact parameter whose transmitted deviation equals the surface's line angle: the edge
// between rays that miss the surface and rays that meet it. Outer impact when there is none.
double limitImpact(double m, const Surface& s, double outer)
{
    // The bracket runs from the outer ray (a) to the central ray (b), whose deviation is 0. Each
    // halving keeps the target strictly between va and vb, so in moveB the comparison of vm with
    // the target decides.
    double a = outer, va = deviation(outer, m);
    double b = 0, vb = deviation(0, m);
    const double target = s.lineAngle;
    const bool rising = s.slope > 0;
    if (!(rising ? (va < target && target < vb) : (vb < target && target < va)))
        return outer;
    double mid = outer;
    for (int n = 0; n < kMostHalvings; ++n) {
        mid = (a + b) / 2;
        const double vm = deviation(mid, m);
        if (std::abs(vm - target) < 0.000001)
            return mid;
        const bool moveB = rising ? (vm > target && target < vb) : !(vm > target && target > vb);
        if (moveB)
            b = mid, vb = vm;
        else
            a = mid, va = vm;
    }
    return mid;
}

// Where the reflected ray's line comes to graze the drop, between two surveyed rays.
double grazeImpact(double a, double b, bool negativeMovesA, double m, const Surface& s, RayPoints& p)
{
    // negativeMovesA says which end has the negative discriminant: true where it turns positive
    // with growing b, false for the reverse.
    double mid = a;
    for (int n = 0; n < kMostHalvings; ++n) {
        mid = (a + b) / 2;
        const double disc = ReflectedLineDiscriminant(mid, m, s, p);
        if (std::abs(disc) <= 0.000001)
            return mid;
        if ((disc < 0) == negativeMovesA)
            a = mid;
        else
            b = mid;
    }
    return mid;
}

// The whole number nearest to v, a half to the even neighbour (the rounding mode in force).
std::int32_t nearest(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// A zero derivative would make the amplitude infinite; 1000000 makes it small instead, as the
// amplitude goes as 1 / sqrt(Q).
double derivativeMagnitude(double d) { return d == 0 ? 1000000 : std::abs(d); }

// Finds the rays of the enabled zones that leave at a given angle and sums their amplitudes.
// survey() must run before angle(), since it fills the limits that zone() reads. p_ is working
// state shared by the methods: tracing a ray overwrites it, and zone() takes the found ray's i and
// r from it. Input, surface and result are held by reference and must outlive the object.
class Specular {
public:
    Specular(const HeiligenscheinInput& in, const Surface& s, HeiligenscheinResult& out)
        : in_(in), s_(s), slopeRad_(in.slope * kPi / 180), v_(out.survey), p_(out.lastRay)
    {
    }

    void survey();
    void angle(double theta, double& s1, double& s2);

private:
    // The zone's angle of impact parameter b, wrapped in the rising branch.
    double zoneAngle(int zone, double b, bool rising);
    // The denominator Q of the found ray's amplitude (0: the ray adds nothing).
    double zoneQ(int zone, bool rising);
    void zone(int zone, double theta, double& s1, double& s2);
    double finalDirection(double b) { return RayStep(b, in_.m, s_, p_).direction; }

    const HeiligenscheinInput& in_;
    const Surface& s_;
    double slopeRad_;
    SpecularSurvey& v_;
    RayPoints& p_;
};

// Samples 101 rays over b = -1 to 1, finds the extremes of the final direction and the grazing
// rays from them, then stores the angles at the zone limits. Later steps read the impact
// parameters found earlier, so the order must stay.
void Specular::survey()
{
    const double m = in_.m;
    v_.OuterImpact = in_.slope > 0 ? -1 : 1;
    v_.LimitImpact = limitImpact(m, s_, v_.OuterImpact);

    for (int n = -50; n <= 50; ++n) {
        double b = n / 50.0;
        if (in_.slope > 0 ? b < v_.LimitImpact : b > v_.LimitImpact)
            b = v_.LimitImpact + (in_.slope > 0 ? 0.001 : -0.001);
        const int k = n + 51;
        const RayStepResult r = RayStep(b, m, s_, p_);
        v_.SampleImpact[k] = b;
        v_.SampleDiscriminant[k] = r.disc;
        v_.SampleDirection[k] = r.direction;
    }
    const auto& dir = v_.SampleDirection;
    // Gives the impact parameter of the first extremum, or 0 when there is none. A group of four
    // containing a ray without return is skipped, as its marker value would distort the cubic.
    const auto extremum = [&](int lastK, bool maximum) {
        for (int k = 1; k <= lastK; ++k) {
            if (dir[k - 1] == kNoReturn || dir[k] == kNoReturn || dir[k + 1] == kNoReturn || dir[k + 2] == kNoReturn)
                continue;
            const bool found = maximum ? dir[k + 1] > dir[k] && dir[k + 1] > dir[k + 2]
                                       : dir[k + 1] < dir[k] && dir[k + 1] < dir[k + 2];
            if (found) {
                double position = 0, value = 0;
                CubicExtremum(dir[k - 1], dir[k], dir[k + 1], dir[k + 2], position, value);
                // Entry k lies at b = (k - 1) / 50 - 1 and position counts samples from it: k = 51
                // with position 0.5 gives 0.01.
                return ((k - 1) + position) / 50 - 1;
            }
        }
        return 0.0;
    };
    v_.MaxImpact = extremum(98, true);
    v_.MinImpact = extremum(99, false);
    for (int k = 1; k <= 100; ++k) {
        // Without a break, the last change of each kind wins. Entries start at 1, so the tests
        // below can take 0 as none found.
        if (v_.SampleDiscriminant[k] < 0 && v_.SampleDiscriminant[k + 1] > 0)
            v_.signChange1 = k;
        if (v_.SampleDiscriminant[k] > 0 && v_.SampleDiscriminant[k + 1] < 0)
            v_.signChange2 = k;
    }
    if (v_.signChange1 > 0)
        v_.GrazeImpact1 = grazeImpact(v_.SampleImpact[v_.signChange1], v_.SampleImpact[v_.signChange1 + 1], true,
                                      m, s_, p_);
    if (v_.signChange2 > 0)
        v_.GrazeImpact2 = grazeImpact(v_.SampleImpact[v_.signChange2], v_.SampleImpact[v_.signChange2 + 1], false,
                                      m, s_, p_);

    double a = deviation(v_.OuterImpact, m) * kDegreesPerRadian;
    v_.OuterAngle = Wrap360(a);
    a = deviation(v_.LimitImpact, m) * kDegreesPerRadian;
    v_.LimitAngle = Wrap360(a);
    // Moved after the samples and LimitAngle have used it; LimitReflAngle and later zone() work
    // with the moved value.
    v_.LimitImpact += 0.00001;
    v_.LimitReflAngle = reflectedAngle(v_.LimitImpact, m, in_.slope, p_);
    v_.Graze1ReflAngle = reflectedAngle(v_.GrazeImpact1, m, in_.slope, p_);
    // The discriminant turns positive as b grows through the first graze and negative through the
    // second, so the step goes up here and down for GrazeImpact2, both towards the positive side.
    v_.Graze1FinalAngle = finalDirection(v_.GrazeImpact1 + 0.0001);
    v_.MaxFinalAngle = finalDirection(v_.MaxImpact);
    v_.MinFinalAngle = finalDirection(v_.MinImpact);
    v_.GrazeImpact2 -= 0.001;
    v_.Graze2FinalAngle = finalDirection(v_.GrazeImpact2);
    v_.Graze2ReflAngle = reflectedAngle(v_.GrazeImpact2, m, in_.slope, p_);
    v_.EdgeReflAngle = reflectedAngle(1, m, in_.slope, p_);
}

// Leaves the ray's i and r in p_ for zone() and zoneQ(). The bisection compares wrapped angles in
// the rising branch and raw ones in the falling branch.
double Specular::zoneAngle(int zone, double b, bool rising)
{
    double f = 0;
    switch (zone) {
    case ZoneA:
        p_.IncidenceAngle = ArcSin(b);
        p_.RefractionAngle = ArcSin(b / in_.m);
        f = 2 * (p_.IncidenceAngle - p_.RefractionAngle) * 180 / kPi;
        break;
    case ZoneB1:
    case ZoneB2:
        f = reflectedAngle(b, in_.m, in_.slope, p_);
        break;
    default:
        f = finalDirection(b);
        break;
    }
    return rising ? Wrap360(f) : f;
}

// Must follow zoneAngle() for the found ray, whose i and r it reads from p_. Q comes from the
// derivative of an outgoing angle with respect to i; its sign does not matter, because zoneTerm
// takes the magnitude.
double Specular::zoneQ(int zone, bool rising)
{
    const double i = p_.IncidenceAngle, r = p_.RefractionAngle, m = in_.m;
    switch (zone) {
    case ZoneA:
    case ZoneB1:
    case ZoneB2: {
        const double h = zone == ZoneB1 && rising ? 0.0000001 : 0.00001;
        const double t5 = reflectedAngleRad(i - h, m, slopeRad_);
        // The derivative is written out for B1: it is 2 dr/di - 2, and Snell's law gives dr/di =
        // tan(r) / tan(i). Zones A and B2 use a central difference.
        if (zone == ZoneB1)
            return (2 * std::tan(r) / std::tan(i) - 2) * 2 * std::sin(t5);
        const double t6 = reflectedAngleRad(h + i, m, slopeRad_);
        return 2 * std::sin(t5) * derivativeMagnitude((t6 - t5) / (2 * h));
    }
    default: {
        const double h = 0.00001;
        // Tracing the neighbouring rays overwrites p_, so the found ray's two angles are saved and
        // put back; the other fields are not restored.
        const RayPoints found = p_;
        const double t5 = finalDirection(std::sin(i - h));
        const double t6 = finalDirection(std::sin(i + h));
        p_.IncidenceAngle = found.IncidenceAngle;
        p_.RefractionAngle = found.RefractionAngle;
        // With no return at i - h, the huge derivative leaves a negligible amplitude.
        const double t7 = t5 == kNoReturn ? 1e12 : (t6 - t5) * (kPi / 180) / (2 * h);
        return 2 * derivativeMagnitude(t7);
    }
    }
}

// Bisects between the zone's two limiting rays for the one that leaves at theta and adds its
// amplitudes. At most one ray per zone is found, so the search relies on the angle running one way
// between the limits; splitting C1, C2 and C3 at the extremes of the final direction serves this.
void Specular::zone(int zone, double theta, double& s1, double& s2)
{
    double a = 0, b = 0, thetaA = 0, thetaB = 0;
    switch (zone) {
    case ZoneA: a = v_.OuterImpact, b = v_.LimitImpact, thetaA = v_.OuterAngle, thetaB = v_.LimitAngle; break;
    case ZoneB1:
        a = v_.LimitImpact, b = v_.GrazeImpact1, thetaA = v_.LimitReflAngle, thetaB = v_.Graze1ReflAngle;
        break;
    case ZoneC1:
        a = v_.GrazeImpact1 + 0.000000001, b = v_.MaxImpact, thetaA = v_.Graze1FinalAngle, thetaB = v_.MaxFinalAngle;
        break;
    case ZoneC2: a = v_.MaxImpact, b = v_.MinImpact, thetaA = v_.MaxFinalAngle, thetaB = v_.MinFinalAngle; break;
    case ZoneC3:
        a = v_.MinImpact, b = v_.GrazeImpact2, thetaA = v_.MinFinalAngle, thetaB = v_.Graze2FinalAngle;
        break;
    default: a = v_.GrazeImpact2, b = 1, thetaA = v_.Graze2ReflAngle, thetaB = v_.EdgeReflAngle; break;
    }
    const bool rising = thetaB > thetaA;
    // The limits are excluded, so a zone whose two angles are equal takes no theta.
    if (rising ? !(thetaA < theta && theta < thetaB) : !(thetaB < theta && theta < thetaA))
        return;
    const double tolerance = in_.step / 100;
    bool found = false;
    for (int n = 0; n < kMostHalvings && !found; ++n) {
        const double mid = (a + b) / 2;
        const double rayAngle = zoneAngle(zone, mid, rising);
        // `a` moves when mid lies on its side of theta = 40: at a mid angle of 30 when rising from
        // 10 to 50, at 45 when falling from 50 to 10.
        if (std::abs(rayAngle - theta) < tolerance)
            found = true;
        else if ((theta >= rayAngle) == rising)
            a = mid;
        else
            b = mid;
    }
    if (!found)
        return;
    const double i = p_.IncidenceAngle, r = p_.RefractionAngle;
    // A central ray bypasses zoneQ, where tan(i) = 0 would be a divisor; zoneTerm does not read q
    // when i is 0.
    const double q = i == 0 ? 1 : zoneQ(zone, rising);
    const ZoneTerm term = zoneTerm(in_.x, in_.m, i, r, q);
    if (!term.adds)
        return;
    s1 += term.perp;
    s2 += term.par;
}

void Specular::angle(double theta, double& s1, double& s2)
{
    s1 = 0;
    s2 = 0;
    for (int z = 0; z < kZoneCount; ++z)
        if (in_.zones[static_cast<std::size_t>(z)])
            zone(z, theta, s1, s2);
}

double angleOfIndex(const HeiligenscheinInput& in, std::int32_t j)
{
    return (j - in.firstPointIndex) * in.step + in.xMin;
}

// The spots lit by a fan of rays and the light each sends back, collected by angle.
void diffuse(const HeiligenscheinInput& in, const Surface& s, HeiligenscheinResult& out, std::span<double> s1,
             const HeiligenscheinHook& hook)
{
    // Rays are traced to spots first, because a spot's weight depends on its neighbours. Each spot
    // then sends return rays at whole degrees, whose directions are turned into light per angle.
    const double m = in.m, n = in.n;
    const double limit = limitImpact(m, s, in.slope > 0 ? -1 : 1);
    // Keeps NaN, zero, negative and very large N from the conversion to a 32-bit count;
    // out.diffuse then stays empty.
    if (!(n > 0) || !(n < 2e9))
        return;
    const std::int32_t nr = nearest(n);
    DiffuseTables& d = out.diffuse.emplace();
    d.spots = nr;
    const auto spots = static_cast<std::size_t>(nr) + 1;
    const std::int32_t last = std::max(in.last, 0);
    const auto angles = static_cast<std::size_t>(last) + 1;
    d.SpotX.assign(spots, 0);
    d.SpotY.assign(spots, 0);
    d.SpotWeight.assign(spots, 0);
    d.LobeDirection.assign(spots, 0);
    d.rayTable.assign(spots * 361, 0);
    d.angleTable.assign(spots * angles, 0);
    RayPoints& p = out.lastRay;

    for (std::int32_t k = 0; k <= nr; ++k) {
        const double b = (2.0 * k - n) / n;
        const auto u = static_cast<std::size_t>(k);
        const bool lit = b > limit && (RayStep(b, m, s, p), p.surfaceHit);
        if (lit) {
            d.SpotX[u] = p.SurfaceHitX;
            d.SpotY[u] = p.SurfaceHitY;
        } else {
            d.SpotX[u] = d.SpotY[u] = kNoReturn;
        }
    }
    const std::int32_t lastSpot = nearest(n - 2);
    // These spots lack a neighbour that the derivative below needs: one before and two after.
    for (const std::int32_t k : {0, nearest(n - 1), nr})
        if (k >= 0 && k <= nr)
            d.SpotWeight[static_cast<std::size_t>(k)] = kNoReturn;

    std::vector<double> thetas(angles, 0);
    for (std::int32_t j = std::max(in.first, 0); j <= in.last; ++j)
        thetas[static_cast<std::size_t>(j)] = angleOfIndex(in, j);

    for (std::int32_t spot = 1; spot <= lastSpot && spot + 2 <= nr; ++spot) {
        if (hook && !hook()) {
            out.stopped = true;
            return;
        }
        const auto u = static_cast<std::size_t>(spot);
        const double* x = &d.SpotX[u - 1];
        // x[1] is the spot's own abscissa, a divisor in the viewing angle below.
        if (x[0] == kNoReturn || x[1] == kNoReturn || x[2] == kNoReturn || x[3] == kNoReturn || x[1] == 0)
            continue;
        // The derivative at the second of four spots of the cubic through them, times n squared.
        // Positions 1.0, 1.1, 1.2 and 1.3 with n = 100 give 0.1 * 10000 = 1000, a weight of 0.001,
        // so widely spaced spots weigh less.
        const double slopeOfSpots = (-x[0] / 3 - x[1] / 2 + x[2] - x[3] / 6) * n * n;
        if (slopeOfSpots == 0)
            continue;
        d.SpotWeight[u] = 1 / std::abs(slopeOfSpots);
        const double sx = d.SpotX[u], sy = d.SpotY[u];
        const double seen = std::atan(-sy / sx) * kDegreesPerRadian;
        // The drop has radius 1, so seen from the spot it covers this angle on either side of its
        // centre. With seen = -60 and radius = 20, start is 100 and end is -220, which wraps to
        // 140.
        const double radius = ArcSin(1 / std::sqrt(sy * sy + sx * sx)) * kDegreesPerRadian;
        double start = seen + 180 - radius, end = seen - 180 + radius;
        Wrap360(start);
        Wrap360(end);
        const double b = (2.0 * spot - n) / n;
        const double i = ArcSin(b), r = ArcSin(b / m);
        if (in.reflection == Reflection::Gaussian) {
            double lobe = reflectedDegrees(i, r, in.slope);
            d.LobeDirection[u] = Wrap360(lobe);
        } else if (in.reflection == Reflection::Backscattering) {
            double lobe = 2 * (i - r) * kDegreesPerRadian;
            d.LobeDirection[u] = Wrap360(lobe);
        }
        double* row = &d.rayTable[u * 361];
        // Runs over the whole degrees above start up to end. Other directions keep the 0 they were
        // assigned, which the collection skips.
        for (auto k = static_cast<std::int32_t>(std::floor(start + 1)); k <= static_cast<std::int32_t>(std::floor(end));
             ++k)
            row[k] = ReturnPassage(k * kPi / 180, sx, sy, m, p).direction;

        // Collection: each interval [A(k), A(k + 1)] of return directions takes the angles that
        // lie in it, with the density of directions there (the derivative of the cubic
        // through four neighbouring directions). Angles are visited per interval rather than
        // intervals per angle; each angle still receives its terms in the order of k.
        const double* A = row;
        for (int k = 1; k <= 178; ++k) {
            const double a0 = A[k - 1], a1 = A[k], a2 = A[k + 1], a3 = A[k + 2];
            if (a1 == 0 || a2 == 0)
                continue;
            // Directions not seen or not returned have no density.
            if (a0 == 0 || a3 == 0 || a0 == kNoReturn || a1 == kNoReturn || a2 == kNoReturn || a3 == kNoReturn)
                continue;
            const double lo = std::min(a1, a2), hi = std::max(a1, a2);
            std::int32_t j0 = std::max(in.first, 0), j1 = in.last;
            // Inverts angleOfIndex and widens the window by an index or so against rounding; the
            // test in the loop decides. With xMin = 170, step = 0.5, firstPointIndex = 1 and
            // directions 171.2 to 172.1, j runs from 2 to 7, and 4 and 5 pass.
            if (in.step > 0) {
                j0 = std::max<std::int32_t>(
                    j0, static_cast<std::int32_t>(std::floor((lo - in.xMin) / in.step)) + in.firstPointIndex - 1);
                j1 = std::min<std::int32_t>(
                    j1, static_cast<std::int32_t>(std::ceil((hi - in.xMin) / in.step)) + in.firstPointIndex + 1);
            }
            for (std::int32_t j = j0; j <= j1; ++j) {
                const double theta = thetas[static_cast<std::size_t>(j)];
                // a1 is included and a2 excluded either way round, so an angle on the shared end
                // of two intervals running the same way counts once. Equal ends admit nothing,
                // which protects the division by a2 - a1.
                if (!((a1 <= theta && theta < a2) || (a2 < theta && theta <= a1)))
                    continue;
                const double t = (theta - a1) / (a2 - a1);
                // Evenly spaced directions 10, 12, 14, 16 give a slope of 2 at any t, hence a
                // density of 0.5.
                const double slope = -(3 * t * t - 6 * t + 2) / 6 * a0 + (3 * t * t - 4 * t - 1) / 2 * a1 -
                                     (3 * t * t - 2 * t - 2) / 2 * a2 + (3 * t * t - 1) / 6 * a3;
                if (slope == 0)
                    continue;
                const double density = 1 / std::abs(slope);
                const double contribution =
                    d.SpotWeight[u] * density * lobeWeight(in.reflection, d.LobeDirection[u], a1, in.beamWidth);
                d.angleTable[u * angles + static_cast<std::size_t>(j)] = contribution;
                s1[static_cast<std::size_t>(j)] += contribution;
            }
        }
    }
}

} // namespace

double ReflectedAngle(double b, double m, double slopeDegrees)
{
    return reflectedDegrees(ArcSin(b), ArcSin(b / m), slopeDegrees);
}

ZoneTerm zoneTerm(double x, double m, double i, double r, double q)
{
    // The Fresnel amplitude coefficients follow; 1 - r * r is the combined transmission into and
    // out of the drop. For m = 1.33 at i = 0 both are about 0.14 in size, so the factor is 0.98.
    const double ci = std::cos(i), cr = std::cos(r);
    const double rperp = (ci - m * cr) / (ci + m * cr);
    const double rpar = (m * ci - cr) / (m * ci + cr);
    // This small fixed amplitude stays for i = 0, where sin(2i) would make the formula give 0.
    double amplitude = 0.000001;
    if (i != 0) {
        if (q == 0)
            return {};
        amplitude = x * std::sqrt(std::abs(std::sin(2 * i) / q));
        if (!std::isfinite(amplitude))
            return {};
    }
    return {true, (1 - rperp * rperp) * amplitude, (1 - rpar * rpar) * amplitude};
}

// Falls off as exp(-distance / width), in degrees, so width must be above 0 for the two types that
// use it; diffuseSettingsProblem tests this.
double lobeWeight(Reflection type, double lobeDirection, double direction, double width)
{
    double off = std::abs(lobeDirection - direction);
    switch (type) {
    case Reflection::Gaussian:
        // Takes the shorter way round: 350 against 10 differ by 340, hence 20.
        if (off > 180)
            off = 360 - off;
        return std::exp(-off / width);
    case Reflection::Backscattering:
        // The weight peaks where the two directions are opposite: 20 against 195 are 175 apart,
        // giving exp(-5 / width).
        Wrap360(off);
        return std::exp(-std::abs(180 - off) / width);
    default: return 1;
    }
}

// heiligenschein() does not run this check itself, so it has to be asked before a run.
std::optional<std::string> diffuseSettingsProblem(Reflection type, double n, double beamWidth, std::int32_t last)
{
    if (type == Reflection::Specular || type == Reflection::None)
        return std::nullopt;
    // The negated test refuses NaN too. N = 4 leaves two spots, 1 and 2, with all the neighbours
    // the derivative needs.
    if (!(n >= 4))
        return "N must be at least 4";
    if ((type == Reflection::Gaussian || type == Reflection::Backscattering) && !(beamWidth > 0))
        return "The beam width must be above 0";
    // The two tables of the spots: (N + 1) rows of 361 directions and of the angle indices.
    const double cells = (n + 2) * (361.0 + std::max(last, 0) + 1);
    // The product is formed in double, so a huge N cannot overflow it as an integer would. With
    // last = 999 a row counts 1361 cells, and N passes up to about 49300.
    if (cells > 64.0 * 1024 * 1024)
        return "N is too large for this angle range";
    return std::nullopt;
}

// The spans are indexed from 0 and need in.last + 1 entries where they are used. Specular
// reflection sets s1 and s2 at each angle; the diffuse types add to what s1 already holds and
// leave s2 alone; None fills in just the line angle. The hook is asked before each angle or spot,
// and when it returns false the run ends with `stopped` set, keeping the values reached so far.
HeiligenscheinResult heiligenschein(const HeiligenscheinInput& in, std::span<double> s1, std::span<double> s2,
                                    const HeiligenscheinHook& hook)
{
    ClearUpperVectorState();
    HeiligenscheinResult out;
    const Surface s = surfaceOf(in.gap, in.slope);
    out.lineAngle = s.lineAngle;
    if (in.reflection != Reflection::Specular) {
        if (in.reflection != Reflection::None)
            diffuse(in, s, out, s1, hook);
        return out;
    }
    Specular specular(in, s, out);
    specular.survey();
    for (std::int32_t j = std::max(in.first, 0); j <= in.last; ++j) {
        if (hook && !hook()) {
            out.stopped = true;
            break;
        }
        const auto u = static_cast<std::size_t>(j);
        specular.angle(angleOfIndex(in, j), s1[u], s2[u]);
    }
    return out;
}

} // namespace models
