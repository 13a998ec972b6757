/*
 * Paints the axes of one image panel on the main window and finds room for its vertical title.
 * DrawMapAxes fills the layout options from the form, lets graph::mapAxesLayout work out lines and
 * anchored texts, then measures and prints them in the font in force. PlaceAxisTitle reads back
 * the pixels already drawn, so the panel's numbers must be on the surface before it is called.
 */
#include "graph/map_axes_window.h"

#include "graph/map_axes.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/colour.h"
#include "platform/picturebox.h"
#include "mainwindow/run_numbers.h"

void DrawMapAxes(Form1& f, double left, double right, double top, double bottom, double paramMin, double paramMax,
                 double xMin, double xMax)
{
    graph::MapAxesOptions o;
    o.graphType = f.GraphType;
    o.graphSubtype = f.GraphSubtype;
    o.special = f.values().sizeSpecial;
    o.logarithmicSteps = f.values().logSteps;
    o.logarithmicX = f.values().xScale == settings::Scale::Log;
    o.convergence = f.values().gaussianConvergenceLM || f.values().gaussianConvergenceAngle;
    o.highestOrder = f.Mmax;
    o.impulseDone = f.ImpulseState == 2;
    const graph::MapAxesLayout a = graph::mapAxesLayout(o, left, right, top, bottom, paramMin, paramMax, xMin, xMax);

    tk::Canvas& c = f.surface();
    // Size and weight are set before any text is measured, since textWidth and textHeight below
    // decide where each number goes.
    if (o.special)
        c.setFontSize(19);
    // The same background for every panel: only a change of colour clears the window.
    c.setBackColor(f.values().background == settings::Background::White ? tk::kWhite : tk::kButtonFace);
    c.setFontBold(true);
    // The fill comes before the lines and texts, which would otherwise be painted over.
    c.fillBox(a.left, a.top, a.right, a.bottom, tk::RGB(255, 255, 224));
    c.setForeColor(tk::kBlack);
    for (const graph::MapLine& l : a.lines)
        c.line(l.x1, l.y1, l.x2, l.y2);
    for (const graph::MapText& t : a.texts) {
        const QString text = QString::fromStdString(t.text);
        // With x = 1000, a measured width of 300 and alignX = 0.5 the text starts at 850.
        c.setCurrentX(t.x - t.alignX * c.textWidth(text));
        c.setCurrentY(t.y - t.alignY * c.textHeight(text));
        c.print(text);
    }
    if (a.takesInnerRange) {
        f.MapXmax = textValue(f.values().xmax);
        f.MapXmin = textValue(f.values().xmin);
        f.MapXStep = runStep(f);
        f.MapXFactor = (f.MapXmax - f.MapXmin) / 5;
    }
    c.setFontBold(false);
    if (o.special)
        c.setFontSize(8.25);
}

namespace {

// Whether the drawing under the rectangle (twips) is of one colour.
bool plainUnder(const tk::Canvas& c, double left, double top, double width, double height)
{
    // Samples once per 15 twips, the top left point being the reference; the first differing
    // sample ends the search.
    const auto first = c.point(left, top);
    for (double y = top; y < top + height; y += 15)
        for (double x = left; x < left + width; x += 15)
            if (c.point(x, y) != first)
                return false;
    return true;
}

} // namespace

void PlaceAxisTitle(Form1& f, tk::PictureBox& title, double left, double top, double leftmost)
{
    const tk::Canvas& c = f.surface();
    double x = left;
    // With left = 100 and leftmost = 60 the positions tried are 100, 85 and 70. The loop also ends
    // when the limit is reached, so the spot is tested again below, and the title goes back to
    // left if no place was plain.
    while (x - 15 >= leftmost && !plainUnder(c, x, top, title.width(), title.height()))
        x -= 15;
    title.move(plainUnder(c, x, top, title.width(), title.height()) ? x : left, top, title.width(), title.height());
    title.setVisible(true);
}
