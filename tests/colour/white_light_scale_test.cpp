// A white-light angle graph over the whole range, 0 to 180 degrees at 0.1, made as a user makes
// it: the colour strips above the graph and the sky painting from that graph show the bow. The
// forward diffraction peak, some 10^6 times brighter than the bow for a 200 um drop, must not set
// their scale on its own. Pictures of the window and of the sky are left beside the test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <QImage>

#include "control/commands.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "simulation/sky_geometry.h"
#include "simulation/ui/Form2.h"
#include "simulation/ui/sky_simulation.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;
constexpr double kStripMiddles[] = {2890, 3070, 3250}; // perpendicular, parallel, unpolarised

// Component k (0 red, 1 green, 2 blue) of a colour.
int component(std::int64_t c, int k) { return static_cast<int>((c >> (8 * k)) & 255); }

int brightness(std::int64_t c) { return static_cast<int>((c & 255) + ((c >> 8) & 255) + ((c >> 16) & 255)); }

class WhiteLightScale : public StartedWindow {
protected:
    // New plot of a drop of the given radius over 0 to 180 degrees at 0.1.
    void plotWholeRange(const QString& radius, const QString& wavelengths)
    {
        txtRadius(*f).setText(radius);
        cboWave(*f).setText(wavelengths);
        txtXmin(*f).setText("0");
        txtXmax(*f).setText("180");
        cboStep(*f).setText("0.1");
        cmdNewPlot(*f).userClick();
        ASSERT_GT(f->WavelengthCount, 1);
        ASSERT_EQ(f->FirstPointIndex, 1);
        ASSERT_EQ(f->LastPointIndex, 1801);
    }
    // The brightest strip cell (sum of red, green and blue) between two angles of the graph.
    int brightestStrip(double from, double to)
    {
        int best = 0;
        for (double a = from; a <= to; a += 0.1) {
            const double lo = tk::valueOf(txtXmin(*f)), hi = tk::valueOf(txtXmax(*f));
            const double x = f->PlotLeft + (a - lo) / (hi - lo) * (f->PlotRight - f->PlotLeft);
            for (double y : kStripMiddles)
                best = std::max(best, brightness(f->surface().point(x, y)));
        }
        return best;
    }
    // The colour of the unpolarised strip at an angle of the graph.
    std::int64_t unpolarisedCell(double angle)
    {
        const double lo = tk::valueOf(txtXmin(*f)), hi = tk::valueOf(txtXmax(*f));
        const double x = f->PlotLeft + (angle - lo) / (hi - lo) * (f->PlotRight - f->PlotLeft);
        return f->surface().point(x, kStripMiddles[2]);
    }
    // The sky painted at 14 mm from the graph: the number of lit pixels 38 to 43 degrees from the
    // anti-solar point, where the bow stands.
    int litPixelsOfTheBow(const std::string& picture, int threshold = 60)
    {
        cmdSimulation_Click(*f);
        Form2& w = f->dialog<Form2>();
        w.cboScale.setText("14");
        w.cmdSimPlot.userClick();
        const QImage sky = w.Picture1.canvas().image().copy();
        sky.save(picturePath(QString::fromStdString(picture)));
        const sky::Camera cam = w.camera();
        const sky::PixelDirection ref = sky::pixelDirection(cam, 340, 192);
        int lit = 0;
        for (int x = 0; x < sky.width(); x += 2)
            for (int y = 0; y < sky.height(); y += 2) {
                const sky::PixelDirection d = sky::pixelDirection(cam, x, y);
                const double off = sky::angularDistance(d.elevation, d.bearing, ref.elevation, ref.bearing) / kDeg;
                const QRgb p = sky.pixel(x, y);
                lit += off >= 38 && off <= 43 && qRed(p) + qGreen(p) + qBlue(p) > threshold;
            }
        w.close();
        return lit;
    }
};

} // namespace

