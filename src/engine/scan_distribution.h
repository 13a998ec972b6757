#pragma once
// The graphs against an x quantity of a size distribution: at each point the sums of every sample
// of the point's drops, the samples' values summed with their weights in sample order.

#include "control/angle_grid.h"
#include "control/xscan_points.h"
#include "engine/progress.h"
#include "engine/request.h"
#include "engine/result.h"

namespace engine {

// Whether the engine computes the request's graph against an x quantity over its distribution, a
// graph the samples are averaged on: in a plane wave by the Mie series, the Debye series' ray
// orders, the coated sphere or a ray method a scan takes; in a Gaussian beam the intensity at the
// fixed angle by the Mie series or the Debye series' ray orders.
bool scanDistributionCovers(const RunRequest& r);

// A drop's radius (um) at point `p`: the request's sample k, or its factor times the point's radius.
double distributionDropRadius(const RunRequest& r, std::size_t k, const control::XScanPoint& p);

// The points set up from `p` in point order (i = points.first .. points.last) as every scan's, each
// point and sample a series on the workers; each point's columns: the first set the last sample's
// values (and, for g and the albedo, what the window keeps there), the second the weighted mean
// over the samples (the intensities also over the medium's wave number squared).
RunResult scanDistributionOf(const RunRequest& r, const control::XScanSettings& settings,
                             const control::ScanPoints& points, control::XScanPoint p,
                             const control::IndexSource& indices, const control::AngleGridFit& grid, RunResult out,
                             Progress& progress);

// The curves of the complete points of a scan (scan_road.cpp): the columns the graph shows.
void scanCurvesOf(const RunRequest& r, RunResult& out);

} // namespace engine
