#include "graph/shown_curves.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <map>

#include "numeric/constants.h"

namespace graph {

namespace {

bool within(double x, double lo, double hi) { return x >= std::min(lo, hi) && x <= std::max(lo, hi); }

// The fraction of the way from lo to hi on a linear or logarithmic axis, inverted.
double axisValue(double fraction, double lo, double hi, bool logarithmic)
{
    if (logarithmic && lo > 0 && hi > 0)
        return std::pow(10.0, std::log10(lo) + fraction * (std::log10(hi) - std::log10(lo)));
    return lo + fraction * (hi - lo);
}

std::string ordinal(int n)
{
    const int tens = n % 100;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

Maximum maximumAt(const ShownCurve& curve, std::size_t k);

std::string bowName(int order)
{
    switch (order) {
    case 1: return "Primary rainbow";
    case 2: return "Secondary rainbow";
    case 3: return "Tertiary rainbow";
    default: return "Rainbow of order " + std::to_string(order);
    }
}

struct Bow {
    int order = 1;      // internal reflections
    double angle = 0;   // degrees
    bool litAbove = true;  // the light lies at larger angles than the bow
};

std::vector<Bow> bows(double m, int orders)
{
    std::vector<Bow> out;
    if (!(m > 1))
        return out;
    for (int k = 1; k <= orders; ++k) {
        const double c2 = (m * m - 1) / (k * k + 2.0 * k);
        if (!(c2 > 0 && c2 < 1))
            continue;
        const double i = std::acos(std::sqrt(c2));
        const double r = std::asin(std::sin(i) / m);
        const double deviation = std::fmod((2 * (i - r) + k * (kPi - 2 * r)) / kDegree, 360.0);
        // Rays turn past the bow's deviation: the lit side lies towards larger deviations.
        if (deviation <= 180)
            out.push_back({k, deviation, true});
        else
            out.push_back({k, 360 - deviation, false});
    }
    return out;
}

}  // namespace

std::optional<double> frameX(const ShownFrame& frame, double twipsX, double twipsY)
{
    if (!frame.axes || frame.right <= frame.left)
        return std::nullopt;
    if (twipsX < frame.left || twipsX > frame.right || twipsY < frame.top || twipsY > frame.bottom)
        return std::nullopt;
    return axisValue((twipsX - frame.left) / (frame.right - frame.left), frame.xMin, frame.xMax, frame.logX);
}

std::optional<std::size_t> nearestPoint(const ShownCurve& curve, double x)
{
    if (curve.x.empty())
        return std::nullopt;
    std::size_t best = 0;
    double distance = std::abs(curve.x[0] - x);
    for (std::size_t k = 1; k < curve.x.size(); ++k) {
        const double d = std::abs(curve.x[k] - x);
        if (d < distance) {
            distance = d;
            best = k;
        }
    }
    return best;
}

std::string readable(double v)
{
    if (!std::isfinite(v))
        return std::isnan(v) ? "NaN" : v > 0 ? "Infinity" : "-Infinity";
    char buffer[40];
    const double a = std::abs(v);
    if (v == 0 || (a >= 1e-3 && a < 1e6)) {
        std::snprintf(buffer, sizeof buffer, "%.6g", v);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.5E", v);
    // "3.24155E+07": the mantissa without trailing zeros.
    std::string s = buffer;
    const std::size_t e = s.find('E');
    std::string mantissa = s.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    return mantissa + s.substr(e);
}

std::string curveTitle(const ShownCurve& curve, const std::vector<std::string>& legends)
{
    const auto k = static_cast<std::size_t>(curve.drawing);
    if (legends.size() < 2 || k >= legends.size() || legends[k].empty())
        return curve.name;
    return curve.name + " (" + legends[k] + ")";
}

namespace {

// A curve's name in the grouped readout: the polarisations shortened, other names as they are.
std::string shortName(const std::string& name)
{
    for (const auto& [full, brief] : {std::pair<const char*, const char*>{"Perpendicular", "Perp."},
                                      {"Parallel", "Par."}, {"Unpolarised", "Unpol."}})
        if (name.rfind(full, 0) == 0)
            return brief + name.substr(std::string(full).size());
    return name;
}

// A value to `digits` significant digits, in the readout's forms.
std::string readableTo(double v, int digits)
{
    if (digits >= 6 || !std::isfinite(v) || v == 0)
        return readable(v);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
    return readable(std::strtod(buffer, nullptr));
}

}  // namespace

std::string readoutText(const ShownFrame& frame, const std::vector<ShownCurve>& curves,
                        const std::vector<std::string>& legends, double x, int digits)
{
    // Several drawings: each drawing's legend once, its curves' values after it.
    const bool grouped = legends.size() > 1;
    std::string out;
    bool first = true;
    std::int32_t drawing = -1;
    for (const ShownCurve& c : curves) {
        const auto n = nearestPoint(c, x);
        if (!n)
            continue;
        if (first) {
            out = frame.xName + " " + readable(c.x[*n]);
            first = false;
        }
        const std::string value = readableTo(c.y[*n], digits);
        if (!grouped) {
            out += "   " + curveTitle(c, legends) + " " + value;
            continue;
        }
        const auto k = static_cast<std::size_t>(c.drawing);
        if (c.drawing != drawing) {
            out += "  |  ";
            if (k < legends.size() && !legends[k].empty())
                out += legends[k] + ": ";
            drawing = c.drawing;
        } else {
            out += ", ";
        }
        out += shortName(c.name) + " " + value;
    }
    if (first)
        out = frame.xName + " " + readable(x);
    return out;
}

std::optional<ImageCell> imageCellAt(const ShownImage& image, double x, double y)
{
    if (!image.shown || image.panelWidth <= 0 || image.columnFrom.empty() || image.rowFrom.empty())
        return std::nullopt;
    const auto inSpan = [](const std::vector<double>& from, const std::vector<double>& to, double v)
        -> std::optional<std::size_t> {
        for (std::size_t k = 0; k < from.size(); ++k)
            if (v >= std::min(from[k], to[k]) && v < std::max(from[k], to[k]))
                return k;
        return std::nullopt;
    };
    for (std::size_t panel = 0; panel < 3; ++panel) {
        const auto column = inSpan(image.columnFrom, image.columnTo, x - static_cast<double>(panel) * image.panelWidth);
        if (!column)
            continue;
        const auto row = inSpan(image.rowFrom, image.rowTo, y);
        if (!row)
            return std::nullopt;
        return ImageCell{panel, *column, *row};
    }
    return std::nullopt;
}

std::string imageCellText(const ShownImage& image, const ImageCell& cell)
{
    const std::size_t rows = image.rowFrom.size(), columns = image.columnFrom.size();
    const std::size_t k = (cell.panel * columns + cell.column) * rows + cell.row;
    std::string out = image.rowName + " " + readable(image.rowValue[cell.row]) + "   " + image.columnName + " " +
                      readable(image.columnValue[cell.column]) + "   " + image.panelNames[cell.panel];
    if (k >= image.colours.size())
        return out;
    const std::uint32_t c = image.colours[k];
    if (image.falseColours)
        return k < image.red.size() ? out + ": value " + readable(image.red[k]) : out;
    if (k >= image.red.size() || k >= image.green.size() || k >= image.blue.size())
        return out;
    const float r = image.red[k], g = image.green[k], b = image.blue[k];
    return out + ": colour " + std::to_string(c & 0xFF) + ", " + std::to_string((c >> 8) & 0xFF) + ", " +
           std::to_string((c >> 16) & 0xFF) + " (red " + readable(r) + ", green " + readable(g) + ", blue " +
           readable(b) + ")";
}

std::vector<Maximum> localMaxima(const ShownCurve& curve, double xMin, double xMax)
{
    std::vector<Maximum> out;
    const std::size_t n = std::min(curve.x.size(), curve.y.size());
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double y0 = curve.y[k - 1], y1 = curve.y[k], y2 = curve.y[k + 1];
        if (y1 > y0 && y1 >= y2 && within(curve.x[k], xMin, xMax))
            out.push_back(maximumAt(curve, k));
    }
    return out;
}

namespace {

// A maximum at point k of a curve: the point, and the vertex of the parabola through it and its
// neighbours (on equally spaced x) where they bend down.
Maximum maximumAt(const ShownCurve& curve, std::size_t k)
{
    Maximum m;
    m.index = k;
    m.x = m.peakX = curve.x[k];
    m.y = m.peakY = curve.y[k];
    if (k == 0 || k + 1 >= std::min(curve.x.size(), curve.y.size()))
        return m;
    const double y0 = curve.y[k - 1], y1 = curve.y[k], y2 = curve.y[k + 1];
    const double curvature = y0 - 2 * y1 + y2;
    if (curvature < 0 && y1 >= y0 && y1 >= y2) {
        const double t = 0.5 * (y0 - y2) / curvature;
        const double dx = t < 0 ? curve.x[k] - curve.x[k - 1] : curve.x[k + 1] - curve.x[k];
        m.peakX = curve.x[k] + t * dx;
        m.peakY = y1 - 0.25 * (y0 - y2) * t;
    }
    return m;
}

// Whether a peak of `v` at k stands `share` of its height above the lowest value between it and
// the next higher value on each side (or the end); NaN entries (no value) are passed over.
bool standsOut(const std::vector<double>& v, std::size_t k, double share)
{
    const double height = v[k];
    auto base = [&](int direction) {
        double lowest = height;
        for (std::size_t j = k;;) {
            if (direction < 0 ? j == 0 : j + 1 >= v.size())
                break;
            j = direction < 0 ? j - 1 : j + 1;
            if (std::isnan(v[j]))
                continue;
            if (v[j] > height)
                break;
            lowest = std::min(lowest, v[j]);
        }
        return lowest;
    };
    return height - std::max(base(-1), base(+1)) >= share * std::abs(height);
}

}  // namespace

double rippleWidthOf(double sizeParameter) { return sizeParameter > 0 ? 180.0 / sizeParameter : 0.0; }

namespace {

// The ripple's period is taken up to so many times its finest, pi / x: the ripple of the light
// reflected outside the drop has 1 to 1.5 times that about the primary bow and some 4 times
// about the secondary, while the spacing of the supernumerary bows is ten and more times it.
constexpr double kRippleReach = 6;
constexpr int kRipplePasses = 3;

// The local period of the curve's ripple about each point: the median of the spacings of the
// nearest six of its local maxima (every crest of the computed points), at least `least`; 0
// where it passes `most` (no ripple there: crests of the curve itself).
std::vector<double> ripplePeriods(const ShownCurve& curve, std::size_t n, double least, double most)
{
    std::vector<double> crests;
    for (std::size_t k = 1; k + 1 < n; ++k)
        if (curve.y[k] > curve.y[k - 1] && curve.y[k] >= curve.y[k + 1])
            crests.push_back(curve.x[k]);
    std::vector<double> out(n, least);
    if (crests.size() < 2)
        return out;
    for (std::size_t k = 0; k < n; ++k) {
        const auto at = static_cast<std::ptrdiff_t>(std::lower_bound(crests.begin(), crests.end(), curve.x[k]) -
                                                    crests.begin());
        const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(crests.size()) - 1;
        const std::ptrdiff_t from = std::clamp<std::ptrdiff_t>(at - 3, 0, std::max<std::ptrdiff_t>(last - 6, 0));
        const std::ptrdiff_t to = std::min(from + 6, last);
        double spacings[6];
        int count = 0;
        for (std::ptrdiff_t j = from; j < to; ++j)
            spacings[count++] = crests[static_cast<std::size_t>(j + 1)] - crests[static_cast<std::size_t>(j)];
        std::nth_element(spacings, spacings + count / 2, spacings + count);
        const double period = spacings[count / 2];
        out[k] = period > most ? 0.0 : std::max(period, least);
    }
    return out;
}

// The curve's values averaged over a triangle of half-width w[k] about each point k: the weights
// 1 - |x - x_k| / w[k], from sums kept over the points in extended precision (values that are
// not finite count for nothing).
std::vector<double> triangularAverage(const ShownCurve& curve, std::size_t n, const std::vector<double>& w)
{
    // Running sums from the first point: of the weights' parts 1 and x, and of y and x y.
    std::vector<long double> count(n + 1, 0), sx(n + 1, 0), sy(n + 1, 0), sxy(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        const bool finite = std::isfinite(curve.y[k]);
        const long double x = curve.x[k], y = finite ? curve.y[k] : 0;
        count[k + 1] = count[k] + (finite ? 1 : 0);
        sx[k + 1] = sx[k] + (finite ? x : 0);
        sy[k + 1] = sy[k] + y;
        sxy[k + 1] = sxy[k] + x * y;
    }
    std::vector<double> out(n, std::nan(""));
    for (std::size_t k = 0; k < n; ++k) {
        const double xk = curve.x[k], h = w[k];
        if (!(h > 0)) {
            out[k] = curve.y[k];
            continue;
        }
        const auto lo = static_cast<std::size_t>(
            std::upper_bound(curve.x.begin(), curve.x.begin() + static_cast<std::ptrdiff_t>(n), xk - h) -
            curve.x.begin());
        const auto hi = static_cast<std::size_t>(
            std::lower_bound(curve.x.begin(), curve.x.begin() + static_cast<std::ptrdiff_t>(n), xk + h) -
            curve.x.begin());
        // Left of k (lo .. k) and right of it (k + 1 .. hi - 1).
        const long double nL = count[k + 1] - count[lo], nR = count[hi] - count[k + 1];
        const long double xL = sx[k + 1] - sx[lo], xR = sx[hi] - sx[k + 1];
        const long double yL = sy[k + 1] - sy[lo], yR = sy[hi] - sy[k + 1];
        const long double xyL = sxy[k + 1] - sxy[lo], xyR = sxy[hi] - sxy[k + 1];
        const long double weights = nL + nR - ((xk * nL - xL) + (xR - xk * nR)) / h;
        const long double sum = yL + yR - ((xk * yL - xyL) + (xyR - xk * yR)) / h;
        if (weights > 0)
            out[k] = static_cast<double>(sum / weights);
    }
    return out;
}

// The crests of the curve smoothed over its ripple (readMaxima with a ripple width), each given
// at the brightest computed point of its crest: between the troughs of the smoothed curve either
// side of it (within xMin .. xMax).
std::vector<Maximum> smoothedMaxima(const ShownCurve& curve, double xMin, double xMax, double w)
{
    std::vector<Maximum> out;
    const std::size_t n = std::min(curve.x.size(), curve.y.size());
    // A ripple on a ripple (the fine ripple of two ways of interfering): each average takes out the
    // finest left, up to the reach.
    ShownCurve smoothed = curve;
    for (int pass = 0; pass < kRipplePasses; ++pass)
        smoothed.y = triangularAverage(smoothed, n, ripplePeriods(smoothed, n, w, kRippleReach * w));
    const std::vector<double>& smooth = smoothed.y;
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double v = smooth[k];
        if (!within(curve.x[k], xMin, xMax) || !(v > smooth[k - 1]) || !(v >= smooth[k + 1]) ||
            !standsOut(smooth, k, 0.25))
            continue;
        std::size_t from = k, to = k;
        while (from > 0 && !(smooth[from - 1] > smooth[from]) && within(curve.x[from - 1], xMin, xMax))
            --from;
        while (to + 1 < n && !(smooth[to + 1] > smooth[to]) && within(curve.x[to + 1], xMin, xMax))
            ++to;
        std::size_t best = k;
        for (std::size_t j = from; j <= to; ++j)
            if (std::isfinite(curve.y[j]) && curve.y[j] > curve.y[best])
                best = j;
        if (out.empty() || out.back().index != best)
            out.push_back(maximumAt(curve, best));
    }
    return out;
}

}  // namespace

std::vector<Maximum> readMaxima(const ShownCurve& curve, double xMin, double xMax, bool logX, int columns,
                                double rippleWidth)
{
    if (rippleWidth > 0)
        return smoothedMaxima(curve, xMin, xMax, rippleWidth);
    std::vector<Maximum> out;
    const std::size_t n = std::min(curve.x.size(), curve.y.size());
    std::vector<std::size_t> inside;
    for (std::size_t k = 0; k < n; ++k)
        if (within(curve.x[k], xMin, xMax) && std::isfinite(curve.y[k]))
            inside.push_back(k);
    if (inside.empty() || columns < 1)
        return out;
    if (inside.size() <= static_cast<std::size_t>(columns)) {
        // Fewer points than pixels: the curve as drawn, each maximum that stands out.
        std::vector<double> v(n, std::nan(""));
        for (std::size_t k : inside)
            v[k] = curve.y[k];
        for (const Maximum& m : localMaxima(curve, xMin, xMax))
            if (standsOut(v, m.index, 0.1))
                out.push_back(m);
        return out;
    }
    // More points than pixels: what the graph shows is the highest point of each pixel column,
    // and the eye reads the crests of that envelope over a few pixels, not its fine ripple.
    const bool logarithmic = logX && xMin > 0 && xMax > 0;
    auto columnOf = [&](double x) {
        const double f = logarithmic ? std::log(x / xMin) / std::log(xMax / xMin) : (x - xMin) / (xMax - xMin);
        return std::clamp(static_cast<int>(std::floor(f * columns)), 0, columns - 1);
    };
    const auto c = static_cast<std::size_t>(columns);
    std::vector<double> envelope(c, std::nan(""));
    std::vector<std::size_t> crest(c, 0);
    for (std::size_t k : inside) {
        const auto col = static_cast<std::size_t>(columnOf(curve.x[k]));
        if (std::isnan(envelope[col]) || curve.y[k] > envelope[col]) {
            envelope[col] = curve.y[k];
            crest[col] = k;
        }
    }
    constexpr int kReach = 4;  // pixels either side: the envelope is read over nine
    std::vector<double> smooth(c, std::nan(""));
    for (std::size_t col = 0; col < c; ++col) {
        double sum = 0;
        int count = 0;
        for (int d = -kReach; d <= kReach; ++d) {
            const long j = static_cast<long>(col) + d;
            if (j >= 0 && j < columns && !std::isnan(envelope[static_cast<std::size_t>(j)])) {
                sum += envelope[static_cast<std::size_t>(j)];
                ++count;
            }
        }
        if (count > 0 && !std::isnan(envelope[col]))
            smooth[col] = sum / count;
    }
    for (std::size_t col = 0; col < c; ++col) {
        if (std::isnan(smooth[col]))
            continue;
        // A peak: above the column before it (with a value) and not below the one after it.
        std::size_t before = col, after = col;
        while (before > 0 && std::isnan(smooth[--before])) {
        }
        while (after + 1 < c && std::isnan(smooth[++after])) {
        }
        const bool risen = before == col || std::isnan(smooth[before]) || smooth[col] > smooth[before];
        const bool notFalling = after == col || std::isnan(smooth[after]) || smooth[col] >= smooth[after];
        if (!risen || !notFalling || before == col || after == col || !standsOut(smooth, col, 0.25))
            continue;
        // The computed point it stands for: the highest within the columns it was read over.
        std::size_t best = crest[col];
        for (int d = -kReach; d <= kReach; ++d) {
            const long j = static_cast<long>(col) + d;
            if (j >= 0 && j < columns && !std::isnan(envelope[static_cast<std::size_t>(j)]) &&
                envelope[static_cast<std::size_t>(j)] > curve.y[best])
                best = crest[static_cast<std::size_t>(j)];
        }
        if (out.empty() || out.back().index != best)
            out.push_back(maximumAt(curve, best));
    }
    return out;
}

std::vector<double> rainbowAngles(double m, int orders)
{
    std::vector<double> out;
    for (const Bow& b : bows(m, orders))
        out.push_back(b.angle);
    return out;
}

void nameRainbows(std::vector<Maximum>& read, double m)
{
    // The primary and the secondary bow: the higher orders are too faint to be read.
    constexpr int kOrders = 2;
    constexpr int kSupernumeraries = 6;
    const std::vector<Bow> all = bows(m, kOrders);
    std::sort(read.begin(), read.end(), [](const Maximum& a, const Maximum& b) { return a.x < b.x; });
    for (const Bow& b : all) {
        // Up to the next bow on the lit side.
        double limit = b.litAbove ? 180.0 : 0.0;
        for (const Bow& other : all)
            if (other.order != b.order) {
                if (b.litAbove && other.angle > b.angle)
                    limit = std::min(limit, other.angle);
                if (!b.litAbove && other.angle < b.angle)
                    limit = std::max(limit, other.angle);
            }
        std::vector<Maximum*> lit;
        for (Maximum& r : read)
            if (r.reading.empty() && (b.litAbove ? r.x > b.angle && r.x < limit : r.x < b.angle && r.x > limit))
                lit.push_back(&r);
        if (!b.litAbove)
            std::reverse(lit.begin(), lit.end());
        for (std::size_t k = 0; k < lit.size() && k <= static_cast<std::size_t>(kSupernumeraries); ++k)
            lit[k]->reading = k == 0 ? bowName(b.order) : ordinal(static_cast<int>(k)) + " supernumerary" +
                                                              (b.order == 1 ? "" : " (" + bowName(b.order) + ")");
    }
}

std::string maximaTable(const ShownFrame& frame,
                        const std::vector<std::pair<std::string, std::vector<Maximum>>>& lists)
{
    std::string out = "Curve\t" + frame.xName + "\tValue\tPeak " + frame.xName + "\tPeak value\tReading\r\n";
    for (const auto& [title, maxima] : lists)
        for (const Maximum& m : maxima)
            out += title + "\t" + readable(m.x) + "\t" + readable(m.y) + "\t" + readable(m.peakX) + "\t" +
                   readable(m.peakY) + "\t" + m.reading + "\r\n";
    return out;
}

std::string curvesTable(const ShownFrame& frame, const std::vector<ShownCurve>& curves,
                        const std::vector<std::string>& legends)
{
    // Blocks of curves with the same x values, in the order of their first curve.
    std::vector<std::vector<const ShownCurve*>> blocks;
    for (const ShownCurve& c : curves) {
        auto same = std::find_if(blocks.begin(), blocks.end(),
                                 [&](const std::vector<const ShownCurve*>& b) { return b.front()->x == c.x; });
        if (same == blocks.end())
            blocks.push_back({&c});
        else
            same->push_back(&c);
    }
    std::string out;
    for (const auto& block : blocks) {
        if (!out.empty())
            out += "\r\n";
        out += frame.xName;
        for (const ShownCurve* c : block)
            out += "\t" + curveTitle(*c, legends);
        out += "\r\n";
        const std::vector<double>& xs = block.front()->x;
        for (std::size_t k = 0; k < xs.size(); ++k) {
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.15g", xs[k]);
            out += buffer;
            for (const ShownCurve* c : block) {
                std::snprintf(buffer, sizeof buffer, "%.15g", k < c->y.size() ? c->y[k] : std::nan(""));
                out += "\t";
                out += buffer;
            }
            out += "\r\n";
        }
    }
    return out;
}

std::vector<ShownCurve> curvesWithin(std::vector<ShownCurve> curves, double xMin, double xMax)
{
    const double slack = 1e-9 * std::max({1.0, std::abs(xMin), std::abs(xMax)});
    for (ShownCurve& c : curves) {
        // A curve that reads its values from a result keeps none: it keeps where the first point
        // left lies in its column (its points lie in x order, so those left follow one another).
        const bool values = c.column == ShownColumn::None;
        std::size_t kept = 0, from = c.x.size();
        for (std::size_t k = 0; k < c.x.size(); ++k) {
            if (!(c.x[k] >= xMin - slack && c.x[k] <= xMax + slack))
                continue;
            from = std::min(from, k);
            c.x[kept] = c.x[k];
            if (values)
                c.y[kept] = c.y[k];
            if (k < c.colours.size())
                c.colours[kept] = c.colours[k];
            ++kept;
        }
        c.x.resize(kept);
        if (values)
            c.y.resize(kept);
        else if (kept > 0)
            c.firstIndex += static_cast<std::int32_t>(from);
        if (!c.colours.empty())
            c.colours.resize(kept);
    }
    return curves;
}

std::optional<Extremes> curvesExtremes(const std::vector<ShownCurve>& curves)
{
    std::optional<Extremes> e;
    for (const ShownCurve& c : curves)
        for (const double y : c.y) {
            if (!std::isfinite(y))
                continue;
            if (!e)
                e = Extremes{y, y};
            e->max = std::max(e->max, y);
            e->min = std::min(e->min, y);
        }
    return e;
}

std::vector<std::string> drawingLegends(const std::vector<ShownSource>& sources)
{
    std::vector<std::string> out(sources.size());
    if (sources.size() < 2)
        return out;
    using Field = std::string ShownSource::*;
    const Field fields[] = {&ShownSource::method, &ShownSource::size,  &ShownSource::wavelength,
                            &ShownSource::index,  &ShownSource::light, &ShownSource::file};
    std::vector<Field> differing;
    for (Field f : fields)
        for (const ShownSource& s : sources)
            if (s.*f != sources.front().*f) {
                differing.push_back(f);
                break;
            }
    for (std::size_t k = 0; k < sources.size(); ++k) {
        std::string text;
        for (Field f : differing) {
            const std::string& value = sources[k].*f;
            if (value.empty())
                continue;
            text += (text.empty() ? "" : ", ") + value;
        }
        if (text.empty())
            text = k == 0 ? "first" : "overplot " + std::to_string(k);
        out[k] = text;
    }
    return out;
}

}  // namespace graph
