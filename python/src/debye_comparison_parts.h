#pragma once
// The Debye series compared with another method: the request's `debye_comparison`.

#include <pybind11/pybind11.h>

#include "engine/request.h"

namespace pyarcolux {

void addDebyeComparisonRequest(pybind11::class_<engine::RunRequest>& request);

} // namespace pyarcolux
