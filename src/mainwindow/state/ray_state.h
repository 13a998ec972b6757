#pragma once
// Window-level values of ray optics and the approximations: the rays of the last order of a
// Huygens calculation, which the text export writes out (index j = 0 .. N, the ray of impact
// parameter j/N). The aperture sum keeps its strips in the first two: the strip centres as
// fractions of the diameter and their weights.

#include "mainwindow/state/arrays.h"

struct RayState {
    Array1<double> RayAmpPerp, RayPhasePerp;  // amplitude and phase (radians), perpendicular
    Array1<double> RayAmpPara, RayPhasePara;  // the same, parallel
    Array1<double> RayExitX, RayExitY;        // exit point of the ray, micrometres
    Array1<double> WavefrontX, WavefrontY;    // the ray's point on the outgoing wavefront, micrometres
    Array1<double> RayDeviation;              // deviation, radians
    // Whether the arrays hold the wavefront of a Huygens run (the aperture sum takes the first
    // two for its strips).
    bool HuygensRaysHeld = false;
    // The radius (um) of the last cross section summed, which the next one keeps when no size
    // unit is ticked.
    double CrossSectionRadius = 0;
};
