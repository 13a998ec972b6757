#pragma once
// The Heiligenschein model and the Debye analysis' range as attributes of a run request, and
// their results handed back as arrays.

#include <pybind11/pybind11.h>

#include "engine/result.h"

namespace pyarcolux {

void addModelRequest(pybind11::module_& m, pybind11::class_<engine::RunRequest>& request);

// The Heiligenschein's bins of a result over the angles shown into `d` ("heiligenschein": None
// where the run has none).
void addModelResult(const engine::RunResult& r, pybind11::dict& d);
// The Debye analysis' entries of a result, moved into `d` ("debye_analysis": None where the run
// has none).
void addAnalysisResult(engine::RunResult& r, pybind11::dict& d);

} // namespace pyarcolux
