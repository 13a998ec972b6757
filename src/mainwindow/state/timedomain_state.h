#pragma once
// Window-level values of the time domain: the FFT arrays and the impulse response.

#include <cstdint>
#include <string>

#include "mainwindow/state/arrays.h"

struct TimeDomainState {
    std::int32_t FFTPoints = 0;      // N of the N-point transform
    std::int32_t FFTHalfLength = 0;  // FFTPoints / 2: shift that puts time zero in the middle
    std::int32_t FFTPlotPoints = 0;  // points of the Fourier analysis of angular curves
    Array1<double> FFTRealIn, FFTImagIn, FFTRealOut, FFTImagOut;
    Array1<double> PulseRealOut, PulseImagOut;  // spectrum of the incident pulse
    // Copies of the pulse and its transform, or the spectra of the perpendicular and the
    // parallel curve while the Fourier analysis of the curve is on.
    Array1<double> PulseRealIn, PulseImagIn;
    // First and last frequency sample of the displayed window. 32-bit: with large transforms
    // the indices pass 32767.
    std::int32_t TimeIndexFirst = 0, TimeIndexLast = 0;
    std::int16_t ImpulseState = 0;   // 0 no usable pulse, 1 pulse ready, 2 angle-time map done
    float SampleIntervalFs = 0;      // time between samples, fs
    float TimeWindowFs = 0;          // length of the time window of the pulse, fs
    double PulseDuration = 0;        // of the incident pulse, seconds
    std::string PulseShapeName;      // the pulse shape chosen (dlogImpulse)
    std::int16_t CutOffDB = 0;       // the cut-off of the pulse spectrum, dB
};
