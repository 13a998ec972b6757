#include "graph/colour_curve_window.h"

#include "colour/ui/colour_window.h"
#include "graph/colour_curve.h"
#include "graph/graph_window.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/events.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/line_style_menu.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/interpolation_menu.h"
#include "mainwindow/run_numbers.h"

void PlotColour(Form1& f, const Array2<double>& table, const Array1<double>& total, double xmin, double xmax,
                double ymin, double ymax)
{
    tk::DoEvents();
    tk::Canvas& c = f.surface();
    if (mnuSolid(f).checked())
        c.setDrawStyle(tk::Canvas::Solid);
    if (mnuDash(f).checked())
        c.setDrawStyle(tk::Canvas::Dash);
    if (mnuDot(f).checked())
        c.setDrawStyle(tk::Canvas::Dot);
    if (mnuDrawWidth1(f).checked())
        c.setDrawWidth(1);
    if (mnuDrawWidth2(f).checked())
        c.setDrawWidth(2);

    const double step = runStep(f);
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
    s.logY = OptLog(f).value();
    s.interpolate = mnuInterpolate(f).checked();
    const graph::ColourCurve curve = graph::colourCurve(waveTable(table), colourSumRules(f), total.span(), s);
    f.ColourComponentMax = curve.componentMax;

    // One colour for the whole curve unless it is drawn in the colours of the light.
    const bool trueColour = mnuTrueColour(f).checked();
    if (!trueColour) {
        LineColour(f);
        if (mnuSizeSpecial(f).checked() && f.CurveMode == 0)
            c.setForeColor(static_cast<tk::Colour>(f.CurveColour));
    }
    const tk::Colour lineColour = c.foreColor();
    for (const graph::ColourPiece& p : curve.pieces) {
        const tk::Colour colour = trueColour ? static_cast<tk::Colour>(colour::displayColour(p.colour)) : lineColour;
        c.setForeColor(colour);
        c.line(p.x0, p.y0, p.x1, p.y1, colour);
    }
    if (!curve.pieces.empty()) {
        const graph::ColourPiece& last = curve.pieces.back();
        f.PrevScreenX = last.x0;
        f.PrevScreenY = last.y0;
        f.ScreenX = last.x1;
        f.ScreenY = last.y1;
    }
    c.setDrawStyle(tk::Canvas::Solid);
    c.setDrawWidth(1);
}
