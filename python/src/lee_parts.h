#pragma once
// A Lee diagram's steps as an attribute of a run request, and its colour map handed back as arrays.

#include <pybind11/pybind11.h>

#include "control/lee_range.h"
#include "engine/result.h"

namespace pyarcolux {

void addLeeRequest(pybind11::module_& m, pybind11::class_<engine::RunRequest>& request);

// The Lee diagram of a result, moved into `d` ("lee": None where the run has none).
void addLeeResult(engine::RunResult& r, pybind11::dict& d);

} // namespace pyarcolux
