// The Heiligenschein model: the ray step against an exact trace written here with unit vectors
// and Snell's law, the reflected angle, the zones' sums and the diffuse types.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "scattering/models/heiligenschein.h"

using namespace models;

namespace {

constexpr double kPiHere = 3.14159265358979323846;

struct Vec {
    double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

// Refraction of the unit direction d at a surface whose unit normal n faces the incoming light,
// from index n1 into n2 (Snell's law in vector form); empty on total reflection.
std::optional<Vec> refract(Vec d, Vec n, double eta)
{
    const double c = -dot(d, n);
    const double k = 1 - eta * eta * (1 - c * c);
    if (k < 0)
        return std::nullopt;
    return eta * d + (eta * c - std::sqrt(k)) * n;
}

// The first point ahead (t > tiny) where p + t d meets the unit circle.
std::optional<Vec> circleAhead(Vec p, Vec d)
{
    const double b = dot(p, d), c = dot(p, p) - 1;
    const double disc = b * b - c;
    if (disc <= 0)
        return std::nullopt;
    const double t1 = -b - std::sqrt(disc), t2 = -b + std::sqrt(disc);
    if (t1 > 1e-12)
        return p + t1 * d;
    if (t2 > 1e-12)
        return p + t2 * d;
    return std::nullopt;
}

// Through the drop from the point `in` on its surface along d: the direction on leaving.
std::optional<Vec> throughDrop(Vec in, Vec d, double m)
{
    const auto inside = refract(d, in, 1 / m);
    if (!inside)
        return std::nullopt;
    const Vec out = in + (-2 * dot(in, *inside)) * *inside;
    return refract(*inside, -1 * out, m);
}

double clockwiseDegrees(Vec d) { return std::atan2(-d.y, d.x) * 180 / kPiHere; }

struct Trace {
    bool returns = false;
    double direction = 0;   // degrees
    double reflected = 0;   // direction after the surface, degrees
    bool hitsSurface = false;
};

// Ray b: through the drop, to the surface line ahead, mirrored there, and back through the
// drop if it meets it ahead.
Trace exactTrace(double b, double m, double gap, double slopeDegrees)
{
    Trace t;
    const Vec entry{-std::sqrt(std::max(0.0, 1 - b * b)), b};
    const auto d1 = throughDrop(entry, {1, 0}, m);
    if (!d1)
        return t;
    // The exit point: the second crossing of the chord.
    const auto inside = refract({1, 0}, entry, 1 / m);
    const Vec exit = entry + (-2 * dot(entry, *inside)) * *inside;
    // The surface: through (gap + 1, 0), tilted by the slope from the vertical.
    const double s = slopeDegrees * kPiHere / 180;
    const Vec along{std::sin(std::abs(s)), slopeDegrees > 0 ? std::cos(s) : -std::cos(s)};
    const Vec point{gap + 1, 0};
    const double denom = cross(*d1, along);
    if (denom == 0)
        return t;
    const double u = cross(point - exit, along) / denom;
    if (u <= 0)
        return t;
    t.hitsSurface = true;
    const Vec hit = exit + u * *d1;
    const Vec normal{along.y, -along.x};
    const Vec d2 = *d1 - (2 * dot(*d1, normal)) * normal;
    t.reflected = clockwiseDegrees(d2);
    const auto back = circleAhead(hit, d2);
    if (!back)
        return t;
    const auto d3 = throughDrop(*back, d2, m);
    if (!d3)
        return t;
    t.returns = true;
    t.direction = clockwiseDegrees(*d3);
    return t;
}

double angleDifference(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

HeiligenscheinInput specularInput()
{
    HeiligenscheinInput in;
    in.x = 100;
    in.m = 1.333;
    in.reflection = Reflection::Specular;
    in.step = 0.5;
    in.firstPointIndex = 1;
    in.first = 1;
    in.last = 721;  // 0 to 360 degrees
    in.xMin = 0;
    return in;
}

} // namespace

TEST(Heiligenschein, Wrap360)
{
    for (const auto& [a, wrapped] : std::vector<std::pair<double, double>>{{-30, 330}, {725, 5}, {360, 360}, {-360, 0}}) {
        double v = a;
        EXPECT_EQ(Wrap360(v), wrapped) << a;
        EXPECT_EQ(v, wrapped) << a;
    }
}

// The ray step's final direction against the exact trace, over slopes on both sides of the
// vertical surface (0 included), gaps and impact parameters; 999 exactly where the traced
// return misses the drop (rays within a hair of grazing are left out).
TEST(Heiligenschein, RayStepFollowsAnExactTrace)
{
    int compared = 0, returning = 0;
    for (int slope = -60; slope <= 60; slope += 5) {
        for (const double gap : {0.5, 1.0, 2.0}) {
            // A drop that reaches through the surface has no outside light path to compare.
            const double clearance = (gap + 1) * std::cos(slope * kPiHere / 180);
            if (clearance <= 1.05)
                continue;
            const Surface s = surfaceOf(gap, slope);
            for (int k = -99; k <= 99; ++k) {
                const double b = k / 100.0;
                RayPoints p;
                const RayStepResult r = RayStep(b, 1.333, s, p);
                const Trace t = exactTrace(b, 1.333, gap, slope);
                EXPECT_EQ(p.surfaceHit, t.hitsSurface) << slope << " " << gap << " " << b;
                if (std::abs(r.disc) < 1e-6)
                    continue;
                ++compared;
                if (!t.returns) {
                    EXPECT_EQ(r.direction, kNoReturn) << slope << " " << gap << " " << b;
                    continue;
                }
                ++returning;
                ASSERT_NE(r.direction, kNoReturn) << slope << " " << gap << " " << b;
                EXPECT_NEAR(angleDifference(r.direction, t.direction), 0, 1e-7) << slope << " " << gap << " " << b;
            }
        }
    }
    EXPECT_GT(returning, 500);
    EXPECT_GT(compared, returning);
}

// The slopes at which the line form of the surface failed: a surface tilted backwards and the
// vertical surface return light through the drop as the trace does.
TEST(Heiligenschein, SlopesOfZeroAndBelowReturnLight)
{
    for (const double slope : {-10.0, -5.0, 0.0}) {
        const Surface s = surfaceOf(2, slope);
        int returned = 0;
        for (int k = -100; k <= 100; ++k) {
            RayPoints p;
            if (RayStep(k / 100.0, 1.333, s, p).direction != kNoReturn)
                ++returned;
        }
        EXPECT_GT(returned, 10) << slope;
    }
    // A ray that misses the surface keeps no point from an earlier ray.
    const Surface s = surfaceOf(2, 60);
    RayPoints p;
    RayStep(0.3, 1.333, s, p);
    ASSERT_TRUE(p.surfaceHit);
    const RayStepResult miss = RayStep(-0.99, 1.333, s, p);
    EXPECT_FALSE(p.surfaceHit);
    EXPECT_EQ(miss.direction, kNoReturn);
}

TEST(Heiligenschein, DiscriminantNotAboveZeroGivesNoReturn)
{
    const Surface s = surfaceOf(2, 60);
    int misses = 0;
    for (int k = -100; k <= 100; ++k) {
        RayPoints p;
        const RayStepResult r = RayStep(k / 100.0, 1.333, s, p);
        if (p.surfaceHit && r.disc <= 0) {
            EXPECT_EQ(r.direction, kNoReturn);
            ++misses;
        }
        if (r.disc > 0) {
            EXPECT_NE(r.direction, kNoReturn);
        }
    }
    EXPECT_GT(misses, 0);
    RayPoints p;
    EXPECT_EQ(ReturnPassage(0, 3, 1, 1.333, p).disc, 0);  // tangent: exactly 0
    EXPECT_EQ(ReturnPassage(0, 3, 1, 1.333, p).direction, kNoReturn);
}

// Zone B's angle, the light reflected by the surface that misses the drop on its way back:
// 180 + 2 slope - 2 (i - r), as the trace's direction after the mirror.
TEST(Heiligenschein, ReflectedAngleIsTheMirroredDirection)
{
    for (const double slope : {-40.0, 0.0, 30.0, 60.0})
        for (int k = -9; k <= 9; ++k) {
            const double b = k / 10.0;
            const Trace t = exactTrace(b, 1.333, 2, slope);
            if (!t.hitsSurface)
                continue;
            const double i = std::asin(b), r = std::asin(b / 1.333);
            EXPECT_NEAR(angleDifference(ReflectedAngle(b, 1.333, slope), t.reflected), 0, 1e-9) << slope << " " << b;
            EXPECT_NEAR(angleDifference(ReflectedAngle(b, 1.333, slope), 180 + 2 * slope - 2 * (i - r) * 180 / kPiHere),
                        0, 1e-9);
        }
}

TEST(Heiligenschein, ZoneTerm)
{
    // The central ray: the transmissions times 0.000001, whatever x and q.
    const ZoneTerm centre = zoneTerm(500, 1.333, 0, 0, 0);
    const double rn = (1 - 1.333) / (1 + 1.333);
    ASSERT_TRUE(centre.adds);
    EXPECT_DOUBLE_EQ(centre.perp, (1 - rn * rn) * 0.000001);
    EXPECT_DOUBLE_EQ(centre.par, (1 - rn * rn) * 0.000001);
    // x sqrt(|sin 2i / q|) times the transmissions.
    const double i = 0.5, r = std::asin(std::sin(0.5) / 1.333);
    const ZoneTerm t = zoneTerm(10, 1.333, i, r, -0.25);
    const double rperp = (std::cos(i) - 1.333 * std::cos(r)) / (std::cos(i) + 1.333 * std::cos(r));
    EXPECT_NEAR(t.perp, (1 - rperp * rperp) * 10 * std::sqrt(std::sin(1.0) / 0.25), 1e-12);
    // No denominator (zone B1 at m = 1): the ray adds nothing.
    EXPECT_FALSE(zoneTerm(10, 1, i, i, 0).adds);
}

// Each zone alone, and the six together, which add up zone by zone (a surface at which the
// survey finds every characteristic ray).
TEST(Heiligenschein, SpecularZonesAddUp)
{
    HeiligenscheinInput in = specularInput();
    in.slope = 10;
    in.gap = 0.5;
    const auto n = static_cast<std::size_t>(in.last) + 1;
    std::vector<double> all1(n), all2(n);
    const HeiligenscheinResult all = heiligenschein(in, all1, all2);
    EXPECT_NE(all.survey.MaxImpact, 0);
    std::vector<double> sum1(n), sum2(n);
    for (int z = 0; z < kZoneCount; ++z) {
        in.zones = {};
        in.zones[static_cast<std::size_t>(z)] = true;
        std::vector<double> s1(n, 7), s2(n, 7);
        heiligenschein(in, s1, s2);
        int reached = 0;
        for (std::size_t j = 1; j < n; ++j) {
            ASSERT_TRUE(std::isfinite(s1[j]) && std::isfinite(s2[j]));
            reached += s1[j] != 0;
            sum1[j] += s1[j];
            sum2[j] += s2[j];
        }
        EXPECT_GT(reached, 0) << "zone " << z;
        EXPECT_EQ(s1[0], 7);  // outside the window
    }
    for (std::size_t j = 1; j < n; ++j) {
        EXPECT_NEAR(all1[j], sum1[j], 1e-9 * (1 + std::abs(sum1[j]))) << j;
        EXPECT_NEAR(all2[j], sum2[j], 1e-9 * (1 + std::abs(sum2[j]))) << j;
    }
}

// The range tests are strict: at a zone's end angle the zone adds nothing.
TEST(Heiligenschein, AnAngleAtAZoneEndAddsNothing)
{
    HeiligenscheinInput in = specularInput();
    std::vector<double> s1(800), s2(800);
    const SpecularSurvey v = heiligenschein(in, s1, s2).survey;
    in.zones = {};
    in.zones[ZoneA] = true;
    in.first = in.last = in.firstPointIndex = 1;
    for (const double end : {v.OuterAngle, v.LimitAngle}) {
        in.xMin = end;
        s1[1] = s2[1] = 5;
        heiligenschein(in, s1, s2);
        EXPECT_EQ(s1[1], 0) << end;
        EXPECT_EQ(s2[1], 0) << end;
    }
    in.xMin = (v.OuterAngle + v.LimitAngle) / 2;
    heiligenschein(in, s1, s2);
    EXPECT_GT(s1[1], 0);
}

// Searches that cannot meet their tolerance end: an angle step of 0, a backward slope, a drop
// that reaches through the surface.
TEST(Heiligenschein, EverySearchEnds)
{
    const struct {
        double step, slope, gap, m;
    } cases[] = {{0, 60, 2, 1.333}, {0.5, -10, 2, 1.333}, {0.5, 0, 2, 1.333}, {0.5, -60, 0.1, 1.5},
                 {0.5, 89, 0.5, 1.333}, {0.5, 30, -0.5, 1.333}, {0.5, 60, 2, 1}, {0.5, 60, 2, 0.75}};
    for (const auto& c : cases) {
        HeiligenscheinInput in = specularInput();
        in.step = c.step, in.slope = c.slope, in.gap = c.gap, in.m = c.m;
        std::vector<double> s1(800), s2(800);
        heiligenschein(in, s1, s2);
        for (std::size_t j = 0; j < s1.size(); ++j)
            ASSERT_TRUE(std::isfinite(s1[j]) && std::isfinite(s2[j])) << c.slope << " " << j;
        if (c.step == 0) {
            for (const double v : s1)
                EXPECT_EQ(v, 0);
        }
    }
}

TEST(Heiligenschein, LobeWeights)
{
    EXPECT_EQ(lobeWeight(Reflection::SemiIsotropic, 30, 170, 20), 1);
    EXPECT_EQ(lobeWeight(Reflection::Gaussian, 30, 30, 20), 1);
    EXPECT_NEAR(lobeWeight(Reflection::Gaussian, 30, 50, 20), std::exp(-1.0), 1e-15);
    EXPECT_NEAR(lobeWeight(Reflection::Gaussian, 30, 10, 20), std::exp(-1.0), 1e-15);
    EXPECT_NEAR(lobeWeight(Reflection::Gaussian, 350, 10, 20), std::exp(-1.0), 1e-15);  // across 0
    EXPECT_EQ(lobeWeight(Reflection::Backscattering, 30, 210, 20), 1);
    EXPECT_NEAR(lobeWeight(Reflection::Backscattering, 30, 190, 20), std::exp(-1.0), 1e-15);
    EXPECT_NEAR(lobeWeight(Reflection::Backscattering, 30, 230, 20), std::exp(-1.0), 1e-15);
}

TEST(Heiligenschein, DiffuseTypesAddIntoS1Only)
{
    for (const Reflection type : {Reflection::SemiIsotropic, Reflection::Gaussian, Reflection::Backscattering}) {
        HeiligenscheinInput in = specularInput();
        in.reflection = type;
        in.n = 400;
        in.step = 0.5;
        in.last = 361;
        std::vector<double> s1(362, 0.5), s2(362, 3);
        const HeiligenscheinResult r = heiligenschein(in, s1, s2);
        ASSERT_TRUE(r.diffuse);
        int grown = 0;
        for (std::size_t j = 0; j < s1.size(); ++j) {
            EXPECT_EQ(s2[j], 3);
            ASSERT_TRUE(std::isfinite(s1[j]));
            EXPECT_GE(s1[j], 0.5);
            grown += s1[j] > 0.5;
        }
        EXPECT_GT(grown, 20) << static_cast<int>(type);
        // Spot 0 and the last two are never evaluated.
        const DiffuseTables& d = *r.diffuse;
        for (const std::int32_t spot : {0, d.spots - 1, d.spots}) {
            EXPECT_EQ(d.SpotWeight[static_cast<std::size_t>(spot)], kNoReturn);
            for (int k = 0; k <= 360; ++k)
                EXPECT_EQ(d.rayTable[static_cast<std::size_t>(spot) * 361 + static_cast<std::size_t>(k)], 0);
        }
    }
}

TEST(Heiligenschein, FewIntervalsEvaluateNoSpot)
{
    for (const double n : {0.5, 2.0, 2.5}) {
        HeiligenscheinInput in = specularInput();
        in.reflection = Reflection::SemiIsotropic;
        in.n = n;
        std::vector<double> s1(800, 1), s2(800, 1);
        const HeiligenscheinResult r = heiligenschein(in, s1, s2);
        for (const double v : s1)
            ASSERT_EQ(v, 1) << n;
        ASSERT_TRUE(r.diffuse);
        for (const double w : r.diffuse->SpotWeight)
            EXPECT_TRUE(w == 0 || w == kNoReturn);
    }
    // No intervals: nothing at all.
    HeiligenscheinInput in = specularInput();
    in.reflection = Reflection::SemiIsotropic;
    in.n = 0;
    std::vector<double> s1(800, 1), s2(800, 1);
    EXPECT_FALSE(heiligenschein(in, s1, s2).diffuse);
}

TEST(Heiligenschein, DiffuseSettingsProblems)
{
    EXPECT_FALSE(diffuseSettingsProblem(Reflection::SemiIsotropic, 2000, 0, 1900));
    EXPECT_TRUE(diffuseSettingsProblem(Reflection::SemiIsotropic, 3, 20, 1900));
    EXPECT_TRUE(diffuseSettingsProblem(Reflection::SemiIsotropic, -5, 20, 1900));
    EXPECT_TRUE(diffuseSettingsProblem(Reflection::Gaussian, 2000, 0, 1900));
    EXPECT_TRUE(diffuseSettingsProblem(Reflection::Backscattering, 2000, -1, 1900));
    EXPECT_TRUE(diffuseSettingsProblem(Reflection::SemiIsotropic, 1e9, 20, 1900));
    EXPECT_FALSE(diffuseSettingsProblem(Reflection::Specular, -5, -1, 1900));
}

// The collection visits the angles interval by interval; the sums equal those of the plain
// loop over spots, angles and directions on the same tables.
TEST(Heiligenschein, CollectionEqualsThePlainLoop)
{
    HeiligenscheinInput in = specularInput();
    in.reflection = Reflection::Gaussian;
    in.n = 300;
    in.step = 0.25;
    in.first = 3;
    in.last = 700;
    in.xMin = 1;
    in.firstPointIndex = 5;
    std::vector<double> s1(701), s2(701);
    const HeiligenscheinResult r = heiligenschein(in, s1, s2);
    ASSERT_TRUE(r.diffuse);
    const DiffuseTables& d = *r.diffuse;
    std::vector<double> plain(701);
    for (int n = 1; n <= d.spots - 2; ++n) {
        const auto u = static_cast<std::size_t>(n);
        if (d.SpotWeight[u] == 0)
            continue;
        const double* A = &d.rayTable[u * 361];
        for (int j = in.first; j <= in.last; ++j) {
            const double theta = (j - in.firstPointIndex) * in.step + in.xMin;
            for (int k = 1; k <= 178; ++k) {
                if (A[k] == 0 || A[k + 1] == 0)
                    continue;
                if (!((A[k] <= theta && theta < A[k + 1]) || (A[k + 1] < theta && theta <= A[k])))
                    continue;
                bool unusable = false;
                for (int q = k - 1; q <= k + 2; ++q)
                    unusable = unusable || A[q] == 0 || A[q] == kNoReturn;
                if (unusable)
                    continue;
                const double t = (theta - A[k]) / (A[k + 1] - A[k]);
                // The derivative of the Lagrange cubic through k - 1 .. k + 2 at k + t.
                const double slope = -(3 * t * t - 6 * t + 2) / 6 * A[k - 1] + (3 * t * t - 4 * t - 1) / 2 * A[k] -
                                     (3 * t * t - 2 * t - 2) / 2 * A[k + 1] + (3 * t * t - 1) / 6 * A[k + 2];
                plain[static_cast<std::size_t>(j)] +=
                    d.SpotWeight[u] / std::abs(slope) * lobeWeight(in.reflection, d.LobeDirection[u], A[k], 20);
            }
        }
    }
    int reached = 0;
    for (std::size_t j = 0; j < plain.size(); ++j) {
        EXPECT_NEAR(s1[j], plain[j], 1e-12 * plain[j]) << j;
        reached += plain[j] > 0;
    }
    EXPECT_GT(reached, 100);
}

TEST(Heiligenschein, StopEndsTheRun)
{
    HeiligenscheinInput in = specularInput();
    std::vector<double> s1(800), s2(800);
    int calls = 0;
    const HeiligenscheinResult r = heiligenschein(in, s1, s2, [&] { return ++calls < 10; });
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(calls, 10);
}
