#include "graph/dot_plot.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "platform/core/numbers.h"

namespace graph {

double dotRadius(double modulus, const DotScale& s)
{
    const double r = s.logarithmic ? s.scaleLength * std::log(modulus / s.yMin) / std::log(s.yMax / s.yMin)
                                   : (modulus - s.yMin) * s.scaleLength / (s.yMax - s.yMin);
    return std::isfinite(r) ? r : 0;
}

std::vector<double> dotRings(const DotScale& s)
{
    std::vector<double> rings;
    for (int i = 0; i <= 20; ++i) {
        const double v = s.yMax * std::pow(10.0, -i);
        if (v > s.yMin) {
            const double r = dotRadius(v, s);
            if (r > 0)
                rings.push_back(r);
        }
    }
    return rings;
}

double dotPhase(double re, double im)
{
    double phase = 0;
    if (re == 0)
        phase = im >= 0 ? kHalfPi : -kHalfPi;
    else
        phase = std::atan(im / re) + (re < 0 ? kPi : 0);
    if (phase < 0)
        phase += 2 * kPi;
    return phase;
}

std::vector<Dot> dotPlot(std::span<const double> re, std::span<const double> im, double count, const DotScale& s,
                         const DotLabels& labels, const DotPlotGeometry& g)
{
    std::vector<Dot> dots;
    const std::size_t held = std::min(re.size(), im.size());
    const double threshold = std::pow(10.0, -labels.number);
    for (std::size_t k = 0; k < held && static_cast<double>(k) <= count; ++k) {
        const double a = std::sqrt(re[k] * re[k] + im[k] * im[k]);
        const double r = dotRadius(a, s);
        if (!(r > 0))
            continue;
        const double phase = dotPhase(re[k], im[k]);
        Dot d;
        d.entry = static_cast<std::int32_t>(k);
        d.x = g.centreX + r * std::sin(phase);
        d.y = g.centreY - r * std::cos(phase);
        d.labelX = d.x + 30;
        d.labelY = d.y - 80;
        d.late = k >= 50;
        if (labels.on) {
            const bool named = k == 0 || (labels.byOrder ? static_cast<double>(k) <= labels.number
                                                         : a / s.yMax >= threshold);
            if (named)
                d.label = k == 0 ? " Mie" : signedText(static_cast<std::int32_t>(k - 1));
        }
        dots.push_back(std::move(d));
    }
    return dots;
}

} // namespace graph
