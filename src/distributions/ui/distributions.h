#pragma once
// The size distributions in the main window: the samples of the chosen distribution, its
// picture in the top right corner, the polydisperse calculation, the controls of the "Drop
// size" frame and the size-distribution file. The arithmetic is in the kernels of
// distributions/ (samples.h, panel_layout.h, dis_file.h, polydisperse.h).

#include <optional>
#include <string>
#include <vector>

#include "control/services.h"
#include "distributions/sample_set.h"
#include "distributions/samples.h"

class Form1;

// RelativeSD, NumberSamples and, for 5, 10, 20 or 50 samples, the offsets of "Normal" and
// "Log-normal" from cboSD and cboN.
void Disperse(Form1& f);

// Makes the samples of the chosen distribution and draws its picture.
void DistDisplay(Form1& f);
// Clears the place of that picture (to the window's face colour), where the window has it.
void ClearDistributionPanel(Form1& f);
// The picture drawn last is the one of the graph drawn now (`disperse`: of a size distribution;
// else the graph has none).
void keepDistributionOfGraph(Form1& f, bool disperse);
// Draws again the picture of the distribution the graph on show was drawn with, where it has one.
void DrawDistributionOfGraph(Form1& f);

// The samples of "Gamma", "Cumulus cloud", "Haze" or "Multimodal" from the controls, into
// NumberSamples, SampleRadius, SampleWeight, DistRadiusMin and DistRadiusMax (and the mode
// values of "Multimodal"); the window-level values are left as they were when no samples can
// be made. `radius` is the size box's value: the run's in a run, the window's before it.
distributions::SampledDistribution MakeSamples(Form1& f, double radius);

// The sample radii (micrometres) and weights of the chosen distribution, as its picture makes
// them, and the divisor of their weighted sums: N equal weights of 1 for "Normal" and
// "Log-normal" (RelativeSD and the offsets from the boxes, the median in Radius), the file's
// rows for "Special", the sampled shapes' radii and normalised weights otherwise. Empty when the
// inputs give no samples (the input checks refuse them before a run).
struct Sample {
    double radius = 0;
    double weight = 0;
};
struct SampleList {
    std::vector<Sample> samples;  // samples[0] is sample 1
    double divisor = 1;
};
SampleList DistributionSamples(Form1& f);

// The size-distribution file's table as the run's samples take it: each row's radius (or its
// bin's middle, as the file's numbers were taken) and number. Empty when no file was read.
distributions::SizeTable sizeTableOf(Form1& f);

// The polydisperse calculation: the method once per sample radius, the weighted sums and their
// mean. For an angle graph (graph type 1) over the angle window, drawn at the end; for a graph
// against another variable at the point XPointIndex (the means in PlotPerp, PlotPara,
// PlotUnpol), drawn by the caller after its last point. Progress and the event pump between
// samples; a stop request ends it before the next sample.
void DispCalc(Form1& f);

// Why a polydisperse run of the chosen method and graph cannot be formed (a method without a
// routine for every sample, a graph that needs more than the one angle or the mean
// intensities), judged before the run; nothing when it can.
std::optional<control::Refusal> DispCalcRefusal(Form1& f);

// Why a sampled distribution (gamma, cumulus cloud, haze, multimodal) makes no samples (a count
// or a mode or radius range that gives none), as the message of the input checks; nothing while
// the polydisperse option is not chosen or the samples are made. Sampling them keeps the samples
// and their radius range in the window, as the distribution's display and the colour count read
// them.
std::optional<std::string> DistributionInputRefusal(Form1& f);

// Handlers of the "Drop size" frame and the menu item of the size-distribution file.
void cboDistrib_Click(Form1& f);
void cboDistrib_Change(Form1& f);
void cboSD_Click(Form1& f);
void cboSD_Change(Form1& f);
void cboN_Click(Form1& f);
void cboN_Change(Form1& f);
void optDisp_Click(Form1& f);
void optMono_Click(Form1& f);
void mnuSizeDist_Click(Form1& f);

// Asks how the numbers are taken, then for a file, and reads it; true when a file was read.
// A cancelled dialog or a refused file changes nothing: the distribution read before stays in
// use and the window as it was.
bool ReadSizeDist(Form1& f);

// Connects the handlers above to the controls and the menu item.
void connectDistributionHandlers(Form1& f);
