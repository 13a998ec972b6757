#pragma once
// A click on the impulse-response graph: the angles of the window's angle list and the entry
// that belongs to the clicked height. The vertical axis runs from the first angle at the top
// of the plot area to the last at its bottom.

#include <vector>

namespace selection {

// xmin, xmin + step, xmin + 2 step, ... up to and including xmax, each rounded to 3 decimals
// (the step added again and again, as the calculation stepped). Empty for a step that is not
// positive.
std::vector<double> impulseAngles(double xmin, double xmax, double step);

// The angle at height y (twips) between the plot area's top and bottom.
double clickedAngle(double xmin, double xmax, double y, double plotTop, double plotBottom);

// The list entry of an angle: (angle - xmin) / step rounded half up, limited to the entries
// there are (a click near the bottom can land past the last angle when the range is no whole
// number of steps). -1 for an empty list.
int clickedEntry(double angle, double xmin, double step, int entryCount);

} // namespace selection
