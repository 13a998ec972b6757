/*
 * Draws the phasor diagram on the main window: the empty diagram on a new plot, then the size
 * parameter and the dots of this call. The place is worked out anew from the drawing's size and
 * its visible controls, so dots added by a later call fall on the rings drawn earlier only while
 * these stay the same. The radius found there also goes into the scale, which ties rings and dots
 * to the circle.
 */
#include "graph/dot_plot_window.h"

#include <algorithm>

#include "graph/dot_plot.h"
#include "graph/graph_window.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"

namespace {

tk::Colour ringColour(Form1& f)
{
    // Stays for a background that is none of the three tested below.
    tk::Colour c = tk::RGB(0, 255, 255);
    if (f.values().background == settings::Background::White)
        c = tk::RGB(192, 192, 192);
    if (f.values().background == settings::Background::Black)
        c = tk::RGB(64, 128, 128);
    if (f.values().background == settings::Background::Grey)
        c = tk::RGB(64, 64, 64);
    return c;
}

// The diagram's place on the window's drawing, clear of the controls standing on it and above
// the row below the plot where the elapsed time is written.
graph::DotPlotGeometry place(Form1& f)
{
    tk::Canvas& c = f.surface();
    std::vector<graph::TwipRect> controls;
    // Direct children only: a widget's geometry is relative to its parent, so that of a nested one
    // would not be in canvas coordinates.
    for (QWidget* w : c.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        // QRect's right() and bottom() name the last pixel inside, hence the + 1 below: a control
        // at 10 and 100 wide has right() = 109, its edge at 110.
        const QRect r = w->geometry();
        controls.push_back({double(r.left()) * tk::kTwipsPerPixel, double(r.top()) * tk::kTwipsPerPixel,
                            double(r.right() + 1) * tk::kTwipsPerPixel, double(r.bottom() + 1) * tk::kTwipsPerPixel});
    }
    return graph::dotPlotPlace(c.scaleWidth(), std::min(c.scaleHeight(), f.PlotBottom + 400.0), controls);
}

} // namespace

void PlotDots(Form1& f, double count, const Array2<double>& amplitudes, const Array2<double>&, double yMin,
              double yMax)
{
    const graph::DotPlotGeometry g = place(f);
    const graph::DotScale scale{f.values().yScale == settings::Scale::Log, yMin, yMax, g.scaleLength};
    tk::Canvas& c = f.surface();
    const tk::Colour rings = ringColour(f);
    const auto background = static_cast<tk::Colour>(f.GraphBackground);

    // In another run state the dots are added to what already stands on the window.
    if (f.RunState == kRunNewPlot) {
        c.cls();
        c.setFillColor(background);
        c.setFillStyle(tk::Canvas::FillSolid);
        c.setForeColor(tk::kBlack);
        // The panel first: on a small window the diagram stands inside it.
        c.box(1000, 4000, 13000, g.boxBottom);
        c.circle(g.centreX, g.centreY, g.scaleLength);
        // The rings come largest first. The fill is solid here, so a larger circle drawn after a
        // smaller one would cover it.
        for (const double r : graph::dotRings(scale))
            c.circle(g.centreX, g.centreY, r, rings);
    }

    c.setForeColor(tk::kBlack);
    c.setCurrentX(g.centreX - 300);
    c.setCurrentY(g.centreY - g.scaleLength - 500);
    c.print(tk::printedNumber(f.SizeParameter));
    LineColour(f);
    // Read straight after LineColour, because printing a label sets the fore colour to black.
    const tk::Colour dotColour = c.foreColor();

    const QString polarisation = QString::fromStdString(f.values().polarisation);
    // With another polarisation no dots are drawn, only the size parameter and, on a new plot, the
    // empty diagram.
    if (polarisation == "Both" || polarisation == "Perpendicular") {
        const settings::DebyeAnalysisValues& d = f.dialog<dlogDebyeSeq>().values();
        graph::DotLabels labels;
        labels.on = d.labels == 1;
        labels.byOrder = d.labelBy == settings::DotLabel::Order;
        labels.number = textValue(d.labelCount);
        // Row 0 holds the real parts and row 1 the imaginary parts, with the same entry at the
        // same index.
        for (const graph::Dot& dot : graph::dotPlot(amplitudes.row(0), amplitudes.row(1), count, scale, labels, g)) {
            if (!dot.label.empty()) {
                c.setForeColor(tk::kBlack);
                c.setCurrentX(dot.labelX);
                c.setCurrentY(dot.labelY);
                c.print(QString::fromStdString(dot.label));
            }
            const tk::Colour colour = dot.late ? tk::RGB(0, 0, 255) : dotColour;
            c.fillBox(dot.x - 10, dot.y - 10, dot.x + 10, dot.y + 10, colour);
        }
    }
    // Later drawings (the distribution's panel, boxes of other graphs) expect hollow figures.
    c.setFillStyle(tk::Canvas::FillTransparent);
    c.setForeColor(tk::kBlack);
}
