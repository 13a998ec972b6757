#pragma once
// The layers of a coated or an inhomogeneous sphere as attributes of a run request.

#include <pybind11/pybind11.h>

#include "engine/request.h"

namespace pyarcolux {

void addLayerParts(pybind11::class_<engine::RunRequest>& request);

} // namespace pyarcolux
