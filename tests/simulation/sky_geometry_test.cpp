// The camera of the simulation window, checked against an independent model: directions as 3-D
// unit vectors in the camera frame (x right, y up, z along the optical axis).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "simulation/sky_geometry.h"

using namespace sky;

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;
using Vec = std::array<double, 3>;

Vec unitOf(double elevation, double bearing)
{
    return {std::cos(elevation) * std::sin(bearing), std::sin(elevation), std::cos(elevation) * std::cos(bearing)};
}

double angleBetween(const Vec& a, const Vec& b)
{
    const Vec c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]), a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

// The textbook lens mappings r / F of an angle from the axis.
double textbookRadius(int mapping, double theta)
{
    switch (mapping) {
    case Rectilinear: return std::tan(theta);
    case Equidistant: return theta;
    case Stereographic: return 2 * std::tan(theta / 2);
    case EqualArea: return 2 * std::sin(theta / 2);
    default: return std::sin(theta);
    }
}

// The direction of a pixel as a unit vector: the angle from the axis through the textbook mapping
// (solved by bisection), the side from the pixel's offset.
Vec pixelVector(const Camera& c, double x, double y)
{
    const double dx = x - c.centreX, dy = c.centreY - y, r = std::hypot(dx, dy);
    if (r == 0)
        return {0, 0, 1};
    double lo = 0, hi = c.mapping == Rectilinear ? 1.5707963 : 3.14159;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (textbookRadius(c.mapping, mid) * c.lensScale < r ? lo : hi) = mid;
    }
    const double t = (lo + hi) / 2;
    return {std::sin(t) * dx / r, std::sin(t) * dy / r, std::cos(t)};
}

const Camera kDefaultCamera{906.9347f, 288, 216, Rectilinear};

} // namespace

TEST(SkyGeometry, LensScaleByThePictureShape)
{
    // 4:3 picture: the half-diagonal (360 pixels) stands for the frame's sqrt(18^2 + 12^2) mm.
    LensScale s = lensScale(54.5, 288, 216);
    EXPECT_NEAR(s.scale, 360 * 54.5 / 21.633307652783937, 1e-3);
    EXPECT_FALSE(s.warning);
    EXPECT_FLOAT_EQ(lensScale(54.5, 216, 288).scale, s.scale); // portrait
    s = lensScale(50, 960, 540);                                 // 16:9
    EXPECT_FLOAT_EQ(s.scale, static_cast<float>(960 * 50 / 18.0));
    EXPECT_TRUE(s.warning);
    s = lensScale(50, 300, 500);                                 // 0.6
    EXPECT_FLOAT_EQ(s.scale, static_cast<float>(500 * 50 / 18.0));
    EXPECT_TRUE(s.warning);
    for (double cx : {500.0, 655.0}) {                           // square, and 1.31 exactly
        s = lensScale(50, static_cast<float>(cx), 500);
        EXPECT_NEAR(s.scale, std::hypot(cx, 500) * 50 / std::sqrt(468.0), 1e-2);
        EXPECT_FALSE(s.warning);
    }
}

TEST(SkyGeometry, EachProjectionIsUndoneByItsInverse)
{
    for (int m = 0; m <= 4; ++m)
        for (double t : {0.0, 0.1, 0.5, 1.0, 1.4}) {
            EXPECT_NEAR(forwardRadius(m, t), textbookRadius(m, t), 1e-12) << m;
            EXPECT_NEAR(inverseAngle(m, forwardRadius(m, t)), t, 1e-12) << m << " " << t;
        }
    EXPECT_NEAR(inverseAngle(EqualArea, 2.5), 3.14159265358979, 1e-14);
    EXPECT_NEAR(inverseAngle(Orthographic, 1.2), 3.14159265358979 / 2, 1e-14);
    EXPECT_EQ(inverseAngle(-1, 0.7), 0.7);
}

