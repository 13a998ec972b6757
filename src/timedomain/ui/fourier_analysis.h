#pragma once
// The window's Fourier transform and the Fourier analysis of the computed curve: while the
// FFT menu item is ticked, Replot shows the spectrum of the stored curve in its place.

#include <cstdint>
#include <span>

#include "mainwindow/state/arrays.h"

class Form1;

// The transform of the first n samples (timedomain::fourierTransform). A length that is not a
// power of two of at least 2 is refused with the "Error!" message; the outputs keep what they
// held and the caller goes on.
void FourierTransform(std::int32_t numSamples, std::span<const double> realIn, std::span<const double> imagIn,
                      std::span<double> realOut, std::span<double> imagOut, bool inverseTransform);
void FourierTransform(std::int32_t numSamples, std::span<const float> realIn, std::span<const float> imagIn,
                      std::span<double> realOut, std::span<double> imagOut, bool inverseTransform);
void FourierTransform(std::int32_t numSamples, const Array1<double>& realIn, const Array1<double>& imagIn,
                      Array1<double>& realOut, Array1<double>& imagOut, bool inverseTransform);

// The message that refuses a transform length.
void refuseFourierLength(std::int32_t numSamples);

// Samples the stored curve as the FFT dialog says, transforms the perpendicular and the
// parallel component and draws their spectra (and their mean) against frequency on a linear
// axis, for the polarisations of cboPol.
void FFTcalc(Form1& f);

// The FFT menu item: ticks it, prepares and shows the FFT dialog and waits until it is hidden;
// or, when ticked, unticks it. Either way it then empties the transform arrays and replots.
void mnuFFT_Click(Form1& f);
