#include "mainwindow/impulse_click.h"

#include <algorithm>

#include "numeric/elementary.h"

namespace selection {

std::vector<double> impulseAngles(double xmin, double xmax, double step)
{
    std::vector<double> angles;
    if (!(step > 0))
        return angles;
    for (double a = xmin; a <= xmax; a += step)
        angles.push_back(RoundDecimals(a, 3));
    return angles;
}

double clickedAngle(double xmin, double xmax, double y, double plotTop, double plotBottom)
{
    return xmin + (xmax - xmin) * (y - plotTop) / (plotBottom - plotTop);
}

int clickedEntry(double angle, double xmin, double step, int entryCount)
{
    if (entryCount <= 0)
        return -1;
    const double i = RoundDecimals((angle - xmin) / step, 0);
    return static_cast<int>(std::clamp(i, 0.0, double(entryCount - 1)));
}

} // namespace selection
