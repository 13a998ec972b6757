/*
 * Turns polar display settings into plain coordinates, with no drawing of its own. The grid
 * builder returns rings, lines and texts, while the point functions first turn a value into a
 * radius and an angle, then offset the result from the centre. Screen y grows downwards, so adding
 * the sine moves a point down. Nothing is kept between calls, so the functions may be called in
 * any order.
 */
#include "graph/polar_layout.h"

#include <cmath>

#include "numeric/constants.h"
#include "platform/core/numbers.h"

namespace graph {

namespace {

double radians(double degrees) { return degrees * kPi / 180; }

}  // namespace

PolarGridLayout polarGridLayout(const PolarGridOptions& o)
{
    PolarGridLayout g;
    const double X = o.centreX, Y = o.centreY, R = o.radius;
    g.centreX = X;
    g.centreY = Y;
    if (o.linearRings) {
        for (const double f : {1.0, 0.8, 0.6, 0.4, 0.2})
            g.ringRadii.push_back(f * R);
    } else {
        g.ringRadii.push_back(R);
        // Each decade below ymax gets a ring at its logarithmic share of the radius. With ymin 1
        // and ymax 1000, the value 100 lies at 2/3 R and 10 at 1/3 R; the value 1 gives f = 0 and
        // is left out, being the centre itself.
        for (int n = 1; n <= 20; ++n) {
            const double v = o.ymax / std::pow(10.0, n);
            const double f = std::log(v / o.ymin) / std::log(o.ymax / o.ymin);
            if (f > 0 && f < 1)
                g.ringRadii.push_back(f * R);
        }
    }
    for (int d = 0; d <= 180; d += 30) {
        const double t = radians(d);
        g.diameters.push_back({X + R * std::cos(t), Y + R * std::sin(t), X - R * std::cos(t), Y - R * std::sin(t)});
    }
    // The label offsets fit a radius of 3000 and scale with k; the terms without k stay fixed at
    // every radius.
    const double k = R / 3000;
    g.angleLabels = {
        {X + 3080 * k, Y - 80, "0"},
        {X - 3000 * k - 320, Y - 80, "180"},
        {X + 2650 * k, Y - 1570 * k - 80, "330"},
        {X - 2600 * k - 300, Y - 1570 * k - 80, "210"},
        {X + 1500 * k, Y - 2720 * k - 80, "300"},
        {X - 1450 * k - 300, Y - 2720 * k - 80, "240"},
        {X - 50 * k - 100, Y - 3050 * k - 150, "270"},
        {X + 2650 * k, Y + 1500 * k, "30"},
        {X - 2600 * k - 300, Y + 1500 * k, "150"},
        {X + 1500 * k, Y + 2600 * k, "60"},
        {X - 1450 * k - 300, Y + 2600 * k, "120"},
        {X - 100, Y + 3000 * k, "90"},
    };
    g.captionX = X - R - 250;
    g.captionY = Y + R;
    if (o.amplitude)
        g.captions.push_back("Amplitude");
    g.captions.push_back(o.logCaption ? "Logarithmic scale" : "Linear scale");
    g.captions.push_back("Value at outer circle = " + scientificText(o.ymax));
    g.captions.push_back("Value at centre = " + scientificText(o.ymin));
    return g;
}

double polarIntensityRadius(double y, const PolarMapping& m)
{
    if (!m.logScale)
        return m.radius * y / m.dataMax;
    // Zero has no logarithm; a tenth of ymin gives a negative radius, which the limit below brings
    // to the centre.
    if (y == 0)
        y = m.ymin / 10;
    double r = m.radius * std::log(y / m.ymin) / std::log(m.ymax / m.ymin);
    if (r < 0)
        r = 0;
    if (r > m.radius)
        r = m.radius;
    return r;
}

PolarPoint polarIntensityPoint(double n, double first, double last, double y, const PolarMapping& m)
{
    const double theta = m.planeWave ? (n - first) * 180 / (last - first)
                                     : m.xmin + (n - first) * (m.xmax - m.xmin) / (last - first);
    const double r = polarIntensityRadius(y, m);
    const double t = radians(theta);
    return {m.centreX + r * std::cos(t), m.centreY + r * std::sin(t)};
}

double amplitudePhase(double re, double im)
{
    if (re == 0)
        return im > 0 ? kPi / 2 : im < 0 ? -kPi / 2 : 0;
    // The arctangent covers only the right half plane, so the left half is turned by pi: re = im =
    // -1 gives pi/4, then 5pi/4.
    double phi = std::atan(im / re);
    if (re < 0)
        phi += kPi;
    return phi;
}

double complexPlaneRadius(double a, const PolarMapping& m)
{
    const double s = m.amplitudeScale;
    if (m.logScale) {
        // The centre stands for the root of ymin, as a modulus is compared here: with ymin 0.0001
        // and s = 1, modulus 0.1 lies halfway out.
        const double root = std::sqrt(m.ymin);
        if (a == 0)
            a = root / 10;
        double r = m.radius * std::log(a / root) / std::log(s / root);
        if (r < 0)
            r = 0;
        if (r > m.radius)
            r = m.radius;
        return r;
    }
    const double r = m.radius * a / s;
    return r > m.radius ? m.radius : r;
}

PolarPoint complexPlanePoint(double re, double im, const PolarMapping& m)
{
    const double r = complexPlaneRadius(std::sqrt(re * re + im * im), m);
    const double phi = amplitudePhase(re, im);
    return {m.centreX + r * std::cos(phi), m.centreY + r * std::sin(phi)};
}

std::vector<PolarLine> complexPlaneTicks(double prevX, double prevY, double x, double y, bool hundredth)
{
    if (prevY != y) {
        const double h = hundredth ? 90 : 50;
        // Slope of the normal, the negative reciprocal of the piece's slope; the test above keeps
        // the divisor from zero.
        const double m = (x - prevX) / (prevY - y);
        const double c = y - m * x;
        // The half-length h projected on x: a piece at 45 degrees has m = -1, so h = 50 gives d of
        // about 35.4.
        const double d = std::sqrt(h * h / (m * m + 1));
        return {{x + d, m * (x + d) + c, x - d, m * (x - d) + c}};
    }
    std::vector<PolarLine> ticks{{x, y - 50, x, y + 50}};
    if (hundredth)
        ticks.push_back({x, y - 100, x, y + 100});
    return ticks;
}

}  // namespace graph