TEST(SkyGeometry, PixelDirectionsAgreeWithUnitVectorsInEveryProjection)
{
    for (int m = 0; m <= 4; ++m) {
        const Camera c{400, 288, 216, m};
        for (double x : {0.0, 100.0, 287.0, 288.0, 300.5, 575.0})
            for (double y : {0.0, 50.0, 216.0, 300.0, 431.0}) {
                const PixelDirection d = pixelDirection(c, x, y);
                const Vec want = pixelVector(c, x, y);
                const Vec got = unitOf(d.elevation, d.bearing);
                EXPECT_LT(angleBetween(want, got), 1e-5) << m << " " << x << " " << y;
                EXPECT_NEAR(d.offAxis, std::acos(want[2]), 1e-5);
            }
    }
    const PixelDirection centre = pixelDirection(kDefaultCamera, 288, 216);
    EXPECT_EQ(centre.azimuth, 0);
    EXPECT_EQ(centre.offAxis, 0);
    EXPECT_EQ(centre.elevation, 0);
    EXPECT_EQ(centre.bearing, 0);
    const PixelDirection above = pixelDirection(kDefaultCamera, 288, 16);
    EXPECT_EQ(above.azimuth, 0);
    EXPECT_EQ(above.bearing, 0);
    EXPECT_FLOAT_EQ(above.elevation, above.offAxis);
}

TEST(SkyGeometry, AngularDistanceIsTheAngleBetweenTheDirections)
{
    for (double e : {-1.2, -0.4, 0.0, 0.3, 1.0})
        for (double b : {-2.0, -0.5, 0.0, 0.7, 2.5})
            EXPECT_NEAR(angularDistance(e, b, -0.7, 0.3), angleBetween(unitOf(e, b), unitOf(-0.7, 0.3)), 1e-7);
}

TEST(SkyGeometry, ScatteringAngleForPlaneWaveAndDivergingLight)
{
    const double d = 42 * kDeg;
    EXPECT_NEAR(scatteringAngleDegrees(Reference::AntiSolar, correctedDistance({}, d)), 138, 1e-4);
    EXPECT_NEAR(scatteringAngleDegrees(Reference::Sun, d), 42, 1e-4);
    const Light diverging{true, 10, 100};
    EXPECT_NEAR((d - correctedDistance(diverging, d)) / kDeg, 4.6795, 1e-4);
    EXPECT_NEAR(scatteringAngleDegrees(Reference::AntiSolar, correctedDistance(diverging, d)), 142.6795, 1e-4);
    // A distant source gives the plane wave back.
    EXPECT_NEAR(correctedDistance({true, 10, 1e12}, d), d, 1e-10);
    EXPECT_EQ(scatteringAngleDegrees(Reference::Sun, 0), 0);
    EXPECT_EQ(scatteringAngleDegrees(Reference::AntiSolar, 0), 180);
}

TEST(SkyGeometry, PlaneTiltOfACentrePixelOnTheHorizontalPlane)
{
    const PlaneTilt t = planeTilt(0.5, 0, 0);
    EXPECT_EQ(t.sine, 1);
    EXPECT_EQ(t.cosine, 0);
    // Straight above the reference the scattering plane is vertical.
    const PlaneTilt v = planeTilt(0.3, -0.2, -0.5);
    EXPECT_NEAR(v.sine, 0, 1e-3);
    EXPECT_NEAR(v.cosine, 1, 1e-6);
}

TEST(SkyGeometry, AltitudeAzimuthReference)
{
    ReferenceDirection r = altitudeAzimuthReference(26, 162, 15);
    EXPECT_NEAR(r.bearing / kDeg, 18, 1e-5);
    EXPECT_NEAR(r.elevation / kDeg, -41, 1e-5);
    r = altitudeAzimuthReference(26, 0, 15);
    EXPECT_NEAR(r.bearing / kDeg, 180, 1e-5);
    EXPECT_NEAR(r.elevation / kDeg, 41, 1e-5);
}

