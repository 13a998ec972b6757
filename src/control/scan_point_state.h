#pragma once
// A point of a scan or a map step in the window-level state: its sphere and light read from
// and written to the state, and a worker's plane-wave series taken into the amplitude arrays.
// The x scan, the maps, the white-light steps and the term limit before a run share these.

#include <complex>
#include <cstdint>
#include <vector>

#include "control/xscan_points.h"
#include "scattering/mie/mie_series.h"

struct WindowState;

namespace control {

// The amplitude arrays reach the whole grid of the point: the series size them themselves,
// the other routines write into them as they are.
void amplitudeGrid(WindowState& s);

// The window-level values of a point's sphere and light (the maps' steps are such points too),
// and the point written back into the window.
XScanPoint pointOf(const WindowState& s);
void putPoint(const XScanPoint& p, WindowState& s);

// What a worker leaves of a plane-wave Mie series asked for its window alone, and those
// amplitudes (from the window's first angle) and efficiencies put into the window over
// first .. last, as BHMIE leaves them.
struct WorkerSeries {
    std::vector<std::complex<double>> s1, s2;
    double qext = 0, qsca = 0, qback = 0, g = 0;
};
WorkerSeries workerSeriesOf(MieSeriesResult&& r);
void takeSeries(WindowState& s, std::int32_t first, std::int32_t last, const WorkerSeries& r);

} // namespace control
