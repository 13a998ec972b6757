#pragma once
// A click on the impulse-response graph: the angles of the window's angle list and the entry
// that belongs to the clicked height. The vertical axis runs from the first angle at the top
// of the plot area to the last at its bottom.

#include <optional>
#include <vector>

namespace selection {

// The angles a list may name: the part of the typed range that the angle grid holds
// (0 to 180 degrees) and the step. The boxes can hold anything by the time of the click.
struct ImpulseAngleRange {
    double first = 0;
    double last = 0;
    double step = 0;
};

// Nothing when a limit or the step is not finite, the step is not positive or finer than
// the finest grid the result arrays can hold, or the range holds no angle of the grid.
std::optional<ImpulseAngleRange> impulseAngleRange(double xmin, double xmax, double step);

// first, first + step, first + 2 step, ... up to and including last, each rounded to 3
// decimals (the step added again and again, as the calculation stepped).
std::vector<double> impulseAngles(const ImpulseAngleRange& range);

// The angles of a typed range: those of impulseAngleRange, or none.
std::vector<double> impulseAngles(double xmin, double xmax, double step);

// The angle at height y (twips) between the plot area's top and bottom.
double clickedAngle(double xmin, double xmax, double y, double plotTop, double plotBottom);

// The list entry of an angle: (angle - xmin) / step rounded half up, limited to the entries
// there are (a click near the bottom can land past the last angle when the range is no whole
// number of steps). -1 for an empty list.
int clickedEntry(double angle, double xmin, double step, int entryCount);

} // namespace selection
