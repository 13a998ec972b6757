// PlotLee: the passes over the kept colours and the drawing of the cells (the arithmetic in
// simulation/lee_image.h and colour/colour_cells.h), and the panels around them.
#include "simulation/ui/plot_lee.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "colour/false_colours.h"
#include "colour/ui/colour_window.h"
#include "control/commands.h"
#include "graph/display_options.h"
#include "graph/map_axes_window.h"
#include "graph/shown_image_window.h"
#include "control/services.h"
#include "mainwindow/form1.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/user_pick.h"
#include "simulation/lee_image.h"

using kinds::GraphFamily;

namespace {

using colour::Rgb;

QString qs(const std::string& t) { return QString::fromStdString(t); }

bool efficiencyMap(const Form1& f)
{
    const auto t = f.GraphType;
    return (t == GraphFamily::MapIndexSize && f.GraphSubtype < 4) || t == GraphFamily::MapImaginarySize ||
           (t == GraphFamily::MapRealImaginary && f.GraphSubtype == 1);
}

bool rowsAreAngles(const Form1& f) { return !kinds::isTwoParameterMap(f.GraphType); }

std::int32_t whole(double v) { return clampedInt32(v); }

// One column of the kept colours of one polarisation (red, green, blue arrays), or an empty
// column where the calculation stored none.
colour::StoredColumn keptColumn(const Array2<float>& r, const Array2<float>& g, const Array2<float>& b,
                                std::int64_t column)
{
    colour::StoredColumn c;
    if (column < 0 || column > r.upper2() || r.empty() || r.upper2() != g.upper2() || r.upper2() != b.upper2() ||
        r.upper1() != g.upper1() || r.upper1() != b.upper1())
        return c;
    c.red = r.data() + column;
    c.green = g.data() + column;
    c.blue = b.data() + column;
    c.stride = r.upper2() + 1;
    c.rows = r.upper1() + 1;
    return c;
}

void store(Array2<float>& r, Array2<float>& g, Array2<float>& b, std::int64_t row, std::int64_t column, const Rgb& c)
{
    if (!r.contains(row, column) || !g.contains(row, column) || !b.contains(row, column))
        return;
    const auto i = static_cast<std::int32_t>(row), j = static_cast<std::int32_t>(column);
    r(i, j) = static_cast<float>(c.red);
    g(i, j) = static_cast<float>(c.green);
    b(i, j) = static_cast<float>(c.blue);
}

// The panels: geometry by graph size, axes, vertical titles and captions.
void panels(Form1& f)
{
    auto& canvas = f.surface();
    f.PlotLeft = 1000;
    f.PlotTop = 3400;
    if (f.mnuVLarge.checked()) {
        f.MapPanelWidth = tk::windowWidth(f) / 3.1;
    } else if (f.mnuLarge.checked()) {
        f.MapPanelWidth = 5000;
        if (f.GraphType == GraphFamily::ImpulseResponse)
            f.PlotTop = 3900;
    } else if (f.mnuMedium.checked()) {
        f.MapPanelWidth = 4000;
    } else if (f.mnuSmall.checked()) {
        f.MapPanelWidth = 3000;
    }
    const double L = f.PlotLeft, T = f.PlotTop, B = f.PlotBottom, W = f.MapPanelWidth;
    auto& svc = control::services();
    for (int k = 0; k < 3; ++k)
        svc.DrawMapAxes(f, k * W + L, (k + 1) * W, T, B, f.MapParamMin, f.MapParamMax, tk::valueOf(f.txtXmin),
                        tk::valueOf(f.txtXmax));

    tk::PictureBox* angle[] = {&f.Picture1, &f.Picture2, &f.Picture3};
    tk::PictureBox* size[] = {&f.Picture1a, &f.Picture2a, &f.Picture3a};
    tk::PictureBox* imag[] = {&f.Picture1b, &f.Picture2b, &f.Picture3b};
    const auto t = f.GraphType;
    tk::PictureBox** shown = t == GraphFamily::MapRealImaginary                                       ? imag
                             : (t == GraphFamily::MapIndexSize || t == GraphFamily::MapImaginarySize) ? size
                                                                                                      : angle;
    for (auto** row : {angle, size, imag})
        if (row != shown)
            for (int k = 0; k < 3; ++k)
                row[k]->setVisible(false);
    const double left = t == GraphFamily::MapRealImaginary ? -800 : -700;
    const double top = t == GraphFamily::MapRealImaginary                                       ? -1200
                       : (t == GraphFamily::MapIndexSize || t == GraphFamily::MapImaginarySize) ? -600
                                                                                                : -1000;
    for (int k = 0; k < 3; ++k)
        PlaceAxisTitle(f, *shown[k], k * W + L + left, (B + T) / 2 + top, k * W + 15);
    const bool special = f.mnuSizeSpecial.checked();
    if (special)
        for (auto** row : {angle, size, imag})
            for (int k = 0; k < 3; ++k)
                row[k]->setVisible(false);
    if (special) {
        canvas.setFontSize(18);
        canvas.setFontBold(true);
    }
    const bool q = efficiencyMap(f);
    const QString captions[3] = {q ? "Qext" : special ? "Perpendicular polarization" : "Perpendicular polarisation",
                                 q ? "Qsca" : special ? "Parallel polarization" : "Parallel polarisation",
                                 q ? "Qabs" : special ? "Unpolarized" : "Unpolarised"};
    const int printed = f.mnuSpecial.enabled() ? 2 : 3;
    for (int k = 0; k < printed; ++k) {
        canvas.setCurrentX((W + L) / 2 + k * W - canvas.textWidth(captions[k]) / 2);
        canvas.setCurrentY(T - (special ? 300 : 200) - canvas.textHeight(captions[k]) / 2);
        canvas.print(captions[k]);
    }
}

// "Scale maximum = " and the value the scale is relative to; the impulse response's, which
// reaches far beyond a million, in the scientific form from there on.
QString scaleMaximum(const Form1& f)
{
    const double m = f.MapValueMax;
    const bool plain = m > 1 && !(f.GraphType == GraphFamily::ImpulseResponse && m >= 1e6);
    return "Scale maximum = " + (plain ? tk::printedNumber(RoundDecimals(m, 3)) : qs(scientificText(m)));
}

// The logarithmic false-colour scale over the third panel.
void logarithmicScale(Form1& f, double K)
{
    auto& canvas = f.surface();
    const double L = f.PlotLeft, T = f.PlotTop, W = f.MapPanelWidth;
    const bool special = f.mnuSizeSpecial.checked(), vlarge = f.mnuVLarge.checked();
    const double y1 = special ? T - 900 : vlarge ? T - 700 : f.mnuSpecial.enabled() ? T - 600 : T - 600;
    const double y2 = special ? T - 600 : vlarge ? T - 400 : f.mnuSpecial.enabled() ? T - 200 : T - 400;
    auto x = [&](double v) { return 2 * W + L + (W - L) * std::fabs(v) / 2.8; };
    for (int i = 10; i <= 7000; ++i) {
        f.Temp10 = 0.4 * (-0.001 * i);
        ColourScale(f);
        const double xv = x(0.4 * (-0.001 * i));
        canvas.line(xv, y1, xv, y2);
    }
    canvas.setForeColor(tk::kBlack);
    canvas.box(2 * W + L, y1, 3 * W, y2);
    const double tickTop = special ? T - 1000 : vlarge ? T - 800 : T - 650;
    const double tickBottom = special ? T - 900 : vlarge ? T - 700 : T - 600;
    const double span = 2.8 * K;
    const double pitch = (W - L) / span;  // twips per decade
    // A label every q decades (the exponent in small figures after its "10"), far enough apart
    // that no two overprint at a large colour scale; a tick every decade, or as often as stays
    // apart on the screen.
    const QString font = canvas.fontName();
    const double size = canvas.fontSize();
    const bool bold = canvas.fontBold();
    auto smallFigures = [&] {
        canvas.setFontName("Small Fonts");
        canvas.setFontSize(special ? 12 : 7);
        canvas.setFontBold(false);
    };
    auto ownFont = [&] {
        canvas.setFontName(font);
        canvas.setFontSize(size);
        canvas.setFontBold(bold);
    };
    smallFigures();
    const double exponentWidth = canvas.textWidth(QString::number(-static_cast<int>(std::floor(span))));
    ownFont();
    const double labelWidth = canvas.textWidth("10") + (special ? 100 : 75) + exponentWidth + 60;
    const int steps[] = {1, 2, 3, 5, 6, 10, 20, 30, 50, 60, 100, 200, 300, 500, 600, 1000};
    int q = span < 9 ? 1 : span < 18 ? 3 : 6;
    for (int n : steps)
        if (n >= q && q * pitch < labelWidth)
            q = n;
    int tick = 1;
    for (int n : steps)
        if (n <= q && q % n == 0 && tick * pitch < 3 * tk::kTwipsPerPixel)
            tick = n;
    for (int d = -tick; d >= -span; d -= tick) {
        const double xd = 2 * W + L + (W - L) * std::fabs(d) / span;
        canvas.line(xd, tickTop, xd, tickBottom);
    }
    for (int d = -q; d >= -span; d -= q) {
        const double xd = 2 * W + L + (W - L) * std::fabs(d) / span;
        canvas.setCurrentX(xd - canvas.textWidth("10") / 2);
        canvas.setCurrentY(special ? T - 950 - canvas.textHeight("10") : vlarge ? T - 1000 : T - 850);
        canvas.printInline("10");
        smallFigures();
        canvas.setCurrentX(xd + (special ? 100 : 75));
        canvas.setCurrentY(special ? T - 1650 : vlarge ? T - 1100 : T - 950);
        canvas.printInline(QString::number(d));
        ownFont();
    }
    const double x0 = 2 * W + L;
    canvas.line(x0, vlarge ? T - 800 : T - 670, x0, vlarge ? T - 700 : T - 600);
    canvas.setCurrentX(x0 - canvas.textWidth("1") / 2);
    canvas.setCurrentY(special ? T - 950 - canvas.textHeight("10") : vlarge ? T - 1000 : T - 850);
    canvas.printInline("1");
    // The impulse response's colours are relative to its brightest cell, whose value is given
    // above the scale.
    if (f.GraphType == GraphFamily::ImpulseResponse) {
        const QString legend = scaleMaximum(f);
        canvas.setCurrentX(3 * W - 80 * legend.size());
        canvas.setCurrentY(special ? T - 1900 : vlarge ? T - 1350 : T - 1200);
        canvas.printInline(legend);
    }
}

// The linear scale of the efficiency maps over the third panel, with its legend.
void efficiencyScale(Form1& f, double K)
{
    auto& canvas = f.surface();
    const double L = f.PlotLeft, T = f.PlotTop, W = f.MapPanelWidth;
    const bool vlarge = f.mnuVLarge.checked();
    const double top = f.MapValueMax;
    // A scale without a top, or without a brightness, has no colours: no bar.
    if (top > 0 && K > 0) {
        auto x = [&](double t) { return 2 * W + L + (W - L) * t / top; };
        f.ScaleStep = static_cast<float>(top > 10 ? top / 10000 : 0.001);
        const auto steps = static_cast<std::int64_t>(std::floor(top / f.ScaleStep + 1e-9));
        for (std::int64_t i = 0; i <= steps; ++i) {
            const double t = i * static_cast<double>(f.ScaleStep);
            f.Temp10 = 4 * t / top / K;
            ColourScale(f);
            canvas.line(x(t), vlarge ? T - 700 : T - 400, x(t), vlarge ? T - 400 : T - 200);
        }
        canvas.setForeColor(tk::kBlack);
        for (double t = 0; t <= top; t += 0.5)
            canvas.line(x(t), vlarge ? T - 750 : T - 450, x(t), vlarge ? T - 700 : T - 400);
        for (double t = 0; t <= top; t += 1) {
            canvas.line(x(t), vlarge ? T - 780 : T - 480, x(t), vlarge ? T - 700 : T - 400);
            canvas.setCurrentX(x(t) - 100);
            canvas.setCurrentY(vlarge ? T - 1000 : T - 650);
            canvas.printInline(tk::printedNumber(t));
        }
    }
    canvas.setForeColor(tk::kBlack);
    if (f.MapCurrentMax == 0)
        f.MapCurrentMax = f.MapValueMax;
    const double y = vlarge ? T - 1300 : T - 950;
    if (f.mnuMapNormalise.checked() && f.MapValueMax != f.MapCurrentMax) {
        const bool warning = f.MapCurrentMax > f.MapValueMax;
        if (warning)
            canvas.setForeColor(tk::kRed);
        canvas.setCurrentX(2 * W + L);
        canvas.setCurrentY(y);
        canvas.printInline((warning ? "WARNING: " : "") + QString("Current maximum = ") +
                           tk::printedNumber(RoundDecimals(f.MapCurrentMax, 3)));
        canvas.setForeColor(tk::kBlack);
    }
    const QString legend = scaleMaximum(f);
    canvas.setCurrentX(3 * W - 80 * legend.size());
    canvas.setCurrentY(y);
    canvas.printInline(legend);
    if (f.Frame6.visible())
        control::services().cmdInfo_Click(f);
}

// The two lines of "Visible data" while "Map normalise" holds the scale.
void diagnosticLines(Form1& f)
{
    auto& canvas = f.surface();
    auto line = [&](double y, const QString& a, double v, const QString& b, double w) {
        canvas.setCurrentX(2000);
        canvas.setCurrentY(y);
        canvas.printInline(a + tk::printedNumber(v) + b + tk::printedNumber(w));
    };
    line(f.PlotBottom + 800, "f3maxmax = ", f.MapValueMax, "   f3maxmaxOLD = ", f.MapValueMaxOld);
    line(f.PlotBottom + 1000, "f3maxmax3 = ", f.MapUnpolMax, "   f3maxmax3OLD = ", f.MapUnpolMaxOld);
}

} // namespace

