#pragma once
// The impulse response from Python: the pulse (ImpulseOptions) as an attribute of a run request,
// the wavelengths of its band's frequency samples, and the angle-time map of a result.

#include <pybind11/pybind11.h>

#include "engine/result.h"

namespace pyarcolux {

void addImpulseParts(pybind11::module_& m, pybind11::class_<engine::RunRequest>& request);

// The angle-time map of a result, moved into `d` ("impulse": None where the run has none).
void addImpulseResult(engine::RunResult& r, pybind11::dict& d);

} // namespace pyarcolux
