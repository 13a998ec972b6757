#pragma once
// The y axis of the profile graph of the inhomogeneous-sphere dialog: top, bottom and tick step
// from the largest and smallest sampled index, by the graph's own rounding rules.

namespace layered {

struct ProfileAxis {
    double top = 1, bottom = 0, step = 0.1;
    int divisions = 10; // (top - bottom)/step, rounded half to even, at least 1
};

// For the exponential profile the top is nMax itself. A maximum of 0 or below, or one that is
// not a number, has no decade to scale by: the axis then runs from 0 to 1.
ProfileAxis ProfileGraphScale(double max, double min, bool exponential, double nMax);

} // namespace layered