void PlotLee(Form1& f)
{
    auto& canvas = f.surface();
    LockON(f);
    canvas.cls();
    canvas.setFontBold(false);
    f.MapValueMax = 0;

    // The second parameter.
    const auto type = f.GraphType;
    if (type == GraphFamily::LeeDiagram) {
        f.MapParamMin = static_cast<float>(tk::valueOf(f.txtRadius));
        f.MapParamMax = static_cast<float>(tk::valueOf(f.txtRmax));
        f.MapParamSteps = static_cast<float>(tk::valueOf(f.txtRstep));
        f.LogStepRatio = static_cast<float>(
            std::pow(static_cast<double>(f.MapParamMax) / f.MapParamMin, 1.0 / f.MapParamSteps));
    } else if (type == GraphFamily::ImpulseResponse || kinds::isMap(type)) {
        f.MapParamMin = static_cast<float>(tk::valueOf(f.txtF9_min));
        f.MapParamMax = static_cast<float>(tk::valueOf(f.txtF9_max));
        f.MapParamSteps = static_cast<float>(tk::valueOf(f.txtF9_step));
    }
    panels(f);

    // The angle grid and the sun's disc.
    if (!efficiencyMap(f)) {
        f.AngleCount = whole(90 / tk::valueOf(f.cboStep) + 1);
        f.AnglePoints = 2.0 * f.AngleCount - 1;
        SunCorrection(f);
    }

    // The spread of a size distribution over the columns.
    std::int32_t reach = 0;
    if (f.optDisp.value()) {
        f.RelativeSD = static_cast<float>(tk::valueOf(f.cboSD) / 100);
        const simulation::LeeSizeSpread spread = simulation::leeSizeSpread(f.RelativeSD, f.LogStepRatio);
        if (f.MapParamSteps > 0) {
            canvas.line(1000, 3100, 1000 + spread.steps * 4000 / f.MapParamSteps, 3100);
            canvas.line(1000, 3000, 1000 + spread.steps * 4000 / f.MapParamSteps / 3, 3000);
        }
        reach = simulation::leeSizeWeights(f.RelativeSD, f.LogStepRatio, f.LeeSizeWeights);
    }

    // The rows: the displayed angles, and the first angle the calculation stored.
    f.XMin = tk::valueOf(f.txtXmin);
    f.XMax = tk::valueOf(f.txtXmax);
    std::int32_t storedFirst = 1;
    if (rowsAreAngles(f)) {
        f.PlotStep = tk::valueOf(f.cboStep);
        f.FirstPointIndex = whole(f.XMin / f.PlotStep + 1);
        f.LastPointIndex = whole(f.XMax / f.PlotStep + 1);
        f.FirstCalcIndex = std::max(f.FirstPointIndex - f.SunDiscSteps, 1);
        f.LastCalcIndex = std::min<std::int32_t>(f.LastPointIndex + f.SunDiscSteps, whole(f.AnglePoints));
        // The rows are stored from the first angle of the calculation: read them from there,
        // whatever the range boxes say now.
        storedFirst = std::max(whole(f.CalcXMin / f.PlotStep + 1 - f.SunDiscSteps), 1);
        f.FirstCalcIndex = storedFirst;
    } else {
        f.MapXStep = tk::valueOf(f.cboStep);
        f.FirstPointIndex = f.FirstCalcIndex = 1;
        f.LastPointIndex = f.LastCalcIndex = whole(1 + f.MapXStep);
    }
    tk::DoEvents();
    std::int64_t s0 = 0;
    if (type == GraphFamily::ImpulseResponse) {
        f.Wavelength = tk::valueOf(f.txtLambda);
        s0 = static_cast<std::int64_t>(std::floor(tk::valueOf(f.txtF9_min) / f.SampleIntervalFs));
        f.MapParamSteps = static_cast<float>(std::floor(tk::valueOf(f.txtF9_max) / f.SampleIntervalFs));
    }
    const std::int64_t S = whole(f.MapParamSteps);
    auto arrayColumn = [&](std::int64_t s) {
        if (type != GraphFamily::ImpulseResponse || f.FFTPoints <= 0)
            return s;
        if (s < 0)
            return s + f.FFTPoints;
        return s >= f.FFTPoints ? s - f.FFTPoints : s;
    };
    const std::int32_t first = f.FirstPointIndex, last = f.LastPointIndex;
    const std::int64_t rows = std::max<std::int64_t>(last - first + 1, 0);
    std::int64_t columns = std::max<std::int64_t>(S - s0 + 1, 0);
    // A map stopped by the user holds results in its first columns only: the others stay blank.
    if (kinds::isMap(type) && !f.ResultsComplete && f.MapColumnsKept >= 0)
        columns = std::min<std::int64_t>(columns, f.MapColumnsKept);
    const double L = f.PlotLeft, T = f.PlotTop, B = f.PlotBottom, W = f.MapPanelWidth;

    // The drawn columns. Each step is a column of its own, except on the impulse response, whose
    // time samples can far outnumber the pixels of a panel: there the samples whose cells are
    // centred in one pixel column make one drawn column, which shows the largest value of each
    // row among them (a short arrival is not lost between pixels), and the drawing holds cells
    // for the pixels of its panels rather than for every sample.
    struct Drawn {
        std::int64_t from, to;  // its steps s0 + from .. s0 + to
    };
    const bool merged = type == GraphFamily::ImpulseResponse;
    std::vector<Drawn> drawn;
    auto pixelOf = [&](std::int64_t c) {
        const colour::Span x = colour::cellSpan(s0 + c, s0, S, L, W);
        return std::floor((x.from + x.to) / 2 / tk::kTwipsPerPixel);
    };
    for (std::int64_t c = 0; c < columns; ++c) {
        if (merged && !drawn.empty() && pixelOf(c) == pixelOf(drawn.back().to))
            drawn.back().to = c;
        else
            drawn.push_back({c, c});
    }
    const auto D = static_cast<std::int64_t>(drawn.size());

    // Pass 1: the sun's disc, per column, into LeeOut.
    colour::ImageColumnRules rules;
    rules.firstCalc = storedFirst;
    rules.sun = f.optSun.value() && rowsAreAngles(f);
    rules.disc = sunDiscOf(f);
    rules.difference = efficiencyMap(f);
    auto third = [&](const Rgb& p, const Rgb& q) {
        return rules.difference ? Rgb{p.red - q.red, p.green - q.green, p.blue - q.blue} : (p + q) / 2.0;
    };
    std::vector<Rgb> P(static_cast<std::size_t>(rows * D)), Q(P.size()), U(P.size());
    auto at = [&](std::vector<Rgb>& v, std::int64_t k, std::int64_t c) -> Rgb& {
        return v[static_cast<std::size_t>(c * rows + k)];
    };
    bool stopped = false;
    if (merged) {
        // The impulse response keeps one value per cell and polarisation, its intensity (or, after
        // F11, its field) in time; it is computed for a point source (the input checks choose it),
        // so no disc smooths its rows. Read row by row, as the rows are stored.
        std::vector<colour::ColourMaxima> stepMax(static_cast<std::size_t>(columns));
        for (std::int64_t k = 0; k < rows && !stopped; ++k) {
            const std::int32_t r = static_cast<std::int32_t>(first + k - storedFirst);
            const std::span<const float> perp = f.LeeComp1Perp.row(r), para = f.LeeComp1Para.row(r);
            auto value = [](std::span<const float> row, std::int64_t col) {
                return col >= 0 && col < static_cast<std::int64_t>(row.size()) ? row[static_cast<std::size_t>(col)]
                                                                               : 0.0f;
            };
            for (std::int64_t g = 0; g < D; ++g) {
                for (std::int64_t c = drawn[static_cast<std::size_t>(g)].from; c <= drawn[static_cast<std::size_t>(g)].to;
                     ++c) {
                    const std::int64_t col = arrayColumn(s0 + c);
                    const double p = value(perp, col), q = value(para, col), u = (p + q) / 2;
                    colour::ColourMaxima& m = stepMax[static_cast<std::size_t>(c)];
                    m.perp = std::max(m.perp, p);
                    m.par = std::max(m.par, q);
                    m.unpol = std::max(m.unpol, u);
                    Rgb& cp = at(P, k, g);
                    Rgb& cq = at(Q, k, g);
                    Rgb& cu = at(U, k, g);
                    const bool firstOfColumn = c == drawn[static_cast<std::size_t>(g)].from;
                    cp.red = firstOfColumn ? p : std::max(cp.red, p);
                    cq.red = firstOfColumn ? q : std::max(cq.red, q);
                    cu.red = firstOfColumn ? u : std::max(cu.red, u);
                }
            }
            if (k % 64 == 63) {
                tk::DoEvents();
                stopped = f.RunState == kRunStop;
            }
        }
        // A result file being read keeps the column maxima it stored.
        for (std::int64_t c = 0; c < columns && f.LoadingFile != 1 && !stopped; ++c) {
            const std::int64_t col = arrayColumn(s0 + c);
            const colour::ColourMaxima& m = stepMax[static_cast<std::size_t>(c)];
            const float kept[] = {static_cast<float>(m.perp), static_cast<float>(m.par), static_cast<float>(m.unpol)};
            for (std::int32_t i = 1; i <= 3; ++i)
                if (f.LeeStepValues.contains(col, i))
                    f.LeeStepValues(static_cast<std::int32_t>(col), i) = kept[i - 1];
        }
    } else {
        for (std::int64_t c = 0; c < columns; ++c) {
            const std::int64_t col = arrayColumn(s0 + c);
            const auto perp = keptColumn(f.LeeComp1Perp, f.LeeComp2Perp, f.LeeComp3Perp, col);
            const auto para = keptColumn(f.LeeComp1Para, f.LeeComp2Para, f.LeeComp3Para, col);
            for (std::int64_t k = 0; k < rows; ++k) {
                const colour::ImageCell cell = colour::imageCell(perp, para, rules, first + k);
                at(P, k, c) = cell.perp;
                at(Q, k, c) = cell.para;
            }
        }
    }
    tk::DoEvents();

    // Pass 2: the spread of sizes across the columns, from the values of pass 1. The columns of
    // the impulse response are times, not sizes.
    if (f.optDisp.value() && reach > 0 && !merged) {
        const std::vector<Rgb> P1 = P, Q1 = Q;
        const std::span<const float> w(f.LeeSizeWeights);
        for (std::int64_t c = 0; c < columns; ++c) {
            for (std::int64_t k = 0; k < rows; ++k) {
                auto smooth = [&](const std::vector<Rgb>& v, double Rgb::*part) {
                    return simulation::smoothOverSizes(w, reach, c, columns - 1, [&](std::int64_t j) {
                        return v[static_cast<std::size_t>(j * rows + k)].*part;
                    });
                };
                at(P, k, c) = colour::asSingle({smooth(P1, &Rgb::red), smooth(P1, &Rgb::green), smooth(P1, &Rgb::blue)});
                at(Q, k, c) = colour::asSingle({smooth(Q1, &Rgb::red), smooth(Q1, &Rgb::green), smooth(Q1, &Rgb::blue)});
            }
            tk::DoEvents();
        }
    }
    tk::DoEvents();
    if (!merged) {
        for (std::int64_t c = 0; c < columns; ++c) {
            const std::int64_t col = arrayColumn(s0 + c);
            for (std::int64_t k = 0; k < rows; ++k) {
                at(U, k, c) = third(at(P, k, c), at(Q, k, c));
                const std::int64_t r = first + k - storedFirst;
                store(f.LeeOut1Perp, f.LeeOut2Perp, f.LeeOut3Perp, r, col, at(P, k, c));
                store(f.LeeOut1Para, f.LeeOut2Para, f.LeeOut3Para, r, col, at(Q, k, c));
            }
        }
    }

    // Pass 3: the maxima of every column and of the image.
    std::vector<colour::ColourMaxima> columnMax(static_cast<std::size_t>(D));
    double mp = 0, mq = 0, mu = 0;
    for (std::int64_t g = 0; g < D; ++g) {
        colour::ColourMaxima m;
        for (std::int64_t k = 0; k < rows; ++k) {
            m.perp = std::max(m.perp, at(P, k, g).largest());
            m.par = std::max(m.par, at(Q, k, g).largest());
            m.unpol = std::max(m.unpol, at(U, k, g).largest());
        }
        const float kept[] = {static_cast<float>(m.perp), static_cast<float>(m.par), static_cast<float>(m.unpol)};
        // A result file being read keeps the column maxima it stored; those of the impulse
        // response's samples are kept by pass 1.
        const std::int64_t col = arrayColumn(s0 + drawn[static_cast<std::size_t>(g)].from);
        for (std::int32_t i = 1; i <= 3 && f.LoadingFile != 1 && !merged; ++i)
            if (f.LeeStepValues.contains(col, i))
                f.LeeStepValues(static_cast<std::int32_t>(col), i) = kept[i - 1];
        columnMax[static_cast<std::size_t>(g)] = {kept[0], kept[1], std::max(kept[0], kept[1]), kept[2]};
        f.ColourMaxPerp = m.perp;
        f.ColourMaxPar = m.par;
        f.ColourMaxUnpol = m.unpol;
        mp = std::max(mp, m.perp);
        mq = std::max(mq, m.par);
        mu = std::max(mu, m.unpol);
    }
    f.MapValueMax = std::max(mp, mq);
    f.MapUnpolMax = mu;
    tk::DoEvents();

    // "Map normalise": the false-colour scale of the last image drawn without it.
    if (f.mnuMapNormalise.checked()) {
        canvas.setForeColor(tk::kBlack);
        if (f.mnuDataVisible.checked())
            diagnosticLines(f);
        f.MapCurrentMax = f.MapValueMax;
        f.MapValueMax = f.MapValueMaxOld;
        f.MapUnpolMax = f.MapUnpolMaxOld;
    } else {
        f.MapValueMaxOld = f.MapValueMax;
        f.MapUnpolMaxOld = f.MapUnpolMax;
    }
    const double K = colour::brightnessOf(tk::valueOf(f.cboBright));

    // Pass 4: the cells, column by column.
    const bool falseColours = f.mnuFalseColours.checked();
    const bool saturated = f.mnuSaturated.checked();
    const bool byColumn = f.cboLee.text() == "Normalised";
    const colour::ColourFinish finish = colourFinishOf(f);
    const auto scale = colour::falseColourScale(tk::valueOf(f.cboBright), type, f.GraphSubtype);
    const bool grey = f.mnuGrey.checked();
    f.MapColumnWidth = static_cast<float>(colour::cellPitch(s0, S, L, W));
    simulation::LeeRows rowLayout;
    rowLayout.first = first;
    rowLayout.last = last;
    rowLayout.top = T;
    rowLayout.bottom = B;
    rowLayout.logarithmic = type == GraphFamily::LeeDiagram && f.mnuXStepLog.checked();
    rowLayout.xMin = f.XMin;
    rowLayout.xMax = f.XMax;
    rowLayout.step = f.MapXStep;
    auto colourOf = [&](const Rgb& c, double normaliser) -> tk::Colour {
        if (!falseColours)
            return static_cast<tk::Colour>(
                colour::displayColour(simulation::leeTrueColour(c, normaliser, saturated, K, finish)));
        const auto v = simulation::leeFalseColourValue(c, efficiencyMap(f), f.MapValueMax, K);
        if (!v)
            return tk::kBlack;
        return static_cast<tk::Colour>(colour::displayColour(colour::falseColour(scale, *v, grey).rgb));
    };
    // What the image shows, kept for the readout: each drawn column's step value, each row's
    // angle (or x), each cell's colour and components.
    ShownImageKeeper shown(f, D, rows, W);
    const double rowStep = rowsAreAngles(f) ? f.PlotStep : (f.MapXmax - f.MapXmin) / std::max(f.MapXStep, 1.0);
    const double rowStart = rowsAreAngles(f) ? 0 : f.MapXmin;
    for (std::int64_t g = 0; g < D && !stopped; ++g) {
        double normaliser = 0, normaliserUnpol = 0;
        if (byColumn) {
            const colour::ColourMaxima& m = columnMax[static_cast<std::size_t>(g)];
            f.ColourMaxPerp = m.perp;
            f.ColourMaxPar = m.par;
            f.ColourMaxUnpol = m.unpol;
            normaliser = m.all;
            normaliserUnpol = m.unpol;
        } else {
            normaliser = std::max(mp, mq);
            normaliserUnpol = f.MapUnpolMax;
        }
        f.ColourNormMax = normaliser;
        f.ColourNormMaxUnpol = normaliserUnpol;
        const Drawn& d = drawn[static_cast<std::size_t>(g)];
        const colour::Span x = {colour::cellSpan(s0 + d.from, s0, S, L, W).from, colour::cellSpan(s0 + d.to, s0, S, L, W).to};
        for (std::int64_t k = 0; k < rows; ++k) {
            if (f.RunState == kRunStop) {
                stopped = true;
                break;
            }
            const colour::Span y = simulation::leeRowSpan(rowLayout, first + k);
            const tk::Colour colours[3] = {colourOf(at(P, k, g), normaliser), colourOf(at(Q, k, g), normaliser),
                                           colourOf(at(U, k, g), normaliserUnpol)};
            for (int panel = 0; panel < 3; ++panel)
                canvas.fillBox(x.from + panel * W, y.from, x.to + panel * W, y.to, colours[panel]);
            if (g == 0)
                shown.row(k, y.from, y.to, rowStart + static_cast<double>(first + k - 1) * rowStep);
            shown.cell(0, g, k, colours[0], at(P, k, g));
            shown.cell(1, g, k, colours[1], at(Q, k, g));
            shown.cell(2, g, k, colours[2], at(U, k, g));
        }
        shown.column(g, x.from, x.to, imageColumnValue(f, s0 + d.from));
        if (!stopped)
            tk::DoEvents();
    }

    if (!stopped)
        shown.done(falseColours);

    // The scale, the logo and the final settings.
    canvas.setForeColor(tk::kBlack);
    if (falseColours && (type == GraphFamily::ImpulseResponse || kinds::isMap(type) || kinds::isVolume(type))) {
        if (efficiencyMap(f))
            efficiencyScale(f, K);
        else
            logarithmicScale(f, K);
    } else {
        canvas.setForeColor(tk::kButtonFace);
        canvas.fillBox(2 * W + L, T - 700, 3 * W, T - 400);
        canvas.setForeColor(tk::kBlack);
    }
    if (type == GraphFamily::ImpulseResponse && f.MapConvolved) {
        // After F11 the map holds the field of the pulse, which swings through zero at the
        // carrier's period: the scale shows its positive values. The line stands under the
        // panels' titles of time, above the row of the printed values (from 750 twips under
        // the panels): above the panels there is no free row at every graph size (the command
        // buttons end 540 twips above the panels' top).
        canvas.setForeColor(tk::kBlack);
        canvas.setCurrentX(L);
        canvas.setCurrentY(f.PlotBottom + (f.mnuSizeSpecial.checked() ? 900 : 520));
        canvas.printInline("F11: the field of the pulse, positive and negative; colours show its positive "
                           "values, black zero or negative");
    }
    control::services().LogoLee(f);
    f.mnuMapNormalise.setEnabled(true);
    f.optMono.setVisible(true);
    f.optDisp.setVisible(true);
    f.cboBright.setVisible(true);
    f.cboBright.setEnabled(true);
    f.LoadingFile = 0;
    f.InputsChanged = 0;
    f.WavelengthIndex = 1;
    LockOFF(f);
}

void cboLee_Click(Form1& f)
{
    f.MapScaleNormalisedByUser = tk::userPicking(f.cboLee) && f.cboLee.text() == "Normalised";
    if (f.mnuFalseColours.checked() && kinds::isColourImage(f.GraphType)) {
        lockMapScaleForFalseColours(f, tk::userPicking(f.cboLee));
        return;
    }
    if (f.InputsChanged == 0)
        cmdReplot_Click(f);
}
