#include "colour/colour_of_wavelength.h"

void colRGB2(double wavelength, double& red, double& green, double& blue)
{
    const double nm = 1000 * wavelength;
    double r = 0, g = 0, b = 0;
    // The first band that holds the wavelength decides; the slopes are our rounded
    // decimals (not 1/60 and 1/65 exactly), so 580 nm steps from 254.9997 to 255 in red.
    if (nm > 490 && nm < 510) {
        g = 1;
        b = (510 - nm) * 0.05;
    } else if (nm > 440 && nm <= 490) {
        g = (nm - 440) * 0.02;
        b = 1;
    } else if (nm <= 440) {
        r = 1.25 * (440 - nm) * 0.016666;
        b = 1;
    } else if (nm >= 510 && nm < 580) {
        r = (nm - 510) * 0.0142857;
        g = 1;
    } else if (nm >= 580 && nm < 645) {
        r = 1;
        g = (645 - nm) * 0.015384;
    } else {
        r = 1;
    }
    red = 255 * r;
    green = 255 * g;
    blue = 255 * b;
}
