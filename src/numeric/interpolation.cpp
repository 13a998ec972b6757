/*
 * Evaluates the cubic through four points in Lagrange form, where each sample is multiplied by a
 * weight that is 1 at its own abscissa and 0 at the other three. The turning point comes from the
 * roots of the cubic's derivative.
 */
#include "numeric/interpolation.h"

#include <cmath>

bool Lagrange4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4, double x, double& result)
{
    // Equal abscissae would make a denominator below zero; the test is for exact equality, so
    // nearly equal ones pass.
    if (x2 == x1 || x3 == x1 || x4 == x1 || x3 == x2 || x4 == x2 || x4 == x3)
        return false;
    const double l1 = (x - x2) * (x - x3) * (x - x4) / ((x1 - x2) * (x1 - x3) * (x1 - x4));
    const double l2 = (x - x1) * (x - x3) * (x - x4) / ((x2 - x1) * (x2 - x3) * (x2 - x4));
    const double l3 = (x - x1) * (x - x2) * (x - x4) / ((x3 - x1) * (x3 - x2) * (x3 - x4));
    const double l4 = (x - x1) * (x - x2) * (x - x3) / ((x4 - x1) * (x4 - x2) * (x4 - x3));
    result = y1 * l1 + y2 * l2 + y3 * l3 + y4 * l4;
    return true;
}

void CubicExtremum(double y1, double y2, double y3, double y4, double& position, double& value)
{
    // p'(t) = A t^2 + B t + C for the cubic through the samples at t = -1, 0, 1, 2.
    const double a = -y1 / 2 + 1.5 * y2 - 1.5 * y3 + y4 / 2;
    const double b = y1 - 2 * y2 + y3;
    const double c = -y1 / 3 - y2 / 2 + y3 - y4 / 6;
    double t;
    if (a == 0) {
        if (b == 0) {
            // A straight line has no turning point: answer as for no separate turning points.
            position = 0;
            value = y2;
            return;
        }
        // The cubic is a parabola here, so its one turning point may be a maximum or a minimum.
        // Samples -1.25, 0.75, 0.75, -1.25 give b = -2, c = 1, t = 0.5 and the value 1.
        t = -c / b;
    } else {
        const double d = b * b - 4 * a * c;
        if (d <= 0) {
            position = 0;
            value = y2;
            return;
        }
        const double s = std::sqrt(d);
        t = (-b - s) / (2 * a); // p'' = -s < 0: the local maximum
        if (t < -1 || t > 3)
            t = (-b + s) / (2 * a);
    }
    value = -y1 * t * (t - 1) * (t - 2) / 6 + y2 * (t * t - 1) * (t - 2) / 2 -
            y3 * t * (t + 1) * (t - 2) / 2 + y4 * t * (t * t - 1) / 6;
    position = t;
}

double CubicThroughFour(double y1, double y2, double y3, double y4, double t)
{
    // Each weight is grouped before it meets its sample: at a node it is exactly 1 or 0, whereas
    // multiplying the sample first could round.
    return y1 * (-t * (t - 1) * (t - 2) / 6) + y2 * ((t + 1) * (t - 1) * (t - 2) / 2) -
           y3 * ((t + 1) * t * (t - 2) / 2) + y4 * ((t + 1) * t * (t - 1) / 6);
}
