#pragma once
// The cells of the maps over two parameters as their road lays them out: each cell's sphere (its
// size parameter and index) from the request, for a front end that hands the cells on with the
// spheres they hold.

#include <cstdint>
#include <vector>

#include "control/map_steps.h"
#include "engine/request.h"

namespace engine {

// The cells' grid from the request. The factors of the geometric steps are formed as the window
// forms them (the imaginary index's in single precision); each is read only by the maps whose rows
// step that way.
control::QMapGrid cellGridOf(const RunRequest& r);

// The columns' stepped values, from the first column to the last (none without steps).
std::vector<double> cellMapColumnsOf(const RunRequest& r);

// The sphere of cell `cell` of the column whose stepped value is `column`.
control::QMapCellInput cellSphereOf(const RunRequest& r, double column, std::int32_t cell);

} // namespace engine
