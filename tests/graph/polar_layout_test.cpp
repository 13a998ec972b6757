// The polar grid and the two polar forms of the series plot: rings, labels and captions, the
// placing of intensities and amplitudes on the disc and the ticks across the complex-plane curve.

#include <gtest/gtest.h>

#include <cmath>

#include "graph/polar_layout.h"
#include "graph/series_layout.h"

namespace {

using graph::PolarForm;
using graph::PolarMapping;

constexpr double kX = 5200, kY = 6600, kR = 3200;

graph::PolarGridOptions gridOptions(bool linear, double ymin, double ymax)
{
    graph::PolarGridOptions o;
    o.centreX = kX;
    o.centreY = kY;
    o.radius = kR;
    o.ymin = ymin;
    o.ymax = ymax;
    o.linearRings = linear;
    o.logCaption = !linear;
    return o;
}

PolarMapping mapping(PolarForm form, bool log = false)
{
    PolarMapping m;
    m.form = form;
    m.centreX = kX;
    m.centreY = kY;
    m.radius = kR;
    m.logScale = log;
    m.ymin = 1;
    m.ymax = 1000;
    m.dataMax = 500;
    m.amplitudeScale = 20;
    return m;
}

}  // namespace

TEST(PolarGrid, RingsFollowTheRadialScale)
{
    struct Case {
        bool linear;
        double ymin, ymax;
        std::vector<double> fractions;
    };
    const Case cases[] = {
        {true, 0, 7, {1.0, 0.8, 0.6, 0.4, 0.2}},
        // ln(100/1)/ln(1000/1) = 2/3 and ln(10)/ln(1000) = 1/3; 1 lies at the centre: no ring.
        {false, 1, 1000, {1.0, 2.0 / 3, 1.0 / 3}},
        {false, 2, 20, {1.0}},  // one decade or less: the outer circle only
    };
    for (const Case& c : cases) {
        const graph::PolarGridLayout g = graph::polarGridLayout(gridOptions(c.linear, c.ymin, c.ymax));
        ASSERT_EQ(g.ringRadii.size(), c.fractions.size());
        for (std::size_t i = 0; i < c.fractions.size(); ++i)
            EXPECT_NEAR(g.ringRadii[i], c.fractions[i] * kR, 1e-9);
    }
}