TEST_F(WhiteLightScale, StripsAndSkyShowTheBowOverTheWholeRange)
{
    struct Case {
        QString radius, wavelengths;
        std::string name;
    };
    const Case cases[] = {{"200", "30", "200um_30"}, {"10", "30", "10um_30"}, {"200", "RGB", "200um_rgb"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plotWholeRange(c.radius, c.wavelengths);
        tk::DoEvents();
        EXPECT_TRUE(f->grab().save(picturePath(QString::fromStdString("white_light_0_180_" + c.name + ".png"))));
        // The bow, 135 to 145 degrees, lit in the strips; the forward peak overexposed.
        EXPECT_GT(brightestStrip(135, 145), 60);
        EXPECT_GT(brightestStrip(0, 1), 600);
        // The table the sky is painted from holds the bow too, and so does the painting.
        EXPECT_GT(litPixelsOfTheBow("white_light_sky_" + c.name + ".png"), 50);
    }
}

// A brightness that leaves every cell black is said, once per painting of the strips.
TEST_F(WhiteLightScale, StripsTooFaintToShowAreSaid)
{
    txtRadius(*f).setText("200");
    cboWave(*f).setText("30");
    txtXmin(*f).setText("100");
    txtXmax(*f).setText("180");
    cboStep(*f).setText("0.1");
    cmdNewPlot(*f).userClick();
    ASSERT_GT(brightestStrip(100, 180), 60);
    script().expectMessage("Colour strips", tk::Ok);
    cboBright(*f).setText("0.0001");
    EXPECT_EQ(brightestStrip(100, 180), 0);
}

// A graph of the corona, r = 10 um, 30 wavelengths, 0 to 20 degrees at 0.1: the forward cone
// (13.9 degrees at 0.7 um) covers most of it, so the rings set the scale and only the aureole
// (2.4 degrees) is overexposed. Before, the maximum came from 13.9 to 20 degrees, where the light
// is some 100 times fainter: the strips were white to about 8 degrees and showed no ring.
TEST_F(WhiteLightScale, AGraphOfTheCoronaShowsItsRings)
{
    txtRadius(*f).setText("10");
    cboWave(*f).setText("30");
    txtXmin(*f).setText("0");
    txtXmax(*f).setText("20");
    cboStep(*f).setText("0.1");
    cmdNewPlot(*f).userClick();
    ASSERT_GT(f->WavelengthCount, 1);
    tk::DoEvents();
    EXPECT_TRUE(f->grab().save(picturePath("white_light_corona_10um.png")));
    // The aureole's white ends before 2 degrees...
    for (double a = 1.8; a <= 12; a += 0.1)
        EXPECT_FALSE(component(unpolarisedCell(a), 0) >= 235 && component(unpolarisedCell(a), 1) >= 235 &&
                     component(unpolarisedCell(a), 2) >= 235)
            << "white at " << a << " degrees";
    // ... and the first ring follows: blue near 2 degrees, then red near 3; the second ring's green
    // near 4.
    auto somewhere = [&](double from, double to, auto test) {
        for (double a = from; a <= to; a += 0.1)
            if (test(unpolarisedCell(a)))
                return true;
        return false;
    };
    EXPECT_TRUE(somewhere(1.5, 2.5, [](std::int64_t c) { return component(c, 2) > component(c, 0) + 40; }));
    EXPECT_TRUE(somewhere(2.5, 3.5, [](std::int64_t c) { return component(c, 0) > component(c, 2) + 80; }));
    EXPECT_TRUE(somewhere(3.4, 4.4, [](std::int64_t c) {
        return component(c, 1) > component(c, 0) + 15 && component(c, 1) > component(c, 2) + 15;
    }));
}

// A large drop, 3000 um, over the whole range at 0.05 degrees: beyond its forward cone (2.1
// degrees) the light refracted through the drop is some ten times its bow's, and set the scale
// of the sky painted from the graph, though the picture of the rainbow shows none of it: the bows
// came out dim and the sky nearly black. The painting is exposed for the angles it shows (the
// glory's lobe left out, as in the strips): its bow is bright.
TEST_F(WhiteLightScale, TheSkyIsExposedForTheAnglesItShows)
{
    txtRadius(*f).setText("3000");
    cboWave(*f).setText("RGB");
    txtXmin(*f).setText("0");
    txtXmax(*f).setText("180");
    cboStep(*f).setText("0.05");
    // Some seconds on this computer: no question before the run.
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->LastPointIndex, 3601);
    EXPECT_GT(litPixelsOfTheBow("white_light_sky_3000um_rgb.png", 300), 200);
}

