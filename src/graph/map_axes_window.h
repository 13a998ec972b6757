#pragma once
// The frame and axes of one panel of a colour image on the main window: a pale box, its frame,
// the ticks, numbers and title of both axes (graph/map_axes.h), in the bold font the panels use.

class Form1;
namespace tk {
class PictureBox;
}

// The panel whose image fills left .. right, top .. bottom (twips), the stepped parameter from
// paramMin to paramMax along the bottom and the graph's own variable from xMin to xMax down the
// left edge. What the earlier panels drew stays.
void DrawMapAxes(Form1& f, double left, double right, double top, double bottom, double paramMin, double paramMax,
                 double xMin, double xMax);

// Shows the vertical axis title of a panel at (left, top) twips, or further left as far as
// `leftmost` where the numbers of the panel's axis reach under it there: the title hides
// nothing drawn on the window.
void PlaceAxisTitle(Form1& f, tk::PictureBox& title, double left, double top, double leftmost);
