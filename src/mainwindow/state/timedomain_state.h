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
    // The frequency sample of the pulse's carrier, which gives the band with the two above.
    double PulseCarrierBin = 0;
    std::int16_t ImpulseState = 0;   // 0 no usable pulse, 1 pulse ready, 2 angle-time map done
    float SampleIntervalFs = 0;      // time between samples, fs
    float TimeWindowFs = 0;          // length of the time window of the pulse, fs
    double SampleIntervalSec = 0;    // time between samples, seconds
    double PulseDuration = 0;        // of the incident pulse, seconds
    std::string PulseShapeName;      // the pulse shape chosen (dlogImpulse)
    std::int16_t CutOffDB = 0;       // the cut-off of the pulse spectrum, dB
    // While a run of the impulse response computes: the imaginary parts of the scattered spectra
    // (angle position, frequency sample - TimeIndexFirst); their real parts stand in the time
    // rows of LeeComp1Perp and LeeComp1Para at their own samples until the rows go back to time.
    // Empty otherwise.
    Array2<float> SpectrumImagPerp, SpectrumImagPara;
    // The stored angle-time map as it was computed: its N, sample spacing (fs) and time window
    // (fs). A later change of the pulse in its dialog does not change how the map is read.
    std::int32_t MapFFTPoints = 0;
    float MapSampleIntervalFs = 0;
    float MapTimeWindowFs = 0;
    // The pulse of the stored map as its dialog showed it when the map was computed (or as a
    // result file gave it): the files write it beside the map, whatever the dialog holds since.
    struct PulseOfMap {
        std::string wavelength, shape, duration, cutOff, sampling;  // the dialog's texts
        float lambdaMin = 0, lambdaMax = 0;                          // its band, um
    };
    PulseOfMap MapPulse;
    // The stored map has been convolved with the pulse (F11): it holds the field, not the
    // intensity, until a map is computed or read again.
    bool MapConvolved = false;
    // The impulse-response graph as last drawn: its box (twips), the extremes of its range, the
    // time axis drawn (1) or not yet (0) and its intensity axis (1 linear, 2 logarithmic).
    float ImpulseLeft = 0, ImpulseRight = 0, ImpulseTop = 0, ImpulseBottom = 0;
    double ImpulseMax = 0, ImpulseMin = 0;
    std::int16_t ImpulseXMode = 0, ImpulseYMode = 0;
    // Arrival times (fs) and angles (degrees) of the rays of impact parameter k / 1000 as the
    // time plot last computed them (-999: no ray), and the first k that misses a coated core.
    Array1<double> ArrivalTime, ArrivalAngle;
    std::int16_t CoreMissIndex = 0;
};
