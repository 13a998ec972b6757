// Drawing graphs on the twips surface from stored series: the frame, axes and labels land where
// the axis rules put them, curves pass through their data points, and a Mie result is saved as
// PNG for a linear and a logarithmic y scale.

#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "graph/graph_drawing.h"
#include "graph/y_limits.h"
#include "platform/canvas.h"
#include "support/scratch.h"

using namespace graph;

namespace {

const PlotRect kLarge{1000, 15000, 3400, 9800};
const tk::Colour kCurve = tk::RGB(255, 0, 0);

// Intensities of the Mie fixture, indexed by point (1 = 0 degrees, 361 = 180 degrees).
struct MieFixture {
    std::vector<double> perp{0}, para{0}, unpol{0};
};

MieFixture loadMie()
{
    MieFixture f;
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/graph/mie_water_x30.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream row(line);
        double angle, i1, i2, iu;
        row >> angle >> i1 >> i2 >> iu;
        f.perp.push_back(i1);
        f.para.push_back(i2);
        f.unpol.push_back(iu);
    }
    return f;
}

struct Surface {
    tk::Canvas canvas;
    Surface()
    {
        canvas.resize(1100, 740);  // 16500 x 11100 twips
        canvas.setMinimumImageSize(1100, 740);
    }
    tk::Colour at(double x, double y) const { return static_cast<tk::Colour>(canvas.point(x, y)); }
};

// Settles automatic limits and draws frame and curve as the display of stored results does.
struct Drawn {
    FrameLimits limits;
    SeriesLayout curve;
};

Drawn drawMieGraph(tk::Canvas& c, const MieFixture& f, bool log)
{
    Drawn d;
    YLimitOptions o;
    o.logScale = log;
    double dataMax = 0, dataMin = 1e30;
    for (std::size_t i = 1; i < f.unpol.size(); ++i) {
        dataMax = std::max(dataMax, f.unpol[i]);
        dataMin = std::min(dataMin, f.unpol[i]);
    }
    d.limits.xmin = 0;
    d.limits.xmax = 180;
    d.limits.ymax = GridYmax(dataMax, 1, 0, o);
    d.limits.ymin = GridYmin(dataMin, 0, d.limits.ymax, 0, o);
    d.limits.dataMin = dataMin;

    FrameOptions fo;
    fo.logY = log;
    fo.majorGridX = true;
    fo.majorGridY = true;
    drawGraphFrame(c, kLarge, d.limits, fo);

    SeriesSettings s;
    s.step = 0.5;
    s.logY = log;
    c.setForeColor(kCurve);
    d.curve = seriesLayout(0, f.unpol, kLarge, d.limits.xmin, d.limits.xmax, d.limits.ymin,
                           d.limits.ymax, s);
    drawSeries(c, kLarge, d.curve, {});
    return d;
}

}  // namespace

TEST(GraphDrawing, FrameTicksAndBackgroundLandWhereTheAxisRulesPutThem)
{
    Surface s;
    FrameLimits lim{0, 180, 0, 1, 0};
    FrameOptions o;
    drawGraphFrame(s.canvas, kLarge, lim, o);
    // The plot rectangle is filled with the graph background and framed in black.
    EXPECT_EQ(s.at(5000, 5000), tk::RGB(255, 255, 224));
    EXPECT_EQ(s.at(1000, 5000), tk::kBlack);
    EXPECT_EQ(s.at(15000, 5000), tk::kBlack);
    EXPECT_EQ(s.at(5000, 3400), tk::kBlack);
    EXPECT_EQ(s.at(5000, 9795), tk::kBlack);
    // Tick of 100 degrees below the axis, of length 75; 90 degrees has the longer label tick.
    const double x100 = 1000 + 14000 * 100.0 / 180;
    EXPECT_EQ(s.at(x100, 9800 + 60), tk::kBlack);
    EXPECT_NE(s.at(x100, 9800 + 90), tk::kBlack);
    EXPECT_EQ(s.at(8000, 9800 + 105), tk::kBlack);
    // Tick of y = 0.2 left of the axis.
    EXPECT_EQ(s.at(1000 - 90, 9800 - 0.2 * 6400), tk::kBlack);
    // No grid lines unless asked for.
    EXPECT_EQ(s.at(8000, 6000), tk::RGB(255, 255, 224));

    o.majorGridX = true;
    lim = {0, 180, 0, 1, 0};
    drawGraphFrame(s.canvas, kLarge, lim, o);
    EXPECT_EQ(s.at(8000, 6000), tk::RGB(128, 255, 255));
}

TEST(GraphDrawing, LogarithmicFrameLiftsAZeroLowerLimit)
{
    Surface s;
    FrameLimits lim{0, 180, 0, 100, 0};
    FrameOptions o;
    o.logY = true;
    drawGraphFrame(s.canvas, kLarge, lim, o);
    EXPECT_EQ(lim.ymin, 0.0001);
    EXPECT_EQ(lim.dataMin, 0.0001);
    lim = {0.05, 180, 1, 100, 1};
    o.logY = false;
    drawGraphFrame(s.canvas, kLarge, lim, o);
    EXPECT_EQ(lim.xmin, 0);  // a linear axis from 0.05 to 180 starts at 0
}

TEST(GraphDrawing, MieCurvePassesThroughItsDataPoints)
{
    const MieFixture f = loadMie();
    ASSERT_EQ(f.unpol.size(), 362u);
    for (bool log : {false, true}) {
        Surface s;
        const Drawn d = drawMieGraph(s.canvas, f, log);
        EXPECT_EQ(d.limits.ymax, log ? 1e6 : 200000);
        // Points at 60, 90 and 135 degrees: indices 121, 181, 271.
        for (int n : {121, 181, 271}) {
            const double x = (n - 1) * 0.5;
            const double sx = mapLinearX(x, kLarge, 0, 180);
            const double sy = log ? mapLogY(f.unpol[n], kLarge, d.limits.ymin, d.limits.ymax)
                                  : mapLinearY(f.unpol[n], kLarge, d.limits.ymin, d.limits.ymax);
            if (sy < kLarge.bottom - 15) {
                EXPECT_EQ(s.at(sx, sy), kCurve) << (log ? "log " : "linear ") << x;
            }
        }
    }
}

TEST(GraphDrawing, MieGraphsSavedAsPng)
{
    const MieFixture f = loadMie();
    for (bool log : {false, true}) {
        Surface s;
        drawMieGraph(s.canvas, f, log);
        const QString path = picturePath(log ? "graph_mie_log.png" : "graph_mie_linear.png");
        ASSERT_TRUE(s.canvas.save(path));
        const QImage img(path);
        EXPECT_EQ(img.width(), 1100);
        std::printf("saved %s\n", path.toUtf8().constData());
    }
}
