/*
 * Draws one curve of white light on the form's canvas and then keeps it with the graph on show.
 * PlotColour sets the pen, turns the x limits into angle indices, lets graph::colourCurve work out
 * the pieces and draws them, then hands the same settings to keepColourCurveOnShow. The index
 * range, the component maximum and the ends of the last piece stay behind in the form's fields.
 */
#include "graph/colour_curve_window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "colour/ui/colour_window.h"
#include "graph/colour_curve.h"
#include "graph/graph_window.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/events.h"
#include "mainwindow/run_numbers.h"

namespace {

// The curve just drawn, kept as the graph on show holds its curves: each displayed angle's point
// and, drawn in the colours of the light, the colour drawn there (else the one `lineColour`).
void keepColourCurveOnShow(Form1& f, const Array2<double>& table, const Array1<double>& total,
                          const graph::ColourCurveSettings& s, double step, std::optional<tk::Colour> lineColour)
{
    const colour::ColourSumRules rules = colourSumRules(f);
    const colour::WaveTable rows = waveTable(table);
    std::vector<graph::DataPoint> points;
    std::vector<tk::Colour> colours;
    // The same overlap of displayed and computed indices that graph::colourCurve walks, so the
    // kept points match the drawn range.
    for (std::int64_t n = std::max(s.first, s.firstCalc); n <= std::min(s.last, s.lastCalc); ++n) {
        if (!total.contains(n) || !std::isfinite(total[static_cast<std::int32_t>(n)]))
            continue;
        points.push_back({static_cast<double>(n - 1) * step, total[static_cast<std::int32_t>(n)]});
        // colours gets one entry per kept point, formed as the drawn hue is, or stays empty when a
        // single line colour serves the whole curve.
        if (!lineColour) {
            double largest = 0;
            colours.push_back(colour::displayColour(graph::hueOf(colour::colourAt(rows, rules, n), largest)));
        }
    }
    keepShownColourCurve(f, std::move(points), std::move(colours), lineColour.value_or(tk::kBlack), f.ShownSeries,
                           f.surface().drawStyle());
}

} // namespace

void PlotColour(Form1& f, const Array2<double>& table, const Array1<double>& total, double xmin, double xmax,
                double ymin, double ymax)
{
    tk::DoEvents();
    tk::Canvas& c = f.surface();
    // A style or width that matches none of these tests leaves the canvas setting as it was.
    if (f.values().lineStyle == settings::LineStyle::Solid)
        c.setDrawStyle(tk::Canvas::Solid);
    if (f.values().lineStyle == settings::LineStyle::Dash)
        c.setDrawStyle(tk::Canvas::Dash);
    if (f.values().lineStyle == settings::LineStyle::Dot)
        c.setDrawStyle(tk::Canvas::Dot);
    if (f.values().lineWidth == settings::LineWidth::One)
        c.setDrawWidth(1);
    if (f.values().lineWidth == settings::LineWidth::Two)
        c.setDrawWidth(2);

    const double step = runStep(f);
    // Index 1 stands for angle 0, hence the + 1: with a step of 0.5, limits of 0 and 180 give
    // indices 1 and 361. keepColourCurveOnShow goes back with (n - 1) * step.
    f.FirstPointIndex = clampedInt32(xmin / step + 1);
    f.LastPointIndex = clampedInt32(xmax / step + 1);
    f.AnglePoints = 2.0 * f.AngleCount - 1;

    graph::ColourCurveSettings s;
    s.firstCalc = f.FirstCalcIndex;
    s.lastCalc = f.LastCalcIndex;
    s.first = f.FirstPointIndex;
    s.last = f.LastPointIndex;
    s.rect = {f.PlotLeft, f.PlotRight, f.PlotTop, f.PlotBottom};
    s.ymin = ymin;
    s.ymax = ymax;
    s.logY = f.values().yScale == settings::Scale::Log;
    s.interpolate = f.values().interpolate;
    const graph::ColourCurve curve = graph::colourCurve(waveTable(table), colourSumRules(f), total.span(), s);
    f.ColourComponentMax = curve.componentMax;

    // One colour for the whole curve unless it is drawn in the colours of the light.
    const bool trueColour = f.values().lineColour == settings::LineColour::TrueColour;
    if (!trueColour) {
        LineColour(f);
        if (f.values().sizeSpecial && f.CurveMode == 0)
            c.setForeColor(static_cast<tk::Colour>(f.CurveColour));
    }
    // Read before the loop, which changes the canvas colour with each piece; in true colour the
    // value is not used.
    const tk::Colour lineColour = c.foreColor();
    for (const graph::ColourPiece& p : curve.pieces) {
        const tk::Colour colour = trueColour ? static_cast<tk::Colour>(colour::displayColour(p.colour)) : lineColour;
        c.setForeColor(colour);
        c.line(p.x0, p.y0, p.x1, p.y1, colour);
    }
    // With cubic pieces these are the ends of the last short sub-piece, not the last two angles. A
    // curve without pieces leaves the four fields unchanged.
    if (!curve.pieces.empty()) {
        const graph::ColourPiece& last = curve.pieces.back();
        f.PrevScreenX = last.x0;
        f.PrevScreenY = last.y0;
        f.ScreenX = last.x1;
        f.ScreenY = last.y1;
    }
    // Must come before the pen is reset below, because the kept curve takes its draw style from
    // the canvas. An empty optional tells it to keep a colour for each point.
    keepColourCurveOnShow(f, table, total, s, step, trueColour ? std::optional<tk::Colour>() : lineColour);
    c.setDrawStyle(tk::Canvas::Solid);
    c.setDrawWidth(1);
}
