#pragma once
// The colour in which Arcolux shows light of one vacuum wavelength: a piecewise-linear
// ramp over the wavelength in nanometres (breakpoints 440, 490, 510, 580 and 645 nm), with no
// fall-off at the ends of the visible band. Every colour weight of a white-light calculation,
// the swatch beside the wavelength box and the "True colour" curves come from it.

// `wavelength` in micrometres; red, green and blue on a scale where 255 is full intensity.
// The components are not limited: below about 392 nm red exceeds 255 (a caller that composes
// a display colour rounds and limits each one).
void colRGB2(double wavelength, double& red, double& green, double& blue);
