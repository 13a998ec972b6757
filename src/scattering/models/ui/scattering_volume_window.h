#pragma once
// The scattering-volume graphs (graph types 30 to 33): what a receiver sees of a beam crossing
// a cloud of drops, from the intensities of the last angle graph, saved to the volume file.

#include <optional>

#include "control/services.h"

class Form1;

// Fills the volume series for the graph type and asks for the volume file's name (a cancel
// leaves the series filled and writes nothing). Draws nothing.
void Volume1(Form1& f);

// Why the volume graph cannot be computed now: the position and concentration scans need an
// angle graph covering 85 to 175 degrees as the last result. Nothing when it can.
std::optional<control::Refusal> volumeRefusal(Form1& f);
