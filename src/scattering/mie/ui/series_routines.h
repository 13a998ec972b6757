#pragma once
// The plane-wave Mie series and the Debye series as the window runs them: the series kernels
// with their window-level effects (captions, term counts, per-angle and per-order arrays,
// convergence data, progress, the event pump and Stop).
//
// Both take the drivers' twelve arguments: size parameter, relative index, the number of
// angles from 0 to 90 degrees (raised to 2 in the caller's variable when below), the
// amplitude arrays S1 and S2 ((part, angle index), re-dimensioned here), the efficiencies, the
// asymmetry parameter and the first and last angle index of the window.

#include <cstdint>
#include <functional>
#include <optional>

#include "mainwindow/state/arrays.h"
#include "engine/result.h"
#include "scattering/mie/mie_series.h"

class Form1;

// The input of the plane-wave Mie series for x and m over the angle window Jmin..Jmax of the
// NANG grid, with our term counts (TermCount, NStop, NMx are set as for a run of
// BHMIE), or nothing after the term-limit message (the run is then stopped). The series can then
// run on any thread.
std::optional<MieSeriesInput> PlaneWaveMieInput(Form1& f, double x, double mRe, double mIm, std::int32_t nang,
                                                std::int32_t Jmin, std::int32_t Jmax);

// Whether the series of x and m stays within the term limit, so that PlaneWaveMieInput forms it
// without its message (the Debye series: so that its routine runs without it).
bool PlaneWaveSeriesFits(double x, double mRe, double mIm, bool debye = false);

// Whether |m x| stays within the term limit: the whole test of the Gaussian beam's Mie series.
bool MxWithinTermLimit(double x, double mRe, double mIm);

void BHMIE(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
           Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t Jmin,
           std::int32_t Jmax);
// BHMIE in a plane wave whatever the light chosen (the two-angle contour's spheres are lit by the
// wavelength box's plane wave).
void BHMIEPlaneWave(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                    Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t Jmin,
                    std::int32_t Jmax);
// BHMIE with the series computed elsewhere: the window's steps before the terms, then `run` (the
// engine's run of the same series, or null when none was made), then the steps after. False when
// the run stopped before the series or `run` gave nothing.
bool BHMIEOnEngine(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                   Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t Jmin,
                   std::int32_t Jmax, const std::function<const engine::RunResult*()>& run);

// The polydisperse loop's counters put back for the progress display (SampleIndex,
// SampleStart, NumberSamples), as each series does before it returns.
void RestoreSampleCounters(Form1& f);

void DebyeSeries(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                 Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g,
                 std::int32_t Jmin, std::int32_t Jmax);
// DebyeSeries with the sums computed elsewhere, as BHMIEOnEngine.
bool DebyeSeriesOnEngine(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                         Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t Jmin,
                         std::int32_t Jmax, const std::function<const engine::RunResult*()>& run);
