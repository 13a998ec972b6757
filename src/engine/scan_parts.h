#pragma once
// Parts the scans share: runs of consecutive points a job on the workers, the columns opened.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "control/angle_grid.h"
#include "control/xscan_points.h"
#include "engine/progress.h"
#include "engine/request.h"
#include "engine/result.h"
#include "parallel/job_control.h"

namespace engine {

// Jobs over the runs `runs` (run k the points runs[k] .. runs[k + 1] - 1): each point in turn
// through `point`, which returns false where its job ends (stopped, refused); a run's later points
// are not begun once Stop is asked. Each point done counts towards `count` in the progress. True
// when the run was stopped.
bool pointRunsOnWorkers(const std::vector<std::int32_t>& runs, std::int32_t count, int threads, Progress& progress,
                        const std::function<bool(std::int32_t, parallel::JobControl&)>& point);

// A point's run in the beam: its drop, wavelength and indices as the point sets them up (the
// beam's wave number the medium's at that wavelength), no size distribution, summed on one thread:
// the points, or their drops, are the jobs.
RunRequest beamPointRequest(const RunRequest& r, const control::XScanPoint& p);

// The columns of `size` points (the power graph's: its angles too), zeroed.
void zeroColumns(ScanColumns& c, std::size_t size);

// The columns of the points of `points` opened, zeroed (indices 0 .. points.last, or up to
// `angleTop` where it is higher: the power graph's points carry their angles, it has no fixed
// angle), the first `finished` points complete, at the fixed angle of `grid` where there is one.
void openColumns(ScanColumns& c, const control::ScanPoints& points, std::int32_t finished,
                 const std::optional<control::AngleGridFit>& grid, std::int32_t angleTop = 0);

} // namespace engine
