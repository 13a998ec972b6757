/*
 * Recomputes a cell's box from the window's plot rectangle, then reads one pixel of the surface
 * there.
 */
#include "support/map_cells.h"

#include "mainwindow/form1.h"

std::int64_t mapCellColour(Form1& f, const simulation::ConvergenceMapCall& call, int k, std::int32_t s,
                           std::int32_t n)
{
    simulation::MapFrame fr;
    fr.left = f.PlotLeft;
    fr.pitch = f.MapPanelWidth;
    fr.top = f.PlotTop;
    fr.bottom = f.PlotBottom;
    const simulation::Box b = simulation::cellBox(simulation::mapGrid(call, fr), fr, s, n);
    // With k = 0 the box is used unmoved; each further panel lies one pitch to the right.
    return f.surface().point((b.x1 + b.x2) / 2 + k * fr.pitch, (b.y1 + b.y2) / 2);
}
