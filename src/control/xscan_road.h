#pragma once
// The road of the graphs against an x variable (graph types 10 to 18, the Debye analysis
// apart): intensity against wavelength, size, diameter or refractive index at a fixed angle,
// the convergence of the series, the efficiencies, cross sections, asymmetry parameter and
// albedo, the scattered power and the spectra of the efficiencies' impulse response. It
// counts the points, sets up each point's wavelength, size and index, runs the method's
// scattering routine (or the size distribution's calculation) at the point and turns what it
// leaves into the point's values, then draws the scan.

#include <complex>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "control/scan_point_state.h"
#include "control/services.h"
#include "control/xscan_points.h"
#include "scattering/mie/mie_series.h"
#include "settings/ray_efficiencies.h"

namespace engine {
struct RunResult;
}

class Form1;
struct WindowState;

namespace control {

RoadEnd xScanRoad(Form1& f);

// The road's rule (`xScanRoadRefuses`): methods without a routine on this road (Aperture, van
// de Hulst, Burgeroid, Heiligenschein, the inhomogeneous sphere, and every method whose entry
// is empty), a size distribution while its calculation is missing, the comparison with
// geometrical optics without its routine, the scattering matrix while it is missing, and the
// impulse response of the efficiencies while its window is missing; a ray or approximation
// method's efficiencies that it does not form (`rayEfficiencyRefusalOfValues`).
std::optional<Refusal> xScanRefusal(Form1& f);

// The ray and approximation methods' rule (settings/ray_efficiencies.h) over every drop the run of
// the window's values would meet, single drops or a size distribution's: the engine's check of
// the request of those values (nothing where the method forms every one).
std::optional<settings::RayEfficiencyRefusal> rayEfficiencyRefusalOfValues(Form1& f);

// The inputs of every point of the scan, in order, as its run will set them up from the
// run's start values `start` (the boxes' wavelength, sphere and indices) with the indices of
// `indices`; nothing in the window is written. Ends where `visit` returns false or where the
// indices are refused (where the run ends).
void forEachScanPoint(Form1& f, XScanPoint start, PointIndices boxes, const IndexSource& indices,
                      const std::function<bool(const XScanPoint&)>& visit);

// The indices at a wavelength as RefRel finds them, taken from the models without writing them
// to the index boxes and labels (which cost far more than a series): where the models have
// something to say (a refusal, a warning) or the index is not theirs, through RefRel, which
// says it. For the series that the workers compute ahead of the window.
IndexSource quietIndicesAtWavelength(Form1& f);

// The scan's graph from the stored points, as the run drew it (the set of curves the graph
// shows, the two panels of "Intensity + Phase"), for the road and for Replot.
void displayXScan(Form1& f);

// The points of a scan's engine result back in the window's arrays, where its run kept them;
// false where the result holds no such points (the convergence graph's terms, another range).
bool takeScanResult(Form1& f, const engine::RunResult& r);

// A drawing's kept result (an angle graph's or a scan's, of the graph chosen) back in the arrays
// the graph is drawn from, whatever they hold since; false where it holds nothing for them.
bool takeDrawingResult(Form1& f, const engine::RunResult& r);

// Replot of graph types 10 to 18: the Fourier analysis of the curve when it is on, the two
// panels of intensity and phase or polarisation of the graphs against size, otherwise as the
// run drew it.
void replotXScan(Form1& f);

} // namespace control