// Two points of the upper part of a 41 degree circle (a bow above its centre) about a centre below
// the horizontal plane give the centre back.
TEST(SkyGeometry, ArcCentreComesBackFromTwoPointsOfA41DegreeCircle)
{
    const double rho = 41 * kDeg;
    for (auto [ce, cb] : {std::pair{-30.0, 10.0}, std::pair{-5.0, -20.0}, std::pair{-60.0, 35.0}}) {
        const Vec centre = unitOf(ce * kDeg, cb * kDeg);
        // Two vectors across the centre, then points at rho from it at two position angles.
        const Vec up = unitOf((ce + 90) * kDeg, cb * kDeg);
        const Vec side{centre[1] * up[2] - centre[2] * up[1], centre[2] * up[0] - centre[0] * up[2],
                       centre[0] * up[1] - centre[1] * up[0]};
        for (auto [p1, p2] : {std::pair{20.0, 70.0}, std::pair{-30.0, 40.0}, std::pair{-75.0, -10.0}}) {
            PixelDirection pd[2];
            const double pa[2] = {p1 * kDeg, p2 * kDeg};
            for (int i = 0; i < 2; ++i) {
                Vec v;
                for (int k = 0; k < 3; ++k)
                    v[k] = std::cos(rho) * centre[k] + std::sin(rho) * (std::cos(pa[i]) * up[k] + std::sin(pa[i]) * side[k]);
                pd[i].elevation = static_cast<float>(std::asin(v[1]));
                pd[i].bearing = static_cast<float>(std::atan2(v[0], v[2]));
            }
            // Either of the two circles through the points; "Invert centre" gives the other side.
            const auto a = arcCentre(pd[0], pd[1], rho, false);
            const auto b = arcCentre(pd[0], pd[1], rho, true);
            ASSERT_TRUE(a && b);
            const double da = angleBetween(unitOf(a->elevation, a->bearing), centre);
            const double db = angleBetween(unitOf(b->elevation, b->bearing), centre);
            // The found centre lies rho from both points.
            for (const auto& r : {*a}) {
                for (int i = 0; i < 2; ++i)
                    EXPECT_NEAR(angleBetween(unitOf(r.elevation, r.bearing), unitOf(pd[i].elevation, pd[i].bearing)),
                                rho, 1e-5);
                EXPECT_LE(r.elevation, 0);
            }
            EXPECT_LT(std::min(da, db), 1e-5) << ce << " " << cb << " " << p1 << " " << p2;
        }
    }
}

TEST(SkyGeometry, ArcCentreRefusesCoincidentPointsAndFlatRadii)
{
    PixelDirection p1, p2;
    p1.elevation = p2.elevation = -0.2f;
    p1.bearing = p2.bearing = 0.3f;
    EXPECT_FALSE(arcCentre(p1, p2, 41 * kDeg, false));
    p2.bearing = 0.6f;
    EXPECT_FALSE(arcCentre(p1, p2, 0, false));
    EXPECT_FALSE(arcCentre(p1, p2, 3.14159265358979, false));
    EXPECT_TRUE(arcCentre(p1, p2, 41 * kDeg, false));
}

// Every drawn point of a circle lies at its radius from the reference, and spacing 10 draws
// radii 0.25, 10, ..., 80, 100, ..., 170 as far as they stand before the camera.
TEST(SkyGeometry, CirclePointsLieAtTheirRadiusFromTheReference)
{
    for (int m = 0; m <= 4; ++m) {
        CircleSettings s;
        s.camera = Camera{500, 288, 216, m};
        s.spacingDeg = 10;
        s.refElevation = static_cast<float>(-0.3);
        s.refBearing = static_cast<float>(0.2);
        s.pictureWidth = 576;
        const std::vector<Segment> segs = circleSegments(s);
        ASSERT_FALSE(segs.empty());
        for (const Segment& g : segs) {
            const PixelDirection d = pixelDirection(s.camera, g.x1, g.y1);
            const double r = angularDistance(d.elevation, d.bearing, s.refElevation, s.refBearing) / kDeg;
            const double nearest = r < 5 ? 0.25 : std::round(r / 10) * 10;
            EXPECT_NEAR(r, nearest, 2e-3) << m;
            EXPECT_NE(nearest, 90);
            EXPECT_LT(std::abs(g.x1 - g.x2), 72);
            EXPECT_LT(std::abs(g.y1 - g.y2), 72);
        }
    }
}

TEST(SkyGeometry, DivergingLightDrawsOnlyCirclesWhoseCosineExceedsTheRatio)
{
    CircleSettings s;
    s.camera = Camera{200, 288, 216, Equidistant};
    s.light = {true, 10, 100};
    s.pictureWidth = 576;
    auto count = [&](double spacing) {
        s.spacingDeg = spacing;
        return circleSegments(s).size();
    };
    // cos 84 degrees is above 0.1, cos 85 below it: spacing 85 leaves only the sun's outline.
    EXPECT_GT(count(84), count(85));
    EXPECT_EQ(count(85), count(200));
    EXPECT_GT(count(200), 0u);
}

TEST(SkyGeometry, GridLinesCrossAtThePictureCentre)
{
    const Camera c{500, 288, 216, Rectilinear};
    const std::vector<Segment> segs = gridSegments(c, 30);
    int throughCentre = 0;
    for (const Segment& g : segs) {
        EXPECT_LT(std::abs(g.x1 - g.x2), 5);
        EXPECT_LT(std::abs(g.y1 - g.y2), 5);
        if (std::abs(g.x1 - 288) < 1 && std::abs(g.y1 - 216) < 1)
            ++throughCentre;
    }
    EXPECT_GE(throughCentre, 2);
}