TEST(PolarGrid, DiametersLabelsAndCaptions)
{
    graph::PolarGridOptions o = gridOptions(false, 1e-3, 1e5);
    o.amplitude = true;
    const graph::PolarGridLayout g = graph::polarGridLayout(o);
    ASSERT_EQ(g.diameters.size(), 7u);
    // The 60-degree diameter runs from below right to above left (y grows downwards).
    EXPECT_NEAR(g.diameters[2].x0, kX + kR / 2, 1e-9);
    EXPECT_NEAR(g.diameters[2].y0, kY + kR * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(g.diameters[2].y1, kY - kR * std::sqrt(3.0) / 2, 1e-9);
    ASSERT_EQ(g.angleLabels.size(), 12u);
    const double k = kR / 3000;
    for (const graph::PolarText& t : g.angleLabels) {
        if (t.text == "90") {
            EXPECT_DOUBLE_EQ(t.y, kY + 3000 * k);  // below the circle
            EXPECT_DOUBLE_EQ(t.x, kX - 100);
        }
        if (t.text == "270") {
            EXPECT_DOUBLE_EQ(t.y, kY - 3050 * k - 150);  // above it
        }
        if (t.text == "0") {
            EXPECT_DOUBLE_EQ(t.x, kX + 3080 * k);
        }
    }
    EXPECT_EQ(g.captionX, kX - kR - 250);
    EXPECT_EQ(g.captionY, kY + kR);
    const std::vector<std::string> captions{"Amplitude", "Logarithmic scale", "Value at outer circle = 1.00E+05",
                                            "Value at centre = 1.00E-03"};
    EXPECT_EQ(g.captions, captions);
    EXPECT_EQ(graph::polarGridLayout(gridOptions(true, 0, 2.5)).captions,
              (std::vector<std::string>{"Linear scale", "Value at outer circle = 2.50E+00",
                                        "Value at centre = 0.00E+00"}));
}

TEST(PolarIntensity, AnglesFillTheHalfCircleClockwise)
{
    PolarMapping m = mapping(PolarForm::Intensity);
    // Displayed range of points 181 .. 361 (90 to 180 degrees at 0.5): the first point lies at
    // the right, the middle one below the centre, the last at the left.
    const graph::PolarPoint a = graph::polarIntensityPoint(181, 181, 361, 250, m);
    EXPECT_NEAR(a.x, kX + kR / 2, 1e-9);
    EXPECT_NEAR(a.y, kY, 1e-9);
    const graph::PolarPoint b = graph::polarIntensityPoint(271, 181, 361, 500, m);
    EXPECT_NEAR(b.x, kX, 1e-9);
    EXPECT_NEAR(b.y, kY + kR, 1e-9);
    const graph::PolarPoint c = graph::polarIntensityPoint(361, 181, 361, 1000, m);
    EXPECT_NEAR(c.x, kX - 2 * kR, 1e-9);  // a linear radius is not held to the disc
    // A shaped beam keeps the true angle: 90 degrees of a 60 .. 120 range lies straight down.
    m.planeWave = false;
    m.xmin = 60;
    m.xmax = 120;
    const graph::PolarPoint d = graph::polarIntensityPoint(31, 1, 61, 500, m);
    EXPECT_NEAR(d.x, kX, 1e-9);
    EXPECT_NEAR(d.y, kY + kR, 1e-9);
}

TEST(PolarIntensity, LogarithmicRadiusIsHeldToTheDisc)
{
    const PolarMapping m = mapping(PolarForm::Intensity, true);
    EXPECT_EQ(graph::polarIntensityRadius(0, m), 0);        // zero counts as ymin / 10
    EXPECT_EQ(graph::polarIntensityRadius(0.5, m), 0);      // below the centre value
    EXPECT_EQ(graph::polarIntensityRadius(5000, m), kR);    // above the outer circle
    EXPECT_NEAR(graph::polarIntensityRadius(10, m), kR / 3, 1e-9);
}

TEST(ComplexPlane, PhaseAndRadiusOfAnAmplitude)
{
    const double pi = 3.14159265358979;
    struct Case {
        double re, im, phase;
    };
    const Case cases[] = {{0, -2, -pi / 2}, {0, 3, pi / 2}, {0, 0, 0}, {-1, 0, pi},
                          {1, 1, pi / 4}, {-1, -1, 5 * pi / 4}};
    for (const Case& c : cases)
        EXPECT_NEAR(graph::amplitudePhase(c.re, c.im), c.phase, 1e-14) << c.re << " " << c.im;

    const PolarMapping lin = mapping(PolarForm::ComplexPlane);
    const graph::PolarPoint p = graph::complexPlanePoint(0, -10, lin);  // modulus half the scale
    EXPECT_NEAR(p.x, kX, 1e-9);
    EXPECT_NEAR(p.y, kY - kR / 2, 1e-9);  // negative imaginary part: above the centre
    EXPECT_EQ(graph::complexPlaneRadius(40, lin), kR);  // held to the outer circle

    // Logarithmic: between sqrt(ymin) = 1 and the scale 100: modulus 10 lies half way.
    PolarMapping log = mapping(PolarForm::ComplexPlane, true);
    log.amplitudeScale = 100;
    EXPECT_NEAR(graph::complexPlaneRadius(10, log), kR / 2, 1e-9);
    EXPECT_EQ(graph::complexPlaneRadius(0, log), 0);
}

TEST(ComplexPlane, TicksStandAcrossTheCurve)
{
    struct Case {
        double px, py, x, y;
        bool hundredth;
    };
    const Case cases[] = {{0, 0, 100, 100, false}, {10, 50, 40, -30, true}, {5, 5, 5, 100, false}};
    for (const Case& c : cases) {
        const std::vector<graph::PolarLine> t = graph::complexPlaneTicks(c.px, c.py, c.x, c.y, c.hundredth);
        ASSERT_EQ(t.size(), 1u);
        const double h = c.hundredth ? 90 : 50;
        // Centred on the point, of length 2h, at right angles to the piece.
        EXPECT_NEAR((t[0].x0 + t[0].x1) / 2, c.x, 1e-9);
        EXPECT_NEAR((t[0].y0 + t[0].y1) / 2, c.y, 1e-9);
        EXPECT_NEAR(std::hypot(t[0].x1 - t[0].x0, t[0].y1 - t[0].y0), 2 * h, 1e-9);
        EXPECT_NEAR((t[0].x1 - t[0].x0) * (c.x - c.px) + (t[0].y1 - t[0].y0) * (c.y - c.py), 0, 1e-6);
    }
    // A horizontal piece: a vertical tick, and a longer second one every hundredth point.
    const std::vector<graph::PolarLine> h = graph::complexPlaneTicks(0, 7, 30, 7, true);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].y0, -43);
    EXPECT_EQ(h[0].y1, 57);
    EXPECT_EQ(h[1].y0, -93);
    EXPECT_EQ(h[1].y1, 107);
}

