// The painting's pieces: the table row of an angle, the polarisation table, the background, the
// quadrants, the background boxes, the saturation of a picture and the warning about its shape.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "simulation/sky_painting.h"

using namespace sky;

namespace {

// A table of `samples` rows from xmin in `step`: component c at row k holds 10 c + k.
struct Table {
    std::vector<float> v;
    ColourTable t;
    Table(std::int32_t samples, double xmin, double xmax, double step) : v(9 * static_cast<size_t>(samples))
    {
        for (int c = 0; c < 9; ++c)
            for (int k = 0; k < samples; ++k)
                v[static_cast<size_t>(c) * samples + k] = static_cast<float>(10 * c + k);
        t = {v.data(), samples, xmin, xmax, step};
    }
};

std::uint32_t rgb(int r, int g, int b) { return static_cast<std::uint32_t>(r | g << 8 | b << 16); }

} // namespace

TEST(SkyPainting, RowOfAnAngle)
{
    const Table t(41, 130, 150, 0.5); // rows 0 .. 40
    struct Case {
        double theta;
        bool inside;
        std::int32_t k, k1;
        double frac;
    };
    for (const Case c : {Case{130, true, 0, 1, 0}, Case{150, true, 40, 40, 0}, Case{130.125, true, 0, 1, 0.25},
                         Case{130.375, true, 1, 2, -0.25}, Case{129.99, false, 0, 0, 0}, Case{150.01, false, 0, 0, 0},
                         Case{std::nan(""), false, 0, 0, 0}}) {
        const RowChoice r = chooseRow(t.t, c.theta);
        EXPECT_EQ(r.inside, c.inside) << c.theta;
        if (!c.inside)
            continue;
        EXPECT_EQ(r.k, c.k) << c.theta;
        EXPECT_EQ(r.k1, c.k1) << c.theta;
        EXPECT_NEAR(r.frac, c.frac, 1e-12) << c.theta;
    }
    // Rows the table does not hold (the range says more than was kept) paint nothing.
    const Table shortTable(10, 130, 150, 0.5);
    EXPECT_FALSE(chooseRow(shortTable.t, 140).inside);
    EXPECT_TRUE(chooseRow(shortTable.t, 134).inside);
}

TEST(SkyPainting, PolarisationOfLightAndViewer)
{
    const Table t(5, 0, 4, 1);
    const double s = 0.6, c = 0.8;
    // Row 2 exactly: P = 2, 12, 22; Q = 32, 42, 52; U = 62, 72, 82.
    struct Case {
        int pol, view;
        double r, g, b;
    };
    auto v = [](double p, double q) { return std::sqrt(p * p + q * q); };
    for (const Case k : {Case{0, 0, 62, 72, 82}, Case{1, 0, 2, 12, 22}, Case{2, 0, 32, 42, 52},
                         Case{1, 1, 2 * s, 12 * s, 22 * s}, Case{2, 1, 32 * c, 42 * c, 52 * c},
                         Case{0, 1, v(2 * s, 32 * c), v(12 * s, 42 * c), v(22 * s, 52 * c)},
                         Case{1, 2, 2 * c, 12 * c, 22 * c}, Case{2, 2, 32 * s, 42 * s, 52 * s},
                         Case{0, 2, v(2 * c, 32 * s), v(12 * c, 42 * s), v(22 * c, 52 * s)}}) {
        const Rgb3 out = SimPlot2(t.t, 0, 2, 3, k.pol, k.view, s, c);
        EXPECT_NEAR(out.r, k.r, 1e-12);
        EXPECT_NEAR(out.g, k.g, 1e-12);
        EXPECT_NEAR(out.b, k.b, 1e-12);
    }
    // Between rows, and extrapolated below a row along the segment above it.
    EXPECT_NEAR(SimPlot2(t.t, 0.25, 2, 3, 1, 0, 0, 0).r, 2.25, 1e-12);
    EXPECT_NEAR(SimPlot2(t.t, -0.25, 3, 4, 1, 0, 0, 0).r, 2.75, 1e-12);
    // "Polarised V" of perpendicular light in a vertical scattering plane shows nothing.
    EXPECT_EQ(SimPlot2(t.t, 0, 2, 3, 1, 1, 0, 1).r, 0);
    EXPECT_EQ(SimPlot2(t.t, 0, 2, 3, 1, 2, 0, 1).r, 2);
}

