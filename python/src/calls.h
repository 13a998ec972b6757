#pragma once
// The groups of calls the module `arcolux._kernels` holds, one file each.

#include <pybind11/pybind11.h>

namespace pyarcolux {

void addSphereCalls(pybind11::module_& m);
void addLayeredCalls(pybind11::module_& m);
void addBeamCalls(pybind11::module_& m);
void addRayCalls(pybind11::module_& m);
void addDistributionCalls(pybind11::module_& m);
void addFileCalls(pybind11::module_& m);

} // namespace pyarcolux