TEST(PolarSeries, PlaneWaveCurveIsMirroredAndComplexCurveDecorated)
{
    const std::vector<double> values(203, 250.0);  // points 0 .. 202, a circle of radius R/2
    graph::SeriesSettings s;
    s.step = 1;
    s.polar = mapping(PolarForm::Intensity);
    const graph::PlotRect r{1000, 15000, 3400, 9800};
    const graph::SeriesLayout l = graph::seriesLayout(91, values, r, 0, 180, 0, 500, s);
    // Every piece has its mirror image across the horizontal through the centre.
    ASSERT_EQ(l.pieces.size(), 2u * 181);
    for (std::size_t i = 0; i < l.pieces.size(); i += 2) {
        EXPECT_NEAR(l.pieces[i + 1].y0, 2 * kY - l.pieces[i].y0, 1e-9);
        EXPECT_NEAR(std::hypot(l.pieces[i].x1 - kX, l.pieces[i].y1 - kY), kR / 2, 1e-9);
    }
    EXPECT_TRUE(l.markers.empty());

    // The complex plane at 1 degree per point, 0 .. 180: ticks at every 10th point (19), labels
    // and long ticks at points 1 and 101, and the first point's circle and label.
    std::vector<double> re(203, 0.0), im(203, 0.0);
    for (std::size_t j = 0; j < re.size(); ++j) {
        re[j] = 10 * std::cos(0.05 * static_cast<double>(j));
        im[j] = 10 * std::sin(0.05 * static_cast<double>(j));
    }
    s.polar = mapping(PolarForm::ComplexPlane);
    s.amplitudeRe = re;
    s.amplitudeIm = im;
    s.calcXStep = 1;
    const graph::SeriesLayout c = graph::seriesLayout(91, values, r, 0, 180, 0, 500, s);
    ASSERT_EQ(c.circles.size(), 1u);
    EXPECT_EQ(c.circles[0].radius, 20);
    EXPECT_NEAR(c.circles[0].x, kX + kR / 2 * std::cos(0.05), 1e-9);
    ASSERT_EQ(c.labels.size(), 3u);  // the first point and the points 1 and 101
    EXPECT_EQ(c.labels[0].text, " 0 ");
    EXPECT_EQ(c.labels[2].text, " 100 ");
    // The first point's piece has no length, so its tick stands upright and is doubled there.
    EXPECT_EQ(c.pieces.size(), 181u + 20u);
}