TEST(SkyPainting, BackgroundUnderTheColours)
{
    const double black[3] = {0, 0, 0}, white[3] = {255, 255, 255}, grey[3] = {100, 0, 255};
    EXPECT_EQ(blendOverBackground({12.5, 13.5, 200.2}, black), rgb(12, 14, 200));
    EXPECT_EQ(blendOverBackground({-5, 300, 0}, black), rgb(0, 255, 0));
    EXPECT_EQ(blendOverBackground({12.5, 0, 80}, white), rgb(255, 255, 255));
    EXPECT_EQ(blendOverBackground({0, 255, 0}, grey), rgb(100, 255, 255));
    EXPECT_EQ(blendOverBackground({155, 0, 0}, grey), rgb(194, 0, 255)); // 100 + 155 * 155 / 255 = 194.2
}

TEST(SkyPainting, QuadrantsAboutTheCentreOrTheReference)
{
    // "Altitude/Azimuth" (about the centre), NE alone.
    QuadSelection q = QuadSelect({false, true, false, false}, false, {340, 192, 340, 192}, 576, 432);
    EXPECT_EQ(q.rect.x1, 288);
    EXPECT_EQ(q.rect.x2, 576);
    EXPECT_EQ(q.rect.y1, 0);
    EXPECT_EQ(q.rect.y2, 216);
    // "Sun" at (100, 300), NE alone.
    q = QuadSelect({false, true, false, false}, true, {100, 300, 100, 300}, 576, 432);
    EXPECT_EQ(q.rect.x1, 100);
    EXPECT_EQ(q.rect.x2, 576);
    EXPECT_EQ(q.rect.y1, 0);
    EXPECT_EQ(q.rect.y2, 300);
    // Opposite quadrants complete to all four: the whole picture, either way.
    for (bool about : {false, true}) {
        q = QuadSelect({true, false, false, true}, about, {100, 300, 100, 300}, 576, 432);
        EXPECT_TRUE(q.quadrants.nw && q.quadrants.ne && q.quadrants.sw && q.quadrants.se);
        EXPECT_EQ(q.rect.x1, 0);
        EXPECT_EQ(q.rect.y1, 0);
        EXPECT_EQ(q.rect.x2, 576);
        EXPECT_EQ(q.rect.y2, 432);
    }
    // Three quadrants about the centre: the whole picture.
    q = QuadSelect({false, true, true, true}, false, {0, 0, 0, 0}, 576, 432);
    EXPECT_EQ(q.rect.x1, 0);
    EXPECT_EQ(q.rect.x2, 576);
    EXPECT_EQ(q.rect.y2, 432);
    // SW alone; SE with SW.
    q = QuadSelect({false, false, true, false}, false, {0, 0, 0, 0}, 576, 432);
    EXPECT_EQ(q.rect.x1, 0);
    EXPECT_EQ(q.rect.x2, 288);
    EXPECT_EQ(q.rect.y1, 216);
    EXPECT_EQ(q.rect.y2, 432);
    // A typed point far outside the picture is held at its edge.
    EXPECT_EQ(clampedPixel(40000, 576), 576);
    EXPECT_EQ(clampedPixel(-3, 576), 0);
    EXPECT_EQ(clampedPixel(100.5, 576), 100);
    EXPECT_EQ(clampedPixel(std::nan(""), 576), 0);
}

