// The polar grid on the window's surface.
#include <QString>

#include "graph/graph_drawing.h"
#include "platform/canvas.h"

namespace graph {

void drawPolarGrid(tk::Canvas& c, const PolarGridLayout& g, tk::Colour grid, tk::Colour fill)
{
    // Each ring is a disc in the background colour: the smaller ones are drawn over the larger.
    c.setFillColor(fill);
    c.setFillStyle(tk::Canvas::FillSolid);
    for (const double r : g.ringRadii)
        c.circle(g.centreX, g.centreY, r, grid);
    for (const PolarLine& d : g.diameters)
        c.line(d.x0, d.y0, d.x1, d.y1, grid);
    c.setForeColor(tk::kBlack);
    for (const PolarText& t : g.angleLabels) {
        c.setCurrentX(t.x);
        c.setCurrentY(t.y);
        c.print(QString::fromStdString(t.text));
    }
    c.setFontBold(true);
    c.setCurrentY(g.captionY);
    for (const std::string& caption : g.captions) {
        c.setCurrentX(g.captionX);
        c.print(QString::fromStdString(caption));
    }
    c.setFontBold(false);
    c.setFillStyle(tk::Canvas::FillTransparent);
}

}  // namespace graph
