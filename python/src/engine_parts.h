#pragma once
// The parts of a run request and of its result beyond one drop in one light: the angle maps'
// second axis, a size distribution's samples and white light's spectrum; the map's columns and
// white light's rows and colours handed back as arrays.

#include <pybind11/pybind11.h>

#include "engine/result.h"

namespace pyarcolux {

void addRequestParts(pybind11::module_& m, pybind11::class_<engine::RunRequest>& request);

// The map's columns and white light's tables of a result, moved into `d` ("map", "white_light":
// None where the run has none).
void addResultParts(engine::RunResult& r, pybind11::dict& d);

// The two-angle contour: the request's `contour` (its dialog's ten boxes) and the result's powers
// of both passes ("contour": None where the run has none).
void addContourParts(pybind11::class_<engine::RunRequest>& request);
void addContourResult(engine::RunResult& r, pybind11::dict& d);
// A shaped beam (python/src/engine_beam.cpp): the class Beam, the request's illumination and beam;
// the limits a beam's run took into `d` ("beam": None without a beam).
void addBeamRequest(pybind11::module_& m, pybind11::class_<engine::RunRequest>& request);
void addBeamResult(const engine::RunResult& r, pybind11::dict& d);
// The maps over two parameters (python/src/cell_map_parts.cpp): the class CellRange, the request's
// cells and what its columns and rows step; the result's cells, each with its sphere ("cell_map":
// None for the other graphs).
void addCellMapParts(pybind11::module_& m, pybind11::class_<engine::RunRequest>& request);
void addCellMapResult(engine::RunResult& r, pybind11::dict& d);

} // namespace pyarcolux