TEST(SkyPainting, BackgroundBoxes)
{
    struct Case {
        const char* text;
        bool accepted;
        const char* written;
    };
    for (const Case c : {Case{"12.9", true, "12"}, Case{"12.7", true, "12"}, Case{"-0.5", false, "-1"},
                         Case{"300", false, "300"}, Case{"Red", true, "0"}, Case{"255", true, "255"},
                         Case{"256", false, "256"}}) {
        const BackgroundEntry e = backgroundEntry(c.text);
        EXPECT_EQ(e.accepted, c.accepted) << c.text;
        ASSERT_TRUE(e.text) << c.text;
        EXPECT_EQ(*e.text, c.written);
    }
    EXPECT_FALSE(backgroundEntry("1e999").accepted);
}

TEST(SkyPainting, SaturatedColoursAndPictureShape)
{
    EXPECT_EQ(saturatedPixel(rgb(200, 100, 0)), rgb(255, 128, 0));
    EXPECT_EQ(saturatedPixel(rgb(1, 2, 3)), rgb(85, 170, 255));
    EXPECT_EQ(saturatedPixel(rgb(10, 10, 10)), rgb(255, 255, 255));
    EXPECT_EQ(saturatedPixel(0), 0u);
    EXPECT_FALSE(aspectWarning(4000, 3000));
    EXPECT_FALSE(aspectWarning(576, 432));
    EXPECT_EQ(aspectWarning(1920, 1080).value_or(""), "Aspect ratio = 1.77777777777778");
    EXPECT_EQ(aspectWarning(1000, 1000).value_or(""), "Aspect ratio = 1");
    EXPECT_TRUE(aspectWarning(1350, 1000));
    EXPECT_TRUE(aspectWarning(730, 1000));
}

// The painting's colour of a pixel follows the pixel's direction, its angle from the reference,
// the light model and the tilt of the scattering plane, step by step as sky_geometry.h gives them,
// in every projection and view, to within one unit of a channel.
TEST(SkyPainting, PixelColourFollowsTheGeometrySteps)
{
    std::vector<float> v(9 * 501);
    for (int c = 0; c < 9; ++c)
        for (int k = 0; k <= 500; ++k)
            v[static_cast<size_t>(c) * 501 + k] = static_cast<float>(120 + 110 * std::sin(0.037 * k + c));
    for (int mapping = 0; mapping <= 4; ++mapping)
        for (int view = 0; view <= 2; ++view)
            for (bool diverging : {false, true}) {
                PaintSettings s;
                s.camera = {300, 288, 216, mapping};
                const PixelDirection ref = pixelDirection(s.camera, 350, 150);
                s.refElevation = ref.elevation;
                s.refBearing = ref.bearing;
                s.reference = Reference::AntiSolar;
                s.light = {diverging, 10, 100};
                s.table = {v.data(), 501, 130, 180, 0.1};
                s.view = view;
                s.polarisation = view == 2 ? 1 : 0;
                s.background[0] = 30;
                int painted = 0;
                for (int x = 0; x <= 576; x += 11)
                    for (int y = 0; y <= 432; y += 13) {
                        const PixelDirection d = pixelDirection(s.camera, x, y);
                        const double dist =
                            correctedDistance(s.light, angularDistance(d.elevation, d.bearing, s.refElevation, s.refBearing));
                        const RowChoice row = chooseRow(s.table, scatteringAngleDegrees(s.reference, dist));
                        const std::uint32_t got = pixelColour(s, x, y);
                        if (!row.inside) {
                            if (std::abs(scatteringAngleDegrees(s.reference, dist) - 130) > 1e-3) {
                                EXPECT_EQ(got, 0u);
                            }
                            continue;
                        }
                        ++painted;
                        const PlaneTilt t = planeTilt(dist, d.elevation, s.refElevation);
                        const std::uint32_t want = blendOverBackground(
                            SimPlot2(s.table, row.frac, row.k, row.k1, s.polarisation, s.view, t.sine, t.cosine),
                            s.background);
                        for (int shift : {0, 8, 16})
                            EXPECT_NEAR(double(got >> shift & 255), double(want >> shift & 255), 1.0)
                                << mapping << " " << view << " " << x << " " << y;
                    }
                EXPECT_GT(painted, 20) << mapping << " " << view;
            }
}
