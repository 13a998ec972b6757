#pragma once
// The warnings the beam dialog gives before a run's sums in a Gaussian beam: a half-width narrow
// against the wavelength, and a sphere beyond the beam's spreading length. The window shows each in
// its beam dialog and computes on once it is closed; a run without a window says them and computes
// the same. Qt-free, so the batch runner and the Python module give the same texts.
#include <string>
#include <vector>

#include "engine/request.h"

namespace engine {

// The texts, each on one line (the dialog's line breaks as blanks), in the window's order: the
// half-width's, then the spreading length's; an angle map's for each column's drop in column
// order, each named "column N: "; the impulse response's for each frequency sample's drop in band
// order, "sample N: "; a scan's for each point's drop, said once where every point's are the first
// point's, else in point order, each named "point N: " (a size distribution's, of the request's
// drop). Nothing for a plane wave, nor for the ray sums of Young mod under a beam's profile, which
// take none of the beam dialog's steps.
std::vector<std::string> beamWarnings(const RunRequest& request);

} // namespace engine
