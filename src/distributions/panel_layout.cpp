#include "distributions/panel_layout.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

namespace distributions {

namespace {

constexpr const char* kRadiusTitle = "Radius (\xC2\xB5m)";
// Loops over an axis end at this many steps, whatever the arithmetic gives.
constexpr int kMaxAxisSteps = 1000;

// A number as printing writes it (" 5 ", "-2.5 ") and the length of its plain text (" 5").
std::string printed(double v) { return signedText(v) + " "; }
std::string printed(float v) { return signedText(v) + " "; }
double length(double v) { return static_cast<double>(signedText(v).size()); }
double length(float v) { return static_cast<double>(signedText(v).size()); }

// Height of a value normalised to the largest shown (0..1).
double heightOf(double v) { return (1 - v) * 2000 + kPlotTop; }

class Builder {
public:
    explicit Builder(Panel& p) : p_(p) {}

    void fill(Ink ink, double x1, double y1, double x2, double y2) { add(PanelStep::Kind::FillBox, ink, x1, y1, x2, y2); }
    void box(Ink ink, double x1, double y1, double x2, double y2) { add(PanelStep::Kind::Box, ink, x1, y1, x2, y2); }
    void line(Ink ink, double x1, double y1, double x2, double y2) { add(PanelStep::Kind::Line, ink, x1, y1, x2, y2); }
    void text(double x, double y, std::string t, bool centred = false)
    {
        PanelStep s;
        s.kind = PanelStep::Kind::Text;
        s.x1 = x;
        s.y1 = y;
        s.text = std::move(t);
        s.centred = centred;
        p_.steps.push_back(std::move(s));
    }
    // The tick labels of the curves and the gamma and multimodal axes: RoundDecimals(v, 3) from
    // x + 30 - 50 n, n the characters of the value's text.
    void tickLabel(double x, double v, double dx, double y)
    {
        const double r = RoundDecimals(v, 3);
        text(x + dx - 50 * length(r), y, printed(r));
    }

private:
    void add(PanelStep::Kind k, Ink ink, double x1, double y1, double x2, double y2)
    {
        PanelStep s;
        s.kind = k;
        s.ink = ink;
        s.x1 = x1;
        s.y1 = y1;
        s.x2 = x2;
        s.y2 = y2;
        p_.steps.push_back(std::move(s));
    }
    Panel& p_;
};

// Offset from the left of the plot area on a linear or logarithmic axis over [a, b].
double linearOffset(double r, double a, double b) { return kPlotWidth * (r - a) / (b - a); }
double logOffset(double r, double a, double b) { return kPlotWidth * std::log(r / a) / std::log(b / a); }
bool inPlot(double offset) { return offset >= 0 && offset <= kPlotWidth; }

bool usableRange(double a, double b) { return std::isfinite(a) && std::isfinite(b) && b > a; }
bool usableLogRange(double a, double b) { return usableRange(a, b) && a > 0; }

void frames(Builder& b)
{
    b.box(Ink::Black, kPanelLeft, 0, kPanelPaintRight, kPanelBottom);
    b.box(Ink::Black, kPlotLeft, kPlotTop, kPlotRight, kAxisY);
}

// Eleven grid lines at the tenths of the height.
void tenths(Builder& b)
{
    for (int k = 0; k <= 10; ++k)
        b.line(Ink::Grid, kPlotLeft, kAxisY - 200 * k, kPlotRight, kAxisY - 200 * k);
}

// Ticks of 70 twips and labels from `from` in steps of `step` up to `to` on a linear axis.
void linearTicks(Builder& b, double from, double to, double step)
{
    if (!(step > 0))
        return;
    double r = from;
    for (int k = 0; k < kMaxAxisSteps && r <= to; ++k, r += step) {
        const double x = kPlotLeft + linearOffset(r, from, to);
        b.line(Ink::Black, x, kAxisY, x, 2170);
        b.tickLabel(x, r, 30, 2170);
    }
}

// One bar per sample from the top at w / wmax down to the axis: filled, then outlined; bars at
// most 100 twips wide only by their top and a left edge up from the previous bar's top, so that
// narrow bars form a step outline.
void bars(Builder& b, const std::vector<double>& left, const std::vector<double>& right,
          const std::vector<double>& height)
{
    double previousTop = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const double top = heightOf(height[i]);
        const double x1 = kPlotLeft + left[i], x2 = kPlotLeft + right[i];
        b.fill(Ink::ButtonFace, x1, top, x2, kAxisY);
        if (x2 - x1 <= 100) {
            b.line(Ink::Black, x1, top, x2, top);
            b.line(Ink::Black, x1, top, x1, i == 0 ? top : previousTop);
        } else {
            b.box(Ink::Black, x1, top, x2, kAxisY);
        }
        previousTop = top;
    }
}

// The labels of a logarithmic axis: the powers of ten inside it.
template <typename Each>
void powersOfTen(double a, double b, Each each)
{
    for (int k = -6; k <= 6; ++k)
        each(std::pow(10.0, k), logOffset(std::pow(10.0, k), a, b));
}

double sampleRadius(const PanelInput& in, int i)
{
    const float t = in.offsets[static_cast<std::size_t>(i)];
    return in.shape == Shape::Normal ? normalSampleRadius(in.median, in.relativeSD, t)
                                     : logNormalSampleRadius(in.median, in.relativeSD, t);
}

void normalShapes(const PanelInput& in, const AxisStepRule& rule, Panel& p, Builder& b)
{
    const bool lee = kinds::isLeeDiagram(in.graphType);
    const std::string caption = lee ? in.shapeText + " distribution"
                                    : in.countText + "-point approximation of " + in.shapeText + " distribution";
    // Inside the picture, as the file's caption: what the font cannot fit of the last word
    // gives way, the shape's name stays.
    b.text(12100, 2480, caption);
    p.steps.back().right = kPanelPaintRight - 60;
    p.steps.back().kept = caption.size() - std::string(" distribution").size();
    const NormalAxis axis = normalAxis(in.median, in.relativeSD);
    p.axisSet = true;
    p.axisMin = axis.min;
    p.axisMax = axis.max;
    // The smallest sample radius, R (1 + t_N s), whatever the axis (the offsets exist only for
    // the counts of the table).
    p.smallestRadius = in.median;
    if (hasOffsets(in.count))
        for (int i = 1; i <= in.count; ++i)
            p.smallestRadius = std::min(p.smallestRadius, sampleRadius(in, i));
    const bool usable = usableRange(axis.min, axis.max) && in.median > 0 && in.relativeSD > 0;
    const AxisSteps steps = usable ? rule(axis.min, axis.max) : AxisSteps{};
    if (usable && steps.step > 0) {
        double r = axis.min;
        for (int k = 0; k < kMaxAxisSteps && r <= axis.max; ++k, r += steps.step) {
            const double x = kPlotLeft + linearOffset(r, axis.min, axis.max);
            b.line(Ink::Grid, x, kPlotTop, x, kAxisY);
        }
    }
    if (!in.disperse)
        return;
    const auto graph = kinds::graphOf(in.graphType, static_cast<std::int16_t>(in.graphSubtype));
    const bool indexAxis = lee && graph && kinds::axesOf(*graph).x == kinds::XTitle::RefractiveIndex;
    b.text(13400, 2320, indexAxis ? "Refractive index" : kRadiusTitle);
    if (!usable)
        return;
    linearTicks(b, axis.min, axis.max, steps.labelStep);
    tenths(b);

    // The density over 101 radii of the axis, radii of 0 and below left out.
    const double s = in.relativeSD;
    bool started = false;
    double px = 0, py = 0;
    for (int k = 0; k <= 100; ++k) {
        const double r = axis.min + k * (axis.max - axis.min) / 100;
        if (r <= 0)
            continue;
        const double t = in.shape == Shape::Normal ? (r - in.median) / (s * in.median)
                                                   : std::log(r / in.median) / std::log(1 + s);
        const double x = kPlotLeft + linearOffset(r, axis.min, axis.max);
        const double y = (1 - std::exp(-t * t / 2)) * 2000 + kPlotTop;
        if (started && x < kPlotRight)
            b.line(Ink::Curve, px, py, x, y);
        if (!started || x < kPlotRight) {
            px = x;
            py = y;
        }
        started = true;
    }

    // A mark at each sample radius.
    if (!hasOffsets(in.count) || lee)
        return;
    for (int i = 1; i <= in.count; ++i) {
        const double offset = linearOffset(sampleRadius(in, i), axis.min, axis.max);
        if (offset >= 0)
            b.line(Ink::Mark, kPlotLeft + offset, 2050, kPlotLeft + offset, 1900);
    }
}

// Bars of samples whose bins run from left(i) to right(i) on the axis.
void sampleBars(Builder& b, const SampledDistribution& d, double a, double z, bool logarithmic,
                const std::function<std::pair<double, double>(std::size_t)>& bin)
{
    std::vector<double> left, right, height;
    for (std::size_t i = 1; i < d.radius.size(); ++i) {
        auto [lo, hi] = bin(i);
        lo = std::clamp(lo, a, z);
        hi = std::clamp(hi, a, z);
        left.push_back(logarithmic ? logOffset(lo, a, z) : linearOffset(lo, a, z));
        right.push_back(logarithmic ? logOffset(hi, a, z) : linearOffset(hi, a, z));
        height.push_back(i < d.height.size() ? d.height[i] : 0);
    }
    bars(b, left, right, height);
}

void endTicks(Builder& b)
{
    b.line(Ink::Black, kPlotLeft, kAxisY, kPlotLeft, 2190);
    b.line(Ink::Black, kPlotRight, kAxisY, kPlotRight, 2190);
}

void cloudAndHaze(const PanelInput& in, Panel& p, Builder& b)
{
    const SampledDistribution& d = in.samples;
    b.text(13600, 2400, kRadiusTitle);
    endTicks(b);
    const double a = d.rangeMin, z = d.rangeMax;
    p.axisSet = true;
    p.axisMin = a;
    p.axisMax = z;
    if (!usableLogRange(a, z))
        return;
    powersOfTen(a, z, [&](double v, double offset) {
        if (!inPlot(offset))
            return;
        const double x = kPlotLeft + offset;
        b.line(Ink::Black, x, kAxisY, x, 2190);
        b.text(x - 40 * length(v) - (v < 1 ? 40 : 0), 2200, printed(v));
    });
    for (int m = 1; m <= 20; ++m) {
        const double offset = logOffset(m, a, z);
        if (inPlot(offset))
            b.line(Ink::Black, kPlotLeft + offset, kAxisY, kPlotLeft + offset, 2160);
    }
    b.text(kPlotLeft - 40 * length(d.rangeMin) - (d.rangeMin < 1 ? 40 : 0), 2200, printed(d.rangeMin));
    b.text(kPlotRight - 40 * length(d.rangeMax), 2200, printed(d.rangeMax));
    if (!d.made)
        return;
    const double q = d.stepRatio;
    sampleBars(b, d, a, z, true, [&](std::size_t i) {
        return std::pair{a * std::pow(q, static_cast<double>(i) - 1), a * std::pow(q, static_cast<double>(i))};
    });
}

// The linear axis of a sampled range, started at 0 when the range is wide and near it, with its
// ticks and labels. False when it spans nothing.
bool widenedLinearAxis(Builder& b, const AxisStepRule& rule, Panel& p, double& a, double z)
{
    widenToZero(a, z);
    p.axisSet = true;
    p.axisMin = a;
    p.axisMax = z;
    if (!usableRange(a, z))
        return false;
    linearTicks(b, a, z, rule(a, z).labelStep);
    return true;
}

void gamma(const PanelInput& in, const AxisStepRule& rule, Panel& p, Builder& b)
{
    const SampledDistribution& d = in.samples;
    b.text(13600, 2400, kRadiusTitle);
    endTicks(b);
    double a = d.rangeMin, z = d.rangeMax;
    if (!widenedLinearAxis(b, rule, p, a, z))
        return;
    tenths(b);
    if (!d.made)
        return;
    // Each bar spans its bin, the bins being N equal steps of the gamma range up to r_i.
    sampleBars(b, d, a, z, false, [&](std::size_t i) { return std::pair{d.radius[i] - d.stepWidth, d.radius[i]}; });
}

void multimodal(const PanelInput& in, const AxisStepRule& rule, Panel& p, Builder& b)
{
    const SampledDistribution& d = in.samples;
    if (!d.made)
        return;
    tenths(b);
    double a = d.rangeMin, z = d.rangeMax;
    if (in.logSteps) {
        if (!usableLogRange(a, z))
            return;
        const float lo = d.rangeMin, hi = d.rangeMax;
        for (int k = -6; k <= 6; ++k) {
            const double v = std::pow(10.0, k);
            if (static_cast<float>(v) >= lo && static_cast<float>(v) <= hi) {
                const double x = kPlotLeft + logOffset(v, a, z);
                b.line(Ink::Black, x, kAxisY, x, 2170);
                b.tickLabel(x, v, 30, 2170);
            }
            for (int m = 1; m <= 9; ++m) {
                const double w = m * v;
                if (static_cast<float>(w) >= lo && static_cast<float>(w) <= hi) {
                    const double x = kPlotLeft + logOffset(w, a, z);
                    b.line(Ink::Black, x, kAxisY, x, 2150);
                }
            }
        }
    } else {
        // Ticks and bars on one axis, widened to 0 like the gamma axis.
        if (!widenedLinearAxis(b, rule, p, a, z))
            return;
    }
    b.text(13600, 2400, kRadiusTitle);
    endTicks(b);
    if (in.logSteps) {
        const double root = std::sqrt(d.stepRatio);
        sampleBars(b, d, a, z, true, [&](std::size_t i) { return std::pair{d.radius[i] / root, d.radius[i] * root}; });
    } else {
        const double half = d.stepWidth / 2;
        sampleBars(b, d, a, z, false, [&](std::size_t i) { return std::pair{d.radius[i] - half, d.radius[i] + half}; });
    }
}

void fileHistogram(const PanelInput& in, const AxisStepRule& rule, Panel& p, Builder& b)
{
    for (int k = 1; k <= 10; ++k)
        b.line(Ink::Grid, kPlotLeft, heightOf(k / 10.0), kPlotRight, heightOf(k / 10.0));
    const std::size_t n = in.fileRadius.empty() ? 0 : in.fileRadius.size() - 1;
    double a = in.fileMin, z = in.fileMax;
    const bool logarithmic = in.fileLogAxis;
    if (logarithmic && !in.fileUniform && a == 0 && n >= 1) {
        const double second = n >= 2 ? in.fileRadius[2] : in.fileUpperRadius[1];
        p.fileStartMoved = true;
        p.fileStart = static_cast<float>(second / 10);
        a = p.fileStart;
    }
    const bool usable = logarithmic ? usableLogRange(a, z) : usableRange(a, z);
    if (usable && n >= 1) {
        auto offset = [&](double r) { return logarithmic ? logOffset(r, a, z) : linearOffset(r, a, z); };
        std::vector<double> left, right;
        for (std::size_t i = 1; i <= n; ++i) {
            const double r = in.fileRadius[i];
            if (in.fileUniform && !logarithmic) {
                const double centre = linearOffset(r, a, z);
                left.push_back(centre - 1400.0 / static_cast<double>(n));
                right.push_back(centre + 1400.0 / static_cast<double>(n));
            } else if (in.fileUniform) {
                left.push_back(i == 1 ? 0 : offset((in.fileRadius[i - 1] + r) / 2));
                right.push_back(i == n ? kPlotWidth : offset((r + in.fileRadius[i + 1]) / 2));
            } else {
                left.push_back(offset(i == 1 ? a : r));
                right.push_back(offset(in.fileUpperRadius[i]));
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            const double v = in.fileMaxNumber > 0 ? in.fileNumber[i + 1] / in.fileMaxNumber : 0;
            const double top = heightOf(v);
            b.fill(Ink::ButtonFace, kPlotLeft + left[i], top, kPlotLeft + right[i], kAxisY);
            b.box(Ink::Black, kPlotLeft + left[i], top, kPlotLeft + right[i], kAxisY);
        }
        if (logarithmic) {
            // Minor ticks over the decades from 0.001 to 1000, then the powers of ten.
            for (double from = 0.001; from < 1000; from *= 10) {
                for (int m = 1; m <= 10; ++m) {
                    const double v = m * from;
                    if (v < a || v > z)
                        continue;
                    const double x = kPlotLeft + logOffset(v, a, z);
                    b.line(Ink::Black, x, kAxisY, x, 2150);
                }
            }
            powersOfTen(a, z, [&](double v, double off) {
                if (!inPlot(off))
                    return;
                const double x = kPlotLeft + off;
                b.line(Ink::Black, x, kAxisY, x, 2170);
                b.tickLabel(x, v, 15, 2170);
            });
        } else {
            // Whole micrometres; an axis below 1 micrometre shows its two ends instead.
            const double g = rule(a, z).step;
            double lastWhole = 0, drawn = -1;
            if (g > 0) {
                double t = a;
                for (int k = 0; k < kMaxAxisSteps && t <= z + g; ++k, t += g) {
                    const double v = std::floor(t);
                    lastWhole = v;
                    const double off = linearOffset(v, a, z);
                    if (!inPlot(off) || v == drawn)
                        continue;
                    drawn = v;
                    const double x = kPlotLeft + off;
                    b.line(Ink::Black, x, kAxisY, x, 2140);
                    b.text(x + 15 - 50 * length(v), 2140, printed(v));
                }
            }
            if (lastWhole == 0) {
                b.text(kPlotLeft, 2140, printed(static_cast<float>(a)), true);
                b.text(kPlotRight, 2140, printed(static_cast<float>(z)), true);
            }
        }
    }
    b.text(13600, 2320, kRadiusTitle);
    // The caption stays inside the picture: past it, a long path would stand over the window
    // and be left there when the picture is cleared.
    const std::string head = "Histogram from file: ";
    b.text(12100, 2490, head + in.fileName);
    p.steps.back().right = kPanelPaintRight - 60;
    p.steps.back().kept = head.size();
}

} // namespace

NormalAxis normalAxis(double median, float relativeSD)
{
    NormalAxis a;
    a.halfRange = (relativeSD > 0.3f ? 4 : 3) * static_cast<double>(relativeSD) * median;
    a.decimals = 1 - static_cast<int>(std::floor(SafeLog10(a.halfRange)));
    if (!(a.halfRange > 0) || !std::isfinite(a.halfRange)) {
        a.min = a.max = median;
        return a;
    }
    a.max = RoundDecimals(median + a.halfRange, a.decimals);
    a.min = RoundDecimals(std::max(0.0, median - a.halfRange), a.decimals);
    return a;
}

void widenToZero(double& min, double max)
{
    if (min > 0 && max / min > 5 && min < 5)
        min = 0;
}

Panel distributionPanel(const PanelInput& in, const AxisStepRule& rule)
{
    Panel p;
    Builder b(p);
    b.fill(Ink::ButtonFace, kPanelLeft, 0, kPanelRight, kPanelBottom);
    b.fill(Ink::Paper, kPanelLeft, 0, kPanelPaintRight, kPanelBottom);
    const bool normal = in.shape == Shape::Normal || in.shape == Shape::LogNormal;
    if (normal)
        normalShapes(in, rule, p, b);
    if (in.disperse) {
        switch (in.shape) {
        case Shape::Special: fileHistogram(in, rule, p, b); break;
        case Shape::Gamma: gamma(in, rule, p, b); break;
        case Shape::CumulusCloud:
        case Shape::Haze: cloudAndHaze(in, p, b); break;
        case Shape::Multimodal: multimodal(in, rule, p, b); break;
        default: break;
        }
    }
    frames(b);
    return p;
}

double panelShift(double drawingWidth)
{
    // The room kept between the panel and the edge, as the texts keep it.
    constexpr double kEdgeRoom = 60;
    return std::min(0.0, drawingWidth - kEdgeRoom - kPanelRight);
}

} // namespace distributions
