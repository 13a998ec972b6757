#pragma once
// The frame and axes of one panel of a colour image on the main window: a pale box, its frame,
// the ticks, numbers and title of both axes (graph/map_axes.h), in the bold font the panels use.

class Form1;

// The panel whose image fills left .. right, top .. bottom (twips), the stepped parameter from
// paramMin to paramMax along the bottom and the graph's own variable from xMin to xMax down the
// left edge. What the earlier panels drew stays.
void DrawMapAxes(Form1& f, double left, double right, double top, double bottom, double paramMin, double paramMax,
                 double xMin, double xMax);
