#pragma once
// What a map's run sums, counted from its request before it starts: the series its road sets up
// (an angle map's columns, the cells of a map over two parameters, the two-angle contour's
// spheres), their terms and angles, for the estimate of its duration (control/duration_estimate.h).

#include <optional>

#include "control/duration_estimate.h"
#include "engine/request.h"

namespace engine {

// The series of the request's map; nothing for a graph that is no map, and no spheres where its
// road would refuse the steps or the angles.
std::optional<control::MapSeries> mapSeriesOf(const RunRequest& r);

// The cells of a map over two parameters, each one series at one angle (engine/cell_map_road.cpp).
control::MapSeries cellMapSeriesOf(const RunRequest& r);

// The spheres of the two-angle contour's two passes, each summed over the angles from band 1's
// start to band 2's end (engine/two_angle_road.cpp).
control::MapSeries contourSeriesOf(const RunRequest& r);

} // namespace engine
